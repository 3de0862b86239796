/*
 * Decides what an attack does to the character it is aimed at. acceptAttack first drops friends
 * and hidden, dead or invincible victims (one piercing attack excepted), then takes one of three
 * routes: tower, projectile or direct attack. A direct attack picks a row by hit kind from the
 * creep or fighter table, react carries it out, and the damage follows. The last attacker is
 * recorded before the reaction, because hardHurt takes the holder of a caught victim from it. The
 * attacker's suppressHurt doubles as a mark that its catch, pull or mind transfer is spent.
 */
#include "action/Composite.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/UnitList.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "fighter/CharacterBase.h"
#include "fighter/CharacterTables.h"
#include "fighter/HPBarTables.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CCShake.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace reaction;

// hardHurt sets isHeld when hurtAction is off, so this hold and the next leave the victim open to
// a further hurt, hold or launch.
constexpr HoldSwitches kHurtHold{.hurtAction = true};
constexpr HoldSwitches kStunHold{.hurtAction = true, .stunMark = true};
// The showing again is left to reCatched, so each catch row with this switch also sets
// recatchAfter.
constexpr HoldSwitches kHiddenHold{.hidden = true};
constexpr HoldSwitches kHeldHold{.held = true};
constexpr HoldSwitches kHeldStunHold{.held = true, .stunMark = true};

// The launches and pulls, one rule for creeps and fighters.
constexpr ReactionRow kLaunch{.hitKinds = {"f_hit", "bf_hit"},
                              .faceAttacker = true,
                              .reaction = Reaction::Launch,
                              .launchHeight = 64,
                              .launch = Launch::AlsoInSkill};
// The height also selects the arc in launchFor: 128 throws the victim 128 back in 1.0 s, where 64
// throws it 64 back in 0.8 s.
constexpr ReactionRow kHighLaunch{.hitKinds = {"f2_hit"},
                                  .faceAttacker = true,
                                  .reaction = Reaction::Launch,
                                  .launchHeight = 128,
                                  .launch = Launch::AlsoInSkill};
// Unlike the two launches above, this one leaves a victim alone that is in the middle of a skill.
constexpr ReactionRow kLowLaunch{.hitKinds = {"b_hit"},
                                 .faceAttacker = true,
                                 .reaction = Reaction::Launch,
                                 .launchHeight = 16,
                                 .launch = Launch::NotInSkill};
constexpr ReactionRow kPullAllTheWay{.hitKinds = {"ab_hit"}, .reaction = Reaction::PullAllTheWay};
constexpr ReactionRow kPullOneStep{.hitKinds = {"s_hit"}, .reaction = Reaction::PullOneStep};

// A fighter's launch: a victim in its first ultimate is launched only by an attacker in an ultimate.
constexpr ReactionRow underUltimateRule(ReactionRow row)
{
    row.ultimateRule = true;
    return row;
}

// A creep's reaction to each hit kind.
constexpr ReactionRow kCreepReactions[] = {
    {.hitKinds = {"o_hit"}, .knock = 48, .knockEvenArmored = true, .knockDirection = true, .reaction = Reaction::Hurt},
    {.hitKinds = {"ac_hit"}, .reaction = Reaction::AirHurt},
    kLaunch,
    kHighLaunch,
    kLowLaunch,
    kPullAllTheWay,
    kPullOneStep,
};

// A fighter's (or clone's) reaction to each hit kind.
constexpr ReactionRow kFighterReactions[] = {
    {.hitKinds = {"l_hit"}, .knock = 32, .reaction = Reaction::Hurt},
    {.hitKinds = {"c_hit", "bc_hit"}, .knock = 1, .reaction = Reaction::Hurt, .extra = Hearts},
    {.hitKinds = {"ts_hit"}, .knock = 1, .reaction = Reaction::Hurt, .extra = PullToMaster},
    {.hitKinds = {"sl_hit"}, .knock = 1, .reaction = Reaction::Hurt, .extra = Slow},
    {.hitKinds = {"ac_hit"}, .reaction = Reaction::AirHurtElseHurt},
    {.hitKinds = {"o_hit"},
     .knock = 48,
     .knockDirection = true,
     .ultimateRule = true,
     .reaction = Reaction::Hold,
     .holdMs = 500,
     .hold = kHurtHold},
    {.hitKinds = {"o2_hit"},
     .knock = 1,
     .knockDirection = true,
     .reaction = Reaction::Hold,
     .holdMs = 1000,
     .hold = kStunHold},
    {.hitKinds = {"ob_hit"},
     .knock = 1,
     .knockDirection = true,
     .reaction = Reaction::Hold,
     .holdMs = 2000,
     .hold = kStunHold,
     .extra = DamageOverTime},
    {.hitKinds = {"ct_hit"}, .ultimateRule = true, .reaction = Reaction::Catch},
    underUltimateRule(kLaunch),
    underUltimateRule(kHighLaunch),
    underUltimateRule(kLowLaunch),
    kPullAllTheWay,
    kPullOneStep,
};

// The catching hits, by attacker and master; the first row that fits wins.
constexpr CatchRow kCatches[] = {
    {.attackers = {"Tesselm", "Dalvorix", "SorvanetET", "Tolvarek", "Dalvorix2"},
     .holdMs = 3000,
     .hold = kHiddenHold,
     .recatchAfter = 2.9f},
    {.attackers = {"SandBall"}, .holdMs = 1000, .hold = kHiddenHold, .recatchAfter = 0.9f},
    {.attackers = {"PemsaHand"},
     .masterRule = MasterRule::Named,
     .masters = {"Tedrovin"},
     .holdMs = 6000,
     .hold = kHeldHold,
     .place = CatchPlace::OnAttacker,
     .dy = 1,
     .bleeds = true},
    {.attackers = {"QuanRen", "PemsaBom"},
     .masterRule = MasterRule::Named,
     .masters = {"Tedrovin"},
     .holdMs = 3000,
     .hold = kHeldHold,
     .place = CatchPlace::OnAttacker,
     .dy = 1},
    {.masterRule = MasterRule::Named,
     .masters = {"Phendrox", "Volmeth"},
     .holdMs = 3000,
     .hold = kHeldHold,
     .place = CatchPlace::OnAttacker,
     .dx = 2,
     .dy = -2},
    {.masterRule = MasterRule::Named,
     .masters = {"Mirdra"},
     .holdMs = 2000,
     .hold = kHeldHold,
     .place = CatchPlace::OnAttacker,
     .dx = 2,
     .dy = -2},
    {.attackers = {"TulvessaPath"},
     .masterRule = MasterRule::Named,
     .masters = {"Brastien"},
     .holdMs = 2000,
     .hold = kHeldHold,
     .place = CatchPlace::ByFacing,
     .dx = 30,
     .dy = 10},
    {.attackers = {"Ikro", "RockIkro"},
     .masterRule = MasterRule::None,
     .holdMs = 1000,
     .hold = kHiddenHold,
     .recatchAfter = 1.1f},
    {.attackers = {"Threlmo"},
     .masterRule = MasterRule::None,
     .knock = 1,
     .holdMs = 1500,
     .hold = kHeldStunHold,
     .place = CatchPlace::InFront,
     .dx = 28,
     .dy = 1},
    {.attackers = {"Vesk"},
     .masterRule = MasterRule::None,
     .knock = 1,
     .holdMs = 1000,
     .hold = kHurtHold,
     .marksCaught = false},
};

// Attackers that catch every victim they reach, caught one or not.
constexpr Names kCatchEveryVictim = {"Dalvorix"};

// The piercing attack: an invincible victim is hit by it all the same.
constexpr const char* kPiercer = "Pramvold";

// A normal attack with one of these hit kinds does not touch a tower by its front quarter.
constexpr Names kNoTowerHalfBoxKinds = {"f_hit", "c_hit", "o_hit", "b_hit", "bc_hit"};
// Attacks other than the normal one reach a tower with this kind alone, tested by distance instead
// of by box.
constexpr const char* kTowerReachKind = "n_hit";
constexpr const char* kNormalAttack = "nAttack";
constexpr const char* kAllRoundAttack = "aAttack";

// A tower's shake: this long and strong, then a pause before the next may start.
constexpr float kTowerShakeSeconds = 0.1f;
constexpr float kTowerShakeStrength = 2;
constexpr float kTowerShakePause = 0.5f;

// The damage over time of "ob_hit".
constexpr int kBurnPerHit = 1000;
constexpr float kBurnTickSeconds = 1;
constexpr float kBurnEndSeconds = 5;
constexpr const char* kBurnEffect = "dhBuff";
constexpr const char* kBurnHitKind = "ob_hit";

// The slow of "sl_hit".
constexpr float kSlowCheckSeconds = 3;

// The pull of "ts_hit" to the front of the attacker's master.
constexpr const char* kPullsEveryVictim = "FakeDelgrath";
constexpr float kPullFront = 48;
constexpr float kWidePullFront = 64;
constexpr float kWidePullLift = 2;

// The hearts of "Threlmo" and the stages of "Brastien".
constexpr const char* kHearts = "Threlmo";
constexpr const char* kStages = "Brastien";
constexpr int kMostStages = 3;
constexpr const char* kHeartFrame = "Heart_Effect_{:02d}";
constexpr const char* kTrapName = "Traps";
constexpr std::size_t kMostObjectsForUltimate = 2;
constexpr unsigned kUltimateLevel = 2;

// The bleed of the shadow hand.
constexpr const char* kBleeder = "Tedrovin";
constexpr int kBleedPerTick = 400;
constexpr float kBleedTickSeconds = 1;
constexpr float kBleedSeconds = 6;
constexpr float kStickerCheckSeconds = 0.1f;
constexpr const char* kBleedHitKind = "c_hit";

// The projectiles that end their flight on a fighter, and the one that takes the fighter's mind.
constexpr Names kStopOnFighter = {"QuelvastKunai", "Ardevolt"};
constexpr const char* kMindTaker = "Ardevolt";
constexpr std::uint16_t kMindTakerFps = 10;
constexpr float kMindTransferSeconds = 15;

// The ground y of a character for the vertical test.
float groundY(const CharacterBase& unit, bool airborneToo)
{
    // In these states the drawn y follows an arc. originY, which floatUP stores at take-off, keeps
    // a launched victim in the lane it left, so height does not carry it out of reach.
    bool airborne = unit.state == State::Float || unit.state == State::Jump || unit.state == State::AirHurt;
    return airborne && airborneToo ? unit.originY : unit.getPositionY();
}

bool isVictimAirborne(const CharacterBase& unit) { return unit.state == State::Float || unit.state == State::AirHurt; }

// The reach test: horizontal (all round for "aAttack" when allowed, else in the way the attacker faces) and
// vertical. The directional test marks the victim's struck side.
bool inReach(const CharacterBase& attacker, CharacterBase& victim, bool allRoundAllowed, bool groundYs)
{
    float dx = attacker.getPositionX() - victim.getPositionX();
    // Measured from centre to centre, so half of each width is added: range 50 with widths 40 and
    // 60 reaches 50 + 20 + 30 = 100.
    float reach = static_cast<float>(attacker.currentAttackRangeX) + attacker.getContentSize().width / 2 +
                  victim.getContentSize().width / 2;
    float attackerY = groundYs && attacker.state == State::Jump ? attacker.originY : attacker.getPositionY();
    float victimY = groundY(victim, groundYs);
    if (std::fabs(victimY - attackerY) > static_cast<float>(attacker.currentAttackRangeY))
        return false;
    // Returns before the sides are marked, so an all-round hit leaves hitFromLeft and hitFromRight
    // as they were.
    if (allRoundAllowed && attacker.currentAttackType == kAllRoundAttack)
        return std::fabs(dx) <= reach;
    // Unflipped means facing right, so the victim must lie at a larger x: attacker at 100, victim
    // at 160 gives dx -60. Both comparisons are strict; at equal x, or at exactly the full reach,
    // a directional attack misses.
    if (!attacker.charFlip) {
        if (!(dx < 0 && -dx < reach))
            return false;
        victim.hitFromLeft = true;
    } else {
        if (!(dx > 0 && dx < reach))
            return false;
        victim.hitFromRight = true;
    }
    return true;
}

HudLayer* hudOf(GameLayer* battle) { return battle ? battle->getHudLayer() : nullptr; }

std::size_t liveObjectsBut(const CharacterBase& fighter, std::string_view excluded)
{
    std::size_t count = 0;
    for (const auto& entry : fighter.monsterArray)
        if (entry && entry->name != excluded)
            ++count;
    return count;
}

// "c_hit" and "bc_hit" on a victim held by the attacker's own kind add a heart or a stage.
void applyHearts(CharacterBase& attacker, const CharacterBase& victim)
{
    // hardHurt sets sticker for a hold with the held switch. A victim without a holder yields no
    // heart and no stage.
    CharacterBase* holder = victim.sticker.get();
    if (!holder)
        return;
    if (attacker.name == kHearts) {
        if (holder->name == kHearts && holder->specialStateCount < kMaxHearts) {
            ++attacker.specialStateCount;
            // The new count names the frame: 2 picks Heart_Effect_02. Without the sprite or the
            // frame the count still stands.
            if (engine::Sprite* display = attacker.heartEffect.get())
                if (engine::SpriteFrame* frame = getSpriteFrameFormatted(kHeartFrame, attacker.specialStateCount))
                    display->setSpriteFrame(frame);
        }
        // Checked even when this hit added no heart. One heart is enough to open the player's
        // first ultimate, provided that no more than two live summons other than traps are out and
        // the lv condition holds.
        HudLayer* hud = hudOf(getGameLayer());
        if (attacker.isPlayer() && attacker.specialStateCount >= 1 && hud &&
            liveObjectsBut(attacker, kTrapName) <= kMostObjectsForUltimate && attacker.lv >= kUltimateLevel)
            if (ActionButton* first = hud->skill4Button.get())
                first->unLock();
    } else if (attacker.name == kStages && holder->name == kStages && holder->specialStateCount < kMostStages) {
        ++attacker.specialStateCount;
    }
}

// "ts_hit" after a hurt: the victim is put before the attacker's master.
void pullToMaster(CharacterBase& attacker, CharacterBase& victim)
{
    bool wide = attacker.name == kPullsEveryVictim;
    if (attacker.suppressHurt && !wide)
        return;
    // Set before the master is looked up, so an attempt without a master spends the pull too.
    // While it is set, the attacker itself also refuses hurt, hardHurt and floatUP.
    attacker.suppressHurt = true;
    CharacterBase* owner = attacker.getMaster();
    if (!owner)
        return;
    float front = wide ? kWidePullFront : kPullFront;
    // In front means the way the master faces: with the master at x 100 the victim lands at 148,
    // or at 52 when the master is flipped. The wide pull gives 164 or 36.
    victim.setPosition(owner->getPositionX() + (owner->charFlip ? -front : front),
                       owner->getPositionY() + (wide ? kWidePullLift : 0));
    engine::NotificationCenter::shared().postNotification(kUpdateMapNotice, &victim);
    victim.reorderInBattle();
}

void slow(CharacterBase& victim)
{
    // Works from normal speed alone. A victim already slowed, or moving at some other speed, keeps
    // that speed and gets no new timer.
    if (victim.walkSpeed != kNormalWalkSpeed)
        return;
    victim.walkSpeed = kSlowWalkSpeed;
    victim.schedule(&CharacterBase::disableDebuff, kSlowCheckSeconds);
}

void burn(CharacterBase& victim)
{
    // With a debuffEffect already present the hit adds to the value, so 1000 becomes 2000 without
    // a second effect or tick timer.
    if (victim.debuffEffect) {
        victim.dehealBuffValue += kBurnPerHit;
    } else {
        victim.dehealBuffValue = kBurnPerHit;
        victim.setBuffEffect(kBurnEffect);
        victim.schedule(&CharacterBase::dehealBuff, kBurnTickSeconds);
    }
    victim.scheduleOnce(&CharacterBase::disableBuff, kBurnEndSeconds);
}

bool catchFits(const CatchRow& row, const CharacterBase& attacker)
{
    // An empty attacker list accepts any name and leaves the master rule to decide, as in the rows
    // for Phendrox, Volmeth and Mirdra.
    if (!row.attackers.empty() && !row.attackers.contains(attacker.name))
        return false;
    const CharacterBase* owner = attacker.getMaster();
    switch (row.masterRule) {
    case MasterRule::Any:
        return true;
    case MasterRule::None:
        return owner == nullptr;
    case MasterRule::Named:
        return owner && row.masters.contains(owner->name);
    }
    return false;
}

// "ct_hit": the catch that fits the attacker, while it has caught nobody yet.
void tryCatch(CharacterBase& attacker, CharacterBase& victim)
{
    if (attacker.suppressHurt && !kCatchEveryVictim.contains(attacker.name))
        return;
    const CatchRow* row = nullptr;
    // Example: QuanRen whose master is Tedrovin passes over the first three rows and takes the
    // fourth, a 3000 ms hold on the attacker's spot with y + 1.
    for (const CatchRow& candidate : kCatches)
        if (catchFits(candidate, attacker)) {
            row = &candidate;
            break;
        }
    if (!row)
        return;
    if (row->knock != 0 && !victim.isArmored)
        victim.setKnockLength(row->knock);
    // A refused hold ends the catch here: the victim is not moved or bled, and the attacker keeps
    // its one catch for another.
    if (!victim.hardHurt(row->holdMs, row->hold))
        return;
    // Vesk's row leaves the flag alone, so that attacker can hold one victim after another.
    if (row->marksCaught)
        attacker.suppressHurt = true;

    engine::Vec2 at = attacker.getPosition();
    switch (row->place) {
    case CatchPlace::Stays:
        break;
    case CatchPlace::OnAttacker:
        victim.setPosition(at.x + row->dx, at.y + row->dy);
        break;
    case CatchPlace::InFront:
        // A flipped attacker at x 200 puts the victim at 200 - 28 = 172. Note the sign of dy: it
        // is added in the case above, subtracted in this one and the next.
        victim.setPosition(at.x + (attacker.charFlip ? -row->dx : row->dx), at.y - row->dy);
        victim.charFlip = !attacker.charFlip;
        victim.setFlipX(victim.charFlip);
        break;
    case CatchPlace::ByFacing:
        // Moves from the victim's own place and by its own facing: unflipped at (100, 80) it goes
        // to (130, 70).
        victim.setPosition(victim.getPositionX() + (victim.charFlip ? -row->dx : row->dx),
                           victim.getPositionY() - row->dy);
        break;
    }
    if (row->place != CatchPlace::Stays)
        victim.reorderInBattle();
    if (row->recatchAfter > 0)
        victim.scheduleOnce(&CharacterBase::reCatched, row->recatchAfter);
    if (row->bleeds) {
        // With its actions stopped the attacker waits on getSticker, which asks for its removal
        // once no live fighter is held by its name.
        attacker.stopAllActions();
        attacker.schedule(&CharacterBase::getSticker, kStickerCheckSeconds);
        CharacterBase* owner = attacker.getMaster();
        // An id is kept instead of a pointer, so lostBlood looks the master up anew at each tick.
        // -1 stands for no source and makes the ticks do nothing.
        victim.bleedSourceId = owner ? owner->charId : -1;
        victim.bleedDamage = kBleedPerTick;
        victim.schedule(&CharacterBase::lostBlood, kBleedTickSeconds);
        victim.scheduleOnce(&CharacterBase::removeLostBlood, kBleedSeconds);
    }
}

// One reaction row on the victim.
void react(const ReactionRow& row, CharacterBase& attacker, CharacterBase& victim)
{
    // Turned first because floatUP throws the victim against the way it faces: once it faces the
    // attacker, it flies away from it.
    if (row.faceAttacker)
        victim.autoFlip(&attacker);
    // hardHurt refuses OAttack2 but lets OAttack1 through, so without this test a hold or catch
    // would break into a first ultimate.
    if (row.ultimateRule && victim.state == State::OAttack1 && attacker.state != State::OAttack1 &&
        attacker.state != State::OAttack2)
        return; // the victim keeps its ultimate and only takes the damage
    // Armor normally cancels the push; the creep row for o_hit gives its 48 regardless.
    if (row.knock != 0 && (row.knockEvenArmored || !victim.isArmored))
        victim.setKnockLength(row.knock);
    if (row.knockDirection)
        victim.setKnockDirection(attacker.charFlip);
    // Does not depend on the reaction below: a held victim refuses hurt, yet it is held victims
    // that yield hearts.
    if (row.extra & Hearts)
        applyHearts(attacker, victim);

    bool started = false;
    switch (row.reaction) {
    case Reaction::None:
        break;
    case Reaction::Hurt:
        started = victim.hurt();
        break;
    case Reaction::AirHurtElseHurt:
        if (isVictimAirborne(victim)) {
            victim.airHurt();
        } else {
            if (!victim.isArmored)
                victim.setKnockLength(1);
            started = victim.hurt();
        }
        break;
    case Reaction::AirHurt:
        victim.airHurt();
        break;
    case Reaction::Launch:
        victim.floatUP(row.launchHeight, row.launch);
        break;
    case Reaction::PullAllTheWay:
        victim.absorb(attacker.getPosition(), Pull::AllTheWay);
        break;
    case Reaction::PullOneStep:
        victim.absorb(attacker.getPosition(), Pull::OneStep);
        break;
    case Reaction::Hold:
        started = victim.hardHurt(row.holdMs, row.hold);
        break;
    case Reaction::Catch:
        tryCatch(attacker, victim);
        break;
    }
    // A victim that refused the hurt, for example through armor, stays where it is. The slow and
    // the burn below do not look at started and apply all the same.
    if ((row.extra & PullToMaster) && started)
        pullToMaster(attacker, victim);
    if (row.extra & Slow)
        slow(victim);
    if (row.extra & DamageOverTime)
        burn(victim);
}

// The first row with the kind wins, and the pointer leads into the static table. Null means no
// reaction, which leaves a direct attack with its damage alone.
template<std::size_t N> const ReactionRow* reactionFor(const ReactionRow (&rows)[N], const std::string& hitKind)
{
    for (const ReactionRow& row : rows)
        if (row.hitKinds.contains(hitKind))
            return &row;
    return nullptr;
}

// The burn row of the fighter table, which a projectile applies whatever its victim.
const ReactionRow& burnRow() { return *reactionFor(kFighterReactions, kBurnHitKind); }

// A mind-taking projectile hands its victim to its master.
void takeMind(CharacterBase& projectile, CharacterBase& victim)
{
    CharacterBase* owner = projectile.getMaster();
    // A shot still flying when its master died takes no mind: that death has ended its master's controls, and
    // nothing would end this one.
    if (!owner || owner->state == State::Dead)
        return;
    engine::Ptr<CharacterBase> master = owner;
    victim.isControlled = true;
    victim.setController(master.get());
    // A master still in its second ultimate holds a pose after the transfer, armored but open to
    // hits, with resumeAction due after 15 s.
    if (master->state == State::OAttack2) {
        master->stopAllActions();
        if (engine::Action* pose =
                master->createAnimation(master->spcAttack1Array.get(), kMindTakerFps, Playback::Once))
            master->runAction(pose);
        master->scheduleOnce(&CharacterBase::resumeAction, kMindTransferSeconds);
        master->isArmored = true;
        master->isInvincible = false;
    }
    GameLayer* battle = getGameLayer();
    HudLayer* hud = hudOf(battle);
    if (master->isPlayer()) {
        victim.unschedule(&CharacterBase::setAI);
        victim.isAIDriven = false;
        if (battle) {
            battle->currentPlayer = &victim;
            battle->controlledFighter = &victim;
        }
        if (hud)
            hud->updateSkillButtons();
        victim.idle();
    }
    if (victim.isPlayer()) {
        victim.doAI();
        if (hud)
            hud->isInputLocked = true;
    }
    victim.changeGroup();
}

} // namespace

engine::Rect CharacterBase::setHitBox() const { return getBoundingBox(); }

// The quarter in front with the larger y: at (200, 50) with size 80 x 100 it spans x 200 to 240
// and y 100 to 150; flipped, x 160 to 200.
engine::Rect CharacterBase::setHalfBox() const
{
    engine::Size size = getContentSize();
    float x = charFlip ? getPositionX() - size.width / 2 : getPositionX();
    return {x, getPositionY() + size.height / 2, size.width / 2, size.height / 2};
}

// Runs on the victim. An object that is no character, null included, is ignored. The hooks
// onAcceptAttack, onBulletHit and onHit can each stop the hit at a different point.
void CharacterBase::acceptAttack(engine::Object* object)
{
    auto* found = dynamic_cast<CharacterBase*>(object);
    if (!found || found == this)
        return; // only characters attack
    // Both stay valid to the end of the hit, whatever it kills or removes.
    engine::Ptr<CharacterBase> attacker = found;
    engine::Ptr<CharacterBase> self = this;

    bool piercing = attacker->name == kPiercer && attacker->state == State::OAttack2;
    // isVisible is also cleared by a hidden hold, so a victim caught that way cannot be struck
    // until it is shown again.
    if (group == attacker->group || !isVisible || (isInvincible && !piercing) || state == State::Dead)
        return;
    const std::string& hitKind = attacker->getEffectType();

    // Towers take damage but no reaction, and this route records no last attacker.
    if (isTower()) {
        bool hit = false;
        // A normal attack of kind l_hit is tested with the attacker's front quarter; one of kind
        // f_hit skips this and, not being n_hit, misses the tower.
        if (attacker->currentAttackType == kNormalAttack && !kNoTowerHalfBoxKinds.contains(hitKind))
            hit = setHitBox().intersects(attacker->setHalfBox());
        else if (hitKind == kTowerReachKind)
            hit = inReach(*attacker, *this, false, false);
        if (!hit || !onAcceptAttack(attacker.get()))
            return;
        setDamage(attacker.get());
        // On a tower attackHit means that a shake is running; on an attacker it means that it has
        // hit. The damage is dealt before this test, so hits during a shake still count.
        if (!attackHit) {
            attackHit = true;
            // Weak, since the tower itself runs the action: the callback neither keeps it alive
            // nor touches it once it is gone.
            engine::Weak<CharacterBase> tower = this;
            runAction(createSequence(CCShake::createWithStrength(kTowerShakeSeconds, kTowerShakeStrength, 0),
                                     engine::create<engine::DelayTime>(kTowerShakePause), CallFunc::create([tower] {
                                         if (CharacterBase* unit = tower.get())
                                             unit->disableShack();
                                     })));
        }
        return;
    }

    if (attacker->isBullet()) {
        // Two separate tests: reach gives the last attacker and the burn, touching boxes give the
        // damage. A shot can pass one without the other.
        bool reached = inReach(*attacker, *this, true, true);
        bool touched = setHitBox().intersects(attacker->setHitBox());
        if ((!reached && !touched) || !onAcceptAttack(attacker.get()))
            return;
        if (reached) {
            attacker->attackHit = true;
            setLastAttacker(attacker.get());
            if (hitKind == kBurnHitKind)
                react(burnRow(), *attacker, *this);
        }
        if (!touched || !onBulletHit(attacker.get()))
            return;
        setDamage(attacker.get());
        // Asked after the damage: a fighter that this shot has put in state Dead neither stops it
        // nor loses its mind to it.
        if (kStopOnFighter.contains(attacker->name) && isPlayerOrCom() && isNotGuardian() && state != State::Dead) {
            attacker->stopAllActions();
            attacker->dealloc();
            if (attacker->name == kMindTaker && !attacker->suppressHurt) {
                attacker->suppressHurt = true;
                takeMind(*attacker, *this);
            }
        }
        return;
    }

    if (!inReach(*attacker, *this, true, true) || !onAcceptAttack(attacker.get()))
        return;
    attacker->attackHit = true;
    // Needed before react: hardHurt copies lastAttacker into the victim's sticker, which
    // applyHearts and getSticker read.
    setLastAttacker(attacker.get());
    const ReactionRow* row = nullptr;
    if (isFlog())
        row = reactionFor(kCreepReactions, hitKind);
    else if (isPlayerOrCom() || isClone())
        row = reactionFor(kFighterReactions, hitKind);
    if (row)
        react(*row, *attacker, *this);
    // Damage comes after the reaction, because a victim already in state Dead would refuse hurts,
    // holds and launches. onHit decides about the damage alone.
    if (onHit(attacker.get()))
        setDamage(attacker.get());
}

void CharacterBase::disableShack()
{
    if (GameLayer* battle = getGameLayer())
        battle->setScreenShaking(false);
    // Lets the tower's next hit start a new shake.
    if (isTower())
        attackHit = false;
}

void CharacterBase::lostBlood(float dt)
{
    (void)dt;
    if (bleedSourceId == -1)
        return;
    CharacterBase* source = nullptr;
    // Matches both id and name among the live fighters, so a bleed whose source has left finds
    // nothing.
    if (GameLayer* battle = getGameLayer())
        for (Hero* hero : liveUnits(battle->heroes))
            if (hero->charId == bleedSourceId && hero->name == kBleeder) {
                source = hero;
                break;
            }
    ENGINE_ASSERT(source, "Not found Tedrovin");
    if (!source)
        return;
    engine::Ptr<CharacterBase> self = this;
    setLastAttacker(source);
    setDamage(source, kBleedHitKind, bleedDamage, charFlip);
    if (isPlayer())
        if (GameLayer* battle = getGameLayer())
            battle->setHPLose(getHpPercent());
}

void CharacterBase::removeLostBlood(float dt)
{
    (void)dt;
    bleedDamage = 0;
    // Resets the id as well as the timer, so a stray call of lostBlood returns at once.
    bleedSourceId = -1;
    unschedule(&CharacterBase::lostBlood);
}

// False rejects the hit before damage, reaction and last attacker; the struck side may already be
// marked.
bool CharacterBase::onAcceptAttack(CharacterBase* attacker)
{
    (void)attacker;
    return true;
}

bool CharacterBase::onHit(CharacterBase* attacker)
{
    (void)attacker;
    return true;
}

// Asked for a projectile whose box touches the victim. False withholds the damage and what follows
// it, but not a burn already applied.
bool CharacterBase::onBulletHit(CharacterBase* projectile)
{
    (void)projectile;
    return true;
}
