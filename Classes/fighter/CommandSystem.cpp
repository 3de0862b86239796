/*
 * Looks up character behaviour by name and runs it. reset empties the table and refills it from
 * kCommands through init and on, then logs the count; invoke finds a name and calls its handler
 * with the character. The map is one static object, so invoke finds nothing until init, reset or
 * on has filled it.
 */
#include "fighter/CommandSystem.h"

#include "fighter/CommandTables.h"

#include "core/Log.h"

std::unordered_map<std::string, CommandSystem::Handler> CommandSystem::cmdMap;

namespace {

// The commands in registration order.
constexpr CommandRow kCommands[] = {
    {"addExtern", commands::addExtern},
    {"addHP", commands::addHP},
    {"findTarget", commands::findTarget},
    {"pauseJump", commands::pauseJump},
    {"setDead", commands::setDead},
    {"setGainCKR", commands::setGainCKR},
    {"setInvincible", commands::setInvincible},
    {"reInvincible", commands::reInvincible},
    {"setInvisible", commands::setInvisible},
    {"reInvisible", commands::reInvisible},
    {"setTransport", commands::setTransport},
    {"reTransport", commands::reTransport},
    {"setCounter", commands::setCounter},
    {"setRevive", commands::setRevive},
    {"setTrade", commands::setTrade},
    {"setTransport2", commands::setTransport2},
};

} // namespace

void CommandSystem::reset()
{
    // Without the clear, on would keep the old handlers, and names registered from outside
    // kCommands would survive the reset.
    cmdMap.clear();
    init();
    if (cmdMap.empty())
        engine::log("[ Command System ] Initial error, not found any command");
    else
        engine::log("[ Command System ] Count: %lu ", static_cast<unsigned long>(cmdMap.size()));
}

void CommandSystem::init()
{
    for (const CommandRow& row : kCommands)
        on(std::string(row.name), row.run);
}

// try_emplace leaves an existing entry untouched, so running init twice does no harm, but a
// handler cannot be replaced this way.
void CommandSystem::on(const std::string& name, Handler handler) { cmdMap.try_emplace(name, std::move(handler)); }

void CommandSystem::invoke(const std::string& name, CharacterBase* character)
{
    const auto found = cmdMap.find(name);
    if (found == cmdMap.end()) {
        engine::log("Not found command handler `%s`", name.c_str());
        return;
    }
    // A copy: a command may register or reset commands while it runs.
    const Handler handler = found->second;
    handler(character);
}
