#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <string>

// One icon of the HUD's mini-map. A fighter's or guardian's icon follows its character through the notification
// "updateMap" (posted when characters move, are hit, die or are moved) and hides while the character is dead or
// unseen; a tower's icon stands still and changes its picture when the tower falls.
class MiniIcon : public engine::Sprite
{
public:
    // The battle map shrinks kMapScale times across, and rows of kMapScale points become kRowHeight points.
    static constexpr float kMapScale = 32;
    static constexpr float kRowHeight = 5;
    static constexpr int kIconZ = 500;

    // Pictures.
    static constexpr const char* kPlayerIcon = "player_icon.png";
    static constexpr const char* kGuardianIcon = "guardian_icon.png";
    static constexpr const char* kAllyIcon = "com_icon.png";
    static constexpr const char* kEnemyIcon = "enemy_icon.png";
    // Towers at positions 0 and 5 of the tower list, then every other, of the player's side and the other's.
    static constexpr const char* kOwnEndTowerIcon = "tower_icon.png";
    static constexpr const char* kEnemyEndTowerIcon = "tower_icon4.png";
    static constexpr const char* kOwnTowerIcon = "tower_icon1.png";
    static constexpr const char* kEnemyTowerIcon = "tower_icon2.png";
    static constexpr const char* kDestroyedTowerIcon = "tower_icon3.png";

    // Allocated, initialised and autoreleased; null when init fails. MiniIcon.cpp
    static MiniIcon* create(const std::string& frame, bool follows);
    using Sprite::init;
    // A following icon stands on its bottom centre and observes "updateMap"; a tower's is centred. MiniIcon.cpp
    bool init(const std::string& frame, bool follows);
    // Stops observing. MiniIcon.cpp
    ~MiniIcon() override;

    // The posting character, when it is this icon's: shown where it is while alive and seen, else hidden.
    // MiniIcon.cpp
    void updateMap(engine::Object* character);
    // The mini-map point of a map position, at kIconZ. MiniIcon.cpp
    void updatePosition(engine::Vec2 mapPosition);
    // The destroyed-tower picture, when that frame is loaded. MiniIcon.cpp
    void updateState();
    int getCharId() const { return charId; }
    void setCharId(int id) { charId = id; }

    // The mini-map layer the icon belongs to.
    engine::Weak<engine::Layer> mapLayer;
    // The char id of the character shown.
    int charId = 0;
};
