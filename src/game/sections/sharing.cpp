/*
 * Turns share codes into pictures on the board and pictures back into codes, links and QR codes,
 * and runs the three dialogs around that. A typed or outside code goes through OpenCode, which
 * decodes it, keeps it in the friends list and calls OpenFriend; that fills the shared slot of
 * Dictations and opens it in GameState. The buttons of the list enter at OpenFriend directly.
 * sharedCode ties the opened picture to its list entry, and shownLink ties the share dialog to its
 * copy button. Load must run first, because it finds the dialogs and reads the list.
 */
#include "game/sections/sharing.h"

#include "engine/base/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/i_clipboard.h"
#include "engine/services/i_qr_encoder.h"
#include "engine/services/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/qr_code_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene_names.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"

#include <fmt/format.h>
#include <utility>
#include <variant>

namespace {

using GO = GameManager::GameUI::GO;

// The kept texts of sharing, after Localization::sharingTexts.
enum KeptSharingText : size_t {
    // KeptText adds these to Localization::sharingTexts, so their order must match the order of
    // the texts there; Mistyped, for example, is read at sharingTexts + 2.
    FriendsPicture,
    Copied,
    Mistyped,
    BadCharacter,
    Damaged,
    NewerVersion,
    NotADrawing
};

} // namespace

// The dialogs must still be active when this runs: each is looked up by its tag, stored, and only
// then hidden. A missing one throws, so the methods that show dialogs use the references without a
// check.
void GameManager::GameUI::Sharing::Load() {
    for (auto [tag, dialog] :
         {std::pair{SceneTag::ShareDialog, &shareDialog}, std::pair{SceneTag::OpenCodeDialog, &openDialog},
          std::pair{SceneTag::FriendsDialog, &friendsDialog}}) {
        engine::GameObject* found = ui.World().FindWithTag(tag);
        if (!found) throw MissingSceneObject(fmt::format("no active object tagged \"{}\"", tag));
        *dialog = found;
        found->SetActive(false);
    }
    engine::DataFolder* folder = ui.World().GetSystem<engine::DataFolder>();
    if (!folder) engine::Log::Warning("[From friends] no data folder is registered; the list is not kept");
    // The list is built without a path when there is no data folder, so the other methods can use
    // it either way.
    friends =
        FriendsPictures(folder ? std::optional(folder->Ensure() / FriendsPictures::FileName) : std::nullopt);
    friends.Load();
}

// Puts a good code in the list before opening it, since OpenFriend takes its picture from the list
// and not from the decoded result. An empty return value means success.
std::optional<ShareCodeError> GameManager::GameUI::Sharing::OpenCode(std::string_view text) {
    const ShareCodeResult read = DecodeShareCode(text);
    if (const auto* error = std::get_if<ShareCodeError>(&read)) {
        engine::Log::Info("[From friends] not a code: fault {} at {}", static_cast<int>(error->What),
                          error->Position);
        return *error;
    }
    const SharedDictation& dictation = std::get<SharedDictation>(read);
    // The moves follow four leading characters and take two each, so 10 characters are logged as 3
    // moves.
    engine::Log::Info("[From friends] opening \"{}\", {} moves", engine::ClippedForLog(dictation.Name),
                      (dictation.Instructions.size() - 4) / 2);
    // The code that Keep returns is looked up, not the text that came in, because that text may be
    // a link around the code.
    const std::string code = friends.Keep(dictation);
    OpenFriend(code, true);
    return std::nullopt;
}

// Does nothing for a code that is not in the list. The shared slot has to be filled before Open,
// which is told only SharedID and not which picture it is.
void GameManager::GameUI::Sharing::OpenFriend(std::string_view code, bool SandBox) {
    const FriendsPictures::Picture* picture = friends.Find(code);
    if (!picture) return;
    sharedCode = picture->Code;
    // An unnamed picture is titled with the FriendsPicture text on the board, while its entry in
    // the list stays unnamed.
    const std::string& name =
        picture->Dictation.Name.empty() ? KeptText(FriendsPicture) : picture->Dictation.Name;
    ui.Get<Dictations>().shared.emplace(name, picture->Dictation.Author, picture->Dictation.Instructions);
    ui.Get<Dictations>().shared->state = picture->State;
    ui.Get<GameState>().Open(Dictations::SharedID, SandBox);
}

// sharedCode is set only in OpenFriend, so the marks go to the picture opened last from the list.
void GameManager::GameUI::Sharing::KeepMarks(int state) {
    friends.SetState(sharedCode, state);
}

// The opened picture carries its own copy of the marks, made in OpenFriend, so clearing the list
// alone would leave the old ones on it.
void GameManager::GameUI::Sharing::ClearMarks() {
    friends.ClearStates();
    if (auto& shared = ui.Get<Dictations>().shared) shared->state = 0;
}

// A friend's picture gives back the code it was kept under, while a catalogue dictation is encoded
// on the spot. A failed encoding becomes an empty string, which ShowShare takes as not shareable.
std::string GameManager::GameUI::Sharing::ActiveCode() const {
    const int ID = ui.Get<GameState>().activeDictation;
    if (ID == Dictations::SharedID) return sharedCode;
    const Dictations& dictations = ui.Get<Dictations>();
    const std::string& moves = dictations.GetInstructions(ID);
    return EncodeShareCodeKeepingThePicture({moves, dictations.GetName(ID), dictations.GetAuthor(ID)})
        .value_or("");
}

std::string GameManager::GameUI::Sharing::LinkOf(std::string_view code) const {
    return ShareLinkOf(ui.Settings().WebAppAddress, code);
}

void GameManager::GameUI::Sharing::ShowShare() {
    const std::string code = ActiveCode();
    if (code.empty()) {
        engine::Log::Warning("[Sharing] dictation {} has no share code", ui.Get<GameState>().activeDictation);
        return;
    }
    ShowCode(code);
}

// shownLink is set here and read again by CopyLink, so the QR code and the clipboard carry the
// same string, while the card's text is the code itself in groups.
void GameManager::GameUI::Sharing::ShowCode(std::string_view code) {
    shownLink = LinkOf(code);
    engine::GameObject& card = Card(shareDialog);
    GO::Child(card, "Code").GetComponent<engine::Text>()->SetText(GroupedForReading(code));
    const auto* encoder = ui.World().GetSystem<engine::IQrEncoder>();
    const auto matrix = encoder ? encoder->Encode(shownLink) : std::nullopt;
    engine::GameObject& qr = GO::Child(card, "QR");
    // A link too long for a QR code (or a build without the encoder) still goes by hand and by the clipboard.
    qr.SetActive(matrix.has_value());
    if (matrix) qr.GetComponent<engine::QrCodeGraphic>()->SetMatrix(*matrix);
    // Undoes the swap of the two labels that CopyLink made the last time the dialog was up.
    GO::Child(card, "Hint").SetActive(true);
    GO::Child(card, "Copied").SetActive(false);
    shareDialog->SetActive(true);
    ui.ForgetPresses();
}

// The hint gives way to the Copied text only after the link was handed over, so without a
// clipboard the player is not told that it was copied.
void GameManager::GameUI::Sharing::CopyLink() {
    auto* clipboard = ui.World().GetSystem<engine::IClipboard>();
    if (!clipboard) {
        engine::Log::Warning("[Sharing] no clipboard to copy the link to");
        return;
    }
    clipboard->SetText(shownLink);
    engine::GameObject& card = Card(shareDialog);
    GO::Child(card, "Hint").SetActive(false);
    engine::GameObject& copied = GO::Child(card, "Copied");
    copied.GetComponent<engine::Text>()->SetText(KeptText(Copied));
    copied.SetActive(true);
}

// Clears what an earlier visit left behind, both the typed code and the complaint about it.
void GameManager::GameUI::Sharing::ShowOpenCode() {
    CodeInput().SetTextWithoutNotify("");
    GO::Child(Card(openDialog), "Message").GetComponent<engine::Text>()->SetText("");
    openDialog->SetActive(true);
    ui.ForgetPresses();
}

// Replaces the whole field, and unlike ShowOpenCode does so with the setter that notifies. Without
// a clipboard the field stays as it is.
void GameManager::GameUI::Sharing::PasteCode() {
    if (const auto* clipboard = ui.World().GetSystem<engine::IClipboard>())
        CodeInput().SetText(clipboard->GetText());
}

// On a fault the dialog stays open with the text still in the field, so it can be corrected; only
// a code that was read hides it.
void GameManager::GameUI::Sharing::OpenTypedCode() {
    const std::string text = CodeInput().GetText();
    engine::Text& message = *GO::Child(Card(openDialog), "Message").GetComponent<engine::Text>();
    if (const auto error = OpenCode(text)) {
        message.SetText(Problem(*error));
        return;
    }
    message.SetText("");
    openDialog->SetActive(false);
}

// Closes at most one dialog per call, the first active one in the order share, open, friends. A
// reference that is still unset is passed over.
bool GameManager::GameUI::Sharing::CloseShownDialog() {
    for (const auto* dialog : {&shareDialog, &openDialog, &friendsDialog})
        if (*dialog && (*dialog)->ActiveSelf()) {
            (*dialog)->SetActive(false);
            ui.ForgetPresses();
            return true;
        }
    return false;
}

std::string GameManager::GameUI::Sharing::Problem(const ShareCodeError& error) const {
    using Kind = ShareCodeError::Kind;
    // The return type is spelled out because the lambda would otherwise deduce std::string and
    // copy the text. Kinds that do not return inside the switch, such as Empty and TooLong, get
    // the Damaged text.
    const auto text = [&]() -> const std::string& {
        switch (error.What) {
        case Kind::Mistyped:
            return KeptText(Mistyped);
        case Kind::BadCharacter:
            return KeptText(BadCharacter);
        case Kind::NewerVersion:
            return KeptText(NewerVersion);
        case Kind::NotADrawing:
            return KeptText(NotADrawing);
        case Kind::Empty:
        case Kind::TooLong:
        case Kind::Damaged:
            break;
        }
        return KeptText(Damaged);
    };
    std::string message = text();
    // Only the first mark is replaced, and 3 is its length: with Position 5, "at {0}" becomes "at
    // 5". A text without the mark is returned unchanged.
    if (const size_t at = message.find("{0}"); at != std::string::npos)
        message.replace(at, 3, std::to_string(error.Position));
    return message;
}

engine::GameObject&
GameManager::GameUI::Sharing::Card(const engine::ObjectRef<engine::GameObject>& dialog) const {
    return GO::Child(GO::Child(*dialog, SceneName::DialogPanel), SceneName::DialogCard);
}

// Throws instead of returning null, so callers use the result unchecked.
engine::InputField& GameManager::GameUI::Sharing::CodeInput() const {
    auto* input = GO::Child(Card(openDialog), "Input").GetComponent<engine::InputField>();
    if (!input) throw MissingSceneObject("the open-a-code dialog has no text input");
    return *input;
}

// Hands out a reference into cachedText, good only until those texts change. The static empty
// string gives an index past the end something lasting to refer to.
const std::string& GameManager::GameUI::Sharing::KeptText(size_t k) const {
    static const std::string none;
    const auto& kept = ui.Get<Localization>().cachedText;
    const size_t at = Localization::sharingTexts + k;
    return at < kept.size() ? kept[at] : none;
}

// The open-a-code dialog is put away first, and the rows are built before the list appears.
void GameManager::GameUI::Sharing::ShowFriends() {
    openDialog->SetActive(false);
    ShowFriendRows();
    friendsDialog->SetActive(true);
    ui.ForgetPresses();
}

namespace {

// Row k sits at -34 - 68 * k, which puts rows 0, 1 and 2 at -34, -102 and -170.
constexpr float friendRowPitch = 68;
constexpr float friendRowTop = -34;

} // namespace

// Rows take their names and positions from their index in the list, so removing one picture shifts
// those behind it. That is why all rows are made again rather than patched.
void GameManager::GameUI::Sharing::ShowFriendRows() {
    engine::GameObject& card = Card(friendsDialog);
    engine::GameObject& content = GO::Child(GO::Child(GO::Child(card, "Scroll"), "Viewport"), "Content");
    const engine::GameObject& rowTemplate = GO::Child(content, "Template");
    // The rows are gathered first and destroyed afterwards, so the child list is not walked while
    // it changes. The template is spared because the new rows are copied from it.
    std::vector<engine::GameObject*> old;
    for (const auto& row : content.Children())
        if (row.get() != &rowTemplate) old.push_back(row.get());
    for (engine::GameObject* row : old) ui.World().Destroy(*row);
    const GO::CachedSprites& sprites = ui.Get<GO>().Sprites;
    const auto& pictures = friends.Pictures();
    for (size_t k = 0; k < pictures.size(); ++k) {
        const FriendsPictures::Picture& picture = pictures[k];
        engine::GameObject& row = ui.World().Instantiate(rowTemplate, &content);
        row.SetName(std::to_string(k));
        row.SetActive(true);
        engine::RectTransform::Of(row).SetLocalPosition(
            {0, friendRowTop - friendRowPitch * static_cast<float>(k), 0});
        const std::string& name =
            picture.Dictation.Name.empty() ? KeptText(FriendsPicture) : picture.Dictation.Name;
        GO::Child(row, SceneName::Text).GetComponent<engine::Text>()->SetText(name);
        GO::Child(row, SceneName::Author).GetComponent<engine::Text>()->SetText(picture.Dictation.Author);
        struct Control {
            std::string_view Name;
            bool Marked;
            const std::string& Plain;
            const std::string& Checked;
            bool SandBox;
        };
        // The value 1 in State marks the board button and the value 2 the puzzle button: State 2
        // shows a plain board and a checked puzzle, State 3 shows both checked.
        for (const Control& control : {Control{SceneName::BoardButton, (picture.State & 1) != 0,
                                               sprites.round, sprites.roundChecked, true},
                                       Control{SceneName::PuzzleButton, (picture.State & 2) != 0,
                                               sprites.time, sprites.timeChecked, false}}) {
            engine::GameObject& holder = GO::Child(row, control.Name);
            holder.GetComponentInChildren<engine::Image>(true)->SetSprite(control.Marked ? control.Checked
                                                                                         : control.Plain);
            // The listener holds its own copy of the code, because picture refers into a list that
            // may have changed by the time of the click.
            holder.GetComponent<engine::Button>()->OnClick.AddListener<GameManager>(
                ui.Manager(), [code = picture.Code, sandBox = control.SandBox](GameManager& game) {
                    Sharing& sharing = game.UI().Get<Sharing>();
                    sharing.friendsDialog->SetActive(false);
                    sharing.OpenFriend(code, sandBox);
                });
        }
        GO::Child(row, "Remove")
            .GetComponent<engine::Button>()
            ->OnClick.AddListener<GameManager>(ui.Manager(), [code = picture.Code](GameManager& game) {
                Sharing& sharing = game.UI().Get<Sharing>();
                // The entry must be gone before the rows are built again, or it would reappear
                // among them.
                sharing.friends.Remove(code);
                sharing.ShowFriendRows();
            });
    }
    // The height covers the rows exactly: 3 pictures give 204, and an empty list gives 0 and shows
    // the Empty object instead.
    engine::RectTransform::Of(content).SetSizeDelta(
        {0, friendRowPitch * static_cast<float>(pictures.size())});
    GO::Child(card, "Empty").SetActive(pictures.empty());
}

void GameManager::GameUI::Sharing::OpenFromOutside(std::string_view text) {
    const auto error = OpenCode(text);
    if (!error) return;
    // ShowOpenCode empties the field and the message, so it has to come before both are filled.
    ShowOpenCode();
    CodeInput().SetTextWithoutNotify(text);
    GO::Child(Card(openDialog), "Message").GetComponent<engine::Text>()->SetText(Problem(*error));
}
