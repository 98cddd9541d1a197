#pragma once

#include "engine/base/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/game_ui.h"

#include <array>

// The sixteen pages of the screen with the shared header, and the dictation list: eight entry slots that
// show one list page of the catalogue, with arrows and a page counter.
class GameManager::GameUI::Menu {
  public:
    static constexpr int pagesCount = 16;
    static constexpr int entriesPerPage = 8;

    explicit Menu(GameUI& ui) : ui(ui) {}

    int activeMenu = 0;
    int activeDictationPage = 0;
    int dictationPages = 0;
    std::array<engine::ObjectRef<engine::GameObject>, pagesCount> pages;
    std::array<engine::ObjectRef<engine::GameObject>, entriesPerPage> dictation;

    void Load();
    void ChangePage(int i);
    // Writes the current page's headline again, in the language now loaded.
    void RefreshHeadline();
    void ShowOrHidePage(int index, bool show);
    void LoadDictationPage(int index);
    void LoadDictationInfo();
    void TryChangePage(bool isRight);

    // The preview of the active dictation on page 6.
    void ShowLines();
    void DrawLines();
    void ClearLines();

  private:
    // The line under an entry's name: its tier and its number of moves, in the current language.
    std::string EntryInfo(int ID) const;

    engine::Button& Arrow(std::string_view name) const;

    GameUI& ui;
};
