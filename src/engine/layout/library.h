// The definitions of a set of layout files, by name, and the templates and clip sets built from them so far.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/layout/element.h"
#include "engine/resources/asset.h"

namespace Vantle {

class Node;

class LayoutLibrary : public AssetSource {
 public:
  using Definitions = std::map<std::string, LayoutElement, std::less<>>;
  enum class OnClash { Fail, Replace };

  // What is not defined here is looked for in `outer`; pictures and sounds come from `files`.
  LayoutLibrary(const LayoutLibrary* outer, AssetSource& files);
  ~LayoutLibrary() override;

  // That of resources/.
  static LayoutLibrary& BuiltIn();

  void Add(LayoutElement file, OnClash onClash);

  // `tag` is "scene", "template", "style" or "clips". Null when there is none.
  const LayoutElement* Definition(std::string_view tag, std::string_view name) const;
  const Definitions& All(std::string_view tag) { return definitions[std::string(tag)]; }
  const std::string* Constant(std::string_view name) const;
  // The fragments of one file, or of all files under a folder (a path that ends in '/') in the order of their names.
  std::vector<const LayoutElement*> Fragments(const std::string& path) const;
  const std::multimap<std::string, LayoutElement>& AllFragments() const { return fragments; }
  int SortingLayerRank(std::string_view name) const;

  // A template or clip set of this library itself; null when there is none.
  AssetPtr Build(std::string_view name);
  // A fresh tree of a scene that exists. One whose layout says build="once" is built on its first use and kept, off
  // the stage, as it came from the layout; every use takes a copy of it, which costs a fraction of a build.
  std::unique_ptr<Node> BuildScene(std::string_view name);
  // Makes the tree of a scene ahead of its use: the next BuildScene hands it over. Does nothing while one waits. A
  // scene built once and already built is copied now, which costs a small part of a build. Any other is built now
  // with `firstBuildToo`; without it, a slice at a time in the frame loop's spare time (SpareTime), so that no frame
  // grows, and BuildScene does what is left. A fault of such a build is told by the load, which builds it again.
  void PrepareScene(std::string_view name, bool firstBuildToo);
  AssetPtr Find(std::string_view name) override;

  std::vector<std::string> ReadErrors;

 private:
  void ReadFolder(const std::string& folder);
  void AddDefinition(LayoutElement element, OnClash onClash);
  const LayoutElement* OwnDefinition(std::string_view tag, std::string_view name) const;
  struct SceneBuild;
  SceneBuild BuildSceneFromDefinition(std::string_view name);
  void TakeSpareTimeBuild(std::string_view name);

  const LayoutLibrary* outer;
  AssetSource& files;
  std::map<std::string, Definitions, std::less<>> definitions;
  std::multimap<std::string, LayoutElement> fragments;
  std::map<std::string, std::string, std::less<>> constants;
  std::map<std::string, int, std::less<>> layerRanks;
  std::map<std::string, AssetPtr, std::less<>> built;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> builtScenes;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> preparedScenes;
  std::set<std::string> building;
  // Last, so that a build cut short unwinds while the rest is whole.
  std::map<std::string, std::unique_ptr<SceneBuild>, std::less<>> spareTimeBuilds;
};

}  // namespace Vantle
