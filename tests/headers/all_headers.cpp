// Includes every header of the fighter core, the fighter base and the factory, so that each declaration
// compiles, and pins the values that data files, the HUD and the modes store as numbers.

#include "battle/DefaultAI.h"
#include "battle/Hero.h"
#include "battle/HeroData.h"
#include "battle/Provider.h"
#include "fighter/Bullet.h"
#include "fighter/BulletTables.h"
#include "fighter/CharacterBase.h"
#include "fighter/CharacterTables.h"
#include "fighter/CommandSystem.h"
#include "fighter/CommandTables.h"
#include "fighter/Effect.h"
#include "fighter/EffectTables.h"
#include "fighter/HPBar.h"
#include "fighter/HPBarTables.h"
#include "fighter/Monster.h"
#include "fighter/MonsterTables.h"
#include "fighter/Names.h"
#include "fighter/Types.h"

#include <type_traits>
#include <vector>

static_assert(static_cast<int>(Role::Player) == 1 && static_cast<int>(Role::Summon) == 9);
static_assert(static_cast<int>(Group::Dunvorth) == 1);
static_assert(static_cast<int>(State::Walk) == 2 && static_cast<int>(State::AirHurt) == 11);
static_assert(static_cast<int>(ABType::Skill1) == 4 && static_cast<int>(ABType::Skill5) == 8);
static_assert(static_cast<int>(GearType::None) == 12);
static_assert(sizeof(Role) == 1 && sizeof(Group) == 1 && sizeof(State) == 2);

static_assert(gearPrice(GearType::Gear00) == 500 && gearPrice(GearType::Gear01) == 1000);
static_assert(gearPrice(GearType::Gear06) == 500 && !isForSale(GearType::Gear09));
static_assert(pointsPerSecond(kNormalWalkSpeed) == 84);

static_assert(std::is_abstract_v<Hero> && !std::is_abstract_v<DefaultAI>);
static_assert(std::is_base_of_v<CharacterBase, Bullet> && std::is_base_of_v<CharacterBase, Monster>);

// The rule tables are written as constexpr rows; one of each kind shows that the row types allow it.
namespace {
constexpr Placement kSamplePlacements[] = {
    {.names = {"Tuji", "Tuji2", "Suiji"},
     .ahead = 64,
     .from = PlaceFrom::Y,
     .up = -24,
     .then = place::List | place::Attack},
    {.names = {}},
};
static_assert(findRow(kSamplePlacements, "Suiji")->ahead == 64);
static_assert(findRow(kSamplePlacements, "Mouse")->then == (place::List | place::AI));

constexpr ReactionRow kSampleReactions[] = {
    {.hitKinds = {"o2_hit"},
     .knock = 1,
     .knockDirection = true,
     .reaction = Reaction::Hold,
     .holdMs = 1000,
     .hold = {.hurtAction = true, .stunMark = true}},
};
static_assert(kSampleReactions[0].hold.stunMark && !kSampleReactions[0].hold.hidden);

constexpr TransformRow kSampleTransforms[] = {{"Strovane", "SageStrovane", "Lobrenta"}};
static_assert(kSampleTransforms[0].companion == "Lobrenta");

constexpr EffectRow kSampleEffects[] = {
    {.names = {"stun"},
     .prefix = "stun_",
     .count = 4,
     .fps = 5,
     .anchor = EffectAnchor::BottomCentre,
     .placed = true,
     .dy = -2,
     .ownerHeights = 1},
};
static_assert(kSampleEffects[0].count == 4);

constexpr FlameRow kSampleFlames[] = {{112, 48}, {112, 24}};
constexpr FlameLayout kSampleLayout{.flames = kSampleFlames};
static_assert(kSampleLayout.flames.size() == 2);

constexpr KillCoinRow kSampleCoins[] = {
    {.victim = VictimKind::Fighter,
     .killerWithFlag = 40,
     .killerWithoutFlag = 50,
     .teammateWithFlag = 15,
     .teammateWithoutFlag = 25,
     .perLevel = 10},
};
static_assert(kSampleCoins[0].perLevel == 10);

// The recolouring walk takes the battle layer's lists of weak links.
[[maybe_unused]] constexpr auto kRecolourHeroes = &CharacterBase::changeGroupBy<std::vector<engine::Weak<Hero>>>;
} // namespace
