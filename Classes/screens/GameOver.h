#pragma once

#include "core/Ptr.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <optional>
#include <string>

namespace engine {
class MenuItemSprite;
class RenderTexture;
} // namespace engine

class CharacterBase;
class GameLayer;

// The result screen of a battle, pushed in its own scene over a snapshot of the battle once it has ended. Its
// panel grows in, then listResult shows the player's portrait, the battle time, both teams with kills, deaths,
// creep kills and gear, a rank picture from the score, and the coins paid, and writes the coin total and the
// player's record (wins, losses, best time) to the save store. The close button pops the scene; the battle
// layer then leaves the battle and hands control to the start-up script.
//
// What the save store cannot read is never written over: a failed read of the coins or of a record cell leaves
// that cell as it was. Positions name the panel "gameover_bg.png": it stands at (W / 2, Py) with Py = H / 2 − 6
// and content size (Pw, Ph).
class GameOver : public engine::Layer
{
public:
    // Battle seconds up to which the first score formula applies, per reward variant.
    static constexpr unsigned kRewardShortBattle = 900;
    static constexpr unsigned kPlainShortBattle = 600;

    // Asks the host to show an advertisement, then allocates, initialises and autoreleases; null when init fails.
    static GameOver* create(engine::RenderTexture* snapshot);
    using Layer::init;
    // The snapshot, the dim layer, the bars, the title and the growing panel; listResult follows.
    bool init(engine::RenderTexture* snapshot);
    // Lets go of the frames, textures and animations the battle left unused.
    ~GameOver() override;

    void setWin(bool won) { win = won; }
    bool isWin() const { return win; }
    // Fills the screen and writes the save store; once, from the panel's opening action. GameOver_result.cpp
    void listResult();
    // Leaves the battle through the battle layer's leaving flag.
    void onBackToMenu(engine::Object* sender);
    // The upload button does nothing.
    void onUPloadBtn(engine::Object* sender);

    // The score of a battle of `seconds` with that kill-death balance. GameOver_result.cpp
    static float score(unsigned seconds, unsigned kills, unsigned deaths, bool rewardVariant);
    // The rank picture of a won battle; `special` is the reward variant with a random pick and no shop.
    static const char* rankPicture(float score, bool special);
    // The record-name table's line for a name, or the name itself. GameOver_records.cpp
    static std::string recordNameFor(const std::string& name);
    // The name whose "CharRecord" row holds the fighter's record: the table's line when it has one, else the
    // name when it has a row, else the fighter it transformed from (walked back form by form). Nothing when the
    // save store cannot be read.
    static std::optional<std::string> recordRowFor(const std::string& name);
    // The fighter a form comes from; empty for a name that is no form.
    static std::string formOrigin(const std::string& name);
    // The user's own fighter: not the one it steers while it holds a captured fighter.
    static CharacterBase* ownFighter(GameLayer& battle);

    float getPoints() const { return points; }
    const std::string& getRecordName() const { return recordName; }
    engine::Sprite* getPanel() const { return panel.get(); }
    engine::MenuItemSprite* getUploadItem() const { return uploadItem.get(); }

private:
    // Steps of listResult, in its order. GameOver_result.cpp
    void showPortraitAndTime(const CharacterBase& player, unsigned minutes, unsigned seconds);
    void listTeams(GameLayer& battle, const CharacterBase& player);
    void payCoins(unsigned kills, bool rewardVariant);
    void showRank(float score, bool special, bool rewardVariant, unsigned creepKills);
    // Win, loss and best time of the record name. GameOver_records.cpp
    void writeRecords(GameLayer& battle, CharacterBase& player, float score, unsigned seconds);
    // Adds to an int cell only when it could be read.
    static void addToCell(const std::string& key, const char* column, int amount);

    bool win = false;
    engine::Weak<engine::Sprite> panel;
    engine::Weak<engine::MenuItemSprite> uploadItem;
    float points = 0;
    std::string recordName;
    // The kill totals of the two columns, group 0 then group 1.
    unsigned teamKills[2] = {0, 0};
    bool listed = false;
};
