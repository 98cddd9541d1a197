#include "engine/ui/event_listeners.h"
#include "ui_test_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
using ListenersTest = engine::testing::UiTestWorld;

} // namespace

TEST_F(ListenersTest, ListenersKeepWhatTheyHoldInTheirCapturesFromCallToCall) {
    EventListeners<int> listeners;
    int freeTotal = 0;
    int boundTotal = 0;
    listeners.AddListener([sum = 0, &freeTotal](int value) mutable { freeTotal = sum += value; });
    listeners.AddListener(
        canvas, std::function<void(Canvas&, int)>(
                    [sum = 0, &boundTotal](Canvas&, int value) mutable { boundTotal = sum += value; }));
    for (int value : {1, 2, 4}) listeners.Invoke(value);
    EXPECT_EQ(freeTotal, 7);
    EXPECT_EQ(boundTotal, 7);
}

TEST_F(ListenersTest, ARunningListenerMayRemoveEveryListener) {
    EventListeners<> listeners;
    Lines ran;
    // Long enough to live on the heap, so reading it after the removal would be caught by the sanitizer.
    listeners.AddListener([&, name = std::string("the listener that removes them all")] {
        listeners.RemoveAllListeners();
        ran.push_back(name);
    });
    listeners.AddListener([&] { ran.push_back("second"); });

    listeners.Invoke();
    // The call that removed them still runs them all; the next runs none.
    EXPECT_EQ(ran, (Lines{"the listener that removes them all", "second"}));
    EXPECT_EQ(listeners.Count(), 0u);
    listeners.Invoke();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ListenersTest, ListenersAddedDuringACallRunFromTheNextCall) {
    EventListeners<> listeners;
    Lines ran;
    listeners.AddListener([&, calls = 0, name = std::string("the listener that adds many more")]() mutable {
        // Enough to move the stored listeners to new storage while this one runs.
        if (++calls == 1)
            for (int index = 0; index < 64; ++index) listeners.AddListener([&] { ran.push_back("added"); });
        ran.push_back(name + " " + std::to_string(calls));
    });

    listeners.Invoke();
    EXPECT_EQ(ran, (Lines{"the listener that adds many more 1"}));
    listeners.Invoke();
    ASSERT_EQ(ran.size(), 66u);
    EXPECT_EQ(ran[1], "the listener that adds many more 2");
    EXPECT_EQ(ran.back(), "added");
}

TEST_F(ListenersTest, ACopyRunsListenersOfItsOwn) {
    EventListeners<> original;
    Lines ran;
    original.AddListener([&, calls = 0]() mutable { ran.push_back(std::to_string(++calls)); });
    original.Invoke();

    // The copy starts from the state at the copy and goes on apart from the original.
    EventListeners<> copy = original;
    copy.Invoke();
    copy.Invoke();
    original.Invoke();
    EXPECT_EQ(ran, (Lines{"1", "2", "3", "2"}));
    copy.RemoveAllListeners();
    EXPECT_EQ(original.Count(), 1u);
}
