/*
 * Speaks the moves of a dictation as a small state machine. PlayOrPause prepares the sentences and
 * the cells of each move, and Tick then takes the cursor through them: Idle says the sentence at
 * the cursor, Speaking waits for it to end, and Waiting lasts for the drawing pause. Repeat on a
 * paused board and SayPuzzleMove speak outside that cycle. ShowState draws the bar, the hint, the
 * setting row and the drill row from the fields, so it follows changes to them. Load has to run
 * before there are controls to draw.
 */
#include "game/sections/voice.h"

#include "engine/ads_sdk/full_screen_ad_view.h"
#include "engine/base/log.h"
#include "engine/speech/i_speech.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/content/languages.h"
#include "game/page_codes.h"
#include "game/scene_names.h"
#include "game/screens/sprites.h"
#include "game/sections/audio.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"
#include "game/text_index.h"

#include <algorithm>

namespace {

using GO = GameManager::GameUI::GO;

// Rows scrolled into view keep this much of the viewport above or below them.
constexpr float scrollRoom = 12;

void SetLabel(const engine::GameObject& holder, const std::string& text) {
    if (auto* label = holder.GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

} // namespace

// The voice is on unless a 0 was stored, while the hint and the drill count as set only by a
// stored 1. The controls are found before ShowState, which does nothing as long as bar is unset.
void GameManager::GameUI::Voice::Load() {
    engine::IPreferenceStore& prefs = ui.Prefs();
    enabled = !prefs.HasKey(EnabledKey) || prefs.GetInt(EnabledKey) != 0;
    const int stored = prefs.HasKey(PaceKey) ? prefs.GetInt(PaceKey) : static_cast<int>(Pace::Normal);
    // The number is checked before the cast because ShowState uses the pace as an offset into the
    // texts. A stored 7 gives a warning and the normal pace, and stays stored until Store writes
    // again.
    if (stored < 0 || stored > static_cast<int>(Pace::Fast)) {
        engine::Log::Warning("[Voice] the stored pace {} is not one of the three; reading at the normal pace",
                             stored);
        pace = Pace::Normal;
    } else {
        pace = static_cast<Pace>(stored);
    }
    hintSeen = prefs.GetInt(HintKey) == 1;
    drill = prefs.GetInt(DrillKey) == 1;
    const Menu& menu = ui.Get<Menu>();
    const engine::GameObject& board = *menu.pages[GamePage::Board];
    bar = GO::Child(board, SceneName::VoiceBar);
    hint = GO::Child(board, SceneName::VoiceHint);
    scroll = GO::Child(board, SceneName::Scroll);
    settingRow = GO::Child(*menu.pages[GamePage::Settings], SceneTag::VoiceSetting);
    drillRow = GO::Child(*ui.Get<GO>().instructionPanel, SceneName::ListenDrill);
    ShowState();
}

// May run before Load, since ShowState returns at once without a bar; the words are then in place
// when Load draws the controls.
void GameManager::GameUI::Voice::KeepTexts() {
    const Localization& localization = ui.Get<Localization>();
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = localization.OtherText(VoiceText::Read + static_cast<int>(k));
    ShowState();
}

// Takes a VoiceText number and not an array index: Read + 2 is texts[2]. A number outside the
// range throws from at(), even one below Read, which turns into a huge size_t.
std::string GameManager::GameUI::Voice::Text(int index) const {
    return texts.at(static_cast<size_t>(index - VoiceText::Read));
}

engine::ISpeech* GameManager::GameUI::Voice::Speech() const {
    return ui.World().GetSystem<engine::ISpeech>();
}

// An unknown language gives an empty code, which HasVoice takes as having no voice.
std::string GameManager::GameUI::Voice::LanguageCode() const {
    const Language* language = FindLanguage(ui.Get<Localization>().countryIndex);
    return language ? std::string(language->Code) : std::string();
}

// True also means that Speech() is not null, which PlayOrPause and SayPuzzleMove rely on.
bool GameManager::GameUI::Voice::HasVoice() const {
    const engine::ISpeech* speech = Speech();
    const std::string code = LanguageCode();
    return speech && !code.empty() && speech->HasVoice(code);
}

double GameManager::GameUI::Voice::PauseAfter(int cells) const {
    return DrawingSeconds(pace, cells);
}

// Emptying spoken and phrasesLanguage makes the next PlayOrPause build sentences for the new
// dictation; otherwise it would go on with the old ones.
void GameManager::GameUI::Voice::ShowBoard() {
    boardShown = true;
    playing = false;
    step = Step::Idle;
    cursor = startSentence;
    lastMove = -1;
    spoken = {};
    phrasesLanguage.clear();
    ShowState();
}

void GameManager::GameUI::Voice::HideBoard() {
    // The speech itself is asked and not step, because a move said by SayPuzzleMove, or by Repeat
    // on a paused board, runs without step being Speaking.
    if (engine::ISpeech* speech = Speech(); speech && speech->IsSpeaking()) speech->Stop();
    boardShown = false;
    puzzleStartShown = false;
    playing = false;
    step = Step::Idle;
    cursor = startSentence;
    lastMove = -1;
    ShowState();
}

void GameManager::GameUI::Voice::PlayOrPause() {
    ui.Get<Audio>().Play();
    // Tick moves the cursor on only after a sentence has ended, so while step is Speaking the
    // cursor still names the sentence being cut off.
    if (playing) {
        playing = false;
        // A move cut short is said again from its start; one said in full is followed by the next.
        if (step == Step::Speaking) Speech()->Stop();
        step = Step::Idle;
        ShowState();
        return;
    }
    if (!boardShown || !HasVoice()) return;
    const std::string code = LanguageCode();
    // The sentences are kept between pauses and made again only when the language differs from
    // that of the phrases or no moves are held.
    if (phrasesLanguage != code || spoken.Moves.empty()) {
        if (!EnsurePhrases()) return;
        const std::string& instructions =
            ui.Get<Dictations>().GetInstructions(ui.Get<GameState>().activeDictation);
        spoken = phrases->Speak(instructions);
        cellsOfMove.clear();
        // Moves start at index 4 and take two characters, the count first, so a text of 10
        // characters gives the counts at 4, 6 and 8. A lone last character is left out. Tick
        // indexes this list with the cursor, so it has to run parallel to spoken.Moves.
        for (size_t at = 4; at + 1 < instructions.size(); at += 2)
            cellsOfMove.push_back(std::stoi(GameState::CharToIntStrExtend(instructions[at])));
    }
    const int moves = static_cast<int>(spoken.Moves.size());
    // With 8 moves the cursor is -1 for the opening sentence, 0 to 7 for the moves and 8 for the
    // closing one; 9 means that all was said, and the reading starts over.
    if (cursor > moves) cursor = startSentence;
    // A row the player marked is where the reading starts, unless it is the one being read already; the
    // first row keeps the start position before it.
    const int row = HighlightedRow();
    // Three moves make a row: cursor 7 lies in row 2, so a mark on row 2 leaves it alone, and a
    // mark on row 4 sets it to 12. The lower bound is needed because -1 / 3 is 0 and the opening
    // sentence would pass for row 0.
    const bool inRow = cursor >= 0 && cursor < moves && cursor / 3 == row;
    if (row >= 0 && !inRow && !(row == 0 && cursor == startSentence)) cursor = 3 * row;
    playing = true;
    step = Step::Idle;
    if (!hintSeen) {
        hintSeen = true;
        ui.Prefs().SetInt(HintKey, 1);
    }
    ShowState();
    // One step is run at once, so the first sentence need not wait for the next frame.
    Tick();
}

// phrasesLanguage is set only after the table was loaded, so a failed load is tried again on the
// next call.
bool GameManager::GameUI::Voice::EnsurePhrases() {
    const std::string code = LanguageCode();
    if (phrases && phrasesLanguage == code) return true;
    const auto table = LoadPhraseTable(code);
    if (!table) return false;
    phrases.emplace(*table);
    phrasesLanguage = code;
    return true;
}

void GameManager::GameUI::Voice::ShowPuzzleStart() {
    puzzleStartShown = true;
    ShowState();
}

void GameManager::GameUI::Voice::PuzzleStarted() {
    puzzleStartShown = false;
    ShowState();
}

void GameManager::GameUI::Voice::SayPuzzleMove(char count, char direction) {
    // EnsurePhrases stands last because it may load a table, which the other checks can spare.
    if (!drill || !enabled || !HasVoice() || Blocked() || !EnsurePhrases()) return;
    const int cells = std::stoi(GameState::CharToIntStrExtend(count));
    const auto move = phrases->Move(cells, direction);
    ApplyVolume();
    // A move for which the phrases have no wording falls back to its count alone.
    Speech()->Speak(move ? *move : phrases->Count(cells), LanguageCode());
}

// Writes its own key at once, because Store covers only the switch and the pace.
void GameManager::GameUI::Voice::ToggleDrill() {
    ui.Get<Audio>().Play();
    drill = !drill;
    ui.Prefs().SetInt(DrillKey, drill ? 1 : 0);
    ShowState();
}

// While reading, the cursor goes back to the repeated move and Tick carries on from there: with
// move 5 said last and the cursor on 6, move 5 is said, its pause runs, and 6 follows. On a paused
// board the move is said once and the cursor stays put.
void GameManager::GameUI::Voice::Repeat() {
    ui.Get<Audio>().Play();
    if (lastMove < 0 || !boardShown) return;
    if (playing) {
        Speech()->Stop();
        cursor = lastMove;
        step = Step::Idle;
        Tick();
        return;
    }
    ApplyVolume();
    SayMove(lastMove);
    step = Step::Idle;
}

// Switching off ends the reading but leaves the cursor where it was; switching on does not start
// it again.
void GameManager::GameUI::Voice::ToggleEnabled() {
    ui.Get<Audio>().Play();
    enabled = !enabled;
    if (!enabled && boardShown) {
        if (step == Step::Speaking) Speech()->Stop();
        playing = false;
        step = Step::Idle;
    }
    Store();
    ShowState();
}

void GameManager::GameUI::Voice::NextPace() {
    ui.Get<Audio>().Play();
    // The last pace, 2, wraps to 0. A pause already running keeps its length, since Tick fixed
    // waitEnd when it began.
    pace = static_cast<Pace>((static_cast<int>(pace) + 1) % 3);
    Store();
    ShowState();
}

void GameManager::GameUI::Voice::Store() const {
    ui.Prefs().SetInt(EnabledKey, enabled ? 1 : 0);
    ui.Prefs().SetInt(PaceKey, static_cast<int>(pace));
}

bool GameManager::GameUI::Voice::Blocked() const {
    engine::World& world = ui.World();
    return world.GetInput().AppHidden() || world.FindObjectOfType<engine::FullScreenAdView>() != nullptr;
}

// The cursor is left alone, so the sentence cut off is said again from its start when the reading
// goes on. A Waiting step is not touched, and its time runs on meanwhile.
void GameManager::GameUI::Voice::Suspend() {
    if (step != Step::Speaking) return;
    Speech()->Stop();
    step = Step::Idle;
}

// A move said by Repeat on a paused board goes on with playing false, so the speech has to be
// asked as well.
bool GameManager::GameUI::Voice::Resting() const {
    const engine::ISpeech* speech = Speech();
    return !playing && (!speech || !speech->IsSpeaking());
}

void GameManager::GameUI::Voice::Tick() {
    engine::ISpeech* speech = Speech();
    if (!speech) return;
    // Comes before the check for playing, because single moves are also spoken while nothing is
    // being read.
    speech->Update();
    if (!boardShown || !playing) return;
    if (ui.GetActiveMenu() != GamePage::Board) {
        // The page was left with its rows kept: the reading stops where it was, to go on from there.
        Suspend();
        playing = false;
        ShowState();
        return;
    }
    if (Blocked()) {
        Suspend();
        return;
    }
    // Repeated on each pass, so muting in the middle of a reading reaches the speech.
    ApplyVolume();
    const double now = ui.World().Time().UnscaledTime();
    switch (step) {
    case Step::Idle:
        Say(cursor);
        break;
    case Step::Speaking:
        if (speech->IsSpeaking()) break;
        // The pause belongs to the sentence just said, so it is worked out before the cursor moves
        // on: after move 4 with 6 cells the wait is PauseAfter(6) and the cursor becomes 5. The
        // opening sentence counts as 0 cells, and the closing one has no pause.
        step = Step::Waiting;
        if (cursor == startSentence)
            waitEnd = now + PauseAfter(0);
        else if (cursor < static_cast<int>(cellsOfMove.size()))
            waitEnd = now + PauseAfter(cellsOfMove[static_cast<size_t>(cursor)]);
        else
            waitEnd = now;
        ++cursor;
        break;
    case Step::Waiting:
        if (now >= waitEnd) Say(cursor);
        break;
    }
}

void GameManager::GameUI::Voice::Say(int sentence) {
    const int moves = static_cast<int>(spoken.Moves.size());
    // Returns before step is set to Speaking below, so the Idle set by Finish stands.
    if (sentence > moves) {
        Finish();
        return;
    }
    if (sentence >= 0 && sentence < moves) {
        SayMove(sentence);
    } else {
        Speech()->Speak(sentence == startSentence ? spoken.Start : spoken.End, LanguageCode());
    }
    step = Step::Speaking;
}

// Leaves step and cursor to the caller, so that Say and Repeat can share it. The move is not
// checked and must lie inside spoken.Moves. ShowState comes after lastMove is set, because that
// enables the repeat button.
void GameManager::GameUI::Voice::SayMove(int move) {
    const int row = move / 3;
    HighlightRow(row);
    ScrollIntoView(row);
    lastMove = move;
    Speech()->Speak(spoken.Moves[static_cast<size_t>(move)], LanguageCode());
    ShowState();
}

// lastMove is kept, so the last move can still be repeated after the end.
void GameManager::GameUI::Voice::Finish() {
    playing = false;
    step = Step::Idle;
    cursor = startSentence;
    ShowState();
}

// selectIndex alone does not mean that a row is marked; its Select image must be enabled too. The
// result is -1 otherwise, which PlayOrPause takes as no wish for a certain row.
int GameManager::GameUI::Voice::HighlightedRow() const {
    const GameState& state = ui.Get<GameState>();
    const engine::GameObject* row =
        ui.Get<GO>().instructionLine->FindChild(std::to_string(state.selectIndex));
    if (!row) return -1;
    const auto* select = GO::Child(*row, SceneName::Select).GetComponent<engine::Image>();
    return select && select->Enabled() ? state.selectIndex : -1;
}

void GameManager::GameUI::Voice::HighlightRow(int row) {
    // After move 3 has marked row 1, moves 4 and 5 find it marked and do not select it again.
    if (HighlightedRow() != row) ui.Get<GameState>().SelectString(row);
}

void GameManager::GameUI::Voice::ScrollIntoView(int row) {
    auto* view = scroll->GetComponent<engine::ScrollRect>();
    engine::GameObject* shown = ui.Get<GO>().instructionLine->FindChild(std::to_string(row));
    if (!view || !view->Content() || !view->Viewport() || !shown) return;
    const engine::Rect window = view->Viewport()->WorldRect();
    const engine::Rect line = engine::RectTransform::Of(*shown).WorldRect();
    // In a window from 100 to 500, a line from 480 to 520 gives a lift of 500 - 520 - 12 = -32,
    // and a line starting at 70 gives 100 - 70 + 12 = 42. A line wholly inside gives 0 and the
    // list is not moved.
    float lift = 0;
    if (line.y + line.height > window.y + window.height)
        lift = (window.y + window.height) - (line.y + line.height) - scrollRoom;
    else if (line.y < window.y)
        lift = window.y - line.y + scrollRoom;
    if (lift == 0) return;
    // Scrolling still under way is stopped first, so it does not carry the list off the new
    // position.
    view->StopMovement();
    engine::RectTransform& content = *view->Content();
    content.SetAnchoredPosition(content.AnchoredPosition() + engine::Vector2{0, lift});
    // The extra room can push the content past its end at the first or last row; the clamp brings
    // it back.
    view->SetVerticalNormalizedPosition(std::clamp(view->VerticalNormalizedPosition(), 0.0f, 1.0f));
}

// The initial volume of -1 equals neither 0 nor 1, so the first call gets past the comparison, and
// later ones do so only on a change.
void GameManager::GameUI::Voice::ApplyVolume() {
    const float wanted = ui.Get<Audio>().isMuted ? 0.0f : 1.0f;
    if (wanted == volume) return;
    volume = wanted;
    if (engine::ISpeech* speech = Speech()) speech->SetVolume(volume);
}

void GameManager::GameUI::Voice::ShowState() {
    if (!bar) return;
    const GO& go = ui.Get<GO>();
    const std::string paceText = Text(VoiceText::PaceSlow + static_cast<int>(pace));

    engine::GameObject& toggle = GO::Child(*settingRow, SceneName::Switch);
    GO::Child(toggle, SceneName::Image)
        .GetComponent<engine::Image>()
        ->SetSprite(enabled ? go.Sprites.boxChecked : go.Sprites.boxEmpty);
    SetLabel(toggle, Text(VoiceText::Setting));
    SetLabel(GO::Child(*settingRow, SceneName::Pace), paceText);

    // The drill's switch waits on the puzzle's start panel while the voice is on; without a voice for the
    // language it says so and cannot be switched.
    const bool drillShown = puzzleStartShown && enabled;
    drillRow->SetActive(drillShown);
    if (drillShown) {
        const bool canSay = HasVoice();
        // Without a voice the box is drawn empty, but drill keeps its value and shows again once
        // there is a voice.
        GO::Child(*drillRow, SceneName::Image)
            .GetComponent<engine::Image>()
            ->SetSprite(drill && canSay ? go.Sprites.boxChecked : go.Sprites.boxEmpty);
        SetLabel(GO::Child(*drillRow, "Text"), Text(canSay ? VoiceText::Drill : VoiceText::NoVoice));
        drillRow->GetComponent<engine::Button>()->SetInteractable(canSay);
    }

    const bool shown = boardShown && enabled;
    const bool voiced = shown && HasVoice();
    const bool hinted = voiced && !hintSeen;
    bar->SetActive(shown);
    hint->SetActive(hinted);
    SetLabel(*hint, Text(VoiceText::Hint));
    // The rows end above the bar and the hint, so the last row can always be scrolled into view.
    engine::RectTransform& scrolled = engine::RectTransform::Of(*scroll);
    // A bar 90 high with a hint 40 high leaves room for 130; with the bar hidden it is 0 and the
    // rows get the full height back.
    float room = shown ? engine::RectTransform::Of(*bar).GetRect().height : 0;
    if (hinted) room += engine::RectTransform::Of(*hint).GetRect().height;
    scrolled.SetOffsetMin({scrolled.OffsetMin().x, room});
    // What follows concerns only the children of the bar, which is hidden here.
    if (!shown) return;

    engine::GameObject& play = GO::Child(*bar, SceneName::Play);
    engine::GameObject& repeat = GO::Child(*bar, SceneName::Repeat);
    engine::GameObject& paceButton = GO::Child(*bar, SceneName::Pace);
    engine::GameObject& missing = GO::Child(*bar, SceneName::NoVoice);
    play.SetActive(voiced);
    repeat.SetActive(voiced);
    paceButton.SetActive(voiced);
    missing.SetActive(!voiced);
    SetLabel(missing, Text(VoiceText::NoVoice));
    if (!voiced) return;
    SetLabel(GO::Child(play, "Text"), Text(playing ? VoiceText::Pause : VoiceText::Read));
    GO::Child(play, "Icon")
        .GetComponent<engine::Image>()
        ->SetSprite(std::string(playing ? Sprites::Pause : Sprites::Play));
    // lastMove stays -1 until a move of this board has been said, so there is nothing to repeat
    // before that.
    repeat.GetComponent<engine::Button>()->SetInteractable(lastMove >= 0);
    SetLabel(paceButton, paceText);
}
