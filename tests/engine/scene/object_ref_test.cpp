/*
 * Checks that an ObjectRef turns empty as soon as its target is destroyed, and that moving an
 * object under an inactive parent changes its state at once. The handles are read both before and
 * after the Step that frees the memory, since destruction and freeing are separate moments.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class Plain : public Cloneable<Plain> {};
} // namespace

TEST(ObjectRef, ReadsEmptyOnceItsObjectIsDestroyedOrFreed) {
    World world{std::make_unique<ManualClock>()};
    world.RegisterScreen("s", [](Scene& scene) { scene.CreateRoot("A").AddComponent<Plain>(); });
    world.LoadScreen("s");
    GameObject& object = *world.Find("A");
    ObjectRef<GameObject> objectRef(object);
    ObjectRef<Plain> componentRef(object.GetComponent<Plain>());
    // A handle to a derived type converts to one for its base and follows the same component, so
    // both turn empty together.
    ObjectRef<Component> widened = componentRef;
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(widened);

    // Destroying a component leaves its object, and the handle to that object, alive.
    world.Destroy(*object.GetComponent<Plain>());
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(widened);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(object.GetComponent<Plain>(), nullptr);

    world.Destroy(object);
    EXPECT_FALSE(objectRef);
    // Up to here the memory still existed. After this Step it does not, so the next check shows
    // that the handle can be read without its target.
    world.Step(0.016);
    EXPECT_FALSE(objectRef) << "still empty after the object is freed";
    EXPECT_EQ(ObjectRef<GameObject>(), nullptr);
}

TEST(ObjectRef, SetParentUnderInactiveParentDisablesAndBack) {
    World world{std::make_unique<ManualClock>()};
    world.RegisterScreen("s", [](Scene& scene) {
        scene.CreateRoot("Hidden").SetActive(false);
        scene.CreateRoot("Item").AddComponent<Plain>();
    });
    world.LoadScreen("s");
    GameObject& item = *world.Find("Item");
    // Looked up in the scene's roots because a search from the world skips inactive objects.
    GameObject& hidden = *world.ActiveScene()->FindRoot("Hidden");
    item.SetParent(&hidden);
    EXPECT_FALSE(item.ActiveInHierarchy());
    EXPECT_EQ(world.Find("Item"), nullptr);
    item.SetParent(nullptr);
    EXPECT_TRUE(item.ActiveInHierarchy());
    // Going back to no parent puts the item after the existing roots: Hidden has index 0, Item 1.
    EXPECT_EQ(item.SiblingIndex(), 1);
}
