/*
 * Walks the page once, appending to one string: the text before each tag, then whatever break or
 * mark the tag calls for. A flag drops text from an opening title, script or style tag until a
 * closing one.
 */
#include "engine/http/html_text.h"

#include <algorithm>
#include <initializer_list>

#include "base/text.h"

namespace Vantle {
namespace {

bool IsOneOf(std::string_view tag, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, tag) != names.end();
}

// The search starts at the second character, so a closing tag keeps its slash: "/P" gives "/p",
// and "br/" gives "br".
std::string TagName(std::string_view inside) {
  std::string name(inside.substr(0, inside.find_first_of(" \t\r\n/", 1)));
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

std::string ResolveEntities(std::string text) {
  // The ampersand comes last, so that "&amp;lt;" ends as "&lt;" and not as "<".
  constexpr std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
                                                              {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [entity, letter] : entities) text = ReplaceAll(text, entity, letter);
  return text;
}

// Adds only the newlines still lacking, and none to empty text.
void EndLines(std::string& text, std::string_view ending) {
  while (!text.empty() && !text.ends_with(ending)) text += '\n';
}

}  // namespace

std::string HtmlToText(std::string_view html) {
  std::string text;
  bool hidden = false;
  while (!html.empty()) {
    const size_t open = std::min(html.find('<'), html.size());
    // Entities are resolved after the split, so the space from "&nbsp;" is kept.
    if (!hidden) text += ResolveEntities(Join(SplitWords(html.substr(0, open)), " "));
    const size_t close = html.find('>', open);
    // Also ends the loop when no tag is left.
    if (close == std::string_view::npos) break;
    const std::string tag = TagName(html.substr(open + 1, close - open - 1));
    html.remove_prefix(close + 1);

    if (IsOneOf(tag, {"title", "script", "style"})) hidden = true;
    if (IsOneOf(tag, {"/title", "/script", "/style"})) hidden = false;
    if (IsOneOf(tag, {"h1", "h2", "h3"})) EndLines(text, "\n\n");
    if (IsOneOf(tag, {"p", "div", "li", "tr", "dt", "dd", "/p", "/h1", "/h2", "/h3"})) EndLines(text, "\n");
    if (tag == "br") text += '\n';
    if (tag == "h2" || tag == "h3") text += "■ ";
    if (tag == "li") text += "・";
    if (tag == "/td" || tag == "/th") text += "　";
  }
  return std::string(Trim(text));
}

}  // namespace Vantle
