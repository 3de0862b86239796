#include "fighter/Monster.h"

#include "fighter/Flights.h"
#include "fighter/Names.h"
#include "fighter/UnitData.h"

#include "battle/GameLayer.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include "core/Array.h"

#include <fmt/format.h>

namespace {

// Every summoned object is worth this many coins.
constexpr unsigned kMonsterCoins = 50;

constexpr std::uint16_t kIdleFps = 5;
constexpr std::uint16_t kActionFps = 10;

constexpr std::size_t kWalkEntry = 1;

// Names whose normal attack ends in its last frame instead of going back to idle.
constexpr Names kAttackEndsInItself{"Pemsa", "PemsaHand", "WislenSRK", "WislenSRK2", "Kubi"};
// Names that play their death before they leave.
constexpr Names kDieAndGo{"WislenSRK", "WislenSRK2"};
constexpr Names kShadowParts{"Pemsa", "PemsaHand"};
// Teleport marks: the last one to go gives the skill back to its master.
constexpr Names kMarks{"QuelvastMark", "QuelvastMark2"};
constexpr const char* kMarkSkillFrame = "Delgrath_skill1.png";

} // namespace

Monster* Monster::create() { return engine::create<Monster>(); }

Monster::~Monster() = default;

bool Monster::init()
{
    if (!engine::Sprite::init())
        return false;
    setAnchorPoint({0.5f, 0});
    scheduleUpdate();
    return true;
}

void Monster::setID(const std::string& unitName, Role unitRole, Group unitGroup)
{
    clearActionData();
    name = unitName;
    role = unitRole;
    group = unitGroup;

    engine::Ptr<engine::Array> units = engine::create<engine::Array>();
    // The reader names an unreadable file in its own message box; the object then stands without frames.
    if (units && KTools::readXMLToArray(fmt::format("Unit/Mon/{}.xml", unitName), *units)) {
        AttackData unit;
        readData(unitdata::data(*units, unitdata::kUnitEntry), unit);
        setMaxHPValue(unit.value, BarRefresh::No);
        setHPValue(unit.value, BarRefresh::No);
        height = unit.rangeY;
        walkSpeed = static_cast<int>(unit.cd);

        idleArray = unitdata::frames(*units, unitdata::kUnitEntry);
        walkArray = unitdata::frames(*units, kWalkEntry);
        deadArray = unitdata::frames(*units, unitdata::kDeadEntry);
        nAttackArray = unitdata::frames(*units, unitdata::kNAttackEntry);

        unitdata::readNormalAttack(*this, *units);
    }
    ckr = 0u;
    ckr2 = 0u;
    setCoin(kMonsterCoins);
    initAction();
}

void Monster::initAction()
{
    if (idleArray)
        setIdleAction(createAnimation(idleArray, kIdleFps, Playback::Forever));
    if (walkArray)
        setWalkAction(createAnimation(walkArray, kActionFps, Playback::Forever));
    if (deadArray)
        setDeadAction(createAnimation(deadArray, kActionFps, Playback::Once));
    if (nAttackArray)
        setNAttackAction(createAnimation(nAttackArray, kActionFps,
                                         kAttackEndsInItself.contains(name) ? Playback::Once : Playback::OnceThenIdle));
}

void Monster::setDirectMove(int distance, float seconds, bool comeBack)
{
    runAction(flights::straight(this, distance, seconds, comeBack, flights::Axis::X));
}

void Monster::setEaseIn(int distance, float rate) { runAction(flights::eased(this, distance, rate)); }

namespace {

// The mark's master gets its skill 1 back after its cool-down; the player's button shows the skill again.
void giveSkillBack(CharacterBase& owner)
{
    owner.isSkill1Ready = false;
    owner.setActionResume();
    owner.scheduleOnce(&CharacterBase::enableSkill1, static_cast<float>(owner.sAttackCD1));
    if (!owner.isPlayer())
        return;
    GameLayer* layer = getGameLayer();
    HudLayer* hud = layer ? layer->getHudLayer() : nullptr;
    if (ActionButton* button = hud ? hud->skill1Button.get() : nullptr) {
        if (getSpriteFrame(kMarkSkillFrame))
            button->setMarkSprite(kMarkSkillFrame);
        ++button->pressCount;
    }
    if (layer)
        layer->clearDoubleClick();
}

} // namespace

void Monster::dealloc()
{
    stopAllActions();
    unschedule(&CharacterBase::setAI);
    state = State::Dead;

    auto* death = dynamic_cast<engine::FiniteTimeAction*>(deadAction.get());
    if (kDieAndGo.contains(name)) {
        if (death)
            runAction(createSequence(death, CallFunc::create([this] { removeFromParent(); })));
        else
            removeFromParent();
        return;
    }
    if (kMarks.contains(name)) {
        if (CharacterBase* owner = master.get()) {
            giveSkillBack(*owner);
            // Every mark of this name goes, this one included.
            owner->removeAllMonAndCleanup(name);
        }
        // A mark that was in no list of its master's still leaves.
        if (getParent())
            removeFromParent();
        return;
    }
    // The owner's list is the one the object joined; the other link's list may hold it too when the placing
    // character had a master of its own, so both let go.
    CharacterBase* owner = name == "SmallSlug" ? secMaster.get() : master.get();
    CharacterBase* other = name == "SmallSlug" ? master.get() : secMaster.get();
    if (owner)
        owner->removeMon(this);
    if (other)
        other->removeMon(this);
    if (kShadowParts.contains(name)) {
        auto* resume = CallFunc::create([this] { setResume(); });
        auto* leave = CallFunc::create([this] { removeFromParent(); });
        runAction(death ? createSequence(death, resume, leave) : createSequence(resume, leave));
        return;
    }
    removeFromParent();
}

void Monster::setResume()
{
    if (CharacterBase* shadow = secMaster.get()) {
        shadow->dealloc();
        return;
    }
    if (CharacterBase* owner = master.get(); owner && owner->getName() == "Tedrovin")
        owner->idle();
}
