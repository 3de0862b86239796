// The action-state machine: the attack entry and its three kinds, skill cool-downs, the hit reactions that the
// hit test chooses (hurt, timed hold, air hurt, launch, knock-down, pull), the waits they need, and the base
// versions of the virtual life-cycle steps. `idle` and `walk` live with the per-frame update; `dead` has a file
// of its own.

#include "fighter/CharacterBase.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "core/Log.h"
#include "fighter/CharacterTables.h"
#include "fighter/Names.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "scene/Animation.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The backwards arc of a launch by its height; the last row serves every other height.
constexpr LaunchRow kLaunches[] = {
    {.height = 64, .distance = 64, .seconds = 0.8f, .arc = 64},
    {.height = 128, .distance = 128, .seconds = 1.0f, .arc = 64},
    {.height = kAnyHeight, .distance = 8, .seconds = 0.3f, .arc = 16},
};

// Heights are compared exactly, which works for the literals 64, 128 and 16 in the hit tables. 16
// has no row of its own and gets the last one: 8 back in 0.3 s.
const LaunchRow& launchFor(float height)
{
    for (const LaunchRow& row : kLaunches)
        if (row.height == height)
            return row;
    return kLaunches[std::size(kLaunches) - 1];
}

// Where an attack request copies the current attack from.
struct AttackSource
{
    ABType type;
    engine::Value CharacterBase::*value;
    std::string CharacterBase::*kind;
    int CharacterBase::*rangeX;
    int CharacterBase::*rangeY;
};

// Members are named by pointer, so one constant table serves all characters. A type without a row
// here makes attack return at once.
constexpr AttackSource kAttackSources[] = {
    {ABType::NAttack, &CharacterBase::nAttackValue, &CharacterBase::nAttackType, &CharacterBase::nAttackRangeX,
     &CharacterBase::nAttackRangeY},
    {ABType::Skill1, &CharacterBase::sAttackValue1, &CharacterBase::sAttackType1, &CharacterBase::sAttackRangeX1,
     &CharacterBase::sAttackRangeY1},
    {ABType::Skill2, &CharacterBase::sAttackValue2, &CharacterBase::sAttackType2, &CharacterBase::sAttackRangeX2,
     &CharacterBase::sAttackRangeY2},
    {ABType::Skill3, &CharacterBase::sAttackValue3, &CharacterBase::sAttackType3, &CharacterBase::sAttackRangeX3,
     &CharacterBase::sAttackRangeY3},
    {ABType::Skill4, &CharacterBase::sAttackValue4, &CharacterBase::sAttackType4, &CharacterBase::sAttackRangeX4,
     &CharacterBase::sAttackRangeY4},
    {ABType::Skill5, &CharacterBase::sAttackValue5, &CharacterBase::sAttackType5, &CharacterBase::sAttackRangeX5,
     &CharacterBase::sAttackRangeY5},
};

const AttackSource* attackSourceFor(ABType type)
{
    for (const AttackSource& source : kAttackSources)
        if (source.type == type)
            return &source;
    return nullptr;
}

// Skills 1 to 3: the flag a cast clears, the action it runs, its cool-down and the timer that ends it, and the
// HUD button that an AI-driven player clicks so that the sweep shows.
struct SkillRow
{
    ABType type;
    bool CharacterBase::*ready;
    engine::Ptr<engine::Action> CharacterBase::*action;
    unsigned CharacterBase::*cd;
    // Must set the same flag that ready names: sAttack clears the flag and schedules this call to
    // bring it back.
    void (CharacterBase::*enable)(float);
    engine::Weak<ActionButton> HudLayer::*button;
};

constexpr SkillRow kSkills[] = {
    {ABType::Skill1, &CharacterBase::isSkill1Ready, &CharacterBase::skill1Action, &CharacterBase::sAttackCD1,
     &CharacterBase::enableSkill1, &HudLayer::skill1Button},
    {ABType::Skill2, &CharacterBase::isSkill2Ready, &CharacterBase::skill2Action, &CharacterBase::sAttackCD2,
     &CharacterBase::enableSkill2, &HudLayer::skill2Button},
    {ABType::Skill3, &CharacterBase::isSkill3Ready, &CharacterBase::skill3Action, &CharacterBase::sAttackCD3,
     &CharacterBase::enableSkill3, &HudLayer::skill3Button},
};

const SkillRow* skillFor(ABType type)
{
    for (const SkillRow& row : kSkills)
        if (row.type == type)
            return &row;
    return nullptr;
}

// The two ultimates: the gauge a computer fighter pays from, the price, the flag, the state and the action.
struct UltimateRow
{
    ABType type;
    engine::Value CharacterBase::*gauge;
    // Also the threshold for readiness: when less than this is left after a cast, attack clears
    // the flag.
    unsigned cost;
    bool CharacterBase::*ready;
    State state;
    engine::Ptr<engine::Action> CharacterBase::*action;
};

constexpr UltimateRow kUltimates[] = {
    {ABType::Skill4, &CharacterBase::ckr, kUltimate1Cost, &CharacterBase::isSkill4Ready, State::OAttack1,
     &CharacterBase::skill4Action},
    {ABType::Skill5, &CharacterBase::ckr2, kUltimate2Cost, &CharacterBase::isSkill5Ready, State::OAttack2,
     &CharacterBase::skill5Action},
};

const UltimateRow* ultimateFor(ABType type)
{
    for (const UltimateRow& row : kUltimates)
        if (row.type == type)
            return &row;
    return nullptr;
}

// The guard of an ally "Mirdra" whose heal buff runs, and of her own puppets standing beside her.
constexpr std::string_view kGuardName = "Mirdra";
constexpr std::string_view kGuardPuppetName = "Parents";
constexpr float kGuardReach = 288;
// Measured in x alone, like kGuardReach; y plays no part in either test.
constexpr float kPuppetGuardReach = 48;

// The still poses of a hold without the hurt action, tried in order; the first that is loaded shows.
constexpr std::string_view kAirHoldPose = "_AirHurt_02";
constexpr std::string_view kHoldPose = "_Hurt_02";
constexpr std::string_view kHoldPoseFallbacks[] = {"_AirHurt_01", "_AirHurt_001"};
constexpr float kHoldPoseSeconds = 0.1f;

constexpr float kAirFreezeSeconds = 0.2f;
constexpr float kPullSeconds = 0.2f;
constexpr float kPullStepX = 16;
constexpr float kPullStepY = 8;
// The rate of the actions that a special-state swap rebuilds.
constexpr std::uint16_t kSwapFps = 10;
constexpr int kBrastienSwapState = 18;

// A finished run of the action, then the call; an action that never ends (or none) leaves just the call.
engine::Sequence* thenCall(engine::Action* action, std::function<void()> call)
{
    return createSequence(dynamic_cast<engine::FiniteTimeAction*>(action), CallFunc::create(std::move(call)));
}

HudLayer* hud()
{
    GameLayer* layer = getGameLayer();
    return layer ? layer->getHudLayer() : nullptr;
}

} // namespace

namespace {

// Whether the "Mirdra" guard refuses a reaction of the victim; with counterAttack, a puppet that guards her and
// has skill 3 ready strikes back first.
bool guarded(CharacterBase& victim, bool counterAttack)
{
    // The buff covers characters of her group within 288, herself at distance 0 included. This
    // path returns before the puppets are looked at, so it sets off no counter-attack.
    if (GameLayer* layer = getGameLayer()) {
        for (Hero* ally : liveUnits(layer->heroes))
            if (ally->group == victim.group && ally->name == kGuardName && ally->state != State::Dead &&
                ally->healBuffTime != 0 && std::fabs(ally->getPositionX() - victim.getPositionX()) <= kGuardReach)
                return true;
    }
    if (victim.name != kGuardName)
        return false;
    bool refused = false;
    const SummonList puppets = victim.monsterArray; // a counter-attack may change the list
    // Goes on after the first guard found, so each puppet that passes the tests and has skill 3
    // ready strikes back.
    for (const auto& entry : puppets) {
        CharacterBase* puppet = entry.get();
        if (!puppet || puppet->name != kGuardPuppetName || puppet->specialState != 0 ||
            puppet->state == State::SAttack || puppet->state == State::Dead ||
            std::fabs(puppet->getPositionX() - victim.getPositionX()) > kPuppetGuardReach)
            continue;
        if (counterAttack && puppet->isSkill3Ready)
            puppet->attack(ABType::Skill3);
        // A puppet guards whether or not it could strike: with skill 3 cooling down it still
        // refuses the reaction.
        refused = true;
    }
    return refused;
}

// Plays an attack's action; a unit without its frames would stand in the attack for ever, so it stands idle.
void runAttack(CharacterBase& character, engine::Action* action)
{
    if (action)
        character.runAction(action);
    else
        character.idle();
}

// The player leaves its "back in idle" state; the battle layer waits for the next idle.
void clearSkillFinish(const CharacterBase& character)
{
    if (GameLayer* layer = getGameLayer(); layer && character.isPlayer())
        layer->setSkillFinish(false);
}

} // namespace

// Copies the value, kind and ranges of the chosen attack into the current attack, which the hit
// test reads, then hands over to nAttack, sAttack or oAttack.
void CharacterBase::attack(ABType type)
{
    GameLayer* layer = getGameLayer();
    // The player's normal attack waits until the battle layer's skill-finish flag is set; skills,
    // ultimates and an active form do not wait for it.
    if (isPlayer() && type == ABType::NAttack && !isFormActive && layer && !layer->getSkillFinish())
        return;
    const AttackSource* source = attackSourceFor(type);
    if (!source)
        return;

    if (const SkillRow* skill = skillFor(type); skill && isPlayer() && isControlled) {
        if (HudLayer* hudLayer = hud())
            if (ActionButton* button = (hudLayer->*skill->button).get())
                button->click();
    }
    if (const UltimateRow* ultimate = ultimateFor(type); ultimate && (isNotPlayer() || isAIDriven)) {
        engine::Value& gauge = this->*ultimate->gauge;
        // The values are unsigned, so a gauge below the price goes to 0 instead of wrapping round.
        // With a price of 100, a gauge of 250 falls to 150 and the flag stays; the next cast
        // leaves 50 and clears it.
        const unsigned left = gauge.asUnsigned() >= ultimate->cost ? gauge.asUnsigned() - ultimate->cost : 0;
        gauge = left;
        if (left < ultimate->cost)
            this->*ultimate->ready = false;
    }

    currentAttackValue = static_cast<int>((this->*source->value).asUnsigned());
    currentAttackType = this->*source->kind;
    currentAttackRangeX = this->*source->rangeX;
    currentAttackRangeY = this->*source->rangeY;

    if (type == ABType::NAttack)
        nAttack();
    else if (skillFor(type))
        sAttack(type);
    else
        oAttack(type);
}

void CharacterBase::nAttack()
{
    if (state != State::Idle && state != State::Walk)
        return;
    if (isFlyingForm && !isFormActive)
        return;
    clearSkillFinish(*this);
    // A projectile keeps its running actions, and the attack plays beside them.
    if (isNotBullet())
        stopAllActions();
    state = State::NAttack;
    constexpr std::uint16_t kFastAttackFps = 10;
    // The quick version is built anew at 10 frames a second for a unit with this gear in special
    // state 0; creeps and other special states use the prepared action.
    engine::Action* action = isNotFlog() && isGear00Ready && specialState == 0
                                 ? createAnimation2(nAttackArray, kFastAttackFps, Playback::OnceThenIdle)
                                 : nAttackAction.get();
    runAttack(*this, action);
}

void CharacterBase::sAttack(ABType type)
{
    if (!isFreeState())
        return;
    if (!isVisible)
        endStealth();
    stopAllActions();
    const SkillRow* skill = skillFor(type);
    if (!skill)
        return;
    if (this->*skill->ready) {
        state = State::SAttack;
        clearSkillFinish(*this);
        runAttack(*this, (this->*skill->action).get());
    }
    // Flag and timer go together: the row's enable call sets the flag again after the cool-down,
    // which is in seconds, so 15 means 15 s.
    this->*skill->ready = false;
    scheduleOnce(skill->enable, static_cast<float>(this->*skill->cd));
}

// Does not read the ready flag, so the caller must know that the ultimate may be used. Computer
// fighters have paid for it in attack by now.
void CharacterBase::oAttack(ABType type)
{
    if (!isFreeState())
        return;
    const UltimateRow* ultimate = ultimateFor(type);
    if (!ultimate)
        return;
    clearSkillFinish(*this);
    if (!isVisible)
        endStealth();
    stopAllActions();
    // Which ultimate runs matters to the hit rules: hardHurt refuses OAttack2, while OAttack1 is
    // covered by the ultimate rule of the fighter table.
    state = ultimate->state;
    runAttack(*this, (this->*ultimate->action).get());
}

// These three are the timer callbacks named in kSkills.
void CharacterBase::enableSkill1(float) { isSkill1Ready = true; }
void CharacterBase::enableSkill2(float) { isSkill2Ready = true; }
void CharacterBase::enableSkill3(float) { isSkill3Ready = true; }

// Starts the plain hurt and tells whether it began, which the pull to the master depends on. Being
// in Hurt is no obstacle: a new hit starts the hurt action over.
bool CharacterBase::hurt()
{
    if (!isFreeState() && state != State::Hurt)
        return false;
    // A plain hurt asks the guard without a counter-attack; holds and launches pass true.
    if (isHeld || suppressHurt || isArmored || guarded(*this, false))
        return false;
    clearSkillFinish(*this);
    state = State::Hurt;
    stopAllActions();
    // Without a hurt action the character stays in Hurt until the next operation, as its data asks.
    if (hurtAction)
        runAction(thenCall(hurtAction, [this] { idle(); }));
    return true;
}

// Holds the victim for a time and tells whether the hold began. The delay of ms starts after the
// hurt action or still pose, so the whole hold lasts longer than ms.
bool CharacterBase::hardHurt(int ms, HoldSwitches switches)
{
    const bool airborne = state == State::Jump || state == State::Float || state == State::KnockDown;
    // Without the held switch a victim in a jump, launch or knock-down is left alone.
    if (airborne && !switches.held)
        return false;
    if (state == State::OAttack2 || state == State::Dead || state == State::AirHurt)
        return false;
    if (isHeld || suppressHurt || isArmored)
        return false;
    // Comes before stopAllActions, which would otherwise cut the arc short and leave the victim in
    // mid-air.
    if (switches.held && (state == State::Float || state == State::Jump))
        land();
    if (guarded(*this, true))
        return false;

    clearSkillFinish(*this);
    // The holder is whoever was recorded last, so setLastAttacker must have run for this hit.
    if (switches.held)
        sticker = lastAttacker.get();
    if (switches.hidden) {
        Node::setVisible(false);
        // The flag counts as much as the picture: acceptAttack ignores a victim while it is false.
        isVisible = false;
        if (engine::Sprite* ground = shadow.get())
            ground->setVisible(false);
    }
    state = State::Hurt;
    stopAllActions();

    std::vector<engine::FiniteTimeAction*> steps;
    if (switches.hurtAction) {
        steps.push_back(dynamic_cast<engine::FiniteTimeAction*>(hurtAction.get()));
    } else {
        // Set for a still pose but not with the hurt action. While it is set, hurt, hardHurt,
        // floatUP and absorb refuse.
        isHeld = true;
        // A held stun tries _AirHurt_02, _AirHurt_01 and _AirHurt_001 in that order; other still
        // holds begin with _Hurt_02.
        std::vector<std::string> poses{name +
                                       std::string(switches.held && switches.stunMark ? kAirHoldPose : kHoldPose)};
        for (std::string_view fallback : kHoldPoseFallbacks)
            poses.push_back(name + std::string(fallback));
        engine::SpriteFrame* pose = nullptr;
        for (const std::string& frameName : poses)
            if ((pose = ::getSpriteFrame(frameName)))
                break;
        if (pose) {
            auto* still = engine::create<engine::Animation>(std::vector<engine::SpriteFrame*>{pose}, kHoldPoseSeconds);
            steps.push_back(still ? engine::Animate::create(still) : nullptr);
        } else {
            engine::messageBox(poses.back(), "Not found hard hurt frame");
            engine::log("Not found hard hurt frame %s", poses.back().c_str());
        }
    }
    if (switches.stunMark)
        steps.push_back(CallFunc::create([this] { setSkillEffect("stun"); }));
    // The float divisor keeps the fraction: 1500 ms becomes 1.5 s.
    steps.push_back(engine::create<engine::DelayTime>(static_cast<float>(ms) / 1000.0f));
    steps.push_back(CallFunc::create([this] { idle(); }));
    // A missing hurt action or still leaves a null step, which has to go before the sequence is
    // built.
    std::erase(steps, nullptr);
    if (auto* hold = engine::create<engine::Sequence>(steps))
        runAction(hold);
    return true;
}

void CharacterBase::airHurt()
{
    if (state != State::Float && state != State::AirHurt)
        return;
    clearSkillFinish(*this);
    // A second hit starts the freeze over. With hits at 0 s and 0.15 s the release comes at 0.35
    // s; without the unschedule the first timer would let go at 0.2 s.
    if (state == State::AirHurt) {
        if (airHurtAction)
            stopAction(airHurtAction);
        unschedule(&CharacterBase::resumePauseStuff);
    }
    state = State::AirHurt;
    // Started before the pause, so it is frozen along with the launch arc.
    if (airHurtAction)
        runAction(airHurtAction);
    // The whole character freezes in the air, its launch included, and then falls on.
    pauseActions();
    scheduleOnce(&CharacterBase::resumePauseStuff, kAirFreezeSeconds);
}

void CharacterBase::floatUP(float height, Launch launch)
{
    // The low launch spares a victim in a skill; the two higher ones pass AlsoInSkill and break
    // the skill off.
    if (state == State::SAttack && launch != Launch::AlsoInSkill)
        return;
    if (state == State::Jump || state == State::Float || state == State::OAttack1 || state == State::OAttack2 ||
        state == State::AirHurt || state == State::Dead)
        return;
    if (isHeld || suppressHurt || isArmored || guarded(*this, true))
        return;
    clearSkillFinish(*this);
    state = State::Float;
    stopAllActions();
    // Stored before the arc begins: groundY in the hit test uses it as the lane of a launched
    // victim.
    originY = getPositionY();

    // Example: height 64 at x 300, facing right, lands at x 236 after 0.8 s with a peak of 64;
    // facing left, at x 364. y ends where it began.
    const LaunchRow& row = launchFor(height);
    // Away from the way the victim faces: a victim facing left flies to +x.
    const float x = getPositionX() + (charFlip ? row.distance : -row.distance);
    auto* arc = engine::create<engine::JumpTo>(row.seconds, engine::Vec2(x, getPositionY()), row.arc, 1u);
    // The arc ends in knockDown, whose stopAllActions also ends the floatAction that runs beside
    // it.
    floatUpAction = createSequence(arc, CallFunc::create([this] { knockDown(); }));
    runAction(floatUpAction);
    if (floatAction)
        runAction(floatAction);
}

void CharacterBase::absorb(engine::Vec2 point, Pull pull)
{
    if (!isFreeState() || isArmored || isHeld)
        return;
    clearSkillFinish(*this);
    state = State::Hurt;
    engine::Sequence* pulled = nullptr;
    if (pull == Pull::AllTheWay) {
        stopAllActions();
        // The move and the hurt action run side by side, and idle follows the hurt action, not the
        // move.
        runAction(engine::create<engine::MoveTo>(kPullSeconds, point));
        pulled = thenCall(hurtAction, [this] { idle(); });
    } else {
        const engine::Vec2 at = getPosition();
        // A fixed step of 16 by 8, whatever the distance: from (100, 50) with the point at (40,
        // 90) it ends at (84, 58).
        const engine::Vec2 step(at.x > point.x ? at.x - kPullStepX : at.x + kPullStepX,
                                at.y > point.y ? at.y - kPullStepY : at.y + kPullStepY);
        pulled =
            createSequence(engine::create<engine::MoveTo>(kPullSeconds, step), CallFunc::create([this] { idle(); }));
    }
    if (pulled)
        runAction(pulled);
}

// Called at the end of the launch arc. The state test keeps a dead victim dead and a fall in
// progress from starting over.
void CharacterBase::knockDown()
{
    if (state == State::KnockDown || state == State::Dead)
        return;
    state = State::KnockDown;
    stopAllActions();
    if (knockDownAction)
        runAction(knockDownAction);
}

// Undoes the hidden switch of hardHurt in the same three places: picture, flag and shadow.
void CharacterBase::reCatched(float)
{
    Node::setVisible(true);
    isVisible = true;
    if (engine::Sprite* ground = shadow.get())
        ground->setVisible(true);
}

// Polled on the catching object after a catch that bleeds. It stays while a live fighter is held
// by a holder of its name; the match is by name, so a namesake's victim counts too.
void CharacterBase::getSticker(float)
{
    if (GameLayer* layer = getGameLayer()) {
        for (Hero* fighter : liveUnits(layer->heroes)) {
            CharacterBase* holder = fighter->sticker.get();
            if (holder && holder->name == name && fighter->isHeld)
                return;
        }
    }
    unschedule(&CharacterBase::getSticker);
    dealloc();
}

// Gives resumeActions the signature of a timer callback, which airHurt can schedule and cancel.
void CharacterBase::resumePauseStuff(float) { resumeActions(); }

void CharacterBase::removeSelf(float) { dealloc(); }

void CharacterBase::checkActionFinish(float)
{
    if (getNumberOfRunningActions() != 0)
        return;
    // The ending is itself a running action. A poll left on would find it finished later and begin
    // it again.
    unschedule(&CharacterBase::checkActionFinish);
    stopAllActions();
    constexpr float kCreepFadeSeconds = 0.5f;
    // Null for other units, whose ending is then the death action and the removal.
    auto* fade = isFlog() ? engine::create<engine::FadeOut>(kCreepFadeSeconds) : nullptr;
    if (auto* ending = createSequence(dynamic_cast<engine::FiniteTimeAction*>(deadAction.get()), fade,
                                      CallFunc::create([this] { dealloc(); })))
        runAction(ending);
}

void CharacterBase::changeAction2()
{
    // The current attack numbers hold until the next attack call copies its own; the rebuilt skill
    // 2 action stays for later casts.
    if (name == "Delgrath") {
        currentAttackValue = static_cast<int>(spcAttackValue2.asUnsigned());
        setAttackType(spcAttackType2);
        currentAttackRangeX = spcAttackRangeX2;
        currentAttackRangeY = spcAttackRangeY2;
        skill2Action = createAnimation(spcAttack2Array, kSwapFps, Playback::OnceThenIdle);
    } else if (name == "Brastien" && specialState == kBrastienSwapState) {
        hurtAction = createAnimation(extraArray2, kSwapFps, Playback::OnceThenIdle);
    }
}

// Lowers def but stops at 0: 100 less 30 gives 70, while 100 less 100 or more gives 0.
void CharacterBase::resetDefenseValue(int amount) { def = def > 0 && def > amount ? def - amount : 0; }

namespace {

// Locks or unlocks the HUD's ultimate buttons for the player's fighter; any other character has none.
void setUltimateLocks(const CharacterBase& character, bool first, bool second, bool locked)
{
    HudLayer* hudLayer = character.isPlayer() ? hud() : nullptr;
    if (!hudLayer)
        return;
    const std::pair<bool, ActionButton*> buttons[] = {{first, hudLayer->skill4Button.get()},
                                                      {second, hudLayer->skill5Button.get()}};
    for (auto [wanted, button] : buttons) {
        // A button that was not asked for keeps its state, so the single-button calls do not
        // disturb the other ultimate.
        if (!wanted || !button)
            continue;
        if (locked)
            button->setLock();
        else
            button->unLock();
    }
}

} // namespace

void CharacterBase::lockOugisButtons() { setUltimateLocks(*this, true, true, true); }
void CharacterBase::unlockOugisButtons() { setUltimateLocks(*this, true, true, false); }
void CharacterBase::lockSkill4Button() { setUltimateLocks(*this, true, false, true); }
void CharacterBase::unlockSkill4Button() { setUltimateLocks(*this, true, false, false); }
void CharacterBase::lockSkill5Button() { setUltimateLocks(*this, false, true, true); }
void CharacterBase::unlockSkill5Button() { setUltimateLocks(*this, false, true, false); }

// -- Base versions of the life-cycle steps ---------------------------------------------------------------------

void CharacterBase::doAI()
{
    // The flag and the timer belong together; takeMind undoes both when the player takes over the
    // victim.
    isAIDriven = true;
    schedule(&CharacterBase::setAI, kAITickSeconds);
}

void CharacterBase::changeAction() {}

// Also the timer call that takeMind schedules for a master holding its pose. This base version
// just returns the special state to 0.
void CharacterBase::resumeAction(float) { specialState = 0; }

void CharacterBase::setActionResume() {}

// Does nothing in the base, so the removal that getSticker, removeSelf and checkActionFinish ask
// for depends on an override.
void CharacterBase::dealloc() {}

void CharacterBase::reborn(float)
{
    // What a revival means is left to the game mode; without a handler nothing happens.
    if (IGameModeHandler* handler = getGameModeHandler())
        handler->onCharacterReborn(this);
}

// Empty, so the ticks that doAI schedules have no effect unless a derived class overrides this.
void CharacterBase::setAI(float) {}
