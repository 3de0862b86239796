/*
 * Builds the battle HUD's widgets and later refreshes those that depend on the hero.
 * initHeroInterface creates the stick, gauges, counters, menus and action buttons, stores them in
 * HudLayer's members, and only then places the action buttons, since several positions are worked
 * out from neighbours. It ends with updateGears, which builds the gear slots on its first run and
 * fills them on later ones, and updateSpecialSkillButtons, which needs the skill buttons to exist.
 * updateSkillButtons reloads pictures and cooldowns from the current hero. A button that could not
 * be created is skipped, and the later steps test for null.
 */
#include "battle/GameLayer.h"
#include "core/Log.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "hud/HudTables.h"
#include "hud/JoyStick.h"
#include "scene/Director.h"
#include "scene/SpriteFrameCache.h"

#include <array>
#include <fmt/format.h>

namespace {

using engine::Vec2;

// The action buttons in the order they are built; their places follow in initHeroInterface.
constexpr std::array kHudButtons{
    HudButtonRow{&HudLayer::nAttackButton, "n_attack.png", false, ABType::NAttack},
    HudButtonRow{&HudLayer::skill1Button, "_skill1.png", true, ABType::Skill1},
    HudButtonRow{&HudLayer::skill2Button, "_skill2.png", true, ABType::Skill2},
    HudButtonRow{&HudLayer::skill3Button, "_skill3.png", true, ABType::Skill3},
    HudButtonRow{&HudLayer::skill4Button, "_skill4.png", true, ABType::Skill4},
    HudButtonRow{&HudLayer::skill5Button, "_skill5.png", true, ABType::Skill5},
    HudButtonRow{&HudLayer::item1Button, "item1.png", false, ABType::Item1},
};

// The gear-item buttons, the gear each one serves and its frame.
struct GearItemRow
{
    // Names the HudLayer member that receives the button, so that one loop can fill three
    // different members.
    engine::Ptr<ActionButton> HudLayer::*button;
    // The button stays hidden and locked until updateGears finds this gear in the hero's list.
    GearType gear;
    const char* frame;
};
constexpr std::array kGearItems{
    GearItemRow{&HudLayer::item2Button, GearType(6), "item2.png"},
    GearItemRow{&HudLayer::item3Button, GearType(0), "item3.png"},
    GearItemRow{&HudLayer::item4Button, GearType(3), "item4.png"},
};

// The three gear slots and their places from the top-left corner (x, H − y).
struct GearSlotRow
{
    // A weak pointer: the slot is added as a child of the layer, and that child list keeps it
    // alive.
    engine::Weak<ActionButton> HudLayer::*button;
    // With H = 320 the outer two slots get y = 228 and the middle one y = 208, 20 points lower.
    Vec2 fromTop;
};
constexpr std::array kGearSlots{
    GearSlotRow{&HudLayer::gear1Button, {0, 92}},
    GearSlotRow{&HudLayer::gear2Button, {35, 112}},
    GearSlotRow{&HudLayer::gear3Button, {70, 92}},
};

constexpr const char* kNumberFont = "Fonts/1.fnt";
constexpr const char* kCoinFont = "Fonts/arial.fnt";
constexpr const char* kMarkFrame = "skill_freeze.png";
constexpr const char* kGearSlotFrame = "gearbg.png";
constexpr const char* kGearSlotMark = "gear_freeze.png";
// Around the avatar the HP gauge is drawn lowest, its mark above it and the radial EXP gauge over
// both.
constexpr int kGaugeZ = 40;
constexpr int kHpMarkZ = 45;
constexpr int kExpZ = 50;
constexpr int kCounterZ = 5000;
// One above the icons, because each number overlaps the right half of its icon.
constexpr int kCounterLabelZ = 5001;
constexpr int kAvatarZ = 100;
constexpr int kGearSlotZ = 200;
constexpr float kCounterScale = 0.26f;
constexpr float kTeamScale = 0.35f;
constexpr float kColonScale = 0.5f;
constexpr float kStatusScale = 0.35f;
constexpr float kClockScale = 0.4f;
constexpr float kButtonGap = 8;
// The number font's outline reaches past the left of its first glyph (up to 1.4 points at the HP label's scale):
// the HP label starts this far in, so that its outline is not cut by the window's edge.
constexpr float kHpLabelInset = 2;

engine::Size winSize() { return engine::Director::shared().getWinSize(); }

bool frameExists(const std::string& name)
{
    return engine::SpriteFrameCache::shared().findSpriteFrame(name) != nullptr;
}

// These four helpers read a missing node as 0, so that a position worked out from a neighbour that
// was not created still gives a number. The content size does not include the node's own scale.
float width(const engine::Node* node) { return node != nullptr ? node->getContentSize().width : 0; }
float height(const engine::Node* node) { return node != nullptr ? node->getContentSize().height : 0; }
float x(const engine::Node* node) { return node != nullptr ? node->getPositionX() : 0; }
float y(const engine::Node* node) { return node != nullptr ? node->getPositionY() : 0; }

// Places the label by its anchor and adds it to the HUD, which then owns it; the returned pointer
// only lets the caller remember it. The result is null, with nothing added, when the label could
// not be created. addIcon does the same for a sprite.
engine::BitmapFontLabel* addLabel(HudLayer* hud, const std::string& text, const char* font, Vec2 anchor, Vec2 at,
                                  float scale, int z)
{
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(text, font);
    if (label == nullptr)
        return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setScale(scale);
    hud->addChild(label, z);
    return label;
}

engine::Sprite* addIcon(HudLayer* hud, const char* frame, Vec2 anchor, Vec2 at, int z)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    hud->addChild(sprite, z);
    return sprite;
}

} // namespace

// A missing hero or battle is tolerated: HP and coins then start at 0 and the player counts as the
// left side.
void HudLayer::initHeroInterface()
{
    CharacterBase* hero = player();
    GameLayer* battle = getGameLayer();
    const engine::Size win = winSize();
    const float W = win.width;
    const float H = win.height;
    // Only the stick and the clock's x follow this scale; the other places are points from the
    // window's edges or from a neighbour.
    const Vec2 scale = layoutScale();
    engine::SpriteBatchNode* batch = uiBatch.get();
    // The stick, the bar and the action buttons go into the batch node when there is one, and
    // straight onto this layer otherwise.
    engine::Node* batchParent = batch != nullptr ? static_cast<engine::Node*>(batch) : this;

    if (JoyStick* stick = JoyStick::create()) {
        stick->setDelegate(this);
        stick->setAnchorPoint({0, 0});
        stick->setPosition(28 * scale.x, 16 * scale.y);
        batchParent->addChild(stick);
        joyStick = stick;
    }
    if (engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("status_bar_bg.png")) {
        bar->setAnchorPoint({0, 0});
        // With the anchor at the bottom left, subtracting the bar's own height puts its top edge
        // on the window's top edge.
        bar->setPosition(0, H - height(bar));
        batchParent->addChild(bar);
        statusBarBg = bar;
    }
    if (engine::Sprite* gauge = engine::Sprite::createWithSpriteFrameName("status_hpbar.png")) {
        gauge->setPosition(53, H - 54);
        addChild(gauge, kGaugeZ);
        hpBar = gauge;
    }
    hpMark = addIcon(this, "status_hpMark.png", {0, 0}, {54, H - 105}, kHpMarkZ);
    if (engine::ProgressTimer* exp =
            engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("status_ckrbar.png"))) {
        // A radial timer shows its picture as a sector that grows with the percentage; 0 shows
        // nothing.
        exp->setType(engine::ProgressTimer::Type::Radial);
        exp->setReverseDirection(true);
        exp->setPercentage(0);
        exp->setPosition(54, H - 54);
        addChild(exp, kExpZ);
        expBar = exp;
    }
    {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("minimap_bg.png");
        auto* item = engine::create<engine::MenuItemSprite>(picture, nullptr,
                                                            engine::menuCallback(this, &HudLayer::pauseButtonClick));
        if (item != nullptr) {
            // The anchor {1, 1} makes the picture extend left and down from the window's top-right
            // corner, where the menu is placed.
            item->setAnchorPoint({1, 1});
            engine::Menu* menu = engine::Menu::create({item});
            menu->setPosition(W, H);
            addChild(menu, 0);
            pauseMenu = menu;
        }
    }
    engine::Sprite* killIcon = addIcon(this, "kill_icon.png", {0, 1}, {W - 114, H - 46}, kCounterZ);
    // The number starts 5 points right of the icon's middle. With W = 480 and an icon 16 wide that
    // is 366 + 8 + 5 = 379.
    killLabel = addLabel(this, "0", kNumberFont, {0, 1}, {x(killIcon) + width(killIcon) / 2 + 5, H - 56}, kCounterScale,
                         kCounterLabelZ);
    engine::Sprite* deadIcon = addIcon(this, "dead_icon.png", {0, 1}, {W - 88, H - 47}, kCounterZ);
    deadLabel = addLabel(this, "0", kNumberFont, {0, 1}, {x(deadIcon) + width(deadIcon) / 2 + 5, H - 56}, kCounterScale,
                         kCounterLabelZ);

    // The left number always belongs to the left side.
    const bool playerLeft = battle == nullptr || battle->getPlayerGroup() == Group::Edrevan;
    // The numbers grow away from the colon: the left one is right-aligned and ends at W − 42, the
    // right one is left-aligned and starts at W − 32, and the colon is centred between them at W −
    // 37. Further digits therefore do not run into it.
    const Vec2 leftAt{W - 42, H - 46};
    const Vec2 rightAt{W - 32, H - 46};
    // Blue counts for the player's side, so it moves to the right place when the player is not in
    // Edrevan, and red takes the left. The anchor must change along with the place.
    blueLabel = addLabel(this, "0", "Fonts/blue.fnt", playerLeft ? Vec2{1, 1} : Vec2{0, 1},
                         playerLeft ? leftAt : rightAt, kTeamScale, kCounterZ);
    redLabel = addLabel(this, "0", "Fonts/red.fnt", playerLeft ? Vec2{0, 1} : Vec2{1, 1}, playerLeft ? rightAt : leftAt,
                        kTeamScale, kCounterZ);
    addLabel(this, ":", kNumberFont, {0.5f, 1}, {W - 37, y(blueLabel.get()) + 2}, kColonScale, kCounterZ);

    const std::string name = hero != nullptr ? hero->getName() : std::string();
    initGearButton(name);
    hpLabel = addLabel(this, std::to_string(hero != nullptr ? hero->getHP() : 0u), kNumberFont, {0, 0},
                       {kHpLabelInset, H - 54}, kStatusScale, kCounterZ);
    expLabel = addLabel(this, "0%", kNumberFont, {0.5f, 0}, {94, H - 54}, kStatusScale, kCounterZ);
    gameTimeLabel = addLabel(this, "00:00", kNumberFont, {0.5f, 0}, {25 * scale.x, 0}, kClockScale, kCounterZ);
    coinLabel = addLabel(this, std::to_string(hero != nullptr ? hero->getCoin() : 0u), kCoinFont, {0, 0}, {121, H - 61},
                         1, kCounterZ);
    if (hero != nullptr) {
        // At the start only the label shows the level's progress: the gauge stays empty until the EXP changes.
        setEXPLose();
        if (expBar)
            expBar->setPercentage(0);
    }

    for (const HudButtonRow& row : kHudButtons) {
        // Rows with nameFirst set put the hero's name in front: a hero named "Abc" gets
        // "Abc_skill1.png", while the attack and potion pictures are the same for every hero.
        ActionButton* button = ActionButton::create(row.nameFirst ? name + row.frame : std::string(row.frame));
        if (button == nullptr)
            continue;
        button->setDelegate(this);
        button->setABType(row.type);
        batchParent->addChild(button);
        this->*row.button = button;
    }
    for (const GearItemRow& row : kGearItems) {
        ActionButton* button = ActionButton::create(row.frame);
        if (button == nullptr)
            continue;
        button->setDelegate(this);
        // The three buttons share one type; updateGears later gives each its own gear.
        button->setABType(ABType::GearItem);
        button->setCD(kGearCD);
        button->isLocked = true;
        button->setVisible(false);
        batchParent->addChild(button);
        this->*row.button = button;
    }

    ActionButton* attack = nAttackButton.get();
    ActionButton* s1 = skill1Button.get();
    ActionButton* s2 = skill2Button.get();
    ActionButton* s3 = skill3Button.get();
    ActionButton* s4 = skill4Button.get();
    ActionButton* s5 = skill5Button.get();
    // Positions wait until both loops are done because they build on each other: skill 3 stands on
    // the attack button's height and the potion on skill 3, while skills 4 and 5 run leftwards
    // from skill 1. With skill 1 at x = 370 and skill 4 being 44 wide, skill 4 goes to 370 − 44 −
    // 8 = 318. Moving one button moves those that follow from it.
    if (attack != nullptr)
        attack->setPosition(W - 60, 8);
    if (s1 != nullptr)
        s1->setPosition(W - width(s1) - 64, 2);
    if (s2 != nullptr)
        s2->setPosition(W - 95, 50);
    if (s3 != nullptr)
        s3->setPosition(W - 44, height(attack) + 16);
    if (s4 != nullptr)
        s4->setPosition(x(s1) - width(s4) - kButtonGap, 2);
    if (s5 != nullptr)
        s5->setPosition(x(s4) - width(s5) - kButtonGap, 2);
    if (ActionButton* potion = item1Button.get()) {
        potion->setCD(battle != nullptr && battle->modeFlags.rewardVariant ? kPotionCDRewardVariant : kPotionCD);
        potion->cost = kPotionCost;
        potion->setPosition(8, y(s3) + height(s3));
    }
    if (item2Button)
        item2Button->setPosition(W - 44, y(s3) + height(s3) + kButtonGap);
    if (item3Button) {
        // Next to the leftmost skill button there is.
        const engine::Node* left = s5 != nullptr ? s5 : s4 != nullptr ? s4 : s1;
        item3Button->setPosition(x(left) - width(left) - kButtonGap, 2);
    }
    // With skill 2 at x = 385 and 40 wide this gives 385 − 40 − 8 = 337, on the same line as skill
    // 2.
    if (item4Button)
        item4Button->setPosition(x(s2) - width(s2) - kButtonGap, y(s2));

    for (ActionButton* button :
         {s1, s2, s3, item1Button.get(), item2Button.get(), item3Button.get(), item4Button.get()})
        if (button != nullptr)
            button->setMarkSprite(kMarkFrame);
    // The two ultimates take their own kind of mark instead of the freeze picture; the attack
    // button gets neither.
    for (ActionButton* button : {s4, s5})
        if (button != nullptr)
            button->setOugisMark();

    // This first call finds no slots and only builds them; the hero's gears are read from the next
    // call on.
    updateGears();
    // The minimap comes later: initTower runs once after kMiniMapDelay and reads the battle's
    // heroes and towers at that moment.
    scheduleOnce(&HudLayer::initTower, kMiniMapDelay);
    // Has to follow the button loop: skills 1 to 3 have been given no cooldown yet, and this call
    // sets it and unlocks them.
    updateSpecialSkillButtons();
}

// Can be called again for another name: the new menu replaces the old one, so two avatars do not
// lie on top of each other. When the name has no picture it returns before touching anything, and
// the present avatar stays.
void HudLayer::initGearButton(const std::string& name)
{
    const std::string frame = fmt::format("{}_avator.png", name);
    if (!frameExists(frame)) {
        engine::log("Not found %s avator sprite", name.c_str());
        return;
    }
    auto* item = engine::create<engine::MenuItemSprite>(engine::Sprite::createWithSpriteFrameName(frame), nullptr,
                                                        engine::menuCallback(this, &HudLayer::gearButtonClick));
    if (item == nullptr)
        return;
    gearButton = item;
    if (engine::Menu* old = avatarMenu.get(); old != nullptr && old->getParent() != nullptr)
        old->removeFromParent();
    item->setAnchorPoint({0, 0});
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(0, winSize().height - height(item));
    menu->setTouchPriority(kAvatarMenuPriority);
    addChild(menu, kAvatarZ);
    avatarMenu = menu;
}

// While none of the three slots exists, a call builds them empty and returns; after that it copies
// the hero's gears into the slots in list order and reveals the matching item buttons. For the
// gears 6 and 0, slot 1 takes gear 6 and item2Button appears, then slot 2 takes gear 0 and
// item3Button appears.
void HudLayer::updateGears()
{
    const float H = winSize().height;
    if (!gear1Button && !gear2Button && !gear3Button) {
        for (const GearSlotRow& row : kGearSlots) {
            ActionButton* slot = ActionButton::create(kGearSlotFrame);
            if (slot == nullptr)
                continue;
            slot->setDelegate(this);
            slot->setCD(kGearCD);
            slot->setABType(ABType::GearSlot);
            slot->setPosition(row.fromTop.x, H - row.fromTop.y);
            addChild(slot, kGearSlotZ);
            this->*row.button = slot;
            slot->setMarkSprite(kGearSlotMark);
        }
        return;
    }
    CharacterBase* hero = player();
    if (hero == nullptr)
        return;
    const std::vector<GearType>& gears = hero->getGearArray();
    // Bounded by both lists: a fourth gear gets no slot, and with fewer than three gears the
    // remaining slots are left as they are.
    for (std::size_t i = 0; i < gears.size() && i < kGearSlots.size(); ++i) {
        const GearType gear = gears[i];
        if (ActionButton* slot = (this->*kGearSlots[i].button).get(); slot != nullptr && slot->getGearType() != gear)
            slot->setGearType(gear);
        for (const GearItemRow& row : kGearItems) {
            ActionButton* item = (this->*row.button).get();
            if (row.gear != gear || item == nullptr)
                continue;
            // None marks an item button that has not been given its gear. A second gear of the
            // same kind, or a later call, finds it set and does not unlock the button again.
            if (item->getGearType() == GearType::None) {
                item->gearType = gear;
                item->setVisible(true);
                item->isLocked = false;
            }
            break;
        }
    }
}

// Brings the buttons in line with the hero's present name and cooldowns. Where a picture is not
// loaded the old one stays, but the cooldown is still renewed.
void HudLayer::updateSkillButtons()
{
    CharacterBase* hero = player();
    if (hero == nullptr || hero->getName().empty())
        return;
    const std::string name = hero->getName();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    if (engine::MenuItemSprite* avatar = gearButton.get())
        if (engine::SpriteFrame* frame = frames.findSpriteFrame(name + "_avator.png"))
            avatar->setNormalImage(engine::Sprite::createWithSpriteFrame(frame));
    const std::array<ActionButton*, 3> skills{skill1Button.get(), skill2Button.get(), skill3Button.get()};
    const std::array<unsigned, 3> cds{hero->sAttackCD1, hero->sAttackCD2, hero->sAttackCD3};
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (skills[i] == nullptr)
            continue;
        // The index counts from 0 and the picture names from 1, hence i + 1; the ultimates below
        // use i + 4 to reach _skill4 and _skill5.
        if (engine::SpriteFrame* frame = frames.findSpriteFrame(fmt::format("{}_skill{}.png", name, i + 1)))
            skills[i]->setSpriteFrame(frame);
        // The button takes a thousand times the hero's value: 15 becomes 15000.
        skills[i]->setCD(cds[i] * 1000);
        skills[i]->isCDChanged = true;
    }
    const std::array<ActionButton*, 2> ultimates{skill4Button.get(), skill5Button.get()};
    for (std::size_t i = 0; i < ultimates.size(); ++i) {
        if (ultimates[i] == nullptr)
            continue;
        if (engine::SpriteFrame* frame = frames.findSpriteFrame(fmt::format("{}_skill{}.png", name, i + 4)))
            ultimates[i]->setSpriteFrame(frame);
        // The ultimates get no new cooldown value here, only the flag.
        ultimates[i]->isCDChanged = true;
    }
    updateSpecialSkillButtons();
}

// Works in passes over skills 1 to 3: first the double-skill flag and the cooldown, then
// isCDChanged, and last the unlocking, so a button is unlocked only when its values are in place.
// Without a hero nothing changes.
void HudLayer::updateSpecialSkillButtons()
{
    CharacterBase* hero = player();
    if (hero == nullptr) {
        engine::log("Current player is null.");
        return;
    }
    const std::array<ActionButton*, 3> skills{skill1Button.get(), skill2Button.get(), skill3Button.get()};
    const std::array<bool, 3> doubles{hero->isDoubleSkill1, hero->isDoubleSkill2, hero->isDoubleSkill3};
    const std::array<unsigned, 3> cds{hero->sAttackCD1, hero->sAttackCD2, hero->sAttackCD3};
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (skills[i] != nullptr) {
            skills[i]->setDoubleSkill(doubles[i]);
            skills[i]->setCD(cds[i] * 1000);
        }
    for (ActionButton* skill : skills)
        if (skill != nullptr)
            skill->isCDChanged = true;
    for (ActionButton* skill : skills)
        if (skill != nullptr && skill->isLocked)
            skill->unLock();
}

// Covers the five skills only; the attack, potion and gear buttons keep their state.
void HudLayer::resetSkillButtons()
{
    for (ActionButton* button :
         {skill1Button.get(), skill2Button.get(), skill3Button.get(), skill4Button.get(), skill5Button.get()})
        if (button != nullptr)
            button->reset();
}

ActionButton* HudLayer::getItem2Button() const { return item2Button.get(); }
ActionButton* HudLayer::getItem3Button() const { return item3Button.get(); }
ActionButton* HudLayer::getItem4Button() const { return item4Button.get(); }
