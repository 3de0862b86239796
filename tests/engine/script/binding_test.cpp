/*
 * Checks how C++ classes behave when called from Lua: the error texts for wrong calls, who keeps
 * an object alive, and what happens when an error crosses a C++ frame. Gauge stands for a class
 * bound from outside the engine, and bindGauge() describes it to the script engine next to the
 * built-in classes. The tests run short Lua chunks, leave results in globals and read them back
 * with eval(), or take the reported message from failure().
 */
#include "ScriptFixture.h"

#include "script/ScriptBinding.h"

#include "scene/Scene.h"

#include <stdexcept>

using namespace engine;

namespace {

// A class of the kind the game binds from outside the engine: a node with its own state, a constant, an enum
// and a static function.
class Gauge : public Node
{
public:
    enum class Mode
    {
        Fill = 1,
        Drain = 2,
    };
    // False for a capacity of zero or less, which makes create() give nil in Lua.
    bool init(int capacity)
    {
        capacity_ = capacity;
        return capacity > 0;
    }
    void add(int amount)
    {
        // The binding catches this and turns it into a Lua error that begins with the method's
        // name.
        if (amount < 0)
            throw std::runtime_error("a gauge cannot take a negative amount");
        // Stops at the capacity: with 10, adding 4 and then 9 gives 10, not 13.
        level_ = std::min(capacity_, level_ + amount);
    }
    int level() const { return level_; }
    Mode mode = Mode::Fill;

private:
    int capacity_ = 0;
    int level_ = 0;
};

// Shared by the whole process, so a test that reads it sets it to zero first.
int g_guards = 0;
// Counts its destructions, to see that a Lua error unwinds through a C++ frame.
struct Guard
{
    ~Guard() { ++g_guards; }
};

void bindGauge(lua_State* L)
{
    // Naming Node as the base gives a Gauge the Node methods in Lua and lets it pass where a Node
    // is expected. The names given here are the ones that scripts and error messages use.
    ScriptClass<Gauge, Node>(L, "Gauge")
        .constructor("create", [](int capacity) { return create<Gauge>(capacity); })
        .method("add", &Gauge::add)
        .method("level", &Gauge::level)
        .method("setMode", [](Gauge& self, Gauge::Mode mode) { self.mode = mode; })
        .method("getMode", [](Gauge& self) { return self.mode; })
        .function("twice", [](int n) { return 2 * n; })
        .constant("kMaxCapacity", 100)
        .enumeration<Gauge::Mode>("Mode", {{"Fill", Gauge::Mode::Fill}, {"Drain", Gauge::Mode::Drain}})
        // Calls a Lua function while a C++ object with a destructor is alive in this frame.
        .raw("callGuarded", [](lua_State* L) {
            Guard guard;
            // lua_call() takes the function off the stack, so a copy of the argument is pushed. If
            // the call raises an error, the line after it is not reached and the guard is
            // destroyed by the unwinding alone.
            lua_pushvalue(L, 1);
            lua_call(L, 0, 0);
            return 0;
        });
}

class BindingTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        static bool added = false;
        // SetUp runs for each test, but the binder must be added once for the whole process, hence
        // the static flag.
        if (!added)
            ScriptEngine::addBindings(bindGauge);
        added = true;
    }
};

struct ErrorCase
{
    const char* what;
    const char* code;
    // A part of the message, not the whole of it.
    const char* expected;
};

} // namespace

TEST_F(BindingTest, WrongCallsAreLuaErrorsWithFileAndLine)
{
    // The faulty call is on the second line of each chunk, which is what lets the loop check for
    // the same "errors.lua:2:" in all of them.
    const ErrorCase cases[] = {
        {"wrong type", "local n = Node.create()\nn:setTag('x')",
         "bad argument #1 to 'Node:setTag' (number expected, got string)"},
        {"wrong class", "local n = Node.create()\n n:addChild(DelayTime.create(1))",
         "bad argument #1 to 'Node:addChild' (Node expected, got DelayTime)"},
        {"nil object", "local n = Node.create()\nn:addChild(nil)", "(Node expected, got nil)"},
        {"missing method", "local n = Node.create()\nn:noSuchMethod()", "attempt to call method 'noSuchMethod'"},
        {"argument count", "local n = Node.create()\nn:setTag()", "'Node:setTag' takes 1 argument(s), got 0"},
        {"overload counts", "local n = Node.create()\nn:setPosition(1, 2, 3)", "takes 2 or 1 argument(s), got 3"},
        {"dot for colon", "local n = Node.create()\nn.getTag()", "'Node:getTag' needs an object: call it with ':'"},
        {"bad self", "local n = Node.create()\nn.getTag(5)", "calling 'Node:getTag' on bad self (Node expected"},
        {"table field", "local n = Node.create()\nn:setPosition({x = 1})", "table with a number 'y' expected"},
        {"list item", "local n = Node.create()\nMenu.create({n})",
         "bad argument #1 to 'Menu.create' (item 1: MenuItem expected, got Node)"},
        {"C++ exception", "local g = Gauge.create(10)\ng:add(-1)", "'Gauge:add': a gauge cannot take a negative"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = failure(c.code, "errors.lua");
        EXPECT_NE(text.find("errors.lua:2:"), std::string::npos) << text;
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // failure() emptied the list first, so the front entry belongs to this case.
        EXPECT_EQ(problems.front().first, Problem::Script);
    }
}

TEST_F(BindingTest, DestroyedObjectIsALuaErrorNotACrash)
{
    // Tells whether the object is gone without keeping it alive itself.
    Weak<Node> weak;
    {
        Ptr<Node> node = create<Node>();
        weak = node.get();
        // Pushing an object that C++ created gives the script a way to reach it, not a share in
        // owning it.
        ScriptValue<Node*>::push(L(), node);
        lua_setglobal(L(), "victim");
        ASSERT_TRUE(script().runString("assert(victim:getTag() == -1)"));
    }
    // The Ptr went with the block above; the drain lets go of what the pool still held from
    // create().
    ReleasePool::shared().drain();
    ASSERT_FALSE(weak) << "an object the script only looks at is not kept alive by it";

    std::string text = failure("\nvictim:setTag(3)", "gone.lua");
    EXPECT_NE(text.find("gone.lua:2: calling 'Node:setTag' on bad self (the Node has been destroyed)"),
              std::string::npos)
        << text;
    // The same object as an argument instead of self, which is a different check with a different
    // message.
    text = failure("local parent = Node.create()\nparent:addChild(victim)", "gone.lua");
    EXPECT_NE(text.find("gone.lua:2: bad argument #1 to 'Node:addChild' (the Node has been destroyed)"),
              std::string::npos)
        << text;
    // Asking whether it is alive and printing it must work on a destroyed object, without raising
    // an error.
    EXPECT_TRUE(script().runString("assert(not isAlive(victim)); assert(tostring(victim) == 'Node (destroyed)')"));
}

TEST_F(BindingTest, LuaErrorUnwindsThroughCppFrames)
{
    g_guards = 0;
    std::string text = failure("Gauge.callGuarded(function()\n error('deep') end)", "unwind.lua");
    EXPECT_NE(text.find("unwind.lua:2: deep"), std::string::npos) << text;
    // Would stay 0 if the error jumped over the C++ frame without running its destructors.
    EXPECT_EQ(g_guards, 1);
    // The state is still sound afterwards.
    EXPECT_TRUE(script().runString("Gauge.callGuarded(function() ok = true end)"));
    EXPECT_EQ(eval("ok"), "true");
    // The second guard went by an ordinary return.
    EXPECT_EQ(g_guards, 2);
}

TEST_F(BindingTest, ClassFromOutsideTheEngineWithInheritanceConstantsAndEnums)
{
    // The results are left in globals because locals end with the chunk, and eval() runs a chunk
    // of its own.
    ASSERT_TRUE(script().runString(R"(
        local g = Gauge.create(10)
        g:add(4); g:add(9)
        level = g:level()
        g:setTag(5)                           -- a base method
        local parent = Layer.create()
        parent:addChild(g)                    -- a derived object where a base is expected
        same = parent:getChildByTag(5) == g   -- one userdata for one object, with its own class
        sameClass = parent:getChildByTag(5).level ~= nil
        g:setMode(Gauge.Mode.Drain)
        mode = g:getMode()
        twice = Gauge.twice(21)
        maxCapacity = Gauge.kMaxCapacity
        failed = Gauge.create(0) == nil       -- a failed init gives nil
        g.note = "kept"                        -- fields set from Lua stay with the object
        note = parent:getChildByTag(5).note
    )"));
    EXPECT_EQ(eval("level"), "10");
    EXPECT_EQ(eval("same"), "true");
    // The parent returns the child as a Node, yet the script gets it back with the Gauge methods.
    EXPECT_EQ(eval("sameClass"), "true");
    // An enum value arrives in Lua as its number; Drain is 2.
    EXPECT_EQ(eval("mode"), "2");
    EXPECT_EQ(eval("twice"), "42");
    EXPECT_EQ(eval("maxCapacity"), "100");
    EXPECT_EQ(eval("failed"), "true");
    EXPECT_EQ(eval("note"), "kept");
    EXPECT_TRUE(problems.empty());
}

TEST_F(BindingTest, ScriptKeepsWhatItCreatedUntilCollected)
{
    std::size_t before = Object::liveCount();
    ASSERT_TRUE(script().runString("kept = Node.create(); local dropped = Node.create()"));
    // Lets the release pool go first, so that what is still alive is held by Lua.
    stepFrames(2);
    EXPECT_EQ(Object::liveCount(), before + 2) << "both live while the script may reach them";
    script().collectGarbage();
    // The local went out of reach when its chunk ended, so the collector frees that node and
    // leaves the one in the global.
    EXPECT_EQ(Object::liveCount(), before + 1);
    EXPECT_TRUE(script().runString("kept:setTag(1); kept = nil"));
    script().collectGarbage();
    EXPECT_EQ(Object::liveCount(), before);
}

// The registry of handlers does not grow with every node that ever had one.
TEST_F(BindingTest, DestroyedNodeLetsGoOfItsHandler)
{
    ASSERT_TRUE(script().runString(R"(
        calls = 0
        local node = Node.create()
        node:registerScriptHandler(function() calls = calls + 1 end)
        id = node:getScriptHandler()
    )"));
    // The handler's number comes back as text, like everything read through eval().
    const int id = std::stoi(eval("id"));
    EXPECT_TRUE(script().executeHandler(id));
    stepFrames(2);
    // The node was reachable through a local alone, so the collection destroys it, and that must
    // take its handler out of the registry.
    script().collectGarbage();
    EXPECT_FALSE(script().getHandler(id)) << "the node is gone, and so is its handler";
    EXPECT_FALSE(script().executeHandler(id));
    // Still the one call from before; running the dead number called nothing.
    EXPECT_EQ(eval("calls"), "1");
}

TEST_F(BindingTest, EngineBindingsAreAllThereAndTolerateMissingAssets)
{
    ASSERT_NE(L(), nullptr);
    EXPECT_TRUE(problems.empty()) << "no binding failed: " << (problems.empty() ? "" : problems.front().second);
    for (const char* name : {"Node",
                             "Scene",
                             "Layer",
                             "LayerColor",
                             "Director",
                             "Sprite",
                             "SpriteFrameCache",
                             "TransitionFade",
                             "Menu",
                             "MenuItemImage",
                             "MenuItemToggle",
                             "BitmapFontLabel",
                             "SystemFontLabel",
                             "ScriptLayer",
                             "MoveTo",
                             "FadeOut",
                             "ScaleTo",
                             "DelayTime",
                             "Sequence",
                             "CallFunc",
                             "Audio",
                             "UserDefaults",
                             "FileUtils",
                             "Engine"}) {
        // A bound class appears in Lua as a global table of that name.
        EXPECT_EQ(eval(std::string("type(") + name + ")"), "table") << name;
    }

    // None of the files named here exists, but the objects must still be made and answer calls. A
    // script error would fail the chunk at once.
    ASSERT_TRUE(script().runString(R"(
        local sprite = Sprite.create("nowhere.png")
        sprite:setFlipX(true)
        sprite:setOpacity(300)
        opacity = sprite:getOpacity()
        local label = BitmapFontLabel.create("Arcade", "nofont.fnt", 0, BitmapFontLabel.Align.Center)
        label:setString("Training")
        text = label:getString()
        loaded = SpriteFrameCache.addSpriteFramesWithFile("nosheet.plist")
        local back = MoveBy.create(1, 10, 0):reverse()
    )"));
    EXPECT_EQ(eval("opacity"), "255") << "out of range reads as the nearest end";
    EXPECT_EQ(eval("text"), "Training");
    EXPECT_EQ(eval("loaded"), "false");
    for (const char* file : {"nowhere.png", "nofont.fnt", "nosheet.plist"}) {
        // Searches the whole list, so neither the order of the reports nor other problems among
        // them matter; each missing file must be named in at least one.
        bool reported = std::any_of(problems.begin(), problems.end(), [&](const auto& p) {
            return p.first == Problem::MissingAsset && p.second.find(file) != std::string::npos;
        });
        EXPECT_TRUE(reported) << file;
    }
}
