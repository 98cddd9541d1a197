/*
 * Drives a World through screen loads and single frames and checks which lifecycle hooks run, and
 * in what order. Recorder components append lines to one shared journal, and the tests clear it
 * between phases so that an expectation covers only what happened since. A load asked for between
 * frames has built and woken the screen by the time LoadScreen returns, while Start and Update
 * wait for the next Step. The later tests change the tree, throw or ask for a load from inside a
 * hook, where the world is in the middle of a walk.
 */
#include "engine/base/log.h"
#include "engine/scene/recorder.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Journal;
using engine::testing::NewJournal;
using engine::testing::Recorder;
using Lines = std::vector<std::string>;

namespace {

struct LifecycleTest : ::testing::Test {
    World world{std::make_unique<ManualClock>()};
    // Members are destroyed in reverse order, so this handle goes before the world. Recorders torn
    // down with the world can still write, because each holds its own share of the vector.
    Journal journal = NewJournal();

    // The builder runs inside LoadScreen, so pointers a test captures from it are set, and the
    // first hooks have run, when this returns.
    void OpenScreen(ScreenBuilder builder) {
        world.RegisterScreen("screen", std::move(builder));
        world.LoadScreen("screen");
    }
};

} // namespace

TEST_F(LifecycleTest, ScreenRunsAwakeAndEnableWhenOpenedAndStartBeforeFirstUpdate) {
    OpenScreen([&](Scene& scene) {
        GameObject& root = scene.CreateRoot("Root");
        root.AddComponent<Recorder>(journal, "root");
        root.CreateChild("Child").AddComponent<Recorder>(journal, "child");
        // Nothing runs while the screen is still being built.
        EXPECT_TRUE(journal->empty());
    });
    // Awake and OnEnable run as a pair on each object, parent before child; the child's Awake does
    // not come before the root's OnEnable.
    EXPECT_EQ(*journal, (Lines{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

    journal->clear();
    world.Step(0.016);
    // Start works differently from the waking pair: every pending Start runs before the first
    // Update, so an Update can rely on its neighbours having started.
    EXPECT_EQ(*journal, (Lines{"root.Start", "child.Start", "root.Update", "child.Update"}));

    journal->clear();
    world.Step(0.016);
    EXPECT_EQ(*journal, (Lines{"root.Update", "child.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* hidden = nullptr;
    OpenScreen([&](Scene& scene) {
        hidden = &scene.CreateRoot("Hidden");
        // The flag is cleared while the screen is still being built, so the object is already
        // inactive when the waking pass would reach it.
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(journal, "hidden");
    });
    world.Step(0.016);
    EXPECT_TRUE(journal->empty());

    // Activation between frames runs Awake and OnEnable before SetActive returns; only Start is
    // left for the next Step.
    hidden->SetActive(true);
    EXPECT_EQ(*journal, (Lines{"hidden.Awake", "hidden.OnEnable"}));
    journal->clear();
    world.Step(0.016);
    EXPECT_EQ(*journal, (Lines{"hidden.Start", "hidden.Update"}));

    journal->clear();
    // The flag ends as it began, yet both hooks are expected: each change acts at once and is not
    // merely compared at the next frame.
    hidden->SetActive(false);
    hidden->SetActive(true);
    world.Step(0.016);
    // Awake and Start run once in a life; enable and disable follow the active flag.
    EXPECT_EQ(*journal, (Lines{"hidden.OnDisable", "hidden.OnEnable", "hidden.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNeitherStartedNorUpdated) {
    Recorder* recorder = nullptr;
    OpenScreen([&](Scene& scene) {
        recorder = &scene.CreateRoot("Root").AddComponent<Recorder>(journal, "r");
        // Unlike an inactive object, a disabled component still gets its Awake. Only OnEnable, and
        // with it Start and Update, is held back.
        recorder->SetEnabled(false);
    });
    world.Step(0.016);
    EXPECT_EQ(*journal, (Lines{"r.Awake"}));
    journal->clear();
    // The Start missed in the first frame is still owed, so the next Step runs it before the first
    // Update.
    recorder->SetEnabled(true);
    world.Step(0.016);
    EXPECT_EQ(*journal, (Lines{"r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableAndDestroyAtOnceAndFreesAtFrameEnd) {
    GameObject* doomed = nullptr;
    OpenScreen([&](Scene& scene) {
        doomed = &scene.CreateRoot("Doomed");
        doomed->AddComponent<Recorder>(journal, "parent");
        doomed->CreateChild("Child").AddComponent<Recorder>(journal, "child");
    });
    world.Step(0.016);
    // Both handles are taken while the tree is alive. A raw pointer could not tell afterwards that
    // its object is gone.
    ObjectRef<GameObject> handle(doomed);
    ObjectRef<GameObject> childHandle(doomed->FindChild("Child"));
    journal->clear();

    // The subtree is walked twice, first for OnDisable and then for OnDestroy, so the child is
    // already disabled when the parent's OnDestroy runs.
    world.Destroy(*doomed);
    EXPECT_EQ(*journal,
              (Lines{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(world.ActiveScene()->FindRoot("Doomed"), nullptr) << "detached at once";

    journal->clear();
    // This frame frees the objects. An empty journal shows that the hooks already run are not
    // repeated and that no Update reaches the dead tree.
    world.Step(0.016);
    EXPECT_TRUE(journal->empty());
}

TEST_F(LifecycleTest, DestroyingObjectsDuringUpdateWalkIsSafe) {
    std::vector<GameObject*> rows;
    OpenScreen([&](Scene& scene) {
        GameObject& list = scene.CreateRoot("List");
        for (int index = 0; index < 4; ++index) {
            GameObject& row = list.CreateChild(std::to_string(index));
            row.AddComponent<Recorder>(journal, "row" + std::to_string(index));
            rows.push_back(&row);
        }
    });
    world.Step(0.016);
    journal->clear();
    // Row 0 destroys itself and the row after it, and adds a new row, while the frame walks the list.
    rows[0]->GetComponent<Recorder>()->onUpdate = [&](Recorder& self) {
        World& running = self.GetWorld();
        GameObject& list = *self.GetGameObject().Parent();
        running.Destroy(*rows[1]);
        list.CreateChild("new").AddComponent<Recorder>(journal, "new");
        // The callback now running is a member of the component destroyed here, so it depends on
        // the memory being kept until the frame ends.
        running.Destroy(self.GetGameObject());
    };
    world.Step(0.016);
    // Row 1 dies before its turn and gets no Update. The new row wakes as soon as its component is
    // added, but its Start and first Update wait for the next frame. The walk then goes on to rows
    // 2 and 3 although two of its entries have gone.
    EXPECT_EQ(*journal, (Lines{"row0.Update", "row1.OnDisable", "row1.OnDestroy", "new.Awake", "new.OnEnable",
                               "row0.OnDisable", "row0.OnDestroy", "row2.Update", "row3.Update"}));
    journal->clear();
    world.Step(0.016);
    EXPECT_EQ(*journal, (Lines{"new.Start", "row2.Update", "row3.Update", "new.Update"}));
    // Four rows, less the two destroyed, plus the new one: 4 - 2 + 1 = 3.
    EXPECT_EQ(world.Find("List")->ChildCount(), 3u);
}

TEST_F(LifecycleTest, FailingUpdateIsLoggedAndOthersStillRun) {
    LogCapture log;
    OpenScreen([&](Scene& scene) {
        scene.CreateRoot("Bad").AddComponent<Recorder>(journal, "bad").onUpdate = [](Recorder&) {
            throw std::runtime_error("broken behaviour");
        };
        scene.CreateRoot("Good").AddComponent<Recorder>(journal, "good");
    });
    world.Step(0.016);
    EXPECT_TRUE(log.Contains("broken behaviour"));
    // Bad is created first, so it throws before Good has its turn. Good can be the last line only
    // if the exception is caught for each component and does not end the walk.
    EXPECT_EQ(journal->back(), "good.Update");
}

TEST_F(LifecycleTest, SingleLoadReplacesScreensButKeepsSurvivors) {
    world.RegisterScreen("boot", [&](Scene& scene) {
        scene.CreateRoot("Module").AddComponent<Recorder>(journal, "module");
        scene.CreateRoot("Bar").AddComponent<Recorder>(journal, "bar");
    });
    world.RegisterScreen(
        "game", [&](Scene& scene) { scene.CreateRoot("Game").AddComponent<Recorder>(journal, "game"); });
    world.LoadScreen("boot");
    // This has to come before the next load: a root still in the boot screen would be closed with
    // it, as Bar is.
    world.DontDestroyOnLoad(*world.Find("Module"));
    world.Step(0.016);
    journal->clear();

    world.LoadScreen("game");
    // The old screen is torn down completely before the new one wakes. The module has no line here
    // because it was moved, not destroyed and built again.
    EXPECT_EQ(*journal, (Lines{"bar.OnDisable", "bar.OnDestroy", "game.Awake", "game.OnEnable"}));
    EXPECT_NE(world.Find("Module"), nullptr);
    EXPECT_EQ(world.Find("Bar"), nullptr);
    EXPECT_EQ(world.ActiveScene()->Name(), "game");

    journal->clear();
    world.Step(0.016);
    // The survivor is updated ahead of the new screen's object and is not started a second time.
    EXPECT_EQ(*journal, (Lines{"game.Start", "module.Update", "game.Update"}));
}

TEST_F(LifecycleTest, LoadAskedDuringFrameOpensAtItsEndAndAdditiveKeepsTheOld) {
    world.RegisterScreen("first", [&](Scene& scene) {
        scene.CreateRoot("First").AddComponent<Recorder>(journal, "first").onUpdate = [](Recorder& self) {
            self.GetWorld().LoadScreen("overlay", LoadSceneMode::Additive);
            self.onUpdate = nullptr;
        };
    });
    world.RegisterScreen("overlay", [&](Scene& scene) { scene.CreateRoot("Overlay"); });
    world.LoadScreen("first");
    world.Step(0.016);
    // Both screens are present after the single Step in which the load was asked for, and the
    // additive one does not take over as the active scene.
    EXPECT_EQ(world.Scenes().size(), 2u);
    EXPECT_NE(world.Find("First"), nullptr);
    EXPECT_NE(world.Find("Overlay"), nullptr);
    EXPECT_EQ(world.ActiveScene()->Name(), "first");
}

TEST_F(LifecycleTest, UnknownScreenIsLoggedAndNothingCloses) {
    LogCapture log;
    OpenScreen([&](Scene& scene) { scene.CreateRoot("Kept"); });
    // The name is checked before the current screen is closed, so a failed load leaves the player
    // where they were.
    world.LoadScreen("nowhere");
    EXPECT_TRUE(log.Contains("nowhere"));
    EXPECT_NE(world.Find("Kept"), nullptr);
}

TEST_F(LifecycleTest, WorldShutdownDestroysEverything) {
    // A world of its own on the heap lets the test choose when it dies and read the journal
    // afterwards, which the fixture's world does not allow.
    auto shortLived = std::make_unique<World>(std::make_unique<ManualClock>());
    shortLived->RegisterScreen(
        "s", [&](Scene& scene) { scene.CreateRoot("A").AddComponent<Recorder>(journal, "a"); });
    shortLived->LoadScreen("s");
    shortLived->Step(0.016);
    journal->clear();
    shortLived.reset();
    EXPECT_EQ(*journal, (Lines{"a.OnDisable", "a.OnDestroy"}));
}

namespace {
// Keeps its root alive across screens from its Awake, as service objects do.
class SurvivesFromAwake : public Cloneable<SurvivesFromAwake> {
  public:
    void Awake() override { GetWorld().DontDestroyOnLoad(GetGameObject()); }
};
} // namespace

// Awake here takes its own root out of the scene while the world is still waking that scene's
// roots. In a walk by index, removing Service from place 0 would move Next into place 0, and a
// step on to place 1 would pass over it.
TEST_F(LifecycleTest, RootMovedToThePersistentScreenInAwakeDoesNotMakeTheNextRootMissItsWake) {
    OpenScreen([&](Scene& scene) {
        scene.CreateRoot("Service").AddComponent<SurvivesFromAwake>();
        scene.CreateRoot("Next").AddComponent<Recorder>(journal, "next");
    });
    EXPECT_EQ(*journal, (Lines{"next.Awake", "next.OnEnable"}));
    EXPECT_NE(world.PersistentScene().FindRoot("Service"), nullptr);
}
