// A fixed session's whole course, folded into one number written below: any change in what the
// game does on the way, in its state, its tick lists, its services' calls or its save, changes
// that number, so the change shows in review instead of passing unseen.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim_session.h"

namespace {

// The session's digest as the game plays it today. A change of behaviour that is meant updates
// it in the same commit, and the commit says why.
constexpr std::uint64_t kPinnedDigest = 0xf5b75ec0ee680f24ull;

// FNV-1a: a digest of the bytes alone, so it moves only when the session's answers do.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// Through the options to the first stage, ten shots with the joystick moving, the result, an ad,
// and a restart on the same save.
std::vector<std::string> sessionScript() {
  std::vector<std::string> lines = {"tick 60",
                                    "tap play1",
                                    "tap opti1",
                                    "tick 30",
                                    "tap menu99/sensUP",
                                    "tap menu99/sensUP",
                                    "tap menu99/sndOFF",
                                    "tap menu99/close1",
                                    "tick 30",
                                    "tap stage1",
                                    "tap kateg1",
                                    "tap start1",
                                    "tap headbanner1/timestart2",
                                    "tap timebanner1/timestart1"};
  for (int shot = 0; shot < 10; ++shot) {
    for (const std::string& line :
         {std::string("down 1 170 590"),
          "move 1 " + std::to_string(200 - 7 * shot) + " " + std::to_string(570 + 5 * shot), std::string("tick 7"),
          std::string("tap Fbtn_mc/F_btn1"), std::string("tick"), std::string("up 1 170 590"), std::string("tick 3")}) {
      lines.push_back(line);
    }
  }
  for (const char* line : {"tick 30", "get finish1", "tap finish1/menuF1", "tick", "ad received rewarded", "tick 60",
                           "restart", "tick 60"}) {
    lines.push_back(line);
  }
  return lines;
}

// Every answer of the session, with the state (and so the tick list) after every command.
std::string transcript() {
  sim::SimSession session;
  std::string out;
  for (const std::string& line : sessionScript()) {
    const sim::SimResult result = session.execute(line);
    EXPECT_FALSE(result.isError()) << line << " gave: " << result.line();
    out += line + "\n" + result.line() + "\n" + session.execute("state").line() + "\n";
  }
  out += session.execute("store").line() + "\n";
  return out;
}

TEST(Determinism, AFixedSessionPlaysToThePinnedDigest) {
  const std::string played = transcript();
  ASSERT_NE(played.find(R"("screen":"lev1")"), std::string::npos) << "the session reaches the stage";
  ASSERT_NE(played.find(R"("path":"finish1")"), std::string::npos) << "and its result panel";
  ASSERT_NE(played.find(R"("screen":"kateg1")"), std::string::npos) << "and comes back to the stage select";
  EXPECT_EQ(fnv1a(played), kPinnedDigest) << std::hex << "the session now plays to 0x" << fnv1a(played)
                                          << ": if the change of behaviour is meant, pin the new digest";
}

}  // namespace
