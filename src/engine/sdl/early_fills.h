#pragma once

#include <SDL.h>
#include <utility>
#include <vector>

namespace engine {

// The opaque fills of an area that nothing painted before them reaches, painted first and row by row across
// the whole area. A page's background comes out of the fill plan as many rectangles around its panels; each
// painted on its own is a run of short rows the processor cannot see coming, while one pass down the area
// writes each row's pieces one after another and asks for the row ahead meanwhile.
class EarlyFills {
  public:
    // Starts an area with nothing taken and nothing painted.
    void Begin(const SDL_Rect& area);
    // Something is painted within `box`: a later fill that meets it must wait for its turn.
    void Painted(const SDL_Rect& box);
    // A piece of an opaque fill, within the area: true when it is taken to be painted early, false when it
    // meets something painted before it and so waits its turn (and is then painted itself).
    bool Take(const SDL_Rect& piece, Uint32 pixel);
    // Writes the taken pieces into a 32-bit surface holding the area, each row's pieces in the order taken.
    void Paint(SDL_Surface& surface);

  private:
    struct Piece {
        SDL_Rect Box;
        Uint32 Pixel;
    };
    // What was painted, filed under each band of rows it reaches, so a piece is tested only against what
    // lies near it.
    static constexpr int bandRows = 64;
    // The bands `box` reaches within the area: from the first up to, not including, the second.
    std::pair<size_t, size_t> BandsOf(const SDL_Rect& box) const;
    bool MeetsPainted(const SDL_Rect& piece) const;

    SDL_Rect area{};
    std::vector<std::vector<SDL_Rect>> paintedByBand;
    std::vector<Piece> taken;
    std::vector<size_t> byTop;
    std::vector<size_t> active;
};

} // namespace engine
