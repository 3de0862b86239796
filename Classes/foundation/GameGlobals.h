#pragma once

// The two ways every part of the game finds the battle: the battle layer that is running, and the handler of
// the game mode the player chose.
class GameLayer;
class IGameModeHandler;

// The running battle layer, or null outside a battle. Set by the battle layer's initialisation and cleared by its
// destruction; it does not keep the layer alive (the scene does).
extern GameLayer* _gLayer;

// The handlers of the eight game modes, in menu order (Clone, Random Deathmatch, 1 VS 1, 3 VS 3, 4 VS 4, 2 VS 2,
// 5 VS 5, HardCore), and the index of the chosen one. The table lives here, at the bottom of the game, so that
// everything links; the game modes create their handlers and store them in it when the library loads, and they
// live for the whole run.
constexpr int kGameModeCount = 8;
constexpr int kDefaultGameMode = 3;
extern IGameModeHandler* s_ModeHandlers[kGameModeCount];
extern int s_GameMode;

GameLayer* getGameLayer();
// The handler at s_GameMode; never null once the game modes have stored theirs.
IGameModeHandler* getGameModeHandler();
