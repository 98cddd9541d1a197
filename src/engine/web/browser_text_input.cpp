/*
 * Links the game's edited field with the page's text box. FollowField sends text, caret and area
 * out, and the box's edits come back through dictation_text_edited to Input::ReplaceText, but only
 * between StartTextInput and StopTextInput.
 */
#include "engine/web/browser_text_input.h"

#include <emscripten.h>
#include <string>

namespace {

engine::web::BrowserTextInput* theTextInput = nullptr;

EM_JS(void, page_start_text_entry, (), {
    if (Module.textEntry) Module.textEntry.start();
});

EM_JS(void, page_stop_text_entry, (), {
    if (Module.textEntry) Module.textEntry.stop();
});

EM_JS(void, page_follow_field, (const char* text, int caret, float x, float y, float width, float height), {
    if (Module.textEntry)
        Module.textEntry.follow(UTF8ToString(text), caret, {x : x, y : y, width : width, height : height});
});

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dictation_text_edited(const char* text, int caret) {
    engine::web::BrowserTextInput::Edited(text, caret);
}

namespace engine::web {

BrowserTextInput::BrowserTextInput(Input& input) : input(input) {
    theTextInput = this;
}

BrowserTextInput::~BrowserTextInput() {
    if (active) page_stop_text_entry();
    theTextInput = nullptr;
}

void BrowserTextInput::StartTextInput() {
    // Set before the page is called, so an edit reported during that call already passes the check
    // in Edited; StopTextInput clears it first for the opposite reason.
    active = true;
    page_start_text_entry();
}

void BrowserTextInput::StopTextInput() {
    active = false;
    page_stop_text_entry();
}

void BrowserTextInput::FollowField(const EditedField& field) {
    // The page reads up to a terminating zero, so it gets a copy that has one and lives until the
    // call returns.
    const std::string text(field.Text);
    page_follow_field(text.c_str(), static_cast<int>(field.Caret), field.Area.x, field.Area.y,
                      field.Area.width, field.Area.height);
}

void BrowserTextInput::Edited(const char* text, int caret) {
    // An answer after the edit ended (the box lets go a moment later) has no field to go to.
    if (!theTextInput || !theTextInput->active || !text) return;
    // A negative caret becomes 0, since the cast to size_t would turn it into a huge position.
    theTextInput->input.ReplaceText(text, static_cast<size_t>(caret < 0 ? 0 : caret));
}

} // namespace engine::web
