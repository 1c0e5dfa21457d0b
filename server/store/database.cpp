#include "server/store/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/log.h"
#include "base/require.h"

namespace Vantle::Server {

Database::Database(const std::string& path, Role role) : path(path), connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(path.c_str(), &opened);
  connection.reset(opened);
  Require(status == SQLITE_OK, Format("cannot open {0}: {1}", path, sqlite3_errstr(status)));
  sqlite3_busy_timeout(opened, 5000);
  if (role == Role::Reader) {
    Run("PRAGMA synchronous = NORMAL");  // As the writer's, should a checkpoint fall to this connection.
    return;
  }
  CheckWhole(path);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA schema_version");  // A first read makes the log, which a new file has not had yet.
  logFile = open((path + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
  Run(logFile >= 0 ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
}

Database::~Database() {
  if (logFile >= 0) close(logFile);
}

int64_t Database::Changes() const { return sqlite3_total_changes64(connection.get()); }

void Database::MakeDurable(uint64_t commits) {
  if (commitsDurable >= commits) return;  // Without waiting for a write-through of later commits.
  const std::lock_guard lock(writingThrough);
  while (commitsDurable < commits) {
    // Only commits that have ended are surely in the log. One that has begun is about to be: the write-through waits
    // for it to end, unless those that have ended already take it further than the last one did.
    uint64_t covered;
    {
      std::unique_lock waiting(ending);
      ended.wait(waiting, [&] { return commitsEnded >= commits || commitsEnded > commitsDurable; });
      covered = commitsEnded;
    }
    if (watchWriteThrough) watchWriteThrough(path, false);
    const bool failed = failNextWriteThrough.exchange(false) || (logFile >= 0 && fdatasync(logFile) != 0);
    Require(!failed, "cannot write the accounts' log to the disk");
    if (watchWriteThrough) watchWriteThrough(path, true);
    commitsDurable = covered;
  }
}

// A damaged file is left exactly as it is: not even the closing checkpoint may write to it.
void Database::CheckWhole(const std::string& path) {
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string finding;
  try {
    const std::vector<std::string> problems = Run("PRAGMA integrity_check");
    if (problems != std::vector<std::string>{"ok"}) finding = problems.empty() ? "no answer" : problems.front();
  } catch (const InvariantError&) {
    finding = sqlite3_errmsg(connection.get());  // The statement's own words, without the statement.
  }
  if (!finding.empty()) {
    throw DamagedDatabase(Format(
        "{0} is damaged ({1}). It is left as it is: put back a saved copy of it, or move it elsewhere to start with "
        "no accounts.",
        path, finding));
  }
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::vector<std::string> Database::Run(const char* sql, std::initializer_list<std::string> parameters) {
  std::unique_ptr<sqlite3_stmt, Finalize>& kept = statements[sql];
  int status = SQLITE_OK;
  if (!kept) {
    sqlite3_stmt* prepared = nullptr;
    status = sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr);
    kept.reset(prepared);
  }
  sqlite3_stmt* statement = kept.get();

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
  const std::string error = status == SQLITE_DONE ? "" : sqlite3_errmsg(connection.get());
  if (statement) {
    // Ready for the next run, and holding neither a lock nor the caller's values.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  if (status != SQLITE_DONE) Fail(Format("{0}: {1}", sql, error));
  return column;
}

Transaction::Transaction(Database& database, std::function<void(bool committed)> ended)
    : open(&database), changesBefore(database.Changes()), ended(std::move(ended)) {
  database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (!open) return;
  try {
    open->Run("ROLLBACK");
  } catch (const InvariantError& error) {
    Log::Error(error.what());
  }
  if (ended) ended(false);
}

bool Transaction::Commit() {
  // Statements count their changes as they run, so a commit is known to change rows before it is made.
  const bool changed = open->Changes() != changesBefore;
  struct Counted {
    Database* database;
    Counted(Database* database) : database(database) { database && ++database->commitsBegun; }
    ~Counted() {  // Also when it fails, so that no one waits for it.
      if (!database) return;
      {
        const std::lock_guard lock(database->ending);
        ++database->commitsEnded;
      }
      database->ended.notify_all();
    }
  } counted{changed ? open : nullptr};
  open->Run("COMMIT");
  open = nullptr;
  if (ended) ended(true);
  return changed;
}

}  // namespace Vantle::Server
