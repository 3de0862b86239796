#include "FighterStage.h"

#include "fighter/CharacterTables.h"

namespace fighter_life {
namespace {

using LoadingTest = FighterStage;

TEST_F(LoadingTest, AUnitFileFillsStatsRecordsAndActions)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    // The first folder that holds the name wins over the second.
    EXPECT_EQ(f->getMaxHP(), 3000u);
    EXPECT_EQ(f->getHP(), 3000u);
    EXPECT_EQ(f->getHeight(), 60);
    EXPECT_EQ(f->originalWalkSpeed, kNormalWalkSpeed);
    EXPECT_EQ(f->getCoin(), 50u);

    EXPECT_EQ(f->nAttackType, "n_hit");
    EXPECT_EQ(f->getNAttackValue(), 100u);
    EXPECT_EQ(f->nAttackRangeX, 40);
    EXPECT_EQ(f->sAttackCD1, 4u);
    EXPECT_EQ(f->sAttackCombatPoint3, 300);
    EXPECT_EQ(f->getSAttackValue5(), 4000u);
    EXPECT_FALSE(f->isDoubleSkill1);

    for (auto* action : {f->idleAction.get(), f->walkAction.get(), f->hurtAction.get(), f->knockDownAction.get(),
                         f->deadAction.get(), f->nAttackAction.get(), f->skill1Action.get(), f->skill5Action.get()})
        EXPECT_NE(action, nullptr);

    // Entries 15 to 18 exist; a special attack without a type keeps neither value nor frames.
    EXPECT_NE(f->extraArray1.get(), nullptr);
    EXPECT_NE(f->extraArray2.get(), nullptr);
    EXPECT_NE(f->spcAttack1Array.get(), nullptr);
    EXPECT_EQ(f->getSpcAttackValue1(), 700u);
    EXPECT_EQ(f->spcAttackCD1, 3u);
    EXPECT_EQ(f->spcAttack2Array.get(), nullptr);
    EXPECT_EQ(f->getSpcAttackValue2(), 0u);
    EXPECT_EQ(f->spcAttack3Array.get(), nullptr);

    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(kAcceptAttackNotice), 1u);
}

// A transformation loads again: HP stays, chakra and kills start over, coins stay, one registration.
TEST_F(LoadingTest, ASecondLoadKeepsHPAndResetsChakraAndKills)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->setHP(1234);
    f->setCKR(9000);
    f->setCKR2(30000);
    f->setKillNum(3);
    f->setCoin(70);
    f->setID("Runner", Role::Com, Group::Edrevan);
    EXPECT_EQ(f->getHP(), 1234u);
    EXPECT_EQ(f->getMaxHP(), 3000u);
    EXPECT_EQ(f->getCKR(), 0u);
    EXPECT_EQ(f->getCKR2(), 0u);
    EXPECT_EQ(f->getKillNum(), 0u);
    EXPECT_EQ(f->getCoin(), 70u);
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(kAcceptAttackNotice), 1u);
}

// A unit file far short of entries is reported by name and gives a fighter that stands, attacks nothing, takes
// hits and dies without trouble.
TEST_F(LoadingTest, AShortUnitFileIsReportedAndHarmless)
{
    Hero* f = place("Stub");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(logged("Stub.xml")) << "the short file is not named";
    EXPECT_EQ(f->getMaxHP(), 800u);
    EXPECT_EQ(f->nAttackAction.get(), nullptr);
    EXPECT_EQ(f->hurtAction.get(), nullptr);
    for (ABType type : {ABType::NAttack, ABType::Skill1, ABType::Skill4}) {
        f->attack(type);
        EXPECT_EQ(f->getState(), State::Idle) << "an attack without frames does not end";
    }
    seconds(0.5f);
    EXPECT_TRUE(f->hurt());
    f->floatUP(64, Launch::NotInSkill);
    f->dead();
    seconds(8);
    EXPECT_EQ(mode.deaths, std::vector<std::string>{"Stub"});
}

// A file the reader cannot parse is named in its message box; the fighter comes out empty and stands.
TEST_F(LoadingTest, AnUnreadableUnitFileGivesAnEmptyFighter)
{
    std::vector<std::string> titles;
    engine::setMessageBoxHandler([&](const std::string&, const std::string& title) { titles.push_back(title); });
    Hero* f = place("Broken");
    engine::setMessageBoxHandler(nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(titles, std::vector<std::string>{"Parse XML Error"});
    EXPECT_EQ(f->getMaxHP(), 0u);
    EXPECT_EQ(f->idleAction.get(), nullptr);
    f->attack(ABType::Skill2);
    f->dead();
    seconds(1);
    EXPECT_EQ(f->getState(), State::Dead);
}

// One level a call, each row's gains once; the first and third level-ups open an ultimate with its chakra.
TEST_F(LoadingTest, ExperienceGivesOneLevelACall)
{
    Hero* f = place("Runner");
    ASSERT_NE(f, nullptr);
    f->setEXP(1200);
    f->changeHPbar();
    EXPECT_EQ(f->getLV(), 2u);
    EXPECT_EQ(f->getMaxHP(), 3500u);
    EXPECT_EQ(f->getNAttackValue(), 109u);
    EXPECT_EQ(f->getRebornTime(), 6);
    EXPECT_EQ(f->getCKR(), 15000u);
    EXPECT_TRUE(f->isSkill4Ready);
    EXPECT_FALSE(f->isSkill5Ready);
    f->changeHPbar();
    EXPECT_EQ(f->getLV(), 3u);
    EXPECT_EQ(f->getMaxHP(), 4500u);
    f->changeHPbar();
    EXPECT_EQ(f->getLV(), 3u) << "1200 EXP is short of the third level-up";
    EXPECT_EQ(f->getHP(), 3000u) << "a level raises max HP, not HP";

    f->setEXP(2600);
    f->changeHPbar();
    EXPECT_EQ(f->getLV(), 4u);
    EXPECT_EQ(f->getCKR2(), 25000u);
    EXPECT_TRUE(f->isSkill5Ready);
    f->changeHPbar();
    f->changeHPbar();
    f->changeHPbar();
    EXPECT_EQ(f->getLV(), kMaxLevel);
}

} // namespace
} // namespace fighter_life
