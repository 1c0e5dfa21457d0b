#include "assets/bundles/asset_bundle_shelf.h"

#include <chrono>
#include <map>
#include <utility>

#include "assets/download/asset_bundle_download_manager.h"
#include "base/static_store.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/stage.h"

namespace Vantle {
namespace {

using Clock = std::chrono::steady_clock;

struct Shelf {
  std::map<std::string, std::shared_ptr<AssetBundle>> kept;
  std::vector<std::string> toOpen;  // The files still to be read, in order.
  size_t nextFile = 0;
  std::shared_ptr<AssetBundle> reading;  // Of the file before nextFile.
  std::string readingFileName;
  std::vector<std::string> toRead;  // Its assets.
  size_t nextAsset = 0;
  RoutineHandle routine;
  std::vector<std::shared_ptr<AssetBundle>> leaving;  // Put away, and freed a slice a frame.
  RoutineHandle freeing;
};

StaticStore<Shelf> shelf;

// A file that does not open is not kept: its loader opens it, and sets it aside, as it does now.
void OpenNextFile() {
  const std::string& fileName = shelf->toOpen[shelf->nextFile++];
  auto bundle = AssetBundleDownloadManager::ExistFile(fileName)
                    ? AssetBundle::Open(AssetBundleDownloadManager::GetFilePath(fileName))
                    : nullptr;
  shelf->reading = bundle;
  shelf->readingFileName = fileName;
  shelf->toRead = bundle ? bundle->AssetNames() : std::vector<std::string>{};
  shelf->nextAsset = 0;
  if (bundle) shelf->kept.insert_or_assign(fileName, std::move(bundle));
}

// One file opened or one asset decoded; false once there is nothing left to do.
bool ReadOne() {
  if (!shelf->reading || shelf->nextAsset == shelf->toRead.size()) {
    if (shelf->nextFile == shelf->toOpen.size()) return false;
    OpenNextFile();
    return true;
  }
  const auto bundle = shelf->reading;
  bundle->Load(shelf->toRead[shelf->nextAsset++]);
  // A damaged entry is for its loader to find, and to tell of, when it is asked for it.
  if (!bundle->Damage().empty()) {
    AssetBundleShelf::Drop(shelf->readingFileName);
    shelf->reading = nullptr;
  }
  return true;
}

// Each slice does one step at least.
Routine InSlices(bool (*step)()) {
  for (bool more = true; more;) {
    const auto sliceEnd =
        Clock::now() + std::chrono::duration<double, std::milli>(AssetBundleShelf::ReadingMillisecondsPerFrame);
    while ((more = step()) && Clock::now() < sliceEnd) {
    }
    if (more) co_await NextFrame();
  }
}

bool FreeOne() {
  if (shelf->leaving.empty()) return false;
  shelf->leaving.pop_back();
  return true;
}

Routine FreeFromNextFrame() {
  co_await NextFrame();
  co_await InSlices(FreeOne);
}

void StopReading() {
  shelf->routine.Stop();
  shelf->toOpen.clear();
  shelf->nextFile = 0;
  shelf->reading = nullptr;
  shelf->toRead.clear();
  shelf->nextAsset = 0;
}

}  // namespace

void AssetBundleShelf::ReadAhead(std::vector<std::string> fileNames) {
  Clear();
  shelf->toOpen = std::move(fileNames);
  shelf->routine = Stage::Host()->StartRoutine(InSlices(ReadOne));
}

void AssetBundleShelf::StopReadingAhead() { StopReading(); }

bool AssetBundleShelf::IsReadingAhead() { return shelf->routine.IsRunning(); }

std::shared_ptr<AssetBundle> AssetBundleShelf::Find(const std::string& fileName) {
  const auto found = shelf->kept.find(fileName);
  return found == shelf->kept.end() ? nullptr : found->second;
}

void AssetBundleShelf::Drop(const std::string& fileName) {
  shelf->kept.erase(fileName);
  if (shelf->readingFileName == fileName) shelf->reading = nullptr;
}

void AssetBundleShelf::PutAway() {
  StopReading();
  for (auto& [fileName, bundle] : shelf->kept) shelf->leaving.push_back(std::move(bundle));
  shelf->kept.clear();
  if (!shelf->freeing.IsRunning()) shelf->freeing = Stage::Host()->StartRoutine(FreeFromNextFrame());
}

void AssetBundleShelf::Clear() {
  StopReading();
  shelf->kept.clear();
  shelf->freeing.Stop();
  shelf->leaving.clear();
}

}  // namespace Vantle
