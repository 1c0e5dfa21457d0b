// One SQLite file. Every value reaches a statement as a bound parameter.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace Vantle::Server {

// A file that fails its check on opening.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  // Refuses a damaged file with DamagedDatabase.
  explicit Database(const std::string& path);

  // Runs one statement and answers the first column of its rows. Column affinity turns bound text into numbers.
  std::vector<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {});

 private:
  void CheckWhole(const std::string& path);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

// Rolls back unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database* open;
};

}  // namespace Vantle::Server
