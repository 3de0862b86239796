#pragma once

#include "core/Ptr.h"
#include "scene/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The shared frames by name, filled from and emptied by property-list sheets. A sheet names its texture
// (resolved next to the sheet), or several ("pages", each frame naming its own), and lists its frames, trimmed
// and turned ones included; a small texture goes onto a shared page so that frames of many sheets draw
// together, a large one has a page of its own.
class SpriteFrameCache
{
public:
    static SpriteFrameCache& shared();

    // Adds a sheet's frames; a frame name already known is replaced. False (after one reported fault) when the
    // sheet or its texture is missing or broken; nothing is added then.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with a given texture file instead of the (first) one the sheet names.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null, after one reported fault for that name, when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name);
    // Null quietly.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    // Takes out the frames that a sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    // Takes out frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    bool isSheetLoaded(const std::string& plist) const;
    std::size_t count() const { return frames_.size(); }

private:
    bool addSheet(const std::string& plist, const std::string* textureFile);

    std::map<std::string, Ptr<SpriteFrame>> frames_;
    // The frame names each sheet brought, by the sheet's full path.
    std::map<std::string, std::vector<std::string>> sheets_;
    std::set<std::string> reportedMissing_;
};

} // namespace engine
