/*
 * Gives each SDL window, renderer, texture, surface and font one owner, with the pointer's type
 * choosing the matching free call. An empty handle calls nothing.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <memory>

namespace engine {

// SDL objects owned through unique_ptr, each freed by its own SDL call.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    // SDL_DestroyRenderer also frees the renderer's textures, so a texture handle has to go before
    // its renderer.
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // Fonts have to be closed before TTF_Quit.
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;

} // namespace engine
