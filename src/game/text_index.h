#pragma once

// What each of GameManager's CachedText labels is, by index: the screen places label k where it says, and
// the language tables fill it with their text k.
namespace TextIndex {
enum : int {
    DictationsButton,
    HowToPlayButton,
    ColorsButton,
    SettingsButton,
    HowToRead,
    HowToDraw,
    QuitYes,
    QuitNo,
    ResetYes,
    ResetNo,
    QuitQuestion,
    CheckRight,
    CheckWrong,
    PreviewButton,
    StartPuzzle,
    PuzzleHint,
    ResetPuzzle,
    Language,
    Sound,
    ScreenFix,
    WatchColorVideo,
    PreviewBack,
    ColorVideoOffer,
    CreateButton,
    SendTitle,
    DictationNameCaption,
    AuthorNameCaption,
    SendYes,
    EmptyFieldOk,
    EmptyFieldMessage,
    EditorDone,
    LeaveEditorMessage,
    AcceptPrivacy,
    LeaveEditorNo,
    LeaveEditorYes,
    ChooseLanguage,
    HowToPlayDone,
    ResetQuestion,
    ResetProgress,
    AboutButton,
    RateGame,
    PrivacyPolicyButton,
    PrivacyText,
    PrivacyNotice,
    Authors,
    HowToSend,
    RateMessage,
    RateLater,
    RateNow,
    RateNever,
    VideoNotNow,
    VideoOfferMessage,
    ReadPolicy,
    WatchVideo,
    SendNo,
    SendSending,
    SendSent,
    SendKeptOffline,
    SendKeptNoForm,
    SendOutboxFull,
    SendReportOk,
    WaitingPictures,
    ColourHelp,
    ShareButton,
    ShareTitle,
    ShareHint,
    ShareCopy,
    ShareClose,
    OpenCodeButton,
    OpenCodeTitle,
    OpenCodeCaption,
    OpenCodeOpen,
    OpenCodeClose,
    OpenCodePaste,
    FriendsButton,
    FriendsTitle,
    FriendsEmpty,
    FriendsClose,
};
} // namespace TextIndex

// The screen texts of the voice, by their index in the language tables; the voice keeps them after
// start-up, since its controls change their words as it reads.
namespace VoiceText {
enum : int {
    Read = 59,
    Pause,
    Repeat,
    PaceSlow,
    PaceNormal,
    PaceFast,
    Setting,
    NoVoice,
    Hint,
    Drill,
    // One past the last.
    End
};
} // namespace VoiceText

// Screen texts that code reads by their place in the table, after those of the voice.
namespace ScreenText {
enum : int {
    TierEasy = VoiceText::End,
    TierMedium,
    TierHard,
    // "{0}" stands for the number of moves.
    MoveCount,
    PraiseTitle,
    PraiseLine,
    PraiseContinue,
    NotRightLine,
    GateTitle,
    GateMessage,
    GateHold,
    GateCancel,
    TurnPhone,
    // The label of the colour-help switch (label ColourHelp of TextIndex).
    ColourHelpSwitch,
    End
};
} // namespace ScreenText

// The texts of sharing, after those code reads: the share and open-a-code dialogs' and the friends' list's
// (read by labels), then a friend's picture without a name, "copied" and the five messages of a code that
// cannot be opened (kept).
namespace ShareText {
enum : int { First = ScreenText::End, End = First + 16 };
} // namespace ShareText

// The texts of printing: the Print button, what the cards say, and where the cards went (kept).
namespace WorksheetText {
enum : int {
    Print = ShareText::End,
    ChildInstructions,
    NameLine,
    AdultHeading,
    CodeCaption,
    // "{0}" stands for the author.
    ByAuthor,
    // "{0}" stands for the card's title.
    Continued,
    // "{0}" stands for the file.
    Saved,
    NotSaved,
    Downloaded,
    End
};
} // namespace WorksheetText
