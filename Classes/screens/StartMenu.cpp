#include "screens/StartMenu.h"

#include "screens/CreditsLayer.h"
#include "screens/GameModeLayer.h"
#include "screens/ScreenChange.h"

#include "battle/IGameModeHandler.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CCTips.h"
#include "foundation/HostBridge.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/StringTable.h"
#include "core/UserDefaults.h"
#include "input/Menu.h"
#include "scene/ClippingNode.h"
#include "scene/Director.h"
#include "text/SystemFontLabel.h"
#include "text/TextField.h"

#include <fmt/format.h>

namespace {

constexpr const char* kConfirmSound = "Audio/Menu/confirm.ogg";
constexpr const char* kCancelSound = "Audio/Menu/cancel.ogg";
constexpr float kFadeSeconds = 1.25f;

// The big buttons, top to bottom; each stands on its bottom centre, kButtonInset from the window's right edge.
struct ButtonRow
{
    const char* frame;
    MenuButtonType type;
    float y;
};
constexpr ButtonRow kButtonRows[] = {
    {"menu01.png", MenuButtonType::Training, 190},
    {"menu02.png", MenuButtonType::Arcade, 92},
    {"menu03.png", MenuButtonType::Exit, -2},
};
constexpr float kButtonInset = 175;

// The avatar shows portraits 1 to kAvatarCount in turn: it runs up to the next one unseen, fades in, waits and
// fades out.
constexpr int kAvatarCount = 4;
constexpr float kAvatarFrameSeconds = 0.1f;
constexpr float kAvatarFadeInSeconds = 0.5f;
constexpr float kAvatarHoldSeconds = 0.7f;
constexpr float kAvatarFadeOutSeconds = 0.2f;

// The corner buttons, their distance from the window's top.
constexpr float kCornerButtonsFromTop = 50;
constexpr float kNewsButtonX = 15;
constexpr float kLoginButtonX = 65;

// The notice: a strip and a masked label, both kNoticeAboveCentre above the window's middle.
constexpr float kNoticeAboveCentre = 25;
constexpr float kNoticeStripX = 15;
constexpr float kNoticeClipX = 165;
constexpr const char* kQuoteTable = "Config/strings-en.xml";
constexpr int kQuoteCount = 128;
constexpr const char* kNoticeFont = "Microsoft YaHei";
constexpr float kNoticeFontSize = 15;
constexpr engine::Color3B kNoticeColor{255, 0, 0};
constexpr engine::Color3B kNoticeStrokeColor{240, 255, 240};
constexpr float kNoticeStrokeWidth = 1;

// Layers of the screen and of its dialogs.
constexpr int kBackgroundZ = -5;
constexpr int kButtonZ = 1;
constexpr int kNoticeZ = 2;
constexpr int kCornerZ = 5;
constexpr int kDialogZ = 700;
constexpr int kDialogBackZ = 600;
constexpr int kDialogPartZ = 650;
constexpr int kFieldZ = 660;
constexpr int kRefreshZ = 700;
constexpr int kToastZ = 5000;

// The hard-core question, offsets from the window's centre.
constexpr float kQuestionTitleAbove = 38;
constexpr float kQuestionTextAbove = 8;
constexpr float kAnswersBelow = 30;
constexpr float kAnswersSpacing = 24;

// The login form, offsets from the window's centre.
constexpr float kFormLabelsLeft = 65;
constexpr float kNameRowAbove = 36;
constexpr float kInputBoxRight = 15;
constexpr float kNameBoxAbove = 35;
constexpr float kFieldsLeft = 40;
constexpr float kNameFieldAbove = 18;
constexpr float kPasswordFieldBelow = 21;
constexpr float kFormButtonsBelow = 36;
constexpr float kFormButtonsSpacing = 17;
// Below the big buttons, so that they still work while the form is open.
constexpr int kFormTouchPriority = 12;
constexpr float kRefreshTurnSeconds = 0.9f;
constexpr float kRefreshTurnDegrees = 180;
// A login attempt fails after kLoginLeastSeconds plus up to kLoginSpreadSeconds - 1 more.
constexpr int kLoginLeastSeconds = 2;
constexpr int kLoginSpreadSeconds = 4;

struct FieldStyle
{
    const char* placeholder;
    engine::Size box;
    const char* font;
    float fontSize;
};
// Typed text, dark on the light boxes.
constexpr engine::Color3B kFieldTextColor{40, 30, 60};
constexpr FieldStyle kNameField{"Enter Username...", {115, 25}, "Arial", 13};
constexpr FieldStyle kPasswordField{"Enter Password...", {110, 30}, "Time New Roman", 12};

engine::Size window() { return engine::Director::shared().getWinSize(); }
engine::Vec2 centre() { return {window().width / 2, window().height / 2}; }

// A sprite of a frame, or of a picture file, placed on its centre.
engine::Sprite* placed(const char* name, engine::Vec2 at)
{
    engine::Sprite* sprite = screens::picture(name);
    sprite->setPosition(at);
    return sprite;
}

engine::MenuItemSprite* menuItem(const char* normal, const char* pressed, engine::MenuItem::Callback callback)
{
    return engine::create<engine::MenuItemSprite>(screens::picture(normal),
                                                  pressed ? screens::picture(pressed) : nullptr, std::move(callback));
}

engine::TextField* field(const FieldStyle& style, engine::Vec2 at)
{
    engine::TextField* made =
        engine::TextField::create(style.placeholder, style.box, engine::TextAlign::Center, style.font, style.fontSize);
    made->setColor(kFieldTextColor);
    made->setAnchorPoint({0, 0});
    made->setPosition(at);
    return made;
}

} // namespace

StartMenu* StartMenu::create() { return engine::create<StartMenu>(); }

void StartMenu::setCheats(int level) { Cheats = level; }

bool StartMenu::init()
{
    if (!Layer::init())
        return false;
    const engine::Size win = window();
    addSpriteFramesIfExists("Menu.plist");
    addSpriteFramesIfExists("Result.plist");

    addChild(screens::background(enableCustomSelect ? "red_bg.png" : "blue_bg.png"), kBackgroundZ);

    for (const ButtonRow& row : kButtonRows) {
        MenuButton* button = MenuButton::create(row.frame);
        button->setBtnType(row.type);
        button->setDelegate(this);
        button->setScale(1);
        button->setPosition(win.width - kButtonInset, row.y);
        buttons_.push_back(button);
        addChild(button, kButtonZ);
    }

    addAvatar();
    addCornerButton("news_btn.png", kNewsButtonX, &StartMenu::onNewsBtn);
    setNotice();
    addCornerButton("login_btn.png", kLoginButtonX, &StartMenu::onLoginBtn);
    scheduleUpdate();
    return true;
}

void StartMenu::addAvatar()
{
    engine::Sprite* avatar = engine::Sprite::createWithSpriteFrameName("avator1.png");
    avatar->setAnchorPoint({0, 0});
    avatar->setOpacity(0);
    avatar->setPosition(0, 0);
    std::vector<engine::FiniteTimeAction*> steps;
    for (int last = 1; last <= kAvatarCount; ++last) {
        engine::Animation* run = engine::create<engine::Animation>();
        for (int n = 1; n <= last; ++n)
            run->addSpriteFrameWithName(fmt::format("avator{}.png", n));
        run->setDelayPerUnit(kAvatarFrameSeconds);
        steps.push_back(engine::Animate::create(run));
        steps.push_back(engine::create<engine::FadeIn>(kAvatarFadeInSeconds));
        steps.push_back(engine::create<engine::DelayTime>(kAvatarHoldSeconds));
        steps.push_back(engine::create<engine::FadeOut>(kAvatarFadeOutSeconds));
    }
    avatar->runAction(engine::create<engine::RepeatForever>(engine::create<engine::Sequence>(steps)));
    addChild(avatar, kButtonZ);
}

void StartMenu::addCornerButton(const char* frame, float x, void (StartMenu::*callback)(engine::Object*))
{
    engine::MenuItemSprite* item = menuItem(frame, nullptr, engine::menuCallback(this, callback));
    item->setAnchorPoint({0, 0.5f});
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(x, window().height - kCornerButtonsFromTop);
    addChild(menu, kCornerZ);
}

void StartMenu::setNotice()
{
    if (noticeLayer_)
        return;
    const float y = window().height / 2 + kNoticeAboveCentre;
    engine::Layer* strip = engine::create<engine::Layer>();
    noticeLayer_ = strip;

    engine::Sprite* back = screens::picture("notice_bg.png");
    back->setAnchorPoint({0, 0});
    back->setPosition(kNoticeStripX, y);
    strip->addChild(back);

    engine::Sprite* mask = screens::picture("notice_mask.png");
    mask->setAnchorPoint({0, 0});
    engine::ClippingNode* clip = engine::ClippingNode::create(mask);

    const engine::StringTable quotes = engine::StringTable::read(kQuoteTable);
    const int n = engine::rand() % kQuoteCount;
    engine::SystemFontLabel* label =
        engine::SystemFontLabel::create(quotes.get(fmt::format("Quote{}", n)), kNoticeFont, kNoticeFontSize);
    label->setColor(kNoticeColor);
    label->enableStroke(kNoticeStrokeColor, kNoticeStrokeWidth);
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    clip->addChild(label);
    noticeLabel_ = label;

    clip->setPosition(kNoticeClipX, y);
    strip->addChild(clip);
    addChild(strip, kNoticeZ);
}

void StartMenu::update(float)
{
    engine::SystemFontLabel* label = noticeLabel_.get();
    if (!label)
        return;
    const float x = label->getPositionX();
    if (x >= -label->getContentSize().width)
        label->setPositionX(x - kNoticeStepPerFrame);
    else
        label->setPositionX(kNoticeRestartX);
}

void StartMenu::onExit()
{
    Layer::onExit();
    engine::AudioEngine::shared().end();
}

void StartMenu::openModeMenu(bool customSelect)
{
    if (screens::isChanging())
        return;
    enableCustomSelect = customSelect;
    screens::fadeTo(screens::sceneWith(GameModeLayer::create()), kFadeSeconds);
}

void StartMenu::onTrainingCallBack() { openModeMenu(false); }

void StartMenu::onHardLayerCallBack()
{
    if (engine::UserDefaults::shared().getBoolForKey("isHardCore") || hardCoreDialog_)
        return;
    const engine::Vec2 mid = centre();
    engine::Layer* dialog = engine::create<engine::Layer>();
    dialog->addChild(placed("confirm_bg.png", mid), kDialogBackZ);
    dialog->addChild(placed("hcmode_title.png", {mid.x, mid.y + kQuestionTitleAbove}), kDialogPartZ);
    dialog->addChild(placed("hcmode_text.png", {mid.x, mid.y + kQuestionTextAbove}), kDialogPartZ);
    engine::Menu* answers = engine::Menu::create(
        {menuItem("yes_btn1.png", "yes_btn2.png", engine::menuCallback(this, &StartMenu::onHardCoreOn)),
         menuItem("no_btn1.png", "no_btn2.png", engine::menuCallback(this, &StartMenu::onHardCoreOff))});
    answers->alignItemsHorizontallyWithPadding(kAnswersSpacing);
    answers->setPosition(mid.x, mid.y - kAnswersBelow);
    dialog->addChild(answers, kDialogPartZ);
    hardCoreDialog_ = dialog;
    addChild(dialog, kDialogZ);
}

void StartMenu::closeHardCoreDialog()
{
    if (engine::Layer* dialog = hardCoreDialog_.get()) {
        dialog->removeAllChildren();
        dialog->removeFromParent();
    }
    hardCoreDialog_.reset();
}

void StartMenu::onHardCoreOn(engine::Object*)
{
    engine::AudioEngine::shared().playEffect(kConfirmSound);
    closeHardCoreDialog();
    openModeMenu(true);
}

void StartMenu::onHardCoreOff(engine::Object*)
{
    engine::AudioEngine::shared().playEffect(kCancelSound);
    closeHardCoreDialog();
    openModeMenu(false);
}

void StartMenu::onCreditsCallBack()
{
    if (screens::isChanging())
        return;
    engine::AudioEngine::shared().stopBackgroundMusic();
    screens::fadeTo(screens::sceneWith(CreditsLayer::create()), kFadeSeconds);
}

void StartMenu::onExitCallBack() { onBackKey(); }

void StartMenu::onBackKey() { HostBridge::shared().showDialog("Exit Game", "Do you really want to exit?"); }

void StartMenu::onNewsBtn(engine::Object*) { HostBridge::shared().openWeb(); }

void StartMenu::onLoginBtn(engine::Object*)
{
    if (loginForm_)
        return;
    const engine::Vec2 mid = centre();
    engine::Layer* form = engine::create<engine::Layer>();
    form->addChild(placed("confirm_bg.png", mid), kDialogBackZ);
    form->addChild(placed("nameInput_title.png", {mid.x - kFormLabelsLeft, mid.y + kNameRowAbove}), kDialogPartZ);
    form->addChild(placed("pwInput_title.png", {mid.x - kFormLabelsLeft, mid.y}), kDialogPartZ);
    form->addChild(placed("input_bg.png", {mid.x + kInputBoxRight, mid.y + kNameBoxAbove}), kDialogPartZ);
    form->addChild(placed("input_bg2.png", {mid.x + kInputBoxRight, mid.y}), kDialogPartZ);

    setTouchPriority(kFormTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    engine::TextField* name = field(kNameField, {mid.x - kFieldsLeft, mid.y + kNameFieldAbove});
    engine::TextField* password = field(kPasswordField, {mid.x - kFieldsLeft, mid.y - kPasswordFieldBelow});
    password->setMasked(true);
    form->addChild(name, kFieldZ);
    form->addChild(password, kFieldZ);
    userNameField_ = name;
    passwordField_ = password;

    engine::Menu* buttons = engine::Menu::create(
        {menuItem("login_btn2.png", "login_btn1.png", engine::menuCallback(this, &StartMenu::onLogin)),
         menuItem("no_btn1.png", "no_btn2.png", engine::menuCallback(this, &StartMenu::onLoginCancel))});
    buttons->alignItemsHorizontallyWithPadding(kFormButtonsSpacing);
    buttons->setPosition(mid.x, mid.y - kFormButtonsBelow);
    form->addChild(buttons, kDialogPartZ);
    loginForm_ = form;
    addChild(form, kDialogZ);
}

bool StartMenu::onTouchBegan(engine::Touch*)
{
    if (!loginForm_)
        return false;
    engine::TextField* name = userNameField_.get();
    engine::TextField* target = name && name->getString().empty() ? name : passwordField_.get();
    if (target)
        target->attachKeyboard();
    return true;
}

void StartMenu::onLogin(engine::Object*)
{
    engine::AudioEngine::shared().playEffect(kConfirmSound);
    engine::Layer* form = loginForm_.get();
    if (!form)
        return;
    if (engine::Sprite* old = refreshIcon_.get())
        old->removeFromParent();
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("refresh_btn.png");
    icon->setPosition(centre());
    engine::Animation* look = engine::create<engine::Animation>();
    look->addSpriteFrameWithName("refresh_btn.png");
    look->setDelayPerUnit(kAvatarFrameSeconds);
    icon->runAction(engine::create<engine::RepeatForever>(createSequence(
        engine::Animate::create(look), engine::create<engine::RotateBy>(kRefreshTurnSeconds, kRefreshTurnDegrees))));
    form->addChild(icon, kRefreshZ);
    refreshIcon_ = icon;
    scheduleOnce(&StartMenu::onLoginCancel2,
                 static_cast<float>(engine::rand() % kLoginSpreadSeconds + kLoginLeastSeconds));
}

void StartMenu::closeLoginForm()
{
    if (engine::Layer* form = loginForm_.get()) {
        form->removeAllChildren();
        form->removeFromParent();
    }
    loginForm_.reset();
    refreshIcon_.reset();
    userNameField_.reset();
    passwordField_.reset();
    setTouchEnabled(false);
}

void StartMenu::onLoginCancel(engine::Object*)
{
    engine::AudioEngine::shared().playEffect(kCancelSound);
    closeLoginForm();
}

void StartMenu::onLoginCancel2(float)
{
    engine::AudioEngine::shared().playEffect(kCancelSound);
    closeLoginForm();
    addChild(CCTips::create("LoginFailed"), kToastZ);
}
