#pragma once

#include "engine/services/i_qr_encoder.h"
#include "engine/ui/graphic.h"

namespace engine {

// A QR code drawn square in the middle of the object's rectangle: white with its four-module quiet zone,
// each module a whole number of pixels so a camera sees sharp edges.
class QrCodeGraphic final : public Cloneable<QrCodeGraphic, Graphic> {
  public:
    const QrMatrix& Matrix() const { return matrix; }
    void SetMatrix(QrMatrix value);

    void Draw(DrawContext& context) const override;

    static constexpr int QuietModules = 4;

  private:
    QrMatrix matrix;
};

} // namespace engine
