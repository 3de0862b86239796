/*
 * Forwards frame lookups, sheet loading and sheet removal to the one shared sprite frame cache;
 * only loading checks first that the file exists, removal does not.
 */
#include "foundation/ActionHelpers.h"

#include "core/FileUtils.h"
#include "scene/SpriteFrameCache.h"

engine::SpriteFrame* getSpriteFrame(const std::string& name)
{
    return engine::SpriteFrameCache::shared().findSpriteFrame(name);
}

void addSpriteFramesIfExists(const std::string& sheet)
{
    if (engine::FileUtils::shared().isFileExist(sheet))
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
}

void removeSpriteFrames(const std::string& sheet)
{
    engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(sheet);
}
