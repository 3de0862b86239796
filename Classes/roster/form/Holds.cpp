#include "roster/form/Holds.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/UnitList.h"
#include "foundation/GameGlobals.h"

namespace {

// The step time handed to the end of a bleed; the end does not use it.
constexpr float kBleedEndStep = 0.1f;

} // namespace

void releaseAllHolds()
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    for (Hero* fighter : liveUnits(layer->heroes)) {
        if (!fighter->isHeld || fighter->state == State::Dead)
            continue;
        fighter->removeLostBlood(kBleedEndStep);
        fighter->idle();
    }
}
