/*
 * Names fixed colours for the scenery and target faces of several ranges. The constants are
 * compile-time values with no state, grouped by look, and many come as a base shade with a darker,
 * lighter or edge partner. They share a namespace with the kit's main palette, so a name defined
 * in both headers would clash wherever both are included.
 */
#pragma once
// The colours of the indoor, dusk and long-range looks, beside the kit's one palette.

#include "engine/color.h"

namespace assets::palette {

// Indoor range: concrete, rubber and the lamps over the lanes.
inline constexpr Color kWallBlock = Color::hex(0xb9b2a6);
// Lower than kWallBlock by 22 in red, green and blue alike (red goes from 185 to 163), so the two
// differ in brightness and hardly in hue; change them as a pair.
inline constexpr Color kWallBlockDark = Color::hex(0xa39c90);
inline constexpr Color kWallLine = Color::hex(0x8c857a);
inline constexpr Color kBackstop = Color::hex(0x2e3238);
inline constexpr Color kBackstopSlat = Color::hex(0x3a3f46);
inline constexpr Color kCeiling = Color::hex(0x1d2229);
inline constexpr Color kCeilingLow = Color::hex(0x303844);
inline constexpr Color kBaffle = Color::hex(0x56606d);
// The darkest of three baffle tones; kBaffle lies between it and kBaffleEdge, the lightest.
inline constexpr Color kBaffleDark = Color::hex(0x414a55);
inline constexpr Color kBaffleEdge = Color::hex(0x6f7a88);
inline constexpr Color kFloor = Color::hex(0x7d8289);
// 21 below kFloor in each channel, the same even darkening as the wall blocks have.
inline constexpr Color kFloorDark = Color::hex(0x686d74);
inline constexpr Color kLaneLine = Color::hex(0xf2d14b);
inline constexpr Color kLampGlow = Color::hex(0xfff6d8);
inline constexpr Color kPartition = Color::hex(0x4d6a86);
inline constexpr Color kPartitionDark = Color::hex(0x3b536b);

// Dusk range: a violet sky going orange at the hills, lamps lighting the lane.
inline constexpr Color kDuskTop = Color::hex(0x2a1f4e);
inline constexpr Color kDuskMid = Color::hex(0x6b3f78);
inline constexpr Color kDuskLow = Color::hex(0xf2925a);
inline constexpr Color kDuskSun = Color::hex(0xffc46b);
inline constexpr Color kDuskHillFar = Color::hex(0x4a3566);
// The tones darken from kDuskHillFar through kDuskHill to kDuskTrees, which keeps the three layers
// apart.
inline constexpr Color kDuskHill = Color::hex(0x2f2546);
inline constexpr Color kDuskTrees = Color::hex(0x221b36);
inline constexpr Color kDuskGround = Color::hex(0x2c3a3e);
inline constexpr Color kDuskGroundLight = Color::hex(0x34454a);
inline constexpr Color kDuskBerm = Color::hex(0x4a3b3a);
inline constexpr Color kDuskBermDark = Color::hex(0x3a2e2f);
inline constexpr Color kLampPost = Color::hex(0x1b1a26);
inline constexpr Color kLampLight = Color::hex(0xffd98a);

// Long range: a wide valley under a clear sky.
inline constexpr Color kValleySkyTop = Color::hex(0x3f8fd8);
inline constexpr Color kValleySkyLow = Color::hex(0xd5eefb);
inline constexpr Color kValleyPeak = Color::hex(0x9db4cc);
// Drops 27, 27 and 25 below kValleyPeak in red, green and blue.
inline constexpr Color kValleyPeakShade = Color::hex(0x8299b3);
inline constexpr Color kValleyRidge = Color::hex(0x7fa58f);
inline constexpr Color kValleyRidgeNear = Color::hex(0x6b9a5c);
inline constexpr Color kValleyForest = Color::hex(0x3f6f3f);
inline constexpr Color kValleyForestDark = Color::hex(0x2f5831);
inline constexpr Color kValleyMeadow = Color::hex(0x9cc760);
inline constexpr Color kValleyMeadowDark = Color::hex(0x86b24f);
inline constexpr Color kValleyRiver = Color::hex(0x6fb7de);
inline constexpr Color kValleyRiverLight = Color::hex(0xa7d8f0);
inline constexpr Color kValleyRock = Color::hex(0x9a958c);
inline constexpr Color kScopeBlack = Color::hex(0x07090c);

// Target faces of the other ranges.
inline constexpr Color kPaperWhite = Color::hex(0xf7f5ee);
inline constexpr Color kPaperEdge = Color::hex(0xd6d2c4);
inline constexpr Color kAimBlack = Color::hex(0x24262b);
inline constexpr Color kBullOrange = Color::hex(0xff8f2e);
inline constexpr Color kDuskCard = Color::hex(0xe7e1f0);
// Darker than kDuskCard in each channel, so the edge shows against the card.
inline constexpr Color kDuskCardEdge = Color::hex(0xb7aecb);
inline constexpr Color kDuskRing = Color::hex(0x3b3f7a);
inline constexpr Color kSteelPlate = Color::hex(0xeef1f4);
inline constexpr Color kSteelPlateEdge = Color::hex(0xa9b2bd);

}  // namespace assets::palette
