#pragma once

#include "engine/render/renderer.h"
#include "engine/sdl/clip_stack.h"
#include "engine/sdl/fill_plan.h"
#include "engine/sdl/font_files.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"

#include <filesystem>
#include <span>
#include <vector>

namespace engine {

struct SdlRendererSetup {
    FontFiles Fonts = FontFiles::Locate();
    std::filesystem::path SpriteFolder = std::filesystem::path(DICTATION_ASSETS_DIR) / "sprites";
    size_t TextTextures = 512;
    size_t TextWidths = 4096;
    // Off, every fill is painted whole and blended in order: the plain picture to compare the plan with.
    bool PlanFills = true;
};

// Draws the UI's draw lists with an SDL_Renderer, in the renderer's output pixels: filled rectangles,
// nine-sliced sprites, text (rendered once per colour), triangles and nested clips, then whatever
// the device overlay holds (a simulated phone's notch and corners) on top.
class SdlRenderer final : public IRenderer {
  public:
    struct Counters {
        long FramesDrawn = 0;
        long TextTexturesMade = 0;
        long TextMeasured = 0;
        long SpritesLoaded = 0;
    };

    // The SDL_Renderer must outlive this object.
    explicit SdlRenderer(SDL_Renderer& renderer, SdlRendererSetup setup = {});

    float MeasureWidth(std::string_view text, float sizePixels, bool bold) override;
    float LineHeight(float sizePixels) override;
    std::optional<Vector2> SpriteSize(std::string_view sprite) override;
    Vector2 OutputSize() const override;
    // Draws the list and presents it.
    void Draw(const DrawList& list) override;

    // Draws the last list again, for a window whose picture was lost (uncovered, restored).
    void Redraw();
    // Writes the last list's picture as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);
    // Drawn over every list until replaced.
    void SetOverlay(std::vector<DrawCommand> commands);

    Counters Count() const;

  private:
    void Paint(const DrawList& list);
    // Where each command lands, so the fills can be planned before anything is painted.
    void PlanFills(const DrawList& list);
    SDL_Rect BoundsOf(const DrawCommand& command);
    // `planned` is the fill's plan; without one (the overlay, or planning off) a fill is painted whole.
    void PaintCommand(const DrawCommand& command, const FillPlan::Fill* planned);
    void FillPieces(SDL_Color color, std::span<const SDL_Rect> pieces);
    static bool IsOpaque(const FillRectCommand& command);
    // Whole-pixel edges, rounded, so fills and clips that touch share their edge.
    static SDL_Rect PixelBox(const PixelRect& rect);
    bool CoversOutput(const SDL_Rect& box) const;
    void DrawSprite(const SpriteCommand& command);
    void DrawText(const TextCommand& command);
    void DrawTriangles(const TrianglesCommand& command);
    void ApplyClip();

    SDL_Renderer& renderer;
    SpriteCache sprites;
    TextCache texts;
    ClipStack clips;
    bool planFills;
    ClipStack planClips;
    std::vector<FillPlan::Layer> layers;
    FillPlan fills;
    bool clippedAway = false;
    std::vector<DrawCommand> overlay;
    DrawList lastList;
    std::vector<SDL_Vertex> vertexBuffer;
    long framesDrawn = 0;
};

} // namespace engine
