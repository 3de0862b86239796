#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SelectLayer;

// What the side builder reads of the selection screen: the player's pick, the teammate picks in pick order and
// the selectable list, in which IGameModeHandler::kFreeSlot marks a free slot. A pick not made is empty.
struct SelectionPicks
{
    static constexpr std::size_t kTeammatePicks = 4;

    std::optional<std::string> player;
    std::array<std::optional<std::string>, kTeammatePicks> teammates;
    std::vector<std::string> selectable;
};

// How the game modes reach the selection screen, which sits above them: the screen installs these when it loads.
// While they are empty a handler reads no picks and writes none back, so that the modes also build their sides
// without the screens (headless, in tests).
struct SelectionAccess
{
    // The picks of that layer as they stand now.
    std::function<SelectionPicks(const SelectLayer& layer)> read;
    // Stores a player's fighter drawn at random as the layer's player pick; the layer keeps its own copy.
    std::function<void(SelectLayer& layer, const std::string& name)> setPlayer;
};

// The one set of hooks; IGameModeHandler.cpp.
SelectionAccess& selectionAccess();
