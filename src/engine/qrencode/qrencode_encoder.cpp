#include "engine/qrencode/qrencode_encoder.h"

#include "engine/base/log.h"

#include <memory>
#include <qrencode.h>
#include <string>

namespace engine {

std::optional<QrMatrix> QrencodeEncoder::Encode(std::string_view text) const {
    const std::string terminated(text);
    // The library reads up to the first NUL; text holding one would be cut short without a word.
    if (terminated.empty() || terminated.find('\0') != std::string::npos) return std::nullopt;
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(terminated.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code) {
        Log::Warning("[QR] {} characters do not fit a QR code", text.size());
        return std::nullopt;
    }
    QrMatrix matrix{code->width, std::vector<bool>(static_cast<size_t>(code->width * code->width))};
    for (size_t k = 0; k < matrix.Dark.size(); ++k) matrix.Dark[k] = (code->data[k] & 1U) != 0;
    return matrix;
}

} // namespace engine
