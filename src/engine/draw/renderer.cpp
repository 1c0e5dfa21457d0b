#include "engine/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>
#include <utility>

#include "engine/draw/quad.h"
#include "engine/draw/upright_blit.h"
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
constexpr SDL_Color LetterboxColor{0x12, 0x0e, 0x30, 0xff};
// Opaque pieces smaller than this share of the output are not worth looking under.
constexpr int64_t SmallestCoverShare = 64;
constexpr size_t MostCovers = 4;
// Scaled pieces cut by the damage widen it; past so many rounds the whole output is drawn.
constexpr int MostWideningRounds = 16;
// Kept shading takes eight bytes for each pixel that it changes, in runs of each row. Held for every pixel of the
// pieces' bounds, the scout's swipe prompt, with its dial, rays and twelve fanned cards all turned, needed about 71 MB
// of it at the screen's 720 by 1280 pixels, 47 of which held the rays at the nine angles that they come back to, and a
// member's page about 40, nearly all for the rays behind the figure, more than half of whose pixels the rays leave
// alone. Rays held at fewer angles than they come back to gain little, as the angle let go of first is most often the
// next one shown.
constexpr size_t ShadingBudget = size_t{80} << 20;
// Shading of a piece that comes back is held while the piece is away, for at most so many paintings; and a piece counts
// as coming back when it is shown again within so many paintings of going. A card that swells and settles again is
// away for about a dozen. Rays that look alike every 22.5 degrees and turn 2.5 degrees six times a second come back to
// an angle every 1.5 s, away for 1.33 s of it: some 40 paintings on a page that paints 30 times a second, and within
// this hold even at 60. A picture that turns through new angles comes back to one only after a whole turn of steps,
// and so never has its shading held.
constexpr uint64_t ComingBackWithin = 96;
// Of the pieces gone lately, only so many are remembered.
constexpr size_t MostGone = 1024;
// A moving turned piece is drawn straight rather than shaded whole once at least this fraction of it lies hidden. At
// the scout's swipe prompt a quarter and a half painted alike, about a tenth faster than shading every such card whole.
constexpr int64_t MovingHiddenShare = 4;

int NearestPixel(float value) { return static_cast<int>(std::lround(value)); }
int TextureSide(float pixels) { return NearestPixel(std::clamp(pixels, 1.0f, LargestTexture)); }
Uint8 ToByte(float channel) { return static_cast<Uint8>(NearestPixel(std::clamp(channel, 0.0f, 1.0f) * 255)); }
SDL_Color ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

int GlyphPixelSize(float pixels) {
  const int size = NearestPixel(std::clamp(pixels, 1.0f, static_cast<float>(LargestGlyph)));
  return size <= LargestExactGlyph ? size : (size + GlyphStep - 1) / GlyphStep * GlyphStep;
}

// The whole pixels that a shape spanning these points may touch.
PixelRect PixelBounds(Vec2 min, Vec2 max) {
  const int left = static_cast<int>(std::floor(min.x)) - 1;
  const int top = static_cast<int>(std::floor(min.y)) - 1;
  return {left, top, static_cast<int>(std::ceil(max.x)) + 1 - left, static_cast<int>(std::ceil(max.y)) + 1 - top};
}

// The pixels that a turned picture may change, `source` being the part of its texture in texels: those within its
// quad, and within the image of the circle that holds its texture's content, which is much less for a round picture.
PixelRect TurnedBounds(const RenderTexture& texture, const Affine& placement, const Rect& source) {
  const Rect quad = placement.Bounds({0, 0, 1, 1});
  const PixelRect bounds = PixelBounds(quad.Min(), quad.Max());
  if (texture.ContentRadius < 0 || !(source.width > 0 && source.height > 0)) return bounds;
  // From texels to pixels, the circle becomes an ellipse, whose reach along each axis this is.
  const Vec2 across = placement.xAxis / source.width;
  const Vec2 down = placement.yAxis / source.height;
  const Vec2 reach = Vec2{std::hypot(across.x, down.x), std::hypot(across.y, down.y)} * texture.ContentRadius;
  const Vec2 middle{static_cast<float>(texture.Width) / 2, static_cast<float>(texture.Height) / 2};
  const Vec2 centre = placement.Apply({(middle.x - source.x) / source.width, (middle.y - source.y) / source.height});
  return bounds.Intersection(PixelBounds(centre - reach, centre + reach));
}

// A quad's rectangle, from its top left and bottom right corners.
PixelRect QuadBounds(const std::array<SDL_Vertex, 4>& quad) {
  const auto x = static_cast<int>(quad[0].position.x);
  const auto y = static_cast<int>(quad[0].position.y);
  return {x, y, static_cast<int>(quad[2].position.x) - x, static_cast<int>(quad[2].position.y) - y};
}

// Whether a quad takes as many texels as it covers pixels, which SDL's software renderer copies one to one. A scaled
// one it samples differently when a clip cuts it.
bool IsOneToOne(const PixelRect& area, const Rect& source, int textureWidth, int textureHeight) {
  return std::abs(source.width * static_cast<float>(textureWidth) - static_cast<float>(area.width)) < 0.01f &&
         std::abs(source.height * static_cast<float>(textureHeight) - static_cast<float>(area.height)) < 0.01f;
}

template <class T>
std::string_view BytesOf(const T* values, size_t count) {
  return {reinterpret_cast<const char*>(values), sizeof(T) * count};
}

// SDL's software renderer blends a tinted or additive picture a pixel at a time, and stretches a filtered one whole
// into a surface of its own first; on a software target in either of these formats our own blit paints such quads,
// filtering them as their textures ask. SDL keeps the copies and blends of untinted pictures, which it does as fast,
// and whose rounding a sliced picture shares whether it is drawn composed or cell by cell.
bool BlendsByHand(const SDL_Surface* still, const SDL_Vertex& corner, BlendMode blend) {
  if (still == nullptr ||
      (still->format->format != SDL_PIXELFORMAT_ARGB8888 && still->format->format != SDL_PIXELFORMAT_RGB888)) {
    return false;
  }
  const SDL_Color tint = corner.color;
  return blend == BlendMode::Additive || tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
}

void Combine(size_t& hash, size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); }

// A turned piece's hash, with what it leaves out: its tint, blend, clip and bounds.
size_t IdentityOf(size_t hash, const Color& tint, BlendMode blend, const PixelRect& clip, const PixelRect& bounds) {
  Combine(hash, std::hash<std::string_view>{}(BytesOf(&tint, 1)));
  Combine(hash, static_cast<size_t>(blend));
  Combine(hash, std::hash<std::string_view>{}(BytesOf(&clip, 1)));
  Combine(hash, std::hash<std::string_view>{}(BytesOf(&bounds, 1)));
  return hash;
}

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
  bool IsUprightForward() const { return IsUpright() && Across.x >= 0 && Down.y >= 0; }
  Vec2 At(float u, float v) const { return Corner + Across * u + Down * v; }
  // Whole pixels keep upright pictures sharp. The size is rounded on its own so that it holds while moving.
  Frame OnPixels() const {
    return IsUpright() ? Frame{SnappedToPixels(Corner), SnappedToPixels(Across), SnappedToPixels(Down)} : *this;
  }
};

struct Renderer::Brush {
  const RenderTexture& Texture;
  Color Tint;
  BlendMode Blend = BlendMode::Normal;

  SDL_Vertex Vertex(Vec2 at, float u, float v) const {
    return {{at.x, at.y},
            ToBytes(Tint),
            {std::min(u + TexelNudge / static_cast<float>(Texture.Width), 1.0f),
             std::min(v + TexelNudge / static_cast<float>(Texture.Height), 1.0f)}};
  }
};

// What one draw call puts on the output. Two pieces that compare the same give the same pixels.
struct Renderer::Piece {
  const RenderTexture* Texture = nullptr;  // Only while its frame is drawn.
  uint64_t Generation = 0;
  BlendMode Blend = BlendMode::Normal;
  PixelRect Clip;
  PixelRect Bounds;  // Within the clip.
  uint32_t FirstVertex = 0;
  uint32_t VertexCount = 0;
  bool IsQuad = false;
  bool IsTurnedStill = false;
  TurnedBlit Turned;
  bool IsOpaque = false;
  bool IsExactWhenCut = true;
  size_t Hash = 0;
  uint32_t Command = 0;    // The draw command's place in its list.
  uint64_t ChangedIn = 0;  // The painting in which it last came or changed; 0 when it was there from a whole one.
};

// A turned piece that hides what lies beneath it: for each row of its bounds, the columns that it covers wholly.
struct Renderer::Cover {
  size_t Piece = 0;
  PixelRect Bounds;
  std::vector<Span> Rows;
};

// The shading of one turned piece over its bounds, row after row; or, without shading, when the damage last cut the
// piece. It is of the piece's picture, placement, tint and clip alone, and so can be laid whatever lies beneath.
struct Renderer::Kept {
  size_t Hash = 0;
  uint64_t Generation = 0;
  Rect Source;
  Affine Placement;
  Color Tint;
  BlendMode Blend = BlendMode::Normal;
  PixelRect Clip;
  PixelRect Bounds;
  ShadingRuns Shading;
  bool IsShaded = false;
  uint64_t LastLaid = 0;  // Counted in paintings.
  uint64_t LastCut = 0;
  // It was shown before and came back, so its shading is held while it is away.
  bool ComesBack = false;
  uint64_t AwaySince = 0;  // The painting in which it went, while it is away.

  bool IsOf(const Piece& piece) const {
    return piece.IsTurnedStill && Hash == piece.Hash && Generation == piece.Generation &&
           Source == piece.Turned.Source && Placement == piece.Turned.Placement && Tint == piece.Turned.Tint &&
           Blend == piece.Turned.Blend && Clip == piece.Clip && Bounds == piece.Bounds;
  }
  void Become(const Piece& piece) {
    Hash = piece.Hash;
    Generation = piece.Generation;
    Source = piece.Turned.Source;
    Placement = piece.Turned.Placement;
    Tint = piece.Turned.Tint;
    Blend = piece.Turned.Blend;
    Clip = piece.Clip;
    Bounds = piece.Bounds;
    IsShaded = false;
    LastLaid = LastCut = 0;
    ComesBack = false;
    AwaySince = 0;
  }
  bool IsAway() const { return AwaySince != 0; }
  size_t Identity() const { return IdentityOf(Hash, Tint, Blend, Clip, Bounds); }
  size_t Bytes() const { return Shading.Bytes(); }
  bool HoldsMemory() const { return Bytes() > 0; }
  void LetMemoryGo() { Shading = {}; }
};

void Renderer::Pieces::Clear() {
  List.clear();
  Vertices.clear();
}

Renderer::Renderer(SDL_Renderer* target, SDL_Surface* still, bool exactSizes)
    : target(target),
      still(still),
      exactSizes(exactSizes),
      textures(target, still != nullptr),
      glyphs(target, still != nullptr),
      shadingBudget(ShadingBudget) {
  SDL_RendererInfo info;
  isSoftware = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

void Renderer::Clear() {
  SDL_RenderSetClipRect(target, nullptr);
  SDL_SetRenderDrawColor(target, LetterboxColor.r, LetterboxColor.g, LetterboxColor.b, LetterboxColor.a);
  SDL_RenderClear(target);
}

// Everything is filtered afresh, so that shading kept wrongly would show as a difference.
void Renderer::RepaintWhole() {
  const DamageRegion drawn = damage;
  const int64_t filled = filledPixels;
  const int64_t filtered = filteredPixels;
  const int64_t hiddenBefore = hiddenPixels;
  std::swap(planned, shown);
  damage.Clear();
  damage.Add(output);
  Paint(false);
  std::swap(planned, shown);
  damage = drawn;
  filledPixels = filled;
  filteredPixels = filtered;
  hiddenPixels = hiddenBefore;
}

bool Renderer::Draw(const DrawList& list, const Viewport& view) {
  FindDamage(list, view);
  Paint(still != nullptr);
  return EndFrame();
}

void Renderer::Rest() {
  textures.EndUnchangedFrame();
  glyphs.EndFrame();
}

void Renderer::Compare(const DrawList& list, const Viewport& view) {
  FindDamage(list, view);
  EndFrame();
}

void Renderer::FindDamage(const DrawList& list, const Viewport& view) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(target, &width, &height);
  const PixelRect whole{0, 0, width, height};
  if (view != viewport || whole != output) isInvalid = true;
  viewport = view;
  output = whole;
  Plan(list);
  LeaveOutCovered();
  DropKeptShading();
  FindDamage();
}

bool Renderer::EndFrame() {
  laidFrom.clear();
  for (const auto& entry : spare) keptBytes -= entry->Bytes();
  spare.clear();
  std::swap(planned, shown);
  const bool canSharpen = textures.EndFrame();
  glyphs.EndFrame();
  if (textures.HasEvicted()) isInvalid = true;
  return canSharpen;
}

void Renderer::Plan(const DrawList& list) {
  // A glyph atlas that starts over while the frame is planned spoils the glyphs placed before; planning again
  // finds them in the new one.
  for (int round = 0; round < 2; ++round) {
    planned.Clear();
    const uint64_t atlas = glyphs.Texture().Generation;
    commandIndex = 0;
    for (const DrawCommand& command : list) {
      SetClip(command.Clip);
      if (const auto* sprite = std::get_if<SpriteShape>(&command.Shape)) {
        DrawSprite(command, *sprite);
      } else {
        const auto& text = std::get<TextShape>(command.Shape);
        if (text.OutlineWidth > 0) DrawText(command, text, text.OutlineWidth, text.OutlineColor);
        DrawText(command, text, 0, command.Tint);
      }
      ++commandIndex;
    }
    if (glyphs.Texture().Generation == atlas) break;
  }
}

void Renderer::LeaveOutCovered() {
  covers.clear();
  std::vector<bool> hidden(planned.List.size());
  for (size_t i = planned.List.size(); i-- > 0;) {
    const Piece& piece = planned.List[i];
    if (std::ranges::any_of(covers, [&](const PixelRect& cover) { return cover.Contains(piece.Bounds); })) {
      hidden[i] = true;
      continue;
    }
    if (!piece.IsOpaque || piece.Bounds.Area() * SmallestCoverShare < output.Area()) continue;
    covers.push_back(piece.Bounds);
    std::ranges::sort(covers, std::greater{}, &PixelRect::Area);
    if (covers.size() > MostCovers) covers.pop_back();
  }
  size_t kept = 0;
  for (size_t i = 0; i < planned.List.size(); ++i) {
    if (!hidden[i]) planned.List[kept++] = planned.List[i];
  }
  planned.List.resize(kept);
}

bool Renderer::IsSame(const Piece& before, const Piece& now) const {
  const auto vertices = [](const Pieces& pieces, const Piece& piece) {
    return BytesOf(pieces.Vertices.data() + piece.FirstVertex, piece.VertexCount);
  };
  return before.Generation == now.Generation && before.Blend == now.Blend && before.Clip == now.Clip &&
         before.Bounds == now.Bounds && before.IsQuad == now.IsQuad && before.IsTurnedStill == now.IsTurnedStill &&
         before.IsOpaque == now.IsOpaque && vertices(shown, before) == vertices(planned, now) &&
         (!now.IsTurnedStill ||
          (before.Turned.Source == now.Turned.Source && before.Turned.Placement == now.Turned.Placement &&
           before.Turned.Tint == now.Turned.Tint && before.Turned.Blend == now.Turned.Blend));
}

// Pieces are matched in order, so that pieces that change places count as changed.
void Renderer::FindDamage() {
  damage.Clear();
  // Frames that change nothing come between the paintings of things that move a few steps a second.
  const uint64_t painting = paintings + 1;
  if (std::exchange(isInvalid, false)) {
    damage.Add(output);
    paintings = painting;
    return;
  }

  std::vector<std::pair<size_t, size_t>> byHash;
  byHash.reserve(shown.List.size());
  for (size_t i = 0; i < shown.List.size(); ++i) byHash.emplace_back(shown.List[i].Hash, i);
  std::ranges::sort(byHash);
  std::vector<bool> matched(shown.List.size());
  size_t next = 0;
  for (Piece& piece : planned.List) {
    bool found = false;
    for (auto it = std::ranges::lower_bound(byHash, std::pair(piece.Hash, next));
         !found && it != byHash.end() && it->first == piece.Hash; ++it) {
      found = IsSame(shown.List[it->second], piece);
      if (found) {
        piece.ChangedIn = shown.List[it->second].ChangedIn;
        matched[it->second] = true;
        next = it->second + 1;
      }
    }
    if (!found) {
      piece.ChangedIn = painting;
      damage.Add(piece.Bounds);
    }
  }
  for (size_t i = 0; i < shown.List.size(); ++i) {
    if (!matched[i]) damage.Add(shown.List[i].Bounds);
  }
  ReachAroundScaledPieces();
  if (!damage.IsEmpty()) paintings = painting;
}

void Renderer::ReachAroundScaledPieces() {
  for (int round = 0; round < MostWideningRounds; ++round) {
    bool widened = false;
    for (const Piece& piece : planned.List) {
      if (piece.IsExactWhenCut || !damage.Intersects(piece.Bounds)) continue;
      const auto& rects = damage.Rects();
      if (std::ranges::any_of(rects, [&](const PixelRect& rect) { return rect.Contains(piece.Bounds); })) continue;
      damage.Add(piece.Bounds);
      widened = true;
    }
    if (!widened) return;
  }
  damage.Clear();
  damage.Add(output);
}

void Renderer::Paint(bool fromKept) {
  filledPixels = 0;
  filteredPixels = 0;
  hiddenPixels = 0;
  FindCovers();
  if (fromKept) PlanKeptShading();
  for (const PixelRect& area : damage.Rects()) {
    const PixelRect within = area.Intersection(output);
    if (within.IsEmpty()) continue;
    const SDL_Rect rect = ToSdl(within);
    SDL_RenderSetClipRect(target, &rect);
    if (std::ranges::none_of(covers, [&](const PixelRect& cover) { return cover.Contains(within); })) {
      SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(target, LetterboxColor.r, LetterboxColor.g, LetterboxColor.b, LetterboxColor.a);
      SDL_RenderFillRect(target, &rect);
      filledPixels += within.Area();
    }
    for (size_t i = 0; i < planned.List.size(); ++i) {
      const Piece& piece = planned.List[i];
      const PixelRect reached = piece.Bounds.Intersection(within);
      if (reached.IsEmpty()) continue;
      const bool mayBeByHand = piece.IsTurnedStill ||
                               (piece.IsQuad && BlendsByHand(still, planned.Vertices[piece.FirstVertex], piece.Blend));
      const RowSpans* hidden = mayBeByHand ? HiddenUnder(i, reached) : nullptr;
      bool isByHand = true;
      if (const Kept* from = fromKept ? laidFrom[i] : nullptr) {
        SDL_RenderFlush(target);
        LayShading(from->Shading, reached, *still, FilterPath::Fastest, hidden);
      } else {
        isByHand = PaintPiece(piece, piece.Clip.Intersection(within), hidden);
      }
      const int64_t left = isByHand && hidden != nullptr ? hidden->Pixels() : 0;
      hiddenPixels += left;
      filledPixels += reached.Area() - left;
    }
  }
}

void Renderer::FindCovers() {
  turnedCovers.clear();
  if (!isHiding || still == nullptr) return;
  for (size_t i = 0; i < planned.List.size(); ++i) {
    const Piece& piece = planned.List[i];
    if (!piece.IsTurnedStill || piece.Texture->OpaqueCore.IsEmpty() || !damage.Intersects(piece.Bounds)) continue;
    TurnedBlit blit = piece.Turned;
    blit.Clip = {static_cast<float>(piece.Clip.x), static_cast<float>(piece.Clip.y),
                 static_cast<float>(piece.Clip.width), static_cast<float>(piece.Clip.height)};
    Cover cover{i, piece.Bounds, {}};
    blit.Covered(piece.Texture->OpaqueCore, piece.Bounds, cover.Rows);
    if (std::ranges::any_of(cover.Rows, [](const Span& span) { return !span.IsEmpty(); })) {
      turnedCovers.push_back(std::move(cover));
    }
  }
}

const RowSpans* Renderer::HiddenUnder(size_t index, const PixelRect& area) {
  // The covers are in the order of their pieces; those over this piece come after it.
  const auto over = std::ranges::upper_bound(turnedCovers, index, {}, &Cover::Piece);
  if (std::none_of(over, turnedCovers.end(), [&](const Cover& cover) { return cover.Bounds.Touches(area); })) {
    return nullptr;
  }
  hiddenRows.Reset(area.y);
  for (int y = area.y; y < area.Bottom(); ++y) {
    rowParts.clear();
    for (auto cover = over; cover != turnedCovers.end(); ++cover) {
      if (y < cover->Bounds.y || y >= cover->Bounds.Bottom()) continue;
      const Span span = cover->Rows[static_cast<size_t>(y - cover->Bounds.y)];
      const Span part{std::max(span.First, area.x), std::min(span.End, area.Right())};
      if (!part.IsEmpty()) rowParts.push_back(part);
    }
    hiddenRows.AddRow(rowParts);
  }
  return hiddenRows.IsEmpty() ? nullptr : &hiddenRows;
}

bool Renderer::IsMoving(const Piece& piece) const {
  if (piece.ChangedIn != paintings || paintings < 2) return false;
  auto before = std::ranges::lower_bound(shown.List, piece.Command, {}, &Piece::Command);
  for (; before != shown.List.end() && before->Command == piece.Command; ++before) {
    if (before->IsTurnedStill && before->ChangedIn + 1 == paintings) return true;
  }
  return false;
}

void Renderer::DropKeptShading() {
  // Counted as the painting that this frame's will be.
  const uint64_t painting = paintCount + 1;
  std::vector<std::unique_ptr<Kept>> held;
  for (auto& entry : kept) {
    const bool isShown =
        !isInvalid && std::ranges::any_of(planned.List, [&](const Piece& piece) { return entry->IsOf(piece); });
    if (isShown) {
      entry->AwaySince = 0;
      held.push_back(std::move(entry));
      continue;
    }
    if (!isInvalid && entry->ComesBack && entry->IsShaded) {
      if (!entry->IsAway()) entry->AwaySince = painting;
      if (painting - entry->AwaySince <= ComingBackWithin) {
        held.push_back(std::move(entry));
        continue;
      }
    }
    if (!isInvalid && !entry->IsAway()) {
      if (gone.size() == MostGone) gone.pop_front();
      gone.push_back({entry->Identity(), painting});
    }
    if (entry->HoldsMemory()) spare.push_back(std::move(entry));
  }
  kept = std::move(held);
  while (!gone.empty() && painting - gone.front().Painting > ComingBackWithin) gone.pop_front();
  if (isInvalid) gone.clear();
}

bool Renderer::WentLately(const Piece& piece) const {
  const size_t identity = IdentityOf(piece.Hash, piece.Turned.Tint, piece.Turned.Blend, piece.Clip, piece.Bounds);
  return std::ranges::any_of(gone, [&](const Gone& before) { return before.Identity == identity; });
}

Renderer::Kept* Renderer::FindKept(const Piece& piece) {
  for (const auto& entry : kept) {
    if (entry->IsOf(piece)) return entry.get();
  }
  return nullptr;
}

void Renderer::PlanKeptShading() {
  ++paintCount;
  laidFrom.assign(planned.List.size(), nullptr);
  // What is kept is claimed first, so that making room for new shading cannot let it go.
  for (size_t i = 0; i < planned.List.size(); ++i) {
    const Piece& piece = planned.List[i];
    if (!piece.IsTurnedStill || !damage.Intersects(piece.Bounds)) continue;
    Kept* entry = FindKept(piece);
    if (entry == nullptr || !entry->IsShaded) continue;
    entry->LastLaid = paintCount;
    laidFrom[i] = entry;
  }
  for (size_t i = 0; i < planned.List.size(); ++i) {
    const Piece& piece = planned.List[i];
    // The atlas takes in new glyphs without a new generation, and the filter reads a texel past a glyph's edge.
    if (!piece.IsTurnedStill || laidFrom[i] != nullptr || piece.Texture == &glyphs.Texture()) continue;
    int64_t reached = 0;
    for (const PixelRect& rect : damage.Rects()) reached += piece.Bounds.Intersection(rect).Area();
    if (reached == 0) continue;
    Kept* entry = FindKept(piece);
    if (entry == nullptr) {
      entry = kept.emplace_back(std::make_unique<Kept>()).get();
      entry->Become(piece);
      // Told apart by a hash, which at worst holds shading that does not come back: what is laid is always found by
      // the whole of the piece.
      entry->ComesBack = WentLately(piece);
    }
    // A piece that keeps moving, as a swelling card does, will most likely have changed again before its shading could
    // be laid again; where a good part of it lies hidden, it is drawn straight, leaving that out. Its entry, without
    // shading, tells it when it comes back, as the card that settles again does, and is then shaded to be held.
    if (IsMoving(piece) && !entry->ComesBack) {
      const RowSpans* hidden = HiddenUnder(i, piece.Bounds);
      if (hidden != nullptr && hidden->Pixels() * MovingHiddenShare >= piece.Bounds.Area()) continue;
    }
    // A piece reached whole, as every one that changed is, costs no more to shade whole and lay than to draw: for a
    // turned dial of 0.8 million pixels, 8 to 9 ms against 10 to 11, and laying it again takes 0.6 ms. A piece that
    // the damage cuts is drawn directly, as shading it whole would filter the part that is not drawn (for a cut of
    // 45 %, 8 ms instead of 4); unless the damage cut it in the painting before too, as it does one that something
    // moves over or beneath, when it is likely to be cut again and the next cut wins the difference back.
    const bool isWhole = reached == piece.Bounds.Area();
    const bool isCutAgain = entry->LastCut != 0 && entry->LastCut + 1 == paintCount;
    if ((isWhole || isCutAgain) && ShadeWhole(piece, *entry, isWhole)) {
      entry->LastLaid = paintCount;
      laidFrom[i] = entry;
    } else if (!isWhole) {
      entry->LastCut = paintCount;
    }
  }
}

bool Renderer::MakeRoomForShading(size_t bytes, bool mayEvict) {
  if (bytes > shadingBudget) return false;
  const auto fits = [&] { return keptBytes + bytes <= shadingBudget; };
  while (!fits() && !spare.empty()) {
    keptBytes -= spare.back()->Bytes();
    spare.pop_back();
  }
  if (fits()) return true;
  if (!mayEvict) return false;
  std::vector<Kept*> evictable;
  size_t freeable = 0;
  for (const auto& entry : kept) {
    if (entry->HoldsMemory() && entry->LastLaid != paintCount) {
      evictable.push_back(entry.get());
      freeable += entry->Bytes();
    }
  }
  if (keptBytes - freeable + bytes > shadingBudget) return false;
  // The shading of pieces that are away goes first, then that laid longest ago; among those away, the one that went
  // first.
  std::ranges::stable_sort(evictable, [](const Kept* a, const Kept* b) {
    if (a->IsAway() != b->IsAway()) return a->IsAway();
    return a->IsAway() ? a->AwaySince < b->AwaySince : a->LastLaid < b->LastLaid;
  });
  for (Kept* entry : evictable) {
    if (fits()) break;
    keptBytes -= entry->Bytes();
    entry->LetMemoryGo();
    entry->IsShaded = false;
  }
  std::erase_if(kept, [](const auto& entry) { return entry->IsAway() && !entry->HoldsMemory(); });
  return true;
}

bool Renderer::ShadeWhole(const Piece& piece, Kept& entry, bool mayEvict) {
  // Room is made for the whole of the bounds, as what the shading leaves out is known only once it is made; the
  // shading then holds only what it needs.
  const size_t most = static_cast<size_t>(piece.Bounds.Area()) * sizeof(Shading);
  if (entry.Bytes() < most / 2) {
    keptBytes -= entry.Bytes();
    entry.LetMemoryGo();
    // The least memory of shading let go of in this frame that is not much less than it may need, which is most often
    // that of this piece before it changed; but not more than it may need, which a small piece would keep, and hold
    // while away, long after the large one that it came from.
    auto roomy = spare.end();
    for (auto it = spare.begin(); it != spare.end(); ++it) {
      const bool fits = (*it)->Bytes() >= most / 2 && (*it)->Bytes() <= most;
      if (fits && (roomy == spare.end() || (*it)->Bytes() < (*roomy)->Bytes())) roomy = it;
    }
    if (roomy != spare.end()) {
      entry.Shading = std::move((*roomy)->Shading);
      (*roomy)->LetMemoryGo();
      spare.erase(roomy);
    }
  }
  if (entry.Bytes() < most && !MakeRoomForShading(most - entry.Bytes(), mayEvict)) return false;
  TurnedBlit blit = piece.Turned;
  blit.Clip = {static_cast<float>(piece.Clip.x), static_cast<float>(piece.Clip.y), static_cast<float>(piece.Clip.width),
               static_cast<float>(piece.Clip.height)};
  const size_t before = entry.Bytes();
  blit.Shade(piece.Texture->Pixels(), piece.Bounds, entry.Shading);
  entry.Shading.LetSlackGo();
  keptBytes = keptBytes - before + entry.Bytes();
  if (keptBytes > shadingBudget) {
    // Runs of a few pixels each can take more than the bounds' whole shading would.
    keptBytes -= entry.Bytes();
    entry.LetMemoryGo();
    entry.IsShaded = false;
    return false;
  }
  entry.IsShaded = true;
  filteredPixels += piece.Bounds.Area();
  return true;
}

bool Renderer::PaintPiece(const Piece& piece, const PixelRect& within, const RowSpans* hidden) {
  if (piece.IsTurnedStill) {
    SDL_RenderFlush(target);
    TurnedBlit blit = piece.Turned;
    blit.Clip = {static_cast<float>(within.x), static_cast<float>(within.y), static_cast<float>(within.width),
                 static_cast<float>(within.height)};
    blit.Draw(piece.Texture->Pixels(), *still, FilterPath::Fastest, hidden);
    filteredPixels += piece.Bounds.Intersection(within).Area() - (hidden != nullptr ? hidden->Pixels() : 0);
    return true;
  }
  const SDL_Vertex* quad = planned.Vertices.data() + piece.FirstVertex;
  if (piece.IsQuad && BlendsByHand(still, quad[0], piece.Blend)) {
    auto blit = UprightBlit::OfQuad(quad, piece.Texture->Width, piece.Texture->Height, piece.Blend);
    if (!blit) return false;
    blit->Filtered = true;  // As every texture is.
    if (blit->IsAsSdlDraws()) {
      SDL_RenderFlush(target);
      blit->Draw(piece.Texture->Pixels(), *still, within, FilterPath::Fastest, hidden);
      return true;
    }
  }
  SDL_Texture* texture = piece.Texture->Drawable();
  const SDL_Rect rect = ToSdl(within);
  SDL_RenderSetClipRect(target, &rect);
  SDL_SetTextureBlendMode(texture, piece.Blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                   : piece.IsOpaque                   ? SDL_BLENDMODE_NONE
                                                                      : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(target, texture, planned.Vertices.data() + piece.FirstVertex, static_cast<int>(piece.VertexCount),
                     piece.IsQuad ? QuadIndices.data() : nullptr, piece.IsQuad ? QuadIndices.size() : 0);
  return false;
}

Renderer::Frame Renderer::Project(const Affine& transform, const Rect& area) const {
  const auto pixel = [&](float x, float y) { return viewport.ToPixel(transform.Apply({x, y})); };
  const float top = area.y + area.height;
  const Vec2 corner = pixel(area.x, top);
  return {corner, pixel(area.x + area.width, top) - corner, pixel(area.x, area.y) - corner};
}

void Renderer::SetClip(const Rect& area) {
  const Frame frame = Project({}, area).OnPixels();
  clip = PixelRect{NearestPixel(frame.Corner.x), NearestPixel(frame.Corner.y), NearestPixel(frame.Across.x),
                   NearestPixel(frame.Down.y)}
             .Intersection(output);
}

Renderer::Piece& Renderer::AddPiece(const Brush& brush, const PixelRect& bounds) {
  Piece& piece = planned.List.emplace_back();
  piece.Texture = &brush.Texture;
  piece.Generation = brush.Texture.Generation;
  piece.Blend = brush.Blend;
  piece.Clip = clip;
  piece.Bounds = bounds.Intersection(clip);
  piece.FirstVertex = static_cast<uint32_t>(planned.Vertices.size());
  piece.Command = commandIndex;
  return piece;
}

void Renderer::DrawSprite(const DrawCommand& command, const SpriteShape& shape) {
  const Frame frame = Project(command.Transform, shape.Area).OnPixels();
  const float width = frame.Across.Length();
  const float height = frame.Down.Length();
  if (!(width >= 0.5f && height >= 0.5f && std::isfinite(width * height))) return;
  if (shape.Picture->StretchMode() != Sprite::Stretch::Whole) return DrawSliced(frame, shape, command.Tint);

  const TextureCache::Request request{TextureSide(width), TextureSide(height), shape.CornerRadius / shape.Area.width,
                                      shape.Silhouette};
  const Brush brush{textures.Get(*shape.Picture, request, exactSizes), command.Tint, shape.Blend};
  const float amount = shape.FillAmount;
  if (shape.Fill == FillMethod::Radial && amount < 1) return DrawSector(brush, frame, amount);
  const Rect part = shape.Fill == FillMethod::Vertical ? Rect{0, 1 - amount, 1, amount} : Rect{0, 0, amount, 1};
  DrawQuad(brush, frame, part, part);
}

// Upright, the stretched picture is laid out once at its size on the output and then copied one to one, so that a clip
// cuts it exactly.
void Renderer::DrawSliced(const Frame& frame, const SpriteShape& shape, Color tint) {
  const Sprite& sprite = *shape.Picture;
  const bool hasCaps = sprite.StretchMode() == Sprite::Stretch::Caps;
  const Frame unit = {{}, frame.Across / shape.Area.width, frame.Down / shape.Area.height};
  // Measured along the longer edge, where snapping to pixels distorts least.
  const float unitScale = (shape.Area.width > shape.Area.height ? unit.Across : unit.Down).Length();
  const float scale = hasCaps ? frame.Down.Length() / sprite.Height() : std::round(unitScale * 64) / 64;
  TextureCache::Request request{TextureSide(sprite.Width() * scale), TextureSide(sprite.Height() * scale), 0,
                                shape.Silhouette};
  const Insets& border = sprite.Border();
  const Slicing slicing{request.Width,
                        request.Height,
                        NearestPixel(std::round(border.Left * scale)),
                        NearestPixel(std::round(border.Right * scale)),
                        NearestPixel(std::round(border.Top * scale)),
                        NearestPixel(std::round(border.Bottom * scale)),
                        NearestPixel(frame.Across.x),
                        NearestPixel(frame.Down.y)};

  if (frame.IsUprightForward() && CanCompose(frame, slicing)) {
    TextureCache::Request composed = request;
    composed.Sliced = slicing;
    if (exactSizes || textures.Has(sprite, composed) || textures.Has(sprite, request)) {
      const Brush brush{textures.Get(sprite, composed, true), tint, shape.Blend};
      return DrawQuad(brush, frame, {0, 0, 1, 1}, {0, 0, 1, 1});
    }
  }
  const Brush brush{textures.Get(sprite, request, exactSizes), tint, shape.Blend};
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

// SDL's software renderer samples a scaled cell differently when a clip cuts it inside the output, so such a cell is
// drawn as it always was.
bool Renderer::CanCompose(const Frame& frame, const Slicing& slicing) const {
  if (!isSoftware) return true;
  for (const Slicing::Cell& cell : slicing.Cells(frame.Across.x, frame.Down.y)) {
    if (cell.Part.IsEmpty() || cell.Source.IsEmpty()) continue;
    const PixelRect area =
        QuadBounds(QuadVertices(frame.Corner, frame.Across, frame.Down, cell.Part, cell.Source, {}, 1, 1));
    if (!IsOneToOne(area, cell.Source, slicing.TextureWidth, slicing.TextureHeight) && output.Contains(area) &&
        !clip.Contains(area)) {
      return false;
    }
  }
  return true;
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
  if (part.IsEmpty() || source.IsEmpty()) return;
  if (!frame.IsUprightForward()) {
    const Affine placement{frame.Across * part.width, frame.Down * part.height, frame.At(part.x, part.y)};
    return still != nullptr ? DrawTurnedStill(brush, placement, source) : DrawTurned(brush, placement, source);
  }
  const RenderTexture& texture = brush.Texture;
  const auto quad = QuadVertices(frame.Corner, frame.Across, frame.Down, part, source, ToBytes(brush.Tint),
                                 texture.Width, texture.Height);
  const PixelRect area = QuadBounds(quad);
  Piece& piece = AddPiece(brush, area);
  if (piece.Bounds.IsEmpty()) return planned.List.pop_back();
  piece.IsQuad = true;
  piece.VertexCount = static_cast<uint32_t>(quad.size());
  piece.IsOpaque = texture.IsOpaque && quad[0].color.a == 255 && brush.Blend == BlendMode::Normal;
  piece.IsExactWhenCut = !isSoftware || IsOneToOne(area, source, texture.Width, texture.Height);
  planned.Vertices.insert(planned.Vertices.end(), quad.begin(), quad.end());
  piece.Hash = std::hash<std::string_view>{}(BytesOf(quad.data(), quad.size()));
  Combine(piece.Hash, piece.Generation);
}

void Renderer::AddTriangles(const Brush& brush, const std::vector<SDL_Vertex>& vertices,
                            const std::optional<PixelRect>& within) {
  if (vertices.empty()) return;
  Vec2 min{vertices[0].position.x, vertices[0].position.y};
  Vec2 max = min;
  for (const SDL_Vertex& vertex : vertices) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
  }
  if (!(std::isfinite(min.x + min.y + max.x + max.y))) return;
  const PixelRect bounds = PixelBounds(min, max);
  Piece& piece = AddPiece(brush, within ? bounds.Intersection(*within) : bounds);
  if (piece.Bounds.IsEmpty()) return planned.List.pop_back();
  piece.VertexCount = static_cast<uint32_t>(vertices.size());
  piece.IsExactWhenCut = !isSoftware;
  planned.Vertices.insert(planned.Vertices.end(), vertices.begin(), vertices.end());
  piece.Hash = std::hash<std::string_view>{}(BytesOf(vertices.data(), vertices.size()));
  Combine(piece.Hash, piece.Generation);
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
  const Vec2 size{static_cast<float>(brush.Texture.Width), static_cast<float>(brush.Texture.Height)};
  AddTriangles(brush, vertices,
               TurnedBounds(brush.Texture, placement, Rect::FromCorners(source.Min() * size, source.Max() * size)));
}

void Renderer::DrawTurnedStill(const Brush& brush, const Affine& placement, const Rect& source) {
  const Rect reach = placement.Bounds({0, 0, 1, 1});
  if (!std::isfinite(reach.x + reach.y + reach.width + reach.height)) return;
  const Vec2 size{static_cast<float>(brush.Texture.Width), static_cast<float>(brush.Texture.Height)};
  const Rect texels = Rect::FromCorners(source.Min() * size, source.Max() * size);
  Piece& piece = AddPiece(brush, TurnedBounds(brush.Texture, placement, texels));
  if (piece.Bounds.IsEmpty()) return planned.List.pop_back();
  piece.IsTurnedStill = true;
  piece.Turned = {texels, placement, {}, brush.Tint, brush.Blend};
  piece.Hash = std::hash<std::string_view>{}(BytesOf(&piece.Turned.Placement, 1));
  Combine(piece.Hash, std::hash<std::string_view>{}(BytesOf(&piece.Turned.Source, 1)));
  Combine(piece.Hash, piece.Generation);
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
  AddTriangles(brush, vertices);
}

}  // namespace Vantle
