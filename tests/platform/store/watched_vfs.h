#pragma once
// SQLite's own unix VFS, wrapped the way SQLite's crash tests wrap it: while installed as the
// default it forwards every call, can make the files of one folder fail like a full or broken
// disk, and keeps what a power cut would leave of each file there (its content as of its last
// sync), showing that picture to a callback just before every sync.

#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>

namespace testing_support {

class WatchedVfs {
 public:
  // What a crash would leave: each file's path and its content as of its last sync.
  using Image = std::map<std::string, std::string>;

  // Installs the wrapper as the default VFS for files under folder; others pass straight on.
  explicit WatchedVfs(std::string folder);
  // Puts the real VFS back as the default.
  ~WatchedVfs();
  WatchedVfs(const WatchedVfs&) = delete;
  WatchedVfs& operator=(const WatchedVfs&) = delete;

  // From now on, writes, truncations, syncs and shared-memory growth fail with code (0: none).
  void failWrites(int code) { failWrites_ = code; }
  // From now on, opening a file fails with code (0: none).
  void failOpens(int code) { failOpens_ = code; }
  // From now on, opening a file for writing fails with code (0: none), as on a read-only disk
  // or for a file the player may read but not write; opening it for reading still works.
  void failWritableOpens(int code) { failWritableOpens_ = code; }
  // From now on, shared memory cannot be had at all (0: it can), as on a read-only disk
  // without a -shm file.
  void failSharedMemory(int code) { failSharedMemory_ = code; }
  // Called before every sync of a watched file with the image a crash then would leave.
  void onSync(std::function<void(const Image&)> callback) { onSync_ = std::move(callback); }
  // How many syncs of watched files there were.
  int syncs() const { return syncs_; }

  // Writes image into folder, one file per path under its own name.
  static void materialise(const Image& image, const std::string& folder);

 private:
  struct File;
  static File& fileOf(sqlite3_file* file);
  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int remove(sqlite3_vfs*, const char* name, int syncDir);
  static int access(sqlite3_vfs*, const char* name, int flags, int* result);
  static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out);
  static int randomness(sqlite3_vfs*, int size, char* out);
  static int sleep(sqlite3_vfs*, int microseconds);
  static int currentTime(sqlite3_vfs*, double* now);
  static int lastError(sqlite3_vfs*, int size, char* out);
  static int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* now);

  static int close(sqlite3_file*);
  static int read(sqlite3_file*, void* out, int amount, sqlite3_int64 offset);
  static int write(sqlite3_file*, const void* data, int amount, sqlite3_int64 offset);
  static int truncate(sqlite3_file*, sqlite3_int64 size);
  static int sync(sqlite3_file*, int flags);
  static int fileSize(sqlite3_file*, sqlite3_int64* size);
  static int lock(sqlite3_file*, int level);
  static int unlock(sqlite3_file*, int level);
  static int checkReservedLock(sqlite3_file*, int* result);
  static int fileControl(sqlite3_file*, int op, void* arg);
  static int sectorSize(sqlite3_file*);
  static int deviceCharacteristics(sqlite3_file*);
  static int shmMap(sqlite3_file*, int region, int size, int extend, void volatile** out);
  static int shmLock(sqlite3_file*, int offset, int n, int flags);
  static void shmBarrier(sqlite3_file*);
  static int shmUnmap(sqlite3_file*, int deleteFlag);
  static int fetch(sqlite3_file*, sqlite3_int64 offset, int amount, void** out);
  static int unfetch(sqlite3_file*, sqlite3_int64 offset, void* page);

  static WatchedVfs& of(sqlite3_vfs* vfs) { return *static_cast<WatchedVfs*>(vfs->pAppData); }
  static std::string contentOf(sqlite3_file* real);

  std::string folder_;
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  int failWrites_ = 0;
  int failOpens_ = 0;
  int failWritableOpens_ = 0;
  int failSharedMemory_ = 0;
  int syncs_ = 0;
  std::function<void(const Image&)> onSync_;
  Image durable_;
};

}  // namespace testing_support
