/*
 * Makes a template asset from a layout file and finds built-in templates by name. Decoding fills a
 * short-lived library with the file's definitions and builds the chosen one there, with the
 * built-in library behind it for names the file does not define.
 */
#include "engine/layout/template.h"

#include "engine/layout/layouts.h"
#include "engine/layout/library.h"

namespace Vantle {
namespace {

// In a bundle, a template is a layout file of its own: the first template in it is the asset.
AssetPtr DecodeTemplate(const AssetFile& file) {
  LayoutElement layout = LayoutElement::Parse(file.Bytes, file.Name + file.Extension);
  // The template may be the root or a direct child of it; deeper ones are not looked for.
  const LayoutElement* first = layout.Tag == "template" ? &layout : nullptr;
  for (const LayoutElement& child : layout.Children) {
    if (!first && child.Tag == "template") first = &child;
  }
  if (!first) layout.Place.Fail("there is no <template>");
  // Copied now, because `first` points into the layout that is moved away below.
  const std::string name = first->Need("name");

  LayoutLibrary library(&LayoutLibrary::BuiltIn(), *file.Source);
  library.Add(std::move(layout), LayoutLibrary::OnClash::Fail);
  return library.Build(name);
}

}  // namespace

// The initialiser is there for its side effect of registering the decoder; the flag itself is not
// read.
[[maybe_unused]] static const bool templateTypeRegistered = RegisterAssetType("template", DecodeTemplate, {});

Template::Template(std::string name, std::unique_ptr<Node> root) : Asset(std::move(name)), root(std::move(root)) {}

TemplatePtr Template::Named(std::string_view name) {
  TemplatePtr found = AssetAs<Template>(Layouts::BuildAsset(name));
  if (!found) Fail("there is no template named " + std::string(name));
  return found;
}

// Instantiate calls this before it copies, so a failure leaves no stray copy under the parent.
void Template::RequireComponent(bool found) const {
  if (!found) Fail("the root of the template " + Name() + " lacks the component that was asked for");
}

}  // namespace Vantle
