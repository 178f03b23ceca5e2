#pragma once
// The desktop's developer log. It goes to a file beside the save, so a player's terminal stays
// quiet; the file is capped by starting afresh once it grows past its limit, keeping the one
// before it as "<file>.1". Lines written before the file is known (start-up faults) and every
// line when the file cannot be written go to standard error; with echo on, all of them do.

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/log.h"

namespace platform {

class DesktopLog final : public engine::Log {
 public:
  static constexpr std::uintmax_t kDefaultCapBytes = 256 * 1024;

  explicit DesktopLog(bool echo, std::uintmax_t capBytes = kDefaultCapBytes);
  ~DesktopLog() override;
  DesktopLog(const DesktopLog&) = delete;
  DesktopLog& operator=(const DesktopLog&) = delete;

  // Sends later lines to the file at path, appending to what an earlier run left there.
  void openFile(const std::string& path);
  void write(const std::string& line) override;

 private:
  void startAfresh();
  static void toTerminal(const std::string& line);

  bool echo_;
  std::uintmax_t capBytes_;
  std::string path_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
};

}  // namespace platform
