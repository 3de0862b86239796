/*
 * Covers the data side of CharacterBase: reading attack records from property lists, level
 * bonuses, initial values, names, HP percentage and the lifetime of references between units. The
 * first tests build units and lists directly and drain the release pool themselves at the end. The
 * last two use the FighterStage fixture, because they need units that sit under a parent and
 * frames that pass after a removal.
 */
#include "FighterStage.h"

#include "foundation/KTools.h"

#include <limits>

namespace fighter_model_test {
namespace {

using Record = std::vector<std::pair<std::string, std::string>>;

// Each pair becomes a dictionary of its own with a single key. That keeps the order of the entries
// and allows a key to come twice, both of which readData is tested on.
engine::Array* dataList(const Record& items)
{
    auto* list = engine::create<engine::Array>();
    for (const auto& [key, text] : items) {
        auto* item = engine::create<engine::Dictionary>();
        item->setObject(key, engine::create<engine::String>(text));
        list->add(item);
    }
    return list;
}

// The order matters as much as the keys: type, value, range X, range Y, cd, combat point. Cases
// below cut this record after four or five entries and count on which fields are then missing.
const Record kFullRecord = {
    {"attackType", "o_hit"}, {"attackValue", "1500"}, {"attackRangeX", "96"}, {"attackRangeY", "-32"}, {"cd", "12"},
    {"combatPoint", "40"}};

// readData ties each position to one key. A position that is present but holds another key yields
// an empty or zero value, while a position beyond the end of the list leaves the field as it was.
TEST(ReadData, EachPositionAnswersOnlyItsOwnKey)
{
    struct Case
    {
        const char* what;
        Record items;
        AttackData expected;
    };
    // Every case starts from a record whose fields are all set, so that a field left alone shows.
    const AttackData before{"old", 1, 2, 3, 4, 5};
    // Take the case with keys in another order: position 0 holds attackValue, so the type reads
    // empty; position 1 holds attackType, so the value reads 0; position 2 matches and gives 96.
    // Positions 3 to 5 do not exist, so 3, 4 and 5 stay from the starting record.
    const Case cases[] = {
        {"a full list", kFullRecord, {"o_hit", 1500, 96, -32, 12, 40}},
        {"four entries leave cd and combat point",
         Record(kFullRecord.begin(), kFullRecord.begin() + 4),
         {"o_hit", 1500, 96, -32, 4, 5}},
        {"five entries leave the combat point",
         Record(kFullRecord.begin(), kFullRecord.begin() + 5),
         {"o_hit", 1500, 96, -32, 12, 5}},
        {"keys in another order read empty",
         {{"attackValue", "1500"}, {"attackType", "o_hit"}, {"attackRangeX", "96"}},
         {"", 0, 96, 3, 4, 5}},
        {"leading digits only",
         {{"attackType", "n_hit"}, {"attackValue", "12abc"}, {"attackRangeX", "abc"}},
         {"n_hit", 12, 0, 3, 4, 5}},
        {"a negative amount stops at 0", {{"attackType", ""}, {"attackValue", "-5"}}, {"", 0, 2, 3, 4, 5}},
        {"an amount too large stops at the top",
         {{"attackType", ""}, {"attackValue", "99999999999999999999"}},
         {"", std::numeric_limits<unsigned>::max(), 2, 3, 4, 5}},
        {"a seventh entry is ignored",
         [] {
             // The extra entry repeats a key from the record, so a reader that searched by key and
             // let the last one win would return "ignored".
             Record longer = kFullRecord;
             longer.emplace_back("attackType", "ignored");
             return longer;
         }(),
         {"o_hit", 1500, 96, -32, 12, 40}},
    };
    for (const Case& c : cases) {
        AttackData record = before;
        CharacterBase::readData(dataList(c.items), record);
        EXPECT_EQ(record.type, c.expected.type) << c.what;
        EXPECT_EQ(record.value, c.expected.value) << c.what;
        EXPECT_EQ(record.rangeX, c.expected.rangeX) << c.what;
        EXPECT_EQ(record.rangeY, c.expected.rangeY) << c.what;
        EXPECT_EQ(record.cd, c.expected.cd) << c.what;
        EXPECT_EQ(record.combatPoint, c.expected.combatPoint) << c.what;
    }
    AttackData untouched = before;
    // A null list is accepted and changes nothing.
    CharacterBase::readData(nullptr, untouched);
    EXPECT_EQ(untouched.type, "old");
    engine::ReleasePool::shared().drain();
}

// In a unit file, entry 0 holds the stats and entry 7 the normal attack; the first element of each
// is its data record. The count is asserted first because the indexing below relies on it.
TEST(ReadData, ReadsTheRecordsOfAUnitFile)
{
    engine::Ptr<engine::Array> unit = engine::create<engine::Array>();
    ASSERT_TRUE(KTools::readXMLToArray(TAZMEL_TEST_DATA "/fighter_model/striker.xml", *unit));
    ASSERT_EQ(unit->count(), 8u);
    AttackData stats;
    CharacterBase::readData(unit->at<engine::Array>(0)->at<engine::Array>(0), stats);
    EXPECT_EQ(stats.value, 4000u);
    EXPECT_EQ(stats.rangeY, 70);
    EXPECT_EQ(stats.cd, 224u);
    AttackData attack;
    CharacterBase::readData(unit->at<engine::Array>(7)->at<engine::Array>(0), attack);
    EXPECT_EQ(attack.type, "nAttack");
    EXPECT_EQ(attack.value, 620u);
    EXPECT_EQ(attack.rangeX, 48);
    EXPECT_EQ(attack.combatPoint, 7);
    // The test's own reference goes before the pool is drained, so nothing here keeps the file's
    // contents alive.
    unit = nullptr;
    engine::ReleasePool::shared().drain();
}

// Bonuses add up over the levels passed. The attack figures fit 9 times (level - 1) for each
// level: at level 4 that is 9 + 18 + 27 = 54, so 620 becomes 674. The reborn time grows in the
// same pattern by 1 + 2 + 3 = 6, from 5 to 11.
TEST(LevelBonuses, AddEveryLevelPassed)
{
    struct Case
    {
        unsigned lv;
        unsigned maxHP;
        unsigned attack;
        int rebornTime;
        bool ultimate1;
        bool ultimate2;
    };
    const Case cases[] = {
        {1, 4000, 620, 5, false, false},
        {2, 4500, 629, 6, true, false},
        {4, 7500, 674, 11, true, true},
        {6, 13000, 755, 20, true, true},
    };
    for (const Case& c : cases) {
        // Each case needs a new fighter, as updateDataByLVOnly adds to the values already stored.
        engine::Ptr<CharacterBase> fighter = engine::create<CharacterBase>();
        fighter->setMaxHP(4000);
        fighter->setHP(3000);
        fighter->setCKR(100);
        fighter->setNAttackValue(620);
        fighter->setLV(c.lv);
        fighter->updateDataByLVOnly();
        EXPECT_EQ(fighter->getMaxHP(), c.maxHP) << "LV " << c.lv;
        EXPECT_EQ(fighter->getNAttackValue(), c.attack) << "LV " << c.lv;
        EXPECT_EQ(fighter->getRebornTime(), c.rebornTime) << "LV " << c.lv;
        EXPECT_EQ(fighter->isSkill4Ready, c.ultimate1) << "LV " << c.lv;
        EXPECT_EQ(fighter->isSkill5Ready, c.ultimate2) << "LV " << c.lv;
        EXPECT_EQ(fighter->getHP(), 3000u) << "HP is not raised";
        EXPECT_EQ(fighter->getCKR(), 100u) << "no chakra";
    }
    engine::ReleasePool::shared().drain();
}

TEST(Model, StartsWalkingWithItsInitialValues)
{
    engine::Ptr<CharacterBase> unit = engine::create<CharacterBase>();
    EXPECT_EQ(unit->getState(), State::Walk);
    EXPECT_EQ(unit->getLV(), 1u);
    EXPECT_EQ(unit->getRebornTime(), 5);
    EXPECT_TRUE(unit->isSkill1Ready && unit->isSkill2Ready && unit->isSkill3Ready && unit->isItem1Ready);
    EXPECT_FALSE(unit->isSkill4Ready || unit->isSkill5Ready);
    EXPECT_TRUE(unit->isVisible);
    EXPECT_EQ(unit->replaceIndex, -1);
    EXPECT_EQ(unit->bleedSourceId, -1);
    EXPECT_FALSE(unit->hasTempAttackValue1());
    // A stored 0 counts as no value, so it cannot be told apart from one that was never set.
    unit->setTempAttackValue1(0);
    EXPECT_FALSE(unit->hasTempAttackValue1());
    unit->setTempAttackValue1(300);
    EXPECT_TRUE(unit->hasTempAttackValue1());
    engine::ReleasePool::shared().drain();
}

// The wrong names differ by one extra character, by case and by one missing character, which rules
// out prefix matching and matching without regard to case.
TEST(Model, GuardiansAreNamedExactly)
{
    const std::pair<const char*, bool> cases[] = {
        {"Ubro", true},   {"Trabelm", true}, {"Murzhelt", true}, {"Ostrag", true},
        {"Ubro2", false}, {"ubro", false},   {"Ostra", false},   {"", false},
    };
    engine::Ptr<CharacterBase> unit = engine::create<CharacterBase>();
    for (const auto& [name, guardian] : cases) {
        unit->setName(name);
        EXPECT_EQ(unit->isGuardian(), guardian) << name;
        EXPECT_EQ(unit->isNotGuardian(), !guardian) << name;
    }
    unit->setName("Trabelm");
    EXPECT_EQ(unit->engine::Node::getName(), "Trabelm") << "the node carries the name for logs";
    engine::ReleasePool::shared().drain();
}

// The first two checks cover a maximum of 0, which must not be divided by: the answer is 0 even
// while HP is 500. With a maximum of 2000, 500 HP gives 0.25.
TEST(Model, HpPercentIsZeroWithoutMaximum)
{
    engine::Ptr<CharacterBase> unit = engine::create<CharacterBase>();
    EXPECT_EQ(unit->getHpPercent(), 0.0f);
    unit->setHP(500);
    EXPECT_EQ(unit->getHpPercent(), 0.0f);
    unit->setMaxHP(2000);
    EXPECT_FLOAT_EQ(unit->getHpPercent(), 0.25f);
    // Without an HP bar nothing follows a refresh.
    unit->setHPValue(0, BarRefresh::Yes);
    EXPECT_EQ(unit->getHP(), 0u);
    engine::ReleasePool::shared().drain();
}

// The summon list does not keep its units alive. Once the removed summon has been freed, its entry
// no longer counts, so code that walks the list has to expect null entries.
TEST_F(FighterStage, SummonListEntriesThatAreGoneReadNull)
{
    auto* owner = place({100, 40});
    auto* summon = place({120, 40}, Role::Mon);
    owner->monsterArray.emplace_back(summon);
    EXPECT_TRUE(owner->hasMonsterArrayAny());
    summon->removeFromParent();
    frames(1);
    EXPECT_FALSE(owner->hasMonsterArrayAny());
}

// If mainTarget owned its unit, the two would hold each other and the live count would stay two
// too high after the parent went.
TEST_F(FighterStage, UnitsTargetingEachOtherAreFreedWithTheirParent)
{
    const std::size_t before = engine::Object::liveCount();
    {
        // The inner block ends the test's own hold on the parent node; without it the count below
        // would include that node and its children.
        engine::Ptr<engine::Node> battle = engine::create<engine::Node>();
        stage->addChild(battle.get());
        auto* left = engine::create<CharacterBase>();
        auto* right = engine::create<CharacterBase>();
        battle->addChild(left);
        battle->addChild(right);
        left->mainTarget = right;
        right->mainTarget = left;
        battle->removeFromParent();
    }
    frames(2);
    EXPECT_EQ(engine::Object::liveCount(), before);
}

} // namespace
} // namespace fighter_model_test
