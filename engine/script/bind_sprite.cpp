/*
 * Registers Sprite and the SpriteFrameCache module with Lua. Sprites are made empty, from a file
 * or from a frame name, and the module loads sheets, removes them and answers questions about
 * them. Scripts refer to sheets and frames by name throughout; no frame object is handed to them.
 */
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"

namespace engine::bindings {

void bindSprite(lua_State* L)
{
    // The frame-based constructor has its own name because it takes a single string just like
    // create(file), and the argument alone could not tell the two apart.
    ScriptClass<Sprite, Node>(L, "Sprite")
        .constructor("create", [] { return create<Sprite>(); })
        .constructor("create", [](const std::string& file) { return Sprite::create(file); })
        .constructor("createWithSpriteFrameName",
                     [](const std::string& name) { return Sprite::createWithSpriteFrameName(name); })
        .method("setSpriteFrame", [](Sprite& self, const std::string& name) { self.setSpriteFrame(name); })
        .method("setFlipX", &Sprite::setFlipX)
        .method("setFlipY", &Sprite::setFlipY)
        .method("isFlipX", &Sprite::isFlipX)
        .method("isFlipY", &Sprite::isFlipY)
        .method("setFlippedX", &Sprite::setFlippedX)
        .method("setFlippedY", &Sprite::setFlippedY)
        .method("getTextureRect", &Sprite::getTextureRect);

    // Captures nothing; the shared cache is fetched on each call.
    auto cache = []() -> SpriteFrameCache& { return SpriteFrameCache::shared(); };
    ScriptModule(L, "SpriteFrameCache")
        .function("addSpriteFramesWithFile",
                  [=](const std::string& sheet) { return cache().addSpriteFramesWithFile(sheet); })
        .function("addSpriteFramesWithFile",
                  [=](const std::string& sheet, const std::string& texture) {
                      // This form names the texture explicitly; the shorter one leaves it to the
                      // cache.
                      return cache().addSpriteFramesWithFile(sheet, texture);
                  })
        .function("removeSpriteFramesFromFile",
                  [=](const std::string& sheet) { cache().removeSpriteFramesFromFile(sheet); })
        .function("removeSpriteFrameByName", [=](const std::string& name) { cache().removeSpriteFrameByName(name); })
        .function("removeUnusedSpriteFrames", [=] { cache().removeUnusedSpriteFrames(); })
        .function("isSheetLoaded", [=](const std::string& sheet) { return cache().isSheetLoaded(sheet); })
        .function("hasSpriteFrame", [=](const std::string& name) { return cache().findSpriteFrame(name) != nullptr; });
}

} // namespace engine::bindings
