#pragma once

#include "engine/input/input.h"
#include "engine/platform/text_input.h"

namespace engine::web {

// Text entry in a page: while a field is edited, a visually hidden text box of the page has the focus, so a
// phone opens its keyboard, and the box keeps the text, with the keyboard's composition, corrections and
// deletions in it. After each change the page hands the box's whole text and caret to the game as one
// keystroke; the field's own text (cut to its limit) goes back to the box. See web/page/text_entry.js.
class BrowserTextInput final : public ITextInput {
  public:
    explicit BrowserTextInput(Input& input);
    ~BrowserTextInput() override;
    BrowserTextInput(const BrowserTextInput&) = delete;
    BrowserTextInput& operator=(const BrowserTextInput&) = delete;

    void StartTextInput() override;
    void StopTextInput() override;
    bool TextInputActive() const override { return active; }
    void FollowField(const EditedField& field) override;

    // From the page: the box's text and its caret in code points.
    static void Edited(const char* text, int caret);

  private:
    Input& input;
    bool active = false;
};

} // namespace engine::web
