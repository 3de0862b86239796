#pragma once

// Offers the foundation's script-callable classes to the start-up script: the save store, text and digest
// functions of `KTools`, the title scene `GameScene` and the toast `CCTips`. Registered with the script host
// once; they join the engine's own bindings in every script state.
void bindGameClasses();
