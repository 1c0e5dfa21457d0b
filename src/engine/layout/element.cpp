/*
 * Parses XML into a tree of LayoutElement values that remember their file and line, and offers the
 * lookups and checks that the rest of the layout code uses on them. Errors go through LayoutPlace,
 * which puts the place in front of the message. Attributes form an ordered list in which the last
 * one of a name counts.
 */
#include "engine/layout/element.h"

#include <algorithm>
#include <exception>
#include <pugixml.hpp>

#include "base/text.h"
#include "engine/layout/layouts.h"

namespace Vantle {
namespace {

// Read calls itself for each level, so this bounds the recursion. The outer element is level 0 and
// level 65 is refused.
constexpr int MaxXmlNesting = 64;

class XmlReader {
 public:
  XmlReader(std::string_view xml, const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {
    for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
      lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  LayoutPlace PlaceAt(std::ptrdiff_t offset) const {
    return {file, static_cast<int>(std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin()) + 1};
  }

  LayoutElement Read(const pugi::xml_node& node, int nesting) const {
    LayoutElement element{node.name(), PlaceAt(node.offset_debug())};
    if (nesting > MaxXmlNesting) element.Place.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      // Checked here because pugixml itself accepts repeated attributes.
      if (element.Find(attribute.name())) element.Place.Fail("'" + std::string(attribute.name()) + "' is given twice");
      element.Attributes.push_back({attribute.name(), attribute.value(), element.Place});
    }
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.Children.push_back(Read(child, nesting + 1));
      } else {
        // Text becomes an attribute called "text", and Set replaces the earlier one: of
        // "one<b/>two" only "two" is left.
        element.Set({"text", std::string(Trim(child.value())), element.Place});
      }
    }
    return element;
  }

 private:
  std::shared_ptr<const std::string> file;
  std::vector<std::ptrdiff_t> lineEnds;
};

}  // namespace

std::string LayoutPlace::ToString() const { return *File + ":" + std::to_string(Line); }

void LayoutPlace::Fail(std::string_view message) const { throw LayoutError(ToString() + ": " + std::string(message)); }

void LayoutPlace::Blame(std::string_view subject, const std::function<void()>& step) const {
  try {
    step();
  } catch (const LayoutError&) {
    // Already carries a place, the innermost one, which is the most exact; outer Blame calls leave
    // it as it is.
    throw;
  } catch (const std::exception& error) {
    // Kept within, so that a device that failed a read is still told as the device's failure, not the layout's.
    std::throw_with_nested(LayoutError(ToString() + ": " + std::string(subject) + ": " + error.what()));
  }
}

LayoutElement LayoutElement::Parse(std::string_view xml, const std::string& fileName) {
  const XmlReader reader(xml, fileName);
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) reader.PlaceAt(result.offset).Fail(result.description());
  // There is an outer element by now, as pugixml reports a document without one as a failed parse.
  if (const auto second = document.document_element().next_sibling()) {
    reader.PlaceAt(second.offset_debug()).Fail("a file has one outer element: put several into <layout>");
  }
  return reader.Read(document.document_element(), 0);
}

const LayoutAttribute* LayoutElement::Find(std::string_view name) const {
  // From the back, so the newest attribute of a name wins. The pointer is good only until the list
  // changes.
  for (auto attribute = Attributes.rbegin(); attribute != Attributes.rend(); ++attribute) {
    if (attribute->Name == name) return &*attribute;
  }
  return nullptr;
}

// Gives an empty text both for a missing and for an empty attribute; use Find to tell them apart.
std::string LayoutElement::Get(std::string_view name) const {
  const LayoutAttribute* attribute = Find(name);
  return attribute ? attribute->Value : std::string();
}

const std::string& LayoutElement::Need(std::string_view name) const {
  const LayoutAttribute* attribute = Find(name);
  if (!attribute) Place.Fail("<" + Tag + "> needs '" + std::string(name) + "'");
  return attribute->Value;
}

std::string LayoutElement::Take(std::string_view name) {
  std::string value = Get(name);
  // Removes all attributes of the name, though only the last value is returned.
  std::erase_if(Attributes, [name](const LayoutAttribute& attribute) { return attribute.Name == name; });
  return value;
}

void LayoutElement::Set(LayoutAttribute attribute) {
  // "bind" and "component" pile up instead of being replaced, so each keeps its own place and
  // depth.
  if (attribute.Name != "bind" && attribute.Name != "component") Take(attribute.Name);
  Attributes.push_back(std::move(attribute));
}

// Text inside an element counts as the attribute "text", so stray text is refused too unless that
// name is listed.
void LayoutElement::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const LayoutAttribute& attribute : Attributes) {
    if (std::find(names.begin(), names.end(), attribute.Name) == names.end()) {
      attribute.Place.Fail("<" + Tag + "> has no attribute '" + attribute.Name + "'");
    }
  }
}

}  // namespace Vantle
