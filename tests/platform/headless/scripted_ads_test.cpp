/*
 * Drives the scripted ads from both ends: the game's end makes calls through the service, and the
 * test's end plays the ad network by receiving, starting, rewarding and closing ads. Calls end up
 * as text lines and events go to the sink, two records that never mix. Receiving an ad also sets a
 * ready mark for its kind, which showing that kind clears.
 */
#include "platform/headless/scripted_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class ScriptedAdsTest : public ::testing::Test {
 protected:
  ScriptedAdsTest() {
    // The sink captures this fixture and appends to its list, so events can be checked in the
    // order of delivery.
    service_.setEventSink([this](const engine::AdEvent& e) { events_.push_back(e); });
  }

  platform::ScriptedAds ads_;
  // Refers into the ads object, which must therefore be declared first.
  game::AdService& service_ = ads_.service();
  std::vector<engine::AdEvent> events_;
};

TEST_F(ScriptedAdsTest, RecordsEveryCallAsOneLineInOrder) {
  service_.initialise("app-1");
  service_.setBannerUnit("banner 2");
  service_.loadRewardedVideo("video-3");
  // Even this question leaves a line in the record, so a test that counts calls has to allow for
  // its own queries.
  service_.rewardedVideoReady();
  service_.showRewardedVideo();
  service_.loadInterstitial("card-4");
  service_.showInterstitial();
  EXPECT_EQ(ads_.takeCalls(),
            (Calls{"initialise app-1", "setBannerUnit banner 2", "loadRewardedVideo video-3", "rewardedVideoReady",
                   "showRewardedVideo", "loadInterstitial card-4", "showInterstitial"}));
  EXPECT_TRUE(ads_.takeCalls().empty()) << "a take starts the record afresh";
  service_.rewardedVideoReady();
  EXPECT_EQ(ads_.takeCalls(), Calls{"rewardedVideoReady"});
  EXPECT_TRUE(events_.empty()) << "calls alone never answer";
}

TEST_F(ScriptedAdsTest, AReceivedVideoIsReadyUntilShown) {
  EXPECT_FALSE(service_.rewardedVideoReady());
  ASSERT_TRUE(ads_.receive("rewarded"));
  EXPECT_TRUE(service_.rewardedVideoReady());
  EXPECT_TRUE(service_.rewardedVideoReady()) << "asking does not use it up";
  EXPECT_FALSE(ads_.interstitialReady());
  service_.showRewardedVideo();
  EXPECT_FALSE(service_.rewardedVideoReady());
  // Showing with nothing ready is harmless and leaves the mark cleared.
  service_.showRewardedVideo();
  EXPECT_FALSE(service_.rewardedVideoReady());
}

TEST_F(ScriptedAdsTest, EachKindKeepsItsOwnReadyMark) {
  ASSERT_TRUE(ads_.receive("interstitial"));
  EXPECT_TRUE(ads_.interstitialReady());
  EXPECT_FALSE(service_.rewardedVideoReady());
  ASSERT_TRUE(ads_.receive("rewarded"));
  service_.showInterstitial();
  EXPECT_FALSE(ads_.interstitialReady());
  EXPECT_TRUE(service_.rewardedVideoReady());
  service_.showRewardedVideo();
  EXPECT_FALSE(ads_.interstitialReady());
}

TEST_F(ScriptedAdsTest, DeliversEachEventWithWhatItCarries) {
  ads_.receive("rewarded");
  ads_.started();
  ads_.reward("coins", 50);
  ads_.closed();
  ads_.receive("interstitial");
  // Stops the test here if the count is off, since the lines below index up to 4.
  ASSERT_EQ(events_.size(), 5u);
  EXPECT_EQ(events_[0].kind, engine::AdEventKind::ReceivedAd);
  EXPECT_EQ(events_[0].adType, "rewarded");
  EXPECT_EQ(events_[1].kind, engine::AdEventKind::VideoStarted);
  EXPECT_EQ(events_[2].kind, engine::AdEventKind::Rewarded);
  EXPECT_EQ(events_[2].rewardType, "coins");
  EXPECT_EQ(events_[2].rewardAmount, 50);
  EXPECT_EQ(events_[3].kind, engine::AdEventKind::VideoClosed);
  EXPECT_EQ(events_[4].kind, engine::AdEventKind::ReceivedAd);
  EXPECT_EQ(events_[4].adType, "interstitial");
  EXPECT_TRUE(ads_.takeCalls().empty()) << "events are not calls";
}

TEST_F(ScriptedAdsTest, AnUnknownAdTypeChangesNothing) {
  // The type has to match exactly: a capital letter or a trailing space is enough for a refusal,
  // which sends no event and sets no mark.
  for (const char* type : {"", "banner", "Rewarded", "rewarded "}) {
    SCOPED_TRACE(type);
    EXPECT_FALSE(ads_.receive(type));
  }
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(ads_.interstitialReady());
  EXPECT_FALSE(service_.rewardedVideoReady());
}

TEST(ScriptedAds, WorksWithoutASink) {
  platform::ScriptedAds ads;
  EXPECT_TRUE(ads.receive("rewarded"));
  ads.reward("coins", 50);
  ads.started();
  ads.closed();
  // The ready mark is set by receiving itself and does not depend on a sink being there to hear of
  // it.
  EXPECT_TRUE(ads.service().rewardedVideoReady());
}

}  // namespace
