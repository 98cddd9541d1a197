#pragma once

#include <SDL.h>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// What each filled rectangle of a frame really has to paint. A translucent fill lying wholly on one solid
// colour is painted opaque in the colour the blend would give, and every fill leaves out what a later opaque
// fill or picture hides, so SDL's software renderer (where a blended pixel costs ten opaque ones) neither
// blends where the result is known nor paints pixels that end up covered.
class FillPlan {
  public:
    // One drawing command as it lands on screen: its box cut to its clip (empty when nothing shows), and its
    // colour when it is a filled rectangle.
    struct Layer {
        SDL_Rect Box{};
        std::optional<SDL_Color> Fill;
        // An opaque picture that replaces every pixel of its box (squared paper): what it hides is left out
        // as under an opaque fill, though its colour is no one colour to blend with.
        bool Covers = false;
    };
    struct Fill {
        SDL_Color Color;
        std::span<const SDL_Rect> Pieces;
    };

    // Plans the frame's layers, in drawing order.
    void Make(std::span<const Layer> layers);
    // The colour and pieces of layer `index` (a fill); no pieces when nothing of it shows.
    Fill For(size_t index) const;

  private:
    struct Planned {
        SDL_Color Color{};
        size_t First = 0;
        size_t Count = 0;
    };
    void MixOverSolid(std::span<const Layer> layers, size_t index, long& budget);
    void CutOutCovers(std::span<const Layer> layers, size_t index, long& budget);

    std::vector<std::optional<SDL_Color>> solid;
    std::vector<Planned> planned;
    std::vector<SDL_Rect> pieces;
    std::vector<SDL_Rect> cut;
};

} // namespace engine
