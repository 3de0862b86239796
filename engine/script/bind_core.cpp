/*
 * Fills a Lua state with the engine's basic services: geometry constructors, logging, random
 * numbers, clocks, language, files and saved user settings. bindCore first runs a small Lua chunk
 * that defines the geometry functions as globals, then registers the modules Engine, FileUtils and
 * UserDefaults. Their entries are lambdas that forward to free functions or to a shared instance
 * fetched at the time of the call, so the bindings themselves hold no engine object.
 */
#include "core/Clock.h"
#include "core/FileUtils.h"
#include "core/Language.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"

#include <cstring>

namespace engine::bindings {

// Geometry is plain tables in Lua; these globals make them.
constexpr const char* kGeometry = R"lua(
function vec2(x, y) return {x = x, y = y} end
function size(width, height) return {width = width, height = height} end
function rect(x, y, width, height) return {x = x, y = y, width = width, height = height} end
function color3(r, g, b) return {r = r, g = g, b = b} end
function color4(r, g, b, a) return {r = r, g = g, b = b, a = a or 255} end
)lua";

// Compiles the chunk and runs it with no arguments and no results. The leading = in the chunk name
// makes Lua show it as plain "geometry" in messages. After this color4(10, 20, 30) has a = 255,
// while an explicit alpha of 0 is kept, because 0 counts as true in Lua.
static void bindGeometry(lua_State* L)
{
    if (luaL_loadbuffer(L, kGeometry, std::strlen(kGeometry), "=geometry") == 0)
        lua_call(L, 0, 0);
}

void bindCore(lua_State* L)
{
    bindGeometry(L);

    // Both clock values are passed as double, which holds whole numbers exactly up to 2^53.
    ScriptModule(L, "Engine")
        .function("log", [](const std::string& text) { logLine(text); })
        .function("messageBox", [](const std::string& text, const std::string& title) { messageBox(text, title); })
        .function("rand", [] { return engine::rand(); })
        .function("srand", [](unsigned seed) { engine::srand(seed); })
        .function("nowMs", [] { return static_cast<double>(clock::nowMs()); })
        .function("timeOfDay", [] { return static_cast<double>(clock::timeOfDay()); })
        // The device language as its number (0 English, 1 Chinese, 13 Indonesian, ...) and its two-letter code.
        .function("getCurrentLanguage", [] { return currentLanguage(); })
        .function("getLanguageCode", [] { return languageCode(currentLanguage()); })
        .constant("RAND_MAX", kRandMax);

    ScriptModule(L, "FileUtils")
        .function("fullPathForFilename",
                  [](const std::string& name) { return FileUtils::shared().fullPathForFilename(name); })
        .function("isFileExist", [](const std::string& name) { return FileUtils::shared().isFileExist(name); })
        .function("addSearchPath", [](const std::string& path) { FileUtils::shared().addSearchPath(path); })
        .function("getSearchPaths", [] { return FileUtils::shared().getSearchPaths(); })
        .function("getWritablePath", [] { return FileUtils::shared().getWritablePath(); })
        // The whole file as a string, or nil when it cannot be read.
        .raw("readFile", [](lua_State* L) {
            // The pushed length comes from the string itself, so contents with zero bytes reach
            // Lua whole. A result that holds an empty string gives "" and not nil.
            std::optional<std::string> data = FileUtils::shared().readFile(ScriptValue<std::string>::get(L, 1));
            if (data)
                lua_pushlstring(L, data->data(), data->size());
            else
                lua_pushnil(L);
            // Both branches push exactly one value, and this count tells Lua to take it as the
            // result.
            return 1;
        });

    // Captures nothing, so the copies taken by [=] below carry no state.
    auto defaults = []() -> UserDefaults& { return UserDefaults::shared(); };
    ScriptModule(L, "UserDefaults")
        .function("getBoolForKey", [=](const std::string& key) { return defaults().getBoolForKey(key); })
        .function("getBoolForKey",
                  [=](const std::string& key, bool fallback) { return defaults().getBoolForKey(key, fallback); })
        .function("setBoolForKey", [=](const std::string& key, bool value) { defaults().setBoolForKey(key, value); })
        .function("getIntegerForKey",
                  [=](const std::string& key) { return static_cast<double>(defaults().getIntegerForKey(key)); })
        .function("setIntegerForKey",
                  [=](const std::string& key, double value) {
                      // The cast drops the fraction: 2.9 is stored as 2 and -2.9 as -2.
                      defaults().setIntegerForKey(key, static_cast<std::int64_t>(value));
                  })
        .function("getStringForKey", [=](const std::string& key) { return defaults().getStringForKey(key); })
        .function("setStringForKey",
                  [=](const std::string& key, const std::string& value) { defaults().setStringForKey(key, value); })
        .function("hasKey", [=](const std::string& key) { return defaults().hasKey(key); })
        .function("removeKey", [=](const std::string& key) { defaults().removeKey(key); })
        .function("flush", [=] { return defaults().flush(); });
}

} // namespace engine::bindings
