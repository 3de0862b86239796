/*
 * Turns picture file names into sprites for the sprite item, passing null where a name is empty.
 */
#include "input/MenuItemImage.h"

#include "scene/Sprite.h"

namespace engine {

namespace {
Node* picture(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }
} // namespace

bool MenuItemImage::init(const std::string& normal, const std::string& selected, Callback callback)
{
    // With no disabled picture, the item shows its normal one when disabled.
    return init(normal, selected, std::string(), std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback)
{
    return MenuItemSprite::init(picture(normal), picture(selected), picture(disabled), std::move(callback));
}

} // namespace engine
