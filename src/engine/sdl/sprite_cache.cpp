/*
 * Loads a sprite's PNG the first time its name is asked for and remembers the outcome, failure
 * included, so later calls only look it up. A sprite is handed out only when it has both a texture
 * to draw and a copy of its pixels. Entries are not erased and the map does not move them as it
 * grows, so returned pointers last as long as the cache.
 */
#include "engine/sdl/sprite_cache.h"

#include "engine/base/log.h"
#include "engine/services/resource_name.h"

#include <SDL_image.h>

namespace engine {

SpriteCache::SpriteCache(SDL_Renderer& renderer, std::filesystem::path folder)
    : renderer(renderer), folder(std::move(folder)) {}

const SpriteTexture* SpriteCache::Get(std::string_view name) {
    auto found = sprites.find(std::string(name));
    if (found == sprites.end()) {
        SpriteTexture sprite;
        // The name picks a file, so only a plain name inside the sprite folder is read.
        if (AcceptResourceName(name)) {
            const std::filesystem::path file = folder / (std::string(name) + ".png");
            SurfaceHandle image(IMG_Load(file.c_str()));
            if (image) {
                sprite.Texture.reset(SDL_CreateTextureFromSurface(&renderer, image.get()));
                sprite.Width = image->w;
                sprite.Height = image->h;
            }
            Uint32 format = 0;
            if (sprite.Texture &&
                SDL_QueryTexture(sprite.Texture.get(), &format, nullptr, nullptr, nullptr) == 0)
                sprite.Pixels.reset(SDL_ConvertSurfaceFormat(image.get(), format, 0));
            // Without the pixel copy the texture is dropped too, and the sprite counts as missing.
            if (!sprite.Pixels) sprite.Texture.reset();
            if (sprite.Texture) {
                SDL_SetTextureBlendMode(sprite.Texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(sprite.Texture.get(), SDL_ScaleModeLinear);
                ++loaded;
            } else {
                Log::Warning("[Sprites] cannot load {}: {}", file.string(), IMG_GetError());
            }
        }
        found = sprites.emplace(std::string(name), std::move(sprite)).first;
    }
    return found->second.Texture ? &found->second : nullptr;
}

} // namespace engine
