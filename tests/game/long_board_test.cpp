#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/sections/dictations.h"
#include "game_screen_test.h"

#include <string>
#include <vector>

namespace {

using engine::Key;

constexpr std::string_view panel = "Page_2/Scroll/Viewport/InstructionsPanel";
constexpr std::string_view checkArea = "Page_2/Scroll/Viewport/InstructionsPanel/Button";
constexpr int entriesPerPage = 8;

// The shipped catalogue's longest dictation on its board: far more rows than any window shows.
class LongBoard : public GameScreenTest {
  protected:
    void SetUp() override {
        game.UseShippedResources();
        LaunchAgainIn("01");
        const auto& dictations = UI().Get<GameManager::GameUI::Dictations>();
        for (int id = 0; id < dictations.dictationsCount; ++id)
            if (dictations.GetInstructions(id).size() > dictations.GetInstructions(longest).size())
                longest = id;
        game.Tap("Page_0/Dictations");
        for (int page = 0; page < longest / entriesPerPage; ++page) game.Tap("Page_1/Bottom Panel/Right");
        game.Tap("Page_1/DictationsList/" + std::to_string(longest % entriesPerPage) + "/B_S");
        ASSERT_EQ(game.ActivePage(), 2);
        // The test banner arrives and the page makes room for it; the view's height stays put after this.
        game.StepFrames(180);
    }

    engine::FocusNavigator& Focus() { return game.World().GetSystem<engine::EventSystem>()->Focus(); }
    const engine::GameObject* Focused() {
        const engine::Selectable* focused = Focus().Focused();
        return focused ? &focused->GetGameObject() : nullptr;
    }
    // Whether a tap on the middle of the object lands on it: it is in sight and nothing covers it.
    bool InSight(std::string_view path) { return game.TapTarget(path) == &game.Get(path); }
    float PanelTop() { return engine::RectTransform::Of(game.Get(panel)).AnchoredPosition().y; }
    int Rows() {
        return static_cast<int>(game.Get(std::string(panel) + "/InstructionLine").Children().size());
    }

    int longest = 0;
};

TEST_F(LongBoard, TabReachesEveryRowAndTheAnswersBelowThemScrollingEachIntoSight) {
    auto row = [](int r) { return std::string(panel) + "/InstructionLine/" + std::to_string(r); };
    ASSERT_GT(Rows(), 20) << "the longest dictation";
    ASSERT_FALSE(InSight(row(Rows() - 1))) << "the last row starts out of sight";
    const std::vector<std::string> answers{
        std::string(checkArea) + "/Button", std::string(checkArea) + "/Wrong",
        std::string(checkArea) + "/Preview", std::string(checkArea) + "/Share"};
    // The voice bar stays at the foot of the page, below the scrolling rows; its "repeat" waits for a move
    // to have been read.
    const std::vector<std::string> voiceBar{"Page_2/VoiceBar/Play", "Page_2/VoiceBar/Pace"};
    // The header's back button, every row, "It came out right", "Not right", "Show the picture" and "Share",
    // then the voice bar.
    std::vector<std::string> ring{"HeadLineButton"};
    for (int r = 0; r < Rows(); ++r) ring.push_back(row(r));
    ring.insert(ring.end(), answers.begin(), answers.end());
    ring.insert(ring.end(), voiceBar.begin(), voiceBar.end());
    for (const std::string& path : ring) {
        game.PressKey(Key::Tab);
        ASSERT_EQ(Focused(), &game.Get(path)) << path << " but " << (Focused() ? Focused()->Name() : "none");
        EXPECT_TRUE(InSight(path)) << path;
        EXPECT_TRUE(Focus().RingShown()) << path;
    }
    // Round again to the header, with the board where it was.
    const float bottom = PanelTop();
    game.PressKey(Key::Tab);
    EXPECT_EQ(Focused(), &game.Get("HeadLineButton"));
    EXPECT_EQ(PanelTop(), bottom);

    // Shift+Tab walks back up the rows, bringing the first ones back into sight.
    for (size_t step = 0; step < voiceBar.size() + answers.size() + static_cast<size_t>(Rows()); ++step)
        game.PressKey(Key::ShiftTab);
    EXPECT_EQ(Focused(), &game.Get(row(0)));
    EXPECT_TRUE(InSight(row(0)));
    EXPECT_FALSE(InSight(answers.front()));

    // Enter presses the control the ring has come to: "Show the picture" opens the preview.
    for (size_t step = 0; step < 3 + voiceBar.size(); ++step) game.PressKey(Key::ShiftTab);
    const std::string& preview = answers[2];
    ASSERT_EQ(Focused(), &game.Get(preview));
    EXPECT_TRUE(InSight(preview));
    game.PressKey(Key::Enter);
    EXPECT_EQ(game.ActivePage(), 6);
}

TEST_F(LongBoard, AWheelNotchScrollsThreeLinesAndStopsAtTheEnds) {
    const float top = PanelTop();
    struct Case {
        float steps;
        float moved;
    };
    // Up at the top stays; down goes three lines a notch; back up returns to the top.
    for (const auto [steps, moved] : std::vector<Case>{
             {1, 0}, {-1, engine::ScrollRect::WheelStep}, {-2, 3 * engine::ScrollRect::WheelStep}, {3, 0}}) {
        game.Wheel("Page_2/Scroll/Viewport", steps);
        game.StepFrames(10);
        EXPECT_NEAR(PanelTop() - top, moved, 0.5) << steps;
    }
}

} // namespace
