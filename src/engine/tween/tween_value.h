#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace engine {

// The kinds of value a tween can move.
template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// The value a getter hands out, as the tween stores it.
template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

// Something called with no arguments that returns a value a tween can move.
template <class Getter>
concept TweenGetter = std::invocable<Getter&> && TweenValue<TweenValueOf<Getter>>;

// The point `eased` of the way from `from` to `to`. Back and elastic curves carry numbers and vectors past
// their ends; colours stay between theirs.
constexpr float Interpolate(float from, float to, float eased) {
    return from + (to - from) * eased;
}
constexpr Vector2 Interpolate(Vector2 from, Vector2 to, float eased) {
    return Vector2::Lerp(from, to, eased);
}
constexpr Vector3 Interpolate(Vector3 from, Vector3 to, float eased) {
    return Vector3::Lerp(from, to, eased);
}
constexpr Color Interpolate(const Color& from, const Color& to, float eased) {
    return Color::Lerp(from, to, eased);
}

} // namespace engine
