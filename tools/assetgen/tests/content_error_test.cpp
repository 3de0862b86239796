/*
 * Checks that mistakes in Lua descriptions surface as ContentError with the right file and line.
 * Each test writes small scripts into a scratch folder, runs them through LuaState and searches
 * the message that errorOf returns. The folder is declared before the Lua state, so it outlives
 * it.
 */
#include "lua/state.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace assetgen;

namespace {

// A scratch content folder with one description file.
struct Scratch
{
    // The process id keeps test programs that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(root / kLibraryFolder); }
    ~Scratch() { fs::remove_all(root); }
    fs::path write(const std::string& name, const std::string& text)
    {
        const fs::path p = root / name;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a caller runs the file.
        std::ofstream(p) << text;
        return p;
    }
};

// Only ContentError is turned into text; another exception escapes and fails the test.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "<no error>";
}

} // namespace

TEST(ContentError, SyntaxAndRuntimeErrorsCarryFileAndLine)
{
    Scratch s;
    LuaState lua(s.root);
    const fs::path bad = s.write("fighters/broken.lua", "fighter 'A' {\n  look = {},\n  x = = 1,\n}\n");
    EXPECT_NE(errorOf([&] { lua.runFile(bad); }).find("broken.lua:3:"), std::string::npos);
    const fs::path boom = s.write("fighters/boom.lua", "\n\nlocal t = nil\nprint(t.x)\n");
    EXPECT_NE(errorOf([&] { lua.runFile(boom); }).find("boom.lua:4:"), std::string::npos);
}

// A declaration remembers where it was written, and a missing or mistyped entry
// found later is reported there.
TEST(ContentError, DeclarationStampGivesTheLine)
{
    Scratch s;
    LuaState lua(s.root);
    lua.runFile(s.write("units/two.lua", "unit 'One' { hp = 10 }\n\n\nunit 'Two' {\n  hp = 'lots',\n}\n"));
    std::vector<std::string> errors;
    lua.forEachDeclaration("unit", [&](int t) {
        errors.push_back(errorOf([&] { needNumber(lua.L(), t, "hp"); }));
        errors.push_back(errorOf([&] { needString(lua.L(), t, "sheet"); }));
    });
    // Two results for each of two units; stopping here on a wrong count keeps the indexing below
    // in range.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "<no error>");
    EXPECT_NE(errors[1].find("two.lua:1: missing entry \"sheet\""), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("two.lua:4: expected a number for \"hp\""), std::string::npos) << errors[2];
}

// An error inside a drawing hook, raised through the C++ rig, still names the hook's line.
TEST(ContentError, ErrorInsideHookIsCaught)
{
    Scratch s;
    LuaState lua(s.root);
    lua.runFile(s.write("hooks.lua", "function bad()\n  F('0,0 1,1 0,1', 'zz0000')\nend\n"));
    const std::string e = errorOf([&] {
        // lua_call itself catches nothing, so the call has to run inside protect for the error to
        // arrive as a ContentError.
        lua.protect([&] {
            lua_getglobal(lua.L(), "bad");
            lua_call(lua.L(), 0, 0);
        });
    });
    EXPECT_NE(e.find("hooks.lua:2:"), std::string::npos) << e;
    EXPECT_NE(e.find("six hex digits"), std::string::npos) << e;
}
