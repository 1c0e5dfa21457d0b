#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/damage.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/draw/texture_cache.h"
#include "engine/draw/turned_blit.h"

struct SDL_Vertex;

namespace Vantle {

// The part of an output that shows the screen, in pixels from its top left corner.
struct Viewport {
  // The largest one of the screen's shape, centred.
  static Viewport Letterbox(int outputWidth, int outputHeight);

  Vec2 ToPixel(Vec2 point) const;
  Vec2 FromPixel(Vec2 pixel) const;
  bool operator==(const Viewport&) const = default;

  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// Turns draw lists into triangles for an SDL renderer whose output keeps its pixels from one frame to the next, and
// draws again only where the picture changed.
//
// Each command becomes pieces: a texture of a known generation, whole-pixel geometry and a clip. Pieces are compared
// with those of the frame before; where one appeared, vanished or moved, its rectangle is damaged, and every piece that
// reaches into the damage is drawn again, clipped to it. Pieces hidden under an opaque one are left out, and opaque
// ones are copied rather than blended. A turned picture filtered by hand keeps its shading while it stays the same, so
// that drawing it again under something that moves over it lays that shading instead of filtering again.
class Renderer {
 public:
  // `still` is the surface that a software renderer draws on, onto which turned pictures are filtered by hand, from
  // pixels kept in main memory. With `exactSizes` every picture is rasterised at the size it is shown in; without,
  // moving things may borrow pictures of a nearby size. Single pictures, drawn on a `still` surface of their own, take
  // the time to be exact.
  Renderer(SDL_Renderer* target, SDL_Surface* still, bool exactSizes);
  explicit Renderer(SDL_Renderer* target, SDL_Surface* still = nullptr) : Renderer(target, still, still != nullptr) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Returns whether drawing the same list again would be sharper.
  bool Draw(const DrawList& list, const Viewport& view);
  // Finds the damage as Draw does, but draws nothing: for telling whether the picture would change.
  void Compare(const DrawList& list, const Viewport& view);
  // At a frame that draws nothing, as its list is the last one: lets go of the SDL textures of pictures whose pixels
  // are kept and that SDL has not drawn lately.
  void Rest();
  // The next Draw covers the whole output, as after it was lost or resized.
  void Invalidate() { isInvalid = true; }
  // Where the last Draw drew: empty when nothing changed.
  const DamageRegion& Damage() const { return damage; }
  // The pixels that the last Draw filled, counted once for each piece or clearing that covered them.
  int64_t FilledPixels() const { return filledPixels; }
  // The pixels of turned pictures that the last Draw filtered, whether onto the output or into kept shading; pixels
  // laid from shading kept before are not counted.
  int64_t FilteredPixels() const { return filteredPixels; }
  // The pixels that the last Draw left out of pictures painted by our own code, as turned opaque pictures painted over
  // them afterwards hid them wholly; not counted in FilledPixels.
  int64_t HiddenPixels() const { return hiddenPixels; }
  // Whether turned opaque pictures hide what lies beneath them. Either way the pixels come out the same; switched off,
  // only to show that.
  void SetHiding(bool on) { isHiding = on; }
  // The memory that kept shading holds, and the most that it may hold.
  size_t KeptShadingBytes() const { return keptBytes; }
  void SetShadingBudget(size_t bytes) { shadingBudget = bytes; }
  // Fills the whole output with the colour of the letterbox.
  void Clear();
  // Paints the last frame again over the whole output with the same pictures, as a frame drawn whole would be, so
  // that what drawing by changes left can be compared with it.
  void RepaintWhole();

 private:
  struct Frame;
  struct Brush;
  struct Piece;
  struct Kept;
  struct Cover;
  struct Pieces {
    std::vector<Piece> List;
    std::vector<SDL_Vertex> Vertices;
    void Clear();
  };

  // Plans the list's pieces and finds what changed.
  void FindDamage(const DrawList& list, const Viewport& view);
  void Plan(const DrawList& list);
  bool EndFrame();
  void LeaveOutCovered();
  void FindDamage();
  void ReachAroundScaledPieces();
  // `fromKept` lays kept shading where it can, and keeps shading for the pieces that are worth it.
  void Paint(bool fromKept);
  // Returns whether our own code painted the piece, leaving out what `hidden` holds, rather than SDL.
  bool PaintPiece(const Piece& piece, const PixelRect& within, const RowSpans* hidden);
  // Finds the turned pieces reached by the damage that hide what lies beneath them, and where.
  void FindCovers();
  // What the covers over the planned piece `index` hide of `area`; none when they hide nothing there.
  const RowSpans* HiddenUnder(size_t index, const PixelRect& area);
  // Whether a piece changed in this painting and in the one before, as one that moves does, frames that drew nothing
  // between them left aside.
  bool IsMoving(const Piece& piece) const;
  bool IsSame(const Piece& before, const Piece& now) const;

  // Lets go of the shading of pieces that this frame no longer has, but holds for a while that of pieces that came back
  // before.
  void DropKeptShading();
  bool WentLately(const Piece& piece) const;
  // Finds or makes the shading that each turned piece reached by the damage is laid from.
  void PlanKeptShading();
  Kept* FindKept(const Piece& piece);
  // Makes room for so many bytes within the budget; `mayEvict` lets go of shading that this frame does not lay.
  bool MakeRoomForShading(size_t bytes, bool mayEvict);
  bool ShadeWhole(const Piece& piece, Kept& entry, bool mayEvict);

  Frame Project(const Affine& transform, const Rect& area) const;
  void SetClip(const Rect& clip);
  void DrawSprite(const DrawCommand& command, const SpriteShape& shape);
  void DrawSliced(const Frame& frame, const SpriteShape& shape, Color tint);
  bool CanCompose(const Frame& frame, const Slicing& slicing) const;
  void DrawText(const DrawCommand& command, const TextShape& shape, float outline, Color color);
  void DrawQuad(const Brush& brush, const Frame& frame, const Rect& part, const Rect& source);
  void DrawTurned(const Brush& brush, const Affine& placement, const Rect& source);
  void DrawTurnedStill(const Brush& brush, const Affine& placement, const Rect& source);
  void DrawSector(const Brush& brush, const Frame& frame, float amount);
  // `within` holds every pixel that the triangles may change, where that is known to be less than their reach.
  void AddTriangles(const Brush& brush, const std::vector<SDL_Vertex>& vertices,
                    const std::optional<PixelRect>& within = {});
  Piece& AddPiece(const Brush& brush, const PixelRect& bounds);

  SDL_Renderer* target;
  SDL_Surface* still;
  bool exactSizes;
  bool isSoftware;
  Viewport viewport;
  PixelRect output;
  PixelRect clip;
  TextureCache textures;
  GlyphAtlas glyphs;

  Pieces planned;
  Pieces shown;
  std::vector<PixelRect> covers;
  std::vector<Cover> turnedCovers;
  RowSpans hiddenRows;
  std::vector<Span> rowParts;
  bool isHiding = true;
  uint32_t commandIndex = 0;
  // Frames that drew anything.
  uint64_t paintings = 0;
  DamageRegion damage;
  int64_t filledPixels = 0;
  int64_t hiddenPixels = 0;
  bool isInvalid = true;

  std::vector<std::unique_ptr<Kept>> kept;
  // Shading let go of in this frame, whose memory new shading may take; freed at the end of the frame.
  std::vector<std::unique_ptr<Kept>> spare;
  // For each planned piece, while it is painted: the kept shading that it is laid from, or none.
  std::vector<Kept*> laidFrom;
  // Pieces whose shading was let go of in the last paintings, by a hash of all that tells them apart, the oldest first.
  struct Gone {
    size_t Identity;
    uint64_t Painting;
  };
  std::deque<Gone> gone;
  // Of both the kept shading and the spare.
  size_t keptBytes = 0;
  size_t shadingBudget;
  uint64_t paintCount = 0;
  int64_t filteredPixels = 0;
};

}  // namespace Vantle
