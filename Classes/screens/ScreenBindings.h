#pragma once

// Offers the menu screens to the start-up script: the title menu `StartMenu` (`create`, `setCheats`). The game
// registers them with the script host when it loads; calling this again does nothing.
void bindScreenClasses();
