#pragma once

#include <string_view>

class CharacterBase;

// The named commands, registered in the order of kCommands (CommandSystem.cpp) and grouped by topic into their
// source files. Each runs on the character whose frame names it.
struct CommandRow
{
    std::string_view name = {};
    void (*run)(CharacterBase* character) = nullptr;
};

namespace commands {

// commands_body.cpp: health, chakra, death and the character's own flags.
void addHP(CharacterBase* c);         // "addHP": full HP, bar back at the height
void setDead(CharacterBase* c);       // "setDead": an uncounted death, reborn after 3 s
void setGainCKR(CharacterBase* c);    // "setGainCKR": 1500 chakra (gauge 2 only when not controlled)
void setInvincible(CharacterBase* c); // "setInvincible"
void reInvincible(CharacterBase* c);  // "reInvincible"
void setInvisible(CharacterBase* c);  // "setInvisible"
void reInvisible(CharacterBase* c);   // "reInvisible"
void pauseJump(CharacterBase* c);     // "pauseJump": the kept jump runs again

// commands_teleport.cpp: marks and moves.
void findTarget(CharacterBase* c);    // "findTarget": a target, and the mark behind it
void setTransport(CharacterBase* c);  // "setTransport": to the mark, and back the next time
void reTransport(CharacterBase* c);   // "reTransport": down to the ground it left
void setTransport2(CharacterBase* c); // "setTransport2": to its mark objects, which attack

// commands_side.cpp: what acts on the side or on the enemies.
void addExtern(CharacterBase* c);  // "addExtern": an attached animation on the battle layer
void setCounter(CharacterBase* c); // "setCounter": a 2000 strike on every enemy fighter, or on itself
void setRevive(CharacterBase* c);  // "setRevive": fallen allies are reborn at once
void setTrade(CharacterBase* c);   // "setTrade": a bounty from fallen fighters nearby

} // namespace commands
