#pragma once

#include "engine/base/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/content/tier.h"
#include "game/game_ui.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The sixteen pages of the screen with the shared header, and the dictation list: eight entry slots that
// show one list page of the catalogue (or of its pictures of one tier), with arrows and a page counter.
class GameManager::GameUI::Menu {
  public:
    static constexpr int pagesCount = 16;
    static constexpr int entriesPerPage = 8;
    // The tier the list keeps to, 0 for every picture and 1..3 for easy, medium and hard.
    static constexpr std::string_view TierFilterKey = "ListTier";

    explicit Menu(GameUI& ui) : ui(ui) {}

    int activeMenu = 0;
    int activeDictationPage = 0;
    int dictationPages = 0;
    std::array<engine::ObjectRef<engine::GameObject>, pagesCount> pages;
    std::array<engine::ObjectRef<engine::GameObject>, entriesPerPage> dictation;
    // The tier the list shows, or every picture when none is chosen.
    std::optional<Tier> tierFilter;
    // The catalogue indices of the pictures the list shows, in catalogue order.
    std::vector<int> shownDictations;

    void Load();
    void ChangePage(int i);
    // Writes the current page's headline again, in the language now loaded.
    void RefreshHeadline();
    void ShowOrHidePage(int index, bool show);
    void LoadDictationPage(int index);
    void LoadDictationInfo();
    void TryChangePage(bool isRight);
    // The catalogue index slot `slot` of list page `page` shows, or none for an empty slot.
    std::optional<int> EntryID(int page, int slot) const;
    // Keeps the list to one tier (or shows every picture) and shows its first page; the choice is stored.
    void ChooseTier(std::optional<Tier> tier);

    // The preview of the active dictation on page 6.
    void ShowLines();
    void DrawLines();
    void ClearLines();

  private:
    // The pictures of the chosen tier and the number of the last list page that holds one of them.
    void FilterDictations();
    // Marks the chosen one of the filter's buttons.
    void MarkChosenTier();
    // The line under an entry's name: its tier and its number of moves, in the current language.
    std::string EntryInfo(int ID) const;

    engine::Button& Arrow(std::string_view name) const;

    GameUI& ui;
};
