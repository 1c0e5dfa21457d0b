/*
 * Passes names and texts to the one built-in library. Build takes a text through parsing,
 * expansion and tree building before it attaches the result to a parent. CheckAll gathers the tags
 * that definitions use, then builds scenes, clip sets and the templates nobody uses, and collects
 * layout errors instead of stopping at the first.
 */
#include "engine/layout/layouts.h"

#include <algorithm>

#include "engine/layout/builder.h"
#include "engine/layout/expander.h"
#include "engine/scene/lifecycle.h"

namespace Vantle {
namespace {

// Also collects registered tags and empty strings, which do no harm: the set is only asked for
// names of templates.
void CollectTemplateUses(const LayoutElement& element, std::set<std::string>& used) {
  used.insert({element.Tag, element.Get("is"), element.Tag == "use" ? element.Get("template") : ""});
  for (const LayoutElement& child : element.Children) CollectTemplateUses(child, used);
}

bool NeedsArguments(const LayoutElement& definition) {
  return std::any_of(definition.Children.begin(), definition.Children.end(),
                     [](const LayoutElement& child) { return child.Tag == "param" && !child.Find("default"); });
}

}  // namespace

void Layouts::Define(std::string_view xml, const std::string& fileName) {
  LayoutLibrary::BuiltIn().Add(LayoutElement::Parse(xml, fileName), LayoutLibrary::OnClash::Replace);
}

Ref<Node> Layouts::Build(std::string_view xml, const Ref<Node>& parent) {
  LayoutLibrary& library = LayoutLibrary::BuiltIn();
  // The tree is complete before it is adopted, so a text that fails leaves the parent as it was.
  auto tree = BuildTree(ExpandElement(LayoutElement::Parse(xml, "inline.xml"), library), library);
  return Lifecycle::Adopt(Lifecycle::ParentOrStage(parent), std::move(tree));
}

// A template that others use as an element is checked in full where they use it.
std::vector<std::string> Layouts::CheckAll() {
  LayoutLibrary& library = LayoutLibrary::BuiltIn();
  std::vector<std::string> errors = library.ReadErrors;
  const auto check = [&](const std::function<void()>& build) {
    try {
      build();
    } catch (const LayoutError& error) {
      // Two scenes that use the same faulty template can give the same message, which is listed
      // once. Exceptions other than LayoutError pass through.
      if (std::find(errors.begin(), errors.end(), error.what()) == errors.end()) errors.emplace_back(error.what());
    }
  };

  std::set<std::string> used;
  for (const auto& scene : library.All("scene")) CollectTemplateUses(scene.second, used);
  for (const auto& entry : library.All("template")) CollectTemplateUses(entry.second, used);
  for (const auto& fragment : library.AllFragments()) CollectTemplateUses(fragment.second, used);

  // The trees are thrown away, and a scene that was prepared loses its prepared tree to this
  // check.
  for (const auto& scene : library.All("scene")) check([&] { BuildScene(scene.first); });
  for (const auto& clips : library.All("clips")) check([&] { library.Build(clips.first); });
  for (const auto& entry : library.All("template")) {
    const LayoutElement& definition = entry.second;
    if (NeedsArguments(definition) || used.contains(entry.first)) continue;
    // Looks at the definition as written, so a component that comes from a style or a base
    // template does not count.
    const OuterNames outerNames = definition.Find("component") ? OuterNames::Refuse : OuterNames::Ignore;
    check([&] { BuildTree(ExpandDefinition(definition, library), library, outerNames); });
  }
  return errors;
}

bool Layouts::HasScene(std::string_view name) { return LayoutLibrary::BuiltIn().Definition("scene", name) != nullptr; }

std::unique_ptr<Node> Layouts::BuildScene(std::string_view name) {
  LayoutLibrary& library = LayoutLibrary::BuiltIn();
  // Checked first, because the library goes on to dereference the definition.
  Require(HasScene(name), "there is no scene named " + std::string(name));
  return library.BuildScene(name);
}

void Layouts::PrepareScene(std::string_view name, bool firstBuildToo) {
  Require(HasScene(name), "there is no scene named " + std::string(name));
  LayoutLibrary::BuiltIn().PrepareScene(name, firstBuildToo);
}

AssetPtr Layouts::BuildAsset(std::string_view name) { return LayoutLibrary::BuiltIn().Build(name); }

int Layouts::SortingLayerRank(std::string_view name) { return LayoutLibrary::BuiltIn().SortingLayerRank(name); }

}  // namespace Vantle
