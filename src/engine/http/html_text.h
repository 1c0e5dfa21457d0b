// Turns a web page into text for a label: the web view's stand-in shows no more than that.
#pragma once

#include <string>
#include <string_view>

namespace Vantle {

// The page's visible text, with a line for each block and a blank line before each heading.
std::string HtmlToText(std::string_view html);

}  // namespace Vantle
