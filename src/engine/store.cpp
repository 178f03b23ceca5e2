/*
 * Folds the flushes asked for inside nested batches into one commit when the outermost batch ends.
 */
#include "engine/store.h"

namespace engine {

bool Store::flush() {
  if (batchDepth_ > 0) {
    flushDue_ = true;
    return false;
  }
  return commit();
}

void Store::beginBatch() { ++batchDepth_; }

bool Store::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !flushDue_) return true;
  flushDue_ = false;
  return commit();
}

}  // namespace engine
