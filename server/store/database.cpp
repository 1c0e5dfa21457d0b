#include "server/store/database.h"

#include <sqlite3.h>

#include "base/log.h"
#include "base/require.h"

namespace Vantle::Server {

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(path.c_str(), &opened);
  connection.reset(opened);
  Require(status == SQLITE_OK, Format("cannot open {0}: {1}", path, sqlite3_errstr(status)));
  sqlite3_busy_timeout(opened, 5000);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = FULL");
}

std::vector<std::string> Database::Run(const char* sql, std::initializer_list<std::string> parameters) {
  sqlite3_stmt* statement = nullptr;
  int status = sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  std::vector<std::string> column;
  if (status == SQLITE_OK) {
    int index = 0;
    for (const std::string& value : parameters) {
      sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      column.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
    }
  }
  if (status != SQLITE_DONE) Fail(Format("{0}: {1}", sql, sqlite3_errmsg(connection.get())));
  return column;
}

Transaction::Transaction(Database& database) : open(&database) { database.Run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  try {
    if (open) open->Run("ROLLBACK");
  } catch (const InvariantError& error) {
    Log::Error(error.what());
  }
}

void Transaction::Commit() {
  open->Run("COMMIT");
  open = nullptr;
}

}  // namespace Vantle::Server
