/*
 * Tests the small parts around the boot: SceneLoader with its announcement over the event bus, the
 * start of the cloud services, and the component that keeps an object across screens. What matters
 * in nearly all of them is timing within a frame, so the tests step one frame at a time and check
 * the state in between. SceneChangeListener records the state at the very moment of an
 * announcement, which could not be told afterwards.
 */
#include "core/boot/cloud_services_init.h"
#include "core/boot/dont_desntroy_init.h"
#include "core/boot/i_scene_change_handler.h"
#include "core/boot/scene_loader.h"
#include "core/boot_world.h"
#include "engine/base/log.h"
#include "engine/platform/cloud_services.h"
#include "event_bus/event_bus.h"
#include "event_bus/subscribes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Notes, for each announced change of screen, which screen was active and whether it had started.
class SceneChangeListener final : public EventBusSystem::Subscribes<EventBusSystem::ISceneChangeHandler> {
  public:
    explicit SceneChangeListener(const BootWorld& boot) : boot(boot) {
        EventBusSystem::EventBus::Subscribe(this);
    }
    // The bus was given this object's address and must not keep it once the object is gone.
    ~SceneChangeListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    // A copy would never have subscribed, yet its destructor would unsubscribe.
    SceneChangeListener(const SceneChangeListener&) = delete;
    SceneChangeListener& operator=(const SceneChangeListener&) = delete;

    void OnSceneChange() override {
        // The marker is searched for in the whole world. With none present, or one that has not
        // started, only the screen's name is noted, such as "next"; a started one gives "boot
        // started".
        const auto* marker = boot.world.FindObjectOfType<StartMarker>();
        heard.push_back(boot.ActiveScreen() + (marker && marker->HasStarted() ? " started" : ""));
    }

    // Put on the screen that is opened, to tell whether it had started when the change was heard.
    class StartMarker final : public engine::Cloneable<StartMarker> {};

    std::vector<std::string> heard;

  private:
    // Only a reference, so a listener has to be declared after its world.
    const BootWorld& boot;
};

} // namespace

TEST(SceneLoader, OpensTheScreenAndAnnouncesItBeforeTheScreenStarts) {
    struct Case {
        engine::LoadSceneMode mode;
        bool bootStaysOpen;
    };
    for (const auto [mode, bootStaysOpen] :
         std::vector<Case>{{engine::LoadSceneMode::Single, false}, {engine::LoadSceneMode::Additive, true}}) {
        BootWorld boot;
        boot.world.RegisterScreen("next", [](engine::Scene& scene) {
            scene.CreateRoot("Marker").AddComponent<SceneChangeListener::StartMarker>();
        });
        // SceneLoader::Instance() below throws until the module has been registered by a start-up.
        ASSERT_TRUE(boot.Boot({&boot.AddModule<SceneLoader>(0)}));
        SceneChangeListener listener(boot);

        // Called between frames, so the screen opens at once and the announcement comes before the
        // frame in which its marker starts.
        SceneLoader::Instance().OpenScene("next", mode);
        boot.StepFrames(1);

        // An additive screen does not become the active one, so the name heard is still "boot"
        // although "next" has been opened.
        EXPECT_EQ(listener.heard, (std::vector<std::string>{bootStaysOpen ? "boot" : "next"}));
        EXPECT_NE(boot.world.FindScene("next"), nullptr);
        EXPECT_EQ(boot.world.FindScene("boot") != nullptr, bootStaysOpen);
        EXPECT_TRUE(boot.world.FindObjectOfType<SceneChangeListener::StartMarker>()->HasStarted());
    }
}

TEST(SceneLoader, AskedDuringAFrameTheScreenOpensAtItsEndAfterTheAnnouncement) {
    BootWorld boot;
    boot.world.RegisterScreen("next", [](engine::Scene&) {});
    ASSERT_TRUE(boot.Boot({&boot.AddModule<SceneLoader>(0)}));
    SceneChangeListener listener(boot);
    // This object owns the repeating call and is also the marker, which shows that the boot screen
    // was there and running at the announcement.
    auto& asker =
        boot.world.ActiveScene()->CreateRoot("Asker").AddComponent<SceneChangeListener::StartMarker>();
    // With no delay and 100 s between calls, the request is made once, inside the only frame
    // stepped.
    boot.world.InvokeRepeating(
        asker, [] { SceneLoader::Instance().OpenScene("next", engine::LoadSceneMode::Single); }, 0, 100);
    boot.StepFrames(1);

    // Here the announcement comes while the old screen is still active, unlike a request made
    // between frames, where "next" was active already.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"boot started"}));
    EXPECT_EQ(boot.ActiveScreen(), "next");
}

TEST(CloudServicesInit, StartsTheServicesWithItsEnvironmentWhichCompleteOnTheNextFrameSilently) {
    struct Case {
        std::string environment;
        engine::CloudServicesState after;
    };
    // A name that is refused leaves the services uninitialized again, without an exception or a
    // log line.
    for (const auto& [environment, after] :
         std::vector<Case>{{"production", engine::CloudServicesState::Initialized},
                           {"staging-2", engine::CloudServicesState::Initialized},
                           {"Not a name!", engine::CloudServicesState::Uninitialized},
                           {"", engine::CloudServicesState::Uninitialized}}) {
        BootWorld boot;
        auto& cloud = boot.world.ActiveScene()->CreateRoot("CloudServices").AddComponent<CloudServicesInit>();
        // Has to be set before the first frame, in which the component starts the services.
        cloud.Environment = environment;
        engine::LogCapture log;
        boot.StepFrames(1);
        EXPECT_EQ(engine::CloudServices::State(), engine::CloudServicesState::Initializing) << environment;

        boot.StepFrames(1);
        EXPECT_EQ(engine::CloudServices::State(), after) << environment;
        EXPECT_EQ(engine::CloudServices::EnvironmentName(),
                  after == engine::CloudServicesState::Initialized ? environment : "")
            << environment;
        // Nothing may be left waiting once the start has ended, whether it succeeded or not.
        EXPECT_EQ(boot.world.Routines().Count(), 0u) << environment;
        EXPECT_TRUE(log.Texts().empty()) << environment;
    }
}

TEST(CloudServicesInit, TheEnvironmentIsProductionUnlessTheScreenSaysOtherwise) {
    EXPECT_EQ(CloudServicesInit().Environment, "production");
}

TEST(CloudServices, AStartFromTheFramesFirstPhaseStillCompletesOnlyOnTheNextFrame) {
    BootWorld boot;
    std::shared_ptr<const engine::CloudServicesTask> task;
    // A start from the input phase has the rest of its frame still ahead, which is where it could
    // complete too early.
    const int hook = boot.world.AddFrameHook(engine::FramePhase::Input, [&] {
        // The hook runs in every frame; without the test for null the second frame would start
        // again and replace the task being watched.
        if (!task) task = engine::CloudServices::InitializeAsync(boot.world, {});
    });
    boot.StepFrames(1);
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->IsCompleted());
    // Asking for the result too early is an error, not a wait.
    EXPECT_THROW(task->GetResult(), std::logic_error);

    boot.StepFrames(1);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_NO_THROW(task->GetResult());
    // The hook refers to the local `task`, which is destroyed before the world, so it is removed
    // first.
    boot.world.RemoveFrameHook(hook);
}

TEST(DontDesntroyInit, ItsObjectOutlivesTheChangeOfScreenAndItsNeighboursDoNot) {
    BootWorld boot;
    boot.world.RegisterScreen("first", [](engine::Scene& scene) {
        scene.CreateRoot("Kept").AddComponent<DontDesntroyInit>();
        scene.CreateRoot("Left");
    });
    boot.world.LoadScreen("first");
    // No frame is stepped between the two loads, so the object must be protected as soon as its
    // screen is loaded. "Left" shows that the screen really was replaced.
    boot.world.LoadScreen("game");

    EXPECT_NE(boot.world.Find("Kept"), nullptr);
    EXPECT_EQ(boot.world.Find("Left"), nullptr);
}
