#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace engine {

// A colour as four floats in 0..1, white and opaque unless told otherwise.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    // Component-wise, alpha included: a tint times a material colour.
    friend constexpr Color operator*(const Color& left, const Color& right) {
        return {left.r * right.r, left.g * right.g, left.b * right.b, left.a * right.a};
    }

    // t is clamped to 0..1, so an overshooting ease never leaves the two colours' range.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Channels as bytes, 0..255 each.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {ByteToChannel(r), ByteToChannel(g), ByteToChannel(b), ByteToChannel(a)};
    }

    // "#RRGGBB" (opaque) or "#RRGGBBAA", digits in either case; anything else is absent.
    static constexpr std::optional<Color> FromHex(std::string_view text) {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
        int bytes[4] = {255, 255, 255, 255};
        for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
            const int high = HexDigit(text[channel * 2 + 1]);
            const int low = HexDigit(text[channel * 2 + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            bytes[channel] = high * 16 + low;
        }
        return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }

  private:
    static constexpr float ByteToChannel(int byte) { return static_cast<float>(byte) / 255.0f; }

    static constexpr int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

} // namespace engine
