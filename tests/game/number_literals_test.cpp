// The artwork and the game read their stage counts, medal rules, prices and shared positions
// from assets/game_numbers.h and the layout headers. This scan of their sources fails when one
// of those numbers is written out again as a literal, naming the line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Pattern {
  const char* what;
  std::regex regex;
};

// Each pattern is a way the numbers were written before they had names.
const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> list = [] {
    const auto re = [](const char* text) { return std::regex(text, std::regex::ECMAScript | std::regex::optimize); };
    return std::vector<Pattern>{
        {"a stage or category count in a loop or comparison",
         re(R"re(\b(stage|category|cat|st|c|k|index)\s*(<|<=|>=|>)\s*(4|5|9|10)\b)re")},
        {"a stage or category compared with a count", re(R"re(\b(stage|category|c|k)\s*(==|!=)\s*(4|5|10)\b)re")},
        {"an array sized by a count", re(R"re(\[(4|5|10)\])re")},
        {"a clamp to a count", re(R"re(clamp\([^)]*,\s*1,\s*(4|5|10)\))re")},
        {"a count chosen by category", re(R"re(\?\s*(4|5|10)\s*:\s*(4|5|10)\b)re")},
        {"a medal threshold", re(R"re(\b(29|59|89)(\.0)?\b.*(thresh|stored|\{))re")},
        {"a medal's score and coins", re(R"re(\b(30|60|90),\s*(25|50)\b)re")},
        {"a medal's score or coins in a text", re(R"re("(30|60|90) P|Score 30|"\+(25|50)")re")},
        {"a medal word",
         re(R"re("(none|bronze|silver|gold)1?"|"(BRONZE|SILVER|GOLD)( MEDAL|!)?"|"(Bronze|Silver|Gold): )re")},
        {"a price", re(R"re("unlock[0-9]", (300|700|1200)\b|kBonusLock1, 1800|= 1800;|\{0, 300, 700, 1200\})re")},
        {"a shared position", re(R"re(HiddenY = 1500|kTileW = 176|kScoreDrop = 98)re")},
    };
  }();
  return list;
}

// The one place each number is written, and the lines where the same digits mean something else.
struct Allowed {
  const char* file;
  const char* line;
};
constexpr Allowed kAllowed[] = {
    {"src/assets/game_numbers.h", ""},
    {"src/assets/layout.h", "kResultHiddenY = 1500"},
    {"src/assets/select/select_parts.h", "kTileW = 176"},
    {"src/assets/select/select_parts.h", "kScoreDrop = 98"},
    // Two digits stand further left and smaller: a digit count, not the stage count.
    {"src/assets/select/select_parts.cpp", "stage < 10 ?"},
    // The scope reticle's four ticks each way.
    {"src/assets/bonus/long_shot_scope.cpp", "for (int k = 1; k <= 4; ++k)"},
    // The five stage ad units.
    {"src/game/economy/ad_units.h", "kStageAdUnits[5]"},
};

bool allowed(const std::string& file, const std::string& line) {
  for (const Allowed& a : kAllowed) {
    if (file == a.file && line.find(a.line) != std::string::npos) return true;
  }
  return false;
}

bool isComment(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line.compare(first, 2, "//") == 0;
}

struct Hit {
  std::string where;
  bool allowed;
};

std::vector<Hit> scan() {
  const fs::path root = MARKSMAN_SOURCE_DIR;
  std::vector<Hit> hits;
  for (const char* folder : {"src/game", "src/assets"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (isComment(line)) continue;
        for (const Pattern& p : patterns()) {
          if (!std::regex_search(line, p.regex)) continue;
          hits.push_back({file + ":" + std::to_string(number) + ": " + p.what + ": " + line, allowed(file, line)});
          break;
        }
      }
    }
  }
  return hits;
}

TEST(NumberLiterals, NoneOfTheGamesNumbersIsWrittenOutAgain) {
  std::vector<std::string> written;
  size_t definitions = 0;
  for (const Hit& hit : scan()) {
    if (hit.allowed)
      ++definitions;
    else
      written.push_back(hit.where);
  }
  EXPECT_THAT(written, testing::IsEmpty()) << "name these from assets/game_numbers.h or the layout headers";
  // The patterns still find the numbers where they are defined: a pattern that had stopped
  // matching anything would let every literal back unseen.
  EXPECT_GE(definitions, 10u);
}

}  // namespace
