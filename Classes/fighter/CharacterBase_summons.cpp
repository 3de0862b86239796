// Placing and steering summoned objects: the "setMon" and "setMonAttack" events, the repeating placer of two
// forms, and the summon list.

#include "fighter/CharacterBase.h"
#include "fighter/Monster.h"
#include "fighter/MonsterTables.h"

#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include <algorithm>
#include <array>

namespace {

using namespace place;

// Where each name is placed and what follows; the first matching row wins, the last is every other name. `ahead`
// counts in front of the caster by its facing; `from` is the height the position starts from (Ground: the
// caster's ground height, its originY while airborne).
const std::array<Placement, 41> kPlacements{{
    {.names = {"FakeSorvanet", "FakeDravenor", "SorvanetBom", "ChuiDi", "FiomeldBom", "Shoryu", "Stream", "TigerStream",
               "FakeDelgrath"},
     .ahead = 0,
     .then = List | Attack},
    {.names = {"IkroBom"}, .ahead = 0, .from = PlaceFrom::Y, .then = List | Attack},
    {.names = {"FakePhendrox"}, .ahead = 0, .from = PlaceFrom::OriginOrLow, .then = List | Attack},
    {.names = {"Tenmu"}, .ahead = 0, .from = PlaceFrom::OriginY, .anchor = {0.5f, -0.1f}, .then = Attack},
    {.names = {"Sorvulm"}, .ahead = 0, .from = PlaceFrom::Y, .anchor = {0.5f, 0.25f}, .then = Attack},
    {.names = {"Crash", "Crash2"}, .anchor = {0.5f, 0.25f}, .then = Attack},
    {.names = {"TrumvelRed"}, .ahead = 240, .from = PlaceFrom::Y, .up = -32, .then = Attack},
    {.names = {"TrumvelGreen"}, .ahead = 144, .from = PlaceFrom::Y, .up = -31, .then = Attack},
    {.names = {"TrumvelBlue"}, .ahead = 48, .from = PlaceFrom::Y, .up = -30, .then = Attack},
    {.names = {"SmallSlug"}, .then = AtMostThree | Smoke | List | AI},
    {.names = {"Tesselm", "SorvanetET"}, .then = Smoke | List | AI},
    {.names = {"PaperRain", "Steam"}, .ahead = 16, .from = PlaceFrom::OriginY, .then = List | Attack},
    {.names = {"FireRain"}, .ahead = 75, .from = PlaceFrom::OriginY, .up = -1, .then = List | Attack},
    {.names = {"Tuji", "Tuji2", "Suiji"}, .ahead = 64, .from = PlaceFrom::Y, .up = -24, .then = List | Attack},
    {.names = {"ThunderWave"}, .ahead = 0, .from = PlaceFrom::Y, .up = -1, .then = List | Attack},
    {.names = {"Jibaku", "JibakuEX", "Dalvorix"}, .ahead = 96, .from = PlaceFrom::Y, .then = List | Attack},
    {.names = {"Ostrevin"},
     .ahead = 16,
     .aheadWidths = 1,
     .from = PlaceFrom::Y,
     .up = -32,
     .then = PierceDef | List | Attack},
    {.names = {"Thalvox"}, .ahead = 4, .from = PlaceFrom::Y, .up = -6, .then = List | Attack},
    {.names = {"Laser"}, .ahead = 100, .from = PlaceFrom::Y, .then = List | Attack},
    {.names = {"MagicDragon"},
     .then = PierceDef | List | Attack,
     .flight = PlaceFlight::Direct,
     .distance = 156,
     .seconds = 2},
    {.names = {"Chameleon", "Tulvessa", "Roar", "Smoke", "Zorthwick", "Bull", "Raintiger"}, .then = List | Attack},
    {.names = {"DuvKaLem", "BrevekPillar", "Pendrovel", "Grelvasse", "Dogs", "SandHand", "PemsaFeng", "Sanbao",
               "SandBall", "Tolvarek", "SandWave", "Morvessa", "Shark", "Tiger8Gates"},
     .ahead = 48,
     .from = PlaceFrom::Y,
     .up = -4,
     .then = Attack},
    {.names = {"Suijin", "BugPillar"}, .ahead = 64, .from = PlaceFrom::Y, .up = 1, .then = Attack},
    {.names = {"Mine"}, .then = Smoke | List | AI | HiddenFromFoes},
    {.names = {"Pemsa"},
     .ahead = -4,
     .aheadWidths = 0.5f,
     .from = PlaceFrom::Y,
     .then = HoldCaster | List | Attack | AI | AnchorByFacing},
    {.names = {"PemsaHand"},
     .ahead = 0,
     .aheadWidths = 1,
     .from = PlaceFrom::Y,
     .then = StopCaster | ListOnMaster | Attack},
    {.names = {"PemsaHands"}, .ahead = 0, .from = PlaceFrom::Y, .anchor = {0.5f, 0.15f}, .then = ListOnMaster | Attack},
    {.names = {"QuanRen"}, .ahead = 64, .from = PlaceFrom::OriginY, .then = List | Attack},
    {.names = {"PhendroxBroskavel", "KestrovanBroskavel", "VortselKestrovanBroskavel"}, .then = List},
    {.names = {"QuelvastMark", "QuelvastMark2"}, .then = List | ReadySkill1},
    {.names = {"CircleMark"},
     .ahead = 0,
     .from = PlaceFrom::Y,
     .anchor = {0.5f, 0.5f},
     .then = List | Attack | LockSkill1},
    {.names = {"InkDragon"},
     .ahead = 128,
     .from = PlaceFrom::Y,
     .then = Attack,
     .flight = PlaceFlight::Direct,
     .distance = 156,
     .seconds = 2},
    {.names = {"BugTomado"}, .then = Attack, .flight = PlaceFlight::Direct, .distance = 128, .seconds = 2},
    {.names = {"WislenSRK2", "WislenSRK"},
     .ahead = 48,
     .from = PlaceFrom::Y,
     .then = Attack,
     .flight = PlaceFlight::Homing},
    {.names = {"Kubi"},
     .then = Attack,
     .flight = PlaceFlight::Direct,
     .distance = 128,
     .seconds = 0.8f,
     .comeBack = true},
    {.names = {"Shark2"}, .then = Attack, .flight = PlaceFlight::Eased, .distance = 224, .rate = 3},
    {.names = {"WaterBullet", "BoneBullet", "WaterBom"},
     .then = Attack,
     .flight = PlaceFlight::Eased,
     .distance = 224,
     .rate = 1},
    {.names = {"Hasan"},
     .ahead = 24,
     .from = PlaceFrom::Y,
     .anchor = {0.5f, 0.28f},
     .then = Attack | PlaceAfterAttack,
     .flight = PlaceFlight::Eased,
     .distance = 224,
     .rate = 1},
    {.names = {"Wave"},
     .ahead = 24,
     .from = PlaceFrom::Y,
     .anchor = {0.5f, 0.1f},
     .then = Attack | PlaceAfterAttack,
     .flight = PlaceFlight::Eased,
     .distance = 224,
     .rate = 1},
    {.names = {"InkBird", "FakeQuendral", "TamaBomb", "Dalvorix2"}, .then = List | Attack},
    {}, // every other name ("Traps", "Mouse", "Spider", "ClayBird", "Mokujin", ...): 32 ahead, list, AI
}};

// Walks the table from the top, so a name listed in two rows would get the earlier one. A row
// without names matches everything, which means any row placed after the nameless last one could
// never be reached; new rows belong above it.
const Placement& placementOf(const std::string& name)
{
    for (const Placement& row : kPlacements)
        if (row.names.empty() || row.names.contains(name))
            return row;
    // Unreachable while the table ends with a nameless row; it still gives the function a valid
    // result if that row is ever given names.
    return kPlacements.back();
}

// Bodies that ride on their caster, behind it.
constexpr std::array<MountRow, 2> kMounted{{
    {.name = "PhendroxBroskavel", .at = {63, -40}},
    {.name = "KestrovanBroskavel", .at = {70, -6}},
}};

// Who obeys a caster's order to attack, and with what; casters in no row give no orders.
const std::array<SummonOrderRow, 4> kSummonOrders{{
    {.casters = {"Tolvey", "Plomvar"}, .onFirst = ABType::Skill1, .onSecond = ABType::Skill1},
    {.casters = {"Pellidor", "Mendrel"}, .summons = {"Wintrel", "PhendroxET"}},
    {.casters = {"Mirdra"}, .summons = {"Parents"}, .when = OrderWhen::CalmOnFirst},
    {.casters = {"Phendrox", "ImmortalKestrovan", "Volmeth", "VortselKestrovan"},
     .onFirst = ABType::NAttack,
     .onSecond = ABType::NAttack,
     .when = OrderWhen::CasterAttacking},
}};

// What the repeating placer of a form places.
constexpr std::array<RepeatedSummonRow, 2> kRepeatedSummons{{
    {.caster = "Sorvanet", .summon = "Spider"},
    {.caster = "Frel", .summon = "Mouse", .sound = "Audio/Frel/ink_mouse.ogg"},
}};

// A caster with more than this many summons places no further "SmallSlug".
constexpr std::size_t kMostSummonsForSlug = 2;

// An originY of 0 means that no ground height is stored, so the current y counts as the ground. A
// caster at y 180 with originY 100 gives 100; with originY 0 it gives 180.
float groundOf(const CharacterBase& c) { return c.originY != 0 ? c.originY : c.getPositionY(); }

float heightFrom(const CharacterBase& caster, PlaceFrom from)
{
    switch (from) {
    case PlaceFrom::Ground:
        return groundOf(caster);
    case PlaceFrom::Y:
        return caster.getPositionY();
    // Taken as it is, without the fallback to y that Ground has, so an originY of 0 stays 0.
    case PlaceFrom::OriginY:
        return caster.originY;
    // Without a stored ground height the object goes 4 points below the caster's y. Since
    // addToBattle negates y to get the z order, a caster at y 100 gives an object at y 96 with z
    // -96.
    case PlaceFrom::OriginOrLow:
        return caster.originY != 0 ? caster.originY : caster.getPositionY() - 4;
    }
    return caster.getPositionY();
}

// Mirrors the distance by facing, while the height offset is the same on both sides. For a caster
// 60 wide at x 300, a row with ahead 16 and aheadWidths 1 gives 16 + 60 = 76, so the object lands
// at x 376 facing right and at 224 when flipped.
engine::Vec2 placeOf(const CharacterBase& caster, const Placement& row)
{
    const float ahead = row.ahead + row.aheadWidths * caster.getContentSize().width;
    return {caster.getPositionX() + (caster.charFlip ? -ahead : ahead), heightFrom(caster, row.from) + row.up};
}

// The object's links, by the caster's own: its hits and kills go to the fighter at the top.
void linkMasters(Monster& object, CharacterBase& caster)
{
    CharacterBase* own = caster.master.get();
    if (!own) {
        object.master = &caster;
    } else if (CharacterBase* top = caster.secMaster.get()) {
        object.master = &caster;
        object.secMaster = top;
    } else {
        // The caster is itself a summon here. If A placed B and B now places C, then C gets A as
        // its master and B as its secMaster.
        object.master = own;
        object.secMaster = &caster;
    }
}

// The caster's target when it stands in front of the caster.
CharacterBase* targetInFront(const CharacterBase& caster)
{
    CharacterBase* target = caster.mainTarget.get();
    if (!target)
        return nullptr;
    // A target at exactly the caster's x counts as in front only for a caster that is flipped.
    const bool inFront = caster.charFlip ? target->getPositionX() <= caster.getPositionX()
                                         : target->getPositionX() > caster.getPositionX();
    return inFront ? target : nullptr;
}

// Puts the finished object into the scene. Names in kMounted become children of the caster, so
// they move with it; all others join the battle layer. Call it last, because the z order is
// computed once from the y the object has at this moment.
void addToBattle(Monster& object, CharacterBase& caster)
{
    for (const MountRow& mount : kMounted) {
        if (mount.name == object.getName()) {
            object.setFlipX(caster.charFlip);
            object.setAnchorPoint({0.5f, 0});
            // A child's position is relative to its parent, so this replaces the map position that
            // setMon gave the object earlier, and the facing and anchor set above replace the
            // earlier ones too.
            object.setPosition(mount.at);
            caster.addChild(&object, kMountZ);
            return;
        }
    }
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    // Objects lower on the map are drawn in front: y 80 gives z -80, which lies over y 120 with z
    // -120. Names in kDeepPlacements take a fixed z whatever their y.
    const int z = kDeepPlacements.contains(object.getName()) ? kDeepZ : -static_cast<int>(object.getPositionY());
    layer->addChild(&object, z);
}

} // namespace

// Places one object by its table row. The order matters: identity and links first, then position
// and anchor, list entries, attack, flight and AI, and the scene last. Attack, flight and AI
// therefore start before addToBattle has given the object its place in the scene.
void CharacterBase::setMon(const std::string& monsterName)
{
    Monster* object = Monster::create();
    if (!object)
        return;
    object->setID(monsterName, Role::Mon, group);
    linkMasters(*object, *this);
    object->idle();
    // A provisional spot, 32 ahead at ground height. Most rows replace it below before the attack;
    // rows with PlaceAfterAttack begin their attack from here.
    object->setPosition(getPositionX() + (charFlip ? -32.f : 32.f), groundOf(*this));
    object->setFlipX(charFlip);
    object->charFlip = charFlip;

    const Placement& row = placementOf(monsterName);
    const unsigned then = row.then;
    // Counts every entry in the caster's list, whatever its name, before the new object is added.
    // With 2 entries a third is still placed; with 3 the call ends here, before the caster or its
    // list is touched.
    if ((then & AtMostThree) && monsterArray.size() > kMostSummonsForSlug)
        return;
    if (then & HoldCaster)
        suppressHurt = true;
    // Stops the caster's running actions, not the new object's, and does so before the object's
    // attack begins.
    if (then & (HoldCaster | StopCaster))
        stopAllActions();
    const engine::Vec2 at = placeOf(*this, row);
    const bool placeLater = then & PlaceAfterAttack;
    if (!placeLater) {
        object->setPosition(at);
        // A row that names no anchor leaves the one the object already has.
        if (row.anchor != kNoAnchor)
            object->setAnchorPoint(row.anchor);
    }
    // Comes after the row's anchor and so overrides it. The object is pinned by its rear bottom
    // corner: the right one when flipped, the left one otherwise, so its body reaches forward from
    // the caster either way.
    if (then & AnchorByFacing)
        object->setAnchorPoint(charFlip ? engine::Vec2(1, 0) : engine::Vec2(0, 0));
    if (then & PierceDef)
        object->hasGear04 = true;
    if (then & Smoke)
        object->setSkillEffect("smk");
    // The list holds weak entries: it does not keep the object alive, and an entry whose object is
    // gone stays until removeMon or removeAllMonAndCleanup sweeps it out.
    if (then & List)
        monsterArray.emplace_back(object);
    // Listed with the caster's master, so it obeys that fighter's setMonAttack and not the
    // caster's. If the caster has no master, the object enters no list here.
    if (then & ListOnMaster)
        if (CharacterBase* own = master.get())
            own->monsterArray.emplace_back(object);
    if (then & ReadySkill1)
        isSkill1Ready = true;
    if ((then & LockSkill1) && isPlayer())
        if (GameLayer* layer = getGameLayer())
            if (HudLayer* hud = layer->getHudLayer())
                if (ActionButton* button = hud->skill1Button.get())
                    button->setLock();
    // Affects only what is shown, and only when the caster is not in the player's group; the
    // object is still listed, run by its AI and added to the battle.
    if ((then & HiddenFromFoes))
        if (GameLayer* layer = getGameLayer(); layer && group != layer->getPlayerGroup())
            object->setVisible(false);
    if (then & Attack)
        object->attack(ABType::NAttack);
    // The final spot for rows that attack first. For "Hasan" with a caster at x 200 facing right,
    // the attack starts at x 232 and the object then moves to 224. The anchor is set without a
    // check for kNoAnchor, so a row with PlaceAfterAttack must name one.
    if (placeLater) {
        object->setPosition(at);
        object->setAnchorPoint(row.anchor);
    }
    switch (row.flight) {
    case PlaceFlight::Direct:
        object->setDirectMove(row.distance, row.seconds, row.comeBack);
        break;
    case PlaceFlight::Eased:
        object->setEaseIn(row.distance, row.rate);
        break;
    case PlaceFlight::Homing:
        // With a target in front, the object takes it over and its AI steers. Otherwise it walks
        // straight on in the caster's direction. The homing row carries no AI flag, so doAI runs
        // once at most.
        if (CharacterBase* target = targetInFront(*this)) {
            object->mainTarget = target;
            object->doAI();
        } else {
            object->setState(State::Walk);
            object->walk(engine::Vec2(charFlip ? -1.f : 1.f, 0));
        }
        break;
    case PlaceFlight::None:
        break;
    }
    if (then & AI)
        object->doAI();
    addToBattle(*object, *this);
}

// Passes an order to the caster's listed summons. Order 1 uses onFirst and any other value uses
// onSecond. Rows with CasterAttacking take effect only while the caster is in its NAttack state.
void CharacterBase::setMonAttack(int order)
{
    const auto found = std::find_if(kSummonOrders.begin(), kSummonOrders.end(),
                                    [this](const SummonOrderRow& row) { return row.casters.contains(name); });
    const SummonOrderRow* row = found == kSummonOrders.end() ? nullptr : &*found;
    if (!row || (row->when == OrderWhen::CasterAttacking && state != State::NAttack))
        return;
    const SummonList summons = monsterArray; // an attack may change the list
    for (const engine::Weak<CharacterBase>& entry : summons) {
        CharacterBase* summon = entry.get();
        // The copied entries are weak too, so a summon that dies from an earlier attack in this
        // loop reads as null here. "Traps" never obey, even for rows that accept every summon.
        if (!summon || summon->getName() == "Traps")
            continue;
        if (!row->summons.empty() && !row->summons.contains(summon->getName()))
            continue;
        const bool first = order == 1;
        // CalmOnFirst holds back only order 1: a "Parents" with a nonzero specialState skips it
        // but still carries out the second order.
        if (first && row->when == OrderWhen::CalmOnFirst && summon->specialState != 0)
            continue;
        summon->attack(first ? row->onFirst : row->onSecond);
    }
}

// A shorter path than setMon, without the placement table: always 32 ahead at ground height,
// listed, and run by AI. The time argument is unused.
void CharacterBase::setMonPer(float)
{
    const auto found = std::find_if(kRepeatedSummons.begin(), kRepeatedSummons.end(),
                                    [this](const RepeatedSummonRow& row) { return row.caster == name; });
    const RepeatedSummonRow* row = found == kRepeatedSummons.end() ? nullptr : &*found;
    GameLayer* layer = getGameLayer();
    // Nothing is created unless the caster has a row and a battle layer exists, so both pointers
    // can be used freely after the check below.
    Monster* object = row && layer ? Monster::create() : nullptr;
    if (!object)
        return;
    if (!row->sound.empty())
        setSound(std::string(row->sound));
    object->setID(std::string(row->summon), Role::Mon, group);
    // The caster is the direct master even if it has a master of its own, unlike the links
    // linkMasters makes.
    object->master = this;
    object->idle();
    object->setPosition(getPositionX() + (charFlip ? -32.f : 32.f), groundOf(*this));
    object->setFlipX(charFlip);
    object->charFlip = charFlip;
    monsterArray.emplace_back(object);
    object->doAI();
    layer->addChild(object, -static_cast<int>(object->getPositionY()));
}

// Only forgets the object; it stays in the scene. Expired entries are swept out as well, so a call
// with null removes just those.
void CharacterBase::removeMon(CharacterBase* object)
{
    std::erase_if(monsterArray,
                  [object](const engine::Weak<CharacterBase>& entry) { return !entry || entry.get() == object; });
}

void CharacterBase::removeAllMonAndCleanup(const std::string& monsterName)
{
    // The entries to drop are found first, then dropped: a removal may change the list.
    std::vector<engine::Ptr<CharacterBase>> leaving;
    for (const engine::Weak<CharacterBase>& entry : monsterArray)
        if (CharacterBase* summon = entry.get(); summon && summon->getName() == monsterName)
            leaving.emplace_back(summon);
    // The expiry test must come first, because the name can be read only from a living entry.
    std::erase_if(monsterArray, [&monsterName](const engine::Weak<CharacterBase>& entry) {
        return !entry || entry->getName() == monsterName;
    });
    // The list is already settled at this point, so a removal that changes it disturbs no loop
    // over it. The pointers in leaving keep each summon alive until its own turn, even if removing
    // one releases another.
    for (const engine::Ptr<CharacterBase>& summon : leaving)
        summon->removeFromParent();
}
