#pragma once

#include "core/Array.h"
#include "core/Ptr.h"
#include "scene/Scene.h"

#include <array>
#include <optional>
#include <string>

// The layer the start-up script builds its fighter-selection screen on, and the game's side of the hand-off: the
// script stores the picks here (the player's fighter, up to four teammates, the selectable names) and calls
// onGameStart, which lets the chosen mode build both sides and moves on to the loading screen. Its back key
// hands over to the script's "backToStartMenu"; leaving it without a battle puts back the cheat level the mode
// changed.
class SelectLayer : public engine::Layer
{
public:
    static constexpr std::size_t kComPicks = 4;
    // The fade into the loading screen, in seconds.
    static constexpr float kLoadingFade = 1.25f;
    static constexpr const char* kBackToTitle = "backToStartMenu";

    static SelectLayer* create();
    // Lets go of the mode's link to this layer; restores the cheat level when no battle was started.
    ~SelectLayer() override;

    // A null name clears the pick. The layer keeps its own copies.
    void setSelectHero(const char* name);
    void setCom1Select(const char* name) { setComSelect(0, name); }
    void setCom2Select(const char* name) { setComSelect(1, name); }
    void setCom3Select(const char* name) { setComSelect(2, name); }
    void setCom4Select(const char* name) { setComSelect(3, name); }
    // The selectable names, engine Strings; "None" marks a free slot. Null lets go of the list.
    void setSelectList(engine::Array* list);

    const std::optional<std::string>& getSelectHero() const { return selectHero_; }
    const std::optional<std::string>& getComSelect(std::size_t index) const { return comSelect_.at(index); }
    engine::Array* getSelectList() const { return selectList_.get(); }
    bool isStarted() const { return started_; }

    // The hand-off: the mode builds its fighter list and the loading screen loads it. Once a layer.
    void onGameStart();

    // The back key works from the end of the fade in until the fade out starts.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onBackKey() override;

    // Lets the game modes read the picks of a selection layer and store a drawn player; calling again does
    // nothing more.
    static void installSelectionHooks();

private:
    void setComSelect(std::size_t index, const char* name);

    std::optional<std::string> selectHero_;
    std::array<std::optional<std::string>, kComPicks> comSelect_;
    engine::Ptr<engine::Array> selectList_;
    bool started_ = false;
};
