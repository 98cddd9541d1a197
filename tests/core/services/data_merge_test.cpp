/*
 * Pins how MergePlayerDataJson changes its first argument in place, with one base, overlay and
 * expected result per row. Objects merge member by member and arrays unite. Other values are
 * replaced by the overlay's, except that null has a rule of its own.
 */
#include "core/services/player_data_merge.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(PlayerDataMerge, LaysTheOverlayOverTheBaseMemberByMember) {
    struct Case {
        std::string base, overlay, merged;
    };
    // A null in the overlay is taken only where the base has no such member: an empty object gains
    // the null, while 1 stays 1. For [1,2] and [2,3,3,1] the union skips the 2 and 1 already there
    // and takes 3 once, giving [1,2,3].
    for (const auto& [base, overlay, merged] : std::vector<Case>{
             {R"({"a":1})", R"({"b":2})", R"({"a":1,"b":2})"},
             {R"({})", R"({"a":null})", R"({"a":null})"},
             {R"({"a":1})", R"({"a":null})", R"({"a":1})"},
             {R"({"a":"x"})", R"({"a":"y"})", R"({"a":"y"})"},
             {R"({"a":true})", R"({"a":0})", R"({"a":0})"},
             {R"({"a":null})", R"({"a":{"x":1}})", R"({"a":{"x":1}})"},
             // Names are compared exactly.
             {R"({"a":1})", R"({"A":2})", R"({"a":1,"A":2})"},
             // Objects merge by the same rules, at any depth.
             {R"({"m":{"x":1,"y":2}})", R"({"m":{"y":3,"z":4}})", R"({"m":{"x":1,"y":3,"z":4}})"},
             {R"({"m":{"n":{"x":1,"y":2}}})", R"({"m":{"n":{"y":null}}})", R"({"m":{"n":{"x":1,"y":2}}})"},
             // Arrays become their union, the base's order first.
             {R"({"l":[1,2]})", R"({"l":[2,3,3,1]})", R"({"l":[1,2,3]})"},
             {R"({"l":[{"k":1}]})", R"({"l":[{"k":1},{"k":2}]})", R"({"l":[{"k":1},{"k":2}]})"},
             // Different kinds: the overlay's value wins.
             {R"({"a":{"x":1}})", R"({"a":5})", R"({"a":5})"},
             {R"({"a":[1]})", R"({"a":{"x":1}})", R"({"a":{"x":1}})"},
             {R"({"a":{"x":1}})", R"({"a":[1]})", R"({"a":[1]})"},
         }) {
        auto json = nlohmann::json::parse(base);
        MergePlayerDataJson(json, nlohmann::json::parse(overlay));
        // Compared as parsed JSON, so the order of object members does not matter, while that of
        // array elements does.
        EXPECT_EQ(json, nlohmann::json::parse(merged)) << base << " + " << overlay;
    }
}
