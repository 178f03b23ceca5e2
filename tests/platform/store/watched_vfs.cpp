/*
 * Wraps SQLite's default VFS by putting a File in front of the real file's memory, so one block
 * allocated by SQLite holds both. SQLite calls the static functions with a plain sqlite3_vfs or
 * sqlite3_file pointer; of() and fileOf() turn it back into the object or the File, and the call
 * goes on to the real side. Whether a file is watched is settled once, in open, and the fail codes
 * and sync count apply to watched files alone. durable_ gains a file's content on open, replaces
 * it at each successful sync and drops it on delete.
 */
#include "platform/store/watched_vfs.h"

#include <filesystem>
#include <fstream>

namespace testing_support {

// The wrapper's file comes first; the real VFS's file lives right behind it.
struct WatchedVfs::File {
  // Must stay the first member: SQLite sees only this part, and fileOf casts its pointer straight
  // back to a File.
  sqlite3_file base;
  WatchedVfs* owner;
  bool watched;
  // A C++ object in raw memory that SQLite allocates, so open builds it with placement new, and
  // close or an open that fails without methods destroys it by hand.
  std::string path;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

WatchedVfs::File& WatchedVfs::fileOf(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

// The default VFS is looked up before the wrapper registers itself; afterwards the lookup would
// find the wrapper, and forwarded calls would come straight back to it.
WatchedVfs::WatchedVfs(std::string folder) : folder_(std::move(folder)), real_(sqlite3_vfs_find(nullptr)) {
  vfs_.iVersion = 2;
  // SQLite reserves this many bytes for a file. If File took 64 bytes and the real part 120, it
  // would reserve 184, and real() would point at byte 64.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "marksman-watched";
  vfs_.pAppData = this;
  vfs_.xOpen = &WatchedVfs::open;
  vfs_.xDelete = &WatchedVfs::remove;
  vfs_.xAccess = &WatchedVfs::access;
  vfs_.xFullPathname = &WatchedVfs::fullPathname;
  vfs_.xRandomness = &WatchedVfs::randomness;
  vfs_.xSleep = &WatchedVfs::sleep;
  vfs_.xCurrentTime = &WatchedVfs::currentTime;
  vfs_.xGetLastError = &WatchedVfs::lastError;
  vfs_.xCurrentTimeInt64 = &WatchedVfs::currentTimeInt64;

  // Version 2 brings the shared-memory methods that WAL mode needs, and version 3 adds xFetch and
  // xUnfetch for memory-mapped reads.
  methods_.iVersion = 3;
  methods_.xClose = &WatchedVfs::close;
  methods_.xRead = &WatchedVfs::read;
  methods_.xWrite = &WatchedVfs::write;
  methods_.xTruncate = &WatchedVfs::truncate;
  methods_.xSync = &WatchedVfs::sync;
  methods_.xFileSize = &WatchedVfs::fileSize;
  methods_.xLock = &WatchedVfs::lock;
  methods_.xUnlock = &WatchedVfs::unlock;
  methods_.xCheckReservedLock = &WatchedVfs::checkReservedLock;
  methods_.xFileControl = &WatchedVfs::fileControl;
  methods_.xSectorSize = &WatchedVfs::sectorSize;
  methods_.xDeviceCharacteristics = &WatchedVfs::deviceCharacteristics;
  methods_.xShmMap = &WatchedVfs::shmMap;
  methods_.xShmLock = &WatchedVfs::shmLock;
  methods_.xShmBarrier = &WatchedVfs::shmBarrier;
  methods_.xShmUnmap = &WatchedVfs::shmUnmap;
  methods_.xFetch = &WatchedVfs::fetch;
  methods_.xUnfetch = &WatchedVfs::unfetch;
  sqlite3_vfs_register(&vfs_, 1);
}

// Connections must be closed before this runs, since their open files point at methods_ and at
// this object.
WatchedVfs::~WatchedVfs() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real_, 1);
}

// Keeps only the last part of each path, so an image taken in one folder can be laid out and
// opened in another: "/a/save.db" becomes save.db in folder.
void WatchedVfs::materialise(const Image& image, const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [path, content] : image) {
    std::ofstream out(std::filesystem::path(folder) / std::filesystem::path(path).filename(),
                      std::ios::binary | std::ios::trunc);
    out << content;
  }
}

// Asks the real file directly, so the content includes writes that are not synced yet. An empty
// file and one whose size cannot be read both give an empty string.
std::string WatchedVfs::contentOf(sqlite3_file* real) {
  sqlite3_int64 size = 0;
  if (real->pMethods->xFileSize(real, &size) != SQLITE_OK || size <= 0) return {};
  std::string content(static_cast<std::size_t>(size), '\0');
  real->pMethods->xRead(real, content.data(), static_cast<int>(size), 0);
  return content;
}

int WatchedVfs::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  WatchedVfs& self = of(vfs);
  File& f = fileOf(file);
  f.owner = &self;
  new (&f.path) std::string(name ? name : "");
  // A temporary file comes with a null name and is not watched. rfind at position 0 compares only
  // the start of the path, so folder must be spelled as SQLite spells its full paths.
  f.watched = name && f.path.rfind(self.folder_, 0) == 0;
  // SQLite closes a file even after a failed open if pMethods is set, so it stays null until the
  // real file has methods of its own.
  f.base.pMethods = nullptr;
  const int refusal = !f.watched                                                             ? 0
                      : self.failOpens_ != 0                                                 ? self.failOpens_
                      : (flags & SQLITE_OPEN_READWRITE) != 0 && self.failWritableOpens_ != 0 ? self.failWritableOpens_
                                                                                             : 0;
  if (refusal != 0) {
    f.path.~basic_string();
    return refusal;
  }
  const int rc = self.real_->xOpen(self.real_, name, f.real(), flags, outFlags);
  // Without methods there will be no close call, so the path has to be destroyed here.
  if (f.real()->pMethods == nullptr) {
    f.path.~basic_string();
    return rc;
  }
  // Set even when rc is an error: the real file has methods and still needs closing, which goes
  // through our close.
  f.base.pMethods = &self.methods_;
  // A file first seen here counts its present content as durable. On a later open the older entry
  // stays, so unsynced writes do not slip into the image.
  if (rc == SQLITE_OK && f.watched && !self.durable_.contains(f.path)) {
    self.durable_[f.path] = contentOf(f.real());
  }
  return rc;
}

int WatchedVfs::remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
  WatchedVfs& self = of(vfs);
  self.durable_.erase(name);
  return self.real_->xDelete(self.real_, name, syncDir);
}

int WatchedVfs::access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return of(vfs).real_->xAccess(of(vfs).real_, name, flags, result);
}

int WatchedVfs::fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return of(vfs).real_->xFullPathname(of(vfs).real_, name, size, out);
}

int WatchedVfs::randomness(sqlite3_vfs* vfs, int size, char* out) {
  return of(vfs).real_->xRandomness(of(vfs).real_, size, out);
}

int WatchedVfs::sleep(sqlite3_vfs* vfs, int microseconds) { return of(vfs).real_->xSleep(of(vfs).real_, microseconds); }

int WatchedVfs::currentTime(sqlite3_vfs* vfs, double* now) { return of(vfs).real_->xCurrentTime(of(vfs).real_, now); }

int WatchedVfs::lastError(sqlite3_vfs* vfs, int size, char* out) {
  return of(vfs).real_->xGetLastError(of(vfs).real_, size, out);
}

int WatchedVfs::currentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return of(vfs).real_->xCurrentTimeInt64(of(vfs).real_, now);
}

int WatchedVfs::close(sqlite3_file* file) {
  File& f = fileOf(file);
  // The entry in durable_ outlives the handle, so a closed file is still part of the image.
  const int rc = f.real()->pMethods->xClose(f.real());
  f.path.~basic_string();
  return rc;
}

int WatchedVfs::read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return fileOf(file).real()->pMethods->xRead(fileOf(file).real(), out, amount, offset);
}

int WatchedVfs::write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  File& f = fileOf(file);
  // Refused before the real write, so the file keeps its former content.
  if (f.watched && f.owner->failWrites_ != 0) return f.owner->failWrites_;
  return f.real()->pMethods->xWrite(f.real(), data, amount, offset);
}

int WatchedVfs::truncate(sqlite3_file* file, sqlite3_int64 size) {
  File& f = fileOf(file);
  if (f.watched && f.owner->failWrites_ != 0) return f.owner->failWrites_;
  return f.real()->pMethods->xTruncate(f.real(), size);
}

int WatchedVfs::sync(sqlite3_file* file, int flags) {
  File& f = fileOf(file);
  if (!f.watched) return f.real()->pMethods->xSync(f.real(), flags);
  // A failing sync is neither counted nor shown to the callback, and durable_ keeps what the last
  // good sync left.
  if (f.owner->failWrites_ != 0) return f.owner->failWrites_;
  ++f.owner->syncs_;
  // The callback must run before this file's new content enters the image. If the file held A at
  // its last sync and holds B now, the callback sees A.
  if (f.owner->onSync_) f.owner->onSync_(f.owner->durable_);
  // What a sync makes durable is kept here, so the real sync would only cost time.
  f.owner->durable_[f.path] = contentOf(f.real());
  return SQLITE_OK;
}

int WatchedVfs::fileSize(sqlite3_file* file, sqlite3_int64* size) {
  return fileOf(file).real()->pMethods->xFileSize(fileOf(file).real(), size);
}

int WatchedVfs::lock(sqlite3_file* file, int level) {
  return fileOf(file).real()->pMethods->xLock(fileOf(file).real(), level);
}

int WatchedVfs::unlock(sqlite3_file* file, int level) {
  return fileOf(file).real()->pMethods->xUnlock(fileOf(file).real(), level);
}

int WatchedVfs::checkReservedLock(sqlite3_file* file, int* result) {
  return fileOf(file).real()->pMethods->xCheckReservedLock(fileOf(file).real(), result);
}

int WatchedVfs::fileControl(sqlite3_file* file, int op, void* arg) {
  return fileOf(file).real()->pMethods->xFileControl(fileOf(file).real(), op, arg);
}

int WatchedVfs::sectorSize(sqlite3_file* file) {
  return fileOf(file).real()->pMethods->xSectorSize(fileOf(file).real());
}

int WatchedVfs::deviceCharacteristics(sqlite3_file* file) {
  return fileOf(file).real()->pMethods->xDeviceCharacteristics(fileOf(file).real());
}

int WatchedVfs::shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  File& f = fileOf(file);
  // A full disk cannot grow the shared-memory file either.
  if (f.watched && extend && f.owner->failWrites_ != 0) return SQLITE_IOERR_SHMSIZE;
  // Refuses the mapping of existing regions too, whereas failWrites_ alone lets a call without
  // extend through.
  if (f.watched && f.owner->failSharedMemory_ != 0) return f.owner->failSharedMemory_;
  return f.real()->pMethods->xShmMap(f.real(), region, size, extend, out);
}

int WatchedVfs::shmLock(sqlite3_file* file, int offset, int n, int flags) {
  return fileOf(file).real()->pMethods->xShmLock(fileOf(file).real(), offset, n, flags);
}

void WatchedVfs::shmBarrier(sqlite3_file* file) { fileOf(file).real()->pMethods->xShmBarrier(fileOf(file).real()); }

int WatchedVfs::shmUnmap(sqlite3_file* file, int deleteFlag) {
  return fileOf(file).real()->pMethods->xShmUnmap(fileOf(file).real(), deleteFlag);
}

int WatchedVfs::fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return fileOf(file).real()->pMethods->xFetch(fileOf(file).real(), offset, amount, out);
}

int WatchedVfs::unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return fileOf(file).real()->pMethods->xUnfetch(fileOf(file).real(), offset, page);
}

}  // namespace testing_support
