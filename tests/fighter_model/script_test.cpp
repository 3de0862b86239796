/*
 * Tests how a character turns a list of frames and events into a timed action, and what the events
 * then do. Most tests build a list, pass it to createAnimation, run the result and let stage time
 * pass; some call an event's handler directly. The fixture listens for the notice a character
 * sends with each attack box and records its kind and time, so boxes serve as markers on the time
 * line. Later tests follow the loop from attack to idle and back while the player holds the attack
 * button.
 */
#include "FighterStage.h"

#include "foundation/KTools.h"
#include "scene/SpriteFrame.h"

namespace fighter_model_test {
namespace {

// Returns the cached frame itself, so tests can compare pointers to learn which picture a unit
// shows.
engine::SpriteFrame* frameNamed(const char* name) { return engine::SpriteFrameCache::shared().spriteFrameByName(name); }

// Counts the attack boxes that a character posts, and when they come.
class ScriptTest : public FighterStage
{
protected:
    // The base set-up runs first, then the observer is added. It stores the box before calling
    // onBox, so a test may remove the attacker in its hook and still find the box that led to it.
    // The kind is likewise read while the attacker is sure to exist.
    void SetUp() override
    {
        FighterStage::SetUp();
        engine::NotificationCenter::shared().addObserver(nullptr, kAcceptAttackNotice, [this](engine::Object* from) {
            auto* attacker = dynamic_cast<CharacterBase*>(from);
            boxes.push_back({attacker ? attacker->getEffectType() : "?", engine::clock::nowMs()});
            if (onBox)
                onBox(attacker);
        });
    }

    struct Box
    {
        std::string hitKind;
        // Taken from the engine's clock, so that two boxes posted in the same step carry the same
        // time.
        std::int64_t atMs;
    };
    std::vector<Box> boxes;
    // Optional hook for a test that wants to act while the box is being delivered; it is skipped
    // while empty.
    std::function<void(CharacterBase*)> onBox;
};

// At 10 frames a second each picture lasts 0.1 s: the first shows at 0, the second at 0.1, the box
// comes at 0.2 together with the third picture, and idle follows at 0.3. Events take no time of
// their own.
TEST_F(ScriptTest, FramesPlayThenTheEventThenTheRestThenIdle)
{
    auto* unit = place<Probe>({200, 40});
    engine::Action* attack = unit->createAnimation(
        frameList({{"f", "Striker_01"}, {"f", "Striker_02"}, {"setAttackBox", "l_hit"}, {"f", "Striker_03"}}), 10,
        Playback::OnceThenIdle);
    ASSERT_NE(attack, nullptr);
    const std::int64_t start = engine::clock::nowMs();
    unit->runAction(attack);
    frames(1);
    EXPECT_EQ(unit->getSpriteFrame(), frameNamed("Striker_01"));
    seconds(0.1f);
    EXPECT_EQ(unit->getSpriteFrame(), frameNamed("Striker_02"));
    EXPECT_TRUE(boxes.empty());
    // The waits are a little longer than a frame of the script, so that the step in question has
    // surely run; the time of the box is checked within 20 ms for the same reason.
    seconds(0.12f);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].hitKind, "l_hit");
    EXPECT_NEAR(static_cast<double>(boxes[0].atMs - start), 200, 20);
    EXPECT_EQ(unit->getSpriteFrame(), frameNamed("Striker_03"));
    // Running the action does not itself change the state; the unit is still walking, as it was
    // when placed.
    EXPECT_EQ(unit->getState(), State::Walk);
    seconds(0.12f);
    EXPECT_EQ(unit->getState(), State::Idle) << "back to idle after the last frame";
    EXPECT_EQ(boxes.size(), 1u);
}

// The first two boxes come at 0.1 s, after the only picture. A delay of 25 stands for 0.25 s,
// which puts the third box at about 0.35 s, well inside the wait of 0.5 s.
TEST_F(ScriptTest, EventsInARowShareAStepUnlessADelayParts)
{
    auto* unit = place({200, 40});
    unit->runAction(unit->createAnimation(frameList({{"f", "Striker_01"},
                                                     {"setAttackBox", "n_hit"},
                                                     {"setAttackBox", "a_hit"},
                                                     {"setDelay", "25"},
                                                     {"setAttackBox", "c_hit"}}),
                                          10, Playback::Once));
    seconds(0.5f);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].atMs, boxes[1].atMs);
    EXPECT_NEAR(static_cast<double>(boxes[2].atMs - boxes[1].atMs), 250, 20);
    EXPECT_EQ(boxes[2].hitKind, "c_hit") << "a list ending with an event ends with its call-back";
    EXPECT_EQ(unit->getState(), State::Walk) << "played once, no idle";
}

// One round takes 0.1 s and ends with a box, so 0.55 s hold five of them, at 0.1 to 0.5. After
// stopAllActions the count must not move again.
TEST_F(ScriptTest, ALoopRepeatsUntilStopped)
{
    auto* unit = place({200, 40});
    unit->runAction(
        unit->createAnimation(frameList({{"f", "Striker_01"}, {"setAttackBox", "n_hit"}}), 10, Playback::Forever));
    seconds(0.55f);
    EXPECT_EQ(boxes.size(), 5u);
    unit->stopAllActions();
    seconds(0.3f);
    EXPECT_EQ(boxes.size(), 5u);
}

// Callers get null for a missing list, an empty list or a frame rate of 0, and have to check for
// it before they run the action. The idle call-back alone is not reason enough to build one.
TEST_F(ScriptTest, NothingToBuildGivesNoAction)
{
    auto* unit = place({200, 40});
    EXPECT_EQ(unit->createAnimation(nullptr, 10, Playback::Once), nullptr);
    EXPECT_EQ(unit->createAnimation(engine::create<engine::Array>(), 10, Playback::OnceThenIdle), nullptr);
    EXPECT_EQ(unit->createAnimation2(nullptr, 10, Playback::OnceThenIdle), nullptr);
    EXPECT_EQ(unit->createAnimation(frameList({{"f", "Striker_01"}}), 0, Playback::Once), nullptr);
}

// The fast normal attack gives back 0.04 s of every frame: n frames at 10 fps take 0.06 n seconds.
TEST_F(ScriptTest, TheFastAttackIsShorterByEveryFrame)
{
    // Builds a new list for each unit. With four frames the fast attack ends at 0.24 s and the
    // plain one at 0.4 s, so the checks at 0.3 s and 0.45 s fall after one end and after both.
    const auto list = [] {
        return frameList({{"f", "Striker_01"}, {"f", "Striker_02"}, {"f", "Striker_03"}, {"f", "Striker_04"}});
    };
    auto* fast = place({200, 40});
    auto* plain = place({300, 40});
    fast->runAction(fast->createAnimation2(list(), 10, Playback::OnceThenIdle));
    plain->runAction(plain->createAnimation(list(), 10, Playback::OnceThenIdle));
    seconds(0.3f);
    EXPECT_EQ(fast->getState(), State::Idle) << "0.24 s have passed";
    EXPECT_EQ(plain->getState(), State::Walk);
    seconds(0.15f);
    EXPECT_EQ(plain->getState(), State::Idle);
}

// The recorded calls show that setDetonation ends in dealloc, whatever its value, and that
// handlers run in list order. An unknown event is passed over without stopping the script, which
// the last picture confirms.
TEST_F(ScriptTest, PlainEventsReachTheirHandlers)
{
    auto* unit = place<Probe>({200, 40});
    unit->runAction(unit->createAnimation(frameList({{"f", "Striker_01"},
                                                     {"setDetonation", "ignored"},
                                                     {"setActionResume", ""},
                                                     {"setFlipped", ""},
                                                     {"noSuchEvent", "1"},
                                                     {"f", "Striker_02"}}),
                                          10, Playback::Once));
    seconds(0.3f);
    EXPECT_EQ(unit->calls, (std::vector<std::string>{"dealloc", "setActionResume"}));
    EXPECT_TRUE(unit->charFlip);
    EXPECT_TRUE(unit->isFlipX());
    EXPECT_EQ(unit->getSpriteFrame(), frameNamed("Striker_02"));
}

// The value is read as a flag: words such as "yes" count as true and send the unit 64 points
// ahead, while "false" and "0" send it 64 points back.
TEST_F(ScriptTest, JumpsForwardUnlessTheValueReadsFalse)
{
    openLane();
    const std::pair<const char*, float> cases[] = {{"false", -64}, {"0", -64}, {"", -64}, {"1", 64}, {"yes", 64}};
    for (const auto& [value, dx] : cases) {
        auto* unit = place({300, 40});
        unit->runAction(unit->createAnimation(frameList({{"setJump", value}}), 10, Playback::Once));
        frames(1);
        EXPECT_EQ(unit->getState(), State::Jump) << value;
        // The jump stores the ground height it started from, here 40, as soon as it begins; the
        // distance functions use it while the unit is in the air.
        EXPECT_EQ(unit->originY, 40) << value;
        seconds(0.9f);
        EXPECT_NEAR(unit->getPositionX(), 300 + dx, 0.01) << value;
        unit->removeFromParent();
    }
}

// The new unit shows no picture at the first setShadow, and the unknown frame name does not give
// it one before the second, so neither event has anything to copy.
TEST_F(ScriptTest, AnAfterImageWithoutAFrameIsLeftOut)
{
    openLane();
    auto* unit = place({300, 40});
    const std::size_t children = layer->getChildrenCount();
    unit->runAction(unit->createAnimation(frameList({{"setShadow", ""}, {"f", "NoSuchFrame"}, {"setShadow", ""}}), 10,
                                          Playback::Once));
    seconds(0.5f);
    EXPECT_EQ(layer->getChildrenCount(), children);
}

TEST_F(ScriptTest, AnAfterImageShowsLaterForAWhileThenGoes)
{
    openLane();
    auto* unit = place({300, 40}, Role::Com, Group::Dunvorth);
    unit->charFlip = true;
    const std::size_t children = layer->getChildrenCount();
    unit->runAction(unit->createAnimation(frameList({{"f", "Striker_02"}, {"setShadow", ""}}), 10, Playback::Once));
    seconds(0.12f);
    ASSERT_EQ(layer->getChildrenCount(), children + 1);
    // The image was added last, so it is the layer's last child.
    auto* image = dynamic_cast<engine::Sprite*>(layer->getChildren().back().get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getSpriteFrame(), frameNamed("Striker_02"));
    EXPECT_FALSE(image->engine::Node::isVisible());
    EXPECT_EQ(image->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(image->getOpacity(), 180);
    EXPECT_TRUE(image->isFlipX());
    // The unit stands at height 40 and so sorts at -40; one less places its image just behind it.
    EXPECT_EQ(image->getZOrder(), -41);
    seconds(0.1f);
    EXPECT_TRUE(image->engine::Node::isVisible());
    seconds(0.1f);
    EXPECT_EQ(layer->getChildrenCount(), children);
}

// The unit's own attack box kills it: the rest of its script finds it gone and nothing is left behind.
TEST_F(ScriptTest, AUnitRemovedByItsOwnAttackBoxEndsCleanly)
{
    // Counted before the unit exists, so the comparison at the end covers the unit, its action and
    // the objects made for its list.
    const std::size_t before = engine::Object::liveCount();
    {
        auto* unit = place<Probe>({200, 40});
        // The first box removes the unit from inside its own script. The second box belongs to the
        // same step, yet it must not be posted any more.
        onBox = [](CharacterBase* attacker) { attacker->removeFromParent(); };
        unit->runAction(unit->createAnimation(frameList({{"f", "Striker_01"},
                                                         {"setAttackBox", "n_hit"},
                                                         {"setAttackBox", "a_hit"},
                                                         {"setDetonation", ""},
                                                         {"f", "Striker_02"}}),
                                              10, Playback::OnceThenIdle));
    }
    seconds(0.5f);
    EXPECT_EQ(boxes.size(), 1u) << "the actions of a removed unit stop";
    // The hook is cleared and one more frame runs before counting, so that objects released late
    // are gone too.
    onBox = nullptr;
    frames(1);
    EXPECT_EQ(engine::Object::liveCount(), before);
}

// Follows a file the whole way: in each entry element 0 is the data record and element 1 the frame
// list. The idle action has to be set as well, because the attack ends in idle, which then runs
// it.
TEST_F(ScriptTest, AUnitFileBecomesAnAttack)
{
    engine::Ptr<engine::Array> unitData = engine::create<engine::Array>();
    ASSERT_TRUE(KTools::readXMLToArray(TAZMEL_TEST_DATA "/fighter_model/striker.xml", *unitData));
    auto* unit = place({200, 40});
    unit->nAttackArray = unitData->at<engine::Array>(7)->at<engine::Array>(1);
    unit->idleArray = unitData->at<engine::Array>(0)->at<engine::Array>(1);
    unit->setIdleAction(unit->createAnimation(unit->idleArray, 10, Playback::Forever));
    unit->setNAttackAction(unit->createAnimation(unit->nAttackArray, 10, Playback::OnceThenIdle));
    unit->runAction(unit->nAttackAction);
    seconds(0.45f);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].hitKind, "l_hit");
    EXPECT_EQ(unit->getState(), State::Idle);
    // Two pictures are accepted, since the idle loop may have reached either of them by now.
    const engine::SpriteFrame* shown = unit->getSpriteFrame();
    EXPECT_TRUE(shown == frameNamed("Striker_01") || shown == frameNamed("Striker_02")) << "the idle loop runs";
}

// A released attack button ends the player's combo at the next attack box, unless a form or the AI drives it.
TEST_F(ScriptTest, AReleasedButtonEndsTheComboAtTheNextAttackBox)
{
    openLane();
    struct Case
    {
        const char* what;
        Role role;
        bool released;
        bool formActive;
        bool aiDriven;
        bool ends;
    };
    const Case cases[] = {
        {"released", Role::Player, true, false, false, true},
        {"held", Role::Player, false, false, false, false},
        {"a form with its own attack", Role::Player, true, true, false, false},
        {"driven by the AI", Role::Player, true, false, true, false},
        {"a computer fighter", Role::Com, true, false, false, false},
    };
    for (const Case& c : cases) {
        auto* unit = place({300, 40}, c.role);
        layer->attackReleased = c.released;
        unit->state = State::NAttack;
        unit->isFormActive = c.formActive;
        unit->isAIDriven = c.aiDriven;
        // Calling the handler directly leaves out the script and its timing. The box is posted in
        // every case, even when the combo ends, which is why the total below equals the number of
        // cases.
        unit->setAttackBox("n_hit");
        EXPECT_EQ(unit->getState() == State::Idle, c.ends) << c.what;
        unit->removeFromParent();
    }
    EXPECT_EQ(boxes.size(), std::size(cases));
}

// A player's ultimate that hits shakes the scene, and not again while the shake runs.
TEST_F(ScriptTest, AnUltimateThatHitsShakesTheSceneOnce)
{
    // The shake depends on the role, on an ultimate's state and on attackHit together. It runs as
    // an action on the stage, so the number of running actions shows whether a second hit started
    // another one on top.
    openLane();
    auto* player = place({300, 40}, Role::Player);
    player->state = State::OAttack1;
    player->attackHit = true;
    // Taken before the first hit, so that exactly one more action is expected after both.
    const std::size_t running = stage->getNumberOfRunningActions();
    player->setAttackBox("o_hit");
    EXPECT_TRUE(layer->isScreenShaking());
    player->setAttackBox("o_hit");
    EXPECT_EQ(stage->getNumberOfRunningActions(), running + 1);
    seconds(0.1f);
    EXPECT_FALSE(layer->isScreenShaking());
    EXPECT_EQ(stage->getPosition(), engine::Vec2(0, 0)) << "the scene is put back";

    // Same state and same hit as above; only the role differs.
    auto* computer = place({320, 40});
    computer->state = State::OAttack1;
    computer->attackHit = true;
    computer->setAttackBox("o_hit");
    EXPECT_FALSE(layer->isScreenShaking()) << "only the player's ultimates shake";
}

// The effect depends on name and state. Delgrath gets a new skill 2 action; Brastien leaving state
// 18 gets a new hurt action and loses one from the count, 3 to 2, while state 17 is only cleared.
// For another name nothing changes, not even the state.
TEST_F(ScriptTest, TheEndOfASpecialStateRestoresTheNamedActions)
{
    struct Case
    {
        const char* name;
        int specialState;
        bool newSkill2;
        bool newHurt;
        int count;
        int stateAfter;
    };
    const Case cases[] = {
        {"Delgrath", 0, true, false, 3, 0},
        {"Brastien", 18, false, true, 2, 0},
        {"Brastien", 17, false, false, 3, 0},
        {"Someone", 18, false, false, 3, 18},
    };
    for (const Case& c : cases) {
        auto* unit = place({300, 40});
        unit->setName(c.name);
        // Both frame lists are supplied in every case, so an action that stays null was not asked
        // for, and not merely impossible to build.
        unit->skill2Array = frameList({{"f", "Striker_03"}});
        unit->hurtArray = frameList({{"f", "Striker_04"}});
        unit->specialState = c.specialState;
        unit->specialStateCount = 3;
        unit->setActionResume2();
        EXPECT_EQ(unit->skill2Action != nullptr, c.newSkill2) << c.name;
        EXPECT_EQ(unit->hurtAction != nullptr, c.newHurt) << c.name;
        EXPECT_EQ(unit->specialStateCount, c.count) << c.name;
        EXPECT_EQ(unit->specialState, c.stateAfter) << c.name;
        unit->removeFromParent();
    }
}

// While the player holds the attack button, each normal attack's idle starts the next one; once it is let go,
// the next attack box ends the combo.
TEST_F(ScriptTest, HoldingTheAttackButtonChainsNormalAttacks)
{
    // One round lasts 0.2 s with its box in the middle, so boxes come at 0.1, 0.3 and 0.5 s. At
    // 0.65 s the fourth attack is under way, which explains the state NAttack and the fourth box
    // after the button is released.
    openLane();
    auto* player = place({300, 40}, Role::Player);
    player->nAttackType = "nAttack";
    player->nAttackArray = frameList({{"f", "Striker_01"}, {"setAttackBox", "n_hit"}, {"f", "Striker_02"}});
    player->setNAttackAction(player->createAnimation(player->nAttackArray, 10, Playback::OnceThenIdle));
    player->setIdleAction(player->createAnimation(frameList({{"f", "Striker_04"}}), 10, Playback::Forever));
    player->state = State::Idle;
    layer->attackReleased = false;
    // The only attack the test starts itself; the later ones come from idle() while attackReleased
    // is false.
    player->attack(ABType::NAttack);
    seconds(0.65f);
    EXPECT_EQ(boxes.size(), 3u) << "three attacks of 0.2 s in a row";
    EXPECT_EQ(player->getState(), State::NAttack);

    layer->attackReleased = true;
    seconds(0.5f);
    EXPECT_EQ(boxes.size(), 4u);
    EXPECT_EQ(player->getState(), State::Idle);
}

// A held button with no normal attack to chain into leaves the player standing, not bouncing between idle and
// attack.
TEST_F(ScriptTest, AHeldButtonWithoutAttackFramesStandsIdle)
{
    // Idle starts an attack while the button is held, and an attack with nothing to play falls
    // back to idle. Without a stop between the two they would call each other without end, so a
    // missing action must not be chained into.
    openLane();
    struct Case
    {
        const char* what;
        bool emptyList;
        bool gear00;
    };
    const Case cases[] = {
        {"no frame list", false, false},
        {"an empty frame list", true, false},
        {"an empty frame list with the fast attack", true, true},
    };
    for (const Case& c : cases) {
        auto* player = place({300, 40}, Role::Player);
        player->nAttackType = "nAttack";
        // Both forms give a null attack action, but the list itself is null in one case and empty
        // in the other, and each has to be caught.
        player->nAttackArray = c.emptyList ? engine::create<engine::Array>() : nullptr;
        player->setNAttackAction(player->createAnimation(player->nAttackArray, 10, Playback::OnceThenIdle));
        player->setIdleAction(player->createAnimation(frameList({{"f", "Striker_04"}}), 10, Playback::Forever));
        player->isGear00Ready = c.gear00;
        player->state = State::Idle;
        layer->attackReleased = false;
        player->attack(ABType::NAttack);
        // Checked before any time passes, as the fall-back to idle must be complete when attack()
        // returns. Exactly one running action also means that the idle loop was not started twice.
        EXPECT_EQ(player->getState(), State::Idle) << c.what;
        EXPECT_EQ(player->getNumberOfRunningActions(), 1u) << c.what << ": the idle loop runs";
        seconds(0.2f);
        EXPECT_EQ(player->getState(), State::Idle) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
        player->removeFromParent();
    }
}

} // namespace
} // namespace fighter_model_test
