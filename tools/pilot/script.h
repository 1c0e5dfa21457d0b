// A pilot script: one command a line. docs/pilot.md lists the commands.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Vantle::Piloting {

struct Word {
  std::string Text;
  bool Quoted = false;
};

// The accessors throw when the word is missing or of another kind.
struct Command {
  const Word& At(size_t index) const;
  float Number(size_t index) const;
  float NumberOr(size_t index, float fallback) const { return index < Words.size() ? Number(index) : fallback; }
  bool IsPoint(size_t index) const;
  Vec2 Point(size_t index) const;
  // The words from `index` on, as a command of their own.
  Command Tail(size_t index) const;

  std::string Name;
  std::vector<Word> Words;
  std::string Folder;  // Of the script.
  std::string Place;   // File, line and text, for messages.
};

// With each `include FILE` replaced by that file's commands.
std::vector<Command> ReadScript(const std::string& path);

}  // namespace Vantle::Piloting
