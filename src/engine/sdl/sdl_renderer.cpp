#include "engine/sdl/sdl_renderer.h"

#include "engine/services/log.h"

#include <SDL_image.h>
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

void Tint(SDL_Texture* texture, const Color& color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

// The part of `box` inside `clip`, empty when they do not meet.
SDL_Rect CutTo(const SDL_Rect& box, const SDL_Rect& clip) {
    SDL_Rect inside{};
    return SDL_IntersectRect(&box, &clip, &inside) == SDL_TRUE ? inside : SDL_Rect{};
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

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, SdlRendererSetup setup)
    : renderer(renderer), sprites(renderer, std::move(setup.SpriteFolder)),
      texts(renderer, std::move(setup.Fonts), setup.TextTextures, setup.TextWidths),
      planFills(setup.PlanFills) {}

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

void SdlRenderer::Draw(const DrawList& list) {
    Paint(list);
    SDL_RenderPresent(&renderer);
    lastList = list;
    ++framesDrawn;
}

void SdlRenderer::Redraw() {
    Paint(lastList);
    SDL_RenderPresent(&renderer);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    // The picture behind a present is gone on most drivers, so the last list is painted again first.
    Paint(lastList);
    const Vector2 size = OutputSize();
    SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                      32, SDL_PIXELFORMAT_RGBA32));
    if (!shot ||
        SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        Log::Error("[Screenshot] cannot write {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::SetOverlay(std::vector<DrawCommand> commands) {
    overlay = std::move(commands);
}

SdlRenderer::Counters SdlRenderer::Count() const {
    return {framesDrawn, texts.Count().TexturesMade, texts.Count().Measured, sprites.Loaded()};
}

void SdlRenderer::Paint(const DrawList& list) {
    if (planFills) PlanFills(list);
    const SDL_Color clear = ToSdl(list.clearColor);
    clips.Clear();
    ApplyClip();
    // A list that starts by covering the surface with an opaque fill needs no clear under it.
    const auto* first =
        list.commands.empty() ? nullptr : std::get_if<FillRectCommand>(&list.commands.front());
    if (!first || !IsOpaque(*first) || !CoversOutput(PixelBox(first->rect))) {
        SDL_SetRenderDrawColor(&renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(&renderer);
    }
    for (size_t index = 0; index < list.commands.size(); ++index) {
        const FillPlan::Fill planned = fills.For(index);
        PaintCommand(list.commands[index], planFills ? &planned : nullptr);
    }
    // A list that forgot a PopClip must not hide the overlay or the next frame.
    clips.Clear();
    ApplyClip();
    for (const auto& command : overlay) PaintCommand(command, nullptr);
}

void SdlRenderer::PlanFills(const DrawList& list) {
    planClips.Clear();
    layers.clear();
    for (const auto& command : list.commands) {
        FillPlan::Layer& layer = layers.emplace_back();
        if (const auto* push = std::get_if<PushClipCommand>(&command)) {
            planClips.Push(push->rect);
            continue;
        }
        if (std::holds_alternative<PopClipCommand>(command)) {
            planClips.Pop();
            continue;
        }
        const auto clip = planClips.Current();
        const SDL_Rect clipBox = clip ? PixelBox(*clip) : SDL_Rect{};
        // Nothing is painted under an empty clip, so such a command is not even measured.
        if (clip && (clipBox.w <= 0 || clipBox.h <= 0)) continue;
        layer.Box = clip ? CutTo(BoundsOf(command), clipBox) : BoundsOf(command);
        if (const auto* fill = std::get_if<FillRectCommand>(&command)) layer.Fill = ToSdl(fill->color);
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
    if (const auto* fill = std::get_if<FillRectCommand>(&command)) return PixelBox(fill->rect);
    if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
        const PixelRect& rect = sprite->rect;
        return around(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    }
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

void SdlRenderer::PaintCommand(const DrawCommand& command, const FillPlan::Fill* planned) {
    if (const auto* push = std::get_if<PushClipCommand>(&command)) {
        clips.Push(push->rect);
        ApplyClip();
        return;
    }
    if (std::holds_alternative<PopClipCommand>(command)) {
        clips.Pop();
        ApplyClip();
        return;
    }
    if (clippedAway) return;
    if (const auto* fill = std::get_if<FillRectCommand>(&command)) {
        const SDL_Rect whole = PixelBox(fill->rect);
        if (planned)
            FillPieces(planned->Color, planned->Pieces);
        else if (whole.w > 0 && whole.h > 0)
            FillPieces(ToSdl(fill->color), std::span<const SDL_Rect>(&whole, 1));
    }
    if (const auto* sprite = std::get_if<SpriteCommand>(&command)) DrawSprite(*sprite);
    if (const auto* text = std::get_if<TextCommand>(&command)) DrawText(*text);
    if (const auto* triangles = std::get_if<TrianglesCommand>(&command)) DrawTriangles(*triangles);
}

bool SdlRenderer::IsOpaque(const FillRectCommand& command) {
    return Channel(command.color.a) == 255;
}

SDL_Rect SdlRenderer::PixelBox(const PixelRect& rect) {
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.width)) - left,
            static_cast<int>(std::lround(rect.y + rect.height)) - top};
}

bool SdlRenderer::CoversOutput(const SDL_Rect& box) const {
    const Vector2 size = OutputSize();
    return box.x <= 0 && box.y <= 0 && box.x + box.w >= static_cast<int>(size.x) &&
           box.y + box.h >= static_cast<int>(size.y);
}

void SdlRenderer::FillPieces(SDL_Color color, std::span<const SDL_Rect> pieces) {
    if (color.a == 0 || pieces.empty()) return;
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    // An opaque fill replaces the pixels outright: the software renderer's blended fill costs many times
    // more.
    SDL_SetRenderDrawBlendMode(&renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRects(&renderer, pieces.data(), static_cast<int>(pieces.size()));
}

void SdlRenderer::DrawSprite(const SpriteCommand& command) {
    const SpriteTexture* sprite = sprites.Get(command.sprite);
    if (!sprite || command.color.a <= 0) return;
    Tint(sprite->Texture.get(), command.color);
    const PixelRect& to = command.rect;
    const SliceBorder& border = command.border;
    if (border == SliceBorder{}) {
        const SDL_FRect whole{to.x, to.y, to.width, to.height};
        SDL_RenderCopyF(&renderer, sprite->Texture.get(), nullptr, &whole);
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
            const SDL_FRect target{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                                   targetY[row + 1] - targetY[row]};
            if (source.w > 0 && source.h > 0 && target.w > 0 && target.h > 0)
                SDL_RenderCopyF(&renderer, sprite->Texture.get(), &source, &target);
        }
}

void SdlRenderer::DrawText(const TextCommand& command) {
    const TextTexture* text =
        texts.Texture(command.text, command.sizePixels, command.bold, ToSdl(command.color));
    if (!text) return;
    // Glyphs on whole pixels stay sharp.
    const SDL_FRect target{std::round(command.position.x), std::round(command.position.y),
                           static_cast<float>(text->Width), static_cast<float>(text->Height)};
    SDL_RenderCopyF(&renderer, text->Texture.get(), nullptr, &target);
}

void SdlRenderer::DrawTriangles(const TrianglesCommand& command) {
    if (command.vertices.empty()) return;
    // Blended triangles go through a scratch surface per triangle in the software renderer; opaque ones are
    // written straight.
    const bool opaque = std::all_of(command.vertices.begin(), command.vertices.end(),
                                    [](const Vertex& vertex) { return Channel(vertex.color.a) == 255; });
    SDL_SetRenderDrawBlendMode(&renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    vertexBuffer.clear();
    for (const auto& vertex : command.vertices)
        vertexBuffer.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {0, 0}});
    SDL_RenderGeometry(&renderer, nullptr, vertexBuffer.data(), static_cast<int>(vertexBuffer.size()),
                       command.indices.empty() ? nullptr : command.indices.data(),
                       static_cast<int>(command.indices.size()));
}

void SdlRenderer::ApplyClip() {
    const auto clip = clips.Current();
    clippedAway = false;
    if (!clip) {
        SDL_RenderSetClipRect(&renderer, nullptr);
        return;
    }
    const SDL_Rect rect = PixelBox(*clip);
    // Nothing is drawn under an empty clip: SDL's drivers do not agree on what an empty clip rectangle means.
    clippedAway = rect.w <= 0 || rect.h <= 0;
    SDL_RenderSetClipRect(&renderer, clippedAway ? nullptr : &rect);
}

} // namespace engine
