/*
 * Plays two fixed sessions, one through the game and one through the widget gallery, by sending
 * input to the world and running frames in between. Each step finds its control by path, acts on
 * the control's centre and lets the app advance, and the pictures record the result. The steps are
 * chained through one flag, so after the first failure no later tap, drag or picture is attempted.
 * Order matters, since each step starts from the screen the previous one left open.
 */
#include "script_session.h"

#include "control_lookup.h"
#include "engine/base/log.h"
#include "engine/input/pointer_gestures.h"
#include "game_host.h"
#include "output_folder.h"

#include <fmt/format.h>

namespace {

// Ends in a slash so that a control's name can be appended directly, as in
// "Canvas/SafeArea/Page_0/TapButton".
constexpr std::string_view controls = "Canvas/SafeArea/Page_0/";
constexpr std::string_view next = "Canvas/SafeArea/Navigation/Next";

} // namespace

bool ScriptSession::PlayGame(const std::filesystem::path& outputFolder) {
    folder = outputFolder;
    if (!EnsureOutputFolder(folder)) return false;
    Wait(engine::SettleFrames);
    // The boot picture is taken before the wait, while the game screen may still be up to 600
    // frames away.
    bool played = Shot("boot") && WaitForScreen("game", 600);
    Wait(engine::SettleFrames);
    played = played && Shot("first-launch-language") && Tap("FirstStartPage/Panel/Image/Language 01") &&
             Shot("privacy-notice") && Tap("PrivacyPolicyPage/Panel/Image/Accept") && Shot("main-page");
    played = played && Tap("Page_0/Dictations") && Shot("dictation-list") &&
             Tap("Page_1/Bottom Panel/Right") && Shot("dictation-list-page-2");
    // Key presses stand outside the chain, so they are sent even after a failed step; the flag
    // still keeps the session marked as stopped.
    PressKey(engine::Key::Back);
    played = played && Tap("Page_0/Settings") && Shot("settings");
    PressKey(engine::Key::Back);
    played = played && Tap("Page_0/Colors") && Tap("ColorPanel/Color 8") && Shot("colour-theme");
    PressKey(engine::Key::Back);
    played = played && Shot("main-page-in-the-new-colour");
    PressKey(engine::Key::Back);
    played = played && Shot("quit-question");
    engine::Log::Info("[Session] {} after {} frames, {} pictures in {}", played ? "done" : "stopped",
                      host.App().FramesRun(), shots, folder.string());
    return played;
}

// Looks before each frame, so a screen that is already open costs no frames. A world without an
// active scene counts as not open yet.
bool ScriptSession::WaitForScreen(std::string_view name, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        const engine::Scene* active = host.GetWorld().ActiveScene();
        if (active && active->Name() == name) return true;
        Wait(1);
    }
    engine::Log::Error("[Session] the screen \"{}\" did not open", name);
    return false;
}

bool ScriptSession::PlayGallery(const std::filesystem::path& outputFolder) {
    folder = outputFolder;
    if (!EnsureOutputFolder(folder)) return false;
    Wait(engine::SettleFrames);
    bool played = Shot("start");
    // Tests the flag on every round, so a missing button is logged once and not three times.
    for (int tap = 0; tap < 3 && played; ++tap) played = Tap(fmt::format("{}TapButton", controls));
    played = played && Shot("tapped-three-times");
    played = played && Tap(fmt::format("{}ColourButton", controls)) &&
             Drag(fmt::format("{}Slider", controls), {120, 0});
    played = played && Shot("new-colour-and-slider");
    played = played && Tap(fmt::format("{}NameField", controls)) && Type("Ann") &&
             Tap(fmt::format("{}LanguageChoice", controls)) && Shot("typed-a-name-and-opened-the-choice");
    played = played && Tap("Canvas/Dropdown List/Content/Item 1") && Shot("chose-a-language");
    // Each round moves one page on before its picture, so the loop ends three pages after the
    // first, on Page_3, which the list steps below need.
    for (std::string_view page : {"text", "drawing", "list"}) played = played && Tap(next) && Shot(page);
    played = played && Drag("Canvas/SafeArea/Page_3/List", {0, -300});
    // Gives the list 90 more frames after the drag before it is photographed and one of its
    // entries is tapped.
    Wait(90);
    played = played && Shot("list-scrolled") && Tap("Canvas/SafeArea/Page_3/List/Viewport/Content/16") &&
             Shot("list-entry-picked");
    // One Back for each of the three pages that Next moved forward.
    for (int back = 0; back < 3 && played; ++back) PressKey(engine::Key::Back);
    played = played && Shot("back-on-the-first-page");
    engine::Log::Info("[Session] {} after {} frames, {} pictures in {}", played ? "done" : "stopped",
                      host.App().FramesRun(), shots, folder.string());
    return played;
}

std::optional<engine::Vector2> ScriptSession::CentreOf(std::string_view path) const {
    const auto rect = ControlWindowRect(host.GetWorld(), path);
    if (!rect) {
        engine::Log::Error("[Session] no control at {}", path);
        return std::nullopt;
    }
    // A control at x 100 with a width of 40 is hit at x 120.
    return engine::Vector2{rect->x + rect->width / 2, rect->y + rect->height / 2};
}

bool ScriptSession::Tap(std::string_view path) {
    const auto centre = CentreOf(path);
    if (!centre) return false;
    // The gesture runs its frames through this callback, so the app advances while the tap is
    // being played.
    engine::TapPointer(host.GetWorld().GetInput(), *centre, [this](int frames) { Wait(frames); });
    return true;
}

bool ScriptSession::Drag(std::string_view path, engine::Vector2 by) {
    const auto centre = CentreOf(path);
    if (!centre) return false;
    engine::DragPointer(host.GetWorld().GetInput(), *centre, by, [this](int frames) { Wait(frames); });
    return true;
}

// Has no target of its own: a field must have been tapped first to hold the focus. The frame
// between text and Enter lets the text be handled before the edit ends.
bool ScriptSession::Type(std::string_view text) {
    host.GetWorld().GetInput().EnterText(text);
    Wait(1);
    PressKey(engine::Key::Enter);
    return true;
}

void ScriptSession::PressKey(engine::Key key) {
    host.GetWorld().GetInput().PressKey(key);
    Wait(engine::SettleFrames);
}

void ScriptSession::Wait(int frames) {
    host.App().Run(frames);
}

bool ScriptSession::Shot(std::string_view name) {
    // Counted before saving, so the first file is "01-boot.png" in the game session and a failed
    // save still uses up its number. The count is not reset between sessions of the same object.
    ++shots;
    return host.App().SaveScreenshot(folder / fmt::format("{:02}-{}.png", shots, name));
}
