/*
 * Turns the Lua table that describes a unit into a checked Kit, and stops with an error placed as
 * near as possible to the line at fault. The three public readers share readUnit, which reads the
 * look and its idle stance first, because each drawn beat's pose is laid over that stance, and
 * then walks the slot table and hands each animation it finds to readAnim. Drawing functions and
 * look tables are kept as registry references, so a Kit is of use only while the lua_State that
 * read it is open. Stack positions are saved in locals as absolute indices, and lua_settop cuts
 * the stack back to them between entries.
 */
#include "build/kit.h"

#include "rig/look.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace assetgen {

// Fills the record field by field, with no check of the type; readRecord adds that check for the
// attacks of a kit. Numbers are cut to whole ones, so a cd of 2.9 is stored as 2.
AttackRecord readAttackRecord(lua_State* L, int t)
{
    AttackRecord r;
    r.type = stringOr(L, t, "type", "");
    r.value = static_cast<long>(numberOr(L, t, "value", 0));
    r.cd = static_cast<long>(numberOr(L, t, "cd", 0));
    r.point = static_cast<int>(numberOr(L, t, "point", 0));
    // Without a reach table both reaches stay 0, which checkBuff later refuses for a timed buff.
    if (pushTable(L, t, "reach")) {
        lua_rawgeti(L, -1, 1);
        // The first value now lies on top of the reach table, so the table has moved from -1 to
        // -2.
        lua_rawgeti(L, -2, 2);
        r.reachX = static_cast<int>(lua_tointeger(L, -2));
        r.reachY = static_cast<int>(lua_tointeger(L, -1));
        // Three values go: the two numbers and the reach table itself.
        lua_pop(L, 3);
    }
    return r;
}

namespace {

// The keys a frame list may hold besides "f", and what their value must be.
enum class Value
{
    Text,
    Int,
    Bool,
    None,
    Hit,
    Sound,
    Command,
    SkillEffect,
    Word
};
// Ties an event's key to the rule for its value. A new event needs only a row in kEvents, unless
// its value follows a new rule, which also needs a case in checkEventIn.
struct EventKind
{
    const char* key;
    Value value;
};
constexpr EventKind kEvents[] = {
    {"setAttackBox", Value::Hit},     {"setSound", Value::Sound},        {"setDSound", Value::Sound},
    {"setDelay", Value::Int},         {"setMove", Value::Int},           {"setSkillEffect", Value::SkillEffect},
    {"setJump", Value::Bool},         {"setCharge", Value::Int},         {"setChargeB", Value::Int},
    {"setClone", Value::Int},         {"setMon", Value::Text},           {"setFont", Value::Word},
    {"setBuff", Value::Int},          {"setCommand", Value::Command},    {"setDetonation", Value::None},
    {"setBullet", Value::Text},       {"setMonAttack", Value::Int},      {"setTrap", Value::Text},
    {"setActionResume", Value::None}, {"setActionResume2", Value::None}, {"setShadow", Value::None},
    {"setTransform", Value::None},    {"setOugis", Value::None},         {"stopJump", Value::Int},
    {"setFlipped", Value::None},
};
// Used twice: as the values that "setAttackBox" may carry, and in readRecord as attack types.
constexpr const char* kHitKinds[] = {"a_hit",  "ab_hit", "ac_hit", "b_hit",  "bc_hit", "bf_hit", "bl_hit",
                                     "c_hit",  "ct_hit", "f_hit",  "f2_hit", "l_hit",  "n_hit",  "o_hit",
                                     "o2_hit", "ob_hit", "s_hit",  "sl_hit", "ts_hit"};
// The game's named commands ("setCommand").
constexpr const char* kCommands[] = {"addExtern",    "addHP",       "findTarget",    "pauseJump",
                                     "setDead",      "setGainCKR",  "setInvincible", "reInvincible",
                                     "setInvisible", "reInvisible", "setTransport",  "reTransport",
                                     "setCounter",   "setRevive",   "setTrade",      "setTransport2"};
// The effects that "setSkillEffect" and "setFont" put into the skill-effect and word batches.
constexpr const char* kSkillEffects[] = {"smk",        "tishen",   "stun",      "DarkFlame",  "Bagua",
                                         "Brovanil",   "kazi",     "velomirth", "velomirth2", "velomirth3",
                                         "velomirth4", "Quelvast", "Quelvast2"};
constexpr const char* kWords[] = {"brelvoza", "kurae", "dbtx", "ka", "morvissa", "pelvor", "kaihou"};
// Attack types that make a move a buff: its "setBuff" event starts the buff of that kind.
constexpr const char* kBuffKinds[] = {"hBuff", "sBuff", "rsBuff", "hsBuff",    "dcBuff",   "cBuff",
                                      "tBuff", "gBuff", "stBuff", "GroupHeal", "GroupBuff"};
// The kinds whose length is the attack's vertical reach, in seconds.
constexpr const char* kTimedBuffs[] = {"sBuff", "rsBuff", "hsBuff", "dcBuff", "cBuff", "tBuff", "stBuff"};

// Compares text and not pointers, since s is a std::string. The list may be any range of C
// strings, such as the arrays above.
bool isOneOf(const std::string& s, const auto& list)
{
    return std::find_if(std::begin(list), std::end(list), [&](const char* k) { return s == k; }) != std::end(list);
}

// Joins the names for an error message, as in "ka, kurae". It takes arrays of C strings as well as
// the vector of keys that checkEventIn builds.
std::string known(const auto& list)
{
    std::string s;
    for (const auto& k : list)
        s += (s.empty() ? "" : ", ") + std::string(k);
    return s;
}

// Looks the key up first, as the key decides which rule the value must meet. The position w serves
// only for the error, so a second call with another position gives the same verdict; checkEventAt
// relies on that.
void checkEventIn(const Where& w, const Event& e)
{
    const EventKind* kind = nullptr;
    for (const auto& k : kEvents)
        if (e.key == k.key)
            kind = &k;
    if (!kind) {
        // kEvents holds pairs, not plain names, so the keys are gathered into a list that known
        // can join.
        std::vector<std::string> keys;
        for (const auto& k : kEvents)
            keys.push_back(k.key);
        w.fail("unknown event \"" + e.key + "\" (expected one of " + known(keys) + ")");
    }
    auto isInt = [](const std::string& s) {
        // Skips one leading sign. At least one digit must follow: "-12" and "+3" pass, while "",
        // "-" and "1.5" do not.
        size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
        return i < s.size() && std::all_of(s.begin() + long(i), s.end(), ::isdigit);
    };
    switch (kind->value) {
    case Value::Hit:
        if (std::find_if(std::begin(kHitKinds), std::end(kHitKinds), [&](const char* h) { return e.value == h; }) ==
            std::end(kHitKinds))
            w.fail("unknown hit kind \"" + e.value + "\" for " + e.key + " (expected one of " + known(kHitKinds) + ")");
        break;
    case Value::Sound:
        // Both ends of the path are tested: "Audio/a.mp3" passes, "Audio/a.wav" fails on its
        // ending and "a.ogg" on its start.
        if (!e.value.starts_with("Audio/") || !(e.value.ends_with(".ogg") || e.value.ends_with(".mp3")))
            w.fail("expected a sound path \"Audio/....ogg\" for " + e.key + ", got \"" + e.value + "\"");
        break;
    case Value::Command:
        if (!isOneOf(e.value, kCommands))
            w.fail("unknown command \"" + e.value + "\" (expected one of " + known(kCommands) + ")");
        break;
    case Value::SkillEffect:
        if (!isOneOf(e.value, kSkillEffects))
            w.fail("unknown skill effect \"" + e.value + "\" (expected one of " + known(kSkillEffects) + ")");
        break;
    case Value::Word:
        if (!isOneOf(e.value, kWords))
            w.fail("unknown word effect \"" + e.value + "\" (expected one of " + known(kWords) + ")");
        break;
    case Value::Int:
        if (!isInt(e.value))
            w.fail("expected a whole number for " + e.key + ", got \"" + e.value + "\"");
        break;
    case Value::Text:
        if (e.value.empty())
            w.fail("expected a name for " + e.key);
        break;
    case Value::Bool:
    case Value::None:
        break;
    }
}

// The line that wrote an event: the beats and their event lists carry no stamp of their own, so it is found
// from the animation's line by the event's quoted words (both, else the value, else the key).
Where eventLine(const Where& anim, const Event& e)
{
    // The narrowest search comes first: key and value together tell apart two events that share a
    // key, such as two "setDelay" with different numbers.
    for (const std::vector<std::string>& words : {std::vector<std::string>{e.key, e.value},
                                                  std::vector<std::string>{e.value}, std::vector<std::string>{e.key}}) {
        const Where w = lineOf(anim, words);
        // A result on the animation's own line counts as not found, so the next, looser search
        // gets its turn.
        if (w.line != anim.line)
            return w;
    }
    return anim;
}

// Checks an event of a beat; a mistake is reported on the event's own line.
void checkEventAt(const Where& anim, const Event& e)
{
    try {
        // Checked against the animation's line first, so that the search for the event's own line
        // is made only for a mistake.
        checkEventIn(anim, e);
    } catch (const ContentError&) {
        // Expected to throw the same mistake with the better position; the plain rethrow below
        // keeps the first error should it ever return.
        checkEventIn(eventLine(anim, e), e);
        throw;
    }
}

// Reads an optional drawing function and gives back a registry reference to it, or LUA_NOREF when
// the entry is absent. The stack ends as it began, since luaL_ref takes the function off. A value
// of another type is an error, not an absent drawer.
int ref(lua_State* L, int t, const char* key)
{
    lua_getfield(L, t, key);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        return LUA_NOREF;
    }
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        whereOf(L, t).fail(std::string("expected a drawing function for \"") + key + "\"");
    }
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Resolves a beat's pose: defaults, the look's idle stance, the named pose, then "set".
rig::Pose beatPose(lua_State* L, int beat, int look, int poses, const Where& w, rig::Pose base)
{
    lua_getfield(L, beat, "pose");
    const int pose = lua_gettop(L);
    if (lua_isstring(L, pose)) {
        // Raw: the library table stops a Lua reader at an unknown name, which this reports itself.
        lua_pushvalue(L, pose);
        lua_rawget(L, poses);
        if (!lua_istable(L, -1))
            w.fail(std::string("unknown pose \"") + lua_tostring(L, pose) + "\" (see content/lib/poses.lua)");
        // The named pose is laid over base, and the beat's "set" over the result further down, so
        // "set" wins where both give the same part.
        base = rig::poseFrom(L, lua_gettop(L), base, w);
        lua_pop(L, 1);
    } else if (lua_istable(L, pose)) {
        base = rig::poseFrom(L, pose, base, w);
    } else {
        w.fail("a beat needs a pose: a name or a table");
    }
    // Drops the "pose" value itself; the library table that a name led to is already gone.
    lua_pop(L, 1);
    if (pushTable(L, beat, "set")) {
        base = rig::poseFrom(L, lua_gettop(L), base, w);
        lua_pop(L, 1);
    }
    (void)look;
    return base;
}

// Reads the record and refuses an unknown type. An empty type passes here, but checkBuff turns it
// down if the animation has a "setBuff" event.
AttackRecord readRecord(lua_State* L, int t, const Where& w)
{
    AttackRecord r = readAttackRecord(L, t);
    if (!r.type.empty() && !isOneOf(r.type, kBuffKinds) && !isOneOf(r.type, kHitKinds))
        w.fail("unknown attack type \"" + r.type + "\" (expected a hit kind: " + known(kHitKinds) +
               "; or a buff kind: " + known(kBuffKinds) + ")");
    return r;
}

// A "setBuff" event starts the buff that its attack's type names, for as many seconds as its vertical reach.
void checkBuff(const Anim& a)
{
    const bool buffs = std::any_of(a.beats.begin(), a.beats.end(), [](const Beat& b) {
        return std::any_of(b.events.begin(), b.events.end(), [](const Event& e) { return e.key == "setBuff"; });
    });
    if (!buffs)
        return;
    // An animation without an attack record fails here too, so "setBuff" can stand only in slots
    // marked as attacks.
    if (!a.hasData || !isOneOf(a.data.type, kBuffKinds))
        a.where.fail("\"" + a.key +
                     "\" has a \"setBuff\" event, so its attack type must be a buff kind (expected one of " +
                     known(kBuffKinds) + ", got \"" + a.data.type + "\")");
    // With reach = {0, 5} an "sBuff" lasts 5 seconds, and with {0, 0} it is refused. "hBuff",
    // "gBuff", "GroupHeal" and "GroupBuff" are not timed, so their reach may be 0.
    if (isOneOf(a.data.type, kTimedBuffs) && a.data.reachY <= 0)
        a.where.fail("the " + a.data.type + " of \"" + a.key +
                     "\" lasts its attack's vertical reach in seconds: expected a length above 0");
}

// Reads the animation of one slot from the table at t. Each drawn beat starts afresh from idle,
// not from the beat before it, so beats can be moved or removed without changing the poses of the
// others. The look index is only passed on; a look of the animation's own is read after the beats.
Anim readAnim(lua_State* L, int t, const Slot& slot, int look, int poses, const Where& fallback, const rig::Pose& idle)
{
    Anim a;
    a.key = slot.key;
    a.entry = slot.entry;
    a.frameTag = slot.tag;
    a.where = whereOf(L, t);
    if (a.where.file.empty())
        a.where = fallback;
    lua_getfield(L, t, "beats");
    if (!lua_istable(L, -1) || lua_objlen(L, -1) == 0)
        a.where.fail(std::string("animation \"") + slot.key + "\" needs a list of beats");
    const int beats = lua_gettop(L);
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, beats)); ++i) {
        lua_rawgeti(L, beats, i);
        const int b = lua_gettop(L);
        Beat beat;
        // A beat may show a frame drawn for another animation: { reuse = 'attack', frame = 2 }.
        if (auto other = optString(L, b, "reuse")) {
            const auto& slots = fighterSlots();
            auto it = std::find_if(slots.begin(), slots.end(), [&](const Slot& sl) { return *other == sl.key; });
            if (it == slots.end())
                a.where.fail("reuse names an animation: \"" + *other + "\" is none");
            char num[16];
            std::snprintf(num, sizeof num, "_%02d", static_cast<int>(numberOr(L, b, "frame", 1)));
            // Holds the slot's tag and the number without the unit's name: { reuse = 'attack',
            // frame = 2 } gives "Attack_02". The number counts from 1, as in the names that
            // frameName makes.
            beat.reuse = std::string(it->tag) + num;
            beat.frames = 1;
            if (pushTable(L, b, "events")) {
                const int ev = lua_gettop(L);
                for (int k = 1; k <= static_cast<int>(lua_objlen(L, ev)); ++k) {
                    lua_rawgeti(L, ev, k);
                    lua_rawgeti(L, -1, 1);
                    lua_rawgeti(L, -2, 2);
                    // An event is a pair of key and value, and a missing value becomes "". Lua
                    // counts a number as a string here, so {"setDelay", 3} gives "3" and passes
                    // the whole-number check. The text is copied into the Event before the pop,
                    // because Lua's pointers hold only while the values are on the stack.
                    Event e{lua_isstring(L, -2) ? lua_tostring(L, -2) : "",
                            lua_isstring(L, -1) ? lua_tostring(L, -1) : ""};
                    lua_pop(L, 3);
                    checkEventAt(a.where, e);
                    beat.events.push_back(e);
                }
                lua_pop(L, 1);
            }
            a.beats.push_back(std::move(beat));
            // Drops the beat's table, as the end of the loop does for drawn beats; without it each
            // reused beat would leave a value behind.
            lua_settop(L, beats);
            continue;
        }
        try {
            beat.pose = beatPose(L, b, look, poses, a.where, idle);
        } catch (const ContentError&) {
            // Again, to report the mistake on the line that names the pose.
            lua_settop(L, b);
            lua_getfield(L, b, "pose");
            // Copied into a string of its own, since the next lua_settop removes the Lua value it
            // comes from.
            const std::string named = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
            lua_settop(L, b);
            beatPose(L, b, look, poses, lineOf(a.where, {named}), idle);
            throw;
        }
        // A beat without "frames" lasts 1 frame. A fraction is cut before the range check, so 0.5
        // becomes 0 and is refused.
        beat.frames = static_cast<int>(numberOr(L, b, "frames", 1));
        if (beat.frames < 1 || beat.frames > 12)
            a.where.fail("a beat has 1 to 12 frames");
        beat.pre = ref(L, b, "pre");
        beat.post = ref(L, b, "post");
        if (pushTable(L, b, "events")) {
            const int ev = lua_gettop(L);
            for (int k = 1; k <= static_cast<int>(lua_objlen(L, ev)); ++k) {
                lua_rawgeti(L, ev, k);
                lua_rawgeti(L, -1, 1);
                lua_rawgeti(L, -2, 2);
                Event e{lua_isstring(L, -2) ? lua_tostring(L, -2) : "", lua_isstring(L, -1) ? lua_tostring(L, -1) : ""};
                lua_pop(L, 3);
                checkEventAt(a.where, e);
                beat.events.push_back(e);
            }
            lua_pop(L, 1);
        }
        a.beats.push_back(std::move(beat));
        lua_settop(L, beats);
    }
    lua_pop(L, 1);
    if (pushTable(L, t, "look")) {
        // Called only for its checks, so that a bad look stops the reading of the unit and not its
        // drawing.
        rig::readLook(L, lua_gettop(L));
        // luaL_ref takes the look table off the stack, so no pop follows.
        a.look = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    if (slot.attack) {
        if (!pushTable(L, t, "data"))
            a.where.fail(std::string("attack \"") + slot.key + "\" needs its record (data = {value, reach, cd, ...})");
        a.data = readRecord(L, lua_gettop(L), a.where);
        a.hasData = true;
        lua_pop(L, 1);
    }
    // Must come after the record is read, as it judges the events by a.data and a.hasData.
    checkBuff(a);
    return a;
}

} // namespace

// Gives code outside this unit the same check, with the same search for the event's line, that
// readAnim applies to beats.
void checkEvent(const Where& where, const Event& e) { checkEventAt(where, e); }

// Counts only frames that are drawn for this animation. Beats of 2 frames, a reused frame and 4
// frames give 6, because the reused one belongs to another animation.
int Anim::frameCount() const
{
    int n = 0;
    for (const auto& b : beats)
        n += b.reuse.empty() ? b.frames : 0;
    return n;
}

// The index i counts from 0 and the name from 1: for a unit "abc", frame 0 of the idle is
// "abc_Idle_01". Numbers from 100 on simply take a third digit.
std::string Kit::frameName(const Anim& a, int i) const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%02d", i + 1);
    return name + "_" + a.frameTag + buf;
}

// The order is part of the contract: readUnit uses the first slotCount rows, and readCreep counts
// on the first 8 ending with "attack". The entry is not the row's position, since the entries go
// from 12 straight to 15; "extra1" is row 13 but entry 15. The list is built on the first call and
// lives on, so references and iterators into it stay good.
const std::vector<Slot>& fighterSlots()
{
    static const std::vector<Slot> slots = {
        {"idle", 0, "Idle", false},
        {"walk", 1, "Walk", false},
        {"hurt", 2, "Hurt", false},
        {"airhurt", 3, "AirHurt", false},
        {"knockdown", 4, "Knockdown", false},
        {"float", 5, "Float", false},
        {"dead", 6, "Dead", false},
        {"attack", 7, "Attack", true},
        {"skill1", 8, "Skill1", true},
        {"skill2", 9, "Skill2", true},
        {"skill3", 10, "Skill3", true},
        {"skill4", 11, "Skill4", true},
        {"skill5", 12, "Skill5", true},
        {"extra1", 15, "Extra1", false, true},
        {"extra2", 16, "Extra2", false, true},
        {"special1", 17, "Special1", true, true},
        {"special2", 18, "Special2", true, true},
        {"special3", 19, "Special3", true, true},
        {"special6", 20, "Special6", true, true},
    };
    return slots;
}

namespace {

// Reads the unit declared at t, allowing it the first slotCount slots. The index t must be
// absolute, and the caller must need nothing above it, because lua_settop(L, t) clears all that
// lies there.
Kit readUnit(lua_State* L, int t, size_t slotCount)
{
    Kit k;
    k.where = whereOf(L, t);
    k.name = needString(L, t, "name");
    k.family = stringOr(L, t, "family", "Ninja");
    k.record.value = static_cast<long>(needNumber(L, t, "hp"));
    k.record.reachY = static_cast<int>(numberOr(L, t, "height", 64));
    k.record.cd = static_cast<long>(numberOr(L, t, "speed", 224));
    if (!pushTable(L, t, "look"))
        k.where.fail("missing entry \"look\" (a table)");
    // The look stays on the stack while the animations are read and goes with the first
    // lua_settop(L, t).
    const int look = lua_gettop(L);
    // A look written apart from its fighter reports its mistakes at the fighter.
    if (whereOf(L, look).file.empty()) {
        lua_pushstring(L, k.where.file.c_str());
        lua_setfield(L, look, "__file");
        lua_pushinteger(L, k.where.line);
        lua_setfield(L, look, "__line");
    }
    rig::readLook(L, look); // checks the palette and build now, not halfway through drawing
    // luaL_ref takes its value off the stack, so it is given a copy; the look itself is still
    // needed for its idle stance.
    lua_pushvalue(L, look);
    k.look = luaL_ref(L, LUA_REGISTRYINDEX);
    rig::Pose idle;
    if (pushTable(L, look, "idle")) {
        // Starts from a default Pose, so the look needs to name only what differs. With no "idle"
        // entry the default is the stance that beats start from.
        idle = rig::poseFrom(L, lua_gettop(L), idle, k.where);
        lua_pop(L, 1);
    }
    lua_getglobal(L, "require");
    lua_pushstring(L, "poses");
    // An error in the library is raised as a Lua error, so this function has to run inside a
    // protected call. The table that require returns stays on the stack for beatPose to look names
    // up in.
    lua_call(L, 1, 1);
    const int poses = lua_gettop(L);
    if (!pushTable(L, t, "kit"))
        k.where.fail("missing entry \"kit\" (a table of animations)");
    const int kit = lua_gettop(L);
    // Goes by the slot table and not by the kit's own keys, so k.anims is in slot order however
    // the description lists them.
    for (size_t i = 0; i < slotCount; ++i) {
        const Slot& s = fighterSlots()[i];
        if (!pushTable(L, kit, s.key)) {
            if (s.optional)
                continue;
            k.where.fail(std::string("the kit has no \"") + s.key + "\" animation");
        }
        k.anims.push_back(readAnim(L, lua_gettop(L), s, look, poses, k.where, idle));
        lua_pop(L, 1);
    }
    lua_settop(L, t);
    if (pushTable(L, t, "copies_in")) {
        const int list = lua_gettop(L);
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, list)); ++i) {
            lua_rawgeti(L, list, i);
            const char* sheet = lua_tostring(L, -1);
            // A value that is not text becomes "", which the prefix test below refuses.
            const std::string path = sheet ? sheet : "";
            if (!path.starts_with("Unit/") || !path.ends_with(".plist") || path == k.sheetPath())
                k.where.fail("\"copies_in\" lists the sheets of other units (\"Unit/....plist\")");
            k.copiesIn.push_back(path);
            lua_pop(L, 1);
        }
        lua_settop(L, t);
    }
    // The entries beyond the ultimates that the fighter's class reads: each must be there.
    if (pushTable(L, t, "entries")) {
        const int list = lua_gettop(L);
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, list)); ++i) {
            lua_rawgeti(L, list, i);
            const int entry = static_cast<int>(lua_tointeger(L, -1));
            lua_pop(L, 1);
            const auto& slots = fighterSlots();
            // Searches only the slots open to this kind of unit. For a creep, with 8 slots, entry
            // 8 is refused; for a fighter entry 13 is, as no slot has that number.
            auto slot = std::find_if(slots.begin(), slots.begin() + long(slotCount),
                                     [&](const Slot& sl) { return sl.entry == entry; });
            if (slot == slots.begin() + long(slotCount))
                k.where.fail("\"entries\" lists " + std::to_string(entry) + ", which is no entry of a unit file");
            // Can fail only for optional slots, since the loop over the kit has already stopped at
            // a missing required one. Listing 17, for example, makes "special1" compulsory for
            // this unit.
            if (std::none_of(k.anims.begin(), k.anims.end(), [&](const Anim& a) { return a.entry == entry; }))
                k.where.fail(k.name + " needs entry " + std::to_string(entry) + ": expected an animation \"" +
                             slot->key + "\" in its kit");
        }
        lua_settop(L, t);
    }
    for (const Anim& a : k.anims) {
        // Three beats of 2 frames make the 6. A reused beat adds nothing, because it draws no Walk
        // frame.
        if (a.key == "walk" && a.frameCount() != 6)
            a.where.fail("the walk has exactly 6 frames (the loading screen shows Walk_01 to Walk_06)");
        if (a.key == "hurt" && a.frameCount() < 2)
            a.where.fail("the hurt animation needs at least 2 frames (Hurt_02 is the held pose)");
    }
    return k;
}

} // namespace

// Offers every slot; those marked optional may be left out of the kit.
Kit readFighter(lua_State* L, int t) { return readUnit(L, t, fighterSlots().size()); }

Kit readGuardian(lua_State* L, int t)
{
    // Read as a fighter first, so "special1" to "special3" count as optional there and are
    // demanded below.
    Kit k = readFighter(L, t);
    // Replaces the family given in the description. The paths of the Kit are worked out from it on
    // each call, so they follow the change.
    k.family = "Guardian";
    for (const char* form : {"special1", "special2", "special3"})
        if (std::none_of(k.anims.begin(), k.anims.end(), [&](const Anim& a) { return a.key == form; }))
            k.where.fail(std::string("a guardian's second form needs \"") + form + "\" (walk, attack, idle)");
    return k;
}

Kit readCreep(lua_State* L, int t)
{
    // The first 8 slots are entries 0 to 7, so an ultimate or special attack in a creep's kit is
    // not read.
    Kit k = readUnit(L, t, 8); // idle ... the normal attack
    // This family also makes Kit::base() leave out the unit's own folder: "abc" becomes
    // "Unit/Flog/abc".
    k.family = "Flog";
    k.portraits = false;
    k.scale = numberOr(L, t, "scale", 0.72);
    return k;
}

// Collects through a set, so a sound named by several events comes out once and the list is
// sorted, whatever the order of the beats. Events on reused beats count as well.
std::vector<std::string> soundsOf(const Kit& kit)
{
    std::set<std::string> out;
    for (const auto& a : kit.anims)
        for (const auto& b : a.beats)
            for (const auto& e : b.events)
                if (e.key == "setSound" || e.key == "setDSound")
                    out.insert(e.value);
    return {out.begin(), out.end()};
}

} // namespace assetgen
