/*
 * Pins down how colours are parsed from hex text, multiplied and blended, both at run time and,
 * for parsing, in a constant expression.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>
#include <ostream>

using engine::Color;

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Color.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "Color{" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << "}";
}
} // namespace engine

// Theme tables are built at compile time, so parsing must work there too.
static_assert(Color::FromHex("#FF000080").value() == Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f});

TEST(Color, FromHexReadsSixOrEightDigitsInEitherCase) {
    struct Case {
        std::string text;
        Color expected;
    };
    // Six digits leave alpha at 1. In "#336699" the pairs are 51, 102 and 153, which over 255 give
    // 0.2, 0.4 and 0.6.
    for (const auto& [text, expected] : std::vector<Case>{{"#FF0000", {1, 0, 0, 1}},
                                                          {"#00ff00", {0, 1, 0, 1}},
                                                          {"#0000Ff33", {0, 0, 1, 51.0f / 255.0f}},
                                                          {"#336699", {0.2f, 0.4f, 0.6f, 1}}})
        EXPECT_EQ(Color::FromHex(text), expected) << text;
}

TEST(Color, FromHexRefusesAnythingElse) {
    // "#FF 000" has the right length, so only the check of each digit can refuse it.
    for (const std::string text :
         {"", "#", "FF0000", "#FFF", "#FF00001", "#FF0000FF0", "#GG0000", "#FF 000", "FF0000FF"})
        EXPECT_EQ(Color::FromHex(text), std::nullopt) << text;
}

TEST(Color, MultipliesComponentWise) {
    EXPECT_EQ((Color{0.5f, 1, 0, 1} * Color{0.5f, 0.25f, 1, 0.5f}), (Color{0.25f, 0.25f, 0, 0.5f}));
    // A default Color has all components at 1, which makes it neutral in a product.
    EXPECT_EQ((Color{} * Color{0.2f, 0.4f, 0.6f, 0.8f}), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST(Color, LerpBlendsAndClampsItsParameter) {
    const Color from{0, 0, 0, 0};
    const Color to{1, 0.5f, 0.25f, 1};
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
    EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
}
