#pragma once
// A store that lives in memory: the runner's default store and the tests' store.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/store.h"
#include "engine/store_overlay.h"

namespace platform {

class MemoryStore final : public engine::Store {
 public:
  // Called by every flush with the writes it is about to make durable; false makes it fail.
  using FlushHook = std::function<bool(const std::map<std::string, engine::StoredValue>& pending)>;

  // A store whose durable content is initial.
  explicit MemoryStore(std::map<std::string, engine::StoredValue> initial = {});

  engine::StoredValue read(const std::string& key) const override;
  void write(const std::string& key, engine::StoredValue value) override;
  std::vector<std::pair<std::string, engine::StoredValue>> all() const override;

  // Installs the hook that every later flush calls; an empty hook lets every flush succeed.
  void setFlushHook(FlushHook hook);
  // How many flushes reached the store (a batch's count once), successful or not.
  std::size_t flushCount() const;
  // The content as of the last successful flush: what a restart of the device would find.
  const std::map<std::string, engine::StoredValue>& durable() const;
  // The writes that no successful flush has made durable yet.
  const std::map<std::string, engine::StoredValue>& pending() const;

 protected:
  bool commit() override;

 private:
  engine::StoreOverlay values_;
  FlushHook hook_;
  std::size_t flushCount_ = 0;
};

}  // namespace platform
