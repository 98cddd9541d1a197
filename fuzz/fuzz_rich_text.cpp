// Rich text: every run has a size a font can draw, neighbouring runs differ in style, and no run holds
// more text than was given.
#include "engine/ui/rich_text.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    const engine::TextStyle base;
    const auto spans = engine::ParseRichText(TextOf(data, size), base);
    size_t length = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const float points = spans[k].style.size;
        Require(std::isfinite(points) && points > 0 && points <= 512, "a run's size is finite, 0..512");
        Require(!spans[k].text.empty(), "no empty run");
        Require(k == 0 || !(spans[k].style == spans[k - 1].style), "neighbouring runs differ in style");
        length += spans[k].text.size();
    }
    Require(length <= size, "the runs hold no more than the text");
    return 0;
}
