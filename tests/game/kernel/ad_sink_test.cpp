#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "game/wiring/game.h"
#include "platform/headless/scripted_ads.h"

namespace {

// The ad network lives as long as its back end, which may end the game first: an answer that
// arrives afterwards must find no game to hand it to.
TEST(GameRootAds, AnAdAnswerAfterTheGameIsGoneReachesNothing) {
  platform::ScriptedAds ads;
  {
    engine::Runtime runtime;
    game::Services services;
    services.ads = &ads.service();
    const auto game = game::makeGame(runtime, services);
    game->launch();
  }
  EXPECT_TRUE(ads.receive("rewarded"));
  ads.reward("coins", 50);
}

}  // namespace
