/*
 * Builds the modal dialogs as object trees under the full screen, before any of them is needed.
 * BuildOverlays goes through them in turn: Dialog supplies the dimmed page and a centred card,
 * then Message, Answers or direct builder calls fill the card. The buttons keep no state here; a
 * press calls a GameManager method, and its argument carries the choice. Card heights are fixed
 * numbers matched to the rows inside, so a change to a row's height or offset needs the card's
 * height changed with it.
 */
#include "core/screen_fit/safe_area_fit.h"
#include "engine/ui/input_field.h"
#include "game/behaviours/send_report.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"
#include "game/sections/dictation_creation.h"

#include <string>

using engine::GameObject;
using engine::Placement;

// Returns the inner card, not the page, so callers place their content in card units and reach the
// page by its name. The height must cover the content, as nothing here measures it.
GameObject& Dialog(const PageBuilder& make, GameObject& fullScreen, std::string_view name, float height) {
    GameObject& page = make.Panel(fullScreen, name, Placement::Fill(), Look::Dim);
    GameObject& panel = make.Group(page, SceneName::DialogPanel, Placement::Fill());
    // The fit sits on the group between page and card: the card moves aside for the banner while
    // the dimming on the page still covers the full screen.
    panel.AddComponent<SafeAreaFit>().SetSlideSeconds(Look::BannerSlideSeconds);
    return make.Card(panel, SceneName::DialogCard,
                     Placement::At({0.5f, 0.5f}, {0, 0}, {450 - 2 * Look::Margin, height}));
}

namespace {

// 56 - 4 = 52 units. With the 8-unit gap used below, stacked buttons start 60 units apart: 16, 76
// and 136 from the card's bottom.
constexpr float buttonRow = Look::ControlHeight - 4;

// Two answers side by side at the bottom of a dialog.
void Answers(const PageBuilder& make, GameObject& card, int first, GameAction firstAction, int second,
             GameAction secondAction) {
    // The columns meet at 0.5, the middle of the card. The object names "Yes" and "No" are fixed,
    // whatever labels the two indices give.
    make.CachedButton(first, card, "Yes", Placement::BottomColumn(Look::Margin, buttonRow, 0, 0.5f),
                      std::move(firstAction));
    make.CachedButton(second, card, "No", Placement::BottomColumn(Look::Margin, buttonRow, 0.5f, 1),
                      std::move(secondAction), ButtonLook::Plain);
}

engine::Text& Message(const PageBuilder& make, GameObject& card, int index, float height) {
    return make.CachedLabel(index, card, "Text", Placement::Top(Look::Margin, height, Look::Margin),
                            {.Alignment = engine::TextAnchor::MiddleCenter});
}

// A caption over a one-line text input, as the send dialog asks for the picture's and the author's name.
engine::InputField& NameInput(const PageBuilder& make, GameObject& card, std::string_view name, float top,
                              int caption) {
    // The 84 units are the caption's 28, a gap of 4 and the box's 52; the box starts at 32 and
    // ends exactly at the group's foot.
    GameObject& group = make.Group(card, name, Placement::Top(top, 84, Look::Margin));
    make.CachedLabel(caption, group, "Caption", Placement::Top(0, 28), {.Bold = true});
    GameObject& box = make.Rounded(group, "Input", Placement::Top(32, 52), Look::Quiet);
    // The rule under the field shows where to type on the light card.
    make.Panel(box, "Rule", Placement::Bottom(0, 2, 8), Look::Muted);
    auto& input = box.AddComponent<engine::InputField>();
    // Both name fields share the limit kept with the game's dictation creation, so it is changed
    // in one place.
    input.SetCharacterLimit(GameManager::GameUI::DictationCreation::NameCharacterLimit);
    // The label starts empty and is a child of the box, inset 12 units at the sides so the typed
    // text stays clear of the rounded ends.
    input.SetTextComponent(&make.Label(box, "Text", "", Placement::Inset(12, 0, 12, 0)));
    return input;
}

void BuildSendDialog(const PageBuilder& make, GameObject& fullScreen) {
    // 336 + 52 + 8 = 396 units; the added 60 is the print button's row. The author field ends at
    // 156 + 84 = 240 from the top and the print button begins at 396 - 128 = 268. The height stays
    // the same while that button is hidden.
    GameObject& card = Dialog(make, fullScreen, SceneName::Page(GamePage::SendDialog), 336 + buttonRow + 8);
    make.CachedLabel(
        TextIndex::SendTitle, card, "Title", Placement::Top(Look::Margin, 32, Look::Margin),
        {.Size = Look::HeadingSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    NameInput(make, card, SceneName::DictationNameInput, 60, TextIndex::DictationNameCaption);
    engine::InputField& author =
        NameInput(make, card, SceneName::AuthorNameInput, 156, TextIndex::AuthorNameCaption);
    // Runs when editing of the author's name ends. The text passed in is ignored, so SaveName has
    // to get the name by itself. The picture's name gets no such listener.
    author.OnEndEdit.AddListener<GameManager>(make.Manager(),
                                              [](GameManager& game, const std::string&) { game.SaveName(); });
    // Above the answers where the program can print: the drawing as cards for class, sent or not.
    make.ButtonWith(
            card, SceneName::Print, Placement::Bottom(Look::Margin + buttonRow + 8, buttonRow, Look::Margin),
            "", [](GameManager& game) { game.PrintDrawing(); }, ButtonLook::Plain)
        .Control.GetGameObject()
        .SetActive(false);
    // The flag runs against the answer: Yes passes false and No passes true. The report's Ok
    // passes true as well, so it takes the same path as No.
    Answers(
        make, card, TextIndex::SendYes, [](GameManager& game) { game.GoBackOrSend(false); },
        TextIndex::SendNo, [](GameManager& game) { game.GoBackOrSend(true); });

    // In the form's place once a picture was sent: what became of it, and a button that closes the dialog.
    GameObject& report = make.Group(card, SceneName::SendReport, Placement::Fill());
    report.AddComponent<SendReport>();
    // The messages share one rectangle and would overlap if shown together. Its bottom inset is 2
    // * 16 + 52 = 84, which ends the text 16 units above the Ok button's top at 68.
    for (const SendReport::Message& message : SendReport::Messages)
        make.CachedLabel(
            message.Text, report, message.Name,
            Placement::Inset(Look::Margin, Look::Margin, Look::Margin, 2 * Look::Margin + buttonRow),
            {.Alignment = engine::TextAnchor::MiddleCenter});
    make.CachedButton(TextIndex::SendReportOk, report, "Ok",
                      Placement::Bottom(Look::Margin, buttonRow, Look::Margin),
                      [](GameManager& game) { game.GoBackOrSend(true); });
    report.SetActive(false);
}

} // namespace

// The overlays: rate prompt (7), quit (8), leaving the editor (10), the send dialog (11), an empty field in
// it (12) and the video offer (15).
void BuildOverlays(const PageBuilder& make, GameObject& fullScreen) {
    // The message ends at 16 + 80 = 96 and the top button begins at 312 - (136 + 52) = 124 from
    // the top. The three answers pass 2, 1 and 0 to the same method, so these numbers must stay in
    // step with LoadGooglePlay.
    GameObject& rate = Dialog(make, fullScreen, SceneName::Page(GamePage::RatePrompt), 312);
    Message(make, rate, TextIndex::RateMessage, 80);
    make.CachedButton(TextIndex::RateNow, rate, "RateNow",
                      Placement::Bottom(Look::Margin + 2 * (buttonRow + 8), buttonRow, Look::Margin),
                      [](GameManager& game) { game.LoadGooglePlay(2); });
    make.CachedButton(
        TextIndex::RateLater, rate, "Later",
        Placement::Bottom(Look::Margin + buttonRow + 8, buttonRow, Look::Margin),
        [](GameManager& game) { game.LoadGooglePlay(1); }, ButtonLook::Plain);
    make.CachedButton(
        TextIndex::RateNever, rate, "Never", Placement::Bottom(Look::Margin, buttonRow, Look::Margin),
        [](GameManager& game) { game.LoadGooglePlay(0); }, ButtonLook::Plain);

    GameObject& quit = Dialog(make, fullScreen, SceneName::Page(GamePage::Quit), 152);
    make.CachedLabel(
        TextIndex::QuitQuestion, quit, "Text", Placement::Top(Look::Margin, 56, Look::Margin),
        {.Size = Look::HeadingSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    Answers(
        make, quit, TextIndex::QuitYes, [](GameManager& game) { game.QuitGame(true); }, TextIndex::QuitNo,
        [](GameManager& game) { game.QuitGame(false); });

    GameObject& leave = Dialog(make, fullScreen, SceneName::Page(GamePage::LeaveEditor), 176);
    Message(make, leave, TextIndex::LeaveEditorMessage, 80);
    // As in the send dialog, Yes passes false and No true, unlike the quit dialog, where Yes
    // passes true.
    Answers(
        make, leave, TextIndex::LeaveEditorYes, [](GameManager& game) { game.GoBackToCreation(false); },
        TextIndex::LeaveEditorNo, [](GameManager& game) { game.GoBackToCreation(true); });

    BuildSendDialog(make, fullScreen);

    GameObject& empty = Dialog(make, fullScreen, SceneName::Page(GamePage::EmptyField), 176);
    Message(make, empty, TextIndex::EmptyFieldMessage, 80);
    make.CachedButton(TextIndex::EmptyFieldOk, empty, "Ok",
                      Placement::Bottom(Look::Margin, buttonRow, Look::Margin),
                      [](GameManager& game) { game.HideWarning(); });

    // Two stacked buttons reach 76 + 52 = 128 from the bottom, so they begin at 236 - 128 = 108,
    // 12 units under the message.
    GameObject& video = Dialog(make, fullScreen, SceneName::Page(GamePage::VideoOffer), 236);
    Message(make, video, TextIndex::VideoOfferMessage, 80);
    make.CachedButton(
        TextIndex::WatchVideo, video, "Watch",
        Placement::Bottom(Look::Margin + buttonRow + 8, buttonRow, Look::Margin),
        [](GameManager& game) { game.WatchVideoAd(1); }, ButtonLook::Theme, Sprites::Video);
    make.CachedButton(
        TextIndex::VideoNotNow, video, "NotNow", Placement::Bottom(Look::Margin, buttonRow, Look::Margin),
        [](GameManager& game) { game.WatchVideoAd(0); }, ButtonLook::Plain);
}
