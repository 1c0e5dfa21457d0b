// The library of layouts: every XML file under resources/, read on first use. docs/layouts.md describes the format.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace Vantle {

// Its message starts with the file and the line.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Layouts {
 public:
  // Adds the scenes, templates, styles and clip sets of a text to the library, in place of any of the same names.
  static void Define(std::string_view xml, const std::string& fileName = "inline.xml");
  // Builds one element, such as `<group size="10 10"/>`, under `parent` (on the stage when there is none).
  static Ref<Node> Build(std::string_view xml, const Ref<Node>& parent = nullptr);
  // Builds everything in the library that can stand alone, and returns what is wrong.
  static std::vector<std::string> CheckAll();

  static bool HasScene(std::string_view name);
  // The tree is not yet on the stage.
  static std::unique_ptr<Node> BuildScene(std::string_view name);
  // The next BuildScene of it takes a tree made now; see LayoutLibrary::PrepareScene.
  static void PrepareScene(std::string_view name, bool firstBuildToo);
  // The template or clip set of that name; null when there is none.
  static AssetPtr BuildAsset(std::string_view name);

  // Values of Node::SortingLayer. The layer of a node that neither sets nor inherits one is 0; those behind it are
  // negative.
  static int SortingLayerRank(std::string_view name);
};

}  // namespace Vantle
