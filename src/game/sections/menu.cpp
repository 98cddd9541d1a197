/*
 * Switches the pages under the shared header, runs the paged dictation list and draws the preview
 * of the active dictation. Load has to run first, since it fills the page and slot references the
 * other methods use. For the list, tierFilter decides shownDictations and dictationPages, EntryID
 * turns a list page and slot into a catalogue index, and LoadDictationPage writes the result into
 * the slots. A new tier or an arrow press changes activeDictationPage first and redraws the slots
 * and the counter afterwards.
 */
#include "game/sections/menu.h"

#include "engine/base/log.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "game/behaviours/choice_segment.h"
#include "game/content/direction.h"
#include "game/page_codes.h"
#include "game/scene_names.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictation_creation.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/text_index.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <optional>
#include <vector>

namespace {

// The preview's grid: 16 units a cell, column 0 at x 32, row 0 at y 340, rows counted downwards.
constexpr float previewCell = 16;
constexpr float previewLeft = 32;
constexpr float previewTop = 340;

// The filter's buttons, in the order of the stored choice: every picture, then each tier.
constexpr std::array<std::string_view, 4> tierChoices{SceneName::TierAll, SceneName::TierEasy,
                                                      SceneName::TierMedium, SceneName::TierHard};

// The stored tier filter; a value that names no choice (a hand-edited file) shows every picture.
std::optional<Tier> StoredTierFilter(const engine::IPreferenceStore& prefs) {
    using Menu = GameManager::GameUI::Menu;
    const int stored = prefs.GetInt(Menu::TierFilterKey);
    if (stored < 0 || stored >= static_cast<int>(tierChoices.size())) {
        engine::Log::Warning("[List] the stored \"{}\" {} names no tier; the list shows every picture",
                             Menu::TierFilterKey, stored);
        return std::nullopt;
    }
    // The stored number is one above the tier's own, because 0 is taken by the choice of every
    // picture: a stored 2 becomes tier 1, the medium one. This holds as long as Tier counts easy,
    // medium and hard from 0.
    if (stored == 0) return std::nullopt;
    return static_cast<Tier>(stored - 1);
}

} // namespace

// Needs the catalogue filled beforehand, because the filter at the end reads every dictation's
// instructions. A missing page or entry button throws instead of leaving an empty reference
// behind.
void GameManager::GameUI::Menu::Load() {
    engine::World& world = ui.World();
    for (int k = 0; k < pagesCount; ++k) {
        const std::string name = SceneName::Page(k);
        engine::GameObject* page = world.Find(name);
        if (!page) throw MissingSceneObject(fmt::format("no active page \"{}\"", name));
        pages[k] = page;
        page->SetActive(false);
    }
    // Page 0 matches the initial activeMenu, so the first ChangePage hides the page that is really
    // showing.
    pages[0]->SetActive(true);
    GameManager& manager = ui.Manager();
    for (int i = 0; i < entriesPerPage; ++i) {
        engine::GameObject& slot = GO::Child(*ui.Get<GO>().dictationsList, std::to_string(i));
        dictation[i] = slot;
        auto open = [&](std::string_view button, bool SandBox) {
            engine::Button* control = GO::Child(slot, button).GetComponent<engine::Button>();
            if (!control)
                throw MissingSceneObject(fmt::format("list entry {} has no button \"{}\"", i, button));
            // The listener outlives this loop, so it copies the slot number and the mode. It
            // passes on the slot, not a catalogue index, and therefore needs no rewiring when the
            // list turns a page or changes its tier.
            control->OnClick.AddListener<GameManager>(manager, [i, SandBox](GameManager& owner) {
                owner.UI().Get<GameState>().PreStart(i, SandBox);
            });
        };
        open(SceneName::BoardButton, true);
        open(SceneName::PuzzleButton, false);
        // The entry's row is the larger target, and the board the mode a first look wants.
        if (auto* row = slot.GetComponent<engine::Button>())
            row->OnClick.AddListener<GameManager>(
                manager, [i](GameManager& owner) { owner.UI().Get<GameState>().PreStart(i, true); });
    }
    // The order matters: the filter must be known before the pictures are picked, and
    // MarkChosenTier needs both the filter and the list page found above.
    tierFilter = StoredTierFilter(ui.Prefs());
    FilterDictations();
    MarkChosenTier();
}

// Rebuilds the list from scratch in ascending catalogue order. With 8 entries a page, 16 pictures
// give (16 - 1) / 8 = 1 as the last page and 17 give 2; an empty list gives 0. activeDictationPage
// is left alone, so a caller that shrinks the list must reset it.
void GameManager::GameUI::Menu::FilterDictations() {
    const Dictations& dictations = ui.Get<Dictations>();
    shownDictations.clear();
    for (int ID = 0; ID < dictations.dictationsCount; ++ID)
        if (!tierFilter || TierOf(dictations.GetInstructions(ID)) == *tierFilter)
            shownDictations.push_back(ID);
    // The number of the last page that holds an entry: a full last page is not followed by an empty one.
    dictationPages = std::max(0, static_cast<int>(shownDictations.size()) - 1) / entriesPerPage;
}

void GameManager::GameUI::Menu::MarkChosenTier() {
    const engine::GameObject& row = GO::Child(*pages[GamePage::List], SceneName::TierFilter);
    // The same numbering as the stored choice: 0 for every picture, otherwise the tier plus one,
    // which is also the index into tierChoices.
    const size_t chosen = tierFilter ? static_cast<size_t>(*tierFilter) + 1 : 0;
    for (size_t k = 0; k < tierChoices.size(); ++k) {
        auto* segment = GO::Child(row, tierChoices[k]).GetComponent<ChoiceSegment>();
        if (!segment)
            throw MissingSceneObject(fmt::format("the tier filter's \"{}\" is no choice", tierChoices[k]));
        // Every segment is set, not just the chosen one, so the mark of the former choice goes
        // away.
        segment->SetChosen(k == chosen);
    }
}

std::optional<int> GameManager::GameUI::Menu::EntryID(int page, int slot) const {
    // Negative numbers are turned away before the casts below, which would wrap them to huge
    // unsigned values.
    if (slot < 0 || slot >= entriesPerPage || page < 0) return std::nullopt;
    // Slot 3 of list page 2 is entry 2 * 8 + 3 = 19 of the shown pictures, which is not yet a
    // catalogue index; shownDictations translates it.
    const size_t at = static_cast<size_t>(page) * entriesPerPage + static_cast<size_t>(slot);
    if (at >= shownDictations.size()) return std::nullopt;
    return shownDictations[at];
}

void GameManager::GameUI::Menu::ChooseTier(std::optional<Tier> tier) {
    // Choosing the current tier again keeps the reader on the list page they had reached.
    if (tier == tierFilter) return;
    tierFilter = tier;
    ui.Prefs().SetInt(TierFilterKey, tier ? static_cast<int>(*tier) + 1 : 0);
    FilterDictations();
    MarkChosenTier();
    // The old page number may lie beyond the new, shorter list, so it is reset before anything is
    // drawn from it.
    activeDictationPage = 0;
    // The mode buttons a short last page hid come back before the first page is filled.
    ui.Get<ColorTheme>().ResetAllStatesIamges(activeDictationPage);
    LoadDictationPage(activeDictationPage);
    LoadDictationInfo();
}

namespace {

// The kept text each page shows as its headline; pages without one leave the headline as it is (page 2
// shows its dictation's name).
std::optional<int> HeadlineText(int page) {
    // The numbers returned are indices into the cached texts, not page codes.
    switch (page) {
    case GamePage::Main:
        return 0;
    case GamePage::List:
        return 1;
    case GamePage::HowToPlay:
        return 2;
    case GamePage::Colors:
        return 3;
    case GamePage::Settings:
        return 4;
    case GamePage::Editor:
        return 8;
    case GamePage::About:
        return 12;
    case GamePage::Privacy:
        return 13;
    default:
        return std::nullopt;
    }
}

} // namespace

void GameManager::GameUI::Menu::RefreshHeadline() {
    GO& go = ui.Get<GO>();
    if (const auto text = HeadlineText(activeMenu))
        go.headLine->SetText(ui.Get<Localization>().cachedText.at(*text));
    else if (activeMenu == GamePage::Board)
        go.headLine->SetText(ui.Get<Dictations>().GetName(ui.Get<GameState>().activeDictation));
}

// Expects a page number from 0 to 15, as the index is not checked. The old page is hidden before
// the new one is shown, so changing to the page already open leaves it visible.
void GameManager::GameUI::Menu::ChangePage(int i) {
    ui.ForgetPresses();
    pages[activeMenu]->SetActive(false);
    // Must be set before RefreshHeadline, which picks its text by activeMenu.
    activeMenu = i;
    pages[i]->SetActive(true);
    GO& go = ui.Get<GO>();
    RefreshHeadline();
    switch (i) {
    case 0:
        go.headLineButton->SetSprite(go.Sprites.star);
        break;
    case 1:
    case 3:
    case 4:
    case 13:
        go.headLineButton->SetSprite(go.Sprites.back);
        break;
    case 5:
        go.headLineButton->SetSprite(go.Sprites.back);
        go.privacyPolicyButton->SetActive(false);
        break;
    case 6:
        ShowLines();
        break;
    case 9:
        go.headLineButton->SetSprite(go.Sprites.back);
        ui.Get<DictationCreation>().StartCreateMode();
        break;
    case 14:
        engine::RectTransform::Of(go.headLine->GetGameObject()).SetOffsetMax({-45, 0});
        go.privacyPolicyButton->SetActive(true);
        break;
    // The remaining pages keep whatever header sprite the previous page left.
    default:
        break;
    }
}

// Leaves activeMenu and the headline untouched, so a page can be laid over the current one.
// ChangePage hides just the active page; one shown here has to be hidden here as well.
void GameManager::GameUI::Menu::ShowOrHidePage(int index, bool show) {
    ui.ForgetPresses();
    pages[index]->SetActive(show);
}

// Callers set activeDictationPage to the same page first, because the colour reload at the end
// reads that field and not the argument.
void GameManager::GameUI::Menu::LoadDictationPage(int index) {
    const Dictations& dictations = ui.Get<Dictations>();
    for (int i = 0; i < entriesPerPage; ++i) {
        const std::optional<int> ID = EntryID(index, i);
        // Slots past the end of the list are blanked and their rows disabled; otherwise a short
        // last page would still show names from the page before.
        const bool shown = ID.has_value();
        GO::Child(*dictation[i], SceneName::Text)
            .GetComponent<engine::Text>()
            ->SetText(shown ? dictations.GetName(*ID) : "");
        GO::Child(*dictation[i], SceneName::Author)
            .GetComponent<engine::Text>()
            ->SetText(shown ? dictations.GetAuthor(*ID) : "");
        if (engine::GameObject* info = dictation[i]->FindChild(SceneName::Info))
            info->GetComponent<engine::Text>()->SetText(shown ? EntryInfo(*ID) : "");
        if (auto* row = dictation[i]->GetComponent<engine::Button>()) row->SetInteractable(shown);
    }
    ui.Get<ColorTheme>().ReloadStatesColor(activeDictationPage);
}

std::string GameManager::GameUI::Menu::EntryInfo(int ID) const {
    const Localization& texts = ui.Get<Localization>();
    const std::string& instructions = ui.Get<Dictations>().GetInstructions(ID);
    constexpr std::array<int, 3> tierWords{ScreenText::TierEasy, ScreenText::TierMedium,
                                           ScreenText::TierHard};
    std::string moves = texts.LaterText(ScreenText::MoveCount);
    constexpr std::string_view countMark = "{0}";
    // Only the first mark is replaced, so "{0} moves" with 12 moves reads "12 moves". A
    // translation without the mark is shown as it stands.
    if (const size_t at = moves.find(countMark); at != std::string::npos)
        moves.replace(at, countMark.size(), std::to_string(MoveCount(instructions)));
    return "<b>" + texts.LaterText(tierWords[static_cast<size_t>(TierOf(instructions))]) + "</b> · " + moves;
}

engine::Button& GameManager::GameUI::Menu::Arrow(std::string_view name) const {
    engine::GameObject& arrow = GO::Child(GO::Child(*pages[1], SceneName::BottomPanel), name);
    engine::Button* button = arrow.GetComponent<engine::Button>();
    if (!button) throw MissingSceneObject(fmt::format("the list arrow \"{}\" is not a button", name));
    return *button;
}

// On a page between the first and the last neither branch runs and the arrows keep their state.
// TryChangePage covers that case by enabling the arrow that leads back when it leaves either end.
void GameManager::GameUI::Menu::LoadDictationInfo() {
    if (activeDictationPage == 0) {
        Arrow(SceneName::Left).SetInteractable(false);
        Arrow(SceneName::Right).SetInteractable(true);
    }
    if (activeDictationPage == dictationPages) {
        Arrow(SceneName::Left).SetInteractable(true);
        Arrow(SceneName::Right).SetInteractable(false);
    }
    // Pages count from 0 inside and from 1 on screen: page 0 with a last page of 2 shows as "1 /
    // 3".
    ui.Get<GO>().pageCount->SetText(fmt::format("{}{} / {}", ui.Get<Localization>().cachedText.at(11),
                                                activeDictationPage + 1, dictationPages + 1));
}

void GameManager::GameUI::Menu::TryChangePage(bool isRight) {
    if (isRight) {
        if (activeDictationPage < dictationPages) {
            ++activeDictationPage;
            LoadDictationPage(activeDictationPage);
            LoadDictationInfo();
            if (activeDictationPage == 1) Arrow(SceneName::Left).SetInteractable(true);
        }
        if (activeDictationPage == dictationPages) Arrow(SceneName::Right).SetInteractable(false);
    } else {
        if (activeDictationPage > 0) {
            --activeDictationPage;
            LoadDictationPage(activeDictationPage);
            LoadDictationInfo();
            // Only the last page can have empty slots, so stepping back from it is the moment to
            // restore what it hid.
            if (activeDictationPage == dictationPages - 1) {
                Arrow(SceneName::Right).SetInteractable(true);
                ui.Get<ColorTheme>().ResetAllStatesIamges(activeDictationPage);
            }
        }
        if (activeDictationPage == 0) Arrow(SceneName::Left).SetInteractable(false);
    }
}

void GameManager::GameUI::Menu::ShowLines() {
    GO& go = ui.Get<GO>();
    // Moves the scroll area back to its origin, so the scrolling done on one picture does not
    // carry over to the next.
    engine::RectTransform::Of(GO::Child(*go.linesPlaceholder, SceneName::ScrollArea))
        .SetLocalPosition({0, 0, 0});
    DrawLines();
    if (ui.Get<GameState>().mode == 1) go.headLineButton->SetSprite(go.Sprites.round);
}

// Turns the instructions into points. Characters 2 and 3 are the start column and row, and from
// character 4 on come pairs of a count and a direction. A start of 3 and 2 lies at x 16 * 3 + 32 =
// 80 and y 340 - 16 * 2 = 308; a count of 5 along direction (1, 0) then adds a point at x 160.
void GameManager::GameUI::Menu::DrawLines() {
    const std::string& s = ui.Get<Dictations>().GetInstructions(ui.Get<GameState>().activeDictation);
    auto digit = [&](size_t at) {
        // A position past the end reads as 0, so instructions too short to name a start begin at
        // the grid's first cell.
        return at < s.size() ? std::stoi(GameState::CharToIntStrExtend(s[at])) : 0;
    };
    float x = previewCell * static_cast<float>(digit(2)) + previewLeft;
    float y = previewTop - previewCell * static_cast<float>(digit(3));
    std::vector<engine::Vector2> points{{x, y}};
    // The index stands on the direction, with its count one before it. A last count without a
    // direction is therefore left out.
    for (size_t i = 5; i < s.size(); i += 2) {
        const float step = previewCell * static_cast<float>(digit(i - 1));
        const engine::Vector2 direction = DirectionStep(s[i]);
        x += step * direction.x;
        y += step * direction.y;
        points.push_back({x, y});
    }
    ui.Get<GO>().UILinePreview->SetPoints(std::move(points));
}

void GameManager::GameUI::Menu::ClearLines() {
    ui.Get<GO>().UILinePreview->SetPoints({});
}
