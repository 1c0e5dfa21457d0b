// A layout file as a tree of plain elements that remember where they were written.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantle {

struct LayoutPlace {
  std::shared_ptr<const std::string> File;
  int Line = 0;

  std::string ToString() const;
  // Throws a LayoutError.
  [[noreturn]] void Fail(std::string_view message) const;
  // Turns what the step throws into a LayoutError of this place.
  void Blame(std::string_view subject, const std::function<void()>& step) const;
};

struct LayoutAttribute {
  std::string Name;
  std::string Value;
  LayoutPlace Place;
  int Depth = 0;  // How many template uses deep it was written.
};

struct LayoutElement {
  std::string Tag;
  LayoutPlace Place;
  int Depth = 0;
  std::vector<LayoutAttribute> Attributes;  // Of two that compete, the later wins.
  std::vector<LayoutElement> Children;

  // The text between the tags of an element becomes its attribute "text".
  static LayoutElement Parse(std::string_view xml, const std::string& fileName);

  const LayoutAttribute* Find(std::string_view name) const;
  std::string Get(std::string_view name) const;  // Empty when it is absent.
  const std::string& Need(std::string_view name) const;
  std::string Take(std::string_view name);
  // Replaces an attribute of the same name, except that "bind" and "component" add up.
  void Set(LayoutAttribute attribute);
  void AllowOnly(std::initializer_list<std::string_view> names) const;
};

}  // namespace Vantle
