#pragma once

#include "engine/services/i_clipboard.h"

namespace engine {

// SDL's clipboard: the desktop's, or the page's in the browser.
class SdlClipboard final : public IClipboard {
  public:
    void SetText(std::string_view text) override;
    std::string GetText() const override;
};

} // namespace engine
