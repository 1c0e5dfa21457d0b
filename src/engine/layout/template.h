// A subtree that is built once from a layout and then copied onto the stage as often as needed.
#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace Vantle {

class Template : public Asset {
 public:
  Template(std::string name, std::unique_ptr<Node> root);

  // The built-in template of that name. Throws when there is none.
  static TemplatePtr Named(std::string_view name);

  // A copy named "<name>(Clone)", last under `parent`.
  Ref<Node> Instantiate(const Ref<Node>& parent) const { return root->Clone(parent); }
  // The same, returning a component of the copy's root. Throws when it has none of that class.
  template <class T>
  Ref<T> Instantiate(const Ref<Node>& parent) const {
    RequireComponent(static_cast<bool>(root->GetComponent<T>()));
    return Instantiate(parent)->template GetComponent<T>();
  }

  // To read sizes and values from. It is not on the stage.
  const Node& Root() const { return *root; }

 private:
  void RequireComponent(bool found) const;

  std::unique_ptr<Node> root;
};

}  // namespace Vantle
