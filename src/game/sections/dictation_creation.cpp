/*
 * Runs the picture editor in two stages: first the direction buttons move the start marker, then
 * they record moves that extend the line. UndoOrDoneInstruction switches between the stages and
 * takes moves back. Once the line returns to its start, DoneInstructions packs the moves and opens
 * the send dialog, from which TrySendDictation posts them. While drawing, PointList holds the
 * start and one point per move, thus count + 1 points; undo depends on that.
 */
#include "game/sections/dictation_creation.h"

#include "engine/base/log.h"
#include "engine/net/i_web_form.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/behaviours/send_report.h"
#include "game/content/direction.h"
#include "game/page_codes.h"
#include "game/scene_names.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"
#include "game/sections/printing.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace {

// The editor line's drawing origin lies this far left of and below grid point (0, 0).
constexpr engine::Vector2 lineOrigin{192, 196};
// Size of one grid step, used both to place points and to turn a line point back into grid
// coordinates.
constexpr float cellUnits = 16;

engine::Image& FirstImageOf(const engine::GameObject& object) {
    auto* image = object.GetComponentInChildren<engine::Image>(true);
    if (!image) throw MissingSceneObject("\"" + object.Name() + "\" shows no image");
    return *image;
}

} // namespace

// Zeroes the position and count itself, since ResetCreateMode leaves them as they were.
void GameManager::GameUI::DictationCreation::StartCreateMode() {
    GO& go = ui.Get<GO>();
    instruction.reset();
    PointList.clear();
    ShowLine();
    go.countText->GetGameObject().SetActive(true);
    go.doneButton->GetComponent<engine::Button>()->SetInteractable(false);
    go.Point->SetActive(false);
    x = y = xP = yP = count = 0;
    engine::RectTransform& start = engine::RectTransform::Of(*go.startPoint);
    start.SetLocalPosition(MarkerPosition(0, 0));
    // The two markers share one parent, so the same local position is the same place.
    engine::RectTransform::Of(*go.Point).SetLocalPosition(start.LocalPosition());
    go.creationText->SetText(ui.Get<Localization>().cachedText.at(9));
    isStartPoint = true;
    FirstImageOf(*go.undoDone).SetSprite(go.Sprites.roundChecked);
    FirstImageOf(*go.startPoint).SetSprite(go.Sprites.round);
    go.countText->SetText(fmt::format("0/{}", maxCount));
}

// Serves both stages. A move past the limit, with an unknown side or over the border is dropped
// whole, before the position changes.
void GameManager::GameUI::DictationCreation::AddInstruction(int side) {
    if (count >= maxCount) return;
    if (side < 1 || side > 8) return;
    const engine::Vector2 step = directionSteps[static_cast<size_t>(side - 1)];
    const int nextX = x + static_cast<int>(step.x);
    const int nextY = y + static_cast<int>(step.y);
    if (std::abs(nextX) > widthBorder || std::abs(nextY) > heightBorder) return;
    x = nextX;
    y = nextY;
    GO& go = ui.Get<GO>();
    // While the start is being chosen a step only moves its marker; nothing is recorded or
    // counted.
    if (isStartPoint) {
        engine::RectTransform::Of(*go.startPoint).SetLocalPosition(MarkerPosition(x, y));
        return;
    }
    ++count;
    // Gets a value with the first move and keeps it, possibly as an empty string, when moves are
    // undone. CheckShowWarning relies on this to decide whether to ask before leaving.
    if (!instruction) instruction.emplace();
    instruction->push_back(static_cast<char>('0' + side));
    engine::RectTransform::Of(*go.Point).SetLocalPosition(MarkerPosition(x, y));
    PointList.push_back(LinePoint(x, y));
    ShowLine();
    ShowCount();
    CheckPoints();
}

// One button with three cases: confirm the start, take back the last move, or, with no moves left,
// return to choosing the start.
void GameManager::GameUI::DictationCreation::UndoOrDoneInstruction() {
    GO& go = ui.Get<GO>();
    const Localization& localization = ui.Get<Localization>();
    if (isStartPoint) {
        isStartPoint = false;
        FirstImageOf(*go.undoDone).SetSprite(go.Sprites.undo);
        FirstImageOf(*go.startPoint).SetSprite(go.Sprites.point);
        engine::RectTransform::Of(*go.Point).SetLocalPosition(
            engine::RectTransform::Of(*go.startPoint).LocalPosition());
        go.Point->SetActive(true);
        // The start becomes the first point, so even the first move has a point before it to
        // return to.
        PointList.push_back(LinePoint(x, y));
        // Remembers the start; CheckPoints compares the pen with it.
        xP = x;
        yP = y;
        go.creationText->SetText(localization.cachedText.at(10));
        return;
    }
    if (count != 0) {
        --count;
        instruction->pop_back();
        // The second last point is where the pen stood before the move. With count just lowered
        // from 1 to 0 the list still has two points, so this is the start.
        const engine::Vector2 back = PointList[PointList.size() - 2];
        // Reverses LinePoint: a line x of 224 gives (224 - 192) / 16 = 2. Rounding guards against
        // float error.
        x = static_cast<int>(std::lround((back.x - lineOrigin.x) / cellUnits));
        y = static_cast<int>(std::lround((back.y - lineOrigin.y) / cellUnits));
        engine::RectTransform::Of(*go.Point).SetLocalPosition(MarkerPosition(x, y));
        PointList.pop_back();
        ShowLine();
        ShowCount();
        CheckPoints();
        return;
    }
    // With no moves left the pen is back on the start, so x and y still match the start marker and
    // the next step moves on from there.
    isStartPoint = true;
    FirstImageOf(*go.undoDone).SetSprite(go.Sprites.roundChecked);
    go.Point->SetActive(false);
    FirstImageOf(*go.startPoint).SetSprite(go.Sprites.round);
    go.creationText->SetText(localization.cachedText.at(9));
    instruction.reset();
    PointList.clear();
    ShowLine();
}

// Done is allowed only for a closed line. The count test matters because an empty drawing also has
// its pen on the start.
void GameManager::GameUI::DictationCreation::CheckPoints() {
    ui.Get<GO>().doneButton->GetComponent<engine::Button>()->SetInteractable(x == xP && y == yP &&
                                                                             count != 0);
}

// Asks before leaving once a move has been recorded; otherwise it clears up and goes straight to
// the main page.
void GameManager::GameUI::DictationCreation::CheckShowWarning() {
    if (instruction) {
        ui.Get<Menu>().ShowOrHidePage(GamePage::LeaveEditor, true);
        return;
    }
    ResetCreateMode();
    ui.LoadPage(GamePage::Main);
}

// Packs the moves first, as TrySendDictation sends the packed text, and puts the form back in case
// the card still shows an earlier report.
void GameManager::GameUI::DictationCreation::DoneInstructions() {
    InstructionsOptimization();
    ShowSendForm();
    ui.Get<Menu>().ShowOrHidePage(GamePage::SendDialog, true);
}

// Clears the moves and the line but keeps optimizedInstruction and the counters.
void GameManager::GameUI::DictationCreation::ResetCreateMode() {
    GO& go = ui.Get<GO>();
    instruction.reset();
    PointList.clear();
    ShowLine();
    go.countText->GetGameObject().SetActive(false);
}

void GameManager::GameUI::DictationCreation::InstructionsOptimization() {
    optimizedInstruction = Optimize(instruction.value_or(""));
}

// Sends version, name, author and packed moves, joined by colons. Both names must be filled in.
// After sending, only the picture's name is emptied; the author's stays in its field for the next
// picture.
void GameManager::GameUI::DictationCreation::TrySendDictation() {
    engine::InputField& nameInput = SendDialogInput(SceneName::DictationNameInput);
    const engine::InputField& authorInput = SendDialogInput(SceneName::AuthorNameInput);
    const std::string name = nameInput.GetText();
    const std::string& author = authorInput.GetText();
    Menu& menu = ui.Get<Menu>();
    if (name.empty() || author.empty()) {
        menu.ShowOrHidePage(GamePage::EmptyField, true);
        return;
    }
    std::string text =
        fmt::format("{}:{}:{}:{}", GameManager::Version, name, author, optimizedInstruction.value_or(""));
    engine::IWebForm* form = ui.WebForm();
    // Without a form the drawing is dropped: the dialog closes and the editor is reset.
    if (!form) {
        engine::Log::Error("[Game] no web form is registered; the picture \"{}\" is not sent", name);
        nameInput.SetText("");
        menu.ShowOrHidePage(GamePage::SendDialog, false);
        ResetCreateMode();
        ui.LoadPage(GamePage::Main);
        return;
    }
    const engine::PostReceipt receipt = form->Post({{std::string(FormKey), std::move(text)}});
    // A refused picture is not kept anywhere but here: the drawing and both names stay for another try.
    if (receipt.Status != engine::PostStatus::Refused) {
        nameInput.SetText("");
        ResetCreateMode();
        ui.LoadPage(GamePage::Main);
    }
    // Reached for a refused post too, so the player sees the outcome either way.
    ShowSendReport(receipt);
}

void GameManager::GameUI::DictationCreation::ShowSendForm() {
    SetSendReportShown(false);
}

void GameManager::GameUI::DictationCreation::ShowSendReport(engine::PostReceipt receipt) {
    SetSendReportShown(true);
    GO::Child(SendDialogCard(), SceneName::SendReport).GetComponent<SendReport>()->Follow(receipt);
}

// The form and the report share one card, so exactly one of them is shown. The print controls are
// switched through Printing instead of directly.
void GameManager::GameUI::DictationCreation::SetSendReportShown(bool shown) {
    engine::GameObject& card = SendDialogCard();
    for (std::string_view form :
         {std::string_view("Title"), SceneName::DictationNameInput, SceneName::AuthorNameInput,
          std::string_view("Yes"), std::string_view("No")})
        GO::Child(card, form).SetActive(!shown);
    ui.Get<Printing>().ShowControls(GO::Child(card, SceneName::Print), !shown);
    GO::Child(card, SceneName::SendReport).SetActive(shown);
}

engine::GameObject& GameManager::GameUI::DictationCreation::SendDialogCard() const {
    const engine::GameObject& dialog = *ui.Get<Menu>().pages[GamePage::SendDialog];
    return GO::Child(GO::Child(dialog, SceneName::DialogPanel), SceneName::DialogCard);
}

engine::InputField& GameManager::GameUI::DictationCreation::SendDialogInput(std::string_view field) const {
    engine::GameObject& holder = GO::Child(SendDialogCard(), field);
    auto* input = holder.GetComponentInChildren<engine::InputField>(true);
    if (!input)
        throw MissingSceneObject("the send dialog has no text input under \"" + std::string(field) + "\"");
    return *input;
}

// Packs each run of equal moves into its length and its direction: "33377" becomes "3327", three
// times 3 and then twice 7. Without repeats the text doubles in length, which is what the reserve
// allows for.
std::string GameManager::GameUI::DictationCreation::Optimize(std::string_view moves) {
    std::string pairs;
    pairs.reserve(2 * moves.size());
    for (size_t start = 0; start < moves.size();) {
        size_t end = start + 1;
        while (end < moves.size() && moves[end] == moves[start]) ++end;
        pairs += IntToStrIntExtend(static_cast<int>(end - start));
        pairs += moves[start];
        start = end;
    }
    return pairs;
}

// Keeps a run length to one character, so that pairs stay two wide: 9 gives "9", 10 gives 'A'
// (code 65) and 35 gives 'Z'.
std::string GameManager::GameUI::DictationCreation::IntToStrIntExtend(int i) {
    if (i < 10) return std::to_string(i);
    return std::string(1, static_cast<char>(i + 55));
}

// Markers and line points have different origins: grid (2, -1) puts a marker at (37, -7) but a
// line point at (224, 180).
engine::Vector2 GameManager::GameUI::DictationCreation::MarkerPosition(int x, int y) {
    return {cellUnits * static_cast<float>(x) + 5, cellUnits * static_cast<float>(y) + 9};
}

engine::Vector2 GameManager::GameUI::DictationCreation::LinePoint(int x, int y) {
    return {cellUnits * static_cast<float>(x) + lineOrigin.x,
            cellUnits * static_cast<float>(y) + lineOrigin.y};
}

void GameManager::GameUI::DictationCreation::ShowCount() {
    ui.Get<GO>().countText->SetText(fmt::format("{}/{}", count, maxCount));
}

// Passes the whole list, not just the newest point, so adding, undoing and clearing can share this
// call.
void GameManager::GameUI::DictationCreation::ShowLine() {
    ui.Get<GO>().UILineCreator->SetPoints(PointList);
}
