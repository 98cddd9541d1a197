#include "engine/sdl/fill_plan.h"

#include "engine/sdl/pixel_rects.h"
namespace engine {

namespace {

// Rectangle tests per frame; a list far longer than any screen's is painted as it comes rather than
// planned in quadratic time.
constexpr long testBudget = 200000;
// A fill cut into more pieces than this is painted with what it has: more calls would cost more than the
// pixels they save.
constexpr size_t maxPieces = 128;
// A cover thinner than this either way is painted over rather than cut out: it spares too few pixels.
constexpr int minCoverSide = 16;

Uint8 Scale(unsigned value, unsigned factor) {
    return static_cast<Uint8>(value * factor / 255);
}

// A translucent colour blended over an opaque one as SDL's software blend computes it: the colour
// premultiplied by its alpha, plus what is left of the colour below.
SDL_Color Mix(SDL_Color below, SDL_Color over) {
    const unsigned keep = 255u - over.a;
    return {static_cast<Uint8>(Scale(below.r, keep) + Scale(over.r, over.a)),
            static_cast<Uint8>(Scale(below.g, keep) + Scale(over.g, over.a)),
            static_cast<Uint8>(Scale(below.b, keep) + Scale(over.b, over.a)), 255};
}

} // namespace

void FillPlan::Make(std::span<const Layer> layers) {
    solid.assign(layers.size(), std::nullopt);
    planned.assign(layers.size(), {});
    pieces.clear();
    long budget = testBudget;
    for (size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        if (!layer.Fill || IsEmpty(layer.Box)) continue;
        if (layer.Fill->a == 255)
            solid[index] = layer.Fill;
        else if (layer.Fill->a > 0)
            MixOverSolid(layers, index, budget);
    }
    for (size_t index = 0; index < layers.size(); ++index)
        if (layers[index].Fill && !IsEmpty(layers[index].Box)) CutOutCovers(layers, index, budget);
}

FillPlan::Fill FillPlan::For(size_t index) const {
    if (index >= planned.size()) return {};
    const Planned& fill = planned[index];
    return {fill.Color, std::span<const SDL_Rect>(pieces).subspan(fill.First, fill.Count)};
}

void FillPlan::MixOverSolid(std::span<const Layer> layers, size_t index, long& budget) {
    const SDL_Rect& box = layers[index].Box;
    // The nearest layer below that touches the box decides: a solid one holding all of it makes the
    // colour there known.
    for (size_t below = index; below-- > 0 && budget-- > 0;) {
        if (IsEmpty(layers[below].Box) || !Overlap(layers[below].Box, box)) continue;
        if (solid[below] && Contains(layers[below].Box, box))
            solid[index] = Mix(*solid[below], *layers[index].Fill);
        return;
    }
}

void FillPlan::CutOutCovers(std::span<const Layer> layers, size_t index, long& budget) {
    const SDL_Rect& box = layers[index].Box;
    Planned& fill = planned[index];
    fill.Color = solid[index] ? *solid[index] : *layers[index].Fill;
    fill.First = pieces.size();
    pieces.push_back(box);
    for (size_t above = index + 1; above < layers.size() && budget-- > 0; ++above) {
        const SDL_Rect& cover = layers[above].Box;
        if ((!solid[above] && !layers[above].Covers) || IsEmpty(cover) || !Overlap(cover, box)) continue;
        cut.clear();
        for (size_t piece = fill.First; piece < pieces.size(); ++piece) {
            const SDL_Rect& part = pieces[piece];
            SDL_Rect hidden;
            const bool meets = SDL_IntersectRect(&part, &cover, &hidden) == SDL_TRUE;
            if (!meets || hidden.w < minCoverSide || hidden.h < minCoverSide) {
                cut.push_back(part);
                continue;
            }
            const SDL_Rect around[4] = {
                {part.x, part.y, part.w, hidden.y - part.y},
                {part.x, hidden.y + hidden.h, part.w, part.y + part.h - (hidden.y + hidden.h)},
                {part.x, hidden.y, hidden.x - part.x, hidden.h},
                {hidden.x + hidden.w, hidden.y, part.x + part.w - (hidden.x + hidden.w), hidden.h},
            };
            for (const SDL_Rect& rest : around)
                if (!IsEmpty(rest)) cut.push_back(rest);
        }
        if (cut.size() > maxPieces) break;
        pieces.resize(fill.First);
        pieces.insert(pieces.end(), cut.begin(), cut.end());
        if (cut.empty()) break;
    }
    fill.Count = pieces.size() - fill.First;
}

} // namespace engine
