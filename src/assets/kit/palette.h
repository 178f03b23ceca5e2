/*
 * Defines the shared colours as compile-time constants, grouped by where they are mainly used, so
 * drawing code names a role and not a number. Some groups hold equal values under separate names,
 * and changing one of those leaves its twin as it was.
 */
#pragma once
// The game's one palette: every colour of the artwork comes from here.

#include "engine/color.h"

namespace assets::palette {

using engine::Color;

inline constexpr Color kWhite = Color::hex(0xffffff);
inline constexpr Color kInk = Color::hex(0x17202e);
// The second argument is the alpha, so this lets most of what lies beneath show through.
inline constexpr Color kShadow = Color::hex(0x0b1220, 0.28);
// Fully transparent, for shapes that must exist without being seen, such as the two regions over a
// target.
inline constexpr Color kClear = Color::hex(0x000000, 0.0);

// Interface cards and the menu backdrop.
inline constexpr Color kNavyDeep = Color::hex(0x0f1b2b);
// Also the upper colour of a lock card's gradient, and the recess of an empty medal slot.
inline constexpr Color kNavy = Color::hex(0x1c2b40);
inline constexpr Color kPanel = Color::hex(0x243853);
inline constexpr Color kPanelLight = Color::hex(0x2f4868);
inline constexpr Color kPanelLine = Color::hex(0x3e5b80);
// A colour, unlike the number of the same name in the marked target code, which is why callers
// there and elsewhere qualify it.
inline constexpr Color kMuted = Color::hex(0x9fb3cc);
inline constexpr Color kCream = Color::hex(0xfff5df);
// The lip under a raised card's cream face, and the card edge of the outdoor target.
inline constexpr Color kCreamShade = Color::hex(0xe9dcc0);

// Button faces: face, the darker lip below it and a lighter top.
inline constexpr Color kGreen = Color::hex(0x49b95c);
inline constexpr Color kGreenDark = Color::hex(0x2c8540);
// Also marks a lock's price that the purse can pay; the light red below marks a refused one.
inline constexpr Color kGreenLight = Color::hex(0x7fd889);
inline constexpr Color kOrange = Color::hex(0xff8f2e);
inline constexpr Color kOrangeDark = Color::hex(0xc8621a);
inline constexpr Color kOrangeLight = Color::hex(0xffb869);
inline constexpr Color kBlue = Color::hex(0x3a8ee6);
inline constexpr Color kBlueDark = Color::hex(0x2462a8);
inline constexpr Color kBlueLight = Color::hex(0x7cb9f5);
inline constexpr Color kRed = Color::hex(0xe5483d);
inline constexpr Color kRedDark = Color::hex(0xa82a23);
inline constexpr Color kRedLight = Color::hex(0xf5857c);
inline constexpr Color kSteel = Color::hex(0x8793a3);
inline constexpr Color kSteelDark = Color::hex(0x5a6575);
inline constexpr Color kSteelLight = Color::hex(0xb7c1cd);

// Coins and medals.
inline constexpr Color kGold = Color::hex(0xffc93c);
inline constexpr Color kGoldDark = Color::hex(0xd0931a);
inline constexpr Color kGoldLight = Color::hex(0xffe48a);
// The padlock's shackle uses this too, so a change for medals shows on locks.
inline constexpr Color kSilver = Color::hex(0xcfd8e2);
inline constexpr Color kSilverDark = Color::hex(0x8f9cab);
inline constexpr Color kSilverLight = Color::hex(0xf2f6fa);
inline constexpr Color kBronze = Color::hex(0xdc8d4f);
inline constexpr Color kBronzeDark = Color::hex(0xa2602c);
inline constexpr Color kBronzeLight = Color::hex(0xf1b584);
// The ribbon colours repeat the button blue, its dark shade and the button red.
inline constexpr Color kRibbon = Color::hex(0x3a8ee6);
inline constexpr Color kRibbonDark = Color::hex(0x2462a8);
inline constexpr Color kRibbonRed = Color::hex(0xe5483d);

// The outdoor range.
inline constexpr Color kSkyTop = Color::hex(0x5fb4ee);
inline constexpr Color kSkyLow = Color::hex(0xc9ecfb);
inline constexpr Color kSun = Color::hex(0xfff3b0);
inline constexpr Color kCloud = Color::hex(0xffffff);
inline constexpr Color kCloudShade = Color::hex(0xdcefff);
inline constexpr Color kMountain = Color::hex(0x8fb3d1);
inline constexpr Color kMountainShade = Color::hex(0x7aa0c2);
inline constexpr Color kHill = Color::hex(0x8cc65a);
inline constexpr Color kHillFar = Color::hex(0xa9d47a);
inline constexpr Color kTreeline = Color::hex(0x4f8f3c);
inline constexpr Color kTreelineDark = Color::hex(0x3d7530);
inline constexpr Color kGrass = Color::hex(0x76b84b);
inline constexpr Color kGrassLight = Color::hex(0x86c659);
inline constexpr Color kGrassDark = Color::hex(0x5c9c3a);
inline constexpr Color kSand = Color::hex(0xd9b27a);
inline constexpr Color kSandDark = Color::hex(0xbd925a);
inline constexpr Color kSandLight = Color::hex(0xe8c897);
inline constexpr Color kWood = Color::hex(0xa06b3c);
inline constexpr Color kWoodDark = Color::hex(0x74461f);
inline constexpr Color kWoodLight = Color::hex(0xc48b55);
inline constexpr Color kGunmetal = Color::hex(0x2b313b);
inline constexpr Color kGunmetalLight = Color::hex(0x454e5c);

// Target faces.
inline constexpr Color kTargetRed = Color::hex(0xe0443a);
// The outdoor look uses this for both its card and ring 8, so that ring reads as bare card.
inline constexpr Color kTargetWhite = Color::hex(0xfffaf0);
// The same value as the coin gold, kept apart so the bull can change alone.
inline constexpr Color kTargetBull = Color::hex(0xffc93c);
inline constexpr Color kTargetLine = Color::hex(0x3a2a22);

}  // namespace assets::palette
