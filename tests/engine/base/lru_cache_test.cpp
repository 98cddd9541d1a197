#include "engine/base/lru_cache.h"

#include <gtest/gtest.h>
#include <string>

using Cache = engine::LruCache<std::string, int>;

TEST(LruCacheTest, AddingPastTheBudgetDropsTheLeastRecentlyUsedUntilTheNewOneFits) {
    Cache cache(10);
    cache.Insert("a", 1, 4);
    cache.Insert("b", 2, 4);
    ASSERT_NE(cache.Find("a"), nullptr); // "b" is now the one used longest ago
    cache.Insert("c", 3, 4);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(cache.Weight(), 8u);
    // One heavier than the rest together drops them all.
    cache.Insert("d", 4, 9);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Weight(), 9u);
}

TEST(LruCacheTest, ReplacingAKeyKeepsOneEntryWithItsNewWeight) {
    Cache cache(3);
    cache.Insert("a", 1);
    cache.Insert("a", 5, 2);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Weight(), 2u);
    EXPECT_EQ(*cache.Find("a"), 5);
    // Counted by one each, three fit and a fourth drops the oldest.
    Cache counted(3);
    for (const char* key : {"w", "x", "y", "z"}) counted.Insert(key, 0);
    EXPECT_EQ(counted.Size(), 3u);
    EXPECT_EQ(counted.Find("w"), nullptr);
}
