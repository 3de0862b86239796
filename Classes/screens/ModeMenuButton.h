#pragma once

#include "screens/GameModeData.h"

#include "core/Ptr.h"
#include "input/TouchDelegate.h"
#include "scene/Sprite.h"

#include <string>

class GameModeLayer;

// One mode of the mode menu: its picture, centred on its position, which claims a touch landing on it and, when
// that finger lifts (wherever it lifts), confirms and tells the mode menu which mode was chosen. A locked mode is
// covered by a chain on the mode menu but still reports. It takes touches while it is on the stage.
class ModeMenuButton : public engine::Sprite, public engine::TouchDelegate
{
public:
    static constexpr int kTouchPriority = 10;

    // Null when the picture cannot be loaded.
    static ModeMenuButton* create(const std::string& picture);
    using Sprite::init;
    bool init(const std::string& picture);

    // The mode menu to report to and to lay the chain on; the button does not keep it alive.
    void setDelegate(GameModeLayer* delegate) { delegate_ = delegate; }
    void setMode(GameMode mode) { mode_ = mode; }
    GameMode getMode() const { return mode_; }
    void setLockStyle(bool lockStyle) { lockStyle_ = lockStyle; }
    // Lays the chain of the lock style over the button, on the mode menu; once.
    void lock();
    engine::Sprite* getLockMask() const { return lockMask_.get(); }

    // The button's own box, in its own points.
    engine::Rect getRect() const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    engine::Weak<engine::Sprite> lockMask_;
    engine::Weak<GameModeLayer> delegate_;
    GameMode mode_ = GameMode::Clone;
    bool lockStyle_ = false;
};
