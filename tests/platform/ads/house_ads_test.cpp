/*
 * Tests the built-in ads against a clock moved by hand: advance() takes milliseconds, so loading,
 * playing and the minute's pause pass without real waiting. An ad is loaded, arrives after about a
 * second, is shown and then closes, and the events sent along the way are collected through the
 * sink for the tests to compare in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "platform/ads/house_ads.h"

namespace {

using engine::AdEventKind;
using ::testing::ElementsAre;

class HouseAdsTest : public ::testing::Test {
 protected:
  platform::HouseAds ads;
  std::vector<engine::AdEvent> events;

  void SetUp() override {
    ads.setEventSink([this](const engine::AdEvent& e) { events.push_back(e); });
  }
  // Empties the list as it reads, so each call reports only the events since the last one.
  std::vector<AdEventKind> kinds() {
    std::vector<AdEventKind> out;
    for (const auto& e : events) out.push_back(e.kind);
    events.clear();
    return out;
  }
  // The ASSERT here leaves only this helper, not the calling test. The cast is needed because
  // findPath takes a mutable node while overlay() hands out a const one.
  void tapClose() {
    const engine::Node* close = engine::findPath(const_cast<engine::Node&>(ads.overlay()), "houseAd/close");
    ASSERT_NE(close, nullptr);
    ads.tap(engine::screenBounds(*close).centre());
  }
};

TEST_F(HouseAdsTest, ARewardedVideoArrivesPlaysFiveSecondsPaysFiftyCoinsAndCloses) {
  ads.loadRewardedVideo("unit");
  ads.advance(900);
  EXPECT_FALSE(ads.rewardedVideoReady());
  ads.advance(200);
  EXPECT_TRUE(ads.rewardedVideoReady());
  ASSERT_THAT(kinds(), ElementsAre(AdEventKind::ReceivedAd));
  ads.showRewardedVideo();
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.rewardedVideoReady());
  EXPECT_THAT(kinds(), ElementsAre(AdEventKind::VideoStarted));
  ads.advance(2500);
  const engine::Node* fill = engine::findPath(const_cast<engine::Node&>(ads.overlay()), "houseAd/progress/fill");
  ASSERT_NE(fill, nullptr);
  // 2500 of the video's 5000 ms have passed, so the bar is half full.
  EXPECT_DOUBLE_EQ(fill->scaleX, 0.5);
  ads.advance(2500);
  EXPECT_FALSE(ads.showing());
  // Reads the events directly because kinds() would drop the reward's type and amount. The reward
  // must come before the close.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, AdEventKind::Rewarded);
  EXPECT_EQ(events[0].rewardType, "coins");
  EXPECT_EQ(events[0].rewardAmount, 50);
  EXPECT_EQ(events[1].kind, AdEventKind::VideoClosed);
}

TEST_F(HouseAdsTest, AVideoClosedEarlyPaysNothing) {
  ads.loadRewardedVideo("unit");
  ads.advance(1000);
  ads.showRewardedVideo();
  // Discards the arrival and start events, so the last check sees only what closing sent.
  kinds();
  ads.advance(2000);
  tapClose();
  EXPECT_FALSE(ads.showing());
  EXPECT_THAT(kinds(), ElementsAre(AdEventKind::VideoClosed));
}

TEST_F(HouseAdsTest, InterstitialsCloseWithinFiveSecondsAndComeAtMostOnceAMinute) {
  ads.loadInterstitial("stage");
  ads.showInterstitial();
  EXPECT_FALSE(ads.showing()) << "nothing waits yet";
  ads.advance(1000);
  ads.showInterstitial();
  ASSERT_TRUE(ads.showing());
  ads.advance(100);
  tapClose();
  EXPECT_TRUE(ads.showing()) << "the close button comes a moment later";
  ads.advance(1400);
  tapClose();
  EXPECT_FALSE(ads.showing());

  // The first ad appeared at 1000 ms and closed at 2500. This one is asked for at 3500, too early,
  // and again at 63500, when the minute is over however it is counted; it needs no second load.
  ads.loadInterstitial("stage");
  ads.advance(1000);
  ads.showInterstitial();
  EXPECT_FALSE(ads.showing()) << "inside the minute";
  ads.advance(60000);
  ads.showInterstitial();
  EXPECT_TRUE(ads.showing()) << "the waiting one shows once the minute is over";
}

TEST_F(HouseAdsTest, ATapBesideTheCloseButtonDoesNothing) {
  ads.loadInterstitial("stage");
  ads.advance(5000);
  ads.showInterstitial();
  // After five seconds the close button already works, so only the tap's position can keep the ad
  // open.
  ads.advance(5000);
  ads.tap({667, 420});
  EXPECT_TRUE(ads.showing());
}

}  // namespace
