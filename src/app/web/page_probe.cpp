#include "web/page_probe.h"

#include "control_lookup.h"
#include "engine/ads_sdk/ad_network.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

engine::World* probedWorld = nullptr;

EM_JS(void, page_publish_frame,
      (double frames, double draws, const char* screen, int width, int height, float safeX, float safeY,
       float safeWidth, float safeHeight, int adNewsPending),
      {
          const state = window.dictation || (window.dictation = {});
          if (state.draws != draws) state.lastDrawFrame = frames;
          state.frames = frames;
          state.adNewsPending = adNewsPending != 0;
          state.draws = draws;
          state.screen = UTF8ToString(screen);
          state.screenSize = {width : width, height : height};
          state.safeArea = {x : safeX, y : safeY, width : safeWidth, height : safeHeight};
          if (state.screen == "game" && draws > 0 && state.firstGameFrameMs == undefined) {
              state.firstGameFrameMs = performance.now();
              if (state.onFirstGameFrame) state.onFirstGameFrame();
          }
      });

// News from the ad network moves the pages (the banner's arrival glides them down), at a moment of its own.
bool AdNewsPending(engine::World& world) {
    const engine::GameObject* holder = world.PersistentScene().FindRoot(engine::AdNetwork::ObjectName);
    const auto* network = holder ? holder->GetComponent<engine::AdNetwork>() : nullptr;
    return network && network->HasPendingNews();
}

} // namespace

// The place of an active control on the canvas, in canvas pixels from the top left, the sprite its image
// shows and the text its label says (empty when it has none), as JSON; "null" when no active control has that
// path.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dictation_control_rect(const char* path) {
    static std::string answer;
    engine::GameObject* control = probedWorld ? FindActiveControl(*probedWorld, path) : nullptr;
    const auto rect = control ? ControlWindowRect(*probedWorld, path) : std::nullopt;
    if (!rect) {
        answer = "null";
        return answer.c_str();
    }
    const auto* image = control->GetComponentInChildren<engine::Image>(true);
    const auto* label = control->GetComponentInChildren<engine::Text>(true);
    answer = nlohmann::json{{"x", rect->x},
                            {"y", rect->y},
                            {"width", rect->width},
                            {"height", rect->height},
                            {"sprite", image ? image->Sprite() : std::string()},
                            {"text", label ? label->GetText() : std::string()}}
                 .dump();
    return answer.c_str();
}

PageProbe::PageProbe(engine::World& world, const engine::UiSystem& ui) : world(world), ui(ui) {
    probedWorld = &world;
}

PageProbe::~PageProbe() {
    probedWorld = nullptr;
}

void PageProbe::AfterFrame(long framesRun) {
    const engine::Scene* active = world.ActiveScene();
    const std::string name = active ? std::string(active->Name()) : std::string();
    const engine::Screen& screen = *world.GetSystem<engine::Screen>();
    const engine::Rect safe = screen.SafeArea();
    page_publish_frame(static_cast<double>(framesRun), static_cast<double>(ui.DrawCount()), name.c_str(),
                       screen.Width(), screen.Height(), safe.x, safe.y, safe.width, safe.height,
                       AdNewsPending(world) ? 1 : 0);
}
