/*
 * Maps SQLite result codes and errno values to a small shared set of sentences for the player.
 * Both functions fall back to the same general sentence for codes they do not list, so a caller
 * always gets something to show.
 */
#include "platform/store/sqlite/notice_words.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform::sqlite {

namespace {

constexpr const char* kFull = "The disk is full.";
constexpr const char* kNoWriting = "The save cannot be written: no permission, or a read-only disk.";
constexpr const char* kNoOpening =
    "The save file cannot be opened for writing: no permission, a read-only disk, or something in the way.";
constexpr const char* kHeld = "Another program is holding the save file.";
constexpr const char* kDiskError = "The disk reports an error.";
constexpr const char* kDamaged = "The save file is damaged and cannot be replaced here.";
constexpr const char* kUnreachable = "The save file cannot be reached.";

}  // namespace

std::string wordsForResult(int code) {
  // Shared memory that cannot grow is a disk without room for it.
  if (code == SQLITE_IOERR_SHMSIZE) return kFull;
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY. The check above needs the whole code, since the mask would reduce it
  // to a plain SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_FULL:
      return kFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return kNoWriting;
    case SQLITE_CANTOPEN:
      return kNoOpening;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return kHeld;
    case SQLITE_IOERR:
      return kDiskError;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return kDamaged;
    default:
      return kUnreachable;
  }
}

std::string wordsForErrno(int error) {
  switch (error) {
    case ENOSPC:
    // A used-up quota reads as a full disk, because the player runs out of room either way.
    case EDQUOT:
      return kFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kNoWriting;
    case EIO:
      return kDiskError;
    default:
      return kUnreachable;
  }
}

}  // namespace platform::sqlite
