/*
 * Wraps sqlite3 calls so that an error comes back as a result code with its message, and sorts
 * such codes into held locks and damaged files.
 */
#include "platform/store/sqlite/sqlite_handles.h"

namespace platform::sqlite {

Failure failureOf(sqlite3* db, int rc) {
  // sqlite3_errmsg speaks of the connection's latest call, so this must run before another call on
  // db.
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {rc, std::move(message)};
}

namespace {

// The result code without its extended part (SQLITE_IOERR_WRITE is an SQLITE_IOERR).
int primaryCode(const Failure& failure) { return failure.code & 0xff; }

}  // namespace

bool isLockFailure(const Failure& failure) {
  // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY, so extended codes count too.
  const int primary = primaryCode(failure);
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isDamageFailure(const Failure& failure) {
  const int primary = primaryCode(failure);
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Statement prepare(sqlite3* db, const std::string& sql, Failure& failure) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) {
    failure = failureOf(db, rc);
    statement.reset();
  }
  return statement;
}

bool execute(sqlite3* db, const std::string& sql, Failure& failure) {
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  failure = failureOf(db, rc);
  return false;
}

std::string columnText(sqlite3_stmt* statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  if (!text) return {};
  // The byte count is asked for after the conversion to text, and keeps zero bytes inside the
  // value.
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
}

}  // namespace platform::sqlite
