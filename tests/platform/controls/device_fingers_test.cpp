/*
 * Plays mouse, key and stick input into DeviceFingers and checks what the stage's controls log in
 * answer. The fixture puts the joystick's frame and the fire button under the runtime's root, and
 * their events land in one log that the tests compare as a whole. Holds are followed by an
 * update() of one key ramp before the log is read. The last test needs no runtime and looks only
 * at the key table.
 */
#include "platform/controls/device_fingers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/stage_controls_fixture.h"

namespace {

using platform::DeviceFingers;
using platform::KeyRole;
using Log = std::vector<std::string>;

// HID usages of the keys the tests press.
constexpr int kRight = 79;
constexpr int kSpace = 44;

// The joystick's frame around its centre (150, 600), the fire button at 1100..1200 x 520..620.
class DeviceFingersTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::testing::addStageControls(runtime.root(), log); }

  // Comes before devices, which is constructed from it.
  engine::Runtime runtime;
  DeviceFingers devices{runtime};
  Log log;
};

TEST_F(DeviceFingersTest, AMouseClickIsAFirstFingersTouchAndAHoverIsNone) {
  // The point lies inside the joystick's frame, so a hover taken for a touch would have something
  // to press.
  devices.mouseMove({160, 610});
  EXPECT_EQ(runtime.input().pointer().x, 0) << "a finger in the air moves nothing";
  devices.mouseDown({1150, 570});
  devices.mouseUp({1150, 570});
  EXPECT_EQ(log, (Log{"fire press", "fire tap", "fire release", "fire click"}));
  devices.mouseUp({1150, 570});
  EXPECT_EQ(log.size(), 4u) << "a second release without a press is nothing";
}

TEST_F(DeviceFingersTest, WhateverEndsAHoldUnreportedReleasesOutsideTheFrame) {
  struct Case {
    const char* name;
    void (*hold)(DeviceFingers&);
    void (*end)(DeviceFingers&);
  };
  // Each case pairs a way to start a hold on the frame with an ending that is not the device's own
  // release.
  const Case cases[] = {
      {"mouse held through a pause",
       [](DeviceFingers& d) {
         d.mouseDown({150, 600});
       },
       [](DeviceFingers& d) { d.cancelAll(); }},
      {"key held through a pause", [](DeviceFingers& d) { d.key(kRight, true, false); },
       [](DeviceFingers& d) { d.cancelAll(); }},
      {"controller unplugged mid-aim",
       [](DeviceFingers& d) {
         d.stick({1, 0});
       },
       [](DeviceFingers& d) { d.controllerGone(); }},
  };
  // One runtime serves all the cases, so a finger left down by one would upset the next; only the
  // log starts afresh.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.hold(devices);
    devices.update(DeviceFingers::kKeyRampMs);
    ASSERT_EQ(log, (Log{"frame press"}));
    c.end(devices);
    // Time runs on after the ending, so a hold that was merely hidden would press the frame again
    // here.
    devices.update(DeviceFingers::kKeyRampMs);
    // The release reported after the game came back belongs to no finger.
    devices.key(kRight, false, false);
    // Both late releases are sent in every case, whichever device was holding, and neither may add
    // to the log.
    devices.mouseUp({150, 600});
    devices.update(DeviceFingers::kKeyRampMs);
    // The hold has to end as releaseOutside, with no tap or click, so a pause never counts as a
    // press completed on the control.
    EXPECT_EQ(log, (Log{"frame press", "frame releaseOutside"}));
    EXPECT_FALSE(runtime.input().anyDown());
  }
}

// Stick and key push together but the frame logs a single press. Losing the controller must not
// log a release while the key is still down.
TEST_F(DeviceFingersTest, AnUnpluggedControllerLeavesTheKeysHolding) {
  devices.stick({1, 0});
  devices.key(kRight, true, false);
  devices.update(DeviceFingers::kKeyRampMs);
  devices.controllerGone();
  devices.update(DeviceFingers::kKeyRampMs);
  EXPECT_EQ(log, (Log{"frame press"}));
  EXPECT_TRUE(runtime.input().anyDown());
}

// The second call reports the key down again with its last argument true: it still answers Fire
// but adds no press, so three calls leave the four entries of one click.
TEST_F(DeviceFingersTest, SpaceAnswersItsRoleAndTapsOncePerPress) {
  EXPECT_EQ(devices.key(kSpace, true, false), KeyRole::Fire);
  EXPECT_EQ(devices.key(kSpace, true, true), KeyRole::Fire);
  EXPECT_EQ(devices.key(kSpace, false, false), KeyRole::Fire);
  // A key without a role answers nullopt, and the log below shows that it touched nothing.
  EXPECT_EQ(devices.key(/* F1 */ 58, true, false), std::nullopt);
  EXPECT_EQ(log, (Log{"fire press", "fire tap", "fire release", "fire click"}));
}

// The page names keys by KeyboardEvent.code and the desktop by HID usage: one table, both ways.
TEST(KeyBindings, EveryKeyIsTheSameKeyByCodeAndByUsage) {
  const std::pair<const char*, int> keys[] = {
      {"ArrowLeft", 80}, {"ArrowRight", 79}, {"ArrowUp", 82},    {"ArrowDown", 81},   {"KeyA", 4},   {"KeyD", 7},
      {"KeyW", 26},      {"KeyS", 22},       {"ShiftLeft", 225}, {"ShiftRight", 229}, {"Space", 44}, {"Escape", 41}};
  for (const auto& [code, usage] : keys) {
    SCOPED_TRACE(code);
    // Checked first because two failed lookups would both be null and pass as equal.
    ASSERT_NE(platform::bindingOfCode(code), nullptr);
    // Compares pointers, so both lookups must reach the very same table entry, not just similar
    // ones.
    EXPECT_EQ(platform::bindingOfCode(code), platform::bindingOfUsage(usage));
  }
  EXPECT_EQ(platform::bindingOfCode("KeyQ"), nullptr);
  EXPECT_EQ(platform::bindingOfCode(""), nullptr);
}

}  // namespace
