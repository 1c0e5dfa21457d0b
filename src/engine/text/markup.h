#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Vantle {

struct StyledCharacter {
  char32_t Code = 0;
  float Size = 0;
  std::optional<Vantle::Color> Color;  // None: the label's own.
};

// Decodes UTF-8. With markup on, <color=...> and <size=...> spans are applied; any other tag stays as text.
std::vector<StyledCharacter> ParseText(std::string_view text, float size, bool markup);

// Makes what a player typed safe to put inside a text with markup.
std::string EscapeMarkup(std::string_view text);

// The text as it reads on screen.
std::string StripMarkup(std::string_view text);

}  // namespace Vantle
