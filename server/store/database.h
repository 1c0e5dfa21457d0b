// One SQLite file. Every value reaches a statement as a bound parameter.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Vantle::Server {

// A file that fails its check on opening.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  // A reader is a further connection to a file that a writer has opened and checked already: it never writes, so it
  // needs no check of its own and no log to write through.
  enum class Role { Writer, Reader };

  // Refuses a damaged file with DamagedDatabase.
  explicit Database(const std::string& path, Role role = Role::Writer);
  Database(const Database&) = delete;
  ~Database();

  // Runs one statement and answers the first column of its rows. Column affinity turns bound text into numbers.
  std::vector<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {});
  // Rows changed since the file was opened.
  int64_t Changes() const;
  // Commits reach the log and are safe from a crash of this program at once, and from a crash of the machine only
  // once the log is written through to the disk. Commits are counted as each begins, so this is at least the count
  // of those that any read so far has seen.
  uint64_t CommitsBegun() const { return commitsBegun; }
  // Of those, how many the disk surely holds.
  uint64_t CommitsDurable() const { return commitsDurable; }
  // Returns once the disk holds the first `commits` commits: writes the log through unless a write-through since
  // has covered them. Any thread, and outside any lock of the caller's: one write-through serves all who wait.
  void MakeDurable(uint64_t commits);

  // The next write-through fails as a disk that cannot take the log would make it fail. For tests.
  void FailNextWriteThrough() { failNextWriteThrough = true; }

  // Lets a test stand in for the disk: called with the file's path before each write-through of its log (with false)
  // and after it.
  static inline std::function<void(const std::string& path, bool written)> watchWriteThrough;

 private:
  void CheckWhole(const std::string& path);

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  const std::string path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  // Each text is prepared once and kept for its next run. Gone before the connection closes.
  std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> statements;
  int logFile = -1;  // Without it, each commit waits for the disk.
  std::atomic<uint64_t> commitsBegun = 0;
  std::mutex ending;  // Held only a moment, by a commit that ends and by a write-through that waits for one.
  std::condition_variable ended;
  uint64_t commitsEnded = 0;  // Under ending.
  std::mutex writingThrough;
  std::atomic<uint64_t> commitsDurable = 0;  // Grows under writingThrough.
  std::atomic<bool> failNextWriteThrough = false;

  friend class Transaction;
};

// Rolls back unless it is committed.
class Transaction {
 public:
  // `ended` hears whether it was committed.
  explicit Transaction(Database& database, std::function<void(bool committed)> ended = nullptr);
  Transaction(const Transaction&) = delete;
  ~Transaction();

  // Whether it changed any row. The change is safe from a crash of the machine only after MakeDurable.
  bool Commit();

 private:
  Database* open;
  int64_t changesBefore;
  std::function<void(bool committed)> ended;
};

}  // namespace Vantle::Server
