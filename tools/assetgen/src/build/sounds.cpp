// Sound effects, fighter sounds, ultimate voices, music and the sound list.
//   content/sounds/*.lua:  sound 'Audio/Menu/confirm.ogg' { recipe = 'chime', pitch = 1, length = 1, level = 1 }
//                          voices 'fighters' { swing = { recipe = 'swing' }, ... }   -- by the file name a kit uses
//   content/music/*.lua:   tune 'Audio/Music/Battle1.ogg' { bpm =, key =, minor =, progression = {...}, ... }
// A fighter's sounds are the ones its kit's events name ("Audio/<Fighter>/<what>.ogg");
// each is made from the recipe that the voices table gives for <what>, pitched
// by the fighter so that no two fighters sound alike.
#include "build/context.h"
#include "build/fighters.h"
#include "core/hash.h"
#include "formats/plist.h"
#include "lua/state.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/writer.h"

#include <map>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

struct SoundDesc
{
    std::string path, recipe, group;
    sound::EffectParams params;
};

const std::map<std::string, int> kKeys = {{"C", 60},  {"C#", 61}, {"Db", 61}, {"D", 62},  {"D#", 63}, {"Eb", 63},
                                          {"E", 64},  {"F", 65},  {"F#", 66}, {"Gb", 66}, {"G", 67},  {"G#", 68},
                                          {"Ab", 56}, {"A", 57},  {"A#", 58}, {"Bb", 58}, {"B", 59}};

sound::EffectParams readParams(lua_State* L, int t)
{
    sound::EffectParams p;
    p.pitch = numberOr(L, t, "pitch", 1);
    p.length = numberOr(L, t, "length", 1);
    p.level = static_cast<int>(numberOr(L, t, "level", 1));
    p.seed = static_cast<std::uint32_t>(numberOr(L, t, "seed", 1));
    return p;
}

std::string checkRecipe(lua_State* L, int t)
{
    const std::string r = needString(L, t, "recipe");
    if (!sound::isRecipe(r)) {
        std::string known;
        for (const auto& n : sound::recipeNames())
            known += (known.empty() ? "" : ", ") + n;
        whereOf(L, t).fail("unknown sound recipe \"" + r + "\" (expected one of " + known + ")");
    }
    return r;
}

std::string groupOf(const std::string& path)
{
    if (path.starts_with("Audio/Effect/"))
        return "Effect";
    if (path.starts_with("Audio/Ougis/"))
        return "Ougis";
    return "";
}

std::uint32_t nameSeed(const std::string& s)
{
    return static_cast<std::uint32_t>(Hasher().add(s).value() & 0x7fffffff);
}

sound::Tune readTune(lua_State* L, int t)
{
    sound::Tune tune;
    const Where w = whereOf(L, t);
    tune.bpm = needNumber(L, t, "bpm");
    const std::string key = needString(L, t, "key");
    if (!kKeys.count(key))
        w.fail("unknown key \"" + key + "\" (expected a note name such as D or F#)");
    tune.key = kKeys.at(key);
    tune.minor = boolOr(L, t, "minor", false);
    auto degrees = [&](const char* field, bool required) {
        std::vector<int> out;
        if (!pushTable(L, t, field)) {
            if (required)
                w.fail(std::string("missing entry \"") + field + "\" (chord roots as scale degrees 1 to 7)");
            return out;
        }
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            const int d = static_cast<int>(lua_tointeger(L, -1));
            lua_pop(L, 1);
            if (d < 1 || d > 7)
                w.fail(std::string("\"") + field + "\": chord roots are scale degrees 1 to 7");
            out.push_back(d);
        }
        lua_pop(L, 1);
        return out;
    };
    tune.progression = degrees("progression", true);
    tune.bridge = degrees("bridge", false);
    tune.melody = stringOr(L, t, "melody", "");
    tune.drums = stringOr(L, t, "drums", "drive");
    if (!sound::isDrumStyle(tune.drums))
        w.fail("unknown drums \"" + tune.drums + "\" (expected drive, march, half, waltz or none)");
    tune.lead = stringOr(L, t, "lead", "pluck");
    if (!sound::isLead(tune.lead))
        w.fail("unknown lead \"" + tune.lead + "\" (expected pluck, square, saw or bell)");
    tune.minSeconds = numberOr(L, t, "seconds", 45);
    tune.seed = static_cast<std::uint32_t>(numberOr(L, t, "seed", 1));
    tune.loopable = boolOr(L, t, "loop", true);
    return tune;
}

std::string listXml(const std::vector<SoundDesc>& sounds)
{
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sounds>\n";
    for (const auto& s : sounds)
        if (!s.group.empty())
            o << "  <sound group=\"" << xmlEscape(s.group) << "\">" << xmlEscape(s.path) << "</sound>\n";
    o << "</sounds>\n";
    return o.str();
}

} // namespace

void addSoundJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    std::vector<SoundDesc> sounds;
    std::vector<fs::path> soundFiles = listFiles(ctx.content / "sounds", ".lua");
    LuaState lua(ctx.content);
    for (const fs::path& f : soundFiles)
        lua.runFile(f);
    lua_State* L = lua.L();
    lua.forEachDeclaration("sound", [&](int t) {
        SoundDesc s{needString(L, t, "name"), checkRecipe(L, t), "", readParams(L, t)};
        s.group = stringOr(L, t, "group", groupOf(s.path));
        sounds.push_back(s);
    });
    std::map<std::string, std::pair<std::string, sound::EffectParams>> voices;
    Where voicesWhere;
    lua.forEachDeclaration("voices", [&](int t) {
        voicesWhere = whereOf(L, t);
        lua_pushnil(L);
        while (lua_next(L, t) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
                const int v = lua_gettop(L);
                voices[lua_tostring(L, -2)] = {checkRecipe(L, v), readParams(L, v)};
            }
            lua_pop(L, 1);
        }
    });
    // Each fighter's own sounds, and its ultimate voice.
    std::vector<fs::path> unitFiles = listFiles(ctx.content / "fighters", ".lua");
    for (const char* more : {"guardians", "roster"})
        for (const fs::path& f : listFiles(ctx.content / more, ".lua"))
            unitFiles.push_back(f);
    for (const fs::path& file : unitFiles) {
        const LoadedKits loaded = loadFighterFile(ctx.content, file);
        for (const Kit& k : loaded.kits) {
            const std::uint32_t seed = nameSeed(k.name);
            const double pitch = 0.85 + (seed % 31) / 100.0;
            for (const std::string& path : soundsOf(k)) {
                const std::string what = fs::path(path).stem().string();
                if (!path.starts_with("Audio/" + k.name + "/"))
                    continue; // a shared sound, declared on its own
                auto it = voices.find(what);
                if (it == voices.end())
                    k.where.fail("no recipe for the sound \"" + what + "\" of " + path +
                                 " (add it to voices in content/sounds)");
                sound::EffectParams p = it->second.second;
                p.pitch *= pitch;
                p.seed += seed;
                sounds.push_back({path, it->second.first, k.name, p});
            }
            sound::EffectParams v;
            v.pitch = 0.8 + (seed % 41) / 100.0;
            v.seed = seed;
            sounds.push_back({"Audio/Ougis/" + k.name + "_ougis.ogg", "voice", "Ougis", v});
        }
    }
    std::sort(sounds.begin(), sounds.end(), [](auto& a, auto& b) { return a.path < b.path; });
    for (size_t i = 1; i < sounds.size(); ++i)
        if (sounds[i].path == sounds[i - 1].path)
            throw ContentError("", 0, "the sound " + sounds[i].path + " is declared twice");
    for (const SoundDesc& s : sounds) {
        Job j;
        j.name = s.path;
        std::ostringstream key;
        key << s.recipe << ' ' << s.params.pitch << ' ' << s.params.length << ' ' << s.params.level << ' '
            << s.params.seed;
        j.key = key.str();
        j.outputs = {s.path};
        j.run = [s, out = ctx.out] {
            sound::writeSound((out / s.path).string(), sound::makeEffect(s.recipe, s.params));
        };
        jobs.push_back(std::move(j));
    }
    Job list;
    list.name = "Audio/list.xml";
    list.key = listXml(sounds);
    list.outputs = {"Audio/list.xml"};
    list.run = [xml = list.key, out = ctx.out] { writeFileAtomic(out / "Audio/list.xml", xml); };
    jobs.push_back(std::move(list));

    // Music: one job a tune.
    for (const fs::path& file : listFiles(ctx.content / "music", ".lua")) {
        LuaState m(ctx.content);
        m.runFile(file);
        m.forEachDeclaration("tune", [&](int t) {
            const std::string path = needString(m.L(), t, "name");
            const sound::Tune tune = readTune(m.L(), t);
            Job j;
            j.name = path;
            j.inputs = {file};
            j.outputs = {path};
            j.run = [tune, path, out = ctx.out] { sound::writeSound((out / path).string(), sound::render(tune)); };
            jobs.push_back(std::move(j));
        });
    }
}

} // namespace assetgen
