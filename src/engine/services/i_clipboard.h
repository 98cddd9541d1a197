#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system's clipboard of text; a program registers one with the world where it has one.
class IClipboard {
  public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string GetText() const = 0;
};

} // namespace engine
