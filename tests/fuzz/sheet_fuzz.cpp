// The sheet: a property list of frames on a texture beside it, taken into the frame cache, drawn from and taken out.
#include "FuzzSupport.h"

#include "core/Ptr.h"
#include "render/Texture.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        fuzz::quiet();
        fuzz::copyTestData("foundation/runner.png", "runner.png");
        return true;
    }();
    (void)ready;
    const std::string path = fuzz::write("fuzzed.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    if (cache.addSpriteFramesWithFile(path)) {
        // Every frame the sheet brought makes a sprite, as an animation would.
        std::vector<engine::Ptr<engine::Sprite>> sprites;
        for (const char* name : {"Runner_Walk_01", "Runner_Walk_02", "Runner_Idle_01", "a", ""})
            if (engine::SpriteFrame* frame = cache.findSpriteFrame(name))
                sprites.emplace_back(engine::Sprite::createWithSpriteFrame(frame));
        cache.removeSpriteFramesFromFile(path);
    }
    cache.removeSpriteFrames();
    engine::TextureCache::shared().removeUnusedTextures();
    engine::ReleasePool::shared().drain();
    return 0;
}
