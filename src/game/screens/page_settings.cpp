#include "engine/ui/dropdown.h"
#include "game/behaviours/waiting_pictures.h"
#include "game/content/languages.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Placement;

namespace {

constexpr float rowHeight = 60;
constexpr float rowStep = rowHeight + 10;

// Rows are 60 units high with a gap of 10, so row 2 starts 140 units below the margin.
float RowTop(int row) {
    return Look::Margin + static_cast<float>(row) * rowStep;
}

// The language selector: its options are the languages of the text tables, in the order of their indices.
void BuildLanguageRow(const PageBuilder& make, GameObject& page) {
    // The selector takes 210 units plus 8 at the right edge, 218 in all; the label's right inset
    // of 226 keeps 8 units between them.
    GameObject& row = make.Card(page, "Language", Placement::Top(RowTop(0), rowHeight, Look::Margin));
    // Wide enough for the longest language name, "Українська".
    make.CachedLabel(TextIndex::Language, row, "Text", Placement::Inset(Look::Margin, 0, 226, 0));
    GameObject& holder = make.Tag(make.Rounded(row, SceneTag::LocalizationIndex,
                                               Placement::At({1, 0.5f}, {-8, 0}, {210, 48}), Look::Quiet),
                                  SceneTag::LocalizationIndex);
    auto& selector = holder.AddComponent<engine::Dropdown>();
    // The right inset of 40 clears the arrow, which takes 24 units and stands 8 from the edge.
    engine::Text& caption = make.Label(holder, "Label", "", Placement::Inset(12, 0, 40, 0), {.Bold = true});
    make.Picture(holder, "Arrow", Placement::At({1, 0.5f}, {-8, 0}, {24, 24}), Sprites::Arrow[4]);
    std::vector<std::string> options;
    // An option's position is the language's index, so this loop must neither skip nor reorder
    // entries.
    for (const Language& language : languages) options.emplace_back(language.Name);
    selector.SetOptions(std::move(options));
    selector.SetCaptionText(&caption);
    selector.ItemHeight = 48;
    // Every language in view at once; a window too short for that scrolls the list.
    selector.MaxListHeight = selector.ItemHeight * static_cast<float>(languages.size());
    selector.ItemFontSize = Look::BodySize;
    selector.ItemTextColor = Look::Ink;
    // The new index is dropped here, so ChangeLocalization has to find the selection by itself.
    selector.OnValueChanged.AddListener<GameManager>(
        make.Manager(), [](GameManager& game, int) { game.ChangeLocalization(); });
}

// Reset progress, behind a confirmation of its own so that no tap clears the marks by accident. The question
// opens below the button, where the page's links are: they step aside while it is asked.
void BuildResetRow(const PageBuilder& make, GameObject& page,
                   std::vector<engine::ObjectRef<GameObject>> links) {
    GameObject& holder = make.Tag(
        make.Group(page, SceneTag::CheckRemove, Placement::Top(RowTop(6), rowHeight + 130, Look::Margin)),
        SceneTag::CheckRemove);
    GameObject& confirm = make.Card(holder, SceneName::Confirm, Placement::Top(rowHeight + 8, 124));
    const auto ask = [shown = engine::ObjectRef<GameObject>(confirm), links = std::move(links)](bool asking) {
        shown->SetActive(asking);
        for (const engine::ObjectRef<GameObject>& link : links) link->SetActive(!asking);
    };
    make.CachedButton(
        TextIndex::ResetProgress, holder, SceneName::Button, Placement::Top(0, rowHeight),
        [ask](GameManager&) { ask(true); }, ButtonLook::Plain);
    make.CachedLabel(TextIndex::ResetQuestion, confirm, "Question", Placement::Top(8, 52, Look::Margin),
                     {.Alignment = engine::TextAnchor::MiddleCenter});
    make.CachedButton(TextIndex::ResetYes, confirm, "Yes", Placement::BottomColumn(10, 52, 0, 0.5f),
                      [ask](GameManager& game) {
                          ask(false);
                          game.UncheckTags();
                      });
    make.CachedButton(
        TextIndex::ResetNo, confirm, "No", Placement::BottomColumn(10, 52, 0.5f, 1),
        [ask](GameManager&) { ask(false); }, ButtonLook::Plain);
    confirm.SetActive(false);
}

// How many sent pictures still wait for the web form, so a player offline can see that none was lost.
void BuildWaitingRow(const PageBuilder& make, GameObject& page) {
    GameObject& row = make.Card(page, "Waiting", Placement::Top(RowTop(5), rowHeight, Look::Margin));
    make.CachedLabel(TextIndex::WaitingPictures, row, "Text", Placement::Inset(Look::Margin, 0, 72, 0));
    make.Label(row, "Count", "0", Placement::At({1, 0.5f}, {-Look::Margin, 0}, {56, 48}),
               {.Bold = true, .Alignment = engine::TextAnchor::MiddleRight})
        .GetGameObject()
        .AddComponent<WaitingPictures>();
}

// The voice: a switch for reading the moves aloud on the board, and the pace it reads at. The voice writes
// their words and the switch's tick, as it does on the board.
void BuildVoiceRow(const PageBuilder& make, GameObject& page) {
    GameObject& row =
        make.Tag(make.Card(page, SceneTag::VoiceSetting, Placement::Top(RowTop(3), rowHeight, Look::Margin)),
                 SceneTag::VoiceSetting);
    GameObject& toggle = make.Panel(row, SceneName::Switch, Placement::Inset(0, 0, 150, 0), {1, 1, 1, 0});
    make.Bind(toggle, [](GameManager& game) { game.ToggleVoice(); });
    make.Picture(toggle, SceneName::Image, Placement::At({1, 0.5f}, {-4, 0}, {32, 32}),
                 make.Manager().boxEmpty);
    make.Label(toggle, "Text", "", Placement::Inset(Look::Margin, 0, 44, 0));
    make.ButtonWith(
        row, SceneName::Pace, Placement::At({1, 0.5f}, {-8, 0}, {134, 48}), "",
        [](GameManager& game) { game.ChangeVoicePace(); }, ButtonLook::Plain);
}

} // namespace

// Settings: language, sound, the screen fix, the voice, colour help, the pictures waiting to be sent, reset
// progress, the privacy policy and rating the game.
void BuildSettingsPage(const PageBuilder& make, GameObject& pages) {
    GameObject& page = make.Page(pages, GamePage::Settings);
    BuildLanguageRow(make, page);
    make.Tag(make.CheckRow(page, SceneTag::CheckSound, Placement::Top(RowTop(1), rowHeight, Look::Margin),
                           TextIndex::Sound, [](GameManager& game) { game.MuteSound(); })
                 .GetGameObject(),
             SceneTag::CheckSound);
    make.Tag(make.CheckRow(page, SceneTag::CheckFix, Placement::Top(RowTop(2), rowHeight, Look::Margin),
                           TextIndex::ScreenFix, [](GameManager& game) { game.toggleFix(); })
                 .GetGameObject(),
             SceneTag::CheckFix);
    BuildVoiceRow(make, page);
    make.CheckRow(page, SceneName::ColorHelp, Placement::Top(RowTop(4), rowHeight, Look::Margin),
                  TextIndex::ColourHelp, [](GameManager& game) { game.ToggleColorHelp(); });
    BuildWaitingRow(make, page);
    const LabeledButton privacy = make.CachedButton(
        TextIndex::PrivacyPolicyButton, page, "PrivacyPolicyButton",
        Placement::Bottom(Look::Margin + rowStep, Look::ControlHeight, Look::Margin),
        [](GameManager& game) { game.ChangeMenu(MenuCode::Privacy); }, ButtonLook::Plain);
    const LabeledButton rate =
        make.CachedButton(TextIndex::RateGame, page, "RateGame",
                          Placement::Bottom(Look::Margin, Look::ControlHeight, Look::Margin),
                          [](GameManager& game) { game.LoadGooglePlay(2); });
    BuildResetRow(make, page, {privacy.Control.GetGameObject(), rate.Control.GetGameObject()});
}
