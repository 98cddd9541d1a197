#pragma once

#include "engine/base/object.h"
#include "engine/scene/game_object.h"
#include "game/game_ui.h"
#include "game/speech/phrase_builder.h"
#include "game/speech/reading_pace.h"
#include "game/text_index.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class ISpeech;
}

// The board read aloud: from the highlighted row on (or from the start), one move at a time with a pause
// to draw it, each move's row highlighted and scrolled into view as it is said. Reading waits while an ad
// is up or the game is hidden and goes on where it was; it stops when the page closes. The switch and the
// pace are kept under "Voice" and "VoicePace".
class GameManager::GameUI::Voice {
  public:
    using Pace = ReadingPace;
    static constexpr std::string_view EnabledKey = "Voice";
    static constexpr std::string_view PaceKey = "VoicePace";
    // 1 once the player has had the board read aloud: the hint above the bar is then not shown again.
    static constexpr std::string_view HintKey = "VoiceHint";
    // 1 while the puzzle says each step's true move; off unless the player switched it on.
    static constexpr std::string_view DrillKey = "PuzzleVoice";

    explicit Voice(GameUI& ui) : ui(ui) {}

    bool enabled = true;
    Pace pace = Pace::Normal;
    bool hintSeen = false;
    bool drill = false;

    // Reads the stored switch and pace and finds the controls.
    void Load();
    // Keeps the voice's words of the language just loaded; called while the screen texts are still there.
    void KeepTexts();
    // The board was built for the active dictation: the bar comes, the reading starts from scratch.
    void ShowBoard();
    // Page 2 holds no board any more: the reading stops and the bar goes.
    void HideBoard();
    // The puzzle's start panel is shown, with the drill's switch; a started puzzle hides the switch.
    void ShowPuzzleStart();
    void PuzzleStarted();
    // A puzzle step shows this move: with the drill on, it is said.
    void SayPuzzleMove(char count, char direction);
    void ToggleDrill();

    void PlayOrPause();
    // Says the last move said again; while reading, the reading goes on after it.
    void Repeat();
    void ToggleEnabled();
    void NextPace();
    // Once a frame.
    void Tick();

    bool IsReading() const { return playing; }
    // Nothing to read and nothing being said: the frame loop may sleep for all the voice cares.
    bool Resting() const;
    // Seconds to draw a move of `cells` cells before the next is said, at the current pace.
    double PauseAfter(int cells) const;

  private:
    enum class Step { Idle, Speaking, Waiting };
    // The sentence before the first move.
    static constexpr int startSentence = -1;

    engine::ISpeech* Speech() const;
    std::string LanguageCode() const;
    bool HasVoice() const;
    bool Blocked() const;
    void Say(int sentence);
    void SayMove(int move);
    void Finish();
    void Suspend();
    int HighlightedRow() const;
    void HighlightRow(int row);
    void ScrollIntoView(int row);
    void ApplyVolume();
    void ShowState();
    // The phrases of the language shown now, loaded the first time they are needed; false without them.
    bool EnsurePhrases();
    void Store() const;
    std::string Text(int index) const;

    GameUI& ui;
    // The words of VoiceText, by index from VoiceText::Read.
    std::array<std::string, VoiceText::End - VoiceText::Read> texts;
    std::optional<PhraseBuilder> phrases;
    std::string phrasesLanguage;
    SpokenDictation spoken;
    std::vector<int> cellsOfMove;

    bool boardShown = false;
    bool puzzleStartShown = false;
    bool playing = false;
    Step step = Step::Idle;
    int cursor = startSentence;
    int lastMove = -1;
    double waitEnd = 0;
    float volume = -1;

    engine::ObjectRef<engine::GameObject> bar;
    engine::ObjectRef<engine::GameObject> hint;
    engine::ObjectRef<engine::GameObject> scroll;
    engine::ObjectRef<engine::GameObject> settingRow;
    engine::ObjectRef<engine::GameObject> drillRow;
};
