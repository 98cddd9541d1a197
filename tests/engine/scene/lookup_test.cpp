/*
 * Checks how objects and components are found in a tree that has both visible and hidden parts,
 * and how a clone's handles are redirected. Searches made from the world skip whatever is inactive
 * in the hierarchy, while child and path lookups made from an object see it. The clone tests copy
 * an object in a running world and then change or destroy one side to show that the other is
 * unaffected.
 */
#include "engine/scene/recorder.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::NewJournal;
using engine::testing::Recorder;

namespace {

// An empty component that gives the lookups by type something to find.
class Marker : public Cloneable<Marker> {};

struct LookupTest : ::testing::Test {
    World world{std::make_unique<ManualClock>()};

    void SetUp() override {
        // The hidden page is created first on purpose: a search that ignored the active flag would
        // meet its row before the visible one. The markers sit on objects with different names,
        // Row under the hidden page and Label under the visible one, so the name tells which was
        // found.
        world.RegisterScreen("screen", [](Scene& scene) {
            GameObject& canvas = scene.CreateRoot("Canvas");
            GameObject& hiddenPage = canvas.CreateChild("Page_1");
            hiddenPage.SetActive(false);
            GameObject& hiddenRow = hiddenPage.CreateChild("Row");
            hiddenRow.SetTag("Entry");
            hiddenRow.AddComponent<Marker>();
            GameObject& page = canvas.CreateChild("Page_0");
            GameObject& row = page.CreateChild("Row");
            row.SetTag("Entry");
            row.CreateChild("Label").AddComponent<Marker>();
        });
        world.LoadScreen("screen");
    }
};

} // namespace

TEST_F(LookupTest, FindByNameAndTagSkipInactiveObjects) {
    GameObject* visibleRow = world.Find("Canvas/Page_0/Row");
    ASSERT_NE(visibleRow, nullptr);
    EXPECT_EQ(world.Find("Row"), visibleRow) << "the row under the hidden page comes first in the tree";
    EXPECT_EQ(world.FindWithTag("Entry"), visibleRow);
    // The other tagged row has its own flag set and is hidden only by its parent, so the count of
    // 1 shows that activity in the whole hierarchy decides.
    EXPECT_EQ(world.FindGameObjectsWithTag("Entry").size(), 1u);
    EXPECT_EQ(world.Find("Page_1"), nullptr);
    EXPECT_EQ(world.Find("Canvas/Page_1/Row"), nullptr);
    EXPECT_EQ(world.Find("Nothing"), nullptr);
}

TEST_F(LookupTest, ChildAndPathLookupsSeeInactiveObjects) {
    GameObject& canvas = *world.Find("Canvas");
    ASSERT_NE(canvas.FindChild("Page_1"), nullptr);
    EXPECT_EQ(canvas.FindChild("Row"), nullptr) << "only direct children";
    EXPECT_NE(canvas.FindPath("Page_1/Row"), nullptr);
    EXPECT_EQ(canvas.FindPath("Page_1/Missing"), nullptr);
}

TEST_F(LookupTest, ComponentInChildrenSearchesItselfFirstThenDepthFirstSkippingInactive) {
    GameObject& canvas = *world.Find("Canvas");
    Marker* found = canvas.GetComponentInChildren<Marker>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetGameObject().Name(), "Label");
    // Passing true includes inactive objects. Depth first, the row under Page_1 then comes before
    // the label under Page_0.
    EXPECT_EQ(canvas.GetComponentInChildren<Marker>(true)->GetGameObject().Name(), "Row");
    EXPECT_EQ(canvas.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(canvas.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), found);
}

TEST_F(LookupTest, TagAndActiveChangesAreSeenAtOnce) {
    // The page is reached through its parent because a search from the world does not return an
    // inactive object.
    world.Find("Canvas")->FindChild("Page_1")->SetActive(true);
    EXPECT_EQ(world.FindGameObjectsWithTag("Entry").size(), 2u);
    // One flag at the root hides both rows, though neither row's own flag changes.
    world.Find("Canvas")->SetActive(false);
    EXPECT_EQ(world.FindWithTag("Entry"), nullptr);
}

namespace {

// Holds a handle into its own tree and one outside, as list rows point at their labels and their screen.
class Linked : public Cloneable<Linked> {
  public:
    ObjectRef<GameObject> label;
    ObjectRef<GameObject> outside;
    std::vector<int> values{1, 2, 3};
    // Runs on the copy, whose handles still point where the template's do. Remap gives the
    // counterpart for an object inside the cloned tree and returns other handles unchanged;
    // without it the copy's label would be the template's.
    void OnCloned(const CloneMap& map) override {
        label = map.Remap(label);
        outside = map.Remap(outside);
    }
};

} // namespace

TEST(Instantiate, CloneSharesNothingWithItsTemplate) {
    World world{std::make_unique<ManualClock>()};
    auto journal = NewJournal();
    world.RegisterScreen("s", [&](Scene& scene) {
        GameObject& list = scene.CreateRoot("List");
        GameObject& templateRow = list.CreateChild("Row");
        templateRow.SetTag("Entry");
        GameObject& label = templateRow.CreateChild("Text");
        // A flag that differs from the default shows that the clone takes it over.
        label.SetActive(false);
        Linked& linked = templateRow.AddComponent<Linked>();
        linked.label = &label;
        linked.outside = &list;
        templateRow.AddComponent<Recorder>(journal, "row");
    });
    world.LoadScreen("s");
    world.Step(0.016);
    journal->clear();

    GameObject& list = *world.Find("List");
    GameObject& original = *list.FindChild("Row");
    GameObject& copy = world.Instantiate(original, &list);
    // Renamed so that a lookup of "Row" under the list can mean only the template.
    copy.SetName("1");

    EXPECT_EQ(*journal, (std::vector<std::string>{"row.Awake", "row.OnEnable"})) << "a clone wakes at once";
    EXPECT_EQ(copy.Tag(), "Entry");
    ASSERT_NE(copy.FindChild("Text"), nullptr);
    EXPECT_NE(copy.FindChild("Text"), original.FindChild("Text"));
    EXPECT_FALSE(copy.FindChild("Text")->ActiveSelf());

    Linked& copied = *copy.GetComponent<Linked>();
    EXPECT_NE(&copied, original.GetComponent<Linked>());
    EXPECT_EQ(copied.label.Get(), copy.FindChild("Text")) << "handles inside the tree follow into the clone";
    EXPECT_EQ(copied.outside.Get(), &list) << "handles outside it stay";
    // The copy now holds four values and the template must still hold three, so the vector itself
    // was copied.
    copied.values.push_back(4);
    EXPECT_EQ(original.GetComponent<Linked>()->values.size(), 3u);

    world.Destroy(original);
    EXPECT_TRUE(copied.label) << "destroying the template leaves the clone alone";
    EXPECT_EQ(list.ChildCount(), 1u);
}

TEST(Instantiate, CloneOfRootGetsCloneSuffixInActiveScene) {
    World world{std::make_unique<ManualClock>()};
    world.RegisterScreen("s", [](Scene& scene) { scene.CreateRoot("Prefab"); });
    world.LoadScreen("s");
    GameObject& copy = world.Instantiate(*world.Find("Prefab"));
    EXPECT_EQ(copy.Name(), "Prefab(Clone)");
    EXPECT_EQ(copy.GetScene(), world.ActiveScene());
}
