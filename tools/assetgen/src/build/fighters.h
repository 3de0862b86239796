#pragma once
// Drawing a fighter's frames from its kit.
#include "build/kit.h"
#include "image/sheet.h"

#include <memory>
#include <set>

namespace assetgen {

// Figure units to texture pixels: a figure of 100 units stands 64 points.
inline constexpr double kUnitPx = 1.28;

// The canvas a fighter's frame is drawn on, in texture pixels, and where its
// feet stand on it. Frames are trimmed to what is drawn and placed by their
// body box, so the canvas only bounds the drawing: the room below the feet is
// for the falling poses, whose head and weapon swing down past the ground
// line, and the wider side is ahead, for blows and bursts that reach far.
struct FrameCanvas
{
    int w, h;
    double feetX, feetY;
};
inline constexpr FrameCanvas kFrameCanvas{480, 420, 200, 286};

struct LoadedKits
{
    std::unique_ptr<LuaState> lua;
    std::vector<Kit> kits;
};
// Runs one description file and reads every fighter and creep it declares.
LoadedKits loadFighterFile(const fs::path& content, const fs::path& file);

// Checks a written sheet against the unit files that use it: every frame a
// frame list names must be in the sheet. Throws ContentError naming the unit.
void checkFrames(const Kit& kit, const fs::path& out);

// The unit files that a call-up event ("setMon", "setBullet", "setTrap") may
// mean, in the folders the game looks in; none for any other event.
std::vector<std::string> unitsCalledUp(const Event& e);
// Why the event calls up a unit that is not among the made outputs, or "".
std::string unitCallError(const Event& e, const std::set<std::string>& made);

// Every frame of the kit, trimmed, in animation order.
std::vector<TrimmedFrame> drawKit(LuaState& lua, const Kit& kit);

} // namespace assetgen
