/*
 * Checks that ServerTime gives the world's wall clock as a local date, or a fixed date when one is
 * switched on. Each test boots the module through a module manager and reads the date. It then
 * steps the world far ahead and reads again.
 */
#include "core/core_world.h"
#include "core/modules/module_manager.h"
#include "core/services/server_time.h"

#include <gtest/gtest.h>

namespace {

// A year and a month on, as far as the device clock is concerned.
constexpr double muchLater = 400 * 86400.0;

// Both settings are in place before StartInitialize, and one stepped frame is enough for
// Initialized to hold afterwards. The manager lives only inside this function, while the module
// stays usable through core.
ServerTime& BootServerTime(CoreWorld& core, bool isUsingCustomDate, const UDateTime& customDate = {}) {
    ServerTime& serverTime = core.AddModule<ServerTime>(0);
    serverTime.SetUsingCustomDate(isUsingCustomDate);
    serverTime.SetCustomDate(customDate);
    VeltorCore::ModuleManager manager(ModuleRefs{&serverTime});
    VeltorCore::ModuleManager::StartInitialize();
    core.StepFrames(1);
    return serverTime;
}

} // namespace

TEST(ServerTime, GivesTheDevicesLocalDateTime) {
    CoreWorld core;
    ServerTime& serverTime = BootServerTime(core, false);
    EXPECT_TRUE(ServerTime::Initialized());

    const engine::DateTime before = serverTime.GetDate();
    EXPECT_EQ(before, engine::DateTime::Local(core.world.Clock().WallTime()));
    core.world.Step(muchLater);
    const engine::DateTime after = serverTime.GetDate();
    EXPECT_EQ(after, engine::DateTime::Local(core.world.Clock().WallTime()));
    EXPECT_NE(after, before);
}

TEST(ServerTime, ACustomDateReplacesTheDeviceClock) {
    CoreWorld core;
    const UDateTime custom(engine::DateTime{2020, 1, 2, 3, 4, 5, 0});
    ServerTime& serverTime = BootServerTime(core, true, custom);
    EXPECT_TRUE(ServerTime::Initialized());

    EXPECT_EQ(serverTime.GetDate(), custom.dateTime);
    // The same jump that moves the device's date has to leave the custom one alone.
    core.world.Step(muchLater);
    EXPECT_EQ(serverTime.GetDate(), custom.dateTime);
}
