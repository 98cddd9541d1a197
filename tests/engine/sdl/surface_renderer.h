#pragma once

#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/services/temp_folder.h"
#include "picture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// An SdlRenderer drawing into a plain surface with SDL's software renderer (no window), a sprite folder of
// its own, and a way to read back what it drew.
class SurfaceRendererTest : public ::testing::Test {
  protected:
    static constexpr int Width = 200;
    static constexpr int Height = 160;

    SurfaceRendererTest() { Open({}); }

    // `direct`: the renderer is told its surface, so it blends translucent fills into it itself, as a
    // window's software renderer does; a window's surface is SDL_PIXELFORMAT_RGB888.
    void Open(engine::SdlRendererSetup setup, bool direct = false, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        renderer.reset();
        sdlRenderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, format));
        sdlRenderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        setup.SpriteFolder = sprites.Path();
        if (direct) setup.Surface = surface.get();
        renderer = std::make_unique<engine::SdlRenderer>(*sdlRenderer, std::move(setup));
    }

    // What the surface holds now, without painting anything again.
    Picture OnSurface() {
        const auto file = shots.Path() / "surface.png";
        EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0);
        return Picture(file);
    }

    // The last drawn picture, through the PNG writer.
    Picture Shot() {
        const auto file = shots.Path() / "shot.png";
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return Picture(file);
    }

    // Writes sprites/NAME.png, each pixel coloured by `paint(x, y)`.
    void MakeSprite(const std::string& name, int width, int height,
                    const std::function<SDL_Color(int, int)>& paint) {
        engine::SurfaceHandle image(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const SDL_Color color = paint(x, y);
                auto* pixel = static_cast<Uint8*>(image->pixels) + y * image->pitch + x * 4;
                pixel[0] = color.r;
                pixel[1] = color.g;
                pixel[2] = color.b;
                pixel[3] = color.a;
            }
        ASSERT_EQ(IMG_SavePNG(image.get(), (sprites.Path() / (name + ".png")).c_str()), 0);
    }

    engine::SdlLibraries libraries;
    TempFolder sprites;
    TempFolder shots;
    engine::SurfaceHandle surface;
    engine::RendererHandle sdlRenderer;
    std::unique_ptr<engine::SdlRenderer> renderer;
};
