#pragma once

// Hands the battle layer its pause and result screens (PauseLayer, GameOver). They are installed when the game
// loads and again with the other screens' hooks (bindScreenClasses); calling this again, after a test has
// cleared the hooks, installs them again.
void installBattleScreens();
