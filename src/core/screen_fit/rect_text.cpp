#include "core/screen_fit/rect_text.h"

#include <fmt/format.h>

std::string RectText(const engine::Rect& rect) {
    // A negated zero reads as a plain zero.
    const auto number = [](float value) { return value == 0 ? 0.0f : value; };
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", number(rect.x), number(rect.y),
                       number(rect.width), number(rect.height));
}
