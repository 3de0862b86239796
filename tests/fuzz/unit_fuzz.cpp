// The unit file of a fighter, through to the fighter acting: made by the factory on a headless battle stage
// against a standing foe, it idles, walks, makes each attack, is hurt, launched and dies, for a few seconds of
// battle. The fighter is a plain computer fighter unless TAZMEL_FUZZ_FIGHTER names one of the roster, whose own
// routines then run on the fuzzed file:
//   TAZMEL_FUZZ_FIGHTER=Tormid fuzz_unit corpus/ seeds/unit
#include "FuzzSupport.h"

#include "../support/BattleStage.h"

#include "battle/Provider.h"
#include "scene/SpriteFrameCache.h"

namespace {

const std::string& fighterName()
{
    static const std::string name = [] {
        const char* named = std::getenv("TAZMEL_FUZZ_FIGHTER");
        return std::string(named && *named ? named : "Fuzzed");
    }();
    return name;
}

// The foe: a fighter that stands and takes what comes.
class Standing : public Hero
{
public:
    void perform() override {}
};

class UnitStage : public BattleStage<Standing>
{
public:
    UnitStage() : BattleStage({.clockStartMs = 1'000'000, .searchPath = fuzz::scratch().string()}) {}
    void TestBody() override {}

    void run()
    {
        SetUp();
        // What a unit file's events may call for: projectiles, creeps and summons of the test data.
        engine::FileUtils::shared().addSearchPath(TAZMEL_TEST_DATA "/fighter_summons");
        // The seeds' frames, so that their animations show pictures.
        addFrames(fighterName() + "_", 9);
        Hero* foe = unit("Foe", Role::Com, Group::Dunvorth, {1080, 100});
        battle->heroes.push_back(foe);
        if (Hero* fighter = Provider::create(fighterName(), Role::Com, Group::Edrevan)) {
            fighter->setPosition({1000, 100});
            fighter->setSpawnPoint({1000, 100});
            battle->addChild(fighter);
            battle->heroes.push_back(fighter);
            act(*fighter);
        }
        for (auto& entry : battle->heroes)
            if (entry)
                entry->removeFromParent();
        battle->heroes.clear();
        TearDown();
    }

private:
    void act(Hero& fighter)
    {
        fighter.idle();
        seconds(0.5f);
        fighter.walk({1, 0});
        seconds(0.5f);
        fighter.walk({-0.6f, 0.8f});
        seconds(0.3f);
        fighter.idle();
        for (ABType type :
             {ABType::NAttack, ABType::Skill1, ABType::Skill2, ABType::Skill3, ABType::Skill4, ABType::Skill5}) {
            fighter.attack(type);
            seconds(0.5f);
        }
        fighter.hurt();
        seconds(0.3f);
        fighter.floatUP(64, Launch::NotInSkill);
        seconds(1);
        fighter.dead();
        seconds(1);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static UnitStage* stage = [] {
        fuzz::quiet();
        return new UnitStage;
    }();
    fuzz::write("Unit/Ninja/" + fighterName() + "/" + fighterName() + ".xml", data, size);
    stage->run();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    engine::ReleasePool::shared().drain();
    return 0;
}
