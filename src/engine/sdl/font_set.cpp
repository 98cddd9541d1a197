#include "engine/sdl/font_set.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Enough for every size a page uses at once, and for a size tween without reopening fonts each frame.
constexpr size_t openFonts = 48;
constexpr int largestSize = 1024;

} // namespace

FontSet::FontSet(FontFiles files) : files(std::move(files)), fonts(openFonts) {}

int FontSet::PixelSize(float sizePixels) {
    return std::clamp(static_cast<int>(std::lround(sizePixels)), 1, largestSize);
}

TTF_Font* FontSet::Get(int sizePixels, bool bold) {
    const int key = sizePixels * 2 + (bold ? 1 : 0);
    if (FontHandle* open = fonts.Find(key)) return open->get();
    const std::filesystem::path& file = bold ? files.Bold : files.Regular;
    if (file.empty()) return nullptr;
    const std::span<const char> data = Bytes(bold);
    // SDL_ttf sizes fonts in points at 72 dpi, which is one pixel per point.
    FontHandle font(
        data.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, sizePixels));
    if (!font) {
        if (!reported[bold]) Log::Error("[Fonts] cannot open {}: {}", file.string(), TTF_GetError());
        reported[bold] = true;
        return nullptr;
    }
    return fonts.Insert(key, std::move(font)).get();
}

std::span<const char> FontSet::Bytes(bool bold) {
    if (!bytes[bold]) bytes[bold] = std::make_unique<MappedFile>(bold ? files.Bold : files.Regular);
    return bytes[bold]->Bytes();
}

} // namespace engine
