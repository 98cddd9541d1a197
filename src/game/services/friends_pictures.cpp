/*
 * Keeps shared pictures in one vector, identified by the code EncodeShareCode gives, and mirrors
 * it to a JSON file. Load fills the vector through Parse; Keep, SetState, Remove and ClearStates
 * change it in memory and then call Store, which writes Text's output. Calls that change nothing
 * return before Store, so they cost no disk write. Load has to come before the first change: Store
 * writes the whole vector, so a change made earlier would replace the stored list.
 */
#include "game/services/friends_pictures.h"

#include "engine/base/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/json_text.h"
#include "engine/services/stored_file.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace {

using Json = nlohmann::json;

constexpr std::string_view logTag = "[From friends]";

// A template so that one search serves both the const list in Find and the mutable ones, whose
// iterator SetState writes through and Remove erases.
template <class Pictures>
auto FindCode(Pictures& pictures, std::string_view code) {
    return std::find_if(pictures.begin(), pictures.end(),
                        [code](const FriendsPictures::Picture& picture) { return picture.Code == code; });
}

} // namespace

FriendsPictures::FriendsPictures(std::optional<std::filesystem::path> file) : file(std::move(file)) {}

void FriendsPictures::Load() {
    pictures.clear();
    if (!file) return;
    static constexpr engine::StoredFileWords words{.Subject = "[From friends] the list of friends' pictures",
                                                   .StartFresh = "started with an empty list",
                                                   .LeaveAlone =
                                                       "it is left alone and new pictures are not kept"};
    // Parse builds its own list and is assigned only when it returns, so a throw midway leaves the
    // list empty, not half filled. After LeftAlone, Store does nothing, and changes last only as
    // long as this object.
    if (engine::ReadStoredFile(*file, words, [this](const std::string& text) { pictures = Parse(text); }) ==
        engine::StoredFileRead::LeftAlone)
        writable = false;
}

// The pointer aims into the vector: don't hold it across Keep, Remove or Load, which can move or
// destroy the entry.
const FriendsPictures::Picture* FriendsPictures::Find(std::string_view code) const {
    const auto found = FindCode(pictures, code);
    return found == pictures.end() ? nullptr : &*found;
}

// Returns an empty string, and keeps nothing, when the dictation cannot be encoded.
std::string FriendsPictures::Keep(const SharedDictation& dictation) {
    std::string code = EncodeShareCode(dictation).value_or("");
    if (code.empty() || Find(code)) return code;
    pictures.insert(pictures.begin(), Picture{code, dictation, 0});
    if (pictures.size() > MostPictures) {
        engine::Log::Info("{} the list holds {} pictures; the oldest, \"{}\", leaves it", logTag,
                          MostPictures, pictures.back().Dictation.Name);
        pictures.pop_back();
    }
    Store();
    return code;
}

// An unknown code is ignored. Pass only 0 to 3, since Parse leaves out an entry with any other
// state at the next load.
void FriendsPictures::SetState(std::string_view code, int state) {
    const auto found = FindCode(pictures, code);
    if (found == pictures.end() || found->State == state) return;
    found->State = state;
    Store();
}

void FriendsPictures::Remove(std::string_view code) {
    const auto found = FindCode(pictures, code);
    if (found == pictures.end()) return;
    pictures.erase(found);
    Store();
}

void FriendsPictures::ClearStates() {
    if (std::all_of(pictures.begin(), pictures.end(),
                    [](const Picture& picture) { return picture.State == 0; }))
        return;
    for (Picture& picture : pictures) picture.State = 0;
    Store();
}

std::vector<FriendsPictures::Picture> FriendsPictures::Parse(std::string_view text) {
    Json document;
    try {
        document = engine::ReadJson(text);
    } catch (const engine::JsonReadError& error) {
        throw std::runtime_error(std::string("the file is not JSON: ") + error.what());
    }
    if (!document.is_object() || !document.contains("pictures") || !document["pictures"].is_array())
        throw std::runtime_error("the file holds no list of pictures");
    std::vector<Picture> pictures;
    size_t place = 0;
    for (const Json& entry : document["pictures"]) {
        ++place;
        // Only accepted entries count: with 102 entries of which two are left out, the other 100
        // all stay and no warning about length appears.
        if (pictures.size() == MostPictures) {
            engine::Log::Warning("{} the file lists more than {} pictures; the rest are left out", logTag,
                                 MostPictures);
            break;
        }
        // The order matters: each type is checked before its value is read. The range is tested on
        // 64 bits because 4294967297 cast to int first would typically become 1 and pass.
        const bool whole = entry.is_object() && entry.contains("code") && entry["code"].is_string() &&
                           entry.contains("state") && entry["state"].is_number_integer() &&
                           entry["state"].get<int64_t>() >= 0 && entry["state"].get<int64_t>() <= 3;
        const ShareCodeResult read =
            whole ? DecodeShareCode(entry["code"].get<std::string>()) : ShareCodeError{};
        const auto* dictation = std::get_if<SharedDictation>(&read);
        // Encoding again gives the same form Keep uses, so Find matches, and two entries that
        // decode to the same picture count as duplicates; the first one stays.
        const std::string code = dictation ? EncodeShareCode(*dictation).value_or("") : "";
        if (code.empty() || FindCode(pictures, code) != pictures.end()) {
            engine::Log::Warning("{} entry {} of the file is not a picture of its own; it is left out",
                                 logTag, place);
            continue;
        }
        pictures.push_back({code, *dictation, static_cast<int>(entry["state"].get<int64_t>())});
    }
    return pictures;
}

// The dictation itself is not written, as Parse rebuilds it from the code.
std::string FriendsPictures::Text(const std::vector<Picture>& pictures) {
    Json list = Json::array();
    for (const Picture& picture : pictures)
        list.push_back({{"code", picture.Code}, {"state", picture.State}});
    return Json{{"pictures", list}}.dump();
}

void FriendsPictures::Store() {
    if (!file || !writable) return;
    try {
        engine::WriteFileAtomically(*file, Text(pictures));
    } catch (const std::exception& error) {
        // A failed write is logged and not passed on: the change stays in memory, and the next
        // change tries the whole list again.
        engine::Log::Error("{} could not store {}: {}", logTag, file->string(), error.what());
    }
}
