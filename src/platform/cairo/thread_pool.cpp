/*
 * Shares a counted job between the caller and kept threads by handing out indexes under one mutex,
 * while the tasks themselves run unlocked. A run publishes its job, wakes the workers, takes part
 * and waits until none is still busy. The task is borrowed by pointer for that time, and the state
 * holds one job, so runs must not overlap.
 */
#include "platform/cairo/thread_pool.h"

namespace platform {

ThreadPool::ThreadPool(int workers) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void ThreadPool::run(int count, const std::function<void(int)>& task) {
  if (count <= 0) return;
  if (threads_.empty() || count == 1) {
    for (int i = 0; i < count; ++i) task(i);
    return;
  }
  {
    std::lock_guard<std::mutex> hold(lock_);
    task_ = &task;
    next_ = 1;
    count_ = count;
    running_ = 0;
    ++round_;
  }
  wake_.notify_all();
  task(0);
  std::unique_lock<std::mutex> hold(lock_);
  // The caller takes what the workers have not yet picked up, then waits for the rest.
  while (next_ < count_) {
    const int mine = next_++;
    ++running_;
    hold.unlock();
    task(mine);
    hold.lock();
    --running_;
  }
  // No index is left by now, so running_ at zero means every task has ended.
  done_.wait(hold, [this] { return running_ == 0; });
  task_ = nullptr;
}

void ThreadPool::work() {
  std::uint64_t seen = 0;
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    // The predicate also catches a job published before this thread began to wait.
    wake_.wait(hold, [&] { return stopping_ || (round_ != seen && task_ && next_ < count_); });
    if (stopping_) return;
    seen = round_;
    while (task_ && next_ < count_) {
      const int mine = next_++;
      const std::function<void(int)>& task = *task_;
      ++running_;
      hold.unlock();
      task(mine);
      hold.lock();
      if (--running_ == 0 && next_ >= count_) done_.notify_all();
    }
  }
}

}  // namespace platform
