#pragma once

// Offers the menu screens to the start-up script: the title menu `StartMenu` (`create`, `setCheats`), the
// selection hand-off `SelectLayer` and the loading screen `LoadLayer`. The game registers them with the script
// host when it loads, and installs the battle's hooks into the loading screen and the modes' into the selection;
// calling this again does nothing more.
void bindScreenClasses();
