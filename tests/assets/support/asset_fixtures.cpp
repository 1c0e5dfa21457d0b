/*
 * Builds bundles in memory and on disk, and the managers that load them, so that asset tests need
 * no server. AddCachedBundle() goes through the whole chain: AddBundleRow() makes the master row,
 * BundleBytes() zips the entries, and the file is written where the download manager looks for it
 * with its version put on record.
 */
#include "assets/support/asset_fixtures.h"

#include <zip.h>

#include "assets/download/asset_bundle_download_manager.h"
#include "assets/loading_ui.h"
#include "base/files.h"
#include "base/format.h"
#include "core/scene/thread_manager.h"
#include "engine/layout/template.h"
#include "engine/scene/node.h"
#include "support/log_expectations.h"

namespace Vantle {

void PlaceAssetManagers() {
  Template::Named("AssetManagers")->Instantiate(nullptr);
  // The downloads write on worker threads.
  if (!ThreadManager::GetInstance()) Node::Create("Threads")->AddComponent<ThreadManager>();
  ShowNoLoading();
}

void ShowNoLoading() { LoadingUi::Install(std::make_shared<LoadingUi>()); }

MasterAssetbundleDto& AddBundleRow(int id) {
  MasterAssetbundleRepository().Add({id, Format("file{0}", id), Format("tag{0}", id), "", Format("{0}.zip", id), 1});
  // Relies on the repository listing the row just added as its last.
  return *MasterAssetbundleRepository().GetAll().back();
}

std::string BundleBytes(const BundleEntries& entries) {
  const std::string path = TestDirectory() + "/bundle-bytes.zip";
  // A file left here would be opened and added to, as ZIP_CREATE only creates what is missing.
  Files::Remove(path);
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [entryPath, bytes] : entries) {
    // The source does not copy the bytes (last argument 0), and libzip reads them only in
    // zip_close, so the entries must stay alive until then.
    const zip_int64_t entry =
        zip_file_add(archive, entryPath.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // The same entries make the same bytes: a time stamp would tell two of them apart across a turn of the clock.
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(entry), 1'700'000'000, 0);
  }
  zip_close(archive);
  // For no entries libzip writes no file, and the result is an empty string.
  std::string bytes = Files::Read(path).value_or("");
  Files::Remove(path);
  return bytes;
}

MasterAssetbundleDto& AddCachedBundle(int id, const BundleEntries& entries) {
  auto& row = AddBundleRow(id);
  Files::Write(AssetBundleDownloadManager::GetFilePath(row.fileName), BundleBytes(entries));
  // Recorded at the row's own version, so that the file does not count as outdated.
  AssetBundleDownloadManager::SaveAssetBundleVersion(id, row.version);
  return row;
}

std::string SquareSvg(int width) {
  return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}"/>)", width);
}

std::string SilentWav() {
  constexpr int rate = 8000;
  const auto littleEndian = [](int value, int size) {
    std::string bytes;
    // Lowest byte first: 8000 is 0x1F40, so in four bytes it gives 40 1F 00 00.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
  };
  // Uncompressed samples, one channel, the rate, then bytes per second, bytes per sample and bits
  // per sample.
  const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(rate, 4) +
                             littleEndian(2 * rate, 4) + littleEndian(2, 2) + littleEndian(16, 2);
  // 8000 samples of two bytes are 16000 bytes, one second. The RIFF size leaves out its own first
  // eight bytes: 36 for the rest of the headers plus 16000 is 16036.
  return "RIFF" + littleEndian(36 + 2 * rate, 4) + "WAVEfmt " + littleEndian(16, 4) + format + "data" +
         littleEndian(2 * rate, 4) + std::string(2 * rate, '\0');
}

}  // namespace Vantle
