#include <gmock/gmock.h>

#include "assets/screen_numbers.h"
#include "game/game_fixture.h"
#include "game/kernel/handler_names.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing_support::GameFixture;

class ObjectHandlers : public GameFixture {};

// A handler hung on a path that names nothing would never run; the log says so at once.
TEST_F(ObjectHandlers, AHandlerForAnAbsentObjectIsLoggedAndRegistersNothing) {
  reachMainMenu();
  headless.log().takeLines();
  game().on("nothere/button", engine::EventKind::Tap, game::handlers::kCatalogued[0]);
  EXPECT_THAT(headless.log().takeLines(),
              ElementsAre("No object at nothere/button takes the handler " + game::handlers::kCatalogued[0].str()));
  // Letting go of a handler whose object already went with its screen is no slip.
  game().off("nothere/button", engine::EventKind::Tap, game::handlers::kCatalogued[0]);
  EXPECT_THAT(headless.log().takeLines(), IsEmpty());
}

// The wiring hangs every handler on an object its screen holds, on every screen there is.
TEST_F(ObjectHandlers, EveryScreenHasTheObjectsItsHandlersAreHungOn) {
  reachMainMenu();
  for (const assets::ScreenSlot& slot : assets::screenSlots()) {
    if (slot.label.empty()) continue;
    SCOPED_TRACE(slot.label);
    game().moveTo(slot.label);
    ASSERT_EQ(screen(), slot.label);
    EXPECT_THAT(headless.log().takeLines(), Not(Contains(HasSubstr("No object at"))));
  }
}

}  // namespace
