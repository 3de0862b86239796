/*
 * Attaches a HudLayer with four action buttons to the battle, puts fighters into their special
 * states with buff(), and reads the lock flags and sprite frames of the buttons. The same states
 * are run on a player and on a computer fighter, so that the effect can be tied to the role.
 * Frames go into the shared cache during a test and are taken out again in TearDown().
 */
#include "SummonerFixture.h"

#include "hud/ActionButton.h"
#include "hud/HudLayer.h"
#include "render/Texture.h"
#include "roster/summon/SummonerFamily.h"
#include "scene/SpriteFrameCache.h"

#include <functional>
#include <vector>

// What the special states do to the player's HUD: the ultimate buttons locked while a state runs, and Dubrasse's
// skill buttons showing the copy mode.

class PlayerHudTest : public SummonerTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, since battle and scene are used below.
        SummonerTest::SetUp();
        texture = engine::create<engine::Texture>(8, 8);
        // The frame must be in the cache before the buttons are created from its name.
        addFrame("button.png");
        hud = HudLayer::create();
        battle->setHudLayer(hud.get());
        scene->addChild(hud.get(), 2);
        // Pointers to members let one loop fill the four slots that the tests read.
        for (auto slot :
             {&HudLayer::skill1Button, &HudLayer::skill2Button, &HudLayer::skill4Button, &HudLayer::skill5Button}) {
            ActionButton* button = ActionButton::create("button.png");
            hud->addChild(button);
            (hud.get()->*slot) = button;
        }
    }

    void TearDown() override
    {
        // The cache is shared by the whole process. A Dubrasse frame left behind would change what
        // a later test finds under that name.
        for (const std::string& name : frames)
            engine::SpriteFrameCache::shared().removeSpriteFrameByName(name);
        hud = nullptr;
        SummonerTest::TearDown();
    }

    void addFrame(const std::string& name)
    {
        // All frames show the same 8 x 8 texture; the tests compare frame pointers, so the picture
        // does not matter.
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::create<engine::SpriteFrame>(texture.get(), engine::Rect(0, 0, 8, 8)), name);
        frames.push_back(name);
    }

    // This is not the opposite of ultimatesFree(): with one button locked and one free both return
    // false, so a half-done lock or unlock fails either check.
    bool ultimatesLocked() const { return hud->skill4Button->isLocked && hud->skill5Button->isLocked; }
    bool ultimatesFree() const { return !hud->skill4Button->isLocked && !hud->skill5Button->isLocked; }

    engine::Ptr<engine::Texture> texture;
    engine::Ptr<HudLayer> hud;
    std::vector<std::string> frames;
};

TEST_F(PlayerHudTest, TheStatesLockThePlayersUltimatesWhileTheyRun)
{
    struct Lock
    {
        const char* what;
        std::function<RosterFighter*(Role)> make;
        int code;
        std::function<void(RosterFighter&)> end;
    };
    // The states are started for 2 seconds, so 2.1 runs just past their end. The other ending
    // calls the frame event's method at once, without letting time pass.
    const auto byTimer = [](RosterFighter&) { run(2.1f); };
    const auto byFrameEvent = [](RosterFighter& f) { f.setActionResume(); };
    const Lock locks[] = {
        {"a flight", [this](Role r) { return alone<Sorvanet>("Sorvanet", r); }, 18, byTimer},
        {"a flight ended by its frame event", [this](Role r) { return alone<Frel>("Frel", r); }, 18, byFrameEvent},
        {"a swap form", [this](Role r) { return alone<Dravenor>("Dravenor", r); }, 18, byFrameEvent},
        {"the buff mode", [this](Role r) { return alone<Helvisma>("Helvisma", r); }, 5, byTimer},
    };
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.what);
        RosterFighter* player = lock.make(Role::Player);
        buff(*player, lock.code, 2);
        EXPECT_TRUE(ultimatesLocked());
        lock.end(*player);
        EXPECT_TRUE(ultimatesFree());

        // A computer fighter's states leave the player's buttons alone.
        RosterFighter* com = lock.make(Role::Com);
        // The player's state has already ended here, so the buttons start free and a lock could
        // only come from this fighter.
        buff(*com, lock.code, 2);
        EXPECT_TRUE(ultimatesFree());
        lock.end(*com);
    }
}

TEST_F(PlayerHudTest, TheCopyModeShowsOnThePlayersSkillButtonsWhenTheFramesExist)
{
    // Both frames exist for skill 1 and none for skill 2, so one run covers the changed button and
    // the one that has to stay as it is.
    for (const char* name : {"Dubrasse_skill1.png", "Dubrasse_skill1_1.png"})
        addFrame(name);
    engine::SpriteFrame* plain = engine::SpriteFrameCache::shared().spriteFrameByName("Dubrasse_skill1.png");
    engine::SpriteFrame* copy = engine::SpriteFrameCache::shared().spriteFrameByName("Dubrasse_skill1_1.png");
    engine::SpriteFrame* button = engine::SpriteFrameCache::shared().spriteFrameByName("button.png");

    auto* com = alone<Dubrasse>("Dubrasse");
    buff(*com, 5, 2);
    EXPECT_EQ(hud->skill1Button->getSpriteFrame(), button);
    // Lets the computer fighter's mode run out before the player's begins, so the two do not
    // overlap.
    run(2.1f);

    auto* player = alone<Dubrasse>("Dubrasse", Role::Player);
    buff(*player, 5, 2);
    EXPECT_EQ(hud->skill1Button->getSpriteFrame(), copy);
    EXPECT_EQ(hud->skill2Button->getSpriteFrame(), button) << "its frame is not loaded";
    run(2.1f);
    // Afterwards the button shows the plain skill frame and not button.png, which it was created
    // with.
    EXPECT_EQ(hud->skill1Button->getSpriteFrame(), plain);
    EXPECT_EQ(hud->skill2Button->getSpriteFrame(), button);
}
