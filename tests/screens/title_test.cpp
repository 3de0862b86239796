/*
 * Drives the title menu from outside: a test shows a fresh StartMenu, taps its buttons or menu
 * items, steps the frames and then reads what is left in the menu, the director, the host's event
 * list and the global flags. A tap that leads to another screen shows twice: at once as a pending
 * scene change, and after the fade as the new running layer. The enableCustomSelect flag, the
 * saved isHardCore setting and the event list outlive a single menu, so looping tests set or clear
 * them on each round.
 */
#include "ScreensFixture.h"

#include "screens/CreditsLayer.h"
#include "screens/GameModeLayer.h"
#include "screens/MenuButton.h"
#include "screens/StartMenu.h"

#include "foundation/CCTips.h"

#include "core/Clock.h"
#include "scene/ClippingNode.h"
#include "scene/Sprite.h"
#include "text/SystemFontLabel.h"
#include "text/TextField.h"

namespace screens_test {
namespace {

// The buttons are addressed by their index in the menu's list: 0 training, 1 arcade, 2 exit, an
// order the layout test pins down for the others.
class TitleMenu : public ScreensTest
{
protected:
    StartMenu* title() { return show(StartMenu::create()); }
    // The menu keeps the button and the caller only borrows the pointer. An index beyond the list
    // throws from at() instead of reading past the end.
    MenuButton* button(StartMenu* menu, std::size_t index) { return menu->getButtons().at(index).get(); }
    // Seconds to step after a choice before asking which layer is running; a shorter wait could
    // end inside the fade.
    static constexpr float kFadeIn = 1.25f;
};

// The three buttons stand on their bottom centres 175 from the right edge; the notice strip sits above the
// window's middle, scrolls 0.6 a frame and comes back at 190 once it is fully out.
TEST_F(TitleMenu, LaysOutItsButtonsAndScrollsTheNotice)
{
    // With a width of 570 the buttons stand at 570 - 175 = 395, with 960 at 785. The notice is 25
    // above the middle: 320 / 2 + 25 = 185 and 640 / 2 + 25 = 345.
    const struct
    {
        engine::Size window;
        float buttonX, noticeY;
    } windows[] = {{{570, 320}, 395, 185}, {{960, 640}, 785, 345}};
    for (const auto& w : windows) {
        // The size has to be set before the menu is made, and each size gets a menu of its own,
        // since the positions checked below depend on it.
        engine::Director::shared().setWinSize(w.window);
        StartMenu* menu = title();
        // The heights are the same for both windows; only the x follows the width. The exit
        // button's foot lies 2 below the window's lower edge.
        const struct
        {
            MenuButtonType type;
            float y;
        } expected[] = {{MenuButtonType::Training, 190}, {MenuButtonType::Arcade, 92}, {MenuButtonType::Exit, -2}};
        ASSERT_EQ(menu->getButtons().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            MenuButton* b = button(menu, i);
            EXPECT_EQ(b->getBtnType(), expected[i].type);
            EXPECT_EQ(b->getPosition(), engine::Vec2(w.buttonX, expected[i].y));
            EXPECT_EQ(b->getAnchorPoint(), engine::Vec2(0.5f, 0));
            EXPECT_GT(b->getContentSize().width, 0) << "its frame comes from the menu sheet";
        }

        engine::SystemFontLabel* label = menu->getNoticeLabel();
        ASSERT_NE(label, nullptr);
        // The label's parent must be the clipping node: the node holds the strip's place in the
        // window while the label moves inside it.
        auto* clip = dynamic_cast<engine::ClippingNode*>(label->getParent());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getPosition(), engine::Vec2(165, w.noticeY));
        // rfind with start 0 can match only at the very beginning, so this checks the prefix and
        // leaves the rest of the text open.
        EXPECT_EQ(label->getString().rfind("Quote ", 0), 0u) << label->getString();
        menu->setNotice();
        EXPECT_EQ(menu->getNoticeLabel(), label) << "the notice is built once";

        const float width = label->getContentSize().width;
        ASSERT_GT(width, 0);
        // Ten frames at 0.6 take the label from 10 to 4.
        label->setPositionX(10);
        step(10);
        EXPECT_NEAR(label->getPositionX(), 4, 1e-3f);
        // From -width + 0.3 one frame leads to -width - 0.3, just fully out. That frame still
        // shows the moved position; the jump back to the start comes with the next one, so the two
        // steps are checked apart.
        label->setPositionX(-width + 0.3f);
        step();
        EXPECT_NEAR(label->getPositionX(), -width - 0.3f, 1e-3f);
        step();
        EXPECT_EQ(label->getPositionX(), StartMenu::kNoticeRestartX);
    }
}

// Each button's choice and where it leads, with the custom-select flag it leaves.
TEST_F(TitleMenu, ButtonsOpenTheirScreens)
{
    // The starting flag is the opposite of the expected one wherever a choice has to write it, so
    // a flag left alone fails the case. In the last case it starts and ends true, since that tap
    // must not touch it.
    const struct
    {
        const char* name;
        std::size_t button;
        bool startFlag;
        bool hardCoreSaved;
        int answer; // -1 none, 0 yes, 1 no
        bool opensModeMenu;
        bool flagAfter;
    } cases[] = {
        {"training clears the flag", 0, true, false, -1, true, false},
        {"hard-core yes sets it", 1, false, false, 0, true, true},
        {"hard-core no clears it", 1, true, false, 1, true, false},
        {"hard-core already chosen: only a sound", 1, true, true, -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enableCustomSelect = c.startFlag;
        // Written in every round, because a value saved by one case would otherwise carry over
        // into the next.
        engine::UserDefaults::shared().setBoolForKey("isHardCore", c.hardCoreSaved);
        StartMenu* menu = title();
        tap(button(menu, c.button));
        if (c.answer >= 0) {
            ASSERT_NE(menu->getHardCoreDialog(), nullptr);
            EXPECT_FALSE(engine::Director::shared().isSceneChanging()) << "the question comes first";
            const auto answers = menuItems(menu->getHardCoreDialog());
            ASSERT_EQ(answers.size(), 2u);
            // The answer doubles as the index into the dialog's items: 0 is yes, 1 is no.
            tap(answers[static_cast<std::size_t>(c.answer)]);
            EXPECT_EQ(menu->getHardCoreDialog(), nullptr);
        } else if (c.button == 1) {
            EXPECT_EQ(menu->getHardCoreDialog(), nullptr);
        }
        // Checked before any frame is stepped: the change is already pending when the tap returns,
        // and without a choice that leads on it stays absent.
        EXPECT_EQ(engine::Director::shared().isSceneChanging(), c.opensModeMenu);
        EXPECT_EQ(enableCustomSelect, c.flagAfter);
        stepSeconds(kFadeIn);
        EXPECT_EQ(running<GameModeLayer>() != nullptr, c.opensModeMenu);
    }
}

TEST_F(TitleMenu, ExitAndNewsAskTheHost)
{
    StartMenu* menu = title();
    tap(button(menu, 2));
    // The big buttons are not among these items; they are reached through getButtons() instead.
    const auto corner = menuItems(menu);
    ASSERT_EQ(corner.size(), 2u); // news, login
    tap(corner[0]);
    // The back key asks the same question as the exit button, so the text appears on both sides of
    // the news page in the event list.
    menu->onBackKey();
    const std::string exitQuestion = "showDialog Exit Game / Do you really want to exit?";
    EXPECT_EQ(events(), (std::vector<std::string>{exitQuestion, "openWeb", exitQuestion}));
    EXPECT_EQ(running<StartMenu>(), menu);
}

TEST_F(TitleMenu, CreditsButtonOpensTheCreditsPage)
{
    StartMenu* menu = title();
    // The menu builds only its three big buttons, so the test makes a credits button itself. The
    // type selects the action and the delegate is what sends the tap to the menu.
    MenuButton* credits = MenuButton::create("menu01.png");
    credits->setBtnType(MenuButtonType::Credits);
    credits->setDelegate(menu);
    credits->setPosition(100, 200);
    menu->addChild(credits, 1);
    step();
    tap(credits);
    stepSeconds(kFadeIn);
    EXPECT_NE(running<CreditsLayer>(), nullptr);
}

// Under the open question the same button opens no second one, while the other buttons still work.
TEST_F(TitleMenu, HardCoreQuestionOpensOnceAndLeavesTheOtherButtonsUsable)
{
    StartMenu* menu = title();
    tap(button(menu, 1));
    engine::Layer* dialog = menu->getHardCoreDialog();
    ASSERT_NE(dialog, nullptr);
    tap(button(menu, 1));
    EXPECT_EQ(menu->getHardCoreDialog(), dialog);
    // Counts children at the dialog's depth, 700. Comparing the pointer alone would not show a
    // second dialog added beside the first.
    std::size_t dialogs = 0;
    for (const auto& child : menu->getChildren())
        dialogs += child->getZOrder() == 700;
    EXPECT_EQ(dialogs, 1u);
    // Set by hand so that the training button has something to clear while the question is still
    // open.
    enableCustomSelect = true;
    tap(button(menu, 0));
    EXPECT_FALSE(enableCustomSelect);
    EXPECT_TRUE(engine::Director::shared().isSceneChanging());
}

// Taps that land before the change has begun, or during the fade, change nothing further.
TEST_F(TitleMenu, DoubleTapsDuringTheFadeDoNoHarm)
{
    StartMenu* menu = title();
    MenuButton* training = button(menu, 0);
    // Both taps fall before a frame has been stepped, so the second meets a change that is pending
    // but not yet begun.
    tap(training);
    tap(training);
    step();
    ASSERT_TRUE(engine::Director::shared().isInTransition());
    tap(training);
    menu->onTrainingCallBack(); // even a call that gets through starts no second change
    backKey();
    stepSeconds(kFadeIn);
    GameModeLayer* modes = running<GameModeLayer>();
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(engine::Director::shared().getRunningScene()->getChildrenCount(), 1u);
    // The back key during the fade must not raise the exit question. The message calls front()
    // only when the check fails, and then the list has an element.
    EXPECT_TRUE(events().empty()) << events().front();
    // A second change still waiting would swap the layer within these frames.
    step(3);
    EXPECT_EQ(running<GameModeLayer>(), modes);
}

// The login form: a touch outside its buttons picks the field to type in; a login always fails 2 to 5 s later
// with a toast, also when the form was cancelled meanwhile.
TEST_F(TitleMenu, LoginFormPicksFieldsAndAlwaysFails)
{
    for (bool cancelFirst : {false, true}) {
        SCOPED_TRACE(cancelFirst ? "cancelled" : "waited");
        StartMenu* menu = title();
        tap(menuItems(menu).at(1));
        engine::Layer* form = menu->getLoginForm();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(menu->isTouchEnabled());
        engine::TextField* name = menu->getUserNameField();
        engine::TextField* password = menu->getPasswordField();
        ASSERT_TRUE(name && password);
        EXPECT_TRUE(password->isMasked());

        // The same point serves twice: the first touch goes to the name field and, once a name has
        // been typed, the next goes to the password.
        tapAt({10, 10});
        EXPECT_TRUE(name->isAttached());
        engine::TextInput::insertText("ardo");
        tapAt({10, 10});
        EXPECT_TRUE(password->isAttached());
        tap(button(menu, 2)); // the big buttons still come first
        EXPECT_EQ(events().size(), 1u);

        const auto buttons = menuItems(form);
        ASSERT_EQ(buttons.size(), 2u); // login, cancel
        tap(buttons[0]);
        ASSERT_NE(menu->getRefreshIcon(), nullptr);
        if (cancelFirst) {
            tap(buttons[1]);
            // Cancelling removes the form at once, yet the login already sent runs on, and its
            // toast is awaited below in both rounds.
            EXPECT_EQ(menu->getLoginForm(), nullptr);
            EXPECT_FALSE(menu->isTouchEnabled());
        }
        // Stays -1 if no toast appears within the limit. The lower bound below then fails, while
        // the upper one alone would let it pass.
        int toastFrame = -1;
        for (int frame = 1; frame <= static_cast<int>(5 / kFrame) + 2 && toastFrame < 0; ++frame) {
            step();
            for (const auto& child : menu->getChildren())
                if (dynamic_cast<CCTips*>(child.get()))
                    toastFrame = frame;
        }
        // Half a frame of slack absorbs the rounding of the frame time.
        EXPECT_GE(toastFrame * kFrame, 2 - kFrame / 2) << "not before 2 s";
        EXPECT_LE(toastFrame * kFrame, 5 + kFrame * 2) << "by 5 s";
        EXPECT_EQ(menu->getLoginForm(), nullptr);
        EXPECT_EQ(menu->getRefreshIcon(), nullptr);
        EXPECT_EQ(menu->getUserNameField(), nullptr);
        EXPECT_FALSE(menu->isTouchEnabled());
        // The next round expects exactly one event after its exit tap, so this round's must go.
        events().clear();
    }
}

TEST_F(TitleMenu, SetCheatsSetsTheLevel)
{
    StartMenu::setCheats(4);
    EXPECT_EQ(Cheats, 4);
}

} // namespace
} // namespace screens_test
