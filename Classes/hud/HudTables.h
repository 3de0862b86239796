#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "fighter/Types.h"

#include <climits>

class ActionButton;
class HudLayer;

// The rule tables of the HUD and its widgets. The rows are in the source files that use them.

// One action button of the HUD: the member that holds it, its frame (the fighter's name followed by the frame
// when nameFirst is set), its kind. kHudButtons in HudLayer_build.cpp, in the order they are built; positions
// follow the layout there.
struct HudButtonRow
{
    engine::Weak<ActionButton> HudLayer::*button;
    const char* frame;
    bool nameFirst;
    ABType type;
};

// A streak banner: for a kill with earlier kills of the same killer in the burst between minEarlier and
// maxEarlier and a kill count between minKills and maxKills (all inclusive), its picture and voice. The first
// matching row wins. kStreakBanners in HudLayer_reports.cpp.
struct StreakBannerRow
{
    int minEarlier;
    int maxEarlier;
    unsigned minKills;
    unsigned maxKills;
    const char* picture;
    const char* voice;
};
constexpr int kNoMostEarlier = INT_MAX;
constexpr unsigned kNoMostKills = UINT_MAX;

// What an ultimate button's ready sign does at a chakra step.
enum class ReadySign : std::uint8_t
{
    Hide,
    Show, // shown and blinking, unless the button is locked
    Keep,
};

// One step of an ultimate button's chakra display: for chakra c in [from, to), the step sprite turns to stepAngle
// and the fill to −(fillStart + (c − from) / span × fillSweep) degrees. kChakraSteps in ActionButton_chakra.cpp.
struct ChakraStepRow
{
    ABType button;
    unsigned from;
    unsigned to;
    float stepAngle;
    float fillStart;
    float fillSweep;
    float span;
    ReadySign ready;
};
constexpr unsigned kNoChakraCap = UINT_MAX;

// One of the joystick's eight directions: for the finger's angle a in degrees (positive below the centre), the
// row whose bounds hold it (each bound inclusive or not) gives the direction. The first matching row wins; an
// angle no row holds (not a number) keeps the last direction. kJoyDirections in JoyStick.cpp.
struct JoyDirectionRow
{
    float low;
    bool lowInclusive;
    float high;
    bool highInclusive;
    engine::Vec2 direction;
};
