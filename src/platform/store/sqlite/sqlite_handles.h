#pragma once
// Owning handles for the sqlite3 C API, so no path out of the store leaks a connection or
// statement.

#include <sqlite3.h>

#include <memory>
#include <string>

namespace platform::sqlite {

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What went wrong in one call: its result code and the connection's message.
struct Failure {
  int code = SQLITE_ERROR;
  std::string message;
};

// The failure of the last call on db, with its result code rc.
Failure failureOf(sqlite3* db, int rc);
// Another connection held a lock the call needed: no fault of the file, and over once it lets go.
bool isLockFailure(const Failure& failure);
// SQLite's own verdict that the file's bytes are no sound database.
bool isDamageFailure(const Failure& failure);

// Prepares sql on db; on failure the statement is empty and failure says why.
Statement prepare(sqlite3* db, const std::string& sql, Failure& failure);

// Runs sql (one or more statements without results); true when every one succeeded.
bool execute(sqlite3* db, const std::string& sql, Failure& failure);

// The text of column index of the current row, empty for NULL.
std::string columnText(sqlite3_stmt* statement, int index);

}  // namespace platform::sqlite
