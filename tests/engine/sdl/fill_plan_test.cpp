#include "engine/sdl/fill_plan.h"

#include <gtest/gtest.h>
#include <vector>

using engine::FillPlan;

namespace {

long AreaOf(const FillPlan::Fill& fill) {
    long area = 0;
    for (const SDL_Rect& piece : fill.Pieces) area += static_cast<long>(piece.w) * piece.h;
    return area;
}

} // namespace

// An opaque picture that replaces its box hides the fill below it as an opaque fill would; a picture that
// blends over the fill, or lies below it, hides nothing.
TEST(FillPlanTest, OpaquePictureLeavesOutTheFillItHides) {
    const SDL_Rect page{0, 0, 200, 160};
    const SDL_Rect paper{30, 30, 60, 50};
    const SDL_Color white{255, 255, 255, 255};
    struct Case {
        const char* what;
        std::vector<FillPlan::Layer> layers;
        size_t fill;
        long painted;
    };
    for (const auto& [what, layers, fill, painted] : std::vector<Case>{
             {"opaque paper over the page",
              {{page, white}, {paper, std::nullopt, true}},
              0,
              200 * 160 - 60 * 50},
             {"blended picture over the page", {{page, white}, {paper, std::nullopt, false}}, 0, 200 * 160},
             {"page over the paper", {{paper, std::nullopt, true}, {page, white}}, 1, 200 * 160},
         }) {
        FillPlan plan;
        plan.Make(layers);
        EXPECT_EQ(AreaOf(plan.For(fill)), painted) << what;
    }
}
