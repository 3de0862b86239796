#include "StanceFixture.h"

#include "core/Object.h"
#include "core/ReleasePool.h"
#include "roster/strovane/StanceFighters.h"

namespace stances_test {

// A battle that ends while states run and gates stand open leaves nothing behind: the pending timed ends go with
// the fighters, and nothing holds one of them.
TEST_F(StanceTest, StatesRunningWhenTheBattleEndsLeaveNothingBehind)
{
    engine::ReleasePool::shared().drain();
    const std::size_t before = engine::Object::liveCount();

    Kestrovan* kestrovan = hero<Kestrovan>("ImmortalKestrovan", Group::Edrevan, kHome);
    tagEntries(*kestrovan);
    engine::Weak<Dummy> summon = unit<Dummy>("Spark", Role::Mon, Group::Edrevan, kHome);
    kestrovan->monsterArray.emplace_back(summon.get());
    specialBuff(*kestrovan, 18, 1);
    Moldevar* moldevar = hero<Moldevar>("Moldevar", Group::Edrevan, kHome);
    tagEntries(*moldevar);
    specialBuff(*moldevar, 17, 1);
    Ikro* ikro = hero<Ikro>("Ikro", Group::Edrevan, kHome);
    specialBuff(*ikro, 17, 1);
    specialBuff(*ikro, 17, 1);
    ASSERT_TRUE(ikro->gateSprite);

    clearField();
    summon->removeFromParent();
    play(1.5f);
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(engine::Object::liveCount(), before);
}

} // namespace stances_test
