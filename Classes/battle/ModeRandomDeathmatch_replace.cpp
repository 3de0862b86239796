// Random Deathmatch's replacement: at its rebirth a fallen fighter that drew another name leaves the battle, and
// a new fighter of that name takes its place, its number and its progress.
#include "battle/ModeRandomDeathmatch.h"

#include "battle/BattleScreens.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/UnitList.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "scene/ProgressTimer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr unsigned kGear04AttackBonus = 160;
constexpr unsigned kGear05CoolDownCut = 5; // seconds
constexpr int kGear01ChakraBonus = 25;     // percent
constexpr int kGear07HealBonus = 3000;
constexpr unsigned kGear07PotionCD = 3000; // ms
constexpr unsigned kGear08HPBonus = 6000;
constexpr std::uint8_t kOpaque = 255;

unsigned cutCoolDown(unsigned seconds) { return seconds > kGear05CoolDownCut ? seconds - kGear05CoolDownCut : 0; }

// What owning each gear gives, applied again on the fighter that takes over a fallen one's gear: its passive
// effect and its ready state, without payment.
struct GearTakeOver
{
    GearType gear;
    void (*apply)(CharacterBase& fighter);
};

constexpr GearTakeOver kGearTakeOvers[] = {
    {GearType::Gear00, [](CharacterBase& f) { f.isGear00Ready = true; }},
    {GearType::Gear01, [](CharacterBase& f) { f.gearCkrBonus = kGear01ChakraBonus; }},
    {GearType::Gear02, [](CharacterBase& f) { f.hasGear02 = true; }},
    {GearType::Gear03, [](CharacterBase& f) { f.isGear03Ready = true; }},
    {GearType::Gear04,
     [](CharacterBase& f) {
         if (f.hasTempAttackValue1())
             f.setTempAttackValue1(f.getTempAttackValue1() + kGear04AttackBonus);
         f.setNAttackValue(f.getNAttackValue() + kGear04AttackBonus);
         f.hasGear04 = true;
     }},
    {GearType::Gear05,
     [](CharacterBase& f) {
         f.hasGear05 = true;
         f.sAttackCD1 = cutCoolDown(f.sAttackCD1);
         f.sAttackCD2 = cutCoolDown(f.sAttackCD2);
         f.sAttackCD3 = cutCoolDown(f.sAttackCD3);
     }},
    {GearType::Gear06, [](CharacterBase& f) { f.isGear06Ready = true; }},
    {GearType::Gear07,
     [](CharacterBase& f) {
         f.gearHealBonus = kGear07HealBonus;
         GameLayer* layer = getGameLayer();
         HudLayer* hud = layer ? layer->getHudLayer() : nullptr;
         if (ActionButton* potion = hud ? hud->item1Button.get() : nullptr; potion && f.isPlayer()) {
             potion->setCD(kGear07PotionCD);
             potion->isCDChanged = true;
         }
     }},
    {GearType::Gear08,
     [](CharacterBase& f) {
         f.setMaxHPValue(f.getMaxHP() + kGear08HPBonus, BarRefresh::Yes);
         f.hasGear08 = true;
     }},
};

void applyOwnedGear(CharacterBase& fighter)
{
    for (GearType gear : fighter.getGearArray()) {
        const auto row = std::find_if(std::begin(kGearTakeOvers), std::end(kGearTakeOvers),
                                      [gear](const GearTakeOver& r) { return r.gear == gear; });
        if (row != std::end(kGearTakeOvers))
            row->apply(fighter);
    }
}

// A summoned object leaves with its master at once; it never waits for rebirth.
void removeSummonedObject(CharacterBase& object)
{
    engine::NotificationCenter::shared().removeAllObservers(&object);
    object.stopAllActions();
    object.unscheduleAllSelectors();
    object.removeFromParent();
}

// The old fighter, its minions, clones and summons leave the battle. It stays valid to the end of the frame.
void leaveBattle(CharacterBase& old, GameLayer& layer)
{
    engine::NotificationCenter::shared().removeAllObservers(&old);
    old.stopAllActions();
    // A copy: a minion's own clean-up takes it off the list.
    const SummonList summons = old.getMonsterArray();
    for (const engine::Weak<CharacterBase>& entry : summons) {
        CharacterBase* summon = entry.get();
        if (!summon)
            continue;
        if (auto* minion = dynamic_cast<Hero*>(summon))
            minion->dealloc();
        else
            removeSummonedObject(*summon);
    }
    old.removeAllClones();
    removeUnit(layer.heroes, &old);
    layer.clearAllFlogsMainTarget(&old);
    if (engine::Sprite* ground = old.shadow.get())
        ground->removeFromParent();
    if (CharacterBase* owner = old.getMaster())
        owner->removeMon(&old);
    old.removeFromParent();
}

// The new fighter carries on where the old one fell.
void takeOver(CharacterBase& fresh, const CharacterBase& old)
{
    fresh.setCoin(old.getCoin());
    fresh.setCKR(old.getCKR());
    fresh.setCKR2(old.getCKR2());
    fresh.setEXP(old.getEXP());
    fresh.setLV(old.getLV());
    fresh.setKillNum(old.getKillNum());
    fresh.setWalkSpeed(kNormalWalkSpeed);
    fresh.setGearArray(old.getGearArray());
    fresh.changeHPbar();
    fresh.updateDataByLVOnly();
    applyOwnedGear(fresh);
    fresh.deathCount = old.deathCount;
    fresh.flogKillNum = old.flogKillNum;
    fresh.isDefending = old.isDefending;
}

// The HUD shows the player's new fighter: its avatar, skills and gauges.
void showNewPlayer(GameLayer& layer, CharacterBase& player)
{
    layer.currentPlayer = &player;
    HudLayer* hud = layer.getHudLayer();
    if (!hud)
        return;
    hud->updateSkillButtons();
    hud->resetSkillButtons();
    if (engine::Sprite* gauge = hud->hpBar.get())
        gauge->setOpacity(kOpaque);
    if (engine::ProgressTimer* gauge = hud->expBar.get())
        gauge->setOpacity(kOpaque);
    hud->setHPLose(player.getHpPercent());
}

bool nameInPlay(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

CharacterBase* ModeRandomDeathmatch::replaceFighter(CharacterBase* old, const std::string& newName)
{
    GameLayer* layer = getGameLayer();
    if (!old || !layer) {
        // No battle to put a new fighter into: the fallen one comes back as itself.
        if (old)
            old->replaceIndex = -1;
        return nullptr;
    }
    // Held until its progress is handed over: leaving the battle may let go of its last owner.
    const engine::Ptr<CharacterBase> keep(old);
    const std::string oldName = old->name;
    const Role role = old->getRole();
    const Group group = old->getGroup();
    const engine::Vec2 spawn = old->getSpawnPoint();
    const int number = old->getCharId();

    leaveBattle(*old, *layer);

    // The old fighter's sheets go first. Releasing them may take away sheets that the rows of fighters in play
    // load too (a leaving "SageTazmel" takes the form sheet of every "Tazmel"), so then every name in play loads
    // again, in list order and the new one among them; a sheet that is still loaded is not read twice.
    const BattleScreens& screens = battleScreens();
    std::vector<std::string> toLoad{newName};
    if (!nameInPlay(namesInPlay_, oldName) && screens.unloadFighter) {
        screens.unloadFighter(old);
        toLoad.clear();
        for (const std::string& name : namesInPlay_)
            if (!nameInPlay(toLoad, name))
                toLoad.push_back(name);
    }
    if (screens.loadFighter)
        for (const std::string& name : toLoad)
            screens.loadFighter(name);

    CharacterBase* fresh = layer->addHero(newName, role, group, spawn, number);
    if (!fresh) {
        engine::log("Random Deathmatch could not make %s in place of %s", newName.c_str(), oldName.c_str());
        return nullptr;
    }
    takeOver(*fresh, *old);
    if (fresh->isPlayer())
        showNewPlayer(*layer, *fresh);
    else if (fresh->isCom())
        fresh->doAI();
    return fresh;
}
