#pragma once
// A runner session driven line by line, as the sim's tests read it: a query answers one JSON
// value, any other command answers nothing, and anything else fails the test with the line.

#include <gtest/gtest.h>

#include <string>

#include "platform/seam/queries.h"
#include "sim_session.h"

namespace testing_support {

class SimDriver {
 public:
  platform::Json ask(const std::string& line) {
    const sim::SimResult result = session.execute(line);
    EXPECT_EQ(result.kind, sim::SimResult::Kind::Answer) << line << " gave: " << result.line();
    return result.json;
  }

  void run(const std::string& line) {
    const sim::SimResult result = session.execute(line);
    EXPECT_EQ(result.kind, sim::SimResult::Kind::Nothing) << line << " gave: " << result.line();
  }

  sim::SimSession session;
};

}  // namespace testing_support
