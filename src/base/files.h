// Files and folders. Paths are plain text; a failure other than "not there" throws a FileError.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantle {

class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& text, int code = 0, bool whileReading = false)
      : std::runtime_error(text), Code(code), WhileReading(whileReading) {}

  // Whether the device's storage refused the bytes, for want of room or of leave to write, rather than the file.
  bool IsFull() const;
  bool IsUnwritable() const;

  const int Code;           // The errno that the system answered, or 0.
  const bool WhileReading;  // Whether a read failed, rather than a write, a rename or a removal.
};

// An advisory lock on a file, held while this object lives. The system drops it with the process however that ends,
// so a lock left by a killed process does not count.
class FileLock {
 public:
  // Nothing when another holder has it. The file is made if need be, and left behind.
  static std::unique_ptr<FileLock> TryTake(const std::string& path);
  explicit FileLock(int descriptor) : descriptor(descriptor) {}
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  const int descriptor;
};

namespace Files {

bool Exists(const std::string& path);
// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
// Writes aside, syncs and renames, so that a crash leaves the old file or the new one. The file and any folders
// made for it are owner-only. The file aside has a name of this writer's own, ending in TemporarySuffix.
void Write(const std::string& path, std::string_view bytes);
// The same for several files at once, which costs the device about one sync in place of two a file: every file is
// written aside before any is synced, and each folder is synced once. On the first failure none of the files not yet
// renamed is touched; those before it may already be new.
struct FileBytes {
  std::string Path;
  std::string_view Bytes;
};
void WriteAll(const std::vector<FileBytes>& files);
inline constexpr std::string_view TemporarySuffix = ".partial";
// Removes what writers that died left aside under a folder, and answers how many. The files of writers that still
// run stay.
int RemoveTemporaries(const std::string& directory);
void Rename(const std::string& from, const std::string& to);
// Removes a file, or a folder with all in it; nothing there is no error.
void Remove(const std::string& path);
void MakeDirectory(const std::string& path);
// A new empty folder under the system's temporary folder.
std::string MakeTemporaryDirectory();

// The files of a folder, sorted, as paths relative to it; empty when there is no such folder.
std::vector<std::string> List(const std::string& directory);
std::vector<std::string> ListRecursive(const std::string& directory);

// Whether a name from outside can be appended to a folder without leaving it.
bool IsSafeName(std::string_view name);

// Makes every later write, folder made, rename and removal fail with this errno (ENOSPC, EROFS), as a full or
// read-only device would; 0 lifts it. Reads go on. For tests that fail the device under a running game. Answers the
// fault set before.
int SetWriteFault(int code);
// The same for reading a file that exists (EIO, say), as a failing device would; writes go on.
int SetReadFault(int code);

// The folder of the running program, and that of the data installed with it.
std::string ProgramDirectory();
std::string ShareDirectory();

}  // namespace Files
}  // namespace Vantle
