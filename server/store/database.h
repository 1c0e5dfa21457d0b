// One SQLite file. Every value reaches a statement as a bound parameter.
#pragma once

#include <initializer_list>
#include <memory>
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
  // Refuses a damaged file with DamagedDatabase.
  explicit Database(const std::string& path);
  Database(const Database&) = delete;
  ~Database();

  // Runs one statement and answers the first column of its rows. Column affinity turns bound text into numbers.
  std::vector<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {});
  // Rows changed since the file was opened.
  int64_t Changes() const;
  // Commits reach the log and are safe from a crash of this program at once, and from a crash of the machine once
  // this has written the log through to the disk. Any thread: a caller need not hold up others while the disk works.
  void SyncLog() const;

 private:
  void CheckWhole(const std::string& path);

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  // Each text is prepared once and kept for its next run. Gone before the connection closes.
  std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> statements;
  int logFile = -1;  // Without it, each commit waits for the disk.
};

// Rolls back unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  ~Transaction();

  // Whether it changed any row.
  bool Commit();

 private:
  Database* open;
  int64_t changesBefore;
};

}  // namespace Vantle::Server
