// The game's window: resizable, with the screen letterboxed into it. It feeds Input and shows draw lists.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/draw_list.h"

namespace Vantle {

class Window {
 public:
  struct Resolution {
    int Width = 0;
    int Height = 0;
    bool operator==(const Resolution&) const = default;
  };

  // Draws with at most so many pixels and stretches the picture, which is lighter on a slow machine.
  static void LimitResolution(std::optional<Resolution> limit);
  // After every frame that it shows, draws the same frame whole and throws where the two differ: for tests of
  // drawing by changes on the window's own path.
  static void CheckFrames(bool on);

  // Throws when the window cannot be opened.
  explicit Window(const std::string& title);
  ~Window();

  // Hands on the events that have come in. Closing the window asks the stage to quit.
  void PumpEvents();
  // Shows the stage, unless it looks as it did or the window is minimised.
  void Present();
  bool IsMinimized() const;
  // In the window's units, as if the player had dragged its edge.
  void Resize(int width, int height);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Vantle
