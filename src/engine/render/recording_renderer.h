#pragma once

#include "engine/render/renderer.h"

#include <map>
#include <string>

namespace engine {

// A renderer for tests: fixed font sizes, sprites it is told about, and the frames it was asked to draw.
// Each UTF-8 code point is 0.5 x size wide (0.55 x size in bold); lines are 1.2 x size apart.
class RecordingRenderer final : public IRenderer {
  public:
    explicit RecordingRenderer(Vector2 outputSize = {450, 800}) : outputSize(outputSize) {}

    float MeasureWidth(std::string_view text, float sizePixels, bool bold) override;
    float LineHeight(float sizePixels) override { return 1.2f * sizePixels; }
    std::optional<Vector2> SpriteSize(std::string_view sprite) override;
    Vector2 OutputSize() const override { return outputSize; }
    void Draw(const DrawList& list) override;

    void SetOutputSize(Vector2 value) { outputSize = value; }
    void AddSprite(std::string name, Vector2 size) { sprites[std::move(name)] = size; }

    const DrawList& LastList() const { return lastList; }
    int DrawCalls() const { return drawCalls; }

  private:
    Vector2 outputSize;
    std::map<std::string, Vector2, std::less<>> sprites;
    DrawList lastList;
    int drawCalls = 0;
};

} // namespace engine
