#pragma once

#include "script/ScriptValue.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// The one way C++ is offered to Lua: classes with methods, constructors, static functions and constants, and
// modules of free functions. Arguments and results are converted by ScriptValue; a call with a wrong argument,
// on a destroyed object or with the wrong number of arguments is a Lua error naming the script file and line of
// the call, and a C++ exception thrown by bound code becomes such an error too, so nothing crosses into Lua's
// frames. The same name bound twice with different parameter counts gives overloads chosen by count.
//
// In Lua a class is a global table: `Sprite.create("a.png")`, `sprite:setPosition(10, 20)`. A derived class
// reaches its base's methods, and its objects are accepted wherever the base is expected. An object is a
// userdata with a weak link to the engine object. One made by a bound constructor is owned by the script, which
// keeps it alive until the engine takes it (a parent, the director or a running action holds it; checked after
// each call into Lua) or the userdata is collected; from then on the engine alone decides when it goes, and a
// call on it once it has gone is a Lua error. Fields set on an object from Lua are kept with it.
//
//     ScriptClass<Sprite, Node>(L, "Sprite")
//         .constructor("create", [](const std::string& file) { return Sprite::create(file); })
//         .method("setFlipX", &Sprite::setFlipX);

namespace script_detail {

// One way to call a bound function: the number of Lua arguments it takes (-1: any) and the call, which returns
// its number of results.
struct Overload
{
    int arity = -1;
    std::function<int(lua_State*)> call;
};

// Makes the tables of a class; its base must be defined first.
void defineClass(lua_State* L, ClassInfo& info, const ClassInfo* base);
// Pushes the global table of a module, making it when missing.
void pushModule(lua_State* L, const char* name);
// Pushes the table of functions of a defined class.
void pushMethods(lua_State* L, const ClassInfo& info);
// Adds an overload to the named function of the table on top of the stack. `owner` prefixes error texts
// ("Node:addChild"); a method counts its arguments after self.
void addFunction(lua_State* L, const std::string& owner, const char* name, bool isMethod, Overload overload);
// Sets a value in the table on top of the stack; the value is popped.
void setField(lua_State* L, const char* name);

template<class F> struct Callable : Callable<decltype(&F::operator())>
{};
template<class R, class... A> struct Callable<R (*)(A...)>
{
    using Result = R;
    using Args = std::tuple<A...>;
};
template<class R, class... A> struct Callable<R (*)(A...) noexcept> : Callable<R (*)(A...)>
{};
template<class R, class C, class... A> struct Callable<R (C::*)(A...)> : Callable<R (*)(A...)>
{
    using Class = C;
};
template<class R, class C, class... A> struct Callable<R (C::*)(A...) const> : Callable<R (C::*)(A...)>
{};
template<class R, class C, class... A> struct Callable<R (C::*)(A...) noexcept> : Callable<R (C::*)(A...)>
{};
template<class R, class C, class... A> struct Callable<R (C::*)(A...) const noexcept> : Callable<R (C::*)(A...)>
{};

template<class Tuple, std::size_t Skip, class Seq> struct Tail;
template<class... A, std::size_t Skip, std::size_t... I> struct Tail<std::tuple<A...>, Skip, std::index_sequence<I...>>
{
    using type = std::tuple<std::tuple_element_t<I + Skip, std::tuple<A...>>...>;
};
template<class Tuple, std::size_t Skip>
using TailOf = typename Tail<Tuple, Skip, std::make_index_sequence<std::tuple_size_v<Tuple> - Skip>>::type;

// How a result goes back: as a plain value, or as an object that the script now keeps alive.
enum class ResultKind
{
    Value,
    OwnedObject,
};

template<ResultKind Kind, class R> int pushResult(lua_State* L, R&& result)
{
    if constexpr (Kind == ResultKind::OwnedObject) {
        using T = std::remove_pointer_t<ScriptStored<R>>;
        static_assert(std::is_base_of_v<Object, T>, "a constructor returns an engine object");
        pushObject(L, result, &classInfo<std::remove_cv_t<T>>(), true);
    } else {
        pushScriptValue(L, std::forward<R>(result));
    }
    return 1;
}

// Reads the arguments from stack slot `first` on and calls `call` with `self...` before them.
template<ResultKind Kind, class R, class... A, class F, class... Self, std::size_t... I>
int invoke(lua_State* L, int first, const F& call, std::tuple<A...>*, std::index_sequence<I...>, Self... self)
{
    std::tuple<ScriptStored<A>...> args{ScriptValue<ScriptStored<A>>::get(L, first + static_cast<int>(I))...};
    if constexpr (std::is_void_v<R>) {
        call(self..., std::get<I>(args)...);
        return 0;
    } else {
        return pushResult<Kind>(L, call(self..., std::get<I>(args)...));
    }
}

// A static function or a constructor: every Lua argument is a parameter.
template<ResultKind Kind, class F> Overload staticOverload(F f)
{
    using Traits = Callable<F>;
    using Args = typename Traits::Args;
    constexpr std::size_t count = std::tuple_size_v<Args>;
    return {static_cast<int>(count), [f](lua_State* L) {
                return invoke<Kind, typename Traits::Result>(L, 1, f, static_cast<Args*>(nullptr),
                                                             std::make_index_sequence<count>());
            }};
}

// A method: a member function of T or a base, or a callable whose first parameter is the object (T* or T&).
template<class T, class F> Overload methodOverload(F f)
{
    using Traits = Callable<F>;
    if constexpr (std::is_member_function_pointer_v<F>) {
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "the method belongs to the class or a base");
        using Args = typename Traits::Args;
        constexpr std::size_t count = std::tuple_size_v<Args>;
        auto call = [f](T* self, auto&&... args) -> decltype(auto) {
            return (self->*f)(std::forward<decltype(args)>(args)...);
        };
        return {static_cast<int>(count) + 1, [call](lua_State* L) {
                    T* self = ScriptValue<T*>::get(L, 1);
                    return invoke<ResultKind::Value, typename Traits::Result>(L, 2, call, static_cast<Args*>(nullptr),
                                                                              std::make_index_sequence<count>(), self);
                }};
    } else {
        using All = typename Traits::Args;
        static_assert(std::tuple_size_v<All> >= 1, "a method's callable takes the object first");
        using SelfParam = std::tuple_element_t<0, All>;
        using Args = TailOf<All, 1>;
        constexpr std::size_t count = std::tuple_size_v<Args>;
        auto call = [f](T* self, auto&&... args) -> decltype(auto) {
            if constexpr (std::is_pointer_v<SelfParam>)
                return f(self, std::forward<decltype(args)>(args)...);
            else
                return f(*self, std::forward<decltype(args)>(args)...);
        };
        return {static_cast<int>(count) + 1, [call](lua_State* L) {
                    T* self = ScriptValue<T*>::get(L, 1);
                    return invoke<ResultKind::Value, typename Traits::Result>(L, 2, call, static_cast<Args*>(nullptr),
                                                                              std::make_index_sequence<count>(), self);
                }};
    }
}

} // namespace script_detail

// A table of free functions and constants, such as a singleton's operations (`Director.getRunningScene()`).
class ScriptModule
{
public:
    ScriptModule(lua_State* L, std::string name) : L_(L), name_(std::move(name)) {}

    template<class F> ScriptModule& function(const char* name, F f)
    {
        return add(name, script_detail::staticOverload<script_detail::ResultKind::Value>(f));
    }
    // A function that works on the Lua stack itself; it returns its number of results.
    ScriptModule& raw(const char* name, std::function<int(lua_State*)> f) { return add(name, {-1, std::move(f)}); }
    template<class V> ScriptModule& constant(const char* name, V value)
    {
        script_detail::pushModule(L_, name_.c_str());
        pushScriptValue(L_, value);
        script_detail::setField(L_, name);
        lua_pop(L_, 1);
        return *this;
    }

private:
    ScriptModule& add(const char* name, script_detail::Overload overload)
    {
        script_detail::pushModule(L_, name_.c_str());
        script_detail::addFunction(L_, name_ + ".", name, false, std::move(overload));
        lua_pop(L_, 1);
        return *this;
    }

    lua_State* L_;
    std::string name_;
};

// A bound engine class. `Base` is the nearest bound base class (Object when none).
template<class T, class Base = Object> class ScriptClass
{
public:
    static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<Base, T>, "a bound class is an engine object");

    // The name must outlive the program's use of the class: a string literal.
    ScriptClass(lua_State* L, const char* name) : L_(L)
    {
        script_detail::ClassInfo& info = script_detail::classInfo<T>();
        info.name = name;
        info.isInstance = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
        script_detail::defineClass(L, info, std::is_same_v<T, Base> ? nullptr : &script_detail::classInfo<Base>());
    }

    template<class F> ScriptClass& method(const char* name, F f)
    {
        return add(name, true, script_detail::methodOverload<T>(f));
    }
    // Called on the class: `Node.create()`. The object it returns is kept alive by the script.
    template<class F> ScriptClass& constructor(const char* name, F f)
    {
        return add(name, false, script_detail::staticOverload<script_detail::ResultKind::OwnedObject>(f));
    }
    template<class F> ScriptClass& function(const char* name, F f)
    {
        return add(name, false, script_detail::staticOverload<script_detail::ResultKind::Value>(f));
    }
    ScriptClass& raw(const char* name, std::function<int(lua_State*)> f)
    {
        return add(name, false, {-1, std::move(f)});
    }
    template<class V> ScriptClass& constant(const char* name, V value)
    {
        script_detail::pushMethods(L_, script_detail::classInfo<T>());
        pushScriptValue(L_, value);
        script_detail::setField(L_, name);
        lua_pop(L_, 1);
        return *this;
    }
    // A table of named values under the class: `Label.Align.Center`.
    template<class E> ScriptClass& enumeration(const char* name, std::initializer_list<std::pair<const char*, E>> items)
    {
        script_detail::pushMethods(L_, script_detail::classInfo<T>());
        lua_createtable(L_, 0, static_cast<int>(items.size()));
        for (const auto& [key, value] : items) {
            pushScriptValue(L_, value);
            script_detail::setField(L_, key);
        }
        script_detail::setField(L_, name);
        lua_pop(L_, 1);
        return *this;
    }

private:
    ScriptClass& add(const char* name, bool isMethod, script_detail::Overload overload)
    {
        const script_detail::ClassInfo& info = script_detail::classInfo<T>();
        script_detail::pushMethods(L_, info);
        script_detail::addFunction(L_, std::string(info.name) + (isMethod ? ":" : "."), name, isMethod,
                                   std::move(overload));
        lua_pop(L_, 1);
        return *this;
    }

    lua_State* L_;
};

// Pushes an object that the script keeps alive until its userdata is collected, for raw constructors.
template<class T> void pushOwnedObject(lua_State* L, T* object)
{
    script_detail::pushObject(L, object, &script_detail::classInfo<T>(), true);
}

// Prepares a state for the helper: the class registry, the base class Object and the `isAlive(object)` test.
void openScriptBinding(lua_State* L);

} // namespace engine
