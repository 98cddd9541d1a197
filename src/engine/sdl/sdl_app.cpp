#include "engine/sdl/sdl_app.h"

#include "engine/base/log.h"
#include "engine/platform/device_overlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#ifdef __EMSCRIPTEN__
#include "engine/web/browser_page.h"
#endif

namespace engine {

namespace {

// The long side of a simulated phone's window in window units: it fits a laptop screen.
constexpr float phoneWindowLongSide = 800;
// The share of the usable desktop a new window may take.
constexpr float largestShareOfDesktop = 0.9f;
// Half a second of still frames, and the loop sleeps between events.
constexpr int stillFramesBeforeSleep = 30;

// A window with the device's shape: the desktop profile at its own size, a phone scaled down to fit.
SDL_Point WindowSize(const DeviceProfile& device, const SDL_Rect* usable) {
    float width = static_cast<float>(device.PixelWidth);
    float height = static_cast<float>(device.PixelHeight);
    if (device.FillsDisplay) {
        const float scale = phoneWindowLongSide / std::max(width, height);
        width *= scale;
        height *= scale;
    }
    if (usable && usable->w > 0 && usable->h > 0) {
        const float fit = std::min({1.0f, largestShareOfDesktop * static_cast<float>(usable->w) / width,
                                    largestShareOfDesktop * static_cast<float>(usable->h) / height});
        width *= fit;
        height *= fit;
    }
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

} // namespace

SdlLibraries SdlApp::StartLibraries(bool headless) {
    // Hints are read when video starts, so they go first.
    if (headless) {
        // Over any driver the environment names: a headless run never opens a window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody listens to a headless run, and a scripted session must not depend on a sound card.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Touches are read as fingers; a mouse copied as touches would press twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    return SdlLibraries();
}

SdlApp::SdlApp(World& world, SdlAppSetup appSetup)
    : world(world), setup(std::move(appSetup)), libraries(StartLibraries(setup.Headless)),
      screen(*setup.Device) {
    OpenWindow();
    renderer = std::make_unique<SdlRenderer>(*sdlRenderer, std::move(setup.Renderer));
    // Composed text is only wanted while an input field has the focus.
    SDL_StopTextInput();
    UpdateScreen();
    registrations.push_back(world.Register<Screen>(screen));
    registrations.push_back(world.Register<IRenderer>(*renderer));
    registrations.push_back(world.Register<IFontMetrics>(*renderer));
    registrations.push_back(world.Register<ITextInput>(textInput));
}

SdlApp::~SdlApp() = default;

void SdlApp::OpenWindow() {
    SDL_Point size{setup.Device->PixelWidth, setup.Device->PixelHeight};
    Uint32 flags = 0;
    if (!setup.Headless) {
        SDL_Rect usable{};
        const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
        size = WindowSize(*setup.Device, known ? &usable : nullptr);
#ifdef __EMSCRIPTEN__
        // In a page the canvas fills the page; being resizable, SDL then follows the page's size.
        size = {web::PageWidth(), web::PageHeight()};
#endif
        flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    if (setup.WindowSize) size = *setup.WindowSize;
    // An offscreen window is only memory: drawing it through the GPU (SDL tries OpenGL for window surfaces)
    // would only add a copy back, so it gets the software renderer on a plain surface.
    const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window.reset(SDL_CreateWindow(setup.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                  size.y, flags));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), MinimumWindowWidth, MinimumWindowHeight);
    if (!offscreen) sdlRenderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!sdlRenderer) sdlRenderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdlRenderer) throw std::runtime_error(std::string("cannot start a renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer.get(), &info);
    Log::Info("[Screen] {} window {} x {} on {} ({})", setup.Device->Name, size.x, size.y,
              SDL_GetCurrentVideoDriver(), info.name);
}

void SdlApp::UpdateScreen() {
    int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer.get(), &outputWidth, &outputHeight);
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    screen.SetSize(outputWidth, outputHeight);
    const Vector2 output{static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
#ifdef __EMSCRIPTEN__
    if (!setup.Headless)
        screen.SetSafeArea(SafeAreaWithin(output, output.x / static_cast<float>(std::max(windowWidth, 1)),
                                          web::PageSafeAreaInsets()));
#endif
    translator.SetScale({output.x / static_cast<float>(std::max(windowWidth, 1)),
                         output.y / static_cast<float>(std::max(windowHeight, 1))},
                        output);

    const int display = std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
    SDL_DisplayMode mode{};
    float dpi = 0;
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0) mode = {};
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
    screen.SetDisplay({mode.w, mode.h, mode.refresh_rate}, dpi);
    renderer->SetOverlay(BuildDeviceOverlay(screen));
}

bool SdlApp::PumpEvents() {
    SDL_Event event;
    Input& input = world.GetInput();
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit = true;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                UpdateScreen();
                renderer->Redraw();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                renderer->Redraw();
                break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED:
                input.SetAppHidden(true);
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
                input.SetAppHidden(false);
                break;
            default:
                break;
            }
        }
        translator.Translate(event, input);
    }
    return !quit;
}

bool SdlApp::StepFrame() {
    if (plannedSleep) {
        // The time slept goes into a frame before the events that woke the loop, so what fell due meanwhile
        // happens on time and what a touch starts begins with a short frame.
        const double slept = world.SecondsSinceLastFrame();
        if (slept > GameTime::MaximumDeltaTime) world.RunFrame(std::min(slept, *plannedSleep));
        plannedSleep.reset();
    }
    if (!PumpEvents()) return false;
    if (setup.Headless)
        world.Step(1.0 / screen.FrameRateToRun());
    else
        world.RunFrame();
    ++framesRun;
    stillFrames = stillTest && stillTest() ? stillFrames + 1 : 0;
    return !quit;
}

std::optional<double> SdlApp::SecondsToSleep() {
    if (stillFrames < stillFramesBeforeSleep) return std::nullopt;
    plannedSleep = world.SecondsUntilDue();
    return plannedSleep;
}

bool SdlApp::RunFrame() {
    if (!StepFrame()) return false;
    if (setup.Headless) return true;
    if (const auto sleep = SecondsToSleep()) {
        // Waits without taking the event, which the next frame reads; -1 waits for one however long.
        const double ms = std::ceil(*sleep * 1000.0);
        SDL_WaitEventTimeout(nullptr, ms < std::numeric_limits<int>::max() ? static_cast<int>(ms) : -1);
        return true;
    }
    const double wait = pacer.SecondsToWait(world.Clock().MonotonicSeconds(), screen.FrameRateToRun());
    SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    return true;
}

void SdlApp::Run(int frames) {
    for (int frame = 0; frames < 0 || frame < frames; ++frame)
        if (!RunFrame()) break;
}

} // namespace engine
