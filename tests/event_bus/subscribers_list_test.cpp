/*
 * Checks that removing a subscriber takes out only its first match, at once on an idle list but by
 * nulling the slot while Executing is set, with a, b, a, c as the starting order.
 */
#include "event_bus/subscribers_list.h"

#include <gtest/gtest.h>

using EventBusSystem::SubscribersList;

namespace {

struct Entry {};

class SubscribersListTest : public ::testing::Test {
  protected:
    Entry a, b, c, stranger;
    SubscribersList<Entry> list;

    void SetUp() override {
        for (Entry* entry : {&a, &b, &a, &c}) list.Add(entry);
    }
};

TEST_F(SubscribersListTest, IdleRemovalTakesOutTheFirstMatchAtOnce) {
    list.Remove(&a);
    EXPECT_EQ(list.List, (std::vector<Entry*>{&b, &a, &c}));
    list.Remove(&stranger);
    EXPECT_EQ(list.List, (std::vector<Entry*>{&b, &a, &c}));
}

TEST_F(SubscribersListTest, RemovalDuringAWalkBlanksTheSlotUntilCleanup) {
    list.Executing = true;
    list.Remove(&a);
    list.Remove(&c);
    list.Remove(&stranger);
    EXPECT_EQ(list.List, (std::vector<Entry*>{nullptr, &b, &a, nullptr}));

    // Executing is cleared before Cleanup, which then squeezes out both null slots and keeps b
    // ahead of the second a.
    list.Executing = false;
    list.Cleanup();
    EXPECT_EQ(list.List, (std::vector<Entry*>{&b, &a}));
}

TEST_F(SubscribersListTest, CleanupWithoutABlankedSlotChangesNothing) {
    list.Executing = true;
    list.Remove(&stranger);
    list.Executing = false;
    list.Cleanup();
    EXPECT_EQ(list.List, (std::vector<Entry*>{&a, &b, &a, &c}));
}

} // namespace
