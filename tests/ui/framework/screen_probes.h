// Finds and touches things as a player would.
#pragma once

#include <algorithm>

#include "base/text.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/support/frames.h"

namespace Vantle {

// The named node must be on the stage, since its rectangle is read at once.
inline Vec2 CentreOfNode(const std::string& name) { return Stage::Root().Find(name)->WorldRect().Center(); }

inline void TapNodeAndWait(const std::string& name) {
  Input::Tap(CentreOfNode(name));
  // Lets a page change or popup that the tap starts come to rest.
  RunSeconds(0.7f);
}

// Part of a shown text is enough.
inline bool IsTextOnScreen(const std::string& text) {
  const auto texts = VisibleTexts();
  return std::any_of(texts.begin(), texts.end(), [&](const VisibleText& shown) { return Contains(shown.Text, text); });
}

}  // namespace Vantle
