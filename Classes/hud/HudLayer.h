#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "fighter/Types.h"
#include "hud/ReportData.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "render/Texture.h"
#include "scene/ProgressTimer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "text/BitmapFontLabel.h"

#include <string>
#include <vector>

class ActionButton;
class CharacterBase;
class JoyStick;
class MiniIcon;

// The battle's head-up display, at z 2 of the battle scene over the background and the battle layer. It shows
// the player fighter's HP, EXP and chakra, the counters, the battle clock, the purse, the action buttons, the
// joystick, the mini-map, the kill reports with their streak banners and the ultimate cut-in, and passes every
// input of the player to the battle layer. It has no per-frame work: what it shows changes when someone calls it,
// when a widget is touched, or through its widgets' actions and timers.
//
// Its widgets are public: the fighter core, the battle layer, the game modes and the roster lock, unlock, press
// and re-time the buttons and rewrite the counters and the clock. Every link to a widget is weak and reads null
// once the widget is gone; the three gear-item buttons are also retained.
//
// Positions are window points from the lower-left corner; W and H are the window size, read when needed.
class HudLayer : public engine::Layer
{
public:
    // Touch priority of the avatar menu; the buttons (−50) and the joystick (0) see a touch first.
    static constexpr int kAvatarMenuPriority = 10;
    // The mini-map is built this long after the HUD.
    static constexpr float kMiniMapDelay = 7.6f;
    // EXP a level, and the EXP of the last level.
    static constexpr unsigned kExpPerLevel = 500;
    static constexpr unsigned kTopLevelExp = 2500;
    // Cool-downs in milliseconds.
    static constexpr unsigned kPotionCDRewardVariant = 5000;
    static constexpr unsigned kPotionCD = 3000;
    static constexpr unsigned kGearCD = 15000;
    // The potion's price as the buttons pass it.
    static constexpr const char* kPotionCost = "50";
    // Seconds of the HP gauge's turn.
    static constexpr float kGaugeTurnSeconds = 0.2f;
    // The cut-in banner shows this long.
    static constexpr float kCutInSeconds = 1.0f;
    // The streak banner's re-centring period.
    static constexpr float kBannerRecentre = 0.2f;
    // The reference window the joystick and the clock scale by.
    static constexpr float kReferenceWidth = 570;
    static constexpr float kReferenceHeight = 320;

    // Life, HudLayer.cpp -----------------------------------------------------------------------------------------

    // Allocated, initialised and autoreleased; null when init fails.
    static HudLayer* create();
    ~HudLayer() override;
    // The base layer, the texture "UI.png" and the batch drawing every sprite cut from it.
    bool init() override;
    // Comes back to life only while the battle layer's leaving flag is clear.
    void onEnter() override;
    // When the battle is being left, empties the report queue and the tower icons.
    void onExit() override;

    // Building, HudLayer_build.cpp -----------------------------------------------------------------------------

    // Every element for the battle layer's player fighter, in the building order; called once.
    void initHeroInterface();
    // The avatar button of a fighter; replaces the previous one. A missing frame is logged and builds nothing.
    void initGearButton(const std::string& name);
    // First call: the three gear slots. Later: the slots and the gear-item buttons follow the owned gears.
    void updateGears();
    // Re-reads the player fighter's avatar, skill frames and cool-downs after a change of fighter or form.
    void updateSkillButtons();
    // The double-press flags and cool-downs of the three skills; unlocks the locked ones.
    void updateSpecialSkillButtons();
    // The five skill and ultimate buttons back to their starting look.
    void resetSkillButtons();
    ActionButton* getItem2Button() const;
    ActionButton* getItem3Button() const;
    ActionButton* getItem4Button() const;

    // Status and purse, HudLayer_status.cpp -----------------------------------------------------------------

    // Turns the HP gauge to the ratio and shows the player's HP.
    void setHPLose(float ratio);
    // The progress within the current level on the EXP gauge and label.
    void setEXPLose();
    // Builds (first call since the level) or updates the chakra display of ultimate 1 (false) or 2 (true).
    void setCKRLose(bool second);
    // The player has the chakra for ultimate 2 (true) or 1 (false).
    bool getOugisEnable(bool second) const;
    // Takes the chakra of an ultimate, stopping at 0, and refreshes its display.
    void costCKR(unsigned amount, bool second);
    // Adds the decimal amount to the coin label; the fighter has been credited already.
    void setCoin(const std::string& amount);
    // Takes the amount from the label and the player's purse when the label holds it; false changes nothing.
    bool offCoin(const std::string& amount);
    // Called when a buff starts; shows nothing.
    void setBuffDisplay(const std::string& kind, float seconds) { (void)kind, (void)seconds; }

    // Mini-map, HudLayer_minimap.cpp ------------------------------------------------------------------------------

    // One icon a fighter and a tower, kMiniMapDelay after the HUD is built.
    void initTower(float dt = 0);
    // An icon for every guardian of the hero list; nothing before the mini-map exists.
    void addMapIcon();
    // The tower icon with that char id shows its destroyed picture.
    void setTowerState(int charId);

    // Kill reports and streak banners, HudLayer_reports.cpp ------------------------------------------------

    // Queues a report; shows it at once when none is showing.
    void setReport(const std::string& killer, const std::string& victim, unsigned killCount);
    // Killer portrait, verb, victim portrait; width receives the width it is centred by.
    engine::Sprite* createReport(const std::string& killer, const std::string& victim, float& width);
    // The end of a report's display: the next waiting report, or the end of the burst.
    void setReportCache();
    // The banner for a kill with `earlier` earlier kills of its killer in the burst; plays its voice.
    engine::Sprite* createSPCReport(unsigned killCount, int earlier);
    // A big banner has shrunk: shaking ends, it stays a while.
    void stopSPCReport();
    // Takes back the shake's drift of the banner.
    void updateSPCReprot(float dt);
    void clearSPCReport();

    // Cut-in and opening, HudLayer_cutin.cpp --------------------------------------------------------------------

    // Freezes the HUD's children and slides in the banner of the user's side for kCutInSeconds.
    void setOugis(const std::string& name, Group group);
    // Removes the banner, thaws the HUD and tells the battle layer to thaw the battle.
    void removeOugis();
    // The battle-start banner; the game start removes it.
    void playGameOpeningAnimation();

    // Input, forwarded to the battle layer, HudLayer_input.cpp -----------------------------------------------

    void attackButtonClick(ABType type);
    void gearButtonClick(GearType gear);
    void attackButtonRelease();
    bool getSkillFinish() const;
    void JoyStickUpdate(engine::Vec2 direction);
    void JoyStickRelease();
    // The pause item.
    void pauseButtonClick(engine::Object* sender);
    // The avatar item: opens the shop unless the input is locked.
    void gearButtonClick(engine::Object* sender);

    // Status -------------------------------------------------------------------------------------------------

    engine::Weak<engine::Sprite> statusBarBg;
    // The HP half-gauge; rotation 0 is full HP. Its opacity drops to 0 at the player's death, back at rebirth.
    engine::Weak<engine::Sprite> hpBar;
    engine::Weak<engine::Sprite> hpMark;
    // The EXP gauge, a radial timer; a level fills its second half.
    engine::Weak<engine::ProgressTimer> expBar;

    // Buttons -------------------------------------------------------------------------------------------------

    engine::Weak<ActionButton> nAttackButton;
    engine::Weak<ActionButton> skill1Button;
    engine::Weak<ActionButton> skill2Button;
    engine::Weak<ActionButton> skill3Button;
    // The first and the second ultimate.
    engine::Weak<ActionButton> skill4Button;
    engine::Weak<ActionButton> skill5Button;
    // The potion; costs kPotionCost coins.
    engine::Weak<ActionButton> item1Button;
    // The buttons of the three active gears (6, 0, 3): hidden and locked until the gear is owned.
    engine::Ptr<ActionButton> item2Button;
    engine::Ptr<ActionButton> item3Button;
    engine::Ptr<ActionButton> item4Button;
    // The player's avatar; opens the shop.
    engine::Weak<engine::MenuItemSprite> gearButton;
    // The three gear slots.
    engine::Weak<ActionButton> gear1Button;
    engine::Weak<ActionButton> gear2Button;
    engine::Weak<ActionButton> gear3Button;

    // Reports -------------------------------------------------------------------------------------------------

    // The kill report on screen.
    engine::Weak<engine::Sprite> reportSprite;
    // The streak banner on screen.
    engine::Weak<engine::Sprite> spcReportSprite;

    // Labels; the counters hold decimal numbers that their writers read, raise and write back ---------------

    engine::Weak<engine::BitmapFontLabel> hpLabel;
    engine::Weak<engine::BitmapFontLabel> expLabel;
    // The player's visible purse; always agrees with the fighter's coins.
    engine::Weak<engine::BitmapFontLabel> coinLabel;
    // The player's kills and deaths.
    engine::Weak<engine::BitmapFontLabel> killLabel;
    engine::Weak<engine::BitmapFontLabel> deadLabel;
    // Kills of the player's side (blue) and of the other side (red); the left number is the left side's.
    engine::Weak<engine::BitmapFontLabel> blueLabel;
    engine::Weak<engine::BitmapFontLabel> redLabel;
    // The battle clock, "mm:ss".
    engine::Weak<engine::BitmapFontLabel> gameTimeLabel;

    // Menus, mini-map, joystick, batch ---------------------------------------------------------------------

    engine::Weak<engine::Menu> pauseMenu;
    engine::Weak<engine::Menu> avatarMenu;
    // Null until the mini-map is built.
    engine::Weak<engine::Layer> miniMapLayer;
    engine::Weak<JoyStick> joyStick;
    // The texture "UI.png" and the batch that draws every sprite cut from it.
    engine::Ptr<engine::Texture> uiTexture;
    engine::Weak<engine::SpriteBatchNode> uiBatch;

    // Banners -------------------------------------------------------------------------------------------------

    // The battle-start banner; the battle layer removes it at the game start.
    engine::Weak<engine::Sprite> openingSprite;
    // The cut-in; a cut-in is on screen exactly while it is set.
    engine::Weak<engine::Layer> ougisLayer;

    // State ---------------------------------------------------------------------------------------------------

    // The player's input is ignored: set by the fighter core while the player's fighter is under an enemy's
    // control, cleared when the control ends.
    bool isInputLocked = false;
    // Reports waiting or shown in the current burst, in arrival order.
    std::vector<ReportData> reportQueue;
    // The tower icons of the mini-map.
    std::vector<engine::Weak<MiniIcon>> towerIcons;

private:
    // The battle layer's player fighter, or null.
    static CharacterBase* player();
    // W / kReferenceWidth and H / kReferenceHeight.
    static engine::Vec2 layoutScale();
};
