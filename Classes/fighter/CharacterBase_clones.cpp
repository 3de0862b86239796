// Companions and forms: the "setClone" and "setTransform" events, a companion's timed end, and the unlisting of a
// fighter's companions before it leaves the battle.

#include "fighter/CharacterBase.h"
#include "fighter/CharacterTables.h"
#include "fighter/HPBar.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "scene/Sprite.h"

#include <array>
#include <cmath>

namespace {

// The next form of each fighter that has one; the first matching row wins.
constexpr std::array<TransformRow, 25> kTransforms{{
    {.from = "Tazmel", .to = "SageTazmel"},
    {.from = "SageTazmel", .to = "ZelvaneTazmel"},
    {.from = "Strovane", .to = "SageStrovane", .companion = "Lobrenta"},
    {.from = "Kestrovan", .to = "ImmortalKestrovan"},
    {.from = "Ikro", .to = "RockIkro"},
    {.from = "RockIkro", .to = "Ikro"},
    {.from = "Drulo", .to = "Brastien"},
    {.from = "Moldevar", .to = "SageMoldevar"},
    {.from = "Pelk", .to = "Pelk8Gates"},
    {.from = "Vesk", .to = "VeskMasked"},
    {.from = "Sylvore", .to = "Sylvore2"},
    {.from = "Ezmo", .to = "AGlodwyn"},
    {.from = "Tolm", .to = "Tolm2"},
    {.from = "Plomvar", .to = "BlackPlomvar"},
    {.from = "Trevik", .to = "TrevikET"},
    {.from = "Dastenor", .to = "LiventhRogue"},
    {.from = "LiventhRogue", .to = "Liventh"},
    {.from = "Ondrapix", .to = "Ondrapix2"},
    {.from = "Yorv", .to = "Yorv2"},
    {.from = "Glaswen", .to = "GlaswenWar"},
    {.from = "Krendal", .to = "KrendalET"},
    {.from = "Grelmund", .to = "GrelmundZelvane"},
    {.from = "Tambrid", .to = "Tambrid2"},
    {.from = "Mildrev2", .to = "AdultMildrev"},
    {.from = "JoninDelgrath", .to = "Delgrath2"},
}};

const TransformRow* findTransform(const std::string& name)
{
    for (const TransformRow& row : kTransforms)
        if (row.from == name)
            return &row;
    return nullptr;
}

// A companion stands this far beside its maker, on the side it faces, and one point lower so that it is drawn in
// front.
constexpr float kCompanionOffsetX = 32;
constexpr float kCompanionOffsetY = 1;

// Makers that hand their companion their own current HP rather than their maximum ("ZelvaneTazmel" only with
// the value 10).
constexpr Names kGiveCurrentHp{"SageTazmel", "Tazmel"};
constexpr int kZelvaneCurrentHpValue = 10;

// The named companions that are stronger than their maker.
constexpr int kZelvaneGiantValue = 9;
constexpr float kZelvaneGiantBarY = 120;
constexpr unsigned kStrongCompanionAttack = 1060;

// Names whose form change ends only the damage-over-time effect; every other name ends all its buffs.
constexpr Names kKeepBuffsOnTransform{"Ikro", "RockIkro"};

// Gear 5 takes this much off each skill's cool-down; a new form's data brings the cool-downs back unreduced.
constexpr unsigned kGear05CooldownCut = 5;

// A buff ended at once instead of at its timed end.
constexpr float kEndBuffNow = 0.1f;

unsigned lessCooldown(unsigned seconds) { return seconds > kGear05CooldownCut ? seconds - kGear05CooldownCut : 0; }

// The fighter that joins a form's side at the side's far end, with its own level and AI.
void addTransformCompanion(Group group, const std::string& companionName)
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    addSpriteFramesIfExists("Unit/Ninja/" + companionName + "/" + companionName + "_Skill.plist");
    const engine::Vec2 at = group == Group::Dunvorth ? kCompanionRightSpawn : kCompanionLeftSpawn;
    const int id = static_cast<int>(layer->heroes.size()) + 1;
    CharacterBase* companion = layer->addHero(companionName, Role::Com, group, at, id);
    if (!companion)
        return;
    companion->setWalkSpeed(kNormalWalkSpeed);
    companion->setLV(kCompanionLevel);
    companion->doAI();
}

} // namespace

std::span<const TransformRow> transformRows() { return kTransforms; }

Hero* CharacterBase::createClone(int) { return nullptr; }

void CharacterBase::setClone(int value)
{
    Hero* companion = createClone(value);
    if (!companion) {
        engine::log("Current character %s can not create clone", name.c_str());
        return;
    }
    if (CharacterBase* own = master.get()) {
        companion->master = this;
        companion->secMaster = own;
    } else {
        companion->master = this;
    }
    engine::Vec2 at = getPosition();
    companion->setPosition(at.x + (charFlip ? -kCompanionOffsetX : kCompanionOffsetX), at.y - kCompanionOffsetY);

    bool givesCurrentHp = kGiveCurrentHp.contains(name) || (name == "ZelvaneTazmel" && value == kZelvaneCurrentHpValue);
    companion->setHPValue(givesCurrentHp ? getHP() : getMaxHP(), BarRefresh::No);
    companion->setMaxHPValue(getMaxHP(), BarRefresh::No);
    companion->setEXP(getEXP());
    companion->setNAttackValue(getNAttackValue());
    companion->setDEF(getDEF());
    companion->setLV(getLV());

    companion->setHPbar();
    if (HPBar* bar = companion->hpBar.get())
        if (engine::Sprite* fill = bar->getHPBAR())
            fill->setScaleX(companion->getHpPercent());

    if (name == "ZelvaneTazmel" && value == kZelvaneGiantValue) {
        if (HPBar* bar = companion->hpBar.get())
            bar->setPositionY(kZelvaneGiantBarY);
        companion->setNAttackValue(kStrongCompanionAttack);
    } else if (name == "Dubrasse") {
        companion->setNAttackValue(kStrongCompanionAttack);
    }
    if (hasGear04)
        companion->hasGear04 = true;
    if (hasGear08)
        companion->hasGear08 = true;

    companion->setFlipX(charFlip);
    companion->charFlip = charFlip;
    companion->setSkillEffect("smk");
    companion->idle();

    if (GameLayer* layer = getGameLayer()) {
        layer->heroes.emplace_back(companion);
        layer->addChild(companion, -static_cast<int>(companion->getPositionY()));
    }
    companion->doAI();
    if (value >= 1)
        companion->scheduleOnce(&CharacterBase::removeClone, static_cast<float>(value));
}

// A companion already dying when its time runs out (a puppet plays its death like any fighter) dies only once.
void CharacterBase::removeClone(float)
{
    if (state != State::Dead)
        dead();
}

void CharacterBase::setTransform()
{
    const TransformRow* row = findTransform(name);
    // The next form's `setID` observes hits again; a fighter without a next form keeps observing them, or it
    // could never be hit again.
    if (row)
        engine::NotificationCenter::shared().removeObserver(this, kAcceptAttackNotice);
    unschedule(&CharacterBase::dehealBuff);
    if (kKeepBuffsOnTransform.contains(name)) {
        removeBuffEffect("dhBuff");
    } else {
        if (skillBuffValue != 0) {
            unschedule(&CharacterBase::disableBuff);
            disableBuff(kEndBuffNow);
        }
        removeBuffEffect("all");
    }

    const unsigned attack = getNAttackValue();
    const unsigned most = getMaxHP();
    const unsigned current = getHP();

    if (row) {
        setID(std::string(row->to), role, group);
        if (!row->companion.empty())
            addTransformCompanion(group, std::string(row->companion));
    }

    setNAttackValue(attack);
    setMaxHPValue(most, BarRefresh::No);
    setHPValue(current, BarRefresh::Yes);
    if (HPBar* bar = hpBar.get())
        bar->setPositionY(static_cast<float>(height));
    if (hasGear05) {
        sAttackCD1 = lessCooldown(sAttackCD1);
        sAttackCD2 = lessCooldown(sAttackCD2);
        sAttackCD3 = lessCooldown(sAttackCD3);
    }
    if (isPlayer())
        if (GameLayer* layer = getGameLayer())
            layer->setHPLose(getHpPercent());
}

void CharacterBase::removeAllClones()
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    std::erase_if(layer->heroes, [this](const engine::Weak<Hero>& entry) {
        const Hero* hero = entry.get();
        return hero && hero->master.get() == this;
    });
}
