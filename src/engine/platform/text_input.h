#pragma once

#include "engine/render/draw_list.h"

#include <cstddef>
#include <string_view>

namespace engine {

// The field being edited, as a keyboard that keeps its own copy of the text (a page's text box) needs it:
// the text, the caret in code points, and where the field is in window pixels, so it is kept in view above
// an on-screen keyboard.
struct EditedField {
    std::string_view Text;
    size_t Caret = 0;
    PixelRect Area;
};

// The keyboard's text mode: an input field starts it when it takes the focus (a phone shows its keyboard,
// a desktop starts delivering composed text) and stops it when it lets go.
class ITextInput {
  public:
    virtual ~ITextInput() = default;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    virtual bool TextInputActive() const = 0;
    // Told when an edit starts and after every frame that changed the text or moved the caret.
    virtual void FollowField(const EditedField& field) = 0;
};

} // namespace engine
