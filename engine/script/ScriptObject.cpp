#include "script/ScriptObject.h"

#include "core/ReleasePool.h"

#include <algorithm>
#include <new>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::script_detail {

namespace {

// Registry keys: the address of each is unique to this file.
char kObjectCacheKey;
char kNoFieldsKey;

// These live at namespace scope so that they outlive the script engine, whose state may close at exit.
// Every class bound in any state, for finding the most derived bound class of an object.
std::vector<const ClassInfo*> g_boundClasses;
// The bound classes an object of a C++ type belongs to, most derived first.
std::unordered_map<std::type_index, std::vector<const ClassInfo*>> g_classesOfType;

// What a Lua userdata for an engine object holds.
struct ObjectHandle
{
    Weak<Object> link;
    // Set while the script keeps the object alive.
    Ptr<Object> owner;
    const ClassInfo* cls;
};

// The handle at a stack slot, or null when the value is not an engine object.
ObjectHandle* handleAt(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index))
        return nullptr;
    lua_getfield(L, -1, "__engineObject");
    bool isHandle = lua_toboolean(L, -1) != 0;
    lua_pop(L, 2);
    return isHandle ? static_cast<ObjectHandle*>(lua_touserdata(L, index)) : nullptr;
}

void pushMetatable(lua_State* L, const ClassInfo& info)
{
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&info));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

bool isDefined(lua_State* L, const ClassInfo& info)
{
    pushMetatable(L, info);
    bool defined = lua_istable(L, -1);
    lua_pop(L, 1);
    return defined;
}

// The most derived class defined in this state that the object belongs to; the static class when none is.
const ClassInfo* classFor(lua_State* L, Object* object, const ClassInfo* staticClass)
{
    auto [it, fresh] = g_classesOfType.try_emplace(std::type_index(typeid(*object)));
    if (fresh) {
        for (const ClassInfo* info : g_boundClasses) {
            if (info->isInstance && info->isInstance(object))
                it->second.push_back(info);
        }
        std::stable_sort(it->second.begin(), it->second.end(),
                         [](const ClassInfo* a, const ClassInfo* b) { return a->depth > b->depth; });
    }
    for (const ClassInfo* info : it->second) {
        if (isDefined(L, *info))
            return info;
    }
    for (const ClassInfo* info = staticClass; info; info = info->base) {
        if (isDefined(L, *info))
            return info;
    }
    return &classInfo<Object>();
}

// __index: fields set from Lua first, then the class's functions.
int indexObject(lua_State* L)
{
    lua_getfenv(L, 1);
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1))
        return 1;
    lua_pop(L, 2);
    lua_pushvalue(L, 2);
    lua_gettable(L, lua_upvalueindex(1));
    return 1;
}

// __newindex: the first field gives the object its own table of fields.
int newIndexObject(lua_State* L)
{
    lua_getfenv(L, 1);
    lua_pushlightuserdata(L, &kNoFieldsKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_rawequal(L, -1, -2)) {
        lua_pop(L, 2);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfenv(L, 1);
    } else {
        lua_pop(L, 1);
    }
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_rawset(L, -3);
    return 0;
}

// The handles that keep their object alive, to be let go once the engine holds the object too.
std::unordered_set<ObjectHandle*> g_owningHandles;

int collectObject(lua_State* L)
{
    auto* handle = static_cast<ObjectHandle*>(lua_touserdata(L, 1));
    g_owningHandles.erase(handle);
    handle->~ObjectHandle();
    return 0;
}

int objectToString(lua_State* L)
{
    auto* handle = static_cast<ObjectHandle*>(lua_touserdata(L, 1));
    if (Object* object = handle->link.get())
        lua_pushfstring(L, "%s %d", handle->cls->name, static_cast<int>(object->objectId()));
    else
        lua_pushfstring(L, "%s (destroyed)", handle->cls->name);
    return 1;
}

int isAlive(lua_State* L)
{
    ObjectHandle* handle = handleAt(L, 1);
    lua_pushboolean(L, handle && handle->link.get() != nullptr);
    return 1;
}

} // namespace

const char* typeName(lua_State* L, int index)
{
    if (ObjectHandle* handle = handleAt(L, index))
        return handle->cls->name;
    return luaL_typename(L, index);
}

void wrongType(lua_State* L, int index, const char* expected)
{
    throw ArgumentError{index, std::string(expected) + " expected, got " + typeName(L, index)};
}

float field(lua_State* L, int table, const char* name, int position)
{
    if (lua_type(L, table) != LUA_TTABLE)
        wrongType(L, table, "table");
    lua_getfield(L, table, name);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_rawgeti(L, table, position);
    }
    if (lua_type(L, -1) != LUA_TNUMBER) {
        lua_pop(L, 1);
        throw ArgumentError{table, std::string("table with a number '") + name + "' expected"};
    }
    auto value = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return value;
}

Object* toObject(lua_State* L, int index, const ClassInfo& expected)
{
    const char* expectedName = expected.name ? expected.name : "engine object";
    ObjectHandle* handle = handleAt(L, index);
    if (!handle)
        wrongType(L, index, expectedName);
    Object* object = handle->link.get();
    if (!object)
        throw ArgumentError{index, std::string("the ") + handle->cls->name + " has been destroyed"};
    if (expected.isInstance && !expected.isInstance(object))
        wrongType(L, index, expectedName);
    return object;
}

void pushObject(lua_State* L, Object* object, const ClassInfo* staticClass, bool owned)
{
    if (!object) {
        lua_pushnil(L);
        return;
    }
    lua_pushlightuserdata(L, &kObjectCacheKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto id = static_cast<lua_Number>(object->objectId());
    lua_pushnumber(L, id);
    lua_rawget(L, -2);
    if (ObjectHandle* cached = handleAt(L, -1); cached && cached->link.get() == object) {
        if (owned && !cached->owner) {
            cached->owner = object;
            g_owningHandles.insert(cached);
        }
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);

    const ClassInfo* cls = classFor(L, object, staticClass);
    auto* handle = static_cast<ObjectHandle*>(lua_newuserdata(L, sizeof(ObjectHandle)));
    new (handle) ObjectHandle{object, owned ? Ptr<Object>(object) : Ptr<Object>(), cls};
    if (owned)
        g_owningHandles.insert(handle);
    pushMetatable(L, *cls);
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, &kNoFieldsKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_setfenv(L, -2);
    lua_pushnumber(L, id);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

void releaseHandedOver()
{
    for (auto it = g_owningHandles.begin(); it != g_owningHandles.end();) {
        Object* object = (*it)->owner.get();
        // One reference is the script's; one may be the release pool's for an object made this frame.
        int others = object->referenceCount() - 1 - (ReleasePool::shared().contains(object) ? 1 : 0);
        if (others > 0) {
            (*it)->owner.reset();
            it = g_owningHandles.erase(it);
        } else {
            ++it;
        }
    }
}

bool isClassDefined(lua_State* L, const ClassInfo& info) { return isDefined(L, info); }

void pushClassMetatable(lua_State* L, const ClassInfo& info) { pushMetatable(L, info); }

void defineObjectClass(lua_State* L, ClassInfo& info, int methods)
{
    if (std::find(g_boundClasses.begin(), g_boundClasses.end(), &info) == g_boundClasses.end()) {
        g_boundClasses.push_back(&info);
        g_classesOfType.clear();
    }
    lua_pushlightuserdata(L, &info);
    lua_createtable(L, 0, 8);
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, "__engineObject");
    lua_pushvalue(L, methods);
    lua_setfield(L, -2, "__methods");
    lua_pushvalue(L, methods);
    lua_pushcclosure(L, indexObject, 1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, newIndexObject);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, collectObject);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, objectToString);
    lua_setfield(L, -2, "__tostring");
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void openObjects(lua_State* L)
{
    lua_pushlightuserdata(L, &kObjectCacheKey);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);

    lua_pushlightuserdata(L, &kNoFieldsKey);
    lua_newtable(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_register(L, "isAlive", isAlive);
}

} // namespace engine::script_detail
