/*
 * Places an icon on the mini-map and, if it follows a character, moves or hides it when
 * "updateMap" is posted. A following icon picks out its own character's posts by char id, so
 * setCharId has to be called after create before the icon can track anyone but id 0.
 */
#include "hud/MiniIcon.h"

#include "core/NotificationCenter.h"
#include "fighter/CharacterBase.h"
#include "scene/SpriteFrameCache.h"

#include <cmath>

namespace {
constexpr const char* kUpdateMap = "updateMap";
} // namespace

MiniIcon* MiniIcon::create(const std::string& frame, bool follows) { return engine::create<MiniIcon>(frame, follows); }

bool MiniIcon::init(const std::string& frame, bool follows)
{
    if (!Sprite::init(engine::SpriteFrameCache::shared().findSpriteFrame(frame)))
        return false;
    if (follows) {
        setAnchorPoint({0.5f, 0});
        engine::NotificationCenter::shared().addObserver(this, &MiniIcon::updateMap, kUpdateMap);
    } else
        setAnchorPoint({0.5f, 0.5f});
    return true;
}

// Also runs for icons that never registered: those that do not follow, or whose init failed.
MiniIcon::~MiniIcon() { engine::NotificationCenter::shared().removeObserver(this, kUpdateMap); }

void MiniIcon::updateMap(engine::Object* posted)
{
    auto* character = dynamic_cast<CharacterBase*>(posted);
    if (character == nullptr || character->getCharId() != charId)
        return;
    if (character->getState() != State::Dead && character->isVisible) {
        setVisible(true);
        updatePosition(character->getPosition());
        return;
    }
    setVisible(false);
}

void MiniIcon::updatePosition(engine::Vec2 mapPosition)
{
    const auto column = static_cast<int>(std::floor(mapPosition.x / kMapScale));
    // Floored before the scaling, so the icon climbs in whole rows of 5: map point (1000, 100) is
    // column 31, row 3, and lands at (31, 15).
    const auto row = static_cast<int>(std::floor(mapPosition.y / kMapScale) * kRowHeight);
    setPosition(static_cast<float>(column), static_cast<float>(row));
    if (engine::Node* parent = getParent())
        parent->reorderChild(this, kIconZ);
    else
        setZOrder(kIconZ);
}

void MiniIcon::updateState()
{
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().findSpriteFrame(kDestroyedTowerIcon))
        setSpriteFrame(frame);
}
