#pragma once

#include "engine/sdl/sdl_handles.h"

#include <SDL_image.h>
#include <filesystem>
#include <stdexcept>
#include <string>

// A picture read back from a PNG, pixel by pixel, to check what was drawn.
class Picture {
  public:
    struct Pixel {
        int r, g, b, a;
        bool operator==(const Pixel&) const = default;
    };

    explicit Picture(const std::filesystem::path& file) {
        engine::SurfaceHandle loaded(IMG_Load(file.c_str()));
        if (!loaded) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
        surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }

    Pixel At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* pixel = row + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    // Pixels in the rectangle that differ from `background`.
    int CountDifferent(int x, int y, int width, int height, Pixel background) const {
        int count = 0;
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column) count += At(column, row) == background ? 0 : 1;
        return count;
    }

    // Pixels that differ from the same pixel of a picture of the same size.
    int CountDifferent(const Picture& other) const {
        int count = 0;
        for (int row = 0; row < Height(); ++row)
            for (int column = 0; column < Width(); ++column)
                count += At(column, row) == other.At(column, row) ? 0 : 1;
        return count;
    }

  private:
    engine::SurfaceHandle surface;
};

inline std::ostream& operator<<(std::ostream& out, const Picture::Pixel& pixel) {
    return out << "rgba(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ", " << pixel.a << ")";
}
