#include "game/kernel/handler_names.h"

#include <algorithm>
#include <set>

#include "game/game_fixture.h"

namespace {

using testing_support::GameFixture;
namespace handlers = game::handlers;

// Every name the constants and the families can spell.
std::set<std::string> spelledNames() {
  std::set<std::string> names;
  const auto add = [&names](game::HandlerName n) { names.insert(n.str()); };
  for (game::HandlerName n : handlers::kCatalogued) add(n);
  for (int category = 1; category <= 5; ++category) {
    for (int stage = 1; stage <= (category == 5 ? 4 : 10); ++stage) add(handlers::stageOpener(category, stage));
    add(handlers::stageExit(category));
    add(handlers::resultMenu(category));
    add(handlers::infoShow(category));
    add(handlers::infoHide(category));
    add(handlers::stageAdReceived(category));
  }
  for (int category = 1; category <= 4; ++category) {
    for (int stage = 1; stage <= 10; ++stage) {
      add(handlers::liveResult(category, stage));
      add(handlers::resultSaver(category, stage));
    }
    add(handlers::stageUnlocker(category));
    add(handlers::categoryOpener(category));
  }
  add(handlers::liveResult(5, 2));
  add(handlers::resultSaver(5, 2));
  for (int stage = 1; stage <= 10; ++stage) add(handlers::scopeResolver(stage));
  return names;
}

class HandlerNames : public GameFixture {};

// A constant spelt wrong, or a handler defined under a name no constant spells, shows here once
// instead of as a "No handler is defined" line on some screen a test may never reach.
TEST_F(HandlerNames, TheConstantsAndFamiliesSpellExactlyTheDefinedHandlers) {
  const std::vector<std::string> defined = game().definedNames();
  EXPECT_EQ(spelledNames(), std::set<std::string>(defined.begin(), defined.end()));
  EXPECT_EQ(defined.size(), 248u);
}

TEST_F(HandlerNames, FamiliesComposeTheNamesTheRunnerShows) {
  EXPECT_EQ(handlers::liveResult(1, 7).text(), "cpuScore7");
  EXPECT_EQ(handlers::resultSaver(5, 2).text(), "saveScore2e");
  EXPECT_EQ(handlers::stageOpener(2, 10).text(), "s10Clickb");
  EXPECT_EQ(handlers::stageUnlocker(4).text(), "Uscore1d");
  EXPECT_EQ(handlers::infoHide(1).text(), "i1aClick");
  EXPECT_EQ(handlers::stageAdReceived(3).text(), "onReceiveAd6");
  // The same text composed twice is the same name, and stays readable after many more.
  const game::HandlerName first = handlers::scopeResolver(3);
  for (int stage = 1; stage <= 10; ++stage) handlers::scopeResolver(stage);
  EXPECT_EQ(first, handlers::scopeResolver(3));
  EXPECT_EQ(first.text(), "moveBulletBulletS3");
}

}  // namespace
