#pragma once

#include <string>
#include <string_view>

// The tags the game screen gives its objects and the start-up finds them by. The screen's builders and the
// lookups both name them from here, so renaming one renames both.
struct SceneTag {
    static constexpr std::string_view GameManager = "GameManager";
    static constexpr std::string_view UILine = "UILine";
    static constexpr std::string_view UILineCreator = "UILineCreator";
    static constexpr std::string_view LinesPlaceholder = "LinesPlaceholder";
    static constexpr std::string_view PuzzleModeButtons = "PuzzleModeButtons";
    static constexpr std::string_view InstructionsPanel = "InstructionsPanel";
    static constexpr std::string_view DictationsList = "DictationsList";
    static constexpr std::string_view DictationLine = "DictationLine";
    static constexpr std::string_view ColorPanel = "ColorPanel";
    static constexpr std::string_view LocalizationIndex = "LocalizationIndex";
    static constexpr std::string_view InfoBlock = "InfoBlock";
    static constexpr std::string_view HeadLine = "HeadLine";
    static constexpr std::string_view HeadLineButton = "HeadLineButton";
    static constexpr std::string_view TextBlock = "TextBlock";
    static constexpr std::string_view PuzzlePanel = "PuzzlePanel";
    static constexpr std::string_view StartPoint = "StartPoint";
    static constexpr std::string_view Point = "Point";
    static constexpr std::string_view UndoDone = "UndoDone";
    static constexpr std::string_view CreationInfo = "CreationInfo";
    static constexpr std::string_view DoneButton = "DoneButton";
    static constexpr std::string_view PageCount = "PageCount";
    static constexpr std::string_view CheckRemove = "CheckRemove";
    static constexpr std::string_view InstructionLine = "InstructionLine";
    static constexpr std::string_view InstructionLineTemplate = "InstructionLineTemplate";
    static constexpr std::string_view Count = "Count";
    static constexpr std::string_view Reset = "Reset";
    static constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
    static constexpr std::string_view ColorVideo = "ColorVideo";
    static constexpr std::string_view CheckSound = "CheckSound";
    static constexpr std::string_view CheckFix = "CheckFix";
    // The settings row of the voice: its switch and its pace.
    static constexpr std::string_view VoiceSetting = "VoiceSetting";
    // The dialogs of sharing: a picture's code and QR code, and a friend's code to open.
    static constexpr std::string_view ShareDialog = "ShareDialog";
    static constexpr std::string_view OpenCodeDialog = "OpenCodeDialog";
    static constexpr std::string_view FriendsDialog = "FriendsDialog";
    // Where a printed worksheet went.
    static constexpr std::string_view PrintNotice = "PrintNotice";
};

// The names of the children the game's sections look up under a found object.
struct SceneName {
    // The Print controls of the board's check area and of the send dialog.
    static constexpr std::string_view Print = "Print";
    static constexpr std::string_view Ok = "Ok";
    // Page k of the game screen is the object "Page_k".
    static std::string Page(int page) { return "Page_" + std::to_string(page); }

    // A switch row's tick box, and the holder of the reset-progress button.
    static constexpr std::string_view Image = "Image";
    static constexpr std::string_view Button = "Button";
    // The puzzle panel's timer bar and word.
    static constexpr std::string_view Time = "Time";
    static constexpr std::string_view String = "String";
    static constexpr std::string_view ColorBlocks = "ColorBlocks";
    // The settings' colour-help switch.
    static constexpr std::string_view ColorHelp = "ColorHelp";
    // The grown-ups' gate before a web page.
    static constexpr std::string_view Gate = "Gate";
    // The moment of praise after a report.
    static constexpr std::string_view Praise = "Praise";
    // Under colour help, the shape of a puzzle colour on its block and beside the word.
    static constexpr std::string_view Shape = "Shape";
    // The backing of the puzzle's colour word.
    static constexpr std::string_view Chip = "Chip";
    // A move cell and a puzzle block: the count and the arrow.
    static constexpr std::string_view Text = "Text";
    static constexpr std::string_view Arrow = "Arrow";
    // The board's row highlight, its check area's answers, the puzzle's start button and hint.
    static constexpr std::string_view Select = "Select";
    static constexpr std::string_view StartB = "StartB";
    static constexpr std::string_view BString = "BString";
    // A list entry's buttons: open on the board, open in the timed puzzle.
    static constexpr std::string_view BoardButton = "B_S";
    static constexpr std::string_view PuzzleButton = "B_D";
    // A list entry's author, and the list page's bar with the arrows "Left" and "Right".
    static constexpr std::string_view Author = "Author";
    // A list entry's tier and number of moves.
    static constexpr std::string_view Info = "Info";
    static constexpr std::string_view BottomPanel = "Bottom Panel";
    static constexpr std::string_view Left = "Left";
    static constexpr std::string_view Right = "Right";
    // The preview's scrolled sheet.
    static constexpr std::string_view ScrollArea = "ScrollArea";
    // An overlay page's card: "Panel/Image" under the page.
    static constexpr std::string_view DialogPanel = "Panel";
    static constexpr std::string_view DialogCard = "Image";
    // The send dialog's two text inputs.
    static constexpr std::string_view DictationNameInput = "Dictation Name";
    static constexpr std::string_view AuthorNameInput = "Name";
    // What the send dialog shows in place of its form once a picture was sent.
    static constexpr std::string_view SendReport = "Report";
    // The reset row's confirmation.
    static constexpr std::string_view Confirm = "Confirm";
    // The board's voice bar at the foot of page 2, and its controls.
    static constexpr std::string_view VoiceBar = "VoiceBar";
    static constexpr std::string_view Scroll = "Scroll";
    static constexpr std::string_view Play = "Play";
    static constexpr std::string_view Repeat = "Repeat";
    static constexpr std::string_view Pace = "Pace";
    static constexpr std::string_view NoVoice = "NoVoice";
    static constexpr std::string_view VoiceHint = "VoiceHint";
    // The puzzle start panel's switch for hearing each step's true move.
    static constexpr std::string_view ListenDrill = "ListenDrill";
    static constexpr std::string_view Switch = "Switch";
};
