/*
 * Checks the layout checker on small hand-built canvases and then uses it on the real game. The
 * first tests place objects with known faults beside ones that are fine, and compare the reported
 * problems with that list. The turn-the-phone notice is tested next, because the sweep over all
 * shots relies on it to skip what cannot be played on such a screen. The sweeps relaunch one game
 * again and again, prepare the store before each launch, and report each problem without stopping.
 */
#include "engine/platform/screen.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/behaviours/turn_phone_notice.h"
#include "game/content/languages.h"
#include "game/shots/contrast_check.h"
#include "game/shots/game_shots.h"
#include "game/shots/layout_check.h"
#include "game/shots/shot_list.h"
#include "game/shots/shot_player.h"
#include "support/game_screen_harness.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Placed from the canvas's top left corner.
engine::RectTransform& Place(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size) {
    // The anchor is the parent's top left corner and y grows upwards, so -100 means 100 units
    // below the top. The parent may be the canvas or another placed object.
    return engine::Place(parent, name, engine::Placement::At({0, 1}, position, size));
}

// A notched phone with one control of each fault and one of each kind that is fine.
TEST(LayoutCheck, ReportsOverflowingTextSmallControlsAndControlsOutsideTheSafeArea) {
    const auto& device = *engine::DeviceProfile::Find("pixel-notch");
    engine::World world(std::make_unique<engine::ManualClock>());
    engine::Screen screen(device);
    engine::RecordingRenderer renderer(
        {static_cast<float>(device.PixelWidth), static_cast<float>(device.PixelHeight)});
    engine::UiSystem ui(world, &renderer);
    // Nothing reads this variable. It keeps the registration for the length of the test, so the
    // checker can find the screen's density and safe area.
    const engine::SystemRegistration lentScreen = world.Register(screen);
    world.RegisterScreen("layout", [](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas);
        Place(canvas, "Fits", {16, -100}, {300, 40}).GetGameObject().AddComponent<engine::Text>("Short", 20);
        Place(canvas, "Overflows", {16, -150}, {60, 30})
            .GetGameObject()
            .AddComponent<engine::Text>("Far too long", 20);
        // The same fault as the text above it, but switched off below, so a report for it would
        // mean that hidden objects are checked.
        Place(canvas, "Hidden", {16, -200}, {60, 30})
            .GetGameObject()
            .AddComponent<engine::Text>("Far too long", 20);
        canvas.FindChild("Hidden")->SetActive(false);
        for (const auto& [name, position, size] :
             {std::tuple{"Big", engine::Vector2{16, -300}, engine::Vector2{48, 48}},
              std::tuple{"Small", engine::Vector2{16, -360}, engine::Vector2{30, 44}},
              std::tuple{"UnderTheNotch", engine::Vector2{200, -4}, engine::Vector2{48, 48}}}) {
            auto& control = Place(canvas, name, position, size).GetGameObject();
            control.AddComponent<engine::Image>();
            control.AddComponent<engine::Button>();
        }
        // A scroll view's content pulled up under the notch: the part that shows keeps clear of it.
        auto& viewport = Place(canvas, "Viewport", {100, -120}, {200, 100}).GetGameObject();
        viewport.AddComponent<engine::RectMask>();
        // Its top is 110 above the viewport's top, at -10 on the canvas, and its bottom at -170.
        // The viewport begins at -120, so 50 units in height show. Measured without the mask, the
        // control would be reported as under the notch.
        auto& scrolled = Place(viewport, "Scrolled", {0, 110}, {48, 160}).GetGameObject();
        scrolled.AddComponent<engine::Image>();
        scrolled.AddComponent<engine::Button>();
    });
    world.LoadScreen("layout");
    world.Step(1.0 / 60);

    const std::vector<LayoutProblem> problems = CheckLayout(world);

    // 48 units are 44 dp on this phone, 30 units far less.
    ASSERT_EQ(problems.size(), 4u);
    // The order is part of the check: the text comes first, then the controls in the order they
    // were created.
    EXPECT_EQ(problems[0].Object, "Canvas/Overflows");
    EXPECT_NE(problems[0].Description.find("cut short"), std::string::npos);
    EXPECT_EQ(problems[1].Object, "Canvas/Small");
    EXPECT_NE(problems[1].Description.find("30 x 44 units"), std::string::npos);
    // The small control is reported twice, once in canvas units and once in dp. With 48 units at
    // about 44 dp, 30 x 44 units come to roughly 27 x 40 dp.
    EXPECT_EQ(problems[2].Object, "Canvas/Small");
    EXPECT_NE(problems[2].Description.find("27 x 40 dp"), std::string::npos);
    EXPECT_EQ(problems[3].Object, "Canvas/UnderTheNotch");
    EXPECT_NE(problems[3].Description.find("safe area"), std::string::npos);
}

// Labels and controls on a white card, each reading well or not on what is drawn below it.
TEST(LayoutCheck, ReportsTextAndControlsThatDoNotStandOutFromWhatIsBelowThem) {
    engine::World world(std::make_unique<engine::ManualClock>());
    engine::RecordingRenderer renderer({450, 800});
    engine::UiSystem ui(world, &renderer);
    const engine::Color white{1, 1, 1, 1};
    // 2.8:1 on white: too faint for body text, enough for large text.
    const engine::Color grey = engine::Color::FromBytes(140, 140, 140);
    const engine::Color ink{0.1f, 0.1f, 0.1f, 1};
    // The builder captures the colours by reference and runs when the screen is loaded, so the
    // load must happen while these locals are alive.
    world.RegisterScreen("contrast", [&](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas);
        engine::GameObject& card = Place(canvas, "Card", {0, 0}, {450, 800}).GetGameObject();
        card.AddComponent<engine::Image>().SetColor(white);
        auto label = [&](engine::GameObject& parent, const char* name, engine::Vector2 at, float size,
                         engine::Color color) -> engine::Text& {
            auto& text =
                Place(parent, name, at, {400, 40}).GetGameObject().AddComponent<engine::Text>("Words", size);
            text.SetColor(color);
            return text;
        };
        label(card, "Readable", {16, -20}, 20, ink);
        label(card, "FaintBody", {16, -70}, 20, grey);
        // The same grey as the label before it; the font size alone, 28 instead of 20, makes it
        // acceptable.
        label(card, "FaintButLarge", {16, -120}, 28, grey);
        // Half its words on a dark chip: the part on the chip cannot be read.
        Place(card, "Chip", {16, -170}, {30, 40}).GetGameObject().AddComponent<engine::Image>().SetColor(ink);
        // Starts at the chip's corner and is made after it, so its first 30 units lie on the chip.
        // Ink on ink has a ratio of 1:1, which makes this the lowest contrast of the whole screen.
        label(card, "HalfOnAChip", {16, -170}, 20, ink);
        // Returns the object so that a caller can put a label on the control or switch it off.
        auto control = [&](const char* name, engine::Vector2 at, engine::Color fill) -> engine::GameObject& {
            engine::GameObject& object = Place(card, name, at, {48, 48}).GetGameObject();
            object.AddComponent<engine::Image>().SetColor(fill);
            object.AddComponent<engine::Button>();
            return object;
        };
        // This grey has a contrast of about 1.3:1 on white. The next control has the same fill but
        // a readable label, and the last one cannot be used; both of those must pass.
        control("FaintIcon", {16, -240}, engine::Color::FromBytes(224, 224, 224));
        label(control("FaintWithALabel", {100, -240}, engine::Color::FromBytes(224, 224, 224)), "Text",
              {0, 0}, 20, ink);
        control("ReadableIcon", {200, -240}, ink);
        control("FaintButUnusable", {300, -240}, engine::Color::FromBytes(224, 224, 224))
            .GetComponent<engine::Button>()
            ->SetInteractable(false);
    });
    world.LoadScreen("contrast");
    world.Step(1.0 / 60);

    LowestContrast lowest;
    const std::vector<LayoutProblem> problems = CheckLayout(world, &lowest);

    std::vector<std::string> faint;
    // Contrast problems name their ratio, such as 2.8:1, so the text ":1" picks them out and
    // leaves size or overflow problems aside.
    for (const LayoutProblem& problem : problems)
        if (problem.Description.find(":1") != std::string::npos) faint.push_back(problem.Object);
    // Texts are reported before controls, which is why the icon comes last although the list is
    // otherwise in the order of creation.
    EXPECT_EQ(faint, (std::vector<std::string>{"Canvas/Card/FaintBody", "Canvas/Card/HalfOnAChip",
                                               "Canvas/Card/FaintIcon"}));
    // The lowest ratio is handed back through the optional second argument, together with the
    // object it was found on.
    EXPECT_NEAR(lowest.Ratio, 1.0, 0.05);
    EXPECT_EQ(lowest.Object, "Canvas/Card/HalfOnAChip");
}

// A phone on its side: the canvas is scaled down so far that 48 units are half a finger on the glass.
TEST(LayoutCheck, MeasuresControlsAndTextOnTheDevicesGlassAndFindsTextUnderAControlOrOffItsCard) {
    const auto& device = *engine::DeviceProfile::Find("phone-landscape");
    engine::World world(std::make_unique<engine::ManualClock>());
    engine::Screen screen(device);
    engine::RecordingRenderer renderer(
        {static_cast<float>(device.PixelWidth), static_cast<float>(device.PixelHeight)});
    engine::UiSystem ui(world, &renderer);
    const engine::SystemRegistration lentScreen = world.Register(screen);
    const engine::Color ink{0.1f, 0.1f, 0.1f, 1};
    world.RegisterScreen("glass", [&](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas);
        engine::GameObject& page = Place(canvas, "Page", {300, -100}, {600, 600}).GetGameObject();
        page.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
        auto label = [&](engine::GameObject& parent, const char* name, engine::Vector2 at,
                         engine::Vector2 size, float fontSize) {
            Place(parent, name, at, size)
                .GetGameObject()
                .AddComponent<engine::Text>("Words", fontSize)
                .SetColor(ink);
        };
        // Both controls are at least 48 units in canvas size, so a fault in the smaller one can be
        // found only by measuring on the device.
        for (const auto& [name, at, size] :
             {std::tuple{"Small", engine::Vector2{10, -10}, engine::Vector2{48, 48}},
              std::tuple{"Large", engine::Vector2{10, -70}, engine::Vector2{100, 100}}}) {
            engine::GameObject& control = Place(page, name, at, size).GetGameObject();
            control.AddComponent<engine::Image>().SetColor(ink);
            control.AddComponent<engine::Button>();
        }
        // Differs from the next label in font size, 20 against 30, with room enough in both boxes,
        // so the size on the glass is what tells them apart.
        label(page, "TinyText", {200, -10}, {200, 40}, 20);
        label(page, "ReadableText", {200, -60}, {300, 60}, 30);
        // Half under the large button drawn after it.
        label(page, "UnderTheButton", {60, -110}, {200, 40}, 30);
        engine::GameObject& card = Place(page, "Card", {200, -300}, {300, 60}).GetGameObject();
        card.AddComponent<engine::Image>("panel").SetColor({1, 1, 1, 1});
        // The box begins 30 units below the card's top and is 80 high, so it ends at 110 on a card
        // of 60 and hangs out by 50.
        label(card, "OffItsCard", {10, -30}, {250, 80}, 30);
        engine::GameObject& last = Place(page, "Over", {10, -110}, {100, 100}).GetGameObject();
        last.AddComponent<engine::Image>().SetColor(ink);
        last.AddComponent<engine::Button>();
    });
    // The card's image asks for a sprite by this name, so the renderer is given it before the
    // screen is loaded.
    renderer.AddSprite("panel", {64, 64});
    world.LoadScreen("glass");
    world.Step(1.0 / 60);

    std::map<std::string, std::vector<std::string>> found;
    // Contrast is left out here: the dark text over dark buttons fails it too, and that would blur
    // the checks for size and position.
    for (const LayoutProblem& problem : CheckLayout(world))
        if (problem.Description.find(":1") == std::string::npos)
            found[problem.Object].push_back(problem.Description);
    // Looking up an object without problems adds an empty list to the map, so the answer is simply
    // false.
    const auto has = [&](const std::string& object, const std::string& words) {
        return std::ranges::any_of(
            found[object], [&](const std::string& said) { return said.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(has("Canvas/Page/Small", "dp on the device"));
    EXPECT_TRUE(has("Canvas/Page/TinyText", "sp on the device"));
    EXPECT_TRUE(has("Canvas/Page/UnderTheButton", "lies under Canvas/Page/Over"));
    EXPECT_TRUE(has("Canvas/Page/Card/OffItsCard", "leaves its card"));
    // The message after the check is evaluated only when the check fails, and then the list has a
    // first element to show.
    for (const char* fine : {"Canvas/Page/Large", "Canvas/Page/ReadableText", "Canvas/Page/Over"})
        EXPECT_TRUE(found[fine].empty()) << fine << ": " << found[fine].front();
}

TEST(TurnPhone, IsAskedForOnlyOnAPhoneLyingOnItsSide) {
    struct Case {
        int width;
        int height;
        float dpi;
        bool turn;
    };
    // A height in dp is pixels times 160 divided by the density. The phone on its side has 1179 *
    // 160 / 460, about 410 dp, the tablet 800 and the desktop window 1200. A density of 0 allows
    // no such sum, and the answer has to be no.
    for (const auto& [width, height, dpi, turn] :
         std::vector<Case>{{2556, 1179, 460, true},  // a phone on its side
                           {1179, 2556, 460, false}, // upright
                           {1280, 720, 96, false},   // a desktop window
                           {2560, 1600, 320, false}, // a tablet on its side: 800 dp high
                           {800, 600, 0, false}})    // a density nobody told
        EXPECT_EQ(TurnPhoneNotice::NeedsTurning(width, height, dpi), turn) << width << " x " << height;
}

TEST(TurnPhone, CoversTheGameInThePlayersLanguageWhileThePhoneLiesOnItsSide) {
    for (const auto& [device, shown] :
         {std::pair{"phone-landscape", true}, std::pair{"pixel-notch", false}}) {
        GameScreenHarness game(*engine::DeviceProfile::Find(device));
        // With the shipped texts the notice can be compared word for word; the fixture's own texts
        // are just numbered.
        game.UseShippedResources();
        // These three values put the first launch, the privacy policy and the choice of language
        // behind the player, so that the notice is the one thing in question.
        game.Prefs().SetInt("FirstLaunch", 1);
        game.Prefs().SetInt("FirstPrivacyPolicy", 1);
        game.Prefs().SetString("CountryIndex", "01");
        game.Launch();
        game.StepFrames(2);
        EXPECT_EQ(game.IsShown("TurnPhone/Panel"), shown) << device;
        // The question the sweep asks must agree with what is on the screen, or shots would be
        // skipped or played wrongly.
        EXPECT_EQ(AsksToTurnThePhone(game.World()), shown) << device;
        if (shown) {
            EXPECT_EQ(game.Label("TurnPhone/Panel/Text"), "Turn your phone upright to play");
        }
    }
}

// One case of the sweep: a device profile, with a window size of its own where the profile's
// pixels are not wanted.
struct Window {
    const char* device;
    // Absent: the device's own pixels.
    std::optional<engine::Vector2> size;
};

// A window of 360 by 640 is called 360x640, and one without a size has its device's name. The test
// names are made from this.
std::string NameOf(const Window& window) {
    if (!window.size) return window.device;
    return fmt::format("{}x{}", window.size->x, window.size->y);
}

constexpr int bannerFrames = 120;

class EveryShot : public ::testing::TestWithParam<Window> {};

// Every page and overlay, in every language, with the shipped texts and the recording renderer's fonts.
TEST_P(EveryShot, HasNoLayoutProblem) {
    const Window& window = GetParam();
    const auto& device = *engine::DeviceProfile::Find(window.device);
    // The harness is built by one of two constructors, and the pointer lets both lead to the same
    // variable.
    const auto made = window.size ? std::make_unique<GameScreenHarness>(device, *window.size)
                                  : std::make_unique<GameScreenHarness>(device);
    GameScreenHarness& game = *made;
    game.UseShippedResources();
    for (const Language& language : languages) {
        for (const ShotSetup& shot : ShotList()) {
            // The store and the form's answer are set before the launch because the game starts
            // from them. The same harness serves all shots, so what a shot leaves unset could
            // carry over from the one before.
            shot.PrepareStore(game.Prefs(), language.Index);
            game.WebForm().NextStatus = shot.SendAnswer;
            game.Launch();
            // Under the notice the game cannot be played, so shots that need taps are passed over.
            // Shots that are merely shown are still checked, with the notice on top.
            if (shot.Play && AsksToTurnThePhone(game.World())) continue;
            if (shot.Arrange) shot.Arrange(game.Game());
            if (shot.Play) {
                // Stands in for the real camera: frames are really stepped, but taking a picture
                // just reports success and writes no file.
                const ShotCamera camera{[&game](int frames) { game.StepFrames(frames); },
                                        [](const std::filesystem::path&) { return true; }};
                ShotPlayer player(game.World(), camera, game.Game());
                shot.Play(player);
                // A shot that could not be played to its end is a failure too; otherwise the
                // layout check would pass on the wrong page.
                for (const std::string& problem : player.Problems())
                    ADD_FAILURE() << language.Index << " " << shot.Name << ": " << problem;
            }
            // Long enough for the test banner to arrive and the pages to make room for it.
            game.StepFrames(bannerFrames);
            for (const LayoutProblem& problem : CheckLayout(game.World()))
                ADD_FAILURE() << language.Index << " " << shot.Name << ": " << problem.Object << ": "
                              << problem.Description;
        }
    }
}

// The theme colour reaches the header, the buttons and the list's marks: every theme on every page and
// overlay that is shown without playing, with entries done in each mode.
TEST(LayoutCheck, EveryThemeReadsOnEveryPage) {
    GameScreenHarness game(*engine::DeviceProfile::Find("desktop"));
    game.UseShippedResources();
    // The 24 themes are those with a swatch in the colour panel, numbered 0 to 23.
    for (int theme = 0; theme < 24; ++theme)
        for (const ShotSetup& shot : ShotList()) {
            // Played shots, first launches and shots before the privacy policy is accepted are
            // left out, which keeps 24 rounds of launches affordable.
            if (shot.Play || shot.FirstLaunch || !shot.PrivacyAccepted) continue;
            shot.PrepareStore(game.Prefs(), "01");
            // Without this mark the launch would count as the first one and put the default theme
            // in place of the one stored on the next line. Both come after PrepareStore, so that
            // it cannot overwrite them.
            game.Prefs().SetInt("FirstLaunchColor", 1);
            game.Prefs().SetInt("Color", theme);
            // Gives the first four entries the states 0 to 3, so each kind of mark is drawn in the
            // theme's colour.
            game.Prefs().SetString("State", "0123");
            game.Launch();
            if (shot.Arrange) shot.Arrange(game.Game());
            game.StepFrames(bannerFrames);
            for (const LayoutProblem& problem : CheckLayout(game.World()))
                ADD_FAILURE() << "theme " << theme << " " << shot.Name << ": " << problem.Object << ": "
                              << problem.Description;
        }
}

std::vector<Window> Windows() {
    std::vector<Window> windows;
    // A window keeps just the pointer to the name, so the profile's name must end in a null
    // character and live as long as the tests do.
    for (const engine::DeviceProfile& device : engine::DeviceProfile::All())
        windows.push_back({device.Name.data(), std::nullopt});
    // Sizes without a profile of their own run on the desktop profile, from a narrow upright
    // window to a wide one.
    for (const engine::Vector2 size : {engine::Vector2{360, 640},
                                       {480, 800},
                                       {600, 800},
                                       {800, 600},
                                       {1280, 720},
                                       {1280, 1024},
                                       {1920, 1080},
                                       {2560, 1440}})
        windows.push_back({"desktop", size});
    return windows;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryShot, ::testing::ValuesIn(Windows()),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so pixel-notch becomes pixel_notch. The names must also differ from
                             // each other, so a size may be listed once.
                             std::string name = NameOf(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
