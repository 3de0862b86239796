#pragma once

#include <string>

// The eight game modes, in menu order. A mode's value is its index into s_ModeHandlers, the slot of its button
// and entry in the mode menu, and one less than the number of its button picture.
enum class GameMode : int
{
    Clone = 0,
    RandomDeathmatch = 1,
    OneVsOne = 2,
    ThreeVsThree = 3,
    FourVsFour = 4,
    TwoVsTwo = 5,
    FiveVsFive = 6,
    HardCore = 7,
};

// One entry of the mode menu: what the mode is called and whether its button is chained shut. Nothing fills the
// entries yet, so every mode is open and untitled.
struct GameModeData
{
    std::string title;
    std::string description;
    bool locked = false;
    // Which chain covers a locked button: the second picture when set.
    bool lockStyle = false;

    GameModeData() = default;
    GameModeData(const GameModeData& other) = default;
    GameModeData& operator=(GameModeData&& other) noexcept = default;
    GameModeData& operator=(const GameModeData& other) = default;
    ~GameModeData() = default;
};

// The pictures of the mode menu.
namespace mode_pictures {
// The button of a mode: "GameMode/1.png" for the first.
std::string button(GameMode mode);
// The chain laid over a locked button, by the entry's lock style.
std::string lockMask(bool lockStyle);
} // namespace mode_pictures
