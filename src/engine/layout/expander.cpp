/*
 * Rewrites a layout tree by recursion: Expand deals with repeats, ExpandOnce tests conditions,
 * copies attributes and then treats the element by its tag. Results are appended to a list,
 * because one source element can give none, one or several. Variables and depths travel down in a
 * scope that is copied, so what an element sets stays within it. The children of a template use
 * are expanded before the template's body, whose slots then take them.
 */
#include "engine/layout/expander.h"

#include <algorithm>

#include "base/sliced_job.h"
#include "base/text.h"
#include "engine/layout/registry.h"
#include "engine/layout/substitution.h"

namespace Vantle {
namespace {

// Layouts also come from downloaded bundles, so none may grow without bound.
constexpr int MaxExpansionNesting = 100;
// Counts over one Expander: elements entered, also those a condition then drops, and styles
// applied.
constexpr int MaxExpandedElements = 50000;

using Elements = std::vector<LayoutElement>;

struct ExpansionScope {
  LayoutVariables variables;
  // Rises by one with each template use, and is written into elements and attributes.
  int depth = 0;
  // Rises with each level of elements, styles and includes as well, so a template's body goes on
  // from the level of its use.
  int nesting = 0;
  // Inside <clips>, a tag that is not registered is kept as it is and not looked up as a template.
  bool inClips = false;
  Elements* slotContent = nullptr;  // The children of the use that is being expanded, until a slot takes them.

  // The copy shares slotContent, so children that a slot deep in the body takes are gone for the
  // slots after it.
  ExpansionScope Inner(const LayoutPlace& place) const {
    if (nesting >= MaxExpansionNesting) place.Fail("nested too deeply: does a template, style or include use itself?");
    ExpansionScope inner = *this;
    ++inner.nesting;
    return inner;
  }
};

// Any other text counts as true, even "0.0" or "False".
bool IsTrue(std::string_view value) { return !value.empty() && value != "false" && value != "0"; }

class Expander {
 public:
  explicit Expander(const LayoutLibrary& library) : library(library) {}

  LayoutElement ExpandOne(const LayoutElement& source, const ExpansionScope& scope) {
    Elements result;
    Expand(source, scope, result);
    // A false condition or a repeat of 0 gives no element, and a fragment with two children gives
    // two; both fail here.
    if (result.size() != 1) source.Place.Fail("expected exactly one element");
    return std::move(result.front());
  }

  // The root of a scene or template is the definition itself, as the element that its attribute "is" names.
  LayoutElement ExpandRoot(const LayoutElement& definition, LayoutElement& use, ExpansionScope scope) {
    LayoutElement root{"group", definition.Place, 0, definition.Attributes};
    // Taken off so that it does not become an attribute of the root; its last part comes back as
    // "defaultName".
    const std::string name = root.Take("name");
    if (root.Find("is")) root.Tag = root.Take("is");
    // Parameters are stored in order, so a default can use the ones written above it.
    for (const LayoutElement& child : definition.Children) {
      if (child.Tag == "param") {
        scope.variables[child.Need("name")] = TakeArgument(child, use, scope);
      } else {
        root.Children.push_back(child);
      }
    }
    // Comes after the loop, which has taken the definition's own parameters out of the use, so
    // only the rest can go to a base template.
    ForwardArguments(use, root);
    LayoutElement result = ExpandOne(root, scope);
    // "menu/Button" gives "Button"; without a slash, npos + 1 is 0 and the whole name stays. Set
    // after the expansion, it replaces the default name that a base template left.
    result.Set({"defaultName", name.substr(name.rfind('/') + 1), definition.Place, scope.depth});
    return result;
  }

 private:
  void Expand(const LayoutElement& source, const ExpansionScope& outer, Elements& out) {
    ExpansionScope scope = outer.Inner(source.Place);
    const LayoutAttribute* repeat = source.Find("repeat");
    if (!repeat) return ExpandOnce(source, scope, out);

    // Evaluated once, before the loop variables exist.
    const auto items = RepeatItems(Evaluate(*repeat, scope), source.Place);
    const std::string variable = source.Find("as") ? source.Get("as") : "item";
    for (size_t i = 0; i < items.size(); ++i) {
      scope.variables["i"] = std::to_string(i);
      scope.variables["n"] = std::to_string(i + 1);
      // Set last, so as="i" or as="n" hides the counter of that name.
      scope.variables[variable] = items[i];
      ExpandOnce(source, scope, out);
    }
  }

  static std::vector<std::string> RepeatItems(const std::string& text, const LayoutPlace& place) {
    // "3" gives the items 0, 1 and 2, while "a b" gives the words a and b.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return SplitWords(text);
    // Allows at most 9999 and keeps stoul from overflowing.
    if (text.size() > 4) place.Fail("too many repeats");
    std::vector<std::string> items(std::stoul(text));
    for (size_t i = 0; i < items.size(); ++i) items[i] = std::to_string(i);
    return items;
  }

  void ExpandOnce(const LayoutElement& source, ExpansionScope scope, Elements& out) {
    SlicedJob::PausePoint();
    if (++count > MaxExpandedElements) source.Place.Fail("the layout has too many elements");
    // Runs for each pass of a repeat, so a condition can use the loop variables to skip single
    // items.
    if (const auto* condition = source.Find("if"); condition && !IsTrue(Evaluate(*condition, scope))) return;
    if (const auto* condition = source.Find("unless"); condition && IsTrue(Evaluate(*condition, scope))) return;

    scope.inClips = scope.inClips || source.Tag == "clips";
    // Goes before CopyAttributes, because the attributes of an inline template belong mostly to
    // its root, which evaluates them itself.
    if (source.Tag == "template") return out.push_back(ExpandInlineTemplate(source, scope));
    LayoutElement element{source.Tag, source.Place, scope.depth};
    CopyAttributes(source, scope, element);
    if (element.Tag == "include") return Include(element, scope, out);
    // The slot's own children are its default content, expanded below only when no child of the
    // use was put in.
    if (element.Tag == "slot" && FillSlot(element.Get("name"), scope, out)) return;
    // For a template use this is still the caller's scope, so its children see the variables of
    // the place where they are written.
    for (const LayoutElement& child : source.Children) Expand(child, scope, element.Children);

    if (element.Tag == "slot" || element.Tag == "fragment") {
      std::move(element.Children.begin(), element.Children.end(), std::back_inserter(out));
    } else if (scope.inClips || FindElementComponents(element.Tag)) {
      out.push_back(std::move(element));
    } else {
      out.push_back(UseTemplate(std::move(element), scope));
    }
  }

  std::string Evaluate(const LayoutAttribute& attribute, const ExpansionScope& scope) const {
    if (!Contains(attribute.Value, "$")) return attribute.Value;
    std::string value;
    attribute.Place.Blame(attribute.Name, [&] { value = Substitute(attribute.Value, scope.variables, library); });
    return value;
  }

  // Styles come first, so that the element's own attributes win.
  void CopyAttributes(const LayoutElement& source, const ExpansionScope& scope, LayoutElement& element) {
    // A style can name further styles, which are applied before it. Its values use the variables
    // of the element that takes it, and Inner stops a style that names itself.
    if (const LayoutAttribute* styles = source.Find("style")) {
      for (const std::string& name : SplitWords(Evaluate(*styles, scope))) {
        const LayoutElement* style = library.Definition("style", name);
        if (!style) styles->Place.Fail("unknown style '" + name + "'");
        if (++count > MaxExpandedElements) styles->Place.Fail("the layout has too many styles");
        CopyAttributes(*style, scope.Inner(style->Place), element);
      }
    }
    for (const LayoutAttribute& attribute : source.Attributes) {
      const std::string& name = attribute.Name;
      if (name == "style" || name == "repeat" || name == "as" || name == "if" || name == "unless") continue;
      // Otherwise the style's name would replace the name of the element.
      if (name == "name" && source.Tag == "style") continue;
      element.Set({name, Evaluate(attribute, scope), element.Place, scope.depth});
    }
  }

  void Include(const LayoutElement& include, const ExpansionScope& scope, Elements& out) {
    include.AllowOnly({"file", "folder"});
    const bool isFolder = include.Find("folder") != nullptr;
    // The closing slash tells Fragments to match a folder. An empty folder is accepted, a file
    // without a fragment is not.
    const std::string path = isFolder ? include.Get("folder") + "/" : include.Need("file");
    const auto fragments = library.Fragments(path);
    if (fragments.empty() && !isFolder) include.Place.Fail("no <fragment> in '" + path + "'");
    for (const LayoutElement* fragment : fragments) Expand(*fragment, scope, out);
  }

  static bool FillSlot(const std::string& name, const ExpansionScope& scope, Elements& out) {
    if (!scope.slotContent) return false;
    const size_t before = out.size();
    // The list is emptied first and the children that do not match are put back in order, so each
    // child lands in one slot. With children for "icon", "" and "icon", the slot "icon" takes two
    // and leaves the unnamed one.
    for (LayoutElement& child : std::exchange(*scope.slotContent, {})) {
      if (child.Get("slot") == name) {
        child.Take("slot");
        out.push_back(std::move(child));
      } else {
        scope.slotContent->push_back(std::move(child));
      }
    }
    return out.size() > before;
  }

  LayoutElement UseTemplate(LayoutElement use, const ExpansionScope& scope) {
    const std::string name = use.Tag == "use" ? use.Take("template") : use.Tag;
    const LayoutElement* definition = library.Definition("template", name);
    if (!definition) use.Place.Fail("unknown element or template '" + name + "'");

    // The body starts without the caller's variables, and its slots draw on the children of this
    // use.
    LayoutElement root = ExpandRoot(*definition, use, {{}, scope.depth + 1, scope.nesting, false, &use.Children});
    // Parameters have been taken out by now; what is left overrides the attributes of the
    // template's root.
    for (LayoutAttribute& attribute : use.Attributes) root.Set(std::move(attribute));
    for (LayoutElement& child : use.Children) {
      if (child.Find("slot")) child.Place.Fail("'" + name + "' has no slot '" + child.Get("slot") + "'");
      root.Children.push_back(std::move(child));
    }
    root.Place = use.Place;
    return root;
  }

  // A template that is another template takes that one's parameters too.
  void ForwardArguments(LayoutElement& use, LayoutElement& root) const {
    const LayoutElement* base = library.Definition("template", root.Tag);
    // The limit ends the walk when templates name each other in "is".
    for (int level = 0; base && level < MaxExpansionNesting; ++level) {
      for (const LayoutElement& child : base->Children) {
        const std::string name = child.Get("name");
        // The value has been evaluated already and will be again as an attribute of the root, so
        // "$" is doubled to keep it from being read as a variable.
        if (child.Tag == "param" && use.Find(name)) root.Set({name, ReplaceAll(use.Take(name), "$", "$$"), use.Place});
      }
      base = library.Definition("template", base->Get("is"));
    }
  }

  std::string TakeArgument(const LayoutElement& parameter, LayoutElement& use, const ExpansionScope& scope) const {
    parameter.AllowOnly({"name", "default"});
    const std::string& name = parameter.Need("name");
    // Taken, not just read, or UseTemplate would also set it on the root as an attribute.
    if (use.Find(name)) return use.Take(name);
    if (!parameter.Find("default")) use.Place.Fail("the parameter '" + name + "' is missing");
    return Evaluate(*parameter.Find("default"), scope);
  }

  LayoutElement ExpandInlineTemplate(LayoutElement definition, const ExpansionScope& scope) {
    LayoutElement holder{"template", definition.Place, scope.depth};
    const LayoutAttribute bind{"bind", definition.Need("bind"), definition.Place};
    holder.Set({"bind", Evaluate(bind, scope), definition.Place, scope.depth});
    // Evaluated here because ExpandRoot takes the name off without evaluating it.
    const std::string name = definition.Find("name") ? Evaluate(*definition.Find("name"), scope) : holder.Get("bind");
    // "bind" now sits on the holder, and Expand has already run the repeat; left in place, it
    // would repeat the root again.
    for (const char* own : {"bind", "repeat", "as"}) definition.Take(own);
    definition.Set({"name", name, definition.Place});
    LayoutElement noArguments{"use", definition.Place};
    holder.Children.push_back(ExpandRoot(definition, noArguments, scope));
    return holder;
  }

  const LayoutLibrary& library;
  int count = 0;
};

}  // namespace

LayoutElement ExpandDefinition(const LayoutElement& definition, const LayoutLibrary& library) {
  // An empty use, so a parameter without a default fails.
  LayoutElement noArguments{"use", definition.Place};
  LayoutElement root = Expander(library).ExpandRoot(definition, noArguments, {});
  root.Set({"name", root.Get("defaultName"), definition.Place});
  return root;
}

LayoutElement ExpandElement(const LayoutElement& element, const LayoutLibrary& library) {
  return Expander(library).ExpandOne(element, {});
}

}  // namespace Vantle
