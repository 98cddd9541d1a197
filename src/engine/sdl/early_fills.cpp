/*
 * Splits the opaque fills of an area into those that can be written ahead of everything else and
 * those that must keep their place in the drawing order. Begin resets the lists, then Painted and
 * Take are called in drawing order, since each answer depends on what was recorded before it.
 * Paint then sweeps down the rows with the list of pieces that reach the current one.
 */
#include "engine/sdl/early_fills.h"

#include "engine/paint/row_blends.h"
#include "engine/sdl/blend_fill.h"
#include "engine/sdl/pixel_rects.h"

#include <algorithm>

namespace engine {

void EarlyFills::Begin(const SDL_Rect& within) {
    area = within;
    // Rounded up, so 130 rows make 3 bands, the last one partly filled.
    const size_t bands = within.h > 0 ? static_cast<size_t>((within.h + bandRows - 1) / bandRows) : 0;
    if (paintedByBand.size() < bands) paintedByBand.resize(bands);
    for (auto& band : paintedByBand) band.clear();
    taken.clear();
}

std::pair<size_t, size_t> EarlyFills::BandsOf(const SDL_Rect& box) const {
    const int top = std::max(box.y, area.y);
    const int bottom = std::min(box.y + box.h, area.y + area.h);
    if (box.w <= 0 || top >= bottom) return {0, 0};
    // The bottom row is exclusive, hence the - 1: in an area starting at 0, rows 60 to 69 give {0,
    // 2}, while a box ending at 64 stays in band 0.
    return {static_cast<size_t>((top - area.y) / bandRows),
            static_cast<size_t>((bottom - 1 - area.y) / bandRows) + 1};
}

void EarlyFills::Painted(const SDL_Rect& box) {
    const auto [first, end] = BandsOf(box);
    for (size_t band = first; band < end; ++band) paintedByBand[band].push_back(box);
}

bool EarlyFills::MeetsPainted(const SDL_Rect& piece) const {
    const auto [first, end] = BandsOf(piece);
    for (size_t band = first; band < end; ++band)
        for (const SDL_Rect& box : paintedByBand[band])
            if (Overlap(box, piece)) return true;
    return false;
}

bool EarlyFills::Take(const SDL_Rect& piece, Uint32 pixel) {
    if (IsEmpty(piece)) return true;
    if (MeetsPainted(piece)) {
        // The refused piece is painted in its turn, so later fills over it must wait too.
        Painted(piece);
        return false;
    }
    // Not recorded as painted: a later fill over it may also be taken, as Paint keeps their order.
    taken.push_back({piece, pixel});
    return true;
}

void EarlyFills::Paint(SDL_Surface& surface) {
    if (taken.empty()) return;
    byTop.resize(taken.size());
    for (size_t index = 0; index < taken.size(); ++index) byTop[index] = index;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](size_t first, size_t second) { return taken[first].Box.y < taken[second].Box.y; });
    int bottom = 0;
    for (const Piece& piece : taken) bottom = std::max(bottom, piece.Box.y + piece.Box.h);
    // Everything in the area is painted this frame, so the whole row a few below is asked for, for the later
    // layers as much as for these fills.
    constexpr int rowsAhead = 3;
    auto* pixels = static_cast<Uint8*>(surface.pixels);
    active.clear();
    size_t next = 0;
    for (int y = taken[byTop.front()].Box.y; y < bottom; ++y) {
        const size_t before = active.size();
        while (next < byTop.size() && taken[byTop[next]].Box.y <= y) active.push_back(byTop[next++]);
        // Pieces that overlap keep the order they were taken in.
        if (active.size() != before) std::sort(active.begin(), active.end());
        if (y + rowsAhead < area.y + area.h) {
            const Uint8* later = pixels + (y + rowsAhead) * surface.pitch + area.x * 4;
            for (int at = 0; at < area.w * 4; at += 64) __builtin_prefetch(later + at, 1);
        }
        auto* row = reinterpret_cast<Uint32*>(pixels + y * surface.pitch);
        size_t kept = 0;
        for (const size_t index : active) {
            const Piece& piece = taken[index];
            FillRow(row + piece.Box.x, piece.Box.w, piece.Pixel);
            // Pieces with rows left are packed to the front, still in order.
            if (y + 1 < piece.Box.y + piece.Box.h) active[kept++] = index;
        }
        active.resize(kept);
    }
}

} // namespace engine
