// The table of the eight game modes: one handler a mode for the whole run, stored in s_ModeHandlers in menu
// order.
#include "battle/IGameModeHandler.h"

#include "battle/Mode1v1.h"
#include "battle/ModeClone.h"
#include "battle/ModeRandomDeathmatch.h"
#include "battle/TeamModes.h"
#include "foundation/GameGlobals.h"

#include <algorithm>
#include <array>

namespace {

// The handlers, in menu order. Made on first use, so that the table is whole whichever file's start-up code
// asks for it first.
struct Handlers
{
    ModeClone clone;
    ModeRandomDeathmatch randomDeathmatch;
    Mode1v1 oneVsOne;
    Mode3v3 threeVsThree;
    Mode4v4 fourVsFour;
    Mode2v2 twoVsTwo;
    Mode5v5 fiveVsFive;
    ModeHardCore hardCore;

    std::array<IGameModeHandler*, kGameModeCount> inMenuOrder()
    {
        return {&clone, &randomDeathmatch, &oneVsOne, &threeVsThree, &fourVsFour, &twoVsTwo, &fiveVsFive, &hardCore};
    }
};

// Filled while the library loads.
[[maybe_unused]] const bool kInstalledAtLoad = (installGameModes(), true);

} // namespace

void installGameModes()
{
    static Handlers handlers;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const std::array<IGameModeHandler*, kGameModeCount> table = handlers.inMenuOrder();
    std::copy(table.begin(), table.end(), s_ModeHandlers);
}
