// Every selectable fighter and every form a fighter turns into, loaded from the shipped assets, uses each of its
// five skills from a free state as the player, against one enemy fighter in reach: the attack must start, show
// something, give the fighter back to the player and, once its lifetimes are over, leave nothing behind.

#include "../support/QuietMode.h"

#include "audio/AudioEngine.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Ptr.h"
#include "core/ReleasePool.h"
#include "fighter/Bullet.h"
#include "fighter/CharacterBase.h"
#include "fighter/CharacterTables.h"
#include "fighter/CommandSystem.h"
#include "fighter/Effect.h"
#include "fighter/HPBar.h"
#include "fighter/Monster.h"
#include "foundation/ActionHelpers.h"
#include "foundation/GameGlobals.h"
#include "foundation/RecordSeeds.h"
#include "hud/HudLayer.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "scene/SpriteFrameCache.h"
#include "screens/LoadLayer.h"
#include "text/BitmapFontLabel.h"
#include "tilemap/TMXTiledMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// -- What is tested -------------------------------------------------------------------------------------------

// A fighter or form under test: `made` is the selectable fighter that is created, then transformed (through the
// transformation rows) until it bears `name`.
struct Subject
{
    std::string name;
    std::string made;
};

void PrintTo(const Subject& s, std::ostream* out) { *out << s.name; }

bool selectable(std::string_view name)
{
    return std::any_of(std::begin(records::kSeeds), std::end(records::kSeeds),
                       [name](const records::Seed& seed) { return seed.name == name; });
}

// Every selectable fighter, then every form of the transformation rows, made from the fighter that leads to it
// (a form of a form is reached through the first).
std::vector<Subject> subjects()
{
    std::vector<Subject> list;
    for (const records::Seed& seed : records::kSeeds)
        list.push_back({std::string(seed.name), std::string(seed.name)});
    const std::span<const TransformRow> rows = transformRows();
    for (const TransformRow& row : rows) {
        std::string_view root = row.from;
        for (std::size_t step = 0; step < rows.size() && !selectable(root); ++step) {
            auto back = std::find_if(rows.begin(), rows.end(), [root](const TransformRow& r) { return r.to == root; });
            if (back == rows.end())
                break;
            root = back->from;
        }
        // A form that leads back to a selectable fighter ("RockIkro" to "Ikro") is that fighter, tested already.
        if (row.to != root)
            list.push_back({std::string(row.to), std::string(root)});
    }
    return list;
}

std::string testName(const ::testing::TestParamInfo<Subject>& info)
{
    const Subject& s = info.param;
    return s.made == s.name ? s.name : s.made + "_to_" + s.name;
}

struct Skill
{
    ABType type;
    const char* label;
    State state; // the state the attack runs in
};

constexpr Skill kSkills[] = {
    {ABType::Skill1, "skill 1", State::SAttack},     {ABType::Skill2, "skill 2", State::SAttack},
    {ABType::Skill3, "skill 3", State::SAttack},     {ABType::Skill4, "ultimate 1", State::OAttack1},
    {ABType::Skill5, "ultimate 2", State::OAttack2},
};

// -- The field ------------------------------------------------------------------------------------------------

constexpr const char* kFoeName = "Gromdle";
constexpr engine::Vec2 kHome{1000, 100};
constexpr float kFoeDistance = 48;
constexpr unsigned kFoeHP = 5'000'000;
constexpr float kTile = 32;
constexpr int kTilesAcross = 96;
constexpr int kTilesDown = 10;
constexpr float kFrame = engine::Director::kFrameSeconds;
constexpr int kThrelmoHearts = 5;

// How long an attack may take to give the fighter back, and how long its leftovers may take to end after that
// (the longest buff lasts 15 s, a timed companion somewhat longer).
constexpr float kFreeWithin = 20;
constexpr float kSettleWithin = 60;
constexpr float kSettleCheckEvery = 0.25f;
// The least wait after the fighter is free before the field counts as settled: a late summon may still come.
constexpr float kSettleAtLeast = 1;
// A move of less than this is not a movement.
constexpr float kMoveAtLeast = 4;
// How many normal attacks a stance is given to end through its own normal attack.
constexpr int kStancePresses = 6;

// What a fighter's skill changes for the rest of its life, by the fighter's rules: the fields that may stay
// changed and whether a mark of its own (a plain picture on the fighter) may stay.
struct Lasting
{
    std::vector<std::string_view> names;
    std::vector<std::string_view> fields;
    bool markOnSelf = false;
};

const Lasting kLasting[] = {
    // A gate stays open until a death closes it; its mark shows on the fighter.
    {.names = {"Ikro", "RockIkro"}, .fields = {"nAttackValue"}, .markOnSelf = true},
};

const Lasting* lastingOf(std::string_view name)
{
    for (const Lasting& row : kLasting)
        if (std::find(row.names.begin(), row.names.end(), name) != row.names.end())
            return &row;
    return nullptr;
}

const char* stateName(State s)
{
    static const char* const names[] = {"Dead",     "Idle", "Walk",      "NAttack", "SAttack", "OAttack1",
                                        "OAttack2", "Hurt", "KnockDown", "Float",   "Jump",    "AirHurt"};
    const auto i = static_cast<std::size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

bool freeState(State s) { return s == State::Idle || s == State::Walk; }

std::string assetsFolder()
{
    if (const char* given = std::getenv("TAZMEL_KIT_ASSETS"); given && *given)
        return given;
    return TAZMEL_KIT_ASSETS;
}

// The state of a character that a buff, a hold or a form may change, as (label, value) pairs in a fixed order.
using Fields = std::vector<std::pair<std::string, std::string>>;

template<class T> std::string text(const T& v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string point(engine::Vec2 p) { return "(" + text(p.x) + ", " + text(p.y) + ")"; }

// The flags and timers of buffs, holds and stances; with `stats`, the amounts that a form's data also sets.
Fields fieldsOf(CharacterBase& c, bool stats)
{
    Fields f = {
        {"skillBuffValue", text(c.skillBuffValue)},
        {"specialState", text(c.specialState)},
        {"heal buff running", text(c.healBuffTime != 0)},
        {"damage-over-time running", text(c.dehealBuffTime != 0)},
        {"isInvincible", text(c.isInvincible)},
        {"isVisible", text(c.isVisible)},
        {"shown", text(c.engine::Node::isVisible())},
        {"opacity", text(static_cast<int>(c.getOpacity()))},
        {"isHeld", text(c.isHeld)},
        {"suppressHurt", text(c.suppressHurt)},
        {"isControlled", text(c.isControlled)},
        {"group", text(static_cast<int>(c.group))},
        {"controller", text(c.controller.get() != nullptr)},
        {"sticker", text(c.sticker.get() != nullptr)},
        {"bleeding", text(c.bleedSourceId != -1)},
        {"originY", text(c.originY)},
        {"heal buff effect", text(c.healBuffEffect.get() != nullptr)},
        {"skill buff effect", text(c.skillBuffEffect.get() != nullptr)},
        {"debuff effect", text(c.debuffEffect.get() != nullptr)},
        {"scale", text(c.getScaleX()) + " x " + text(c.getScaleY())},
    };
    if (stats) {
        Fields more = {
            {"isArmored", text(c.isArmored)},
            {"isFlyingForm", text(c.isFlyingForm)},
            {"isFormActive", text(c.isFormActive)},
            {"formMarker", text(c.formMarker)},
            {"def", text(c.def)},
            {"walkSpeed", text(c.walkSpeed)},
            {"nAttackValue", text(c.getNAttackValue())},
            {"formAttackBonus", text(c.formAttackBonus)},
            {"markPoint", point(c.markPoint)},
        };
        f.insert(f.end(), more.begin(), more.end());
    }
    return f;
}

// The differences "label v (was w)".
std::vector<std::string> changes(const Fields& before, const Fields& now)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < before.size() && i < now.size(); ++i)
        if (before[i].second != now[i].second)
            found.push_back(now[i].first + " " + now[i].second + " (was " + before[i].second + ")");
    return found;
}

// What a node that an attack made is, in words; the after-images of the fighter's own frames are told apart,
// since they show a dash but are not an effect of their own.
struct Made
{
    engine::Weak<engine::Node> node;
    std::string what;
    bool afterImage = false; // also the cut-in's banner and dimming: they show the attack, not what came of it
    bool effect = false;     // an effect, which has frames of its own to show
    bool pictured = false;   // it showed a frame
};

std::string roleName(Role r)
{
    switch (r) {
    case Role::Bullet:
        return "projectile";
    case Role::Mon:
        return "object";
    case Role::Clone:
        return "clone";
    case Role::Feldrim:
        return "puppet";
    case Role::Summon:
        return "summoned fighter";
    case Role::Com:
        return "fighter";
    case Role::Player:
        return "player";
    case Role::Flog:
        return "creep";
    case Role::Tower:
        return "tower";
    case Role::Hero:
        return "hero";
    }
    return "unit";
}

std::string whereIs(const engine::Node* node, const GameLayer* battle)
{
    const engine::Node* parent = node->getParent();
    for (const engine::Node* up = parent; up; up = up->getParent())
        if (dynamic_cast<const HudLayer*>(up))
            return "on the HUD";
    if (parent == battle)
        return "on the battle layer";
    if (const auto* owner = dynamic_cast<const CharacterBase*>(parent))
        return "on " + owner->name;
    if (parent && parent->getParent() == battle)
        return "in a batch of the battle layer";
    const engine::Node* holder = parent;
    while (holder && holder->getParent() != battle && !dynamic_cast<const CharacterBase*>(holder))
        holder = holder->getParent();
    if (const auto* owner = dynamic_cast<const CharacterBase*>(holder))
        return "inside " + owner->name;
    return "inside the battle layer";
}

Made describe(engine::Node* node, const GameLayer* battle)
{
    Made made{node, {}};
    if (auto* unit = dynamic_cast<CharacterBase*>(node)) {
        made.what = roleName(unit->role) + " \"" + unit->name + "\"";
    } else if (auto* effect = dynamic_cast<Effect*>(node)) {
        CharacterBase* owner = effect->getOwner();
        made.what = "effect of " + (owner ? owner->name : std::string("a unit gone")) + " " + whereIs(node, battle);
        made.effect = true;
    } else if (dynamic_cast<HPBar*>(node)) {
        // A side change draws the bar anew in the other side's colour; a second bar would be a leftover.
        made.what = "HP bar " + whereIs(node, battle);
        made.afterImage = true;
    } else if (node->getParent() && dynamic_cast<HPBar*>(node->getParent())) {
        made.what = "HP bar part " + whereIs(node, battle);
        made.afterImage = true;
    } else if (dynamic_cast<engine::BitmapFontLabel*>(node)) {
        made.what = "number " + whereIs(node, battle);
    } else if (dynamic_cast<engine::Sprite*>(node) && node->getParent() == battle && node->getChildrenCount() == 0) {
        made.what = "after-image";
        made.afterImage = true;
    } else if (dynamic_cast<engine::LayerColor*>(node) || whereIs(node, battle) == "on the HUD") {
        made.what = "cut-in";
        made.afterImage = true;
    } else {
        int status = 0;
        char* plain = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
        made.what = std::string(status == 0 && plain ? plain : typeid(*node).name()) + " " + whereIs(node, battle);
        std::free(plain);
    }
    return made;
}

void walkTree(engine::Node* node, const engine::Node* skipped, std::vector<engine::Node*>& out)
{
    for (const engine::Ptr<engine::Node>& child : node->getChildren()) {
        if (child.get() == skipped)
            continue;
        out.push_back(child.get());
        walkTree(child.get(), skipped, out);
    }
}

// Log lines that tell of something missing or broken.
bool faultLine(const std::string& line)
{
    static const char* const marks[] = {"Read XML Error", "rror",    "ailed",  "not loaded", "Not found",
                                        "not found",      "can not", "cannot", "missing",    "no loaded sheet"};
    return std::any_of(std::begin(marks), std::end(marks),
                       [&line](const char* m) { return line.find(m) != std::string::npos; });
}

// -- The fixture ----------------------------------------------------------------------------------------------

class KitTest : public ::testing::TestWithParam<Subject>
{
protected:
    void SetUp() override
    {
        const std::string assets = assetsFolder();
        engine::clock::useSimulated(1'000'000);
        engine::Director::shared().reset();
        savedRoot_ = engine::FileUtils::shared().getAssetRoot();
        engine::FileUtils::shared().setAssetRoot(assets);
        engine::AudioEngine::shared().setOutput(engine::AudioOutput::Silent);
        savedMode_ = s_ModeHandlers[s_GameMode];
        s_ModeHandlers[s_GameMode] = &mode_;
        engine::setLogSink([this](const std::string& line) {
            if (faultLine(line))
                problems_.push_back(line);
        });
        savedProblems_ = engine::problemSink();
        engine::setProblemSink([this](engine::Problem, const std::string& line) { problems_.push_back(line); });

        if (!std::filesystem::exists(std::filesystem::path(assets) / "Unit"))
            GTEST_FAIL() << "no game assets in " << assets << ": make them with the asset tool first";
        // The frame events' commands, as the game registers them when it starts.
        CommandSystem::reset();
        // What the loading screen loads for a battle of these two fighters.
        for (const char* sheet : {"UI.plist", "Map.plist"})
            addSpriteFramesIfExists(sheet);
        LoadLayer::perloadCharIMG(GetParam().made);
        LoadLayer::perloadCharIMG(kFoeName);
        for (const char* sheet :
             {"Unit/Flog/GrubmelFlog.plist", "Unit/Flog/FemaleDruloFlog.plist", "Unit/Flog/PavreltFlog.plist",
              "Unit/Flog/DubrasseFlog.plist", "Unit/Flog/DruloFlog.plist", "Unit/Flog/GrelmundFlog.plist"})
            addSpriteFramesIfExists(sheet);
        if (!problems_.empty())
            report_.push_back("loading: " + joined(take()));
    }

    void TearDown() override
    {
        closeStage();
        engine::setProblemSink(savedProblems_);
        engine::setLogSink(nullptr);
        s_ModeHandlers[s_GameMode] = savedMode_;
        engine::FileUtils::shared().setAssetRoot(savedRoot_);
    }

    static std::string joined(const std::vector<std::string>& parts, const char* between = "; ")
    {
        std::string all;
        for (const std::string& part : parts)
            all += (all.empty() ? "" : between) + part;
        return all;
    }

    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        std::set<std::string> seen;
        for (std::string& line : problems_)
            if (seen.insert(line).second)
                taken.push_back(std::move(line));
        problems_.clear();
        return taken;
    }

    void openStage()
    {
        engine::Director::shared().reset();
        scene_ = engine::create<engine::Scene>();
        battle_ = GameLayer::create();
        scene_->addChild(battle_.get());
        engine::TMXMapInfo info;
        info.width = kTilesAcross;
        info.height = kTilesDown;
        info.tileSize = {kTile, kTile};
        battle_->currentMap = engine::create<engine::TMXTiledMap>(std::move(info));
        battle_->addChild(battle_->currentMap, GameLayer::kMapZ);
        battle_->initEffects();
        addSpriteFramesIfExists("UI/hpBar/hpBar.plist");
        hud_ = HudLayer::create();
        battle_->setHudLayer(hud_.get());
        scene_->addChild(hud_.get(), 2);
        engine::Director::shared().runWithScene(scene_.get());
        engine::Director::shared().stepLogic();
    }

    void closeStage()
    {
        baseline_.clear();
        if (battle_) {
            for (auto& entry : battle_->heroes)
                if (entry)
                    entry->removeFromParent();
            battle_->heroes.clear();
        }
        hud_ = nullptr;
        battle_ = nullptr;
        scene_ = nullptr;
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
    }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine::Director::shared().stepLogic();
    }
    static void seconds(float span) { frames(static_cast<int>(std::lround(span / kFrame))); }

    std::vector<engine::Node*> tree() const
    {
        std::vector<engine::Node*> nodes;
        walkTree(battle_.get(), battle_->currentMap, nodes);
        walkTree(hud_.get(), nullptr, nodes);
        return nodes;
    }

    // The form companions that join a side for good with the form of that name.
    static std::set<std::string> formCompanions(const std::string& form)
    {
        std::set<std::string> names;
        for (const TransformRow& row : transformRows())
            if (row.to == form && !row.companion.empty())
                names.insert(std::string(row.companion));
        return names;
    }

    // The fighter under test as the player, in its form, at full power, with the enemy in reach; null (with the
    // reason in `report_`) when it could not be made.
    CharacterBase* place(const Subject& subject, const char* what)
    {
        openStage();
        CharacterBase* foe =
            battle_->addHero(kFoeName, Role::Com, Group::Dunvorth, kHome + engine::Vec2{kFoeDistance, 0}, 2);
        CharacterBase* self = battle_->addHero(subject.made, Role::Player, Group::Edrevan, kHome, 1);
        if (!self || !foe) {
            report_.push_back(std::string(what) + ": " + (self ? kFoeName : subject.made) + " could not be made");
            return nullptr;
        }
        for (int step = 0; step < 6 && self->name != subject.name; ++step)
            self->setTransform();
        if (self->name != subject.name) {
            report_.push_back(std::string(what) + ": " + subject.made + " does not turn into " + subject.name +
                              " (stays " + self->name + ")");
            return nullptr;
        }
        foe_ = foe;
        // As the battle's start does: both walk at their own pace. The idle healing of the zone tick stays off, so
        // that a heal is the attack's own.
        for (CharacterBase* unit : {self, foe}) {
            unit->setWalkSpeed(unit->originalWalkSpeed);
            unit->unschedule(&CharacterBase::setRestore2);
        }
        foe->setMaxHPValue(kFoeHP, BarRefresh::No);
        foe->setHPValue(kFoeHP, BarRefresh::Yes);
        self->setLV(kMaxLevel);
        self->updateDataByLVOnly();
        self->setCKR(kCkrCap);
        self->setCKR2(kCkr2Cap);
        self->isSkill1Ready = self->isSkill2Ready = self->isSkill3Ready = true;
        self->isSkill4Ready = self->isSkill5Ready = true;
        // Full hearts, which the masks of "Threlmo" are made of.
        if (self->name == "Threlmo")
            self->specialStateCount = kThrelmoHearts;
        // Below full HP, so that a heal shows.
        self->setHPValue(self->getMaxHP() * 7 / 10, BarRefresh::Yes);
        seconds(0.5f);
        return self;
    }

    bool fighterFree(const CharacterBase& self) const
    {
        const bool inputFree = battle_->getSkillFinish() || self.isFlyingForm || self.isFormActive;
        return freeState(self.state) && !self.isHeld && self.originY == 0 && inputFree && !battle_->ougisUser &&
               !hud_->ougisLayer;
    }

    // One skill of the subject, from a fresh field; the faults go to `report_`, a summary to the standard output.
    void use(const Subject& subject, const Skill& skill)
    {
        const std::string who = subject.name + " " + skill.label;
        std::vector<std::string> faults;
        engine::Weak<CharacterBase> selfLink = place(subject, skill.label);
        CharacterBase* self = selfLink.get();
        if (!self) {
            closeStage();
            return;
        }
        if (std::vector<std::string> early = take(); !early.empty())
            faults.push_back("on loading: " + joined(early));

        // The field before the attack.
        std::unordered_set<const engine::Node*> before;
        for (engine::Node* node : tree()) {
            before.insert(node);
            baseline_.emplace_back(node); // kept, so that no new node takes an old one's address
        }
        const std::string startName = self->name;
        const Fields selfBefore = fieldsOf(*self, true);
        const Fields selfFlagsBefore = fieldsOf(*self, false);
        const Fields foeBefore = fieldsOf(*foe_, true);
        const unsigned foeHP = foe_->getHP();
        const unsigned selfHP = self->getHP();
        const engine::Vec2 selfAt = self->getPosition();
        const engine::Vec2 foeAt = foe_->getPosition();
        const State foeState = foe_->state;

        self->attack(skill.type);
        if (self->state != skill.state) {
            faults.push_back(std::string("did not start: the fighter is ") + stateName(self->state) + ", not " +
                             stateName(skill.state));
        }

        // What came of it, watched frame by frame.
        std::deque<Made> history;                  // everything it made
        std::map<const engine::Node*, Made*> made; // by address, the last node made there
        std::set<std::string> signs;
        unsigned lowestFoeHP = foeHP;
        unsigned highestSelfHP = selfHP;
        float farthest = 0;
        float foeFarthest = 0;
        std::set<std::string> forms;
        bool cutIn = false;
        auto watch = [&] {
            CharacterBase* me = selfLink.get();
            for (engine::Node* node : tree())
                if (!before.count(node)) {
                    // A node gone since lets a new one take its address: that one is new too.
                    auto known = made.find(node);
                    if (known == made.end() || !known->second->node) {
                        history.push_back(describe(node, battle_.get()));
                        made[node] = &history.back();
                    }
                }
            for (Made& entry : history)
                if (auto* sprite = dynamic_cast<engine::Sprite*>(entry.node.get()); sprite && sprite->getSpriteFrame())
                    entry.pictured = true;
            if (foe_) {
                lowestFoeHP = std::min(lowestFoeHP, foe_->getHP());
                foeFarthest = std::max(foeFarthest, foe_->getPosition().distance(foeAt));
                if (foe_->state != foeState && !freeState(foe_->state))
                    signs.insert(std::string("enemy ") + stateName(foe_->state));
                for (const std::string& change : changes(foeBefore, fieldsOf(*foe_, true)))
                    signs.insert("enemy " + change.substr(0, change.find(" (was")));
            }
            if (me) {
                highestSelfHP = std::max(highestSelfHP, me->getHP());
                farthest = std::max(farthest, me->getPosition().distance(selfAt));
                if (me->name != startName)
                    forms.insert(me->name);
                if (me->name == startName)
                    for (const std::string& change : changes(selfBefore, fieldsOf(*me, true)))
                        signs.insert(change.substr(0, change.find(" (was")));
            }
            if (battle_->ougisUser)
                cutIn = true;
        };

        float waited = 0;
        bool freed = false;
        while (waited < kFreeWithin) {
            frames(1);
            waited += kFrame;
            watch();
            CharacterBase* me = selfLink.get();
            if (!me)
                break;
            if (fighterFree(*me)) {
                freed = true;
                break;
            }
        }
        const float freeAfter = waited;
        CharacterBase* me = selfLink.get();
        if (!me) {
            faults.push_back("the fighter left the battle");
        } else if (!freed) {
            faults.push_back("not free within " + text(kFreeWithin) + " s: state " + stateName(me->state) +
                             (me->isHeld ? ", held" : "") + (me->originY != 0 ? ", in the air" : "") +
                             (battle_->getSkillFinish() ? "" : ", input not given back") +
                             (battle_->ougisUser ? ", cut-in still on" : ""));
        }

        // Waits out the lifetimes of what it made, then looks at what is left. A form's companion joins the side for
        // good, and so does a companion made without a lifetime (a puppet): it stays until it dies.
        const std::set<std::string> stays = formCompanions(me ? me->name : startName);
        auto joinsForGood = [&](const engine::Node* node) {
            for (const engine::Node* up = node; up && up != battle_.get(); up = up->getParent())
                if (const auto* unit = dynamic_cast<const CharacterBase*>(up); unit && stays.count(unit->name))
                    return true;
            return false;
        };
        auto standing = [&] {
            std::vector<CharacterBase*> found;
            const std::vector<engine::Node*> now = tree();
            const std::unordered_set<const engine::Node*> present(now.begin(), now.end());
            for (const auto& [address, entry] : made) {
                auto* unit = dynamic_cast<CharacterBase*>(entry->node.get());
                if (unit && present.count(unit) && !joinsForGood(unit) && unit->state != State::Dead &&
                    (unit->isClone() || unit->isFeldrim() || unit->isSummon() || unit->isCom()) &&
                    !unit->isScheduled(&CharacterBase::removeClone))
                    found.push_back(unit);
            }
            return found;
        };
        // A bar drawn anew (a side change recolours it) with its parts, when it is its unit's only one.
        auto onlyBar = [](const engine::Node* node) {
            for (const engine::Node* up = node; up && up->getParent(); up = up->getParent())
                if (dynamic_cast<const HPBar*>(up)) {
                    const auto& siblings = up->getParent()->getChildren();
                    return std::count_if(siblings.begin(), siblings.end(), [](const engine::Ptr<engine::Node>& n) {
                               return dynamic_cast<HPBar*>(n.get()) != nullptr;
                           }) == 1;
                }
            return false;
        };
        std::set<const engine::Node*> shadowsForGood;
        auto leftovers = [&] {
            shadowsForGood.clear();
            for (const auto& [address, entry] : made)
                if (auto* unit = dynamic_cast<CharacterBase*>(entry->node.get()); unit && joinsForGood(unit))
                    shadowsForGood.insert(unit->shadow.get());
            std::vector<std::string> left;
            const std::vector<engine::Node*> now = tree();
            const std::unordered_set<const engine::Node*> present(now.begin(), now.end());
            std::map<std::string, int> counted;
            for (const auto& [address, entry] : made) {
                engine::Node* node = entry->node.get();
                if (!node || !present.count(node) || joinsForGood(node))
                    continue;
                if (onlyBar(node) || shadowsForGood.count(node))
                    continue;
                if (const Lasting* lasting = lastingOf(startName);
                    lasting && lasting->markOnSelf && node->getParent() == selfLink.get())
                    continue;
                ++counted[entry->what];
            }
            for (const auto& [what, count] : counted)
                left.push_back(count > 1 ? what + " x" + text(count) : what);
            if (CharacterBase* m = selfLink.get()) {
                const bool sameForm = m->name == startName;
                const Lasting* lasting = lastingOf(startName);
                for (const std::string& change :
                     changes(sameForm ? selfBefore : selfFlagsBefore, fieldsOf(*m, sameForm)))
                    if (!lasting || std::none_of(lasting->fields.begin(), lasting->fields.end(),
                                                 [&change](std::string_view f) { return change.starts_with(f); }))
                        left.push_back(change);
                if (!fighterFree(*m))
                    left.push_back(std::string("fighter ") + stateName(m->state));
            }
            if (foe_) {
                for (const std::string& change : changes(foeBefore, fieldsOf(*foe_, true)))
                    left.push_back("enemy " + change);
                if (!freeState(foe_->state) || foe_->isHeld)
                    left.push_back(std::string("enemy ") + stateName(foe_->state));
            }
            return left;
        };
        float settling = 0;
        std::vector<std::string> left;
        auto settle = [&](float within) {
            for (float spent = 0;;) {
                seconds(kSettleCheckEvery);
                spent += kSettleCheckEvery;
                settling += kSettleCheckEvery;
                watch();
                left = leftovers();
                if ((left.empty() && spent >= kSettleAtLeast) || spent >= within)
                    return;
            }
        };
        // What the player does to end what stays by design, when it stays.
        std::vector<std::string> waysOut;
        if (me) {
            settle(kSettleWithin);
            // A companion without a lifetime stays until it dies; what it keeps up ends with it.
            if (std::vector<CharacterBase*> companions = standing(); !left.empty() && !companions.empty()) {
                std::set<std::string> names;
                for (CharacterBase* companion : companions) {
                    names.insert(roleName(companion->role) + " \"" + companion->name + "\"");
                    companion->dead();
                }
                waysOut.push_back("made to die: " + joined({names.begin(), names.end()}, ", "));
                settle(kSettleWithin / 2);
            }
            // Something of the fighter's own that its rules end later: a stance through its own normal attack, a
            // counter when it is struck.
            auto ownStays = [&] {
                CharacterBase* f = selfLink.get();
                if (!f)
                    return false;
                const bool sameForm = f->name == startName;
                return !changes(sameForm ? selfBefore : selfFlagsBefore, fieldsOf(*f, sameForm)).empty() ||
                       f->specialState != 0;
            };
            auto waitFree = [&](CharacterBase* unit) {
                engine::Weak<CharacterBase> link = unit;
                for (float spent = 0; spent < kFreeWithin / 4; spent += kFrame) {
                    frames(1);
                    watch();
                    if (!link || freeState(link->state))
                        return;
                }
            };
            if (!left.empty() && ownStays()) {
                int presses = 0;
                for (; presses < kStancePresses && ownStays(); ++presses) {
                    if (CharacterBase* f = selfLink.get(); f && freeState(f->state))
                        f->attack(ABType::NAttack);
                    waitFree(selfLink.get());
                }
                waysOut.push_back("normal attack x" + text(presses));
                settle(kSettleWithin / 2);
            }
            if (!left.empty() && ownStays() && foe_) {
                int strikes = 0;
                for (; strikes < kStancePresses && ownStays() && foe_; ++strikes) {
                    CharacterBase* f = selfLink.get();
                    foe_->setPosition(f->getPosition() + engine::Vec2{f->charFlip ? -kFoeDistance : kFoeDistance, 0});
                    foe_->charFlip = !f->charFlip;
                    foe_->setFlipX(foe_->charFlip);
                    if (freeState(foe_->state))
                        foe_->attack(ABType::NAttack);
                    waitFree(foe_.get());
                    waitFree(selfLink.get());
                }
                waysOut.push_back("struck by the enemy x" + text(strikes));
                settle(kSettleWithin / 2);
            }
            if (!left.empty())
                faults.push_back("left behind after " + text(kSettleWithin) + " s" +
                                 (waysOut.empty() ? "" : " (and " + joined(waysOut, ", ") + ")") + ": " +
                                 joined(left, ", "));
        }

        // Was anything seen?
        std::map<std::string, int> shown;
        bool onlyAfterImages = true;
        for (const Made& entry : history) {
            ++shown[entry.what];
            if (!entry.afterImage)
                onlyAfterImages = false;
        }
        if (lowestFoeHP < foeHP)
            signs.insert("damage " + text(foeHP - lowestFoeHP));
        if (highestSelfHP > selfHP)
            signs.insert("healed " + text(highestSelfHP - selfHP));
        if (farthest >= kMoveAtLeast)
            signs.insert("moved " + text(std::lround(farthest)));
        if (foeFarthest >= kMoveAtLeast)
            signs.insert("enemy moved " + text(std::lround(foeFarthest)));
        for (const std::string& form : forms)
            signs.insert("form " + form);
        if (cutIn)
            signs.insert("cut-in");
        std::vector<std::string> seen(signs.begin(), signs.end());
        for (const auto& [what, count] : shown)
            seen.push_back(count > 1 ? what + " x" + text(count) : what);
        // A cut-in banner and the fighter's own after-images show the attack, not anything that came of it.
        std::set<std::string> real = signs;
        real.erase("cut-in");
        if (real.empty() && (made.empty() || onlyAfterImages))
            faults.push_back("nothing visible came of it" +
                             (seen.empty() ? std::string() : " (only " + joined(seen, ", ") + ")"));

        std::set<std::string> unpictured;
        for (const Made& entry : history)
            if (entry.effect && !entry.pictured)
                unpictured.insert(entry.what);
        if (!unpictured.empty())
            faults.push_back("showed no frame, its frames are missing: " +
                             joined({unpictured.begin(), unpictured.end()}, ", "));
        if (cutIn && !engine::SpriteFrameCache::shared().findSpriteFrame(startName + "_ulti"))
            faults.push_back("the cut-in has no picture \"" + startName + "_ulti\"");
        if (std::vector<std::string> late = take(); !late.empty())
            faults.push_back("problems: " + joined(late));

        std::cout << "[kit] " << who << ": " << (faults.empty() ? "ok" : "FAILED") << "; free after "
                  << (freed ? text(std::lround(freeAfter * 100) / 100.0) + " s" : "never") << ", settled after "
                  << settling << " s" << (waysOut.empty() ? "" : " after " + joined(waysOut, ", "))
                  << "; seen: " << joined(seen, ", ") << "\n";
        for (const std::string& fault : faults)
            report_.push_back(who + ": " + fault);
        closeStage();
        foe_ = nullptr;
    }

    std::vector<std::string> report_;

private:
    QuietMode mode_;
    IGameModeHandler* savedMode_ = nullptr;
    std::string savedRoot_;
    engine::ProblemSink savedProblems_;
    std::vector<std::string> problems_;
    engine::Ptr<engine::Scene> scene_;
    engine::Ptr<GameLayer> battle_;
    engine::Ptr<HudLayer> hud_;
    engine::Weak<CharacterBase> foe_;
    std::vector<engine::Ptr<engine::Node>> baseline_;
};

TEST_P(KitTest, UsesEverySkill)
{
    const Subject& subject = GetParam();
    for (const Skill& skill : kSkills)
        use(subject, skill);
    EXPECT_TRUE(report_.empty()) << subject.name
                                 << (subject.made != subject.name ? " (made as " + subject.made + ")" : "") << ":\n  "
                                 << joined(report_, "\n  ");
}

INSTANTIATE_TEST_SUITE_P(Kits, KitTest, ::testing::ValuesIn(subjects()), testName);

} // namespace
