#pragma once

#include "engine/render/renderer.h"
#include "engine/sdl/clip_stack.h"
#include "engine/sdl/damage.h"
#include "engine/sdl/early_fills.h"
#include "engine/sdl/fill_plan.h"
#include "engine/sdl/font_files.h"
#include "engine/sdl/mesh_spans.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/stretched_pieces.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/tinted_pieces.h"
#include "engine/services/assets_folder.h"

#include <filesystem>
#include <span>
#include <vector>

namespace engine {

struct SdlRendererSetup {
    FontFiles Fonts = FontFiles::Locate();
    std::filesystem::path SpriteFolder = AssetsFolder() / "sprites";
    size_t TextTextures = 512;
    size_t TextWidths = 4096;
    // Sprite pieces kept stretched to their size on screen, in pixels (four bytes each).
    long StretchedPixels = 1'500'000;
    // Tinted pieces kept ready to blend, in pixels (eight bytes each).
    long TintedPixels = 800'000;
    // One-colour meshes (drawn pictures) kept as the pixel runs they cover.
    size_t Meshes = 16;
    // Off, every fill is painted whole and blended in order: the plain picture to compare the plan with.
    bool PlanFills = true;
    // The surface a software renderer made with SDL_CreateSoftwareRenderer draws into, so fills and tinted
    // pieces can be painted straight into it; a window's renderer finds its own.
    SDL_Surface* Surface = nullptr;
};

// Draws the UI's draw lists with an SDL_Renderer, in the renderer's output pixels: filled rectangles,
// nine-sliced sprites, text (rendered once per colour), triangles and nested clips, then whatever
// the device overlay holds (a simulated phone's notch and corners) on top.
//
// On the software renderer, whose picture stays between frames, a frame repaints only where it differs from
// the last one. Sprite pieces are stretched once to the size they are drawn at and kept; a piece of one
// colour (a nine-slice's flat centre) is a fill, so the fill plan leaves out what later panels hide.
class SdlRenderer final : public IRenderer {
  public:
    struct Counters {
        long FramesDrawn = 0;
        long TextTexturesMade = 0;
        long TextMeasured = 0;
        long SpritesLoaded = 0;
        long PiecesStretched = 0;
        long MeshesKept = 0;
    };

    // The SDL_Renderer must outlive this object.
    explicit SdlRenderer(SDL_Renderer& renderer, SdlRendererSetup setup = {});

    float MeasureWidth(std::string_view text, float sizePixels, bool bold) override;
    float LineHeight(float sizePixels) override;
    std::optional<Vector2> SpriteSize(std::string_view sprite) override;
    Vector2 OutputSize() const override;
    // Draws the list (where it differs from the last one) and presents it.
    void Draw(const DrawList& list) override;
    // The next Draw paints the whole frame.
    void Invalidate() override { paintWhole = true; }

    // Draws the last list again, for a window whose picture was lost (uncovered, restored).
    void Redraw();
    // Writes the last list's picture as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);
    // Drawn over every list until replaced.
    void SetOverlay(std::vector<DrawCommand> commands);

    // What the last Draw repainted, in output pixels.
    std::span<const SDL_Rect> LastDamage() const { return damage.Rects(); }
    // What the last Draw sent to the screen, in output pixels: the whole output, or only what it repainted.
    std::span<const SDL_Rect> LastPresented() const { return presented; }
    const DrawList& LastList() const { return lastList; }
    Counters Count() const;

  private:
    // One thing to paint, made from a command: a sprite becomes its pieces, a piece of one colour a fill.
    struct PaintOp {
        enum class Kind { Fill, Piece, Text, Triangles, PushClip, PopClip };
        Kind Type = Kind::Fill;
        size_t Command = 0;
        // Where it lands before any clip: the fill, the piece's place, the text's or triangles' bounds.
        SDL_Rect Box{};
        // The fill's colour, or the piece's tint.
        SDL_Color Color{};
        const SpriteTexture* Sprite = nullptr;
        std::string_view SpriteName = {};
        SDL_Rect Source{};
        // The piece is opaque and drawn opaque, so it needs no blending.
        bool Replaces = false;
    };
    struct Painting {
        std::vector<PaintOp> Ops;
        // The ops of command i are FirstOp[i] up to FirstOp[i + 1].
        std::vector<size_t> FirstOp;
        // Each op's box cut to its clips (empty when nothing of it shows), and the same per command.
        std::vector<SDL_Rect> OpBoxes;
        std::vector<SDL_Rect> CommandBoxes;
    };

    // A command equal to the one at its place in `before` takes the ops it had there, rather than being
    // expanded again.
    void Expand(const DrawList& list, Painting& into, const DrawList* before = nullptr,
                const Painting* beforePainting = nullptr);
    // The op taken from an equal command of an earlier list, its sprite name pointing into `command`.
    static PaintOp Reused(const PaintOp& op, const DrawCommand& command);
    void ExpandCommand(const DrawCommand& command, size_t index, std::vector<PaintOp>& ops);
    void ExpandSprite(const SpriteCommand& command, size_t index, std::vector<PaintOp>& ops);
    void AddPiece(const SpriteCommand& command, const SpriteTexture& sprite, size_t index,
                  const SDL_Rect& source, const SDL_Rect& target, std::vector<PaintOp>& ops);
    // Plans the fills of the painting for the pixels within `within`.
    void PlanFills(const Painting& painting, const SDL_Rect& within);
    // Paints the list within each of the areas.
    void Paint(const DrawList& list, const Painting& painting, std::span<const SDL_Rect> areas);
    void PaintWithin(const DrawList& list, const Painting& painting, const SDL_Rect& area);
    // Sends the areas to the screen: only them where the window takes a part of its surface, else the whole.
    void Present(std::span<const SDL_Rect> areas);
    // Marks the ops from `start` on that a later opaque fill or picture hides wholly within the area, so they
    // are not painted at all (when fills are planned).
    void FindHidden(const Painting& painting, const SDL_Rect& area, size_t start);
    // Paints first the planned opaque fills of the area that nothing from op `start` on reaches before them,
    // and keeps the pieces of each fill that must wait for their turn; false (nothing painted) when this
    // renderer cannot write to the surface itself.
    bool PaintFillsEarly(const Painting& painting, const SDL_Rect& area, size_t start);
    void PaintOpNow(const DrawList& list, const PaintOp& op, const FillPlan::Fill* planned);
    void FillPieces(SDL_Color color, std::span<const SDL_Rect> pieces);
    SDL_Rect BoundsOf(const DrawCommand& command);
    // Whole-pixel edges, rounded, so fills and clips that touch share their edge.
    static SDL_Rect PixelBox(const PixelRect& rect);
    SDL_Rect OutputRect() const;
    void DrawPiece(const PaintOp& op);
    // Blends or copies an untinted piece straight into the surface, from the sprite's own pixels or its kept
    // stretched texture, when SDL would write it there with the same arithmetic; false when SDL must draw it.
    bool BlendPieceIntoSurface(const PaintOp& op, const StretchedPieces::Kept& kept);
    void DrawText(const TextCommand& command);
    // Blends the text straight into the surface when SDL would blend it there with the same arithmetic;
    // false when SDL must draw it.
    bool BlendTextIntoSurface(const TextCommand& command, const TextTexture& text);
    // An opaque mesh of one colour is filled from its kept runs; anything else SDL draws.
    void DrawTriangles(const TrianglesCommand& command, const SDL_Rect& bounds);
    void ApplyClip();
    // The surface the software renderer paints, when this renderer may write to it directly.
    SDL_Surface* DirectSurface();

    SDL_Renderer& renderer;
    SpriteCache sprites;
    StretchedPieces stretched;
    TintedPieces tintedPieces;
    MeshSpans meshes;
    TextCache texts;
    ClipStack clips;
    bool planFills;
    SDL_Surface* ownSurface;
    bool software;
    // The picture is kept between frames, so a frame may repaint only what changed.
    bool keepsPicture = false;
    bool paintWhole = true;
    ClipStack planClips;
    std::vector<FillPlan::Layer> layers;
    FillPlan fills;
    EarlyFills earlyFills;
    std::vector<bool> hidden;
    std::vector<SDL_Rect> covers;
    // The pieces of each fill left to paint in order: op i's are waitingOf[i].second from waitingOf[i].first.
    std::vector<SDL_Rect> waitingPieces;
    std::vector<std::pair<size_t, size_t>> waitingOf;
    SDL_Rect paintArea{};
    SDL_Rect clipInForce{};
    bool clippedAway = false;
    std::vector<DrawCommand> overlay;
    DrawList overlayList;
    Painting overlayPainting;
    DrawList lastList;
    Painting lastPainting;
    Painting painting;
    Damage damage;
    std::vector<SDL_Rect> presented;
    std::vector<SDL_Vertex> vertexBuffer;
    long framesDrawn = 0;
};

} // namespace engine
