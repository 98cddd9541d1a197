/*
 * Carries the page's back presses to the Input of the registered object as Key::Back, and a
 * request to leave to the page's own hook, if it has one.
 */
#include "engine/web/browser_back_button.h"

#include <emscripten.h>

namespace {

engine::web::BrowserBackButton* theBackButton = nullptr;

EM_JS(void, page_leave_game, (), {
    if (Module.leaveGame) Module.leaveGame();
});

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dictation_browser_back() {
    engine::web::BrowserBackButton::Pressed();
}

namespace engine::web {

BrowserBackButton::BrowserBackButton(Input& input) : input(input) {
    theBackButton = this;
}

BrowserBackButton::~BrowserBackButton() {
    theBackButton = nullptr;
}

void BrowserBackButton::Pressed() {
    // A press with no object registered is dropped.
    if (theBackButton) theBackButton->input.PressKey(Key::Back);
}

void BrowserBackButton::LeaveGame() {
    page_leave_game();
}

} // namespace engine::web
