/*
 * Keeps layout definitions by tag and name, and builds templates, clip sets and scenes from them
 * on request. Build stores each asset it makes and shares it from then on. A scene can wait in
 * three places: spareTimeBuilds while its job is unfinished, preparedScenes as a tree that the
 * next BuildScene gives away, and builtScenes as an original that is only copied. Add empties all
 * of these, since any of them may rest on a definition that changes. Definitions and constants
 * missing here are sought in the outer library.
 */
#include "engine/layout/library.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/sliced_job.h"
#include "base/static_store.h"
#include "base/text.h"
#include "engine/layout/builder.h"
#include "engine/layout/clip_reader.h"
#include "engine/layout/expander.h"
#include "engine/layout/layouts.h"
#include "engine/layout/registry.h"
#include "engine/resources/resources.h"
#include "engine/scene/lifecycle.h"

namespace Vantle {
namespace {

StaticStore<std::unique_ptr<LayoutLibrary>> builtInLibrary;

}  // namespace

// The tree of a scene as its layout makes it, and for one built once the copy that its load takes.
struct LayoutLibrary::SceneBuild {
  std::unique_ptr<Node> tree;
  // Null unless the scene's layout says build="once".
  std::unique_ptr<Node> copy;
  std::shared_ptr<SlicedJob> job;  // Of a build in spare time.
};

// Both are kept without ownership and must outlive this library; outer may be null.
LayoutLibrary::LayoutLibrary(const LayoutLibrary* outer, AssetSource& files) : outer(outer), files(files) {}
// Defined here, where SceneBuild is complete, as destroying its unique_ptrs requires.
LayoutLibrary::~LayoutLibrary() = default;

LayoutLibrary& LayoutLibrary::BuiltIn() {
  // The library is stored before its files are read, so a call made during the reading gets it
  // instead of starting a second one.
  if (!*builtInLibrary) {
    *builtInLibrary = std::make_unique<LayoutLibrary>(nullptr, Resources::Source());
    (*builtInLibrary)->ReadFolder(Resources::Root());
  }
  return **builtInLibrary;
}

// One faulty file does not keep the others from loading.
void LayoutLibrary::ReadFolder(const std::string& folder) {
  for (const std::string& path : Files::ListRecursive(folder)) {
    if (!path.ends_with(".xml")) continue;
    try {
      // Places and includes name files by this path relative to the folder. Definitions that stand
      // before a fault in the file stay in the library.
      Add(LayoutElement::Parse(Files::Read(folder + "/" + path).value_or(""), path), OnClash::Fail);
    } catch (const LayoutError& error) {
      Log::Error(ReadErrors.emplace_back(error.what()));
    }
  }
}

void LayoutLibrary::Add(LayoutElement file, OnClash onClash) {
  spareTimeBuilds.clear();
  built.clear();
  builtScenes.clear();
  preparedScenes.clear();
  // Fragments have no names that could clash, so those of a file added again are dropped before
  // the new ones come in.
  fragments.erase(*file.Place.File);
  if (file.Tag != "layout") return AddDefinition(std::move(file), onClash);
  for (LayoutElement& element : file.Children) AddDefinition(std::move(element), onClash);
}

void LayoutLibrary::AddDefinition(LayoutElement element, OnClash onClash) {
  const std::string tag = element.Tag;
  if (tag == "fragment") {
    // A copy, because the element that owns the name is moved away in the call that uses it as
    // key.
    const std::string file = *element.Place.File;
    fragments.emplace(file, std::move(element));
  } else if (tag == "constants") {
    for (const LayoutAttribute& constant : element.Attributes) {
      const bool isNew = constants.insert_or_assign(constant.Name, constant.Value).second;
      if (!isNew && onClash == OnClash::Fail) element.Place.Fail("the constant '" + constant.Name + "' already exists");
    }
  } else if (tag == "layers") {
    const auto names = SplitWords(element.Need("names"));
    // Counts so that the default layer gets 0: for "back main front" with default "main", the
    // ranks are -1, 0 and 1.
    int rank = -static_cast<int>(std::find(names.begin(), names.end(), element.Need("default")) - names.begin());
    for (const std::string& name : names) layerRanks[name] = rank++;
  } else if (tag == "scene" || tag == "template" || tag == "style" || tag == "clips") {
    const std::string name = element.Need("name");
    const LayoutElement* other = OwnDefinition(tag, name);
    if (other && onClash == OnClash::Fail) element.Place.Fail("'" + name + "' is also at " + other->Place.ToString());
    // The expander looks for a registered element before a template, so a tag of this name would
    // not reach the template.
    if (tag == "template" && FindElementComponents(name)) element.Place.Fail("'" + name + "' is a built-in element");
    definitions[tag].insert_or_assign(name, std::move(element));
  } else {
    element.Place.Fail("<" + tag + "> is not a definition");
  }
}

const LayoutElement* LayoutLibrary::OwnDefinition(std::string_view tag, std::string_view name) const {
  const auto ofTag = definitions.find(tag);
  if (ofTag == definitions.end()) return nullptr;
  const auto found = ofTag->second.find(name);
  return found == ofTag->second.end() ? nullptr : &found->second;
}

// An own definition hides the outer one. The pointer leads into the library, so don't keep it
// across an Add.
const LayoutElement* LayoutLibrary::Definition(std::string_view tag, std::string_view name) const {
  const LayoutElement* own = OwnDefinition(tag, name);
  return own || !outer ? own : outer->Definition(tag, name);
}

const std::string* LayoutLibrary::Constant(std::string_view name) const {
  const auto found = constants.find(name);
  if (found != constants.end()) return &found->second;
  return outer ? outer->Constant(name) : nullptr;
}

std::vector<const LayoutElement*> LayoutLibrary::Fragments(const std::string& path) const {
  std::vector<const LayoutElement*> found;
  for (const auto& [file, fragment] : fragments) {
    // "ui/" also finds "ui/menu/a.xml" but not "ui2/a.xml"; without the slash the whole path must
    // match.
    if (path.ends_with('/') ? file.starts_with(path) : file == path) found.push_back(&fragment);
  }
  return found;
}

int LayoutLibrary::SortingLayerRank(std::string_view name) const {
  const auto found = layerRanks.find(name);
  if (found == layerRanks.end()) Fail("unknown sorting layer '" + std::string(name) + "'");
  return found->second;
}

// In one go: another build of the same template between two slices would take it for one that holds itself.
AssetPtr LayoutLibrary::Build(std::string_view name) {
  const SlicedJob::Hold whole;
  if (const auto found = built.find(name); found != built.end()) return found->second;
  const std::string key(name);
  // Only own definitions are built here; a template of the outer library gives null.
  const LayoutElement* definition = OwnDefinition("template", name);
  if (!definition) {
    const LayoutElement* clips = OwnDefinition("clips", name);
    return clips ? built[key] = ReadClipSet(ExpandElement(*clips, *this), *this) : nullptr;
  }

  // Building a tree can come back here for an asset it names. A key that is still in the set means
  // the template contains itself, directly or through others.
  if (!building.insert(key).second) definition->Place.Fail("the template '" + key + "' holds itself");
  try {
    built[key] = std::make_shared<Template>(key, BuildTree(ExpandDefinition(*definition, *this), *this));
  } catch (...) {
    // Without this, the next try would report a template that holds itself instead of the real
    // error.
    building.erase(key);
    throw;
  }
  building.erase(key);
  return built[key];
}

std::unique_ptr<Node> LayoutLibrary::BuildScene(std::string_view name) {
  // Comes first, because it moves a finished build into the two stores searched below.
  TakeSpareTimeBuild(name);
  if (const auto prepared = preparedScenes.find(name); prepared != preparedScenes.end()) {
    auto copy = std::move(prepared->second);
    preparedScenes.erase(prepared);
    return copy;
  }
  // The stored tree is never handed out itself, so later copies start from the same state.
  if (const auto found = builtScenes.find(name); found != builtScenes.end()) return Lifecycle::Copy(*found->second);
  SceneBuild build = BuildSceneFromDefinition(name);
  if (!build.copy) return std::move(build.tree);
  builtScenes.emplace(name, std::move(build.tree));
  return std::move(build.copy);
}

LayoutLibrary::SceneBuild LayoutLibrary::BuildSceneFromDefinition(std::string_view name) {
  const LayoutElement& definition = Deref(Definition("scene", name));
  LayoutElement root = ExpandDefinition(definition, *this);
  // Taken off, since it is meant for this function and not for the tree builder.
  const std::string build = root.Take("build");
  if (build != "" && build != "once") definition.Place.Fail("build is \"once\" or left out, not '" + build + "'");
  SceneBuild result;
  result.tree = BuildTree(root, *this);
  if (build == "once") result.copy = Lifecycle::Copy(*result.tree);
  return result;
}

void LayoutLibrary::PrepareScene(std::string_view name, bool firstBuildToo) {
  if (preparedScenes.contains(name) || spareTimeBuilds.contains(name)) return;
  // A scene with a stored tree needs just a copy, which is made at once; a first build is left to
  // spare time unless the caller wants it now.
  if (firstBuildToo || builtScenes.contains(name)) {
    preparedScenes.emplace(name, BuildScene(name));
    return;
  }
  auto build = std::make_unique<SceneBuild>();
  // The job points at the SceneBuild without owning it; moving the unique_ptr into the map does
  // not change that address. The name is copied, as the view may not last until the job runs.
  build->job = std::make_shared<SlicedJob>([this, build = build.get(), key = std::string(name)] {
    // Moved over only at the end, so a build that throws leaves both trees null.
    SceneBuild made = BuildSceneFromDefinition(key);
    build->tree = std::move(made.tree);
    build->copy = std::move(made.copy);
  });
  SpareTime::Lend(build->job);
  spareTimeBuilds.emplace(name, std::move(build));
}

// Finishes a build begun in spare time. A failed one is dropped: the load builds the scene again, and tells why.
void LayoutLibrary::TakeSpareTimeBuild(std::string_view name) {
  const auto found = spareTimeBuilds.find(name);
  if (found == spareTimeBuilds.end()) return;
  const std::unique_ptr<SceneBuild> build = std::move(found->second);
  spareTimeBuilds.erase(found);
  // Without a time limit, so whatever is left of the job runs now.
  build->job->RunUntil(SlicedJob::Moment::max());
  if (build->job->HasFailed()) return;
  // Without a copy there is one tree, good for a single load. Otherwise the tree stays as the
  // original and the copy serves the next load.
  if (!build->copy) {
    preparedScenes.emplace(name, std::move(build->tree));
    return;
  }
  builtScenes.emplace(name, std::move(build->tree));
  preparedScenes.emplace(name, std::move(build->copy));
}

// A template or clip set hides a file asset of the same name.
AssetPtr LayoutLibrary::Find(std::string_view name) {
  const AssetPtr own = Build(name);
  return own ? own : files.Find(name);
}

}  // namespace Vantle
