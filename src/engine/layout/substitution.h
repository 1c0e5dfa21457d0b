// Replaces $name and ${expression} in the attributes of a layout.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Vantle {

class LayoutLibrary;

using LayoutVariables = std::map<std::string, std::string, std::less<>>;

// A name is a variable or else a constant of the library. An expression has numbers, names, + - * / %, brackets and
// floor(). "$$" is a dollar sign. Throws for anything else.
std::string Substitute(std::string_view text, const LayoutVariables& variables, const LayoutLibrary& library);

}  // namespace Vantle
