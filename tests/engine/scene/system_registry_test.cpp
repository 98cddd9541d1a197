/*
 * Checks that a system can be looked up by the interface it was registered under for as long as
 * its registration handle lives. Registering returns a handle that owns the entry, and destroying,
 * resetting or overwriting the handle removes it. The tests end handles in different orders and
 * compare what the registry returns after each step.
 */
#include "engine/scene/system_registry.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

using engine::SystemRegistration;
using engine::SystemRegistry;

struct IDice {
    virtual ~IDice() = default;
    virtual int Roll() = 0;
};
struct IClockFace {
    virtual ~IClockFace() = default;
};
// Two unrelated bases let a single object be registered under two kinds.
struct Dice final : IDice, IClockFace {
    int Roll() override { return 4; }
};

TEST(SystemRegistry, ASystemIsFoundByItsKindWhileItsRegistrationLives) {
    SystemRegistry systems;
    Dice dice;
    {
        // The inner block ends the handle's life, and its destructor is what removes the entry
        // checked below.
        const SystemRegistration registration = systems.Register<IDice>(dice);
        EXPECT_EQ(systems.Get<IDice>(), &dice);
        EXPECT_EQ(systems.Get<Dice>(), nullptr) << "found by the kind it was registered as";
        EXPECT_TRUE(registration.Active());
    }
    EXPECT_EQ(systems.Get<IDice>(), nullptr);
}

TEST(SystemRegistry, OneObjectUnderTwoKindsIsTwoRegistrations) {
    SystemRegistry systems;
    Dice dice;
    SystemRegistration asDice = systems.Register<IDice>(dice);
    const SystemRegistration asClock = systems.Register<IClockFace>(dice);
    asDice.Reset();
    EXPECT_EQ(systems.Get<IDice>(), nullptr);
    // The cast yields the address of the IClockFace part, which need not be the address of the
    // whole object.
    EXPECT_EQ(systems.Get<IClockFace>(), static_cast<IClockFace*>(&dice));
}

// A later registration stands in for an earlier one; whichever goes first, the one left is in force and
// nothing gone is ever found.
TEST(SystemRegistry, ALaterRegistrationStandsInAndTheEarlierReturnsInEitherOrder) {
    for (const bool laterGoesFirst : {true, false}) {
        SCOPED_TRACE(laterGoesFirst ? "the later goes first" : "the earlier goes first");
        SystemRegistry systems;
        Dice own, lent;
        // Held in optionals so that either can be destroyed first; plain locals would always go in
        // reverse order.
        std::optional<SystemRegistration> earlier = systems.Register<IDice>(own);
        std::optional<SystemRegistration> later = systems.Register<IDice>(lent);
        EXPECT_EQ(systems.Get<IDice>(), &lent);
        (laterGoesFirst ? later : earlier).reset();
        // If the later one goes first, the lookup falls back to own. If the earlier one goes
        // first, lent stays in force and own must not come back afterwards.
        EXPECT_EQ(systems.Get<IDice>(), laterGoesFirst ? &own : &lent);
        (laterGoesFirst ? earlier : later).reset();
        EXPECT_EQ(systems.Get<IDice>(), nullptr);
    }
}

TEST(SystemRegistry, AMovedRegistrationIsOwnedOnceAndAnOverwrittenOneUnregisters) {
    SystemRegistry systems;
    Dice first, second;
    SystemRegistration held = systems.Register<IDice>(first);
    SystemRegistration moved = std::move(held);
    EXPECT_FALSE(held.Active()); // NOLINT(bugprone-use-after-move): the moved-from handle is the point
    held.Reset();
    EXPECT_EQ(systems.Get<IDice>(), &first) << "the moved-from handle unregisters nothing";

    SystemRegistration other = systems.Register<IClockFace>(second);
    // Assigning over a live handle first ends the IDice entry it held, then takes over the
    // IClockFace one.
    moved = std::move(other);
    EXPECT_EQ(systems.Get<IDice>(), nullptr) << "the overwritten registration went";
    EXPECT_EQ(systems.Get<IClockFace>(), static_cast<IClockFace*>(&second));
    moved.Reset();
    EXPECT_EQ(systems.Get<IClockFace>(), nullptr);
}

TEST(SystemRegistry, ARegistrationMayOutliveItsWorld) {
    Dice dice;
    // Declared outside the block so that it outlives the world. Once the world is gone the handle
    // reads inactive and Reset has nothing to remove.
    SystemRegistration registration;
    {
        engine::World world{std::make_unique<engine::ManualClock>()};
        registration = world.Register<IDice>(dice);
        EXPECT_EQ(world.GetSystem<IDice>(), &dice);
    }
    EXPECT_FALSE(registration.Active());
    registration.Reset();
}

} // namespace
