/*
 * Defines the battle globals; s_GameMode must stay within 0 to 7, being an unchecked index.
 */
#include "foundation/GameGlobals.h"

GameLayer* _gLayer = nullptr;

IGameModeHandler* s_ModeHandlers[kGameModeCount] = {};
int s_GameMode = kDefaultGameMode;

GameLayer* getGameLayer() { return _gLayer; }

IGameModeHandler* getGameModeHandler() { return s_ModeHandlers[s_GameMode]; }
