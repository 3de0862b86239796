/*
 * Turns a mode or a lock style into a picture path; mode 7 gives "GameMode/8.png".
 */
#include "screens/GameModeData.h"

#include <fmt/format.h>

namespace mode_pictures {

std::string button(GameMode mode) { return fmt::format("GameMode/{}.png", static_cast<int>(mode) + 1); }

std::string lockMask(bool lockStyle) { return lockStyle ? "GameMode/chain_mask2.png" : "GameMode/chain_mask.png"; }

} // namespace mode_pictures
