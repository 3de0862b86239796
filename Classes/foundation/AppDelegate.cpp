#include "foundation/AppDelegate.h"

#include "foundation/GameBindings.h"
#include "foundation/TextureKey.h"

#include "audio/AudioEngine.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "script/ScriptEngine.h"

#include "battle/IGameModeHandler.h"
#include "fighter/CommandSystem.h"

namespace {

// Every picture of the game is drawn at this many pixels to a point.
constexpr float kAssetPixelsPerPoint = 2;

// Runs the start-up script, keeping the first script error it reports (the problem still goes on to whoever
// listened before).
std::string runStartScript()
{
    std::string firstError;
    const engine::ProblemSink previous = engine::problemSink();
    engine::setProblemSink([&](engine::Problem kind, const std::string& text) {
        if (kind == engine::Problem::Script && firstError.empty())
            firstError = text;
        if (previous)
            previous(kind, text);
    });
    const std::string path = engine::FileUtils::shared().fullPathForFilename(AppDelegate::kStartScript);
    bool ran = false;
    if (path.empty())
        firstError = std::string("no start-up script ") + AppDelegate::kStartScript;
    else
        ran = engine::ScriptEngine::shared().runScriptFile(path);
    engine::setProblemSink(previous);
    if (ran && firstError.empty())
        return {};
    return firstError.empty() ? std::string(AppDelegate::kStartScript) + " failed" : firstError;
}

} // namespace

AppDelegate::~AppDelegate() { engine::AudioEngine::shared().end(); }

bool AppDelegate::launch()
{
    // The mode table is filled while the library loads; asking again here also keeps it linked in.
    installGameModes();
    engine::Texture::setDefaultContentScale(kAssetPixelsPerPoint);
    engine::ScriptEngine& script = engine::ScriptEngine::shared();
    bindGameClasses();
    script.addSearchPath(kScriptFolder);
    engine::FileUtils::shared().addSearchPath(kScriptFolder);
    engine::log("------ Android writable path -> %s", engine::FileUtils::shared().getWritablePath().c_str());
    // The host has attached its drawing surface to the director before launching.
    engine::Director::shared().setDisplayStats(false);
    CommandSystem::reset();

    // Only a start that left no scene is the host's to give up on; a script that fails after showing its scene
    // has already had its error logged, and the game goes on.
    const std::string scriptError = runStartScript();
    const engine::Director& director = engine::Director::shared();
    startupError_.clear();
    if (!director.getRunningScene() && !director.isSceneChanging())
        startupError_ = scriptError.empty() ? std::string(kStartScript) + " ran but showed no scene" : scriptError;
    if (!startupError_.empty())
        engine::log("start-up: %s", startupError_.c_str());

    // Set only now: textures the script loaded while it ran were read before the key was known.
    engine::PackedTextureKey::set(kPackedTextureKey[0], kPackedTextureKey[1], kPackedTextureKey[2],
                                  kPackedTextureKey[3]);
    return true;
}

void AppDelegate::enterBackground()
{
    engine::Director::shared().stopAnimation();
    engine::AudioEngine::shared().pauseBackgroundMusic();
}

void AppDelegate::enterForeground()
{
    engine::Director::shared().startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
}
