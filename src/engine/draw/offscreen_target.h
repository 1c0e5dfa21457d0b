#pragma once

#include <memory>
#include <string>

#include "engine/draw/damage.h"
#include "engine/draw/draw_list.h"

namespace Vantle {

class Renderer;

// Draws into main memory, with no display.
class OffscreenTarget {
 public:
  explicit OffscreenTarget(int width = static_cast<int>(ScreenSize.x), int height = static_cast<int>(ScreenSize.y));
  ~OffscreenTarget();

  // Draws again only what changed since the last list.
  void Draw(const DrawList& list);
  // Finds what Draw would draw again, and draws nothing; the pixels are then of no use.
  void Compare(const DrawList& list);
  // The next Draw covers every pixel.
  void Invalidate();
  // Where the last Draw drew, and how many pixels it filled, overdraw counted.
  const DamageRegion& Damage() const;
  int64_t FilledPixels() const;
  // The pixels that the last Draw left out, hidden under turned opaque pictures; not counted as filled.
  int64_t HiddenPixels() const;
  int Width() const;
  int Height() const;
  // The colour drawn at a point of the screen.
  Color ColorAt(Vec2 point) const;
  // Scaled smoothly to `width` pixels across when that is given and smaller. Throws when the file cannot be written.
  void SavePng(const std::string& path, int width = 0) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Vantle
