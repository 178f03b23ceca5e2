/*
 * Names the bonus range's colours as compile-time constants, grouped by what they paint. They join
 * the kit's colours in one namespace, so builders reach both through the same prefix, and a new
 * name here must not already exist there.
 */
#pragma once
// The colours of the bonus range, beside the kit's one palette: a farmyard of weathered wood,
// tin cans and green glass in late-afternoon light.

#include "engine/color.h"

namespace assets::palette {

using engine::Color;

// The two sky colours are the ends of a top-to-bottom gradient, blue above and warm near the
// horizon.
inline constexpr Color kFarmSkyTop = Color::hex(0x6fb2e0);
inline constexpr Color kFarmSkyLow = Color::hex(0xffe2b0);
inline constexpr Color kFarmSun = Color::hex(0xfff0c0);
inline constexpr Color kFarmHillFar = Color::hex(0x9bbf86);
inline constexpr Color kFarmHill = Color::hex(0x7fae63);
inline constexpr Color kFarmField = Color::hex(0xc7b75f);
inline constexpr Color kFarmFieldDark = Color::hex(0xae9d4c);
inline constexpr Color kMeadow = Color::hex(0x8cbf58);
inline constexpr Color kMeadowDark = Color::hex(0x6fa246);
inline constexpr Color kDirt = Color::hex(0xb58a5a);
inline constexpr Color kDirtDark = Color::hex(0x94693e);
inline constexpr Color kBarn = Color::hex(0xb23a30);
inline constexpr Color kBarnDark = Color::hex(0x862a23);

// The card picture of the fence uses the middle tone for the upright boards and the light one for
// the rail across them.
inline constexpr Color kBoard = Color::hex(0x9c6b43);
inline constexpr Color kBoardLight = Color::hex(0xb8845a);
inline constexpr Color kBoardDark = Color::hex(0x6e4627);
inline constexpr Color kBoardGap = Color::hex(0x4a2e18);
inline constexpr Color kHay = Color::hex(0xe2c05c);
inline constexpr Color kHayDark = Color::hex(0xc19c3c);
inline constexpr Color kStone = Color::hex(0x9a948a);
inline constexpr Color kStoneLight = Color::hex(0xb5afa4);
inline constexpr Color kStoneDark = Color::hex(0x77716a);
// The table's cloth is painted light first, with stripes of this red over it.
inline constexpr Color kCloth = Color::hex(0xd94b3f);
inline constexpr Color kClothLight = Color::hex(0xf4efe6);

// Cans: tin with a printed band.
inline constexpr Color kTin = Color::hex(0xc9ced6);
inline constexpr Color kTinDark = Color::hex(0x8c939e);
inline constexpr Color kTinLight = Color::hex(0xf1f4f8);
// A can's band needs one constant only: the card pictures derive its darker tone by shading this
// colour to 0.6.
inline constexpr Color kCanRed = Color::hex(0xd8352a);
inline constexpr Color kCanBlue = Color::hex(0x2f6fd0);
inline constexpr Color kCanGreen = Color::hex(0x2f9e54);
inline constexpr Color kCanYellow = Color::hex(0xf0b429);

// Glass.
inline constexpr Color kGlassGreen = Color::hex(0x2e8b57);
inline constexpr Color kGlassGreenLight = Color::hex(0x7fd6a0);
inline constexpr Color kGlassBrown = Color::hex(0x8a4b1c);
inline constexpr Color kGlassBrownLight = Color::hex(0xd49a5e);
inline constexpr Color kGlassClear = Color::hex(0x9fd2e0);
inline constexpr Color kGlassClearLight = Color::hex(0xe6f7fb);
// One label colour serves the bottles of every glass colour in the card pictures.
inline constexpr Color kLabelCream = Color::hex(0xf3e3bd);

// Plates of the table stage: enamel with a blue rim.
inline constexpr Color kPlate = Color::hex(0xf4f1ea);
inline constexpr Color kPlateShade = Color::hex(0xd9d3c6);
// Painted as a larger disc under the plate, so that only a ring of it shows.
inline constexpr Color kPlateRim = Color::hex(0x3a6fb0);

// The scope of the long shot.
inline constexpr Color kScopeDark = Color::hex(0x07090c);
inline constexpr Color kScopeBezel = Color::hex(0x1c2128);
// In the card picture this goes with the scope's dark tone, which is thinned there to 0.92 alpha.
inline constexpr Color kScopeBezelLight = Color::hex(0x39414c);

}  // namespace assets::palette
