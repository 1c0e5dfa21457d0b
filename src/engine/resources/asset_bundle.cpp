/*
 * Reads typed assets out of a zip archive. Opening a bundle only indexes its entries by name; an
 * asset's bytes are read and decoded when it is first asked for, and the outcome is remembered
 * under the full name, fragment included. Work for other threads is split in two: ReadForAnyThread
 * reads the bytes here, and Keep takes back the decoded asset. The asynchronous calls put the same
 * work off to a later frame through a routine on the stage's host.
 */
#include "engine/resources/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/log.h"
#include "engine/resources/asset_types.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"

namespace Vantle {
namespace {

constexpr size_t MaxBundleEntryBytes = size_t{64} << 20;

// The pointer leads into the registry's vector, so it holds only because no type is registered
// once main runs.
const AssetType* TypeNamed(std::string_view name) {
  const auto& types = AssetType::All();
  const auto type = std::ranges::find(types, name, &AssetType::Name);
  return type == types.end() ? nullptr : &*type;
}

template <class T>
Routine FinishNextFrame(std::shared_ptr<PendingLoad<T>> pending, std::function<T()> load) {
  co_await NextFrame();
  RunGuarded([&] { pending->Result = load(); });
  // Set last, so whoever sees IsDone finds the result already in place.
  pending->IsDone = true;
}

// The routine and the caller share the pending load, so the caller may drop it before it is done.
template <class T>
std::shared_ptr<PendingLoad<T>> LoadNextFrame(std::function<T()> load) {
  auto pending = std::make_shared<PendingLoad<T>>();
  Stage::Host()->StartRoutine(FinishNextFrame(pending, std::move(load)));
  return pending;
}

// In pieces, because the size that a damaged file states cannot be trusted. Each piece is checked against the entry's
// checksum as it comes.
std::string ReadEntry(zip* archive, std::uint64_t index) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  Require(file != nullptr, "it cannot be opened");
  std::string bytes;
  std::array<char, 1 << 16> piece;
  // Zero ends the entry. A failed read gives -1, which enters the loop and is refused there,
  // before it could be taken for a size.
  while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
    Require(count > 0, "it is damaged");
    // Tested before the piece is added: an entry of exactly 64 MiB passes, because the read after
    // its last piece gives zero and ends the loop.
    Require(bytes.size() < MaxBundleEntryBytes, "it is too large");
    bytes.append(piece.data(), static_cast<size_t>(count));
  }
  return bytes;
}

}  // namespace

std::optional<std::string> AssetBundle::FindDamage(std::string_view bytes) {
  // The zero tells libzip not to free the buffer; it reads the caller's bytes in place, so they
  // must last until the archive is discarded.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr;
  if (!archive) {
    // An opened archive owns its source, but after a failed open the source is still ours to free.
    if (source) zip_source_free(source);
    return "it is not a bundle";
  }
  const std::unique_ptr<zip, void (*)(zip*)> opened(archive, zip_discard);
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive, 0));
  for (std::uint64_t index = 0; index < count; ++index) {
    try {
      ReadEntry(archive, index);
    } catch (const InvariantError& error) {
      const char* name = zip_get_name(archive, index, 0);
      return Format("its entry {0} cannot be read: {1}", name ? name : "without a name", error.what());
    }
  }
  return std::nullopt;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path) {
  // The directory at the end is checked against each entry's own header: a name spoilt there would otherwise hide its
  // entry, and the file would pass for whole and never be replaced.
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  return archive ? std::make_shared<AssetBundle>(archive) : nullptr;
}

std::shared_ptr<PendingLoad<std::shared_ptr<AssetBundle>>> AssetBundle::OpenAsync(std::string path) {
  return LoadNextFrame<std::shared_ptr<AssetBundle>>([path = std::move(path)] { return Open(path); });
}

AssetBundle::AssetBundle(zip* archive) : archive(archive) {
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive, 0));
  for (std::uint64_t index = 0; index < count; ++index) {
    const char* rawPath = zip_get_name(archive, index, 0);
    const std::string path = rawPath ? rawPath : "";
    const size_t slash = path.find('/');
    const size_t dot = path.rfind('.');
    // The type ends at the first slash and the extension starts at the last dot:
    // "sprite/icon.v2.svg" gives sprite, icon.v2 and .svg. Folders and files without an extension
    // are skipped.
    if (slash == std::string::npos || dot == std::string::npos || dot < slash) continue;
    // Names are unique across types: of "sprite/a.svg" and "data/a.json", the one with the lower
    // index is kept.
    entries.emplace(path.substr(slash + 1, dot - slash - 1), Entry{index, path.substr(0, slash), path.substr(dot)});
  }
}

AssetBundle::~AssetBundle() { zip_discard(archive); }

AssetPtr AssetBundle::Load(std::string_view name) {
  const auto entry = entries.find(WithoutFragment(name));
  if (entry == entries.end()) return nullptr;
  // Entered before it is decoded, so that a template that names itself finds nothing instead of recursing.
  const auto [slot, isNew] = loaded.emplace(name, nullptr);
  // A null here means that the asset is still being decoded or that it failed before; a failure is
  // not tried again.
  if (!isNew) return slot->second;

  std::optional<AssetFile> file = ReadFile(name, entry->second);
  if (!file) return nullptr;
  try {
    const AssetType* type = TypeNamed(entry->second.type);
    Require(type != nullptr, "its type is unknown");
    file->Source = this;
    // Decoding may load neighbours into the same map. The slot stays good, since inserting into a
    // std::map does not invalidate its iterators.
    slot->second = type->DecodeOrLog(*file);
  } catch (const InvariantError& error) {
    Log::Error("Cannot load the asset {0}: {1}", name, error.what());
  }
  return slot->second;
}

std::optional<AssetFile> AssetBundle::ReadFile(std::string_view name, const Entry& entry) {
  std::string bytes;
  try {
    bytes = ReadEntry(archive, entry.index);
  } catch (const InvariantError& error) {
    // Whoever opened the file answers for it, and tells of it once.
    if (damage.empty()) damage = Format("{0} cannot be read: {1}", name, error.what());
    return std::nullopt;
  }
  AssetFile file = AssetFileNamed(name);
  file.Extension = entry.extension;
  file.Bytes = std::move(bytes);
  return file;
}

std::optional<AssetBundle::UnreadAsset> AssetBundle::ReadForAnyThread(std::string_view name) {
  if (!IsForAnyThread(name) || loaded.contains(name)) return std::nullopt;
  // IsForAnyThread has just found this entry, so the lookup cannot miss.
  const Entry& entry = entries.find(WithoutFragment(name))->second;
  std::optional<AssetFile> file = ReadFile(name, entry);
  if (!file) return std::nullopt;
  return UnreadAsset{std::move(*file), TypeNamed(entry.type)};
}

bool AssetBundle::IsForAnyThread(std::string_view name) const {
  const auto entry = entries.find(WithoutFragment(name));
  const AssetType* type = entry == entries.end() ? nullptr : TypeNamed(entry->second.type);
  return type && type->OnAnyThread;
}

// An asset already in the map wins, even a null left by a failed load, so pointers handed out
// earlier stay the shared ones.
void AssetBundle::Keep(std::string_view name, AssetPtr asset) { loaded.emplace(name, std::move(asset)); }

std::shared_ptr<PendingLoad<AssetPtr>> AssetBundle::LoadAsync(std::string name) {
  // Holding the bundle itself keeps the archive open until the load has run, even if the caller
  // lets go of it.
  return LoadNextFrame<AssetPtr>([bundle = shared_from_this(), name = std::move(name)] { return bundle->Load(name); });
}

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.first);
  return names;
}

AssetPtr AssetBundle::Find(std::string_view name) {
  const AssetPtr own = Load(name);
  return own ? own : Resources::Load(name);
}

}  // namespace Vantle
