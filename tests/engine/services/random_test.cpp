/*
 * Tests the seeded generator for repeatable, in-range draws and the scripted one for handing out
 * queued values. Both are used through the shared interface where their rule for empty ranges must
 * agree. Int ranges exclude their upper end, float ranges include it.
 */
#include "engine/services/scripted_random.h"
#include "engine/services/std_random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

using engine::ScriptedRandom;
using engine::StdRandom;

TEST(StdRandom, TheSameSeedRepeatsTheSequence) {
    StdRandom first(7), second(7), other(8);
    std::vector<float> a, b, c;
    for (int i = 0; i < 20; ++i) {
        a.push_back(static_cast<float>(first.Range(0, 1000)) + first.Value());
        b.push_back(static_cast<float>(second.Range(0, 1000)) + second.Value());
        c.push_back(static_cast<float>(other.Range(0, 1000)) + other.Value());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// The twister is the same everywhere; the mapping to a range must be too, or a seed would deal another
// puzzle in the browser build (whose standard library maps differently) than on the desktop.
TEST(StdRandom, ASeedDealsTheSameNumbersWhateverTheStandardLibrary) {
    // These numbers pin the mapping from raw draws to ranges, so changing it fails here even when
    // draws stay in range. The last check is the ninth draw and depends on the eight before it.
    StdRandom random(1);
    std::vector<int> dealt;
    for (int i = 0; i < 8; ++i) dealt.push_back(random.Range(0, 10));
    EXPECT_EQ(dealt, (std::vector<int>{5, 9, 4, 8, 3, 3, 1, 1}));
    EXPECT_EQ(random.Range(-1000, 1000), 759);
}

TEST(StdRandom, IntRangeIsHalfOpenAndReachesEveryValue) {
    StdRandom random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));

    for (int i = 0; i < 100; ++i) {
        // This span is 4294967295, too large for an int, so a width computed in int would
        // overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(StdRandom, FloatDrawsStayWithinTheirClosedRange) {
    StdRandom random(2);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        const float ranged = random.Range(-2.5f, 4.0f);
        EXPECT_GE(ranged, -2.5f);
        EXPECT_LE(ranged, 4.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, AnEmptyIntRangeGivesItsMinimumWithoutADraw) {
    StdRandom standard(3);
    ScriptedRandom scripted;
    // The 4 must still be queued after both empty ranges, one with equal ends and one reversed;
    // the final Range shows that neither consumed it.
    scripted.QueueInt(4);
    for (engine::IRandom* random : std::initializer_list<engine::IRandom*>{&standard, &scripted}) {
        EXPECT_EQ(random->Range(5, 5), 5);
        EXPECT_EQ(random->Range(5, 2), 5);
    }
    EXPECT_EQ(scripted.Range(0, 10), 4);
}

// Ints and floats wait in separate queues: 0.25 comes out between 2 and 0 although it was queued
// after both.
TEST(ScriptedRandom, GivesTheQueuedValuesInOrderByKind) {
    ScriptedRandom random;
    random.QueueInt(2);
    random.QueueInt(0);
    random.QueueFloat(0.25f);
    random.QueueFloat(1.0f);

    EXPECT_EQ(random.Range(0, 3), 2);
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.Range(0, 3), 0);
    EXPECT_EQ(random.Range(-1.0f, 1.0f), 1.0f);
}

TEST(ScriptedRandom, AMistakenScriptThrows) {
    ScriptedRandom random;
    EXPECT_THROW(random.Range(0, 3), std::logic_error);
    EXPECT_THROW(random.Value(), std::logic_error);

    // A queued value must fit the request: 3 is outside the range from 0 up to but excluding 3,
    // and 1.5 is above the 1.0 that Value may return.
    random.QueueInt(3);
    EXPECT_THROW(random.Range(0, 3), std::logic_error);
    random.QueueFloat(1.5f);
    EXPECT_THROW(random.Value(), std::logic_error);
}
