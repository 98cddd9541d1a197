/*
 * Turns waiting posts into the JSON text of the outbox file and back. Both directions keep the
 * order of posts and fields, and reading is all or nothing: one malformed post or field throws,
 * and no partial list is returned.
 */
#include "engine/net/outbox_file.h"

#include "engine/services/json_text.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

// The reference points into `object`, so it must be copied before the document goes; ParsePost
// does so by building a FormField.
const std::string& TextMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string())
        throw std::runtime_error(std::string("a field has no text \"") + name + "\"");
    return member->get_ref<const std::string&>();
}

FormFields ParsePost(const Json& post) {
    // The checks come before the lookup because operator[] on a const Json requires the key to
    // exist.
    if (!post.is_object() || !post.contains("fields") || !post["fields"].is_array())
        throw std::runtime_error("a post has no list of fields");
    FormFields fields;
    for (const Json& field : post["fields"]) {
        if (!field.is_object()) throw std::runtime_error("a field is not an object");
        fields.push_back({TextMember(field, "key"), TextMember(field, "value")});
    }
    return fields;
}

} // namespace

std::string OutboxText(const std::vector<FormFields>& posts) {
    // Starting from an explicit array makes an empty outbox {"posts":[]}; a default Json would be
    // null, which ParseOutbox rejects.
    Json list = Json::array();
    for (const FormFields& post : posts) {
        Json fields = Json::array();
        for (const FormField& field : post) fields.push_back({{"key", field.Key}, {"value", field.Value}});
        list.push_back({{"fields", std::move(fields)}});
    }
    // Compact: a pretty-printed file is about twice the size, and the reader stops at a fixed size.
    return CompactJsonText(Json{{"posts", std::move(list)}});
}

std::vector<FormFields> ParseOutbox(std::string_view text) {
    Json document;
    try {
        document = ReadJson(text);
    } catch (const JsonReadError& error) {
        // Rethrown as the same type as the structure errors below, so callers handle one kind of
        // failure.
        throw std::runtime_error(std::string("the file is not JSON: ") + error.what());
    }
    if (!document.is_object() || !document.contains("posts") || !document["posts"].is_array())
        throw std::runtime_error("the file holds no list of posts");
    std::vector<FormFields> posts;
    for (const Json& post : document["posts"]) posts.push_back(ParsePost(post));
    return posts;
}

} // namespace engine
