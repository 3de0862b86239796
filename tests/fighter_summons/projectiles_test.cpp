// Projectiles: where each name starts and how it flies, the side shots of "HugeSRK", the marked kunai's end, the
// flame trap and its reveal, and masters that leave before their projectiles do.

#include "SummonsStage.h"

#include <optional>

namespace fighter_summons {
namespace {

// Fires projectiles from casters and fighters of the shared stage through setBullet or setTrap,
// moves time on by hand where timing matters, and looks at what is left in the battle.
class ProjectileTest : public SummonsStage
{
protected:
    // The one projectile in flight, retained so that its end can be looked at after it left the battle.
    engine::Ptr<Bullet> onlyBullet()
    {
        const std::vector<Bullet*> flying = children<Bullet>();
        // A wrong count is recorded as a failure and the helper goes on, since an ASSERT cannot
        // stand in a function that returns a value. With no projectile the result is null; with
        // several it is the first.
        EXPECT_EQ(flying.size(), 1u);
        return flying.empty() ? nullptr : engine::Ptr<Bullet>(flying.front());
    }
};

// Expected flight of one name. The test looks 0.1 s before and 0.05 s after the given seconds, so
// a row fails if the flight ends too early or too late by more than that.
struct FlightCase
{
    const char* name;
    bool facingLeft;
    engine::Vec2 start;
    engine::Vec2 end;
    float seconds;
    float scale;
    engine::Vec2 anchor;
};

// A firer at (500, 100), 60 high in its unit data and 60 points tall as a sprite (half: 30).
TEST_F(ProjectileTest, EachNameStartsFliesAndLeavesByItsRow)
{
    const engine::Vec2 centre{0.5f, 0.5f};
    const engine::Vec2 bottom{0.5f, 0};
    // Facing left mirrors the x offset: 532 is 32 to the right of 500, 468 is 32 to the left. A
    // start height of 130 is the firer's 100 plus half its sprite. "Tower7" flies vertically, and
    // there the facing picks the direction: from 130 up to 322 when facing right, down to -62 when
    // facing left, 192 points either way.
    const FlightCase cases[] = {
        {"PaperSrk", true, {468, 152}, {276, 152}, 2, 0.8f, centre},
        {"PaperSpear", false, {568, 142}, {760, 142}, 2, 0.8f, centre},
        {"FlyKnife", false, {532, 130}, {756, 130}, 1, 0.8f, centre},
        {"QuelvastKunai", true, {458, 130}, {262, 130}, 1, 0.8f, centre},
        {"Ardevolt", false, {542, 100}, {738, 100}, 1, 1, bottom},
        {"Tower7", false, {532, 130}, {532, 322}, 2, 1, centre},
        {"Tower7", true, {468, 130}, {468, -62}, 2, 1, centre},
        {"Tower1", false, {532, 130}, {724, 130}, 2, 1, centre}, // not a tower name: the last row
        {"Pebble", true, {468, 130}, {276, 130}, 2, 1, centre},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.facingLeft ? " facing left" : " facing right"));
        Caster* firer = caster("Firer", Group::Edrevan, {500, 100}, c.facingLeft);
        firer->height = 60;
        firer->setBullet(c.name);
        engine::Ptr<Bullet> shot = onlyBullet();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->role, Role::Bullet);
        EXPECT_EQ(shot->master.get(), firer);
        EXPECT_EQ(shot->charFlip, c.facingLeft);
        EXPECT_EQ(shot->getZOrder(), -100);
        EXPECT_FLOAT_EQ(shot->getScale(), c.scale);
        EXPECT_EQ(shot->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(shot->getPositionX(), c.start.x);
        EXPECT_FLOAT_EQ(shot->getPositionY(), c.start.y);
        EXPECT_EQ(shot->getState(), State::NAttack);
        EXPECT_EQ(shot->getCoin(), 50u);

        seconds(c.seconds - 0.1f);
        EXPECT_EQ(shot->getParent(), battle.get()) << "still flying";
        seconds(0.15f);
        EXPECT_EQ(shot->getParent(), nullptr) << "removed at the end of its flight";
        EXPECT_NEAR(shot->getPositionX(), c.end.x, 0.01f);
        EXPECT_NEAR(shot->getPositionY(), c.end.y, 0.01f);
        // The marked kunai does join its firer's list while it flies, so for that row this shows
        // that its end took it out again.
        EXPECT_TRUE(firer->monsterArray.empty());
        firer->removeFromParent();
    }
}

TEST_F(ProjectileTest, HugeShotSendsTwoSideShotsAndWaitsBeforeAttacking)
{
    Caster* boss = caster("Boss", Group::Edrevan, {100, 100});
    Caster* firer = caster("Firer", Group::Edrevan, {300, 100});
    firer->master = boss;
    firer->height = 90;
    firer->skillBuffValue = 300;

    firer->setBullet("HugeSRK");
    engine::Ptr<Bullet> main = onlyBullet();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->getPosition(), engine::Vec2(376, 145));
    EXPECT_EQ(main->master.get(), boss) << "a firer with a master fires for it";
    EXPECT_EQ(main->getNAttackValue(), 500u) << "200 from the file and the skill buff's 300";
    EXPECT_EQ(main->getState(), State::Idle);

    seconds(0.2f);
    std::vector<Bullet*> shots = children<Bullet>();
    ASSERT_EQ(shots.size(), 3u);
    // Index 0 is the main shot; the count asserted above keeps these indices in range. The side
    // shots are retained because they are read again after they have left the battle.
    std::vector<engine::Ptr<Bullet>> sides{shots[1], shots[2]};
    const float sideYs[] = {168, 122};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sides[i]->getPosition(), engine::Vec2(376, sideYs[i]));
        EXPECT_EQ(sides[i]->getZOrder(), 300);
        EXPECT_EQ(sides[i]->master.get(), firer) << "the side shots belong to the firer itself";
        EXPECT_EQ(sides[i]->getNAttackValue(), 500u);
        EXPECT_FLOAT_EQ(sides[i]->getScale(), 0.8f);
    }

    seconds(0.32f); // 0.52 s after the main shot, 0.32 s after the side shots
    EXPECT_EQ(main->getState(), State::NAttack);
    EXPECT_EQ(sides[0]->getState(), State::Idle);
    // Now the side shots are 0.52 s old, the age at which the main shot was seen attacking, so a
    // shot's wait runs from its own start.
    seconds(0.2f);
    EXPECT_EQ(sides[0]->getState(), State::NAttack);
    EXPECT_EQ(sides[1]->getState(), State::NAttack);

    seconds(0.35f); // 1.07 s: the main shot's 1 s flight is over; the side shots still fly 352 points
    EXPECT_EQ(main->getParent(), nullptr);
    EXPECT_NEAR(main->getPositionX(), 600, 0.01f);
    EXPECT_EQ(sides[0]->getParent(), battle.get());
    seconds(0.2f);
    EXPECT_EQ(sides[0]->getParent(), nullptr);
    EXPECT_NEAR(sides[0]->getPositionX(), 728, 0.01f);

    // Other names get no bonus from the skill buff.
    firer->setBullet("FlyKnife");
    // onlyBullet needs the three earlier shots gone, so this stands after their flights. With the
    // buff's 300 the value would be 420.
    EXPECT_EQ(onlyBullet()->getNAttackValue(), 120u);
}

// The marked kunai: its end while its thrower uses a skill turns skill 2 into the special attack and starts it,
// aimed at where the kunai landed at the height it was thrown from.
TEST_F(ProjectileTest, MarkedKunaiEndStartsTheSpecialAttackOnlyDuringASkill)
{
    for (const bool inSkill : {true, false}) {
        SCOPED_TRACE(inSkill ? "thrower in a skill" : "thrower idle");
        Fighter* thrower = fighter("Delgrath", Group::Edrevan, {500, 100});
        thrower->setBullet("QuelvastKunai");
        engine::Ptr<Bullet> kunai = onlyBullet();
        ASSERT_TRUE(kunai);
        EXPECT_TRUE(listed(*thrower, kunai.get()));
        EXPECT_FLOAT_EQ(kunai->originY, 100);
        thrower->setPositionY(120); // the thrower moves; the mark keeps the height it was thrown from
        if (inSkill)
            thrower->state = State::SAttack;
        // Starting from not ready gives the idle pass its meaning: a kunai that readied skill 2
        // without a skill in use would show up as true at the end.
        thrower->isSkill2Ready = false;

        seconds(1.05f);
        EXPECT_EQ(kunai->getParent(), nullptr);
        EXPECT_FALSE(listed(*thrower, kunai.get()));
        if (inSkill) {
            // The throw starts at 542 and covers 196 points, so it lands at x 738. The y is
            // originY, 100, not the kunai's flying height of 130 nor the thrower's new 120.
            EXPECT_EQ(thrower->markPoint, engine::Vec2(738, 100));
            // The state was SAttack before the kunai ended, so it is the attack value of 900 below
            // that tells the special attack from no new attack.
            EXPECT_EQ(thrower->getState(), State::SAttack) << "skill 2 started at once";
            EXPECT_EQ(thrower->currentAttackValue, 900) << "as the special attack 2";
        } else {
            EXPECT_EQ(thrower->markPoint, engine::Vec2());
            EXPECT_EQ(thrower->getState(), State::Idle);
            EXPECT_FALSE(thrower->isSkill2Ready);
        }
        removeUnit(battle->heroes, thrower);
        thrower->removeFromParent();
    }
}

// Projectiles hold their master weakly: a master that leaves first leaves them flying, and their end touches
// nothing that is gone. A kunai thrown by a character with a master leaves the thrower's list too.
TEST_F(ProjectileTest, MasterLeavingBeforeItsProjectilesEnd)
{
    Caster* boss = caster("Boss", Group::Edrevan, {100, 100});
    Caster* thrower = caster("Thrower", Group::Edrevan, {500, 100});
    // With a master the kunai has two links: its master is boss, yet the thrower lists it. Its end
    // has to clear the thrower's list although its master is someone else.
    thrower->master = boss;
    thrower->setBullet("QuelvastKunai");
    engine::Ptr<Bullet> kunai = onlyBullet();
    EXPECT_EQ(kunai->master.get(), boss);
    EXPECT_TRUE(listed(*thrower, kunai.get()));
    seconds(1.05f);
    EXPECT_EQ(kunai->getParent(), nullptr);
    EXPECT_FALSE(listed(*thrower, kunai.get())) << "the thrower's list lets go as well as the master's";

    thrower->setBullet("QuelvastKunai");
    thrower->setBullet("PaperSrk");
    // This is the state in which a kunai's end acts on its thrower, so the kunai ends on the path
    // that would reach for it.
    thrower->state = State::SAttack;
    engine::Weak<CharacterBase> gone(thrower);
    std::vector<engine::Weak<Bullet>> shots;
    for (Bullet* shot : children<Bullet>())
        shots.emplace_back(shot);
    ASSERT_EQ(shots.size(), 2u);
    thrower->removeFromParent();
    boss->removeFromParent();
    frames(1);
    drain();
    // The rest shows something only if the thrower has really been destroyed, so the test stops
    // here if anything still holds it.
    ASSERT_EQ(gone.get(), nullptr);
    for (const auto& shot : shots)
        EXPECT_EQ(shot->master.get(), nullptr);
    seconds(2.1f);
    EXPECT_TRUE(children<Bullet>().empty());
}

struct FlameCase
{
    const char* caster;
    bool facingLeft;
    std::optional<engine::Vec2> target;
    std::vector<engine::Vec2> flames;
    float life;
    engine::Vec2 anchor;
};

TEST_F(ProjectileTest, FlameTrapLayoutsAndLives)
{
    // "Kestrovan" lays three flames 112 points in front, two at 80 and one at 48, mirrored when it
    // faces left: 612 becomes 388. "ImmortalKestrovan" lays a cross, 60 points to either side and
    // 32 up and down, centred on its target at (800, 90) if it has one, else on itself at (500,
    // 100).
    const FlameCase cases[] = {
        {"Kestrovan",
         false,
         std::nullopt,
         {{612, 148}, {612, 124}, {612, 100}, {580, 132}, {580, 108}, {548, 122}},
         2.5f,
         {0.5f, 0.5f}},
        {"Kestrovan",
         true,
         std::nullopt,
         {{388, 148}, {388, 124}, {388, 100}, {420, 132}, {420, 108}, {452, 122}},
         2.5f,
         {0.5f, 0.5f}},
        {"ImmortalKestrovan",
         true,
         engine::Vec2(800, 90),
         {{800, 122}, {740, 90}, {800, 90}, {860, 90}, {800, 58}},
         4,
         {0.5f, 0}},
        {"ImmortalKestrovan",
         false,
         std::nullopt,
         {{500, 132}, {440, 100}, {500, 100}, {560, 100}, {500, 68}},
         4,
         {0.5f, 0}},
    };
    for (const FlameCase& c : cases) {
        SCOPED_TRACE(std::string(c.caster) + (c.target ? " with a target" : ""));
        Caster* layer = caster(c.caster, Group::Edrevan, {500, 100}, c.facingLeft);
        Caster* target = nullptr;
        if (c.target) {
            target = caster("Target", Group::Dunvorth, *c.target);
            layer->mainTarget = target;
        }
        layer->setTrap("Velkhoma");
        std::vector<engine::Ptr<Bullet>> flames;
        for (Bullet* flame : children<Bullet>())
            flames.emplace_back(flame);
        ASSERT_EQ(flames.size(), c.flames.size());
        for (std::size_t i = 0; i < flames.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(flames[i]->getPosition(), c.flames[i]);
            EXPECT_EQ(flames[i]->getAnchorPoint(), c.anchor);
            EXPECT_EQ(flames[i]->getZOrder(), -static_cast<int>(c.flames[i].y));
            // The flames are Bullet objects but carry the role of a summoned object, unlike the
            // shots of setBullet above with Role::Bullet.
            EXPECT_EQ(flames[i]->role, Role::Mon);
            EXPECT_EQ(flames[i]->master.get(), layer);
            EXPECT_EQ(flames[i]->getState(), State::NAttack);
        }
        seconds(c.life - 0.1f);
        EXPECT_EQ(children<Bullet>().size(), c.flames.size()) << "flames do not move or end early";
        EXPECT_EQ(flames[0]->getPosition(), c.flames[0]);
        // At 0.1 s past its life a flame is still in the battle, playing its death; at 0.4 s past,
        // after the next step, it must be gone.
        seconds(0.2f);
        EXPECT_EQ(children<Bullet>().size(), c.flames.size()) << "each plays its death first";
        seconds(0.3f);
        EXPECT_TRUE(children<Bullet>().empty());
        layer->mainTarget = nullptr;
        layer->removeFromParent();
        if (target)
            target->removeFromParent();
    }
}

TEST_F(ProjectileTest, FlameTrapRevealsHiddenEnemiesWithinReachOrBehind)
{
    // One hidden fighter and whether the trap must reveal it. dx is its offset from the layer at x
    // 1000, negative behind it.
    struct Hidden
    {
        const char* name;
        Group group;
        float dx;
        State state;
        bool revealed;
    };
    // The last two rows stand 50 points in front, nearer than the revealed fighter at 100, so
    // distance cannot be what keeps them hidden.
    const Hidden hidden[] = {
        {"Pelthira", Group::Dunvorth, 100, State::Idle, true}, // its own stealth end is cancelled
        {"Tazmel", Group::Dunvorth, -500, State::Idle, true},  // behind the caster, at any distance
        {"Tazmel", Group::Dunvorth, 300, State::Idle, false},  // beyond reach in front
        {"Tazmel", Group::Dunvorth, 50, State::Hurt, false},   // hurt: stays hidden
        {"Tazmel", Group::Edrevan, 50, State::Idle, false},    // the caster's own side
    };
    Caster* layer = caster("Kestrovan", Group::Edrevan, {1000, 100});
    std::vector<Fighter*> fighters;
    for (const Hidden& h : hidden) {
        Fighter* f = fighter("Tazmel", h.group, {1000 + h.dx, 100});
        f->name = h.name;
        f->state = h.state;
        // The character's isVisible flag and the node's own visibility are separate values, so
        // both are hidden here and both are checked below.
        f->isVisible = false;
        f->setVisible(false);
        f->setOpacity(0);
        // 30 s is far more than the test lasts, so the call is still pending at the end unless the
        // reveal cancels it.
        f->scheduleOnce(&CharacterBase::disableBuff, 30);
        fighters.push_back(f);
    }
    layer->setTrap("Velkhoma");
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE(std::string(hidden[i].name) + " at " + std::to_string(hidden[i].dx));
        EXPECT_EQ(fighters[i]->isVisible, hidden[i].revealed);
        // The isVisible field hides the node's method of the same name, so the method is reached
        // through the base class.
        EXPECT_EQ(static_cast<engine::Node*>(fighters[i])->isVisible(), hidden[i].revealed);
        if (hidden[i].revealed) {
            EXPECT_EQ(fighters[i]->getOpacity(), 255);
        }
    }
    EXPECT_FALSE(fighters[0]->isScheduled(&CharacterBase::disableBuff));
    EXPECT_TRUE(fighters[1]->isScheduled(&CharacterBase::disableBuff)) << "only the named fighters' ends go";
}

TEST_F(ProjectileTest, OtherTrapNamesGoToTheClassHook)
{
    struct Trapper : Caster
    {
        void onSetTrap(const std::string& trap) override { traps.push_back(trap); }
        std::vector<std::string> traps;
    };
    auto* trapper = engine::create<Trapper>();
    battle->addChild(trapper);
    trapper->setTrap("Pitfall");
    EXPECT_EQ(trapper->traps, std::vector<std::string>{"Pitfall"});
    EXPECT_TRUE(children<Bullet>().empty());
}

} // namespace
} // namespace fighter_summons
