/*
 * Plays the game in a test without a real window or sound. Each launch builds a fresh Session with
 * its own world, clock, renderer and event system, then lends that world the harness's
 * longer-lived services such as preferences and resources. Driving methods find an object by path,
 * turn it into a point in the window, feed input there and step the world so that the game reacts.
 * Reading methods look up the same objects. A launch must come before any driving or reading,
 * because these use the session without checking for it.
 */
#include "support/game_screen_harness.h"

#include "engine/services/folder_resources.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/behaviours/grown_ups_gate.h"
#include "game/content/languages.h"
#include "game/game_ui.h"
#include "game/screens/boot_screen.h"
#include "game/screens/game_screen.h"
#include "game/sections/menu.h"
#include "game/services/app_shell.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Start-up runs in the game screen's first frame; a launch that takes longer than this is stuck.
constexpr double launchLimitSeconds = 30;

// The world owns the clock, and the raw pointer left in kept gives the session access to the
// manual one. It is valid only as long as that owner keeps the clock.
std::unique_ptr<engine::IClock> NewClock(engine::ManualClock*& kept) {
    auto clock = std::make_unique<engine::ManualClock>();
    kept = clock.get();
    return clock;
}

std::unique_ptr<engine::IAudioDevice> NewAudioDevice(const engine::IClock& clock,
                                                     engine::SilentAudioDevice*& kept) {
    auto device = std::make_unique<engine::SilentAudioDevice>(clock);
    device->SetClipLength("click", 0.05);
    device->SetClipLength("praise", 0.6);
    kept = device.get();
    return device;
}

} // namespace

// Members are built in declaration order, which matters here: building world fills in clock, and
// audio and speech need world's clock. The two raw pointers have no initialisers of their own and
// are set by the New... helpers.
GameScreenHarness::Session::Session(const engine::DeviceProfile& device, engine::Vector2 window)
    : world(NewClock(clock)), screen(device), renderer(window), ui(world, &renderer), events(world),
      audio(NewAudioDevice(world.Clock(), audioDevice)), speech(world.Clock()) {
    screen.SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
    systems.Lend<engine::Screen>(screen);
    // The same renderer is lent twice, because each interface is registered under its own type.
    systems.Lend<engine::IRenderer>(renderer);
    systems.Lend<engine::IFontMetrics>(renderer);
    systems.Lend<engine::AudioSystem>(audio);
    systems.Lend<engine::ISpeech>(speech);
}

GameScreenHarness::GameScreenHarness(const engine::DeviceProfile& device)
    : GameScreenHarness(device,
                        {static_cast<float>(device.PixelWidth), static_cast<float>(device.PixelHeight)}) {}

GameScreenHarness::GameScreenHarness(const engine::DeviceProfile& device, engine::Vector2 window)
    : device(device), window(window), dataPath(NewDataFolder()), dataFolder(dataPath) {
    settings.PrivacyPolicyPage = PrivacyPolicyUrl;
    settings.StorePage = StorePageUrl;
    settings.WebFormAddress = "https://example.com/form";
    engine::Log::SetConsoleEnabled(false);
}

GameScreenHarness::~GameScreenHarness() {
    // The session closes its screens first, while the services and the data folder are still
    // there. Only then is the folder deleted, and a failure to delete it is ignored so that the
    // destructor does not throw.
    session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataPath, ignored);
}

std::filesystem::path GameScreenHarness::NewDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dictation-harness-XXXXXX").string();
    // mkdtemp replaces the six X's in place with a unique ending and creates the folder, hence the
    // writable string. Each harness so gets a folder of its own.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create the harness's data folder");
    return pattern;
}

void GameScreenHarness::UseShippedResources() {
    const engine::FolderResources shipped;
    // Loads the catalogue and then one table per language, named by its Index. A missing one
    // throws here, so the test stops at the cause.
    std::vector<std::string> names{"Dictations"};
    for (const Language& language : languages) names.emplace_back(language.Index);
    for (const std::string& name : names) {
        const auto bytes = shipped.Load(name);
        if (!bytes) throw std::runtime_error("the shipped resource is missing: " + name);
        resources.Set(name, *bytes);
    }
}

// Runs for each new session, since the registrations end with the old one while the services
// themselves stay with the harness.
void GameScreenHarness::RegisterServices() {
    LentSystems& systems = session->systems;
    systems.Lend<engine::IPreferenceStore>(prefs);
    systems.Lend<engine::IResources>(resources);
    systems.Lend<IAppShell>(shell);
    systems.Lend<engine::Settings>(settings);
    systems.Lend<engine::DataFolder>(dataFolder);
    // The form is chosen at this moment, so a later UseWebForm has no effect until the next
    // launch.
    systems.Lend<engine::IWebForm>(webFormInUse ? *webFormInUse : webForm);
    if (random) systems.Lend<engine::IRandom>(*random);
}

void GameScreenHarness::UseRandom(engine::IRandom& source) {
    random = &source;
    // Reaches a session that is already open; later sessions get the source through
    // RegisterServices.
    if (session) session->systems.Lend<engine::IRandom>(*random);
}

void GameScreenHarness::OpenBootScreen() {
    // Without this reset the assignment below would build the new session before destroying the
    // old one, and both would share the harness's services for a while.
    session.reset();
    session = std::make_unique<Session>(device, window);
    // Services and both screens are registered before the boot screen loads, so they are in place
    // when it starts.
    RegisterServices();
    RegisterBootScreen(session->world);
    RegisterGameScreen(session->world);
    session->world.LoadScreen("boot");
}

void GameScreenHarness::Launch() {
    OpenBootScreen();
    // The limit counts simulated time, not real time: 30 seconds at 60 frames a second is about
    // 1800 steps.
    for (double waited = 0; waited < launchLimitSeconds; waited += FrameSeconds) {
        Step();
        // While the boot screen is up there is no GameManager, so the null check has to come
        // before HasStarted.
        if (auto* game = session->world.FindObjectOfType<GameManager>(); game && game->HasStarted()) return;
    }
    throw std::runtime_error("the game screen did not start");
}

// Leaves out the HasStarted check that Launch makes, so a test can act between the opening of the
// game screen and its start-up.
void GameScreenHarness::LaunchUntilTheGameScreenOpens() {
    OpenBootScreen();
    for (double waited = 0; waited < launchLimitSeconds; waited += FrameSeconds) {
        Step();
        if (session->world.FindObjectOfType<GameManager>()) return;
    }
    throw std::runtime_error("the game screen did not open");
}

GameManager& GameScreenHarness::Game() const {
    // Looked up on every call, because a new launch brings a new manager. Don't keep the reference
    // across launches.
    auto* game = session->world.FindObjectOfType<GameManager>();
    if (!game) throw std::runtime_error("the game screen is not open");
    return *game;
}

void GameScreenHarness::Step(double seconds) {
    session->world.Step(seconds);
}

void GameScreenHarness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

engine::GameObject* GameScreenHarness::Find(std::string_view path) const {
    // Only the first name is searched for in the world: "Page_1/DictationsList/3" looks for
    // "Page_1" and then follows "DictationsList/3" below it. Without a slash the whole path is the
    // first name.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    engine::GameObject* start = session->world.Find(first);
    if (!start) {
        // An inactive object is still there to read: search every root by name.
        for (const auto& scene : session->world.Scenes())
            for (const auto& root : scene->Roots()) {
                // Walks the tree depth first with its own stack. Once start is set the walk no
                // longer runs for the remaining roots, so the first match stands. Children are
                // taken from the back, so among siblings the last one is searched first.
                std::vector<engine::GameObject*> stack{root.get()};
                while (!stack.empty() && !start) {
                    engine::GameObject* node = stack.back();
                    stack.pop_back();
                    if (node->Name() == first) start = node;
                    for (const auto& child : node->Children()) stack.push_back(child.get());
                }
            }
    }
    if (!start || slash == std::string_view::npos) return start;
    return start->FindPath(path.substr(slash + 1));
}

engine::GameObject& GameScreenHarness::Get(std::string_view path) const {
    engine::GameObject* found = Find(path);
    if (!found) throw std::runtime_error("no object at " + std::string(path));
    return *found;
}

bool GameScreenHarness::IsShown(std::string_view path) const {
    const engine::GameObject* found = Find(path);
    return found && found->ActiveInHierarchy();
}

std::string GameScreenHarness::Label(std::string_view path) const {
    // Throws when the object or its label is missing, so a wrong path can't pass for an empty
    // text.
    const auto* label = Get(path).GetComponentInChildren<engine::Text>(true);
    if (!label) throw std::runtime_error("no label at " + std::string(path));
    return label->GetText();
}

std::string GameScreenHarness::Sprite(std::string_view path) const {
    const auto* image = Get(path).GetComponentInChildren<engine::Image>(true);
    if (!image) throw std::runtime_error("no image at " + std::string(path));
    return image->Sprite();
}

bool GameScreenHarness::Interactable(std::string_view path) const {
    // Looks at the object itself and not below it, unlike Label and Sprite, so the path must name
    // the control.
    const auto* control = Get(path).GetComponent<engine::Selectable>();
    if (!control) throw std::runtime_error("no control at " + std::string(path));
    return control->Interactable();
}

std::vector<int> GameScreenHarness::ShownPages() const {
    std::vector<int> shown;
    // Counts upwards, so the result is in ascending order and can be compared directly with an
    // expected list.
    for (int k = 0; k < GameManager::GameUI::Menu::pagesCount; ++k)
        if (IsShown("Page_" + std::to_string(k))) shown.push_back(k);
    return shown;
}

int GameScreenHarness::ActivePage() const {
    return Game().UI().GetActiveMenu();
}

size_t GameScreenHarness::ClicksPlayed() const {
    // The device belongs to the session, so the count starts again at each launch.
    size_t clicks = 0;
    for (const auto& voice : session->audioDevice->Voices())
        if (voice.Clip == "click") ++clicks;
    return clicks;
}

engine::Vector2 GameScreenHarness::CentreOf(const engine::GameObject& object) const {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    // An object without a RectTransform or a window rectangle has no point to press, and this
    // throws. A rectangle at 100, 40 that is 60 wide and 20 high gives 130, 50.
    const auto window = rect ? rect->WindowRect() : std::nullopt;
    if (!window) throw std::runtime_error(object.Name() + " is not on the screen");
    return {window->x + window->width / 2, window->y + window->height / 2};
}

// Checks before pressing that the tap would reach the target. A missing, hidden or covered target
// is reported as a test failure and no input is sent, but the test itself runs on.
void GameScreenHarness::Tap(std::string_view path) {
    engine::GameObject* target = Find(path);
    if (!target) {
        ADD_FAILURE() << "nothing to tap at " << path;
        return;
    }
    if (!target->ActiveInHierarchy()) {
        ADD_FAILURE() << path << " is not shown";
        return;
    }
    const engine::Vector2 at = CentreOf(*target);
    auto* events = session->world.GetSystem<engine::EventSystem>();
    engine::GameObject* under = events->ObjectUnder(at);
    // Compares the object that would take the click, not the one directly under the point, which
    // may be just a part of the control.
    engine::GameObject* hit = engine::EventSystem::FindHandler<engine::IPointerClickHandler>(under);
    // A text input takes a tap as the start of its editing.
    if (hit != target && engine::EventSystem::FindHandler<engine::ISelectHandler>(under) == target)
        hit = target;
    if (hit != target) {
        ADD_FAILURE() << "a tap on " << path << " lands on " << (hit ? hit->Name() : std::string("nothing"));
        return;
    }
    // Press and release each get a frame, so the game sees the control held down before it is let
    // go.
    session->world.GetInput().PressPointer(at);
    Step();
    session->world.GetInput().ReleasePointer(at);
    Step();
}

engine::GameObject* GameScreenHarness::TapTarget(std::string_view path) const {
    auto* events = session->world.GetSystem<engine::EventSystem>();
    return engine::EventSystem::FindHandler<engine::IPointerClickHandler>(
        events->ObjectUnder(CentreOf(Get(path))));
}

void GameScreenHarness::QuickTap(std::string_view path) {
    const engine::Vector2 at = CentreOf(Get(path));
    // Both events are queued before the single step, which is what sets this apart from Tap.
    // Nothing checks what lies at the point.
    session->world.GetInput().PressPointer(at);
    session->world.GetInput().ReleasePointer(at);
    Step();
}

void GameScreenHarness::PressBack() {
    PressKey(engine::Key::Back);
}

void GameScreenHarness::Type(std::string_view text) {
    session->world.GetInput().EnterText(text);
    Step();
}

void GameScreenHarness::PressKey(engine::Key key) {
    session->world.GetInput().PressKey(key);
    Step();
}

void GameScreenHarness::ClickAt(std::string_view path, int clicks) {
    const engine::Vector2 at = CentreOf(Get(path));
    session->world.GetInput().PressPointer(at, clicks);
    Step();
    session->world.GetInput().ReleasePointer(at);
    Step();
}

void GameScreenHarness::Hold(std::string_view path, double seconds) {
    const engine::Vector2 at = CentreOf(Get(path));
    session->world.GetInput().PressPointer(at);
    // Steps whole frames until the time is reached, so it rounds up: 0.04 seconds takes three
    // frames. Zero seconds puts no frame between press and release.
    for (double held = 0; held < seconds; held += FrameSeconds) Step();
    session->world.GetInput().ReleasePointer(at);
    Step();
}

void GameScreenHarness::PassGrownUpsGate() {
    // The extra 0.1 seconds, about six frames, keeps the hold clear of the exact limit, where
    // rounding in the summed frame times could decide the outcome.
    Hold("Gate/Panel/Image/Hold", GrownUpsGate::HoldSeconds + 0.1);
}

void GameScreenHarness::Wheel(std::string_view path, float steps) {
    // The pointer is moved first because the scroll carries no position of its own. Both take
    // effect in the same step.
    session->world.GetInput().MovePointer(CentreOf(Get(path)));
    session->world.GetInput().Scroll(steps);
    Step();
}

// Takes three frames: press, move, release. The move has a frame to itself, so the drag is seen
// while the pointer is still down.
void GameScreenHarness::Swipe(float fromX, float toX) {
    const float y = static_cast<float>(session->screen.Height()) / 2;
    session->world.GetInput().PressPointer({fromX, y});
    Step();
    session->world.GetInput().MovePointer({toX, y});
    Step();
    session->world.GetInput().ReleasePointer({toX, y});
    Step();
}
