#pragma once

#include "input/MenuItem.h"

#include <string>

namespace engine {

// A sprite menu item made from picture files. An empty name means no such picture; a missing file gives an empty
// sprite after one reported fault, so the item still works, only unseen.
class MenuItemImage : public MenuItemSprite
{
public:
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, Callback callback);
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);
};

} // namespace engine
