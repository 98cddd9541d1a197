#pragma once

#include "engine/base/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "game/content/share_code.h"
#include "game/game_ui.h"
#include "game/services/friends_pictures.h"

#include <optional>
#include <string>
#include <string_view>

// Pictures passed on as share codes: opening a friend's code on the board, the list of friends' pictures
// with their marks, and the code, link and QR code of the dictation shown.
class GameManager::GameUI::Sharing {
  public:
    explicit Sharing(GameUI& ui) : ui(ui) {}

    // Reads the list of friends' pictures from the data folder.
    void Load();
    // Opens the board of a typed, pasted or scanned code (or a link holding one) and keeps the picture in
    // the list; nothing changes when the text is not a code, and the error says why.
    std::optional<ShareCodeError> OpenCode(std::string_view text);
    // A code that came from outside the game (the command line, a link the page was opened with): its
    // board, or the open-a-code dialog with the text and what is wrong with it.
    void OpenFromOutside(std::string_view text);
    // Opens a kept picture by its code, on the board or (SandBox false) in the puzzle.
    void OpenFriend(std::string_view code, bool SandBox);
    // The marks of the friend's picture on page 2 after a right report.
    void KeepMarks(int state);
    void ClearMarks();
    FriendsPictures& Friends() { return friends; }

    // The code of the dictation on page 2 (its catalogue name in the current language, its author), empty
    // when it cannot be shared.
    std::string ActiveCode() const;
    // What a QR code or a message carries: the link to the web build when the settings name one, else the
    // bare code.
    std::string LinkOf(std::string_view code) const;

    // -- the dialogs
    // The share dialog of the dictation on page 2.
    void ShowShare();
    // The share dialog of a code: the code, its QR code and the copy button, over what is shown.
    void ShowCode(std::string_view code);
    void CopyLink();
    void ShowOpenCode();
    void PasteCode();
    void OpenTypedCode();
    // The list of friends' pictures, built anew from the kept list each time it is shown.
    void ShowFriends();
    // Closes the dialog of sharing that is shown; false when none is.
    bool CloseShownDialog();
    // What the player is told about a text that is not a code, in the current language.
    std::string Problem(const ShareCodeError& error) const;

  private:
    engine::GameObject& Card(const engine::ObjectRef<engine::GameObject>& dialog) const;
    engine::InputField& CodeInput() const;
    const std::string& KeptText(size_t k) const;
    void ShowFriendRows();

    GameUI& ui;
    engine::ObjectRef<engine::GameObject> shareDialog;
    engine::ObjectRef<engine::GameObject> openDialog;
    engine::ObjectRef<engine::GameObject> friendsDialog;
    // What the shown share dialog copies.
    std::string shownLink;
    FriendsPictures friends;
    // The friend's picture on page 2, by its code.
    std::string sharedCode;
};
