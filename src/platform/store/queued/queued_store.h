#pragma once
// A store whose device answers a commit after the flush that sent it has returned, as the
// page's IndexedDB finishes a transaction later. One commit travels at a time and a commit
// lands whole or not at all, so the device always holds the writes of whole flushes, in the
// order they were made: a flush asked for while one travels waits for its answer and then goes
// with every write since. A refused commit puts its writes back among the pending ones (a
// newer write of the same key wins), tells the player through notice() and is sent again by
// the next flush or a retry.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"
#include "engine/store_overlay.h"

namespace platform {

class QueuedStore : public engine::Store {
 public:
  using Writes = std::map<std::string, engine::StoredValue>;

  // Why a device turned a commit down: the technical reason for the log, and the same in words
  // a player can read for the notice.
  struct Refusal {
    std::string problem;
    std::string why;
  };

  engine::StoredValue read(const std::string& key) const final;
  // Buffers the value; only a flush sends it.
  void write(const std::string& key, engine::StoredValue value) final;
  std::vector<std::pair<std::string, engine::StoredValue>> all() const final;
  engine::StoreNotice notice() const final;
  // Sends what is pending again; true when the device is known to hold everything now. A
  // commit that travels answers later, through settled().
  bool retry() final;

  // The device's answer to the commit it was handed under id: landed when refusal is null.
  void settled(int id, const Refusal* refusal);

  // Writes that no commit has carried yet (a refused commit's come back here).
  std::size_t pendingCount() const { return values_.pending().size(); }
  // Whether a commit is on its way to the device.
  bool travelling() const { return travellingId_ != 0; }

 protected:
  explicit QueuedStore(engine::Log& log) : log_(log) {}

  // What the device does with a commit handed to it.
  enum class Sent { Landed, Travelling, Refused };
  // Hands writes to the device as one unit under id. Landed and Refused answer at once (with
  // refusal filled in for Refused); Travelling promises one later call of settled(id, ...).
  virtual Sent send(int id, const Writes& writes, Refusal& refusal) = 0;

  // The device's content as it opened.
  void adopt(const std::string& key, engine::StoredValue value) { values_.adoptCommitted(key, std::move(value)); }
  // There is no device: this run is kept in memory only, and the player is told why.
  void keepInMemoryOnly(Refusal why);

  bool commit() final;
  engine::Log& log() { return log_; }

 private:
  // A commit reached the device: a refusal told before is over.
  void landed();
  // A commit was refused: its writes pend again.
  void refused(const Refusal& refusal);

  engine::Log& log_;
  engine::StoreOverlay values_;
  int travellingId_ = 0;
  int lastId_ = 0;
  // A flush came while a commit travelled; its answer sends the rest.
  bool flushWaiting_ = false;
  bool noDevice_ = false;
  // The last refusal, until a commit lands; empty problem while the device takes every commit.
  Refusal refusal_;
};

}  // namespace platform
