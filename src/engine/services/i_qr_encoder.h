#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A QR code as a square of modules, row by row from the top, dark ones true. The quiet zone around it is
// the drawer's to leave.
struct QrMatrix {
    int Width = 0;
    std::vector<bool> Dark;

    bool At(int column, int row) const { return Dark[static_cast<size_t>(row * Width + column)]; }
};

// Turns text into a QR code; a program registers one with the world where it has a QR library.
class IQrEncoder {
  public:
    virtual ~IQrEncoder() = default;
    // None when the text does not fit any QR code.
    virtual std::optional<QrMatrix> Encode(std::string_view text) const = 0;
};

} // namespace engine
