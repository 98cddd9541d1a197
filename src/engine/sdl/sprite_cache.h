#pragma once

#include "engine/sdl/sdl_handles.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct SpriteTexture {
    TextureHandle Texture;
    // The texture's pixels in the texture's own format, for pieces stretched once to their size on screen.
    SurfaceHandle Pixels;
    int Width = 0;
    int Height = 0;
};

// Sprites by name from "<folder>/NAME.png", each read once; a missing one is logged once and stays absent.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer& renderer, std::filesystem::path folder);

    // nullptr when there is no such sprite.
    const SpriteTexture* Get(std::string_view name);
    long Loaded() const { return loaded; }

  private:
    SDL_Renderer& renderer;
    std::filesystem::path folder;
    std::unordered_map<std::string, SpriteTexture> sprites;
    long loaded = 0;
};

} // namespace engine
