// Includes every header of the battle field, the game modes and the HUD, so that each declaration compiles, and
// pins the values and the row shapes that the sources rely on.

#include "battle/ActionRows.h"
#include "battle/BGLayer.h"
#include "battle/Flog.h"
#include "battle/FlogTables.h"
#include "battle/GameData.h"
#include "battle/GameLayer.h"
#include "battle/GameLayerTables.h"
#include "battle/Guardian.h"
#include "battle/IGameModeHandler.h"
#include "battle/Mode1v1.h"
#include "battle/ModeClone.h"
#include "battle/ModeRandomDeathmatch.h"
#include "battle/Rosters.h"
#include "battle/TeamModes.h"
#include "battle/Tower.h"
#include "battle/TowerTables.h"
#include "battle/UnitList.h"
#include "foundation/GameGlobals.h"
#include "hud/ActionButton.h"
#include "hud/GearButton.h"
#include "hud/GearLayer.h"
#include "hud/HudLayer.h"
#include "hud/HudTables.h"
#include "hud/JoyStick.h"
#include "hud/MiniIcon.h"
#include "hud/ReportData.h"
#include "hud/ScrewLayer.h"

#include <type_traits>

// An enumerator added or removed ahead of these shifts their numbers and stops the build here,
// before code that relies on the plain numbers can go wrong.
static_assert(static_cast<int>(Role::Tower) == 4 && static_cast<int>(Role::Flog) == 3);
static_assert(static_cast<int>(ABType::GearSlot) == 3 && static_cast<int>(ABType::Skill4) == 7);
static_assert(static_cast<int>(GearType::Gear06) == 6 && static_cast<int>(GearButtonType::Owned) == 1);

// Only the two ends are pinned here, so a name added in the middle still passes this check.
static_assert(kFullRoster.front() == "Gromdle" && kFullRoster.back() == "Plomvar");
// Two neighbours fix the positions in the middle: a name inserted before index 12 pushes "Pelk" to
// 13 and fails the build.
static_assert(kBaseRoster[12] == "Pelk" && kBaseRoster[13] == "Trevik");

static_assert(kGameModeCount == 8 && kDefaultGameMode == 3);
// This trait proves derivation alone and would also hold for a private base.
static_assert(std::is_base_of_v<IGameModeHandler, Mode3v3> && std::is_base_of_v<IGameModeHandler, ModeHardCore>);
static_assert(std::is_base_of_v<IGameModeHandler, ModeRandomDeathmatch> && std::is_abstract_v<IGameModeHandler>);
// A class that is not abstract overrides every pure virtual it inherits, so a new pure virtual in
// the interface fails here until these modes implement it.
static_assert(!std::is_abstract_v<ModeClone> && !std::is_abstract_v<Mode1v1> && !std::is_abstract_v<Mode5v5>);

static_assert(std::is_base_of_v<engine::Layer, GameLayer> && std::is_base_of_v<engine::Layer, HudLayer>);
static_assert(std::is_base_of_v<CharacterBase, Tower> && std::is_base_of_v<CharacterBase, Flog>);
static_assert(std::is_base_of_v<Hero, Guardian> && !std::is_abstract_v<Guardian>);
static_assert(std::is_base_of_v<engine::TouchDelegate, ActionButton>);
static_assert(std::is_base_of_v<engine::TouchDelegate, JoyStick> &&
              std::is_base_of_v<engine::TouchDelegate, GearButton>);

// Building the structs inside a static_assert needs defaults that are constant expressions, so a
// member initialised by a run-time call breaks the build just as a changed default does.
static_assert(GameData{}.gearAllowed && GameData{}.rewardVariant && !GameData{}.randomPlayer);
static_assert(ReportData{}.reserved1 == 1 && !ReportData{}.shown);

// The rule tables are constexpr rows; one of each kind shows that the row types allow it.
namespace {
// Designated initialisers must follow the order in which the struct declares its fields, so this
// row also pins that order and keeps TeamModeRules an aggregate.
constexpr TeamModeRules kSampleMode{.entryLog = "Enter 4 VS 4 mode.",
                                    .allies = 4,
                                    .enemies = 4,
                                    .forcesCheats = true,
                                    .gearAllowed = true,
                                    .fourASide = true,
                                    .fiveASide = false,
                                    .drawsExtraFighter = true};
static_assert(kSampleMode.allies == 4 && kSampleMode.forcesCheats);

// These rows are filled by position, so the check reads one field back by name: the first value of
// the second row, 6, must arrive in draw.
constexpr ExtraFighterRow kSampleExtras[] = {{3, "TazmelNew"}, {6, "MorlaskBaryon"}};
static_assert(kSampleExtras[1].draw == 6);

// A pointer to member names a place in the class and not an object, so one constant row can serve
// every fighter. Renaming or retyping these CharacterBase members stops the build.
constexpr ActionBuildRow kSampleActions[] = {
    {&CharacterBase::idleArray, &CharacterBase::idleAction, 5, Playback::Forever},
    {&CharacterBase::hurtArray, &CharacterBase::hurtAction, 10, Playback::OnceThenIdle},
};
static_assert(kSampleActions[1].playback == Playback::OnceThenIdle);

constexpr EffectBatchRow kSampleBatches[] = {
    {"Effects/SkillEffect.plist", "Effects/SkillEffect.png", 300, &GameLayer::skillEffectBatch},
};
static_assert(kSampleBatches[0].z == 300);

constexpr GuardianSideRow kSampleSides[] = {{Group::Edrevan, 272, 80, &GameLayer::leftGuardianSpawned}};
static_assert(kSampleSides[0].x == 272);

constexpr CreepUpgradeRow kSampleUpgrades[] = {{2, "DruloFlog", "PavreltFlog", 50}};
static_assert(kSampleUpgrades[0].expBonus == 50);

constexpr MusicStepRow kSampleMusic[] = {{0, 2, "BGM1:  %s", 1}};
static_assert(kSampleMusic[0].nextVariant == 1);

constexpr TowerDataRow kSampleTowerFiles[] = {{8, "Unit/Tower/CenterData2.xml", "Unit/Tower/TowerData2.xml"}};
static_assert(kSampleTowerFiles[0].map == 8);

constexpr HudButtonRow kSampleButtons[] = {{&HudLayer::skill1Button, "_skill1.png", true, ABType::Skill1}};
static_assert(kSampleButtons[0].nameFirst);

// The second value is maxEarlier: 1 in the first row, while the second row puts the named constant
// there in place of a number.
constexpr StreakBannerRow kSampleBanners[] = {
    {1, 1, 0, 9, "DoubleKill_rpf.png", "Audio/Menu/kill2_1.ogg"},
    {4, kNoMostEarlier, 0, kNoMostKills, "MonsterKill_rpf.png", "Audio/Menu/kill4.ogg"},
};
static_assert(kSampleBanners[1].maxEarlier == kNoMostEarlier);

constexpr ChakraStepRow kSampleChakra[] = {
    {ABType::Skill4, 15000, 30000, -50, 50, 70, 15000, ReadySign::Show},
    {ABType::Skill4, 45000, kNoChakraCap, -180, 180, 0, 1, ReadySign::Keep},
};
static_assert(kSampleChakra[0].ready == ReadySign::Show);

// The sector runs from -22.5 to 22.5, which is 45 degrees, an eighth of the circle centred on the
// right, and yields (1, 0).
constexpr JoyDirectionRow kSampleDirections[] = {{-22.5f, true, 22.5f, true, {1, 0}}};
static_assert(kSampleDirections[0].direction == engine::Vec2{1, 0});
} // namespace
