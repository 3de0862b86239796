#pragma once

#include <functional>
#include <string>
#include <unordered_map>

class CharacterBase;

// The registry of named commands: behaviour that a frame names with the event "setCommand" (teleports, revives,
// counters, trades, invincibility and the rest) and that runs on the character whose frame it is. The table is
// filled once at start-up, before the start-up script runs; adding a behaviour is registering one more name.
// Static members only; no instance is made. Sources: CommandSystem.cpp (the registry and the table of
// kCommands), commands_*.cpp (the commands, CommandTables.h).
class CommandSystem
{
public:
    using Handler = std::function<void(CharacterBase*)>;

    // Every registered command by name; one object for the whole program.
    static std::unordered_map<std::string, Handler> cmdMap;

    // Clears the table, registers every command and logs how many there are.
    static void reset();
    // Registers the commands of kCommands, in its order.
    static void init();
    // Registers a command; a name registered before keeps its first handler.
    static void on(const std::string& name, Handler handler);
    // Runs the named command on the character; an unknown name is logged and ignored.
    static void invoke(const std::string& name, CharacterBase* character);
};
