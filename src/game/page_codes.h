#pragma once

// The pages of the game screen by number, as the menu shows and hides them; page k is the object "Page_k".
namespace GamePage {
enum : int {
    Main,
    List,
    Board,
    HowToPlay,
    Colors,
    Settings,
    Preview,
    RatePrompt,
    Quit,
    Editor,
    LeaveEditor,
    SendDialog,
    EmptyField,
    About,
    Privacy,
    VideoOffer,
};
} // namespace GamePage

// The codes GameManager::ChangeMenu takes: each opens a page, and Back leaves the page shown.
namespace MenuCode {
enum : int {
    List,
    Board,
    HowToPlay,
    Colors,
    Settings,
    Preview,
    // A second code for the list; no button of ours uses it.
    ListAgain,
    Editor,
    About,
    Privacy,
    Back,
};
} // namespace MenuCode
