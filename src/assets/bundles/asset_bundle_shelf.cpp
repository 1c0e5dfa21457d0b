#include "assets/bundles/asset_bundle_shelf.h"

#include <chrono>
#include <map>
#include <utility>

#include "assets/download/asset_bundle_download_manager.h"
#include "base/static_store.h"
#include "core/scene/thread_manager.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/asset_types.h"
#include "engine/scene/stage.h"

namespace Vantle {
namespace {

using Clock = std::chrono::steady_clock;

// Sounds, whose samples the mixer converts, are decoded by a worker: a minute of music takes tens of milliseconds,
// which in one frame would stop the closing curtain. Each slice's sounds go together, two slices' at a time.
constexpr int BatchesAtOnce = 2;

enum class Progress { More, Wait, Done };

struct Decoding {
  std::weak_ptr<AssetBundle> bundle;  // Which keeps what came of it, if it is still there.
  std::string name;
  AssetBundle::UnreadAsset unread;
  AssetPtr asset;
};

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
  std::vector<Decoding> batch;                                  // Read in this slice, for the worker.
  std::shared_ptr<int> batchesAway = std::make_shared<int>(0);  // Of this reading.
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

void SendBatch() {
  const auto workers = ThreadManager::GetInstance();
  if (shelf->batch.empty() || !workers) return;
  auto batch = std::make_shared<std::vector<Decoding>>(std::exchange(shelf->batch, {}));
  const std::shared_ptr<int> away = shelf->batchesAway;
  ++*away;
  workers->Run(
      [batch] {
        for (Decoding& item : *batch) item.asset = item.unread.Type->DecodeOrLog(item.unread.File);
      },
      [batch, away] {
        --*away;
        for (const Decoding& item : *batch) {
          if (const auto bundle = item.bundle.lock()) bundle->Keep(item.name, item.asset);
        }
      });
}

// One file opened or one asset decoded or read for the worker; done once the worker is done too.
Progress ReadOne() {
  if (!shelf->reading || shelf->nextAsset == shelf->toRead.size()) {
    if (shelf->nextFile == shelf->toOpen.size())
      return shelf->batch.empty() && *shelf->batchesAway == 0 ? Progress::Done : Progress::Wait;
    OpenNextFile();
    return Progress::More;
  }
  const auto bundle = shelf->reading;
  const std::string name = shelf->toRead[shelf->nextAsset];
  if (ThreadManager::GetInstance() && bundle->IsForAnyThread(name)) {
    if (*shelf->batchesAway >= BatchesAtOnce) return Progress::Wait;
    if (auto unread = bundle->ReadForAnyThread(name)) shelf->batch.push_back({bundle, name, std::move(*unread), {}});
  } else {
    bundle->Load(name);
  }
  ++shelf->nextAsset;
  // A damaged entry is for its loader to find, and to tell of, when it is asked for it.
  if (!bundle->Damage().empty()) {
    AssetBundleShelf::Drop(shelf->readingFileName);
    shelf->reading = nullptr;
  }
  return Progress::More;
}

// Each slice takes one step at least, and ends early when a step must wait.
Routine InSlices(Progress (*step)()) {
  for (Progress last = Progress::More; last != Progress::Done;) {
    const auto sliceEnd =
        Clock::now() + std::chrono::duration<double, std::milli>(AssetBundleShelf::ReadingMillisecondsPerFrame);
    while ((last = step()) == Progress::More && Clock::now() < sliceEnd) {
    }
    SendBatch();
    if (last != Progress::Done) co_await NextFrame();
  }
}

Progress FreeOne() {
  if (shelf->leaving.empty()) return Progress::Done;
  shelf->leaving.pop_back();
  return Progress::More;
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
  SendBatch();  // What was read is still decoded, and kept.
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
  shelf->batch.clear();
  StopReading();
  shelf->batchesAway = std::make_shared<int>(0);  // What is still being decoded is kept by no shelf.
  shelf->kept.clear();
  shelf->freeing.Stop();
  shelf->leaving.clear();
}

}  // namespace Vantle
