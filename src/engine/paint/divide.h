#pragma once

namespace engine {

// x / 255 cut down, exact for every x up to 255 x 255: in one number, or in every lane of a vector of them.
// Always inlined, so a loop built for one processor tier never calls a copy built for another.
template <class Number>
[[gnu::always_inline]] constexpr Number DivideBy255(Number x) {
    return (x + 1 + (x >> 8)) >> 8;
}

} // namespace engine
