#include "game/sections/localization.h"

#include "engine/base/log.h"
#include "game/content/languages.h"
#include "game/content/text_table_reader.h"
#include "game/sections/dictations.h"
#include "game/sections/go.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::string_view fallbackLanguage = "00";
// OtherText returns a reference, so its empty answer needs an object that outlives the call.
const std::string emptyText;

// The screen texts kept after start-up, by their place in the table.
constexpr std::array<int, 21> keptTexts{0, 1, 2, 3, 4, 7, 8, 9, 26, 27, 28, 40, 42, 43,
                                        // sharing: a friend's picture without a name, "copied", the five
                                        // messages of a code that cannot be opened
                                        ShareText::First + 6, ShareText::First + 7, ShareText::First + 8,
                                        ShareText::First + 9, ShareText::First + 10, ShareText::First + 11,
                                        ShareText::First + 12};

} // namespace

void GameManager::GameUI::Localization::Load(bool change) {
    std::optional<std::string> text = ui.Resources().Load(countryIndex);
    if (!text && countryIndex != fallbackLanguage) {
        engine::Log::Error("[Localization] no text table \"{}\"; using \"{}\"", countryIndex,
                           fallbackLanguage);
        countryIndex = fallbackLanguage;
        text = ui.Resources().Load(countryIndex);
    }
    if (!text) engine::Log::Error("[Localization] no text table \"{}\"", countryIndex);
    ui.Prefs().SetString("CountryIndex", countryIndex);
    if (change) {
        dictationName.clear();
        otherText.clear();
        colorText.clear();
    }
    TextTable table = ReadTextTable(text.value_or(""), countryIndex);
    if (table.ScreenTexts.size() < keptTextEnd || table.ColorWords.size() < colorTextCount)
        engine::Log::Warning(
            "[Localization] text table \"{}\" has {} screen texts and {} colour words; {} and "
            "{} are read",
            countryIndex, table.ScreenTexts.size(), table.ColorWords.size(), keptTextEnd, colorTextCount);
    auto append = [](std::vector<std::string>& to, std::vector<std::string>& from) {
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    };
    append(dictationName, table.Names);
    append(otherText, table.ScreenTexts);
    append(colorText, table.ColorWords);
    laterText.clear();
    for (int t = screenTextCount; t < keptTextEnd; ++t) laterText.push_back(OtherText(t));
    if (change) ui.Get<GO>().headLine->SetText(OtherText(3));
}

void GameManager::GameUI::Localization::LoadLocalizationIndex() {
    // With nothing stored, countryIndex keeps its initial value.
    if (!ui.Prefs().HasKey("CountryIndex")) return;
    const std::string stored = ui.Prefs().GetString("CountryIndex");
    // The index names a resource: only a shipped text table may be read by it, never the catalogue or a path.
    const bool shipped = std::any_of(languages.begin(), languages.end(),
                                     [&](const Language& language) { return language.Index == stored; });
    if (shipped) {
        countryIndex = stored;
        return;
    }
    engine::Log::Error("[Localization] the stored \"CountryIndex\" {:?} is not a language of the game; using "
                       "\"{}\"",
                       engine::ClippedForLog(stored), fallbackLanguage);
    countryIndex = fallbackLanguage;
}

void GameManager::GameUI::Localization::ClearTexts() {
    dictationName.clear();
    dictationAuthor.clear();
}

// Needs a filled otherText: a second call without a Load between them would replace the kept texts
// with empty ones. Positions shift on the way, so table text 7 becomes cachedText 5 and table text
// 40 becomes cachedText 11.
void GameManager::GameUI::Localization::ClearOtherText() {
    cachedText.clear();
    for (int t : keptTexts) cachedText.push_back(OtherText(t));
    otherText.clear();
}

const std::string& GameManager::GameUI::Localization::OtherText(int t) const {
    return t >= 0 && static_cast<size_t>(t) < otherText.size() ? otherText[t] : emptyText;
}

const std::string& GameManager::GameUI::Localization::LaterText(int t) const {
    const int k = t - screenTextCount;
    return k >= 0 && static_cast<size_t>(k) < laterText.size() ? laterText[k] : emptyText;
}

// For parameters "53" the result is kept text 5, "5" with the plural for many, kept text 6, "3"
// with the plural for few, and kept text 7. A missing character is shown as a blank.
// ClearOtherText must have run before.
std::string GameManager::GameUI::Localization::InformationBlock(std::string_view parameters) const {
    const char first = !parameters.empty() ? parameters[0] : ' ';
    const char second = parameters.size() > 1 ? parameters[1] : ' ';
    return cachedText.at(5) + " " + TextChange(first) + " " + cachedText.at(6) + " " + TextChange(second) +
           " " + cachedText.at(7);
}

std::string GameManager::GameUI::Localization::TextChange(char ch) const {
    // A shared picture may start its dot ten or more cells in ('A' and up): the count is written in
    // decimal, as the board writes its moves.
    const bool digit = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z');
    const int count = ch >= 'A' ? ch - 'A' + 10 : ch - '0';
    std::string text = digit ? std::to_string(count) : std::string(1, ch);
    // Every language of the tables names the cells after the count, in its own plural; an index without
    // a language shows the bare count.
    if (const Language* language = FindLanguage(countryIndex)) {
        text += ' ';
        text += language->Cells.After(digit ? count : -1);
    }
    return text;
}

std::string GameManager::GameUI::Localization::Name(int _ID) const {
    return _ID >= 0 && static_cast<size_t>(_ID) < dictationName.size() ? dictationName[_ID] : std::string();
}

std::string GameManager::GameUI::Localization::Author(int _ID) const {
    return _ID >= 0 && static_cast<size_t>(_ID) < dictationAuthor.size() ? dictationAuthor[_ID]
                                                                         : std::string();
}

// The index as a number, so "01" gives 1. An index that does not start with a number leaves the
// result at 0.
int GameManager::GameUI::Localization::GetIndex() const {
    int index = 0;
    std::from_chars(countryIndex.data(), countryIndex.data() + countryIndex.size(), index);
    return index;
}
