#pragma once

#include "engine/services/i_qr_encoder.h"

namespace engine {

// QR codes from libqrencode, at the medium error correction, which survives a screen's glare and a
// phone's blur and keeps the modules large.
class QrencodeEncoder final : public IQrEncoder {
  public:
    std::optional<QrMatrix> Encode(std::string_view text) const override;
};

} // namespace engine
