#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
} // namespace engine

// What the authored screen hands its controller: the cached labels, two pages, the swatch template and the
// sprite names. A copy of the controller carries these; everything else it makes fresh for its own screen.
struct GameManagerReferences {
    static constexpr int CachedTextCount = 78;

    std::array<engine::ObjectRef<engine::Text>, CachedTextCount> CachedText;
    engine::ObjectRef<engine::GameObject> firstStartPage;
    engine::ObjectRef<engine::GameObject> PrivacyPolicyPage;
    engine::ObjectRef<engine::GameObject> colorButtonTemplate;
    std::string star, back, menu, box, round, time, boxChecked, roundChecked, timeChecked, undo, point,
        boxEmpty, openInBrowser;
    std::array<std::string, 8> arrow;
};

// The controller of the game screen. Its start-up finds the screen's objects, loads the texts and the
// catalogue and shows the main page; every frame it watches the back key and the swipe from the left edge;
// the screen's buttons call its public actions, which hand the work to the sections of GameUI.
//
// The sections live in the GameUI this controller owns, so each game screen (and each test) starts with
// fresh state.
class GameManager final : public engine::Cloneable<GameManager>, public GameManagerReferences {
  public:
    class GameUI;

    // The project's version, from the build.
    static constexpr std::string_view Version = DICTATION_VERSION;
    // A press this close to the left edge starts a swipe; a release beyond the second limit finishes it.
    static constexpr float SwipeStartLimit = 50;
    static constexpr float SwipeEndLimit = 100;
    static constexpr double PuzzleTick = 0.1;
    // 1 once the player picked a language on the first-launch page; until then every start asks again.
    static constexpr std::string_view LanguageChosenKey = "LanguageChosen";

    GameManager();
    // A copy carries the authored references; its sections and running state start fresh with its screen.
    GameManager(const GameManager& other);
    ~GameManager() override;

    // -- state of the running screen
    int timer = 0;
    bool isSwiping = false;
    // Whether the swipe under way has let go of the control it started on.
    bool swipeLetGo = false;
    bool puzzleMode = false;
    bool puzzleModeDoStep = false;
    int puzzleModeDifficulty = 2;
    int nextTime = 0;

    // The sections; present from the start of the screen on.
    GameUI& UI() const;

    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

    // -- pages, header and settings
    void ChangeMenu(int i);
    // The header button: the video offer on the main page, the back action everywhere else.
    void HeaderButton();
    void QuitGame(bool quit);
    void TryToFix(bool doFix);
    void toggleFix();

    // -- languages and the privacy notice
    void LocalizeText();
    void ChangeLocalization();
    void ChangeLocalizationFirst(const std::string& localizationIndex);
    void ContinueFromPrivacyPolicy();
    void OpenPrivacyPolicy();

    // -- the list
    void DictationsPageChange(bool isRight);

    // -- the board and the puzzle
    void Check(bool isRight);
    // What follows a report once its moment of praise is over: the rate prompt or an ad.
    void ContinueAfterReport();
    void UncheckTags();
    void StartPuzzle();
    void ResetPuzzleMode();
    void UpdatePuzzle();

    // -- the editor and the send dialog
    void AddSide(int sideIndex);
    void UndoOrDoneInstruction();
    void DoneInstructions();
    void GoBackToCreation(bool back);
    void HideWarning();
    void GoBackOrSend(bool back);
    void SaveName();

    // -- sharing: the board's code and QR code, a friend's code to open
    void ShowShare();
    void CopyShareLink();
    void ShowOpenCode();
    void PasteCode();
    void OpenTypedCode();
    void CloseSharing();
    void ShowFriends();
    // A friend's code or link from outside the game: its board, or the reason it does not open.
    void OpenLink(std::string_view text);

    // -- printing: the board's dictation or the editor's drawing as a child's and an adult's card
    void PrintBoard();
    void PrintDrawing();
    void ClosePrintNotice();

    // -- colours, sound, videos and the rate prompt
    void ChangeColor(int colorIndex);
    void MuteSound();
    // The colour-help switch of the settings: shapes beside the puzzle's colours and decoys every eye tells
    // apart.
    void ToggleColorHelp();
    void LoadGooglePlay(int index);
    void WatchVideoAd(int index);
    void WatchAdVideo();
    void WatchColorAdVideo();
    void ProviderWatchVideo();

    // -- the voice: the board read aloud
    void PlayOrPauseVoice();
    void RepeatVoiceMove();
    void ChangeVoicePace();
    void ToggleVoice();
    void ToggleListeningDrill();

  private:
    // The colour-help switch's box shows the stored setting.
    void ShowColorHelp();

    void HandleSwipe();
    void SwipeToMainPage();
    // Whether one of the overlay pages (the dialogs) is shown.
    bool OverlayShown() const;
    // The control that answers the full-screen card shown over the pages (the gate, the praise), if one is.
    engine::Button* ShownCardAnswer() const;
    // Answers the back key for the topmost overlay, if one is shown; false when none is.
    bool AnswerTopOverlay();

    std::unique_ptr<GameUI> ui;
};
