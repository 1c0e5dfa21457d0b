/*
 * Reads, replaces, lists and removes files, and reports failures as a FileError. Writing goes
 * through WriteAll: bytes land in files aside named by AsideName, are synced, and only then
 * renamed over their targets. RemoveTemporaries later reads the process number back out of those
 * names, so the two must agree on the format. Two process-wide atomics simulate a failing device,
 * and CheckFault consults the first ahead of the real call. FileLock stands apart and holds its
 * lock through an open descriptor.
 */
#include "base/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/format.h"

namespace Vantle {

bool FileError::IsFull() const { return Code == ENOSPC || Code == EDQUOT; }

bool FileError::IsUnwritable() const { return Code == EROFS || Code == EACCES || Code == EPERM; }

}  // namespace Vantle

namespace Vantle::Files {
namespace {

namespace fs = std::filesystem;

std::atomic<int> writeFault = 0;
std::atomic<int> readFault = 0;

// The default argument copies errno at the call, before formatting the message can change it.
[[noreturn]] void FailWith(std::string_view action, const std::string& path, int error = errno) {
  throw FileError(Format("cannot {0} {1}: {2}", action, path, std::strerror(error)), error);
}

[[noreturn]] void FailToRead(const std::string& path, int error = errno) {
  throw FileError(Format("cannot read {0}: {1}", path, std::strerror(error)), error, true);
}

// A full device still lets a file be created, renamed or removed, and refuses its bytes; a read-only one refuses all.
void CheckFault(std::string_view action, const std::string& path, bool needsRoom) {
  const int fault = writeFault;
  if (fault != 0 && (needsRoom || fault != ENOSPC)) FailWith(action, path, fault);
}

struct Descriptor {
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  const int number;
};

// Writes the whole file and starts the device on its bytes, so that the syncs of several files overlap; it is not
// synced.
std::unique_ptr<Descriptor> WriteUnsynced(const std::string& path, std::string_view bytes) {
  CheckFault("create", path, false);
  const int number = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (number < 0) FailWith("create", path);
  auto file = std::make_unique<Descriptor>(number);
  CheckFault("write", path, !bytes.empty());
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the rest goes round again. An interrupted one
    // returns -1 with EINTR, counts as zero bytes and is retried.
    const ssize_t written = write(file->number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) FailWith("write", path);
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  // Starts the writing without waiting for it. The result is ignored because the fsync in WriteAll
  // is what reports a failure.
  sync_file_range(file->number, 0, 0, SYNC_FILE_RANGE_WRITE);
  return file;
}

// Unique among the writers of this machine: two processes, or two threads of one, never share a file aside.
std::string AsideName(const std::string& path) {
  static std::atomic<unsigned> written = 0;
  // If the third name made by process 4120 is for save.dat, it is save.dat.4120-2.partial, in the
  // same folder as its target.
  return Format("{0}.{1}-{2}{3}", path, getpid(), written++, TemporarySuffix);
}

// The regular files below `directory`, as paths relative to it. A folder that cannot be read is passed over, as one
// left by another user in the home must not keep the game from starting; a link to a folder is not followed.
std::vector<std::string> ListFiles(const std::string& directory, bool isRecursive) {
  std::vector<std::string> names;
  std::vector<fs::path> folders{directory};
  while (!folders.empty()) {
    const fs::path folder = std::move(folders.back());
    folders.pop_back();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      // A separate code, so that an entry whose type cannot be told is skipped without ending the
      // walk of its folder.
      std::error_code unknown;
      if (entry->is_regular_file(unknown)) {
        names.push_back(entry->path().lexically_relative(directory));
      } else if (isRecursive && entry->is_directory(unknown) && !entry->is_symlink(unknown)) {
        folders.push_back(entry->path());
      }
    }
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // ENOTDIR means that a part of the path is a file, so nothing can be there either.
  if (file.number < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file.number < 0) FailToRead(path);
  // Checked after the open, so a missing file still answers nothing under a simulated fault.
  if (const int fault = readFault) FailToRead(path, fault);
  std::string bytes;
  char chunk[1 << 16];
  while (const ssize_t count = read(file.number, chunk, sizeof chunk)) {
    if (count < 0 && errno != EINTR) FailToRead(path);
    bytes.append(chunk, std::max<ssize_t>(count, 0));
  }
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) { WriteAll({{path, bytes}}); }

void WriteAll(const std::vector<FileBytes>& files) {
  struct Aside {
    std::string path;
    std::unique_ptr<Descriptor> file;
  };
  std::vector<Aside> asides;
  // Counts the files already in place. It stands outside the try so that the handler knows where
  // the leftover files aside begin.
  size_t renamed = 0;
  std::vector<std::string> directories;
  try {
    for (const FileBytes& file : files) {
      // Made absolute because a bare name such as save.dat has an empty parent.
      const std::string directory = fs::absolute(file.Path).parent_path();
      MakeDirectory(directory);
      if (std::ranges::find(directories, directory) == directories.end()) directories.push_back(directory);
      // Listed before it is written, so that a write failing halfway still has its file removed
      // below.
      asides.push_back({AsideName(file.Path), nullptr});
      asides.back().file = WriteUnsynced(asides.back().path, file.Bytes);
    }
    // No rename starts until every file aside is synced; otherwise a crash could leave a new name
    // on bytes that never reached the device.
    for (const Aside& aside : asides) {
      if (fsync(aside.file->number) != 0) FailWith("sync", aside.path);
    }
    for (; renamed < files.size(); ++renamed) Rename(asides[renamed].path, files[renamed].Path);
  } catch (const FileError&) {
    for (size_t i = renamed; i < asides.size(); ++i) unlink(asides[i].path.c_str());
    throw;
  }
  for (const std::string& directory : directories) {
    // Syncing the folder makes the renames themselves last through a power loss. A failure here is
    // passed over, as the new files are already in place.
    const Descriptor folder(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.number >= 0) fsync(folder.number);
  }
}

int RemoveTemporaries(const std::string& directory) {
  int removed = 0;
  for (const std::string& name : ListRecursive(directory)) {
    if (!name.ends_with(TemporarySuffix)) continue;
    // The writer's number is the one before the dash: a writer that still runs, the stand-in server beside the game
    // say, keeps its file.
    const std::string_view stem = std::string_view(name).substr(0, name.size() - TemporarySuffix.size());
    const size_t dot = stem.rfind('.');
    // For save.dat.4120-2 the part after the last dot is 4120-2, and atoi stops at the dash: 4120.
    // A name without a number gives 0 and is removed.
    const int writer = dot == std::string_view::npos ? 0 : std::atoi(std::string(stem.substr(dot + 1)).c_str());
    // Signal 0 only asks whether the process exists; EPERM means that it does, under another user.
    // Zero must not reach kill, where it means the caller's own process group.
    if (writer > 0 && (kill(writer, 0) == 0 || errno == EPERM)) continue;
    if (unlink((fs::path(directory) / name).c_str()) == 0) ++removed;
  }
  return removed;
}

void Rename(const std::string& from, const std::string& to) {
  CheckFault("replace", to, false);
  if (rename(from.c_str(), to.c_str()) != 0) FailWith("replace", to);
}

void Remove(const std::string& path) {
  if (Exists(path)) CheckFault("remove", path, false);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) FailWith("remove", path, error.value());
}

void MakeDirectory(const std::string& path) {
  fs::path reached;
  for (const fs::path& step : fs::path(path)) {
    reached /= step;
    if (!Exists(reached)) CheckFault("make", reached, true);
    // Another process may make the folder between the check and mkdir, so EEXIST is no failure.
    if (!Exists(reached) && mkdir(reached.c_str(), 0700) != 0 && errno != EEXIST) FailWith("make", reached);
  }
}

std::string MakeTemporaryDirectory() {
  std::string path = fs::temp_directory_path() / "vantle-XXXXXX";
  if (!mkdtemp(path.data())) FailWith("make", path);
  return path;
}

std::vector<std::string> List(const std::string& directory) { return ListFiles(directory, false); }

std::vector<std::string> ListRecursive(const std::string& directory) { return ListFiles(directory, true); }

int SetWriteFault(int code) { return writeFault.exchange(code); }

int SetReadFault(int code) { return readFault.exchange(code); }

// Refuses separators of both kinds and the zero byte; the length 3 is given because the view would
// otherwise stop at that byte. The name a..b passes, a/b does not.
bool IsSafeName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The program cannot move while it runs, and resources are looked up by this often.
std::string ProgramDirectory() {
  static const std::string directory = fs::read_symlink("/proc/self/exe").parent_path();
  return directory;
}

std::string ShareDirectory() { return fs::path(ProgramDirectory()).parent_path() / "share"; }

}  // namespace Vantle::Files

namespace Vantle {

std::unique_ptr<FileLock> FileLock::TryTake(const std::string& path) {
  Files::MakeDirectory(std::filesystem::absolute(path).parent_path());
  // Close-on-exec keeps a program started from this one from inheriting the descriptor, and the
  // lock with it.
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw FileError(Format("cannot open {0}: {1}", path, std::strerror(errno)));
  // The lock belongs to this one open, so a second TryTake in the same process is refused as well.
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return std::make_unique<FileLock>(descriptor);
  // Saved first because close may change errno.
  const int error = errno;
  close(descriptor);
  if (error == EWOULDBLOCK) return nullptr;
  throw FileError(Format("cannot lock {0}: {1}", path, std::strerror(error)));
}

FileLock::~FileLock() { close(descriptor); }

}  // namespace Vantle
