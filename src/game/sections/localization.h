#pragma once

#include "game/game_ui.h"
#include "game/text_index.h"

#include <string>
#include <string_view>
#include <vector>

// The game's own text tables, one built-in resource per language ("00" Russian, "01" English, ...):
// dictation names, screen texts and colour words, and the few texts kept after start-up.
class GameManager::GameUI::Localization {
  public:
    // Indices of the screen texts read by the labels; a shorter table is logged and read as empty texts.
    static constexpr int screenTextCount = 59;
    // The texts from screenTextCount on are kept for code to read (VoiceText, ScreenText and ShareText in
    // text_index.h)..
    static constexpr int keptTextEnd = WorksheetText::End;
    static constexpr int colorTextCount = 8;
    // Where the texts of sharing kept after start-up begin in cachedText: the name of a friend's picture
    // without one, "copied", then the five messages of a code that cannot be opened.
    static constexpr size_t sharingTexts = 14;

    explicit Localization(GameUI& ui) : ui(ui) {}

    std::string countryIndex = "00";
    std::vector<std::string> dictationName;
    std::vector<std::string> dictationAuthor;
    std::vector<std::string> otherText;
    std::vector<std::string> cachedText;
    std::vector<std::string> colorText;
    // The screen texts from screenTextCount to keptTextEnd, taken at every load and kept after start-up.
    std::vector<std::string> laterText;

    void Load(bool change);
    void LoadLocalizationIndex();
    void ClearTexts();
    void ClearOtherText();
    std::string InformationBlock(std::string_view parameters) const;
    std::string TextChange(char ch) const;
    // Empty for an index beyond the lists (the catalogue logs a name list that is too short).
    std::string Name(int _ID) const;
    std::string Author(int _ID) const;
    int GetIndex() const;
    // The screen text t, or empty when the table is too short.
    const std::string& OtherText(int t) const;
    // A kept screen text t of ScreenText, or empty when the table is too short.
    const std::string& LaterText(int t) const;

  private:
    GameUI& ui;
};
