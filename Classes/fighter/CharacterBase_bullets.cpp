// Firing projectiles and laying the flame trap: the "setBullet" and "setTrap" events.

#include "fighter/Bullet.h"
#include "fighter/BulletTables.h"
#include "fighter/CharacterBase.h"

#include "battle/GameLayer.h"
#include "foundation/GameGlobals.h"

#include <array>

namespace {

// How each projectile starts, flies and attacks; the first matching row wins and the last is every other name.
const std::array<BulletRow, 8> kBulletKinds{{
    {.names = {"PaperSrk"}, .scale = 0.8f, .height = BulletHeight::Fixed, .up = 52},
    {.names = {"PaperSpear"}, .scale = 0.8f, .ahead = 68, .height = BulletHeight::Fixed, .up = 42},
    {.names = {"HugeSRK"},
     .scale = 0.8f,
     .ahead = 76,
     .height = BulletHeight::HalfHeight,
     .flight = BulletFlight::Eased,
     .distance = 224,
     .rate = 5,
     .attackAfter = 0.5f,
     .sideShots = true,
     .skillBuffBonus = true},
    {.names = {"FlyKnife", "RuveldaSRK", "OsveSRK", "FlyKnife2", "SpcKunai"},
     .scale = 0.8f,
     .height = BulletHeight::HalfHeight,
     .flight = BulletFlight::Eased,
     .distance = 224,
     .rate = 2},
    {.names = {"QuelvastKunai"},
     .scale = 0.8f,
     .ahead = 42,
     .height = BulletHeight::HalfHeight,
     .flight = BulletFlight::Eased,
     .distance = 196,
     .rate = 2,
     .marked = true},
    {.names = {"Ardevolt"},
     .anchorBottom = true,
     .ahead = 42,
     .height = BulletHeight::Fixed,
     .flight = BulletFlight::Eased,
     .distance = 196,
     .rate = 2,
     .marked = true},
    {.names = {"Tower2", "Tower3", "Tower4", "Tower5", "Tower6", "Tower7", "Tower8", "Tower9", "Tower10", "Tower11",
               "Tower12", "Tower13", "Tower14", "Tower15", "Tower16", "Tower17", "Tower18", "Tower19"},
     .flight = BulletFlight::Vertical},
    {}, // every other name: 32 ahead, at half the firer's sprite, straight 192 points in 2 s
}};

// The lookup walks the table from the top, and a row with no names matches anything. That row must
// therefore stay last: a named row placed after it would never be reached.
const BulletRow& bulletRow(const std::string& name)
{
    for (const BulletRow& row : kBulletKinds)
        if (row.names.empty() || row.names.contains(name))
            return row;
    // With a nameless row in the table the loop has already returned; this line only gives the
    // function a result on every path.
    return kBulletKinds.back();
}

// The side shots of a "HugeSRK" follow it after this long.
constexpr float kSideShotDelay = 0.2f;

// The flames of "Velkhoma": six in front of any caster for 2.5 s, or five around the target of "ImmortalKestrovan"
// for 4 s.
constexpr std::array<FlameRow, 6> kFlamesAhead{{{112, 48}, {112, 24}, {112, 0}, {80, 32}, {80, 8}, {48, 22}}};
// These offsets are used as written, without mirroring by facing; the pattern is the same on its
// left and right.
constexpr std::array<FlameRow, 5> kFlamesAround{{{0, 32}, {-60, 0}, {0, 0}, {60, 0}, {0, -32}}};
const std::array<FlameLayout, 2> kFlameLayouts{{
    {.casters = {"ImmortalKestrovan"},
     .aroundTarget = true,
     .anchorBottom = true,
     .lifeSeconds = 4,
     .flames = kFlamesAround},
    {.lifeSeconds = 2.5f, .flames = kFlamesAhead},
}};

// The key is the caster's name, not the trap's. As in `bulletRow`, the row without names takes
// every other caster and must stay last.
const FlameLayout& flameLayout(const std::string& caster)
{
    for (const FlameLayout& layout : kFlameLayouts)
        if (layout.casters.empty() || layout.casters.contains(caster))
            return layout;
    return kFlameLayouts.back();
}

// Points ahead of a character by its facing: a left-facing one counts them towards negative x.
float ahead(const CharacterBase& c, float points) { return c.charFlip ? -points : points; }

// A "HugeSRK" carries its firer's skill-buff bonus; a negative bonus stops at 0 rather than wrapping.
void addSkillBonus(Bullet& bullet, int bonus)
{
    const unsigned value = bullet.getNAttackValue();
    // The bonus is negated as unsigned, which is well defined even for the smallest int. With a
    // value of 100, a bonus of -30 gives 70 and one of -130 gives 0.
    const unsigned less = bonus < 0 ? 0u - static_cast<unsigned>(bonus) : 0u;
    bullet.setNAttackValue(bonus >= 0 ? value + static_cast<unsigned>(bonus) : (value > less ? value - less : 0));
}

// A projectile of the firer's side, facing as it faces.
Bullet* makeBullet(const CharacterBase& firer, const std::string& name)
{
    // The caller gets a projectile with no master, scale, position or parent yet, or null when
    // none could be created.
    Bullet* bullet = Bullet::create();
    if (!bullet)
        return nullptr;
    bullet->setID(name, Role::Bullet, firer.group);
    if (firer.charFlip) {
        bullet->setFlipX(true);
        bullet->charFlip = true;
    }
    return bullet;
}

} // namespace

// Places one projectile by its table row, then starts its flight and attack. Nothing happens
// without a battle layer.
void CharacterBase::setBullet(const std::string& bulletName)
{
    GameLayer* layer = getGameLayer();
    Bullet* bullet = Bullet::create();
    if (!layer || !bullet)
        return;
    bullet->setID(bulletName, Role::Bullet, group);
    bullet->idle();
    // A companion's projectile belongs to the companion's master, so `setDamage` can treat that
    // master as the source of the hit.
    bullet->master = master ? master.get() : this;
    if (charFlip) {
        bullet->setFlipX(true);
        bullet->charFlip = true;
    }
    const engine::Vec2 at = getPosition();
    // The draw order follows the firer's own y, not the raised y of the projectile: a firer at y
    // 100 gives -100, and a lower firer is drawn further in front.
    layer->addChild(bullet, -static_cast<int>(at.y));

    const BulletRow& row = bulletRow(bulletName);
    bullet->setScale(row.scale);
    if (row.anchorBottom)
        bullet->setAnchorPoint({0.5f, 0});
    float up = static_cast<float>(row.up);
    if (row.height == BulletHeight::HalfHeight)
        up = static_cast<float>(height / 2);
    else if (row.height == BulletHeight::HalfSprite)
        up = getContentSize().height / 2;
    // For a firer at x 500, a "HugeSRK" starts at 576 when it faces right and at 424 when it faces
    // left.
    bullet->setPosition(at.x + ahead(*this, static_cast<float>(row.ahead)), at.y + up);

    if (row.skillBuffBonus && skillBuffValue != 0)
        addSkillBonus(*bullet, skillBuffValue);
    if (row.marked) {
        // The projectile itself flies `up` points higher, so the firer's ground line is kept
        // separately.
        bullet->originY = at.y;
        bullet->firer = this;
        monsterArray.emplace_back(bullet);
    }
    if (row.sideShots)
        scheduleOnce(&CharacterBase::setBulletGroup, kSideShotDelay);

    // A delay belongs to eased rows only, because the other two flights attack at once whatever
    // the delay is.
    const bool attacksAtOnce = row.attackAfter <= 0;
    if (!attacksAtOnce)
        bullet->scheduleOnce(&Bullet::setAttack, row.attackAfter);
    // An eased flight starts before the attack; the others attack first.
    switch (row.flight) {
    case BulletFlight::Eased:
        bullet->setEaseIn(row.distance, row.rate);
        if (attacksAtOnce)
            bullet->attack(ABType::NAttack);
        break;
    case BulletFlight::Vertical:
        bullet->attack(ABType::NAttack);
        bullet->setMove2(row.distance, row.seconds, false);
        break;
    case BulletFlight::Straight:
        bullet->attack(ABType::NAttack);
        bullet->setMove(row.distance, row.seconds, false);
        break;
    }
}

// Runs on the firer 0.2 s after the main shot and reads position, facing and buff afresh, so the
// pair leaves from where the firer stands by then.
void CharacterBase::setBulletGroup(float)
{
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    // Scale, lead, rate and attack delay come from the main shot's row, so changing that row
    // changes the side shots too.
    const BulletRow& row = bulletRow("HugeSRK");
    const engine::Vec2 at = getPosition();
    // One shot goes above half the firer's height and one the same distance below it; if one
    // cannot be created the other still flies.
    for (int side : {1, -1}) {
        Bullet* bullet = makeBullet(*this, "HugeSRK");
        if (!bullet)
            continue;
        bullet->master = this;
        bullet->setScale(row.scale);
        bullet->setPosition(at.x + ahead(*this, static_cast<float>(row.ahead)),
                            at.y + static_cast<float>(height / 2 + side * kSideShotSpread));
        layer->addChild(bullet, kSideShotZ);
        bullet->idle();
        if (skillBuffValue != 0)
            addSkillBonus(*bullet, skillBuffValue);
        // The delay counts from this shot's own start, so the side shots attack about 0.7 s after
        // the main shot was fired and the main shot after 0.5 s.
        bullet->scheduleOnce(&Bullet::setAttack, row.attackAfter);
        bullet->setEaseIn(kSideShotDistance, row.rate);
    }
}

// Only "Velkhoma" is laid here; any other trap name is handed to `onSetTrap`.
void CharacterBase::setTrap(const std::string& trapName)
{
    if (trapName != "Velkhoma") {
        onSetTrap(trapName);
        return;
    }
    GameLayer* layer = getGameLayer();
    if (!layer)
        return;
    revealHiddenEnemies();

    const FlameLayout& layout = flameLayout(name);
    engine::Vec2 centre = getPosition();
    // Without a main target the five flames surround the caster itself.
    if (layout.aroundTarget && mainTarget)
        centre = mainTarget->getPosition();
    for (const FlameRow& flame : layout.flames) {
        Bullet* bullet = Bullet::create();
        if (!bullet)
            continue;
        bullet->master = this;
        // Flames take the role `Role::Mon`, unlike the projectiles above, which are
        // `Role::Bullet`.
        bullet->setID(trapName, Role::Mon, group);
        if (layout.anchorBottom)
            bullet->setAnchorPoint({0.5f, 0});
        // Only the layout in front of the caster is mirrored: at x 300 the first flame stands at
        // 412 facing right and at 188 facing left.
        const float dx = layout.aroundTarget ? flame.dx : ahead(*this, flame.dx);
        bullet->setPosition(centre.x + dx, centre.y + flame.dy);
        bullet->idle();
        bullet->attack(ABType::NAttack);
        bullet->scheduleOnce(&CharacterBase::removeSelf, layout.lifeSeconds);
        // Each flame is sorted by its own y, so it must be positioned first. Around y 100, a flame
        // 48 higher gets -148 and is drawn behind one at 100, which gets -100.
        layer->addChild(bullet, -static_cast<int>(bullet->getPositionY()));
    }
}

// The base character lays no other traps, so an unknown trap name has no effect here.
void CharacterBase::onSetTrap(const std::string&) {}
