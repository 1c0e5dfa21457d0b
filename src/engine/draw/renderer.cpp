#include "engine/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/turned_blit.h"
#include "engine/text/text_layout.h"

namespace Vantle {
namespace {

constexpr float LargestTexture = 4096;
constexpr float LargestTile = 256;
constexpr float MostTilesAlongEdge = 32;
// Larger glyphs are rasterised in steps, so that a zooming headline does not flood the atlas.
constexpr int LargestExactGlyph = 96;
constexpr int LargestGlyph = 320;
constexpr int GlyphStep = 16;
// SDL's software renderer truncates texture coordinates to whole texels.
constexpr float TexelNudge = 0.01f;

int NearestPixel(float value) { return static_cast<int>(std::lround(value)); }
int TextureSide(float pixels) { return NearestPixel(std::clamp(pixels, 1.0f, LargestTexture)); }
Vec2 Snapped(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }
Uint8 ToByte(float channel) { return static_cast<Uint8>(NearestPixel(std::clamp(channel, 0.0f, 1.0f) * 255)); }

int GlyphPixelSize(float pixels) {
  const int size = NearestPixel(std::clamp(pixels, 1.0f, static_cast<float>(LargestGlyph)));
  return size <= LargestExactGlyph ? size : (size + GlyphStep - 1) / GlyphStep * GlyphStep;
}

// Where one axis of a sliced picture is cut, as fractions of the picture and of the area that it covers.
struct Cuts {
  Cuts(float first, float last, int textureSide, float areaSide) {
    const auto side = static_cast<float>(textureSide);
    first = std::round(first);
    last = std::round(last);
    Source = {0, first / side, 1 - last / side, 1};
    // An area narrower than the two borders squashes them.
    const float room = std::max(areaSide, first + last);
    Area = {0, first / room, 1 - last / room, 1};
  }

  std::array<float, 4> Source{};
  std::array<float, 4> Area{};
};

}  // namespace

Viewport Viewport::Letterbox(int outputWidth, int outputHeight) {
  const float scale =
      std::min(static_cast<float>(outputWidth) / ScreenSize.x, static_cast<float>(outputHeight) / ScreenSize.y);
  const int width = std::max(NearestPixel(ScreenSize.x * scale), 1);
  const int height = std::max(NearestPixel(ScreenSize.y * scale), 1);
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

Vec2 Viewport::ToPixel(Vec2 point) const {
  return {static_cast<float>(X) + (point.x + ScreenSize.x / 2) * (static_cast<float>(Width) / ScreenSize.x),
          static_cast<float>(Y) + (ScreenSize.y / 2 - point.y) * (static_cast<float>(Height) / ScreenSize.y)};
}

Vec2 Viewport::FromPixel(Vec2 pixel) const {
  return {((pixel.x - static_cast<float>(X)) / static_cast<float>(Width) - 0.5f) * ScreenSize.x,
          (0.5f - (pixel.y - static_cast<float>(Y)) / static_cast<float>(Height)) * ScreenSize.y};
}

// A rectangle's image in pixels: its top left corner and its two edges.
struct Renderer::Frame {
  Vec2 Corner;
  Vec2 Across;
  Vec2 Down;

  bool IsUpright() const { return std::abs(Across.y) < 0.01f && std::abs(Down.x) < 0.01f; }
  Vec2 At(float u, float v) const { return Corner + Across * u + Down * v; }
  // Whole pixels keep upright pictures sharp. The size is rounded on its own so that it holds while moving.
  Frame OnPixels() const { return IsUpright() ? Frame{Snapped(Corner), Snapped(Across), Snapped(Down)} : *this; }
};

struct Renderer::Brush {
  const RenderTexture& Texture;
  Color Tint;
  BlendMode Blend = BlendMode::Normal;

  SDL_Vertex Vertex(Vec2 at, float u, float v) const {
    return {{at.x, at.y},
            {ToByte(Tint.r), ToByte(Tint.g), ToByte(Tint.b), ToByte(Tint.a)},
            {std::min(u + TexelNudge / static_cast<float>(Texture.Width), 1.0f),
             std::min(v + TexelNudge / static_cast<float>(Texture.Height), 1.0f)}};
  }

  SDL_Texture* Prepare() const {
    SDL_SetTextureBlendMode(Texture.Handle.get(),
                            Blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    return Texture.Handle.get();
  }
};

Renderer::Renderer(SDL_Renderer* target, SDL_Surface* still)
    : target(target), still(still), textures(target), glyphs(target) {}

void Renderer::Clear() {
  SDL_RenderSetClipRect(target, nullptr);
  SDL_SetRenderDrawColor(target, 0x12, 0x0e, 0x30, 0xff);
  SDL_RenderClear(target);
}

bool Renderer::Draw(const DrawList& list, const Viewport& view) {
  viewport = view;
  Clear();
  for (const DrawCommand& command : list) {
    SetClip(command.Clip);
    if (const auto* sprite = std::get_if<SpriteShape>(&command.Shape)) {
      DrawSprite(command, *sprite);
    } else {
      const auto& text = std::get<TextShape>(command.Shape);
      if (text.OutlineWidth > 0) DrawText(command, text, text.OutlineWidth, text.OutlineColor);
      DrawText(command, text, 0, command.Tint);
    }
  }
  return textures.EndFrame();
}

Renderer::Frame Renderer::Project(const Affine& transform, const Rect& area) const {
  const auto pixel = [&](float x, float y) { return viewport.ToPixel(transform.Apply({x, y})); };
  const float top = area.y + area.height;
  const Vec2 corner = pixel(area.x, top);
  return {corner, pixel(area.x + area.width, top) - corner, pixel(area.x, area.y) - corner};
}

void Renderer::SetClip(const Rect& clip) {
  const Frame frame = Project({}, clip).OnPixels();
  const SDL_Rect pixels{NearestPixel(frame.Corner.x), NearestPixel(frame.Corner.y), NearestPixel(frame.Across.x),
                        NearestPixel(frame.Down.y)};
  SDL_RenderSetClipRect(target, &pixels);
  pixelClip = Rect::FromCorners(frame.Corner, frame.At(1, 1));
}

void Renderer::DrawSprite(const DrawCommand& command, const SpriteShape& shape) {
  const Frame frame = Project(command.Transform, shape.Area).OnPixels();
  const float width = frame.Across.Length();
  const float height = frame.Down.Length();
  if (!(width >= 0.5f && height >= 0.5f && std::isfinite(width * height))) return;
  if (shape.Picture->StretchMode() != Sprite::Stretch::Whole) return DrawSliced(frame, shape, command.Tint);

  const TextureCache::Request request{TextureSide(width), TextureSide(height), shape.CornerRadius / shape.Area.width,
                                      shape.Silhouette};
  const Brush brush{textures.Get(*shape.Picture, request, still != nullptr), command.Tint, shape.Blend};
  const float amount = shape.FillAmount;
  if (shape.Fill == FillMethod::Radial && amount < 1) return DrawSector(brush, frame, amount);
  const Rect part = shape.Fill == FillMethod::Vertical ? Rect{0, 1 - amount, 1, amount} : Rect{0, 0, amount, 1};
  DrawQuad(brush, frame, part, part);
}

void Renderer::DrawSliced(const Frame& frame, const SpriteShape& shape, Color tint) {
  const Sprite& sprite = *shape.Picture;
  const bool hasCaps = sprite.StretchMode() == Sprite::Stretch::Caps;
  const Frame unit = {{}, frame.Across / shape.Area.width, frame.Down / shape.Area.height};
  // Measured along the longer edge, where snapping to pixels distorts least.
  const float unitScale = (shape.Area.width > shape.Area.height ? unit.Across : unit.Down).Length();
  const float scale = hasCaps ? frame.Down.Length() / sprite.Height() : std::round(unitScale * 64) / 64;
  const TextureCache::Request request{TextureSide(sprite.Width() * scale), TextureSide(sprite.Height() * scale), 0,
                                      shape.Silhouette};
  const Brush brush{textures.Get(sprite, request, still != nullptr), tint, shape.Blend};

  const Insets& border = sprite.Border();
  const Cuts columns(border.Left * scale, border.Right * scale, request.Width, frame.Across.Length());
  const Cuts rows(border.Top * scale, border.Bottom * scale, request.Height, frame.Down.Length());
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& xs, const auto& ys) {
        return Rect{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
      };
      DrawQuad(brush, frame, cell(columns.Area, rows.Area), cell(columns.Source, rows.Source));
    }
  }
}

void Renderer::DrawText(const DrawCommand& command, const TextShape& shape, float outline, Color color) {
  // Projected as a large square, to keep the precision of the two axes.
  const Frame square =
      Project(command.Transform, {shape.TopLeft.x, shape.TopLeft.y - ScreenSize.x, ScreenSize.x, ScreenSize.x});
  const Frame text{square.Corner, square.Across / ScreenSize.x, square.Down / ScreenSize.x};
  const float scale = std::max(text.Across.Length(), text.Down.Length());
  if (!(scale > 0.01f && std::isfinite(scale))) return;

  for (size_t i = 0; i < shape.GlyphCount; ++i) {
    const PlacedGlyph& glyph = shape.Block->Glyphs[i];
    if (glyph.Code <= U' ') continue;
    const int pixelSize = GlyphPixelSize(glyph.Size * scale);
    const float texel = pixelSize <= LargestExactGlyph ? 1 / scale : glyph.Size / static_cast<float>(pixelSize);
    const int stroke = outline > 0 ? std::max(NearestPixel(outline / texel), 1) : 0;
    const GlyphAtlas::Slot slot = glyphs.Get({glyph.Code, shape.Block->Weight, pixelSize, stroke});

    const Vec2 corner =
        text.At(glyph.X + static_cast<float>(slot.Left) * texel, glyph.Baseline + static_cast<float>(slot.Top) * texel);
    const auto width = static_cast<float>(slot.Width);
    const auto height = static_cast<float>(slot.Height);
    const Frame frame{corner, text.Across * (width * texel), text.Down * (height * texel)};
    Color tint = outline > 0 ? color : glyph.Color.value_or(color);
    if (outline == 0 && glyph.Color) tint.a *= color.a;
    const auto side = static_cast<float>(glyphs.Texture().Width);
    DrawQuad({glyphs.Texture(), tint}, frame.OnPixels(), {0, 0, 1, 1},
             {static_cast<float>(slot.X) / side, static_cast<float>(slot.Y) / side, width / side, height / side});
  }
}

// `part` and `source` are fractions of the frame and of the texture, y down.
void Renderer::DrawQuad(const Brush& brush, const Frame& frame, const Rect& part, const Rect& source) {
  if (part.width <= 0 || part.height <= 0 || source.width <= 0 || source.height <= 0) return;
  if (!frame.IsUpright() || frame.Across.x < 0 || frame.Down.y < 0) {
    const Affine placement{frame.Across * part.width, frame.Down * part.height, frame.At(part.x, part.y)};
    return still != nullptr ? DrawTurnedStill(brush, placement, source) : DrawTurned(brush, placement, source);
  }
  const auto corner = [&](float right, float down) {
    const Vec2 at = frame.At(part.x + part.width * right, part.y + part.height * down);
    return brush.Vertex(Snapped(at), source.x + source.width * right, source.y + source.height * down);
  };
  const std::array vertices{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  static constexpr std::array Indices{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(target, brush.Prepare(), vertices.data(), vertices.size(), Indices.data(), Indices.size());
}

// In tiles: SDL's software renderer overflows, and reads outside the texture, in a large turned or mirrored triangle.
void Renderer::DrawTurned(const Brush& brush, const Affine& placement, const Rect& source) {
  const auto tileCount = [](Vec2 edge) {
    return static_cast<int>(std::clamp(std::ceil(edge.Length() / LargestTile), 1.0f, MostTilesAlongEdge));
  };
  const int columns = tileCount(placement.xAxis);
  const int rows = tileCount(placement.yAxis);
  std::vector<SDL_Vertex> vertices;
  for (int tile = 0; tile < columns * rows; ++tile) {
    for (const int corner : {0, 1, 3, 0, 3, 2}) {
      const int column = tile % columns + corner % 2;
      const int row = tile / columns + corner / 2;
      const Vec2 share{static_cast<float>(column) / static_cast<float>(columns),
                       static_cast<float>(row) / static_cast<float>(rows)};
      const Vec2 texel = source.Min() + source.Size() * share;
      vertices.push_back(brush.Vertex(placement.Apply(share), texel.x, texel.y));
    }
  }
  SDL_RenderGeometry(target, brush.Prepare(), vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Renderer::DrawTurnedStill(const Brush& brush, const Affine& placement, const Rect& source) {
  SDL_RenderFlush(target);
  // A software texture keeps its pixels when it is locked.
  SDL_Surface* picture = nullptr;
  if (SDL_LockTextureToSurface(brush.Texture.Handle.get(), nullptr, &picture) != 0) return;
  const Vec2 size{static_cast<float>(picture->w), static_cast<float>(picture->h)};
  const Rect texels = Rect::FromCorners(source.Min() * size, source.Max() * size);
  TurnedBlit{texels, placement, pixelClip, brush.Tint, brush.Blend}.Draw(*picture, *still);
  SDL_UnlockTexture(brush.Texture.Handle.get());
}

void Renderer::DrawSector(const Brush& brush, const Frame& frame, float amount) {
  const auto vertex = [&](float u, float v) { return brush.Vertex(frame.At(u, v), u, v); };
  const auto onEdge = [&](float turns) {
    const float x = std::sin(turns * 2 * std::numbers::pi_v<float>);
    const float y = -std::cos(turns * 2 * std::numbers::pi_v<float>);
    const float reach = 2 * std::max(std::abs(x), std::abs(y));
    return vertex(0.5f + x / reach, 0.5f + y / reach);
  };
  std::vector<SDL_Vertex> vertices;
  float from = 0;
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
    const float to = std::min(corner, amount);
    if (to > from) vertices.insert(vertices.end(), {vertex(0.5f, 0.5f), onEdge(from), onEdge(to)});
    from = to;
  }
  SDL_RenderGeometry(target, brush.Prepare(), vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace Vantle
