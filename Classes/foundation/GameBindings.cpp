/*
 * Makes C++ functions callable from Lua by registering one binding callback with the script
 * engine. Given a Lua state, that callback fills in the KTools module, then the two classes.
 * Functions whose signature suits a script are bound by address, while lambdas supply omitted
 * arguments, turn a connection into a bool or return the edited text. Raw entries work on the Lua
 * stack themselves. The only state kept here is the flag that registration has happened.
 */
#include "foundation/GameBindings.h"

#include "foundation/CCTips.h"
#include "foundation/GameScene.h"
#include "foundation/KTools.h"

#include "scene/Sprite.h"
#include "script/ScriptBinding.h"
#include "script/ScriptEngine.h"

#include <optional>

namespace {

using engine::ScriptClass;
using engine::ScriptModule;

// The find operations give nil when no cell was read, so that a script can tell it from a stored 0.
template<class T> int pushFound(lua_State* L, const std::optional<T>& found)
{
    if (found)
        engine::pushScriptValue(L, *found);
    else
        lua_pushnil(L);
    // Lua reads this as the number of results on the stack; nil counts as one, so both branches
    // return 1.
    return 1;
}

std::string argText(lua_State* L, int index) { return engine::ScriptValue<std::string>::get(L, index); }

// Taking a function's address loses its default arguments, so the short forms of saveToSQLite and
// encode need lambdas of their own. The five-argument saveSQLite passes add as false and replaces
// the old text; the full form with true puts "1" in front of a stored "2", giving "12".
void bindKTools(lua_State* L)
{
    ScriptModule(L, "KTools")
        .function("initTableInDB", &KTools::initTableInDB)
        .function("initColumeInDB", &KTools::initColumeInDB)
        // A connection cannot cross into Lua: the script learns whether the file opens (a box tells it when not).
        .function("prepareTableInDB", [] { return static_cast<bool>(KTools::prepareTableInDB()); })
        .function("saveToSQLite", [](const std::string& table, const std::string& column,
                                     const std::string& value) { return KTools::saveToSQLite(table, column, value); })
        .function("saveToSQLite", [](const std::string& table, const std::string& column, const std::string& value,
                                     bool flag) { return KTools::saveToSQLite(table, column, value, flag); })
        .raw("readFromSQLite",
             [](lua_State* L) {
                 // Arguments from the script are ignored; the coin cell comes back as text, empty
                 // when it cannot be read.
                 engine::pushScriptValue(L, KTools::readFromSQLite());
                 return 1;
             })
        .function("readSQLite", &KTools::readSQLite)
        .function("saveSQLite", &KTools::saveSQLite)
        .function("saveSQLite",
                  [](const std::string& table, const std::string& keyCol, const std::string& key,
                     const std::string& valCol,
                     const std::string& value) { KTools::saveSQLite(table, keyCol, key, valCol, value, false); })
        .function("readWinNumFromSQL", &KTools::readWinNumFromSQL)
        .function("readLoseNumFromSQL", &KTools::readLoseNumFromSQL)
        .function("readSkill4FromSQL", &KTools::readSkill4FromSQL)
        .function("readSkill5FromSQL", &KTools::readSkill5FromSQL)
        .function("readCoinFromSQL", &KTools::readCoinFromSQL)
        .function("readRecordTimeFromSQL", &KTools::readRecordTimeFromSQL)
        .raw("findSQLite",
             [](lua_State* L) {
                 // Lua counts arguments from 1: table, key column, key, value column. The cell's
                 // text comes back unconverted, so an empty "win" cell gives "" here but "0" from
                 // readSQLite.
                 return pushFound(L, KTools::findSQLite(argText(L, 1), argText(L, 2), argText(L, 3), argText(L, 4)));
             })
        .raw("findCoinInSQL", [](lua_State* L) { return pushFound(L, KTools::findCoinInSQL()); })
        .function("encodeData", &KTools::encodeData)
        // Lua texts cannot be changed in place: the hooks give back the text they were handed.
        .function("encode",
                  [](std::string text, int key) {
                      KTools::encode(text, key);
                      return text;
                  })
        .function("encode",
                  [](std::string text) {
                      KTools::encode(text);
                      return text;
                  })
        .function("decode", [](std::string text) {
            KTools::decode(text);
            return text;
        });
}

void bindFoundation(lua_State* L)
{
    bindKTools(L);
    ScriptClass<GameScene, engine::Scene>(L, "GameScene")
        .constructor("create", [] { return GameScene::create(); })
        .function("getPlatform", &GameScene::getPlatform)
        // Also asked of a scene: `scene:getPlatform()`.
        .function("getPlatform", [](GameScene*) { return GameScene::getPlatform(); });
    ScriptClass<CCTips, engine::Sprite>(L, "CCTips")
        .constructor("create", [](const std::string& key) { return CCTips::create(key); })
        .constructor("createeeeeee", [](const std::string& key) { return CCTips::createeeeeee(key); });
}

} // namespace

void bindGameClasses()
{
    // A local static is initialised once, so later calls do not add the bindings again; the comma
    // expression only supplies its value.
    static const bool bound = (engine::ScriptEngine::addBindings(bindFoundation), true);
    (void)bound;
}
