/*
 * Reads a language's phrase file into a PhraseTable and picks plural forms for counts. The text is
 * first cut into trimmed key and value pairs, then each required key is looked up and checked. One
 * bad key rejects the whole table, but reading goes on to the end so that a single run logs every
 * problem.
 */
#include "game/speech/phrase_table.h"

#include "engine/base/log.h"
#include "engine/services/assets_folder.h"
#include "engine/services/folder_resources.h"

#include <map>

namespace {

std::string_view Trimmed(std::string_view text) {
    // With '\r' among the blanks, files with Windows line ends read the same as others.
    constexpr std::string_view space = " \t\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// std::less<> lets the map be searched by string_view without building a string.
std::map<std::string, std::string, std::less<>> KeyedLines(std::string_view text, std::string_view name) {
    std::map<std::string, std::string, std::less<>> lines;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Blank and '#' lines are counted too, so the number in the warning matches the one an
        // editor shows.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            engine::Log::Warning("[Voice] {} line {} has no '=' and was skipped", name, number);
            continue;
        }
        // The line is cut at its first '=', so a value may contain more of them. A repeated key
        // keeps its last value.
        lines.insert_or_assign(std::string(Trimmed(line.substr(0, equals))),
                               std::string(Trimmed(line.substr(equals + 1))));
    }
    return lines;
}

// A word's position is the number it stands for, so an empty piece is kept: "a||c" gives three
// entries with "c" still at 2.
std::vector<std::string> SplitNumbers(std::string_view text) {
    std::vector<std::string> words;
    while (true) {
        const size_t bar = text.find('|');
        words.emplace_back(Trimmed(text.substr(0, bar)));
        if (bar == std::string_view::npos) return words;
        text = text.substr(bar + 1);
    }
}

} // namespace

PluralForm PluralOf(PluralRule rule, int count) {
    if (rule == PluralRule::One) return count == 1 ? PluralForm::One : PluralForm::Many;
    const int lastTwo = count % 100;
    const int last = count % 10;
    // 21 ends in 1 and takes One, but 11 and 111 do not; likewise 22 takes Few while 12 to 14 fall
    // through to Many.
    if (last == 1 && lastTwo != 11) return PluralForm::One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

std::optional<PhraseTable> ReadPhraseTable(std::string_view text, std::string_view name) {
    const auto lines = KeyedLines(text, name);
    bool complete = true;
    // Leaves `into` untouched when the key is absent, empty or lacks `mustHold`, and clears
    // `complete` instead of returning early.
    auto take = [&](std::string_view key, std::string& into, std::string_view mustHold = {}) {
        const auto found = lines.find(key);
        if (found == lines.end() || found->second.empty()) {
            engine::Log::Error("[Voice] {} has no \"{}\"", name, key);
            complete = false;
        } else if (!mustHold.empty() && found->second.find(mustHold) == std::string::npos) {
            engine::Log::Error("[Voice] \"{}\" of {} lacks {}", key, name, mustHold);
            complete = false;
        } else {
            into = found->second;
        }
    };

    PhraseTable table;
    std::string plural;
    take("plural", plural);
    // "one" needs no branch because it is the table's default, and an empty value has already been
    // logged by take.
    if (plural == "slavic") {
        table.Plural = PluralRule::Slavic;
    } else if (plural != "one" && !plural.empty()) {
        engine::Log::Error("[Voice] {} names the unknown plural rule \"{}\"", name, plural);
        complete = false;
    }
    take("cell.one", table.Cell[0]);
    // Required under the "one" rule as well, although PluralOf never returns Few there.
    take("cell.few", table.Cell[1]);
    take("cell.many", table.Cell[2]);
    std::string numbers;
    take("numbers", numbers);
    if (!numbers.empty()) table.Numbers = SplitNumbers(numbers);
    // Taken twice because each call checks one slot; both calls store the same sentence.
    take("start", table.Start, "{left}");
    take("start", table.Start, "{top}");
    take("move", table.Move, "{count}");
    take("move", table.Move, "{direction}");
    for (size_t d = 0; d < table.Directions.size(); ++d)
        take("direction." + std::string(PhraseTable::DirectionKeys[d]), table.Directions[d]);
    take("end", table.End);
    if (!complete) return std::nullopt;
    return table;
}

std::optional<PhraseTable> LoadPhraseTable(std::string_view code) {
    const engine::FolderResources folder(engine::AssetsFolder() / "speech");
    const auto text = folder.Load(code);
    if (!text) return std::nullopt;
    // The file name built here serves only the log lines.
    return ReadPhraseTable(*text, std::string(code) + ".txt");
}
