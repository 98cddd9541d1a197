#include "engine/sdl/text_cache.h"

#include "engine/base/log.h"

#include <functional>

namespace engine {

namespace {

// DejaVu Sans's line gap, for layout to go on when the face is missing.
constexpr float fallbackLineHeight = 1.17f;
constexpr float fallbackAdvance = 0.6f;

} // namespace

size_t TextCache::KeyHash::operator()(const Key& key) const {
    return std::hash<std::string>{}(key.Text) ^ (static_cast<size_t>(key.Size) * 2654435761u + key.Bold);
}

size_t TextCache::ColoredKeyHash::operator()(const ColoredKey& key) const {
    return KeyHash{}(key.Run) ^ (static_cast<size_t>(key.Color) * 0x9E3779B97F4A7C15u);
}

TextCache::TextCache(SDL_Renderer& renderer, FontFiles files, size_t textureCapacity, size_t widthCapacity,
                     bool streaming)
    : renderer(renderer), fonts(std::move(files)), textures(textureCapacity), widths(widthCapacity),
      streaming(streaming) {}

SDL_Texture* TextCache::MakeTexture(SDL_Surface& surface) {
    if (!streaming || surface.format->format != SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(&renderer, &surface);
    // A streaming texture of the software renderer is a surface whose pixels can be locked and read.
    SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             surface.w, surface.h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

const TextTexture* TextCache::Texture(std::string_view text, float sizePixels, bool bold, SDL_Color color) {
    if (text.empty() || color.a == 0) return nullptr;
    ColoredKey key{{std::string(text), FontSet::PixelSize(sizePixels), bold},
                   static_cast<Uint32>(color.r) << 24 | static_cast<Uint32>(color.g) << 16 |
                       static_cast<Uint32>(color.b) << 8 | color.a};
    if (TextTexture* cached = textures.Find(key)) return cached->Texture ? cached : nullptr;
    TextTexture made;
    if (TTF_Font* font = fonts.Get(key.Run.Size, bold)) {
        // SDL_ttf scales the glyphs' coverage by the colour's alpha: a faded text needs no alpha mod either.
        SurfaceHandle surface(TTF_RenderUTF8_Blended(font, key.Run.Text.c_str(), color));
        if (surface) {
            made.Texture.reset(MakeTexture(*surface));
            made.Width = surface->w;
            made.Height = surface->h;
        }
        if (made.Texture) {
            SDL_SetTextureBlendMode(made.Texture.get(), SDL_BLENDMODE_BLEND);
            ++counters.TexturesMade;
        } else {
            Log::Warning("[Fonts] cannot draw text \"{}\": {}", key.Run.Text, TTF_GetError());
        }
    }
    // A failure is remembered too, so a text that cannot be drawn is not retried every frame.
    const TextTexture& stored = textures.Insert(key, std::move(made));
    return stored.Texture ? &stored : nullptr;
}

float TextCache::Width(std::string_view text, float sizePixels, bool bold) {
    if (text.empty()) return 0;
    Key key{std::string(text), FontSet::PixelSize(sizePixels), bold};
    if (const float* cached = widths.Find(key)) return *cached;
    float width = fallbackAdvance * static_cast<float>(key.Size * text.size());
    int measured = 0;
    if (TTF_Font* font = fonts.Get(key.Size, bold);
        font && TTF_SizeUTF8(font, key.Text.c_str(), &measured, nullptr) == 0)
        width = static_cast<float>(measured);
    ++counters.Measured;
    return widths.Insert(key, width);
}

float TextCache::LineHeight(float sizePixels) {
    const int size = FontSet::PixelSize(sizePixels);
    if (TTF_Font* font = fonts.Get(size, false)) return static_cast<float>(TTF_FontLineSkip(font));
    return fallbackLineHeight * static_cast<float>(size);
}

} // namespace engine
