/*
 * Fills the queue from outside and checks what comes out and in which order. Dequeue takes the
 * value with the lowest priority, first in first out among equals, and GetCurrentPriority then
 * reports the priority of the value just taken. Count is the number of distinct priorities held,
 * so it can stay the same while values leave.
 */
#include "core/modules/priority_queue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using VeltorCore::PriorityQueue;

TEST(PriorityQueue, LowestPriorityLeavesFirstAndEqualPrioritiesKeepTheirOrder) {
    PriorityQueue<int, std::string> queue;
    queue.Enqueue(5, "a");
    queue.Enqueue(1, "b");
    queue.Enqueue(-3, "c");
    queue.Enqueue(1, "d");
    queue.Enqueue(0, "e");

    struct Step {
        std::string value;
        int priority;
    };
    for (const auto& [value, priority] :
         std::vector<Step>{{"c", -3}, {"e", 0}, {"b", 1}, {"d", 1}, {"a", 5}}) {
        // Two values share priority 1, so the count starts at 4 for five values and drops only
        // when a priority runs out of them.
        const int countBefore = queue.Count();
        EXPECT_EQ(queue.Peek(), value);
        EXPECT_EQ(queue.Count(), countBefore) << "Peek keeps the value";
        EXPECT_EQ(queue.Dequeue(), value);
        EXPECT_EQ(queue.GetCurrentPriority(), priority) << value;
    }
}

TEST(PriorityQueue, CountsDistinctPrioritiesNotValues) {
    PriorityQueue<int, int> queue;
    // No value has been taken yet, and the answer is 0.
    EXPECT_EQ(queue.GetCurrentPriority(), 0);
    for (int value : {10, 11, 12}) queue.Enqueue(7, value);
    EXPECT_EQ(queue.Count(), 1);
    queue.Enqueue(9, 13);
    EXPECT_EQ(queue.Count(), 2);

    EXPECT_EQ(queue.Dequeue(), 10);
    EXPECT_EQ(queue.GetCurrentPriority(), 7);
    EXPECT_EQ(queue.Dequeue(), 11);
    EXPECT_EQ(queue.Dequeue(), 12);
    EXPECT_EQ(queue.Count(), 1) << "priority 7 is gone once its last value left";
    EXPECT_EQ(queue.Dequeue(), 13);
    EXPECT_EQ(queue.Count(), 0);
}

TEST(PriorityQueue, AnEmptyQueueRefusesPeekAndDequeue) {
    PriorityQueue<int, std::string> queue;
    EXPECT_THROW(queue.Peek(), std::out_of_range);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);

    queue.Enqueue(2, "only");
    queue.Dequeue();
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
    // Neither running empty nor the failed Dequeue resets the last priority.
    EXPECT_EQ(queue.GetCurrentPriority(), 2);
}

TEST(PriorityQueue, ToStringListsEachPriorityWithItsValuesFrontFirst) {
    PriorityQueue<int, std::string> queue;
    EXPECT_EQ(queue.ToString(), "");

    queue.Enqueue(3, "c");
    queue.Enqueue(1, "a");
    // An empty value still gets its own row: six leading spaces and two trailing ones with nothing
    // between.
    queue.Enqueue(1, "");
    queue.Enqueue(1, "b");
    EXPECT_EQ(queue.ToString(), "1  : \n"
                                "      a  \n"
                                "        \n"
                                "      b  \n"
                                "\n"
                                "3  : \n"
                                "      c  \n"
                                "\n");
}
