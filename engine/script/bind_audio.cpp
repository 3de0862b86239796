/*
 * Gives Lua an Audio module whose functions forward to the one shared audio engine, covering sound
 * effects, background music and their volumes. No state is kept here: each call fetches the engine
 * afresh, then passes its arguments on and hands back what the getters and playEffect return.
 * Names registered twice have a short form and one with an extra flag.
 */
#include "audio/AudioEngine.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"

namespace engine::bindings {

void bindAudio(lua_State* L)
{
    // Fetches the engine at call time, not once at binding, so no reference is held across
    // shutDown. The functions below copy this lambda with [=]; capturing it by reference would
    // leave them pointing at a local that is gone once bindAudio returns.
    auto audio = []() -> AudioEngine& { return AudioEngine::shared(); };
    using Name = const std::string&;
    // The short forms leave the loop or release choice to the engine's own default. Where the flag
    // is read, nil counts as false and a number is refused. Names accept a number as text, so 12
    // reads as "12".
    ScriptModule(L, "Audio")
        .function("preloadEffect", [=](Name name) { audio().preloadEffect(name); })
        .function("unloadEffect", [=](Name name) { audio().unloadEffect(name); })
        .function("playEffect", [=](Name name) { return audio().playEffect(name); })
        .function("playEffect", [=](Name name, bool loop) { return audio().playEffect(name, loop); })
        .function("stopEffect", [=](int id) { audio().stopEffect(id); })
        .function("pauseEffect", [=](int id) { audio().pauseEffect(id); })
        .function("resumeEffect", [=](int id) { audio().resumeEffect(id); })
        .function("stopAllEffects", [=] { audio().stopAllEffects(); })
        .function("pauseAllEffects", [=] { audio().pauseAllEffects(); })
        .function("resumeAllEffects", [=] { audio().resumeAllEffects(); })
        .function("getEffectsVolume", [=] { return audio().getEffectsVolume(); })
        .function("setEffectsVolume", [=](float volume) { audio().setEffectsVolume(volume); })
        .function("preloadBackgroundMusic", [=](Name name) { audio().preloadBackgroundMusic(name); })
        .function("playBackgroundMusic", [=](Name name) { audio().playBackgroundMusic(name); })
        .function("playBackgroundMusic", [=](Name name, bool loop) { audio().playBackgroundMusic(name, loop); })
        .function("stopBackgroundMusic", [=] { audio().stopBackgroundMusic(); })
        .function("stopBackgroundMusic", [=](bool release) { audio().stopBackgroundMusic(release); })
        .function("pauseBackgroundMusic", [=] { audio().pauseBackgroundMusic(); })
        .function("resumeBackgroundMusic", [=] { audio().resumeBackgroundMusic(); })
        .function("rewindBackgroundMusic", [=] { audio().rewindBackgroundMusic(); })
        .function("isBackgroundMusicPlaying", [=] { return audio().isBackgroundMusicPlaying(); })
        .function("getBackgroundMusicVolume", [=] { return audio().getBackgroundMusicVolume(); })
        .function("setBackgroundMusicVolume", [=](float volume) { audio().setBackgroundMusicVolume(volume); })
        // Shuts the audio engine down (`end` is a Lua keyword); the next call starts it again.
        .function("shutDown", [=] { audio().end(); });
}

} // namespace engine::bindings
