// The result screen's listing: portrait and time, the two teams, the coins, the rank and the points, then the
// records, the close button and the mode's game-over hook.

#include "screens/GameOver.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/IGameModeHandler.h"
#include "fighter/CharacterBase.h"
#include "fighter/Names.h"
#include "foundation/GameGlobals.h"
#include "foundation/KTools.h"

#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "scene/Director.h"
#include "text/BitmapFontLabel.h"

#include <fmt/format.h>

#include <array>

// The coins a win pays besides its kills, one sum for each reward variant; a build may set its own.
#ifndef TAZMEL_WIN_BASE_REWARD
#define TAZMEL_WIN_BASE_REWARD 1200
#endif
#ifndef TAZMEL_WIN_BASE_PLAIN
#define TAZMEL_WIN_BASE_PLAIN 800
#endif

namespace {

using engine::Vec2;

constexpr unsigned kWinBaseReward = TAZMEL_WIN_BASE_REWARD;
constexpr unsigned kWinBasePlain = TAZMEL_WIN_BASE_PLAIN;

// These pieces are children of the layer, beside the panel and not inside it, so each value must
// stay above the panel's own 4 to be drawn in front of it. The right list uses kBoxZ, one above
// the portrait, and so covers it where the two overlap.
constexpr int kPortraitZ = 5;
constexpr int kLeftListZ = 5;
constexpr int kBoxZ = 6;
constexpr int kTextZ = 7;
constexpr int kPointsZ = 10;

constexpr const char* kNumberFont = "Fonts/1.fnt";
constexpr const char* kCoinFont = "Fonts/yellow.fnt";

// Portraits drawn facing the other way.
constexpr Names kMirroredPortraits{"Pelthira", "Lusmere",      "Bravolin",     "Corbask",  "Quendral", "Helvisma",
                                   "Pellidor", "SageStrovane", "SageMoldevar", "Delgrath", "Vesk",     "Ikro",
                                   "RockIkro", "Olimbre",      "Gromdle",      "Mirdra",   "Dravenor"};

// Offsets from the panel: Px = W / 2, Py = H / 2 − 6, (Pw, Ph) its size.
constexpr float kPortraitRight = 80;
constexpr float kPortraitUp = 9;
constexpr float kListInset = 2;
constexpr float kRightListFromEdge = 200;
constexpr float kListUp = 26;
constexpr float kTimeRight = 59;
constexpr float kTimeDown = 215;
constexpr float kTimeLabelUp = 3;
constexpr float kTimeScale = 0.48f;

// The team columns: x from the panel's left edge, rows going down from kRowTop.
constexpr std::array<float, 2> kColumnX{2, 302};
constexpr float kRowTop = 152;
constexpr float kRowStep = 25;
// Kills, deaths and creep kills, measured from the column's left edge, in the same order as the
// counts array in listTeams.
constexpr std::array<float, 3> kCountX{44, 68, 94};
constexpr float kCountScale = 0.3f;
constexpr float kGearRight = 22;
constexpr float kGearStep = 19;
constexpr float kGearDown = 1;
constexpr float kGearScale = 0.5f;

// The coin box, from the panel's lower-right corner, and what sits on it.
constexpr float kCoinBoxRight = 11;
constexpr float kCoinBoxUp = 12;
constexpr Vec2 kAdExtra{70, 22};
constexpr Vec2 kBonusLabel{68, -8};
constexpr float kBonusScale = 0.5f;
constexpr Vec2 kEarnedLabel{28, -9};
constexpr float kEarnedScale = 0.55f;
// Coins a kill pays on a win and on a loss, and the bonus of each.
constexpr unsigned kWinCoinsPerKill = 200;
constexpr unsigned kLossCoinsPerKill = 150;
constexpr unsigned kWinBonus = 500;
constexpr unsigned kLossBonus = 100;

// The rank picture, from the panel's centre (no window term), and the points beside it.
constexpr float kRankRight = 80;
constexpr float kRankLeft = 12;
constexpr float kRankUp = 130;
constexpr float kPointsDown = 7;
constexpr float kPointsScale = 0.35f;
constexpr float kCreepsPerPoint = 100;
constexpr Vec2 kUploadFromCorner{14, 62};
constexpr Vec2 kCloseFromCorner{12, 18};

// The score thresholds, first match; `special` rows only in the special variant.
struct RankRow
{
    // Inclusive: a score of exactly 120 earns the row of 120.
    float least;
    bool special;
    const char* picture;
};
// The order decides the result. The special rows repeat the thresholds 140, 120 and 100, so they
// must stand before the plain ones or they would not be reached. Inside each group the thresholds
// must fall, or a low row would catch the high scores too.
constexpr std::array<RankRow, 8> kRanks{{
    {140, true, "result_SSSR.png"},
    {120, true, "result_SSR.png"},
    {100, true, "result_SR.png"},
    {140, false, "result_SSS.png"},
    {120, false, "result_SS.png"},
    {100, false, "result_S.png"},
    {80, false, "result_A.png"},
    {60, false, "result_B.png"},
}};
constexpr const char* kLowestRank = "result_C.png";
constexpr const char* kDefeat = "result_Defeat.png";

// The two score formulas of each reward variant: the short battle's and the long one's.
struct ScoreRule
{
    unsigned shortBattle; // last second of the short formula
    float par;            // minutes a short battle is measured against
    float minutePenalty;  // kill-death balance lost each minute over par
    float divisor;
};
// In both rules shortBattle is par in seconds and divisor is par times minutePenalty (15 × 3 = 45,
// 10 × 4 = 40). That makes the two formulas meet at the switch: a plain balance of 20 at 600
// seconds scores 50 by either one. Changing a single number makes the score jump there.
constexpr ScoreRule kRewardScore{GameOver::kRewardShortBattle, 15, 3, 45};
constexpr ScoreRule kPlainScore{GameOver::kPlainShortBattle, 10, 4, 40};

engine::Sprite* frame(const std::string& name) { return engine::Sprite::createWithSpriteFrameName(name); }

engine::BitmapFontLabel* label(const std::string& text, const char* font, float scale)
{
    engine::BitmapFontLabel* made = engine::BitmapFontLabel::create(text, font);
    made->setScale(scale);
    return made;
}

// The player passes this test and gets a row like the others, unlike in the records' teammate
// test, which leaves the player out.
bool listedInTeams(const CharacterBase& fighter)
{
    return !fighter.isClone() && !fighter.isSummon() && !fighter.isFeldrim() && !fighter.isGuardian();
}

// Back on its own side before it is listed or counted.
void restoreSide(CharacterBase& fighter)
{
    if (!fighter.isControlled)
        return;
    // Clearing the flag makes a repeated call harmless: writeRecords asks again for some of the
    // same fighters, and a second changeGroup would move them once more.
    fighter.isControlled = false;
    fighter.changeGroup();
}

} // namespace

// A short battle earns minutePenalty points of balance for each minute left under par. In the
// plain variant, 300 seconds with 12 kills and 2 deaths give (10 + 5 × 4) / 40 × 100 = 75. A
// longer battle is rated by its balance per minute instead.
float GameOver::score(unsigned seconds, unsigned kills, unsigned deaths, bool rewardVariant)
{
    const ScoreRule& rule = rewardVariant ? kRewardScore : kPlainScore;
    // With more deaths than kills the unsigned difference wraps round; the cast to int brings it
    // back as a negative number, so 3 kills and 5 deaths count as -2. Converting straight to float
    // would give a huge score.
    const auto balance = static_cast<float>(static_cast<int>(kills - deaths));
    const float minutes = static_cast<float>(seconds) / 60.0f;
    if (seconds <= rule.shortBattle)
        return (balance + (minutes - rule.par) * -rule.minutePenalty) / rule.divisor * 100.0f;
    // Reached only past shortBattle, so minutes is well above zero; a battle of 0 seconds takes
    // the branch above.
    return balance / minutes / rule.minutePenalty * 100.0f;
}

// A special score of 125 misses 140 and takes result_SSR.png, while the same score without special
// skips three rows and takes result_SS.png. Below 100 both variants share the rows for A and B,
// and under 60 the loop ends without a match.
const char* GameOver::rankPicture(float score, bool special)
{
    for (const RankRow& row : kRanks)
        if (score >= row.least && (special || !row.special))
            return row.picture;
    return kLowestRank;
}

CharacterBase* GameOver::ownFighter(GameLayer& battle)
{
    CharacterBase* steered = battle.getPlayer();
    if (steered != nullptr && steered->isPlayer())
        return steered;
    // The steered fighter is not the user's own, so the live heroes are searched for the one that
    // is.
    for (Hero* hero : liveUnits(battle.heroes))
        if (hero->isPlayer())
            return hero;
    // No hero is marked as the player: fall back on the steered fighter, which may be null.
    // listResult checks for that.
    return steered;
}

void GameOver::listResult()
{
    if (listed)
        return;
    // Set before anything is looked up, so the listing runs at most once. A second run would add
    // to teamKills again and pay the coins twice.
    listed = true;
    GameLayer* battle = getGameLayer();
    CharacterBase* found = battle != nullptr ? ownFighter(*battle) : nullptr;
    if (found == nullptr) {
        engine::log("The result screen found no battle to list");
        return;
    }
    engine::Ptr<CharacterBase> player = found;
    const unsigned seconds = battle->minute * 60 + static_cast<unsigned>(battle->second);
    showPortraitAndTime(*player, battle->minute, static_cast<unsigned>(battle->second));
    const unsigned kills = player->getKillNum();
    // Taken from the player's own kills and deaths, not the team's. Creep kills do not enter here;
    // showRank adds them to the points later.
    const float O = score(seconds, kills, player->deathCount, battle->isRewardVariant());
    listTeams(*battle, *player);

    // Needs the totals and the restored sides from listTeams, and must come before the coins, rank
    // and records, which all read win. Past 900 seconds in either variant, a pending game over
    // becomes a win when the player's side has strictly more kills: 12 against 9 wins, while 9
    // against 9 leaves win as it was. It never turns a win into a loss.
    if (seconds > kRewardShortBattle && battle->isGameOverPending()) {
        const unsigned own = teamKills[static_cast<int>(player->getGroup())];
        const unsigned other = teamKills[1 - static_cast<int>(player->getGroup())];
        if (other < own)
            win = true;
    }
    if (Cheats <= kMostRewardedCheats)
        payCoins(kills, battle->isRewardVariant());
    const bool special = battle->isRewardVariant() && battle->isRandomPlayer() && !battle->isGearAllowed();
    showRank(O, special, battle->isRewardVariant(), player->flogKillNum);
    // Above kMostRewardedCheats neither coins nor records are written, though the rank is still
    // shown. The record gets the plain score, without the creep kills that showRank adds to the
    // points.
    if (Cheats <= kMostRewardedCheats)
        writeRecords(*battle, *player, O, seconds);

    const engine::Size W = engine::Director::shared().getWinSize();
    const engine::Size P = panel ? panel->getContentSize() : engine::Size{};
    auto* close = engine::create<engine::MenuItemSprite>(frame("close_btn1.png"), frame("close_btn2.png"),
                                                         engine::menuCallback(this, &GameOver::onBackToMenu));
    engine::Menu* closeMenu = engine::Menu::create({close});
    // Measured from the window's centre, while the panel stands 6 lower, so the offset of 18 puts
    // the button 12 below the panel's top edge.
    closeMenu->setPosition(W.width / 2 + P.width / 2 - kCloseFromCorner.x,
                           W.height / 2 + P.height / 2 - kCloseFromCorner.y);
    addChild(closeMenu, kTextZ);

    // Cleared only now because the kill comparison above reads it. The mode's hook comes last,
    // when the results are shown and the records written.
    battle->setGameOverPending(false);
    if (IGameModeHandler* mode = getGameModeHandler())
        mode->onGameOver();
}

void GameOver::showPortraitAndTime(const CharacterBase& player, unsigned minutes, unsigned seconds)
{
    const engine::Size W = engine::Director::shared().getWinSize();
    const engine::Size P = panel ? panel->getContentSize() : engine::Size{};
    // The panel is held weakly. Should it be gone, the size counts as zero and the window's middle
    // stands in for its centre; the other steps do the same.
    const float Py = panel ? panel->getPositionY() : W.height / 2;

    const std::string name = player.getName();
    engine::Sprite* portrait = frame(fmt::format("{}_half.png", name));
    portrait->setAnchorPoint({0, 0});
    portrait->setFlipX(kMirroredPortraits.contains(name));
    // The anchor is the lower-left corner, so taking off the width pins the portrait's right edge
    // at 80 right of the window's centre, however wide the picture is.
    portrait->setPosition(W.width / 2 + kPortraitRight - portrait->getContentSize().width,
                          Py - P.height / 2 + kPortraitUp);
    addChild(portrait, kPortraitZ);

    engine::Sprite* leftList = frame("list_bg.png");
    leftList->setAnchorPoint({0, 0});
    leftList->setPosition(W.width / 2 - P.width / 2 + kListInset, Py - P.height / 2 + kListUp);
    addChild(leftList, kLeftListZ);
    engine::Sprite* rightList = frame("list_bg.png");
    rightList->setAnchorPoint({0, 0});
    rightList->setPosition(W.width / 2 + P.width / 2 - kRightListFromEdge, Py - P.height / 2 + kListUp);
    addChild(rightList, kBoxZ);

    engine::Sprite* box = frame("time_bg.png");
    const engine::Size B = box->getContentSize();
    box->setAnchorPoint({0, 0});
    box->setPosition(P.width / 2 + kTimeRight - B.width, Py + P.height / 2 - kTimeDown);
    addChild(box, kBoxZ);
    // Hours are split off the minutes: 75 minutes and 5 seconds read 01:15:05.
    engine::BitmapFontLabel* time =
        label(fmt::format("{:02d}:{:02d}:{:02d}", minutes / 60, minutes % 60, seconds), kNumberFont, kTimeScale);
    time->setAnchorPoint({0.5f, 0});
    time->setPosition(box->getPositionX() + B.width / 2, box->getPositionY() + kTimeLabelUp);
    addChild(time, kTextZ);
}

// Gives each listed fighter a row in its group's column and adds its kills to teamKills, which
// listResult compares afterwards. The group serves as the index into rows, teamKills and kColumnX,
// so it must be 0 or 1.
void GameOver::listTeams(GameLayer& battle, const CharacterBase& player)
{
    const engine::Size W = engine::Director::shared().getWinSize();
    const engine::Size P = panel ? panel->getContentSize() : engine::Size{};
    const float Py = panel ? panel->getPositionY() : W.height / 2;
    std::array<int, 2> rows{0, 0};
    for (Hero* fighter : liveUnits(battle.heroes)) {
        // Above kMostRewardedCheats only the player is listed and counted. Skipped fighters are
        // passed over before restoreSide and keep the side they are on.
        if (!listedInTeams(*fighter) || (Cheats > kMostRewardedCheats && fighter != &player))
            continue;
        // Must come before the group is read, or a controlled fighter's row and kills would go to
        // the wrong team.
        restoreSide(*fighter);
        const int side = static_cast<int>(fighter->getGroup());
        teamKills[side] += fighter->getKillNum();
        const float x0 = W.width / 2 - P.width / 2 + kColumnX[side];
        const int n = rows[side]++;

        engine::Sprite* icon = frame(fmt::format("{}_small.png", fighter->getName()));
        icon->setAnchorPoint({0, 0});
        // Each column counts its own rows. The third fighter of a group has n = 2 and stands at
        // 152 - 50 = 102 above the panel's bottom edge.
        icon->setPosition(x0, Py - P.height / 2 + kRowTop - kRowStep * static_cast<float>(n));
        const float y = icon->getPositionY() + icon->getContentSize().height / 2;
        const std::array<unsigned, 3> counts{fighter->getKillNum(), fighter->deathCount, fighter->flogKillNum};
        std::array<engine::BitmapFontLabel*, 3> labels{};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            labels[i] = label(std::to_string(counts[i]), kNumberFont, kCountScale);
            labels[i]->setPosition(x0 + kCountX[i], y);
        }
        const Vec2 creeps = labels[2]->getPosition();
        // Gear starts 22 right of the creep count, at 94 + 22 = 116 from the column's edge, and
        // goes on at 135 and 154.
        float gearX = creeps.x + kGearRight;
        for (GearType gear : fighter->getGearArray()) {
            // The number is padded to two digits and the frame name has no extension: gear 3 is
            // "gear_03".
            engine::Sprite* mark = frame(fmt::format("gear_{:02d}", static_cast<int>(gear)));
            mark->setScale(kGearScale);
            mark->setPosition(gearX, creeps.y - kGearDown);
            addChild(mark, kTextZ);
            gearX += kGearStep;
        }
        addChild(icon, kTextZ);
        for (engine::BitmapFontLabel* count : labels)
            addChild(count, kTextZ);
    }
}

// Ten kills on a win in the reward variant earn 10 × 200 + 1200 = 3200 with the default base, and
// the bonus of 500 makes the saved total grow by 3700. Ten kills on a loss earn 1500 plus 100,
// with no base.
void GameOver::payCoins(unsigned kills, bool rewardVariant)
{
    const unsigned earned =
        win ? kills * kWinCoinsPerKill + (rewardVariant ? kWinBaseReward : kWinBasePlain) : kills * kLossCoinsPerKill;
    const engine::Size W = engine::Director::shared().getWinSize();
    const engine::Size P = panel ? panel->getContentSize() : engine::Size{};
    const float Py = panel ? panel->getPositionY() : W.height / 2;

    engine::Sprite* box = frame("coin_bg.png");
    box->setAnchorPoint({0, 0});
    box->setPosition(W.width / 2 + P.width / 2 - box->getContentSize().width - kCoinBoxRight,
                     Py - P.height / 2 + kCoinBoxUp);
    addChild(box, kBoxZ);
    const Vec2 B = box->getPosition();
    engine::Sprite* extra = frame("adExtra.png");
    extra->setAnchorPoint({0.5f, 0});
    extra->setPosition(B + kAdExtra);
    addChild(extra, kTextZ);

    const unsigned bonus = win ? kWinBonus : kLossBonus;
    // A total that cannot be read is left alone: writing earned coins over it would wipe the player's savings.
    if (const std::optional<int> stored = KTools::findCoinInSQL())
        KTools::saveToSQLite("GameRecord", "coin", std::to_string(earned + static_cast<unsigned>(*stored) + bonus),
                             false);
    else
        engine::log("The coin total could not be read; it is left as it was");

    // The bonus has its own label; the other one shows the earned coins without it, so the total
    // grows by the sum of the two.
    engine::BitmapFontLabel* bonusLabel = label(fmt::format("+{}", bonus), kCoinFont, kBonusScale);
    bonusLabel->setAnchorPoint({0.5f, 0});
    bonusLabel->setPosition(B + kBonusLabel);
    addChild(bonusLabel, kTextZ);
    engine::BitmapFontLabel* earnedLabel = label(std::to_string(earned), kCoinFont, kEarnedScale);
    earnedLabel->setAnchorPoint({0.5f, 0});
    earnedLabel->setPosition(B + kEarnedLabel);
    addChild(earnedLabel, kTextZ);
}

// Needs win in its final state. Points and the upload button are made only for a win in the reward
// variant; otherwise points stays 0 and getUploadItem returns null.
void GameOver::showRank(float score, bool special, bool rewardVariant, unsigned creepKills)
{
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    const char* pictureName = kDefeat;
    if (win) {
        audio.playEffect("Audio/Menu/battle_win.ogg");
        pictureName = rankPicture(score, special);
    } else {
        audio.playEffect(engine::rand() % 2 != 0 ? "Audio/Menu/battle_over.ogg" : "Audio/Menu/battle_over1.ogg");
    }
    const engine::Size P = panel ? panel->getContentSize() : engine::Size{};
    engine::Sprite* rank = frame(pictureName);
    const engine::Size R = rank->getContentSize();
    rank->setAnchorPoint({0, 0});
    // The width is taken off so that the right edge stays put at 80 - 12 = 68 past half the
    // panel's width, whichever rank picture is shown. The points label lines up with that edge.
    rank->setPosition(P.width / 2 + kRankRight - R.width - kRankLeft, P.height / 2 + kRankUp);
    addChild(rank, kTextZ);
    if (!win || !rewardVariant)
        return;

    // Added after the picture was chosen, so creep kills raise the points but not the rank: a
    // score of 112.5 with 250 creep kills gives 115 points and still the rank for 100.
    points = score + static_cast<float>(creepKills) / kCreepsPerPoint;
    engine::BitmapFontLabel* pts = label(fmt::format("{}Pts", points), kNumberFont, kPointsScale);
    pts->setAnchorPoint({1, 0.5f});
    pts->setPosition(rank->getPositionX() + R.width, rank->getPositionY() - kPointsDown);
    addChild(pts, kPointsZ);

    const engine::Size W = engine::Director::shared().getWinSize();
    // The same frame serves for both states, so the button looks no different when pressed.
    auto* upload = engine::create<engine::MenuItemSprite>(frame("upload_btn.png"), frame("upload_btn.png"),
                                                          engine::menuCallback(this, &GameOver::onUPloadBtn));
    upload->setAnchorPoint({1, 0});
    uploadItem = upload;
    engine::Menu* uploadMenu = engine::Menu::create({upload});
    uploadMenu->setPosition(W.width / 2 + P.width / 2 - kUploadFromCorner.x,
                            W.height / 2 + P.height / 2 - kUploadFromCorner.y);
    addChild(uploadMenu, kTextZ);
}
