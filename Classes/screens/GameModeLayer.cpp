#include "screens/GameModeLayer.h"

#include "screens/ScreenChange.h"
#include "screens/StartMenu.h"

#include "battle/IGameModeHandler.h"
#include "foundation/GameGlobals.h"

#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "input/Menu.h"
#include "scene/Director.h"
#include "script/ScriptEngine.h"

namespace {

constexpr const char* kIntroMusic = "Audio/Music/intro_music.ogg";
constexpr const char* kCancelSound = "Audio/Menu/cancel.ogg";
constexpr float kBackFadeSeconds = 1.0f;
constexpr int kBackgroundZ = -100;
constexpr int kButtonZ = 0;
constexpr int kReturnZ = 5;

// The three columns of buttons. The block is kBlockWidth wide and centred, kBlockInset into it; the rows hang
// from kRowsAboveCentre above the window's middle.
constexpr float kBlockWidth = 460;
constexpr float kBlockInset = 50;
constexpr float kRowsAboveCentre = 30;
struct Column
{
    int firstMode;
    int count;
    float x;      // from the block's inset edge
    float firstY; // the first button's centre, from the rows' top
    float step;   // down to the next button
};
constexpr Column kColumns[] = {
    {0, 2, -20, 37.5f, 137.5f},
    {2, 3, 180, 62.5f, 92.5f},
    {5, 3, 380, 62.5f, 92.5f},
};

// The return button's centre, from the window's right edge and from its bottom.
constexpr float kReturnFromRight = 38;
constexpr float kReturnY = 65;

} // namespace

GameModeLayer* GameModeLayer::create() { return engine::create<GameModeLayer>(); }

bool GameModeLayer::init()
{
    if (!Layer::init())
        return false;
    // The intro plays once; like all the other music it keeps quiet while the player has music switched off.
    if (engine::UserDefaults::shared().getBoolForKey("isBGM"))
        engine::AudioEngine::shared().playBackgroundMusic(kIntroMusic, false);
    addChild(screens::background(enableCustomSelect ? "red_bg.png" : "blue_bg.png"), kBackgroundZ);
    addModeButtons();
    applyLocks();

    const engine::Size win = engine::Director::shared().getWinSize();
    engine::MenuItemSprite* back = engine::create<engine::MenuItemSprite>(
        screens::picture("return_btn"), nullptr, engine::menuCallback(this, &GameModeLayer::backToMenu));
    engine::Menu* menu = engine::Menu::create({back});
    menu->setAnchorPoint({1, 0.5f});
    menu->setPosition(win.width - kReturnFromRight, kReturnY);
    addChild(menu, kReturnZ);
    return true;
}

void GameModeLayer::addModeButtons()
{
    const engine::Size win = engine::Director::shared().getWinSize();
    const float base = (win.width - kBlockWidth) / 2 + kBlockInset;
    const float top = win.height / 2 + kRowsAboveCentre;
    for (const Column& column : kColumns) {
        for (int row = 0; row < column.count; ++row) {
            const auto mode = static_cast<GameMode>(column.firstMode + row);
            ModeMenuButton* button = ModeMenuButton::create(mode_pictures::button(mode));
            if (!button)
                continue;
            button->setMode(mode);
            button->setDelegate(this);
            button->setPosition(base + column.x, top + column.firstY - column.step * static_cast<float>(row));
            buttons_[static_cast<std::size_t>(mode)] = button;
            addChild(button, kButtonZ);
        }
    }
}

void GameModeLayer::applyLocks()
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        ModeMenuButton* button = buttons_[i].get();
        if (!button || !entries_[i].locked)
            continue;
        button->setLockStyle(entries_[i].lockStyle);
        button->lock();
    }
}

void GameModeLayer::selectMode(GameMode mode)
{
    const int index = static_cast<int>(mode);
    if (index < 0 || index >= kModeCount) {
        engine::log("no game mode %d", index);
        return;
    }
    const GameModeData entry = entries_[static_cast<std::size_t>(index)];
    engine::log("Selected %s mode", entry.title.c_str());
    s_GameMode = index;
    // The script shows its selection screen first: what it does now sees the cheat level and flags from before.
    engine::ScriptEngine::shared().callGlobalFunction("enterSelectLayer", index, enableCustomSelect);
    IGameModeHandler* handler = getGameModeHandler();
    if (!handler) {
        engine::log("no handler for game mode %d", index);
        return;
    }
    handler->setOldCheats(Cheats);
    handler->init();
}

void GameModeLayer::backToMenu(engine::Object*)
{
    engine::AudioEngine::shared().playEffect(kCancelSound);
    if (screens::isChanging())
        return;
    screens::fadeTo(screens::sceneWith(StartMenu::create()), kBackFadeSeconds);
}
