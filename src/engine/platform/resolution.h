#pragma once

namespace engine {

// A display mode: its size in pixels and how often it refreshes.
struct Resolution {
    int Width = 0;
    int Height = 0;
    // Hertz; 0 when the display does not say.
    int RefreshRate = 0;
    bool operator==(const Resolution&) const = default;
};

} // namespace engine
