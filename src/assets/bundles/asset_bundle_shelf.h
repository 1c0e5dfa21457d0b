// Bundles that a page on its way will read from, opened and read ahead of it in the frames' spare time, and kept until
// that page has taken what it needs. The loaders look here before they open a file.
//
//   AssetBundleShelf::ReadAhead(fileNames);   // while a curtain closes over the page that goes
//   AssetBundleShelf::StopReadingAhead();     // once it has closed: the next page's frames are its own
//   ...                                       // the new page's loads find their assets decoded
//   AssetBundleShelf::PutAway();              // once it has them all
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vantle {

class AssetBundle;

class AssetBundleShelf {
 public:
  // At most this long of each frame goes to reading ahead, a whole asset at a time.
  static constexpr double ReadingMillisecondsPerFrame = 4;

  // Puts away what was kept, then opens these cached files in turn and decodes every asset in them, a slice each
  // frame. A file that is missing or damaged is left for its loader, which tells of it as it does now.
  static void ReadAhead(std::vector<std::string> fileNames);
  // What has been read stays kept.
  static void StopReadingAhead();
  static bool IsReadingAhead();

  // The bundle kept for that file, with the assets already read from it, or null.
  static std::shared_ptr<AssetBundle> Find(const std::string& fileName);
  // For a file that is written again or set aside: the next load opens it anew.
  static void Drop(const std::string& fileName);
  // Lets go of what is kept, a slice each frame from the next one on, since a frame's worth of assets is freed slowly.
  static void PutAway();
  // At once.
  static void Clear();
};

}  // namespace Vantle
