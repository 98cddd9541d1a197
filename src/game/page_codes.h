#pragma once

// The pages of the game screen by number, as the menu shows and hides them; page k is the object "Page_k".
struct GamePage {
    static constexpr int Main = 0;
    static constexpr int List = 1;
    static constexpr int Board = 2;
    static constexpr int HowToPlay = 3;
    static constexpr int Colors = 4;
    static constexpr int Settings = 5;
    static constexpr int Preview = 6;
    static constexpr int RatePrompt = 7;
    static constexpr int Quit = 8;
    static constexpr int Editor = 9;
    static constexpr int LeaveEditor = 10;
    static constexpr int SendDialog = 11;
    static constexpr int EmptyField = 12;
    static constexpr int About = 13;
    static constexpr int Privacy = 14;
    static constexpr int VideoOffer = 15;
};

// The codes GameManager::ChangeMenu takes: each opens a page, and Back leaves the page shown.
struct MenuCode {
    static constexpr int List = 0;
    static constexpr int Board = 1;
    static constexpr int HowToPlay = 2;
    static constexpr int Colors = 3;
    static constexpr int Settings = 4;
    static constexpr int Preview = 5;
    static constexpr int ListAgain = 6;
    static constexpr int Editor = 7;
    static constexpr int About = 8;
    static constexpr int Privacy = 9;
    static constexpr int Back = 10;
};
