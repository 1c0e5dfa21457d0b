// Finds what a script names: a text in quotes or a node, with "@2" for the second in reading order.
#pragma once

#include <optional>

#include "engine/input/hit_test.h"
#include "engine/scene/node.h"
#include "pilot/script.h"

namespace Vantle::Piloting {

struct Target {
  // Reads a target at `index`, and moves `index` past it.
  static Target Read(const Command& command, size_t& index);

  bool IsVisible() const;
  // For a text in quotes: the one that it names among those on the screen, as `see` finds it.
  std::optional<VisibleText> ShownText() const;
  // Where a finger would reach it. A match that is scrolled out of view is first scrolled into it.
  std::optional<Vec2> Reach() const;
  // Why it cannot be reached.
  std::string Obstacle() const;

  Word Name;
  int Ordinal = 1;
};

// The visible texts that lie on the screen, front to back: those scrolled out of their list are left out.
std::vector<VisibleText> ShownTexts();

// The scenes, visible texts and touchable nodes, as lines for a reader.
std::string DescribeScreen();

// The text of the alert or error notice that is open, if one is: what the game said instead of going on.
std::optional<std::string> OpenNotice();

}  // namespace Vantle::Piloting
