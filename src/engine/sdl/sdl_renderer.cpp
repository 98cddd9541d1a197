#include "engine/sdl/sdl_renderer.h"

#include "engine/base/log.h"
#include "engine/sdl/blend_fill.h"
#include "engine/sdl/piece_blend.h"
#include "engine/sdl/pixel_rects.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/text_blend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void Tint(SDL_Texture* texture, SDL_Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

// Slice borders on screen, shrunk together when the rectangle is too small for both.
void FitBorders(float& first, float& second, float length) {
    const float total = first + second;
    if (total > length && total > 0) {
        const float factor = length / total;
        first *= factor;
        second *= factor;
    }
}

// SDL's software copy places a float rectangle by cutting each of its numbers to a whole one.
SDL_Rect AsSdlPlacesIt(float x, float y, float width, float height) {
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}

bool IsSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, SdlRendererSetup setup)
    : renderer(renderer), sprites(renderer, std::move(setup.SpriteFolder)),
      stretched(renderer, setup.StretchedPixels), tintedPieces(setup.TintedPixels), meshes(setup.Meshes),
      texts(renderer, std::move(setup.Fonts), setup.TextTextures, setup.TextWidths, IsSoftware(renderer)),
      planFills(setup.PlanFills), ownSurface(setup.Surface), software(IsSoftware(renderer)) {
    // A GPU's back buffer is undefined after a present, so there every frame is painted whole.
    keepsPicture = software;
}

float SdlRenderer::MeasureWidth(std::string_view text, float sizePixels, bool bold) {
    return texts.Width(text, sizePixels, bold);
}

float SdlRenderer::LineHeight(float sizePixels) {
    return texts.LineHeight(sizePixels);
}

std::optional<Vector2> SdlRenderer::SpriteSize(std::string_view sprite) {
    const SpriteTexture* found = sprites.Get(sprite);
    if (!found) return std::nullopt;
    return Vector2{static_cast<float>(found->Width), static_cast<float>(found->Height)};
}

Vector2 SdlRenderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Rect SdlRenderer::OutputRect() const {
    const Vector2 size = OutputSize();
    return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
}

void SdlRenderer::Draw(const DrawList& list) {
    // A frame painted whole expands everything afresh, as it does after a page change.
    if (paintWhole || !keepsPicture) {
        Expand(list, painting);
        damage.Everything(OutputRect());
    } else {
        Expand(list, painting, &lastList, &lastPainting);
        damage.Compare(lastList, lastPainting.CommandBoxes, list, painting.CommandBoxes, OutputRect());
    }
    paintWhole = false;
    if (!damage.Rects().empty()) {
        Paint(list, painting, damage.Rects());
        Present(damage.Rects());
    }
    lastList = list;
    std::swap(lastPainting, painting);
    ++framesDrawn;
}

void SdlRenderer::Present(std::span<const SDL_Rect> areas) {
    // The software renderer's present sends the whole window surface to the screen; the part repainted is
    // enough, since the rest of the screen still shows the same pixels.
    SDL_Window* window = software && !ownSurface ? SDL_RenderGetWindow(&renderer) : nullptr;
    const bool shown =
        window && (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
    if (shown && DirectSurface()) {
        SDL_RenderFlush(&renderer);
        if (SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size())) == 0) {
            presented.assign(areas.begin(), areas.end());
            return;
        }
    }
    SDL_RenderPresent(&renderer);
    presented.assign(1, OutputRect());
}

void SdlRenderer::Redraw() {
    Expand(lastList, lastPainting);
    const SDL_Rect whole = OutputRect();
    Paint(lastList, lastPainting, std::span<const SDL_Rect>(&whole, 1));
    SDL_RenderPresent(&renderer);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    // The picture behind a present is gone on most drivers, so the last list is painted again first.
    Expand(lastList, lastPainting);
    const SDL_Rect whole = OutputRect();
    Paint(lastList, lastPainting, std::span<const SDL_Rect>(&whole, 1));
    const Vector2 size = OutputSize();
    SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                      32, SDL_PIXELFORMAT_RGBA32));
    if (!shot ||
        SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        Log::Error("[Screenshot] cannot read the picture for {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return WritePng(*shot, file);
}

void SdlRenderer::SetOverlay(std::vector<DrawCommand> commands) {
    overlay = std::move(commands);
    overlayList.commands = overlay;
    paintWhole = true;
}

SdlRenderer::Counters SdlRenderer::Count() const {
    return {framesDrawn,      texts.Count().TexturesMade, texts.Count().Measured,
            sprites.Loaded(), stretched.Made(),           static_cast<long>(meshes.Rasterized())};
}

void SdlRenderer::Expand(const DrawList& list, Painting& into, const DrawList* before,
                         const Painting* beforePainting) {
    into.Ops.clear();
    into.FirstOp.clear();
    into.OpBoxes.clear();
    into.CommandBoxes.assign(list.commands.size(), SDL_Rect{});
    for (size_t index = 0; index < list.commands.size(); ++index) {
        into.FirstOp.push_back(into.Ops.size());
        const DrawCommand& command = list.commands[index];
        // Equal commands expand to equal ops: the sprites they name stay loaded, and text keeps its size.
        if (before && beforePainting && index < before->commands.size() &&
            index + 1 < beforePainting->FirstOp.size() && before->commands[index] == command) {
            for (size_t op = beforePainting->FirstOp[index]; op < beforePainting->FirstOp[index + 1]; ++op)
                into.Ops.push_back(Reused(beforePainting->Ops[op], command));
            continue;
        }
        ExpandCommand(command, index, into.Ops);
    }
    into.FirstOp.push_back(into.Ops.size());
    // Boxes cut to the clips in force, for the fill plan and the damage.
    planClips.Clear();
    for (const PaintOp& op : into.Ops) {
        SDL_Rect box = op.Box;
        if (op.Type == PaintOp::Kind::PushClip) {
            planClips.Push(std::get<PushClipCommand>(list.commands[op.Command]).rect);
            box = PixelBox(*planClips.Current());
        } else if (op.Type == PaintOp::Kind::PopClip) {
            box = {};
            planClips.Pop();
        } else if (const auto clip = planClips.Current()) {
            box = CutTo(box, PixelBox(*clip));
        }
        into.OpBoxes.push_back(box);
        SDL_Rect& commandBox = into.CommandBoxes[op.Command];
        if (!IsEmpty(box))
            commandBox = IsEmpty(commandBox) ? box : [&] {
                SDL_Rect both{};
                SDL_UnionRect(&commandBox, &box, &both);
                return both;
            }();
    }
}

SdlRenderer::PaintOp SdlRenderer::Reused(const PaintOp& op, const DrawCommand& command) {
    PaintOp reused = op;
    if (const auto* sprite = std::get_if<SpriteCommand>(&command)) reused.SpriteName = sprite->sprite;
    return reused;
}

void SdlRenderer::ExpandCommand(const DrawCommand& command, size_t index, std::vector<PaintOp>& ops) {
    using Kind = PaintOp::Kind;
    if (const auto* fill = std::get_if<FillRectCommand>(&command)) {
        ops.push_back(
            {.Type = Kind::Fill, .Command = index, .Box = PixelBox(fill->rect), .Color = ToSdl(fill->color)});
    } else if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
        ExpandSprite(*sprite, index, ops);
    } else if (const auto* push = std::get_if<PushClipCommand>(&command)) {
        ops.push_back({.Type = Kind::PushClip, .Command = index, .Box = PixelBox(push->rect)});
    } else if (std::holds_alternative<PopClipCommand>(command)) {
        ops.push_back({.Type = Kind::PopClip, .Command = index});
    } else {
        const Kind kind = std::holds_alternative<TextCommand>(command) ? Kind::Text : Kind::Triangles;
        ops.push_back({.Type = kind, .Command = index, .Box = BoundsOf(command)});
    }
}

void SdlRenderer::ExpandSprite(const SpriteCommand& command, size_t index, std::vector<PaintOp>& ops) {
    const SpriteTexture* sprite = sprites.Get(command.sprite);
    if (!sprite || command.color.a <= 0) return;
    const PixelRect& to = command.rect;
    const SliceBorder& border = command.border;
    if (border == SliceBorder{}) {
        AddPiece(command, *sprite, index, {0, 0, sprite->Width, sprite->Height},
                 AsSdlPlacesIt(to.x, to.y, to.width, to.height), ops);
        return;
    }
    // Source cuts in the image (y down, so the top border comes first), clamped to the image.
    const int width = sprite->Width;
    const int height = sprite->Height;
    const auto cut = [](float value, int limit) {
        return std::clamp(static_cast<int>(std::lround(value)), 0, limit);
    };
    const int left = cut(border.left, width);
    const int right = cut(border.right, width - left);
    const int top = cut(border.top, height);
    const int bottom = cut(border.bottom, height - top);
    const int sourceX[4] = {0, left, width - right, width};
    const int sourceY[4] = {0, top, height - bottom, height};

    float screenLeft = static_cast<float>(left) * command.borderScale;
    float screenRight = static_cast<float>(right) * command.borderScale;
    float screenTop = static_cast<float>(top) * command.borderScale;
    float screenBottom = static_cast<float>(bottom) * command.borderScale;
    FitBorders(screenLeft, screenRight, to.width);
    FitBorders(screenTop, screenBottom, to.height);
    // Whole-pixel edges shared by neighbouring pieces, so no seam opens between them.
    const float targetX[4] = {std::round(to.x), std::round(to.x + screenLeft),
                              std::round(to.x + to.width - screenRight), std::round(to.x + to.width)};
    const float targetY[4] = {std::round(to.y), std::round(to.y + screenTop),
                              std::round(to.y + to.height - screenBottom), std::round(to.y + to.height)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                                  sourceY[row + 1] - sourceY[row]};
            const SDL_Rect target =
                AsSdlPlacesIt(targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                              targetY[row + 1] - targetY[row]);
            if (source.w > 0 && source.h > 0 && target.w > 0 && target.h > 0)
                AddPiece(command, *sprite, index, source, target, ops);
        }
}

void SdlRenderer::AddPiece(const SpriteCommand& command, const SpriteTexture& sprite, size_t index,
                           const SDL_Rect& source, const SDL_Rect& target, std::vector<PaintOp>& ops) {
    const SDL_Color tint = ToSdl(command.color);
    // A piece of one colour stretches to that colour: SDL would modulate and blend each pixel of it just as
    // its blended fill does, so it is a fill, and the plan can leave out what lies under a later panel.
    // Untinted translucent pixels take another of SDL's blitters, with other rounding, so they stay pieces.
    const StretchedPieces::Look& look = stretched.LookOf(command.sprite, sprite, source);
    if (const auto& color = look.Uniform) {
        const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
        const SDL_Color modulated{
            static_cast<Uint8>(color->r * tint.r / 255), static_cast<Uint8>(color->g * tint.g / 255),
            static_cast<Uint8>(color->b * tint.b / 255), static_cast<Uint8>(color->a * tint.a / 255)};
        if (modulated.a == 0) return;
        if (tinted || modulated.a == 255) {
            ops.push_back({.Type = PaintOp::Kind::Fill, .Command = index, .Box = target, .Color = modulated});
            return;
        }
    }
    // An opaque piece drawn opaque replaces what lies below: SDL then copies it instead of blending it, to
    // the same pixels.
    ops.push_back({PaintOp::Kind::Piece, index, target, tint, &sprite, command.sprite, source,
                   look.Opaque && tint.a == 255});
}

void SdlRenderer::PlanFills(const Painting& of, const SDL_Rect& within) {
    layers.assign(of.Ops.size(), {});
    for (size_t index = 0; index < of.Ops.size(); ++index) {
        const PaintOp& op = of.Ops[index];
        if (op.Type == PaintOp::Kind::PushClip || op.Type == PaintOp::Kind::PopClip) continue;
        layers[index].Box = CutTo(of.OpBoxes[index], within);
        if (op.Type == PaintOp::Kind::Fill) layers[index].Fill = op.Color;
        layers[index].Covers = op.Type == PaintOp::Kind::Piece && op.Replaces;
    }
    fills.Make(layers);
}

SDL_Rect SdlRenderer::BoundsOf(const DrawCommand& command) {
    // Edges rounded outwards with a pixel to spare: a box that is too large only makes the plan careful.
    const auto around = [](float left, float top, float right, float bottom) {
        const int x = static_cast<int>(std::floor(left)) - 1;
        const int y = static_cast<int>(std::floor(top)) - 1;
        return SDL_Rect{x, y, static_cast<int>(std::ceil(right)) + 1 - x,
                        static_cast<int>(std::ceil(bottom)) + 1 - y};
    };
    if (const auto* text = std::get_if<TextCommand>(&command)) {
        const TextTexture* drawn =
            texts.Texture(text->text, text->sizePixels, text->bold, ToSdl(text->color));
        if (!drawn) return {};
        return {static_cast<int>(std::lround(text->position.x)),
                static_cast<int>(std::lround(text->position.y)), drawn->Width, drawn->Height};
    }
    if (const auto* triangles = std::get_if<TrianglesCommand>(&command);
        triangles && !triangles->vertices.empty()) {
        Vector2 low = triangles->vertices.front().position;
        Vector2 high = low;
        for (const auto& vertex : triangles->vertices) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        return around(low.x, low.y, high.x, high.y);
    }
    return {};
}

void SdlRenderer::Paint(const DrawList& list, const Painting& of, std::span<const SDL_Rect> areas) {
    Expand(overlayList, overlayPainting);
    if (planFills && !areas.empty()) {
        // Only what is painted is planned: a hover's few pixels do not pay for the whole frame's plan.
        SDL_Rect bounds = areas.front();
        for (const SDL_Rect& area : areas) SDL_UnionRect(&bounds, &area, &bounds);
        PlanFills(of, bounds);
    }
    for (const SDL_Rect& area : areas) PaintWithin(list, of, area);
    // The next frame starts unclipped, whatever this one left.
    clips.Clear();
    paintArea = OutputRect();
    ApplyClip();
}

void SdlRenderer::PaintWithin(const DrawList& list, const Painting& of, const SDL_Rect& area) {
    paintArea = area;
    clips.Clear();
    ApplyClip();
    // Whatever lies under the last opaque fill that covers the whole area is painted over: painting starts
    // there, and the clear is needed only when there is no such fill.
    size_t start = 0;
    bool covered = false;
    for (size_t index = of.Ops.size(); index-- > 0;) {
        const PaintOp& op = of.Ops[index];
        if (op.Type == PaintOp::Kind::Fill && op.Color.a == 255 && Contains(of.OpBoxes[index], area)) {
            start = index;
            covered = true;
            break;
        }
    }
    if (!covered) {
        const SDL_Color clear = ToSdl(list.clearColor);
        SDL_SetRenderDrawColor(&renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(&renderer, &area);
    }
    FindHidden(of, area, start);
    const bool early = planFills && PaintFillsEarly(of, area, start);
    for (size_t index = 0; index < of.Ops.size(); ++index) {
        const PaintOp& op = of.Ops[index];
        const bool clip = op.Type == PaintOp::Kind::PushClip || op.Type == PaintOp::Kind::PopClip;
        if (!clip &&
            (index < start || hidden[index] || SDL_HasIntersection(&of.OpBoxes[index], &area) != SDL_TRUE))
            continue;
        FillPlan::Fill planned = fills.For(index);
        if (early && op.Type == PaintOp::Kind::Fill && planned.Color.a == 255)
            planned.Pieces = std::span<const SDL_Rect>(waitingPieces)
                                 .subspan(waitingOf[index].first, waitingOf[index].second);
        PaintOpNow(list, op, planFills ? &planned : nullptr);
    }
    // A list that forgot a PopClip must not hide the overlay.
    clips.Clear();
    ApplyClip();
    for (const PaintOp& op : overlayPainting.Ops) PaintOpNow(overlayList, op, nullptr);
}

void SdlRenderer::FindHidden(const Painting& of, const SDL_Rect& area, size_t start) {
    // Only large covers are looked at: a few panels and dialogs hide what a page has under them.
    constexpr int minCoverSide = 32;
    constexpr size_t maxCovers = 32;
    hidden.assign(of.Ops.size(), false);
    covers.clear();
    if (!planFills) return;
    for (size_t index = of.Ops.size(); index-- > start;) {
        const PaintOp& op = of.Ops[index];
        if (op.Type == PaintOp::Kind::PushClip || op.Type == PaintOp::Kind::PopClip) continue;
        const SDL_Rect box = CutTo(of.OpBoxes[index], area);
        if (IsEmpty(box)) continue;
        const bool opaque = (op.Type == PaintOp::Kind::Fill && op.Color.a == 255) ||
                            (op.Type == PaintOp::Kind::Piece && op.Replaces);
        // Fills are cut to what shows by the plan already.
        if (op.Type != PaintOp::Kind::Fill)
            hidden[index] = std::any_of(covers.begin(), covers.end(),
                                        [&](const SDL_Rect& cover) { return Contains(cover, box); });
        if (opaque && !hidden[index] && box.w >= minCoverSide && box.h >= minCoverSide &&
            covers.size() < maxCovers)
            covers.push_back(box);
    }
}

bool SdlRenderer::PaintFillsEarly(const Painting& of, const SDL_Rect& area, size_t start) {
    SDL_Surface* surface = DirectSurface();
    if (!surface || !ChannelBytesOf(*surface->format).Valid) return false;
    const SDL_Rect within = CutTo(area, {0, 0, surface->w, surface->h});
    earlyFills.Begin(within);
    waitingPieces.clear();
    waitingOf.assign(of.Ops.size(), {0, 0});
    for (size_t index = start; index < of.Ops.size(); ++index) {
        const PaintOp& op = of.Ops[index];
        const SDL_Rect box = CutTo(of.OpBoxes[index], within);
        if (op.Type == PaintOp::Kind::PushClip || op.Type == PaintOp::Kind::PopClip || IsEmpty(box) ||
            hidden[index])
            continue;
        const FillPlan::Fill planned = fills.For(index);
        if (op.Type != PaintOp::Kind::Fill || planned.Color.a != 255) {
            earlyFills.Painted(box);
            continue;
        }
        const SDL_Color color = planned.Color;
        const Uint32 pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
        waitingOf[index].first = waitingPieces.size();
        for (const SDL_Rect& piece : planned.Pieces) {
            const SDL_Rect part = CutTo(piece, box);
            if (!IsEmpty(part) && !earlyFills.Take(part, pixel)) waitingPieces.push_back(part);
        }
        waitingOf[index].second = waitingPieces.size() - waitingOf[index].first;
    }
    // What SDL has queued (the clear) lands first.
    SDL_RenderFlush(&renderer);
    earlyFills.Paint(*surface);
    return true;
}

void SdlRenderer::PaintOpNow(const DrawList& list, const PaintOp& op, const FillPlan::Fill* planned) {
    using Kind = PaintOp::Kind;
    switch (op.Type) {
    case Kind::PushClip:
        clips.Push(std::get<PushClipCommand>(list.commands[op.Command]).rect);
        ApplyClip();
        return;
    case Kind::PopClip:
        clips.Pop();
        ApplyClip();
        return;
    default:
        break;
    }
    if (clippedAway) return;
    switch (op.Type) {
    case Kind::Fill:
        if (planned)
            FillPieces(planned->Color, planned->Pieces);
        else if (!IsEmpty(op.Box))
            FillPieces(op.Color, std::span<const SDL_Rect>(&op.Box, 1));
        break;
    case Kind::Piece:
        DrawPiece(op);
        break;
    case Kind::Text:
        DrawText(std::get<TextCommand>(list.commands[op.Command]));
        break;
    case Kind::Triangles:
        DrawTriangles(std::get<TrianglesCommand>(list.commands[op.Command]), op.Box);
        break;
    default:
        break;
    }
}

SDL_Rect SdlRenderer::PixelBox(const PixelRect& rect) {
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.width)) - left,
            static_cast<int>(std::lround(rect.y + rect.height)) - top};
}

SDL_Surface* SdlRenderer::DirectSurface() {
    if (!software) return nullptr;
    if (ownSurface) return ownSurface;
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    return window && !SDL_GetRenderTarget(&renderer) ? SDL_GetWindowSurface(window) : nullptr;
}

void SdlRenderer::FillPieces(SDL_Color color, std::span<const SDL_Rect> pieces) {
    if (color.a == 0 || pieces.empty()) return;
    if (SDL_Surface* surface = DirectSurface(); surface && ChannelBytesOf(*surface->format).Valid) {
        // What SDL has queued lands first, so the fill goes over it.
        SDL_RenderFlush(&renderer);
        const SDL_Rect within = CutTo(clipInForce, {0, 0, surface->w, surface->h});
        const Uint32 pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
        for (const SDL_Rect& piece : pieces) {
            const SDL_Rect part = CutTo(piece, within);
            if (IsEmpty(part)) continue;
            if (color.a != 255) {
                BlendFill(*surface, part, color);
                continue;
            }
            // SDL's own fill would be the same pixel value, but each call goes through its command queue.
            FillOpaque(*surface, part, pixel);
        }
        return;
    }
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    // An opaque fill replaces the pixels outright: the software renderer's blended fill costs many times
    // more.
    SDL_SetRenderDrawBlendMode(&renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRects(&renderer, pieces.data(), static_cast<int>(pieces.size()));
}

void SdlRenderer::DrawPiece(const PaintOp& op) {
    // A tinted piece is blended here, tint and all made once: SDL's modulated blend is its slowest loop.
    const bool tinted = op.Color.r != 255 || op.Color.g != 255 || op.Color.b != 255;
    SDL_Surface* surface = tinted && !op.Replaces ? DirectSurface() : nullptr;
    if (const TintedPieces::Piece* piece =
            surface ? tintedPieces.Get(op.SpriteName, *op.Sprite, op.Source, op.Box.w, op.Box.h, op.Color,
                                       *surface->format)
                    : nullptr) {
        SDL_RenderFlush(&renderer);
        const SDL_Rect area = CutTo(op.Box, CutTo(clipInForce, {0, 0, surface->w, surface->h}));
        if (!IsEmpty(area)) TintedPieces::Blend(*surface, *piece, op.Box, area);
        return;
    }
    // Stretched once and kept; SDL stretches it itself only when the piece cannot be kept.
    const bool ownSize = op.Box.w == op.Source.w && op.Box.h == op.Source.h;
    const StretchedPieces::Kept kept =
        ownSize ? StretchedPieces::Kept{}
                : stretched.Get(op.SpriteName, *op.Sprite, op.Source, op.Box.w, op.Box.h);
    // SDL modulates a piece drawn in another colour or faded with other arithmetic.
    const bool plain = !tinted && op.Color.a == 255;
    if (plain && (ownSize || kept.Texture) && BlendPieceIntoSurface(op, kept)) return;
    SDL_Texture* texture = kept.Texture ? kept.Texture : op.Sprite->Texture.get();
    Tint(texture, op.Color);
    SDL_SetTextureBlendMode(texture, op.Replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(&renderer, texture, kept.Texture ? nullptr : &op.Source, &op.Box);
}

bool SdlRenderer::BlendPieceIntoSurface(const PaintOp& op, const StretchedPieces::Kept& kept) {
    SDL_Surface* surface = DirectSurface();
    if (!surface) return false;
    // A piece at its own size is read from the sprite's pixels, a stretched one from its kept texture.
    const SDL_Surface& sprite = *op.Sprite->Pixels;
    Uint32 format = sprite.format->format;
    int pitch = sprite.pitch;
    const Uint8* pixels = static_cast<const Uint8*>(sprite.pixels) + op.Source.y * pitch + op.Source.x * 4;
    int access = SDL_TEXTUREACCESS_STREAMING;
    if (kept.Texture && SDL_QueryTexture(kept.Texture, &format, &access, nullptr, nullptr) != 0) return false;
    const bool drawable = op.Replaces ? CanCopyPiece(format, *surface) : CanBlendPiece(format, *surface);
    if (access != SDL_TEXTUREACCESS_STREAMING || !drawable) return false;
    void* lockedPixels = nullptr;
    if (kept.Texture) {
        if (SDL_LockTexture(kept.Texture, nullptr, &lockedPixels, &pitch) != 0) return false;
        pixels = static_cast<const Uint8*>(lockedPixels);
    }
    // What SDL has queued lands first, so the piece goes over it.
    SDL_RenderFlush(&renderer);
    const SDL_Rect area = CutTo(op.Box, CutTo(clipInForce, {0, 0, surface->w, surface->h}));
    if (!IsEmpty(area)) {
        if (op.Replaces)
            CopyPiece(*surface, format, pixels, pitch, op.Box, area, kept.FirstOfRun);
        else
            BlendPiece(*surface, pixels, pitch, op.Box, area, kept.FirstOfRun);
    }
    if (kept.Texture) SDL_UnlockTexture(kept.Texture);
    return true;
}

void SdlRenderer::DrawText(const TextCommand& command) {
    const TextTexture* text =
        texts.Texture(command.text, command.sizePixels, command.bold, ToSdl(command.color));
    if (!text) return;
    if (BlendTextIntoSurface(command, *text)) return;
    // Glyphs on whole pixels stay sharp.
    const SDL_FRect target{std::round(command.position.x), std::round(command.position.y),
                           static_cast<float>(text->Width), static_cast<float>(text->Height)};
    SDL_RenderCopyF(&renderer, text->Texture.get(), nullptr, &target);
}

bool SdlRenderer::BlendTextIntoSurface(const TextCommand& command, const TextTexture& text) {
    SDL_Surface* surface = DirectSurface();
    Uint32 format = 0;
    int access = 0;
    if (!surface || SDL_QueryTexture(text.Texture.get(), &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || !CanBlendText(format, *surface))
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(text.Texture.get(), nullptr, &pixels, &pitch) != 0) return false;
    // What SDL has queued lands first, so the text goes over it.
    SDL_RenderFlush(&renderer);
    const SDL_Rect place{static_cast<int>(std::round(command.position.x)),
                         static_cast<int>(std::round(command.position.y)), text.Width, text.Height};
    const SDL_Rect area = CutTo(place, CutTo(clipInForce, {0, 0, surface->w, surface->h}));
    if (!IsEmpty(area)) BlendText(*surface, static_cast<const Uint8*>(pixels), pitch, place, area);
    SDL_UnlockTexture(text.Texture.get());
    return true;
}

void SdlRenderer::DrawTriangles(const TrianglesCommand& command, const SDL_Rect& bounds) {
    if (command.vertices.empty()) return;
    vertexBuffer.clear();
    for (const auto& vertex : command.vertices)
        vertexBuffer.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {0, 0}});
    SDL_Surface* surface = DirectSurface();
    if (surface && ChannelBytesOf(*surface->format).Valid)
        if (const MeshSpans::Mesh* mesh = meshes.Get(vertexBuffer, command.indices, bounds)) {
            // What SDL has queued lands first, so the mesh goes over it.
            SDL_RenderFlush(&renderer);
            const SDL_Rect area = CutTo(bounds, CutTo(clipInForce, {0, 0, surface->w, surface->h}));
            if (!IsEmpty(area)) MeshSpans::Fill(*surface, *mesh, area);
            return;
        }
    // Blended triangles go through a scratch surface per triangle in the software renderer; opaque ones are
    // written straight.
    const bool opaque = std::all_of(vertexBuffer.begin(), vertexBuffer.end(),
                                    [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
    SDL_SetRenderDrawBlendMode(&renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&renderer, nullptr, vertexBuffer.data(), static_cast<int>(vertexBuffer.size()),
                       command.indices.empty() ? nullptr : command.indices.data(),
                       static_cast<int>(command.indices.size()));
}

void SdlRenderer::ApplyClip() {
    const auto clip = clips.Current();
    clipInForce = clip ? CutTo(PixelBox(*clip), paintArea) : paintArea;
    // Nothing is drawn under an empty clip: SDL's drivers do not agree on what an empty clip rectangle means.
    clippedAway = IsEmpty(clipInForce);
    SDL_RenderSetClipRect(&renderer, clippedAway ? nullptr : &clipInForce);
}

} // namespace engine
