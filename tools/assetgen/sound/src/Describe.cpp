// Reads the sound descriptions. A small Lua vocabulary records each
// declaration with the file and line it came from; the C++ side then checks
// every name and number against what the recipes and the composer accept.
//
//   effect 'Audio/Effect/poof.ogg' { 'poof', pitch = 0.9 }
//   kit 'blade' { attack = { 'swing' }, ult = { 'ultimate' } }
//   fighter 'Ovrel' { voice = 1.1, cry = 0, shout = 2, swing = { 'slash' } }
//   roster 'blade' { 'Ezmo', 'Tolm' }
//   motif 'hero' '1 . 3 5 - 3 . | 6 5 3 - 2 - . .'
//   tune 'Audio/Music/Battle1.ogg' { key = 'D', mode = 'minor', bpm = 138 }
#include "Composer.h"
#include "Library.h"
#include "Recipes.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace assetgen::sound {

namespace {

// Each declaration appends {kind, name, body, file, line} to __entries.
constexpr const char* kPrelude = R"LUA(
__entries = {}
local function where()
  local info = debug.getinfo(3, 'Sl')
  local src = info.source:gsub('^@', '')
  return src, info.currentline
end
-- The declaration still waiting for its body, if any.
__open = nil
function __unfinished()
  local o = __open
  if o then
    __open = nil
    return o.file, o.line, o.kind .. " '" .. o.name .. "': expected its settings in braces after the name"
  end
end
local function declare(kind)
  return function(name)
    local file, line = where()
    if __open then
      local f, l, msg = __unfinished()
      error(f .. ':' .. l .. ': ' .. msg, 0)
    end
    if type(name) ~= 'string' then
      error(kind .. ': expected a quoted name after ' .. kind, 2)
    end
    local pending = { kind = kind, name = name, file = file, line = line }
    __open = pending
    return function(body)
      __open = nil
      if type(body) ~= 'table' and not (kind == 'motif' and type(body) == 'string') then
        error(kind .. " '" .. name .. "': expected " .. (kind == 'motif' and 'a quoted melody' or 'a table in braces'), 2)
      end
      pending.body = body
      table.insert(__entries, pending)
    end
  end
end
effect = declare('effect')
kit = declare('kit')
fighter = declare('fighter')
roster = declare('roster')
motif = declare('motif')
tune = declare('tune')
)LUA";

// Origin is where the declaration began, so later checks can point at that line. The body stays in
// Lua as a registry reference, so an entry is usable only while the Lua state that made it is
// open.
struct Entry
{
    std::string kind, name;
    Origin origin;
    int body; // registry reference to the body
};

// Use it in two stages: run() for each file, then finish() once. All runs share one Lua state, so
// __entries keeps growing across files and a declaration may refer to something in a file that
// runs later.
class Reader
{
public:
    Reader() : L_(luaL_newstate())
    {
        // Must come before the prelude, which calls on the debug, table and string libraries.
        luaL_openlibs(L_);
        if (luaL_dostring(L_, kPrelude) != 0)
            throw std::runtime_error(lua_tostring(L_, -1));
    }
    ~Reader() { lua_close(L_); }
    // The destructor closes L_, so a copy would close the same state twice.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Runs one file, which only records its declarations; names and numbers are checked in
    // finish(). Throws DescriptionError when the file fails to load or run, or ends on a
    // declaration without a body.
    void run(const std::string& path)
    {
        if (luaL_loadfile(L_, path.c_str()) != 0 || lua_pcall(L_, 0, 0, 0) != 0)
            luaFailure(path);
        // A declaration cut off by the end of the file raises no Lua error by itself, so ask here,
        // before the next file starts and gets the blame.
        lua_getglobal(L_, "__unfinished");
        lua_call(L_, 0, 3);
        // Lua pads missing results with nil, so a nil in the first of the three slots means
        // nothing was pending.
        if (!lua_isnil(L_, -3)) {
            // Built before the pop because the strings belong to Lua and may be collected once off
            // the stack.
            const DescriptionError e(lua_tostring(L_, -3), int(lua_tointeger(L_, -2)), lua_tostring(L_, -1));
            lua_pop(L_, 3);
            throw e;
        }
        lua_pop(L_, 3);
    }

    Library finish();

private:
    [[noreturn]] void luaFailure(const std::string& path)
    {
        // Lua's own messages already read "file:line: message".
        std::string msg = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "error";
        const auto colon = msg.find(':');
        const auto second = colon == std::string::npos ? std::string::npos : msg.find(':', colon + 1);
        if (second != std::string::npos) {
            // Lua shortens long file names to "...tail"; give the whole path back.
            std::string file = msg.substr(0, colon);
            if (file.rfind("...", 0) == 0)
                file = path;
            const int line = std::atoi(msg.substr(colon + 1, second - colon - 1).c_str());
            if (line > 0)
                throw DescriptionError(file, line, msg.substr(second + 2 <= msg.size() ? second + 2 : msg.size()));
        }
        throw DescriptionError(path, 0, msg);
    }

    std::vector<Entry> entries();
    // Reads the table on top of the stack as a recipe call: { 'recipe', key = number, ... }.
    Effect effectBody(const Origin& o, const std::string& what);
    Tune tuneBody(const Origin& o, const std::string& path);
    void forEachKey(const Origin& o, const std::string& what, const std::function<void(const std::string&)>& f);

    // Owned by the reader. The helpers hand values to each other on its stack, so each one that
    // returns normally must leave the stack at the height it found.
    lua_State* L_;
};

// Throwing leaves whatever is on the Lua stack. That does no harm, since the exception also ends
// load(), and the reader's destructor closes the state.
[[noreturn]] void fail(const Origin& o, const std::string& msg) { throw DescriptionError(o.file, o.line, msg); }

std::string list(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& e : v)
        s += (s.empty() ? "" : ", ") + e;
    return s;
}

// Copies the recorded declarations out of Lua in the order they were made, which finish() keeps
// for the effects, motifs and tunes it adds directly.
std::vector<Entry> Reader::entries()
{
    std::vector<Entry> out;
    lua_getglobal(L_, "__entries");
    const int n = int(lua_objlen(L_, -1));
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L_, -1, i);
        Entry e;
        lua_getfield(L_, -1, "kind");
        e.kind = lua_tostring(L_, -1);
        // Each field pushed moves the entry table one slot deeper, hence -2, -3 and -4 for the
        // reads that follow.
        lua_getfield(L_, -2, "name");
        e.name = lua_tostring(L_, -1);
        lua_getfield(L_, -3, "file");
        e.origin.file = lua_tostring(L_, -1);
        lua_getfield(L_, -4, "line");
        e.origin.line = int(lua_tointeger(L_, -1));
        lua_pop(L_, 4);
        lua_getfield(L_, -1, "body");
        // luaL_ref pops the body itself, so only the entry table is left for the next pop.
        e.body = luaL_ref(L_, LUA_REGISTRYINDEX);
        lua_pop(L_, 1);
        out.push_back(e);
    }
    lua_pop(L_, 1);
    return out;
}

// Expects the table on top of the stack. The callback finds the key at -2 and its value at -1 and
// must leave both there, because lua_next needs the key to go on. The visiting order is
// unspecified.
void Reader::forEachKey(const Origin& o, const std::string& what, const std::function<void(const std::string&)>& f)
{
    lua_pushnil(L_);
    while (lua_next(L_, -2) != 0) {
        // The type is tested first because lua_tostring would turn a number key into a string in
        // place and confuse lua_next.
        if (lua_type(L_, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(L_, -2);
            f(key);
        } else if (!(lua_type(L_, -2) == LUA_TNUMBER && lua_tointeger(L_, -2) == 1)) {
            fail(o, what + ": unexpected list item: expected name = value");
        }
        lua_pop(L_, 1);
    }
}

// The path is left empty, and so is the group unless the table names one; the caller fills these
// in, as only it knows which declaration the sound belongs to.
Effect Reader::effectBody(const Origin& o, const std::string& what)
{
    Effect e;
    e.origin = o;
    if (!lua_istable(L_, -1))
        fail(o, what + ": expected a table such as { 'hit', pitch = 1.2 }");
    lua_rawgeti(L_, -1, 1);
    if (lua_type(L_, -1) != LUA_TSTRING)
        fail(o, what + ": expected the recipe's name first, one of " + list(recipeNames()));
    e.recipe = lua_tostring(L_, -1);
    lua_pop(L_, 1);
    if (!findRecipe(e.recipe))
        fail(o, what + ": unknown recipe '" + e.recipe + "': expected one of " + list(recipeNames()));
    // One list serves all recipes, so a parameter is accepted here even if the chosen recipe is
    // not the one it was meant for.
    const auto& allowed = recipeParams();
    forEachKey(o, what, [&](const std::string& key) {
        if (key == "group") {
            if (lua_type(L_, -1) != LUA_TSTRING)
                fail(o, what + ": group: expected a quoted name");
            e.group = lua_tostring(L_, -1);
            return;
        }
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            fail(o, what + ": unknown parameter '" + key + "': expected group or one of " + list(allowed));
        if (lua_type(L_, -1) != LUA_TNUMBER)
            fail(o, what + ": " + key + ": expected a number");
        const double v = lua_tonumber(L_, -1);
        // Both ends are excluded, so exactly 10 fails. Writing it as a negated range also refuses
        // NaN, for which every comparison is false.
        if ((key == "pitch" || key == "length" || key == "bright" || key == "voice") && !(v > 0.1 && v < 10))
            fail(o, what + ": " + key + " " + std::to_string(v) + ": expected a factor between 0.1 and 10");
        e.params[key] = v;
    });
    return e;
}

// Settings that are absent keep the defaults of Tune, apart from seed, which starts at 1 here.
// Only value types are checked; finish() passes the names to checkTune once all motifs are known.
Tune Reader::tuneBody(const Origin& o, const std::string& path)
{
    Tune t;
    t.path = path;
    t.origin = o;
    const std::string what = "tune '" + path + "'";
    // Exactly one of the two pointers is set, and that decides which Lua type the setting accepts.
    // A new text or number setting needs only a row in the table below.
    struct Field
    {
        const char* name;
        std::string* text;
        double* number;
    };
    // Read through a double like the other numbers, then converted at the end, which drops any
    // fraction: 7.9 becomes 7.
    double seed = 1;
    const Field fields[] = {
        {"key", &t.key, nullptr},     {"mode", &t.mode, nullptr},       {"groove", &t.groove, nullptr},
        {"lead", &t.lead, nullptr},   {"harmony", &t.harmony, nullptr}, {"bass", &t.bass, nullptr},
        {"arp", &t.arp, nullptr},     {"counter", &t.counter, nullptr}, {"motif", &t.motif, nullptr},
        {"form", &t.form, nullptr},   {"bpm", nullptr, &t.bpm},         {"seconds", nullptr, &t.seconds},
        {"swing", nullptr, &t.swing}, {"reverb", nullptr, &t.reverb},   {"seed", nullptr, &seed},
    };
    forEachKey(o, what, [&](const std::string& key) {
        if (key == "loop") {
            if (!lua_isboolean(L_, -1))
                fail(o, what + ": loop: expected true or false");
            t.loop = lua_toboolean(L_, -1);
            return;
        }
        for (const auto& f : fields) {
            if (key != f.name)
                continue;
            if (f.text) {
                if (lua_type(L_, -1) != LUA_TSTRING)
                    fail(o, what + ": " + key + ": expected a quoted name");
                *f.text = lua_tostring(L_, -1);
            } else {
                if (lua_type(L_, -1) != LUA_TNUMBER)
                    fail(o, what + ": " + key + ": expected a number");
                *f.number = lua_tonumber(L_, -1);
            }
            return;
        }
        // Built from the same table that does the matching, so the message lists new settings too.
        std::vector<std::string> names = {"loop"};
        for (const auto& f : fields)
            names.push_back(f.name);
        fail(o, what + ": unknown setting '" + key + "': expected one of " + list(names));
    });
    t.seed = uint32_t(seed);
    return t;
}

// Any ".." is refused, so "Audio/../x.ogg" cannot climb out of the folder; a name like
// "Audio/a..b.ogg" is refused along with it. The match is case-sensitive.
bool validPath(const std::string& p)
{
    auto ends = [&](const char* ext) {
        const std::string e = ext;
        return p.size() > e.size() && p.compare(p.size() - e.size(), e.size(), e) == 0;
    };
    return p.rfind("Audio/", 0) == 0 && (ends(".ogg") || ends(".mp3")) && p.find("..") == std::string::npos;
}

// Name-derived variety for roster fighters: stable across runs and machines.
uint32_t nameHash(const std::string& s)
{
    // This is 32-bit FNV-1a and relies on unsigned wraparound. The bytes are read as unsigned char
    // so that non-ASCII names hash alike whether or not char is signed. Changing it would alter
    // the sound of each roster fighter.
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// Matches on the start of the path: "Audio/Effect/poof.ogg" gives "Effect". Other paths get an
// empty group.
std::string defaultGroup(const std::string& path)
{
    constexpr const char* kShared[][2] = {{"Audio/Effect/", "Effect"}, {"Audio/Ougis/", "Ougis"}};
    for (const auto& s : kShared)
        if (path.rfind(s[0], 0) == 0)
            return s[1];
    return {};
}

// Works in passes: entries first, then rosters, then tune names, then duplicate paths. Rosters and
// tunes wait because the kit or motif they name may be declared after them. The first problem
// found throws, so no partial library is returned.
Library Reader::finish()
{
    Library lib;
    std::map<std::string, std::vector<std::pair<std::string, Effect>>> kits;
    struct Member
    {
        std::string name, kit;
        Origin origin;
    };
    std::vector<Member> members;
    // Shared by fighter declarations and rosters, so a name cannot get sounds from both.
    std::set<std::string> fighters;
    // Each effect enters the library through here, so paths built from fighter and sound names
    // meet the same check as those written by hand.
    auto addEffect = [&](Effect e) {
        if (!validPath(e.path))
            fail(e.origin, "path '" + e.path + "': expected \"Audio/...\" ending in .ogg or .mp3");
        lib.effects.push_back(std::move(e));
    };
    // Adds the sounds a fighter gets without asking: a shout in any case, and a death cry unless
    // one was declared. Adding the death cry regardless would make the same path twice and fail
    // the check at the end.
    auto voices = [&](const std::string& name, const Origin& o, double throat, int cry, int shoutVariant,
                      double voicePitch, bool haveDeath) {
        if (!haveDeath) {
            Effect d;
            d.path = "Audio/" + name + "/death.ogg";
            d.group = name;
            d.recipe = "death";
            d.params = {{"voice", throat}, {"variant", cry}, {"pitch", voicePitch}};
            d.origin = o;
            addEffect(d);
        }
        Effect s;
        s.path = "Audio/Ougis/" + name + "_ougis.ogg";
        s.group = "Ougis";
        s.recipe = "shout";
        s.params = {{"voice", throat}, {"variant", shoutVariant}, {"pitch", voicePitch}};
        s.origin = o;
        addEffect(s);
    };

    for (const auto& e : entries()) {
        // Puts the body back on top of the stack, where the helpers expect it; the pop at the end
        // of the loop balances this.
        lua_rawgeti(L_, LUA_REGISTRYINDEX, e.body);
        const std::string what = e.kind + " '" + e.name + "'";
        if (e.kind == "effect") {
            Effect declared = effectBody(e.origin, what);
            declared.path = e.name;
            if (declared.group.empty())
                declared.group = defaultGroup(declared.path);
            addEffect(declared);
        } else if (e.kind == "kit") {
            auto& k = kits[e.name];
            // Not being empty is enough to mean "seen before", because a kit without sounds is
            // refused below.
            if (!k.empty())
                fail(e.origin, what + ": defined twice: expected one kit of each name");
            std::vector<std::string> keys;
            forEachKey(e.origin, what, [&](const std::string& key) { keys.push_back(key); });
            // Sorted because Lua's table order is unspecified; the library order, and which error
            // shows first, would otherwise vary.
            std::sort(keys.begin(), keys.end());
            for (const auto& key : keys) {
                lua_getfield(L_, -1, key.c_str());
                k.push_back({key, effectBody(e.origin, what + ", sound '" + key + "'")});
                lua_pop(L_, 1);
            }
            if (k.empty())
                fail(e.origin, what + ": expected at least one sound, such as attack = { 'swing' }");
        } else if (e.kind == "fighter") {
            if (!fighters.insert(e.name).second)
                fail(e.origin, what + ": declared twice: expected each fighter once");
            double throat = 1, pitch = 1;
            int cry = 0, shoutVariant = 0;
            bool haveDeath = false;
            std::vector<std::string> keys;
            forEachKey(e.origin, what, [&](const std::string& key) { keys.push_back(key); });
            std::sort(keys.begin(), keys.end());
            for (const auto& key : keys) {
                lua_getfield(L_, -1, key.c_str());
                const bool number = lua_type(L_, -1) == LUA_TNUMBER;
                // Any other key is taken as a sound and becomes a file name: swing for 'Ovrel'
                // goes to "Audio/Ovrel/swing.ogg". These four words therefore cannot name a sound.
                if (key == "voice" || key == "cry" || key == "shout" || key == "pitch") {
                    if (!number)
                        fail(e.origin, what + ": " + key + ": expected a number");
                    const double v = lua_tonumber(L_, -1);
                    if (key == "voice")
                        throat = v;
                    else if (key == "pitch")
                        pitch = v;
                    else if (key == "cry")
                        cry = int(v);
                    else
                        shoutVariant = int(v);
                } else {
                    Effect s = effectBody(e.origin, what + ", sound '" + key + "'");
                    s.path = "Audio/" + e.name + "/" + key + ".ogg";
                    s.group = e.name;
                    haveDeath = haveDeath || key == "death";
                    addEffect(s);
                }
                lua_pop(L_, 1);
            }
            // Has to follow the loop: "death" sorts before "voice", so throat and haveDeath are
            // settled only when all keys are read.
            voices(e.name, e.origin, throat, cry, shoutVariant, pitch, haveDeath);
        } else if (e.kind == "roster") {
            const int n = int(lua_objlen(L_, -1));
            for (int i = 1; i <= n; ++i) {
                lua_rawgeti(L_, -1, i);
                if (lua_type(L_, -1) != LUA_TSTRING)
                    fail(e.origin, what + ": expected quoted fighter names");
                // Only noted for now, with the roster's own origin, so errors about a member point
                // at the roster line.
                members.push_back({lua_tostring(L_, -1), e.name, e.origin});
                lua_pop(L_, 1);
            }
        } else if (e.kind == "motif") {
            Motif m;
            m.name = e.name;
            m.origin = e.origin;
            std::string error;
            // The prelude lets a motif have a table as its body too, so the string has to be
            // insisted on here.
            if (lua_type(L_, -1) != LUA_TSTRING)
                fail(e.origin, what + ": expected the melody as a quoted string of degrees");
            if (!parseMotif(lua_tostring(L_, -1), m.degrees, error))
                fail(e.origin, what + ": " + error);
            lib.motifs.push_back(m);
        } else if (e.kind == "tune") {
            // Tunes do not go through addEffect, so their path is checked here.
            if (!validPath(e.name))
                fail(e.origin, "path '" + e.name + "': expected \"Audio/...\" ending in .ogg or .mp3");
            lib.tunes.push_back(tuneBody(e.origin, e.name));
        }
        lua_pop(L_, 1);
    }

    // Roster members get the kit's sounds, each nudged by the fighter's name.
    for (const auto& m : members) {
        auto it = kits.find(m.kit);
        if (it == kits.end())
            fail(m.origin,
                 "roster '" + m.kit + "': unknown kit: expected a kit declared with kit '" + m.kit + "' { ... }");
        if (!fighters.insert(m.name).second)
            fail(m.origin,
                 "roster '" + m.kit + "': fighter '" + m.name + "' already has sounds: expected each fighter once");
        const uint32_t h = nameHash(m.name);
        // h % 97 runs from 0 to 96, so the factor spans 0.88 to 1.12; a remainder of 48 gives 1.0.
        const double pitch = 0.88 + 0.24 * double(h % 97) / 96.0;
        // Dividing by 97 first drops the remainder used for pitch, so the two vary separately. The
        // range is 0.85 to 1.25, with 44 giving 1.05.
        const double throat = 0.85 + 0.4 * double((h / 97) % 89) / 88.0;
        bool haveDeath = false;
        for (const auto& [key, base] : it->second) {
            // A copy, so one member's changes do not carry over to the next member of the same
            // kit.
            Effect s = base;
            s.path = "Audio/" + m.name + "/" + key + ".ogg";
            s.group = m.name;
            s.origin = m.origin;
            // Scales the kit's own pitch instead of replacing it: 0.9 in the kit and a factor of
            // 1.1 give 0.99.
            s.params["pitch"] = (s.params.count("pitch") ? s.params["pitch"] : 1.0) * pitch;
            // Replaces any seed from the kit; all the kit sounds of one fighter share this value.
            s.params["seed"] = double(h % 100000);
            haveDeath = haveDeath || key == "death";
            addEffect(s);
        }
        // Other parts of the hash choose the cry (0 to 4), the shout (0 to 3) and a voice pitch
        // from 0.9 to 1.15, apart from the pitch factor used on the kit sounds.
        voices(m.name, m.origin, throat, int(h % 5), int((h >> 8) % 4), 0.9 + 0.25 * double((h >> 16) % 64) / 63.0,
               haveDeath);
    }

    for (const auto& t : lib.tunes) {
        const std::string problem = checkTune(t, lib.motifs);
        if (!problem.empty())
            fail(t.origin, "tune '" + t.path + "': " + problem);
    }

    // Checked last, when generated paths exist too: an effect declared as "Audio/Ovrel/swing.ogg"
    // clashes with the swing of fighter 'Ovrel'. emplace keeps the first origin, which the message
    // quotes beside the second.
    std::map<std::string, Origin> paths;
    auto unique = [&](const std::string& p, const Origin& o) {
        auto [it, fresh] = paths.emplace(p, o);
        if (!fresh)
            fail(o, "'" + p + "' is made twice (also at " + it->second.file + ":" + std::to_string(it->second.line) +
                        "): expected each output once");
    };
    for (const auto& e : lib.effects)
        unique(e.path, e.origin);
    for (const auto& t : lib.tunes)
        unique(t.path, t.origin);
    return lib;
}

} // namespace

DescriptionError::DescriptionError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line)
{}

std::vector<std::string> recipeNames()
{
    std::vector<std::string> v;
    for (const auto& r : recipeTable())
        v.push_back(r.name);
    return v;
}

// Looks only at .lua files directly inside the "sound" folder, not in subfolders. A folder with
// none gives an empty library, not an error.
Library load(const std::string& contentDir)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(contentDir) / "sound";
    if (!fs::is_directory(dir))
        throw DescriptionError(dir.string(), 0, "expected a folder of sound descriptions");
    std::vector<std::string> files;
    for (const auto& f : fs::directory_iterator(dir))
        if (f.path().extension() == ".lua")
            files.push_back(f.path().string());
    // Directory order is unspecified; sorting makes the order of declarations, and so of the
    // library, repeatable.
    std::sort(files.begin(), files.end());
    Reader r;
    for (const auto& f : files)
        r.run(f);
    return r.finish();
}

} // namespace assetgen::sound
