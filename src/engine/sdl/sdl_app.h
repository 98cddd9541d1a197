#pragma once

#include "engine/platform/frame_pacer.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_event_translator.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_text_input.h"

#ifdef __EMSCRIPTEN__
#include "engine/web/browser_back_button.h"
#include "engine/web/browser_text_input.h"
#endif

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SdlAppSetup {
    // SDL's offscreen driver and the software renderer, a surface of the device's own pixels, game time
    // stepped by exactly one frame per loop and no sleeping: the world must run on a ManualClock.
    bool Headless = false;
    const DeviceProfile* Device = &DeviceProfile::Desktop();
    // The window's size in pixels; absent takes the device's shape, fitted to the desktop.
    std::optional<SDL_Point> WindowSize;
    std::string Title = "Dictation";
    SdlRendererSetup Renderer;
};

// The program's window (or offscreen surface), its renderer and its event loop. While it lives the world
// finds the Screen, the IRenderer (and IFontMetrics) and the ITextInput as systems.
class SdlApp {
  public:
    // Below this the game's smallest type would no longer read.
    static constexpr int MinimumWindowWidth = 320;
    static constexpr int MinimumWindowHeight = 320;

    // Throws std::runtime_error when SDL, the window or the renderer cannot start.
    SdlApp(World& world, SdlAppSetup setup);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    Screen& GetScreen() { return screen; }
    SdlRenderer& Renderer() { return *renderer; }
    ITextInput& TextInput() { return textInput; }
    SDL_Window& Window() { return *window; }

    // Hands the waiting events to the world's input; false once the window has been closed.
    bool PumpEvents();
    // Events and one world frame; false once the window has been closed. A browser calls it at its own pace.
    bool StepFrame();
    // StepFrame, then the wait for the next frame at the screen's frame rate; once the game may sleep the
    // wait lasts until an event comes or something falls due.
    bool RunFrame();
    // Tells whether the frame that just ran was still: nothing drawn, nothing moving. Without one, every
    // frame counts as moving.
    void SetStillTest(std::function<bool()> test) { stillTest = std::move(test); }
    // After half a second of still frames the loop may sleep: the seconds until the world has work that
    // no event brings (infinity: until an event); none while the game moves. The next StepFrame first
    // counts the time slept, up to that due time, in a frame of its own.
    std::optional<double> SecondsToSleep();
    // Frames until the window closes or `frames` have run (when not negative).
    void Run(int frames = -1);
    void RequestQuit() { quit = true; }
    bool QuitRequested() const { return quit; }
    long FramesRun() const { return framesRun; }

    bool SaveScreenshot(const std::filesystem::path& file) { return renderer->SaveScreenshot(file); }

  private:
    static SdlLibraries StartLibraries(bool headless);
    void OpenWindow();
    void UpdateScreen();

    World& world;
    SdlAppSetup setup;
    SdlLibraries libraries;
    Screen screen;
    WindowHandle window;
    RendererHandle sdlRenderer;
    std::unique_ptr<SdlRenderer> renderer;
#ifdef __EMSCRIPTEN__
    // A page takes text through a text box of its own, which opens a phone's keyboard, and its back button
    // is the game's back key.
    web::BrowserTextInput textInput{world.GetInput()};
    web::BrowserBackButton backButton{world.GetInput()};
#else
    SdlTextInput textInput;
#endif
    SdlEventTranslator translator;
    FramePacer pacer;
    std::function<bool()> stillTest;
    int stillFrames = 0;
    std::optional<double> plannedSleep;
    bool quit = false;
    long framesRun = 0;
    // Last, so the systems leave the world before any of them goes.
    std::vector<SystemRegistration> registrations;
};

} // namespace engine
