#pragma once

#include "screens/GameModeData.h"
#include "screens/ModeMenuButton.h"

#include "core/Ptr.h"
#include "scene/Scene.h"

#include <array>

namespace engine {
class Object;
}

// The mode menu: eight mode buttons in three columns and a return button. Choosing a mode is where the game's
// mode state is set: the chosen index, then the start-up script's selection screen, then the cheat level saved
// in the mode's handler and the mode's own start-up. The return button goes back to the title menu.
class GameModeLayer : public engine::Layer
{
public:
    static constexpr int kModeCount = 8;

    static GameModeLayer* create();
    bool init() override;

    // The player chose a mode. Every completed touch on a mode button comes here, the second as well.
    void selectMode(GameMode mode);
    // The return button: back to the title menu.
    void backToMenu(engine::Object* sender);

    // Null for a mode whose picture was missing: that mode cannot be chosen.
    ModeMenuButton* getButton(GameMode mode) const { return buttons_[static_cast<std::size_t>(mode)].get(); }
    GameModeData& getEntry(GameMode mode) { return entries_[static_cast<std::size_t>(mode)]; }
    // Chains every button whose entry is locked; the menu does it once it is built.
    void applyLocks();

private:
    void addModeButtons();

    // The buttons are children of the layer, which owns them.
    std::array<engine::Weak<ModeMenuButton>, kModeCount> buttons_;
    std::array<GameModeData, kModeCount> entries_;
};
