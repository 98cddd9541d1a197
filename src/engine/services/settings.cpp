/*
 * Builds a Settings value by starting from the defaults and overwriting one member for each JSON
 * member that passes its check. Parse lays out a table from key to checking function, each bound
 * to the member it fills, and a SettingsReader walks the JSON against that table. Nested objects
 * are table entries too, which call back into the same reader, so unknown keys at every depth add
 * up in one count. That count is logged once, after the walk.
 */
#include "engine/services/settings.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/assets_folder.h"
#include "engine/services/json_text.h"
#include "engine/services/whole_file.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Counted in bytes; a text of exactly this length still passes.
constexpr size_t longestText = 2048;
constexpr double longestDelaySeconds = 600;

// Reads the members of one JSON object into settings, each through its own check; a member that fails
// its check, or that nobody knows, is logged and changes nothing.
class SettingsReader {
  public:
    explicit SettingsReader(std::string_view origin) : origin(origin) {}

    using Field = std::function<bool(const Json&)>;

    // Walks the keys present in the object rather than the table, so an absent member keeps its
    // default without a log line. The path only serves the log: "ads.testNetwork" and "fillRate"
    // give "ads.testNetwork.fillRate".
    void Read(const Json& object, std::string_view path, const std::map<std::string, Field>& fields) {
        for (const auto& [key, value] : object.items()) {
            const std::string name = path.empty() ? key : fmt::format("{}.{}", path, key);
            const auto field = fields.find(key);
            if (field == fields.end()) {
                if (unknownNames.size() < unknownNamesShown)
                    unknownNames.push_back(fmt::format("\"{}\"", ClippedForLog(name, longestNameShown)));
                // Counted even when the name is no longer kept, so the total stays right while the
                // list stays short.
                ++unknownKeys;
            } else if (!field->second(value)) {
                Log::Warning("[Settings] {}: \"{}\" has an unusable value {}; the default stays", origin,
                             name, ClippedForLog(CompactJsonText(value)));
            }
        }
    }

    // One line for all the keys nobody knows, so a file of very many writes a short log.
    void LogUnknownKeys() const {
        if (unknownKeys == 0) return;
        // Cannot wrap below zero, as each kept name was also counted. With 7 unknown keys, 5 are
        // named and the line ends in " and 2 more".
        const size_t unnamed = unknownKeys - unknownNames.size();
        Log::Warning("[Settings] {}: {} unknown {} ignored: {}{}", origin, unknownKeys,
                     unknownKeys == 1 ? "key" : "keys", fmt::join(unknownNames, ", "),
                     unnamed ? fmt::format(" and {} more", unnamed) : "");
    }

  private:
    static constexpr size_t unknownNamesShown = 5;
    static constexpr size_t longestNameShown = 80;

    // A view, so the text it names must outlive the reader.
    std::string_view origin;
    size_t unknownKeys = 0;
    std::vector<std::string> unknownNames;
};

// The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 letters, would be
// negative there and count as control characters.
bool Printable(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

SettingsReader::Field Flag(bool& target) {
    return [&target](const Json& value) {
        if (!value.is_boolean()) return false;
        target = value.get<bool>();
        return true;
    };
}

// Takes whole numbers as well as fractions, and both ends of the range: for 0 to 1, a 1 passes and
// 1.5 is refused. The target is written only after every check.
SettingsReader::Field Number(double& target, double min, double max) {
    return [&target, min, max](const Json& value) {
        if (!value.is_number()) return false;
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < min || number > max) return false;
        target = number;
        return true;
    };
}

// Unlike WebAddress, refuses empty text, so a file cannot blank out an id.
SettingsReader::Field Id(std::string& target) {
    return [&target](const Json& value) {
        if (!value.is_string()) return false;
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty() || text.size() > longestText || !Printable(text) ||
            text.find(' ') != std::string::npos)
            return false;
        target = text;
        return true;
    };
}

// Only web addresses: these are handed to the browser opener and the HTTP client, so a file path or
// another scheme must never get through.
SettingsReader::Field WebAddress(std::string& target) {
    return [&target](const Json& value) {
        if (!value.is_string()) return false;
        const auto& text = value.get_ref<const std::string&>();
        // Empty is a valid value here: it switches the address off, even over a default that is
        // set.
        if (text.empty()) {
            target.clear();
            return true;
        }
        const bool web = text.starts_with("https://") || text.starts_with("http://");
        if (!web || text.size() > longestText || !Printable(text) || text.find(' ') != std::string::npos)
            return false;
        target = text;
        return true;
    };
}

// Makes a nested object look like any other field. The reader is held by reference and must
// outlive the returned function.
SettingsReader::Field Section(SettingsReader& reader, std::string path,
                              std::map<std::string, SettingsReader::Field> fields) {
    return [&reader, path = std::move(path), fields = std::move(fields)](const Json& value) {
        if (!value.is_object()) return false;
        reader.Read(value, path, fields);
        // True even if members inside were refused: Read has already logged those one by one, and
        // false would report the whole section as unusable.
        return true;
    };
}

} // namespace

std::filesystem::path Settings::DefaultPath() {
    return AssetsFolder() / "settings.json";
}

Settings Settings::Load(const std::filesystem::path& path) {
    std::optional<std::string> text;
    try {
        text = ReadWholeFile(path);
    } catch (const std::system_error& failure) {
        Log::Error("[Settings] {} cannot be read ({}); using the defaults", path.string(), failure.what());
        return {};
    }
    if (!text) {
        Log::Warning("[Settings] {} does not exist; using the defaults", path.string());
        return {};
    }
    // The temporary path string lives until Parse returns, which is as long as the reader needs
    // its view of it.
    return Parse(*text, path.string());
}

Settings Settings::Parse(std::string_view json, std::string_view origin) {
    Settings settings;
    Json root;
    try {
        root = ReadJson(json);
    } catch (const JsonReadError& error) {
        Log::Error("[Settings] {} cannot be read ({}); using the defaults", origin,
                   ClippedForLog(error.what()));
        return settings;
    }
    if (!root.is_object()) {
        Log::Error("[Settings] {} is not a JSON object; using the defaults", origin);
        return settings;
    }
    SettingsReader reader(origin);
    TestAdSettings& test = settings.TestAds;
    // The fields hold references into the local settings, and the table is gone once this call
    // ends, before settings is returned.
    reader.Read(
        root, "",
        {{"ads",
          Section(reader, "ads",
                  {{"isCanShowAds", Flag(settings.IsCanShowAds)},
                   {"bannerAdUnitId", Id(settings.BannerAdUnitId)},
                   {"interstitialAdUnitId", Id(settings.InterstitialAdUnitId)},
                   {"rewardedAdUnitId", Id(settings.RewardedAdUnitId)},
                   {"testNetwork",
                    Section(reader, "ads.testNetwork",
                            {{"fillRate", Number(test.FillRate, 0, 1)},
                             {"loadDelaySeconds", Number(test.LoadDelaySeconds, 0, longestDelaySeconds)},
                             {"rewardedSeconds", Number(test.RewardedSeconds, 0, longestDelaySeconds)},
                             {"impressionData", Flag(test.ImpressionData)}})}})},
         {"webFormAddress", WebAddress(settings.WebFormAddress)},
         {"storePage", WebAddress(settings.StorePage)},
         {"privacyPolicyPage", WebAddress(settings.PrivacyPolicyPage)},
         {"webAppAddress", WebAddress(settings.WebAppAddress)}});
    // Has to follow the walk, which does the counting.
    reader.LogUnknownKeys();
    return settings;
}

const Settings& Settings::Of(const World& world) {
    // Looked up on every call, so settings registered later still win over a shipped file that was
    // already loaded.
    if (const auto* registered = world.GetSystem<Settings>()) return *registered;
    // Loaded on the first call that finds nothing registered; later edits to the file are not seen
    // until the next run.
    static const Settings shipped = Load(DefaultPath());
    return shipped;
}

} // namespace engine
