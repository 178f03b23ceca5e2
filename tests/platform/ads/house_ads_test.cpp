/*
 * Plays house ads on a hand-driven clock: advance() moves time on in milliseconds, tap() stands
 * for the player, and the event sink gathers what the ads report. A test loads an ad, advances
 * past its arrival, shows it, and then checks showing(), the overlay's nodes and the events. That
 * order matters, since showing an ad that has not arrived does nothing. The contrast test builds
 * the cards directly and needs none of this.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/bounds.h"
#include "engine/node_path.h"
#include "engine/text.h"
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
  // Empties the list as it reads it, so each call reports only what happened since the last one. A
  // test that needs a reward's type or amount must read events itself.
  std::vector<AdEventKind> kinds() {
    std::vector<AdEventKind> out;
    for (const auto& e : events) out.push_back(e.kind);
    events.clear();
    return out;
  }
  engine::Node* node(const std::string& path) {
    return engine::findPath(const_cast<engine::Node&>(ads.overlay()), path);
  }
  void tapOn(const std::string& path) {
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_NE(node(path), nullptr) << path;
    ads.tap(engine::screenBounds(*node(path)).centre());
  }
  void tapClose() { tapOn("houseAd/close"); }
  // A rewarded video shown for two seconds, then its close button tapped.
  void closeAVideoEarly() {
    ads.loadRewardedVideo("unit");
    ads.advance(1000);
    ads.showRewardedVideo();
    // Drops the events of loading and showing, so a later kinds() holds only what closing brings.
    kinds();
    ads.advance(2000);
    tapClose();
  }
};

TEST_F(HouseAdsTest, ARewardedVideoArrivesPlaysFiveSecondsPaysFiftyCoinsAndCloses) {
  ads.loadRewardedVideo("unit");
  // The two steps end at 900 and 1100 ms, so the ad must arrive between them.
  ads.advance(900);
  EXPECT_FALSE(ads.rewardedVideoReady());
  ads.advance(200);
  EXPECT_TRUE(ads.rewardedVideoReady());
  ASSERT_THAT(kinds(), ElementsAre(AdEventKind::ReceivedAd));
  ads.showRewardedVideo();
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.rewardedVideoReady());
  EXPECT_THAT(kinds(), ElementsAre(AdEventKind::VideoStarted));
  // Half of the 5000 ms, so the fill stands at scaleX 0.5.
  ads.advance(2500);
  const engine::Node* fill = engine::findPath(const_cast<engine::Node&>(ads.overlay()), "houseAd/progress/fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_DOUBLE_EQ(fill->scaleX, 0.5);
  ads.advance(2500);
  EXPECT_FALSE(ads.showing());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, AdEventKind::Rewarded);
  EXPECT_EQ(events[0].rewardType, "coins");
  EXPECT_EQ(events[0].rewardAmount, 50);
  EXPECT_EQ(events[1].kind, AdEventKind::VideoClosed);
}

// Closing a video early gives its reward up, so the card asks first; the video waits meanwhile.
TEST_F(HouseAdsTest, AVideoClosedEarlyAsksFirstAndThenPaysNothing) {
  closeAVideoEarly();
  ASSERT_TRUE(ads.showing());
  ASSERT_NE(node("forfeit/leave"), nullptr);
  ads.advance(10000);
  EXPECT_TRUE(ads.showing()) << "the video stands still while the player is asked";
  EXPECT_THAT(kinds(), ElementsAre());
  tapOn("forfeit/leave");
  EXPECT_FALSE(ads.showing());
  EXPECT_THAT(kinds(), ElementsAre(AdEventKind::VideoClosed));
}

TEST_F(HouseAdsTest, KeepingOnWatchingPaysWhenTheVideoEnds) {
  closeAVideoEarly();
  // This time must not count: 2000 ms were played before the question, 2900 more make 4900, and
  // the last 100 end the video.
  ads.advance(4000);
  tapOn("forfeit/keep");
  EXPECT_EQ(node("forfeit"), nullptr);
  ads.advance(2900);
  EXPECT_TRUE(ads.showing()) << "three of the five seconds were played before the question";
  ads.advance(100);
  EXPECT_FALSE(ads.showing());
  EXPECT_THAT(kinds(), ElementsAre(AdEventKind::Rewarded, AdEventKind::VideoClosed));
}

// The cards take turns over what the game still offers, and never promote anything else.
TEST_F(HouseAdsTest, CardsPromoteOnlyTheOffersTheGameGives) {
  ads.setOffers([] { return std::vector<assets::AdOffer>{assets::AdOffer::Gold, assets::AdOffer::DuskRange}; });
  std::vector<std::string> headlines;
  // Four cards over two offers show the turn wrapping round. It starts with the second offer in
  // the list.
  for (int card = 0; card < 4; ++card) {
    ads.loadRewardedVideo("unit");
    ads.advance(1000);
    ads.showRewardedVideo();
    headlines.push_back(engine::asText(node("houseAd/headline"))->text);
    ads.advance(5000);
  }
  EXPECT_THAT(headlines, ElementsAre("DUSK RANGE", "GO FOR GOLD", "DUSK RANGE", "GO FOR GOLD"));
}

// Each card's header text reads at 4.5:1 or more against the header.
TEST(HouseAdCards, HeaderTextsHaveReadableContrast) {
  // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. Black
  // on white gives (1 + 0.05) / (0 + 0.05) = 21, the highest contrast there is.
  const auto luminance = [](engine::Color c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  };
  const auto contrast = [&](engine::Color a, engine::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  for (auto offer :
       {assets::AdOffer::LongRange, assets::AdOffer::BonusRange, assets::AdOffer::Gold, assets::AdOffer::DuskRange}) {
    engine::NodePtr card = assets::makeInterstitialCard(offer);
    const engine::Color header = card->child("header")->graphics.front().fill->color;
    for (const char* text : {"headline", "kicker"}) {
      const engine::Text* t = engine::asText(card->child(text));
      ASSERT_NE(t, nullptr);
      EXPECT_GE(contrast(t->style.color, header), 4.5) << engine::asText(card->child("headline"))->text << " " << text;
    }
  }
}

TEST_F(HouseAdsTest, InterstitialsCloseWithinFiveSecondsAndComeAtMostOnceAMinute) {
  ads.loadInterstitial("stage");
  ads.showInterstitial();
  EXPECT_FALSE(ads.showing()) << "nothing waits yet";
  ads.advance(1000);
  ads.showInterstitial();
  ASSERT_TRUE(ads.showing());
  // A tap 100 ms after showing is ignored; 1400 ms later, at 1500, the same tap closes the card.
  ads.advance(100);
  tapClose();
  EXPECT_TRUE(ads.showing()) << "the close button comes a moment later";
  ads.advance(1400);
  tapClose();
  EXPECT_FALSE(ads.showing());

  ads.loadInterstitial("stage");
  ads.advance(1000);
  ads.showInterstitial();
  EXPECT_FALSE(ads.showing()) << "inside the minute";
  // The refused ad is kept, so it needs no second load. The first was shown at 1000 ms and this
  // brings the clock to 63500, past the minute.
  ads.advance(60000);
  ads.showInterstitial();
  EXPECT_TRUE(ads.showing()) << "the waiting one shows once the minute is over";
}

TEST_F(HouseAdsTest, ATapBesideTheCloseButtonDoesNothing) {
  ads.loadInterstitial("stage");
  ads.advance(5000);
  ads.showInterstitial();
  // By now the close button would answer, so only the place of the tap can keep the card open.
  ads.advance(5000);
  ads.tap({667, 420});
  EXPECT_TRUE(ads.showing());
}

}  // namespace
