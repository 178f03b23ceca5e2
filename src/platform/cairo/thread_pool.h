#pragma once
// Threads made once and kept, so that painting a frame in bands costs no thread start-up.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class ThreadPool {
 public:
  // Keeps `workers` threads besides the caller's (none is fine: run then works alone).
  explicit ThreadPool(int workers);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Runs task(0) .. task(count - 1), task(0) on the calling thread, and returns once all ended.
  void run(int count, const std::function<void(int)>& task);
  int workers() const { return static_cast<int>(threads_.size()); }

 private:
  void work();

  std::vector<std::thread> threads_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* task_ = nullptr;
  int next_ = 0;
  int count_ = 0;
  int running_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
};

}  // namespace platform
