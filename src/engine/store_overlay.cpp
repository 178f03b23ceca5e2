/*
 * Keeps three maps so that reads find the newest write; commits move values from pending down to
 * committed, directly or through travelling.
 */
#include "engine/store_overlay.h"

namespace engine {
namespace {

void landOn(StoreOverlay::Values& below, StoreOverlay::Values& writes) {
  for (auto& [key, value] : writes) below.insert_or_assign(key, std::move(value));
  writes.clear();
}

}  // namespace

StoredValue StoreOverlay::read(const std::string& key) const {
  for (const Values* layer : {&pending_, &travelling_, &committed_}) {
    if (const auto it = layer->find(key); it != layer->end()) return it->second;
  }
  return std::monostate{};
}

std::vector<std::pair<std::string, StoredValue>> StoreOverlay::all() const {
  auto merged = committed_;
  for (const Values* layer : {&travelling_, &pending_}) {
    for (const auto& [key, value] : *layer) merged.insert_or_assign(key, value);
  }
  return {merged.begin(), merged.end()};
}

void StoreOverlay::landPending() { landOn(committed_, pending_); }

void StoreOverlay::sendPending() {
  // Replaces whatever still travels, so the previous commit must have landed or returned first.
  travelling_ = std::move(pending_);
  pending_.clear();
}

void StoreOverlay::landTravelling() { landOn(committed_, travelling_); }

void StoreOverlay::returnTravelling() {
  // merge takes only keys pending lacks: with a=2 pending and a=1, b=1 travelling, a stays 2 and b
  // returns.
  pending_.merge(travelling_);
  travelling_.clear();
}

}  // namespace engine
