#include "engine/sdl/damage.h"

#include "engine/sdl/pixel_rects.h"

#include <algorithm>

namespace engine {

namespace {

// More rectangles than this cost more in passes over the list than they save in pixels.
constexpr size_t mostRects = 4;
// Damage over this share of the surface is painted as one whole frame.
constexpr double wholeFrameShare = 0.6;

} // namespace

void Damage::Everything(const SDL_Rect& output) {
    rects.assign(1, output);
}

void Damage::Compare(const DrawList& before, std::span<const SDL_Rect> beforeBoxes, const DrawList& after,
                     std::span<const SDL_Rect> afterBoxes, const SDL_Rect& output) {
    rects.clear();
    if (before.clearColor != after.clearColor) return Everything(output);
    const auto& old = before.commands;
    const auto& now = after.commands;
    if (old.size() == now.size()) {
        // The same shape of frame: a tint, a text or a moved control changes its own commands only.
        for (size_t index = 0; index < now.size(); ++index)
            if (!(old[index] == now[index])) {
                Add(beforeBoxes[index]);
                Add(afterBoxes[index]);
            }
    } else {
        // Commands came or went: what lies between the equal start and the equal end changed.
        size_t start = 0;
        while (start < old.size() && start < now.size() && old[start] == now[start]) ++start;
        size_t end = 0;
        while (end < old.size() - start && end < now.size() - start &&
               old[old.size() - 1 - end] == now[now.size() - 1 - end])
            ++end;
        for (size_t index = start; index < old.size() - end; ++index) Add(beforeBoxes[index]);
        for (size_t index = start; index < now.size() - end; ++index) Add(afterBoxes[index]);
    }
    Merge(output);
}

void Damage::Add(const SDL_Rect& box) {
    if (IsEmpty(box)) return;
    // Most changes are one control: its commands share or touch one box.
    for (SDL_Rect& rect : rects)
        if (SDL_HasIntersection(&rect, &box) == SDL_TRUE) {
            rect = Union(rect, box);
            return;
        }
    rects.push_back(box);
}

void Damage::Merge(const SDL_Rect& output) {
    for (SDL_Rect& rect : rects) {
        rect = CutTo(rect, output);
    }
    std::erase_if(rects, [](const SDL_Rect& rect) { return IsEmpty(rect); });
    // Joins the two whose union adds the least, until few are left and none overlap.
    while (rects.size() > 1) {
        size_t first = 0, second = 1;
        long cheapest = -1;
        bool overlapping = false;
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const bool overlap = SDL_HasIntersection(&rects[a], &rects[b]) == SDL_TRUE;
                const long added = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
                if ((overlap && !overlapping) ||
                    ((overlap == overlapping) && (cheapest < 0 || added < cheapest))) {
                    first = a;
                    second = b;
                    cheapest = added;
                    overlapping = overlap;
                }
            }
        if (!overlapping && rects.size() <= mostRects) break;
        rects[first] = Union(rects[first], rects[second]);
        rects.erase(rects.begin() + static_cast<long>(second));
    }
    long damaged = 0;
    for (const SDL_Rect& rect : rects) damaged += Area(rect);
    if (static_cast<double>(damaged) > wholeFrameShare * static_cast<double>(Area(output)))
        Everything(output);
}

} // namespace engine
