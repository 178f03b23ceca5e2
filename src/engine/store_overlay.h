#pragma once
// What a store's reads see: the writes no commit has carried yet, over the ones a commit is
// carrying to a device that answers later, over what the device holds. Every store keeps its
// writes this way; only how a commit reaches the device differs.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/store.h"

namespace engine {

class StoreOverlay {
 public:
  using Values = std::map<std::string, StoredValue>;

  // The newest value under key: pending, then travelling, then committed; nothing when absent.
  StoredValue read(const std::string& key) const;
  void write(const std::string& key, StoredValue value) { pending_.insert_or_assign(key, std::move(value)); }
  // Every key with its newest value, ordered by key.
  std::vector<std::pair<std::string, StoredValue>> all() const;

  // The writes that no commit has carried yet.
  const Values& pending() const { return pending_; }
  // What the device holds, as far as the store knows.
  const Values& committed() const { return committed_; }

  // The device holds values now (as it opened, or as it was found again); what pends stays.
  void adoptCommitted(Values values) { committed_ = std::move(values); }
  void adoptCommitted(const std::string& key, StoredValue value) { committed_.insert_or_assign(key, std::move(value)); }

  // The pending writes reached the device.
  void landPending();
  // The pending writes set out as one commit (one at a time); reads still see them, and newer
  // writes pend above them.
  void sendPending();
  // The commit that set out reached the device.
  void landTravelling();
  // The device refused the commit that set out: its writes pend again, under any newer write
  // of the same key.
  void returnTravelling();

 private:
  Values committed_;
  Values travelling_;
  Values pending_;
};

}  // namespace engine
