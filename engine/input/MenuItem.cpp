/*
 * Implements the items that a menu lights and activates: the plain one with its call-back, one
 * drawn with up to three pictures, and a toggle that steps through sub-items. The base class holds
 * the selected and enabled flags and runs the call-back. The derived classes override the state
 * changes, calling the base first and then bringing their pictures or sub-items into line.
 * Pictures and sub-items are held by strong references as well as being children, so a sub-item
 * survives while it is not shown.
 */
#include "input/MenuItem.h"

namespace engine {

namespace {
// Items are placed by their centre, as menus lay them out.
constexpr Vec2 kItemAnchor{0.5f, 0.5f};
} // namespace

bool MenuItem::init() { return init(nullptr); }

bool MenuItem::init(Callback callback)
{
    setAnchorPoint(kItemAnchor);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate()
{
    if (!enabled_ || !callback_)
        return;
    // The call-back may replace itself or remove this item; both live until it returns.
    Callback callback = callback_;
    Ptr<MenuItem> keep = this;
    callback(this);
}

bool MenuItem::containsTouch(Vec2 worldLocation) const
{
    // The box starts at (0, 0) in the item's own space, so the conversion accounts for the node's
    // placement and the test needs no anchor arithmetic.
    Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).contains(convertToNodeSpace(worldLocation));
}

bool MenuItemSprite::init() { return init(nullptr, nullptr, nullptr, nullptr); }

bool MenuItemSprite::init(Node* normal, Node* selected, Callback callback)
{
    return init(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    MenuItem::init(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Replaces one picture, where null empties the slot. The old child is removed while the slot still
// refers to it, and the new one is placed at the item's lower-left corner. The final update is
// needed because a newly added picture may not be the one to show.
void MenuItemSprite::swapImage(Ptr<Node>& slot, Node* image)
{
    if (slot == image)
        return;
    if (slot)
        removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    swapImage(normal_, image);
    // Clearing the normal picture keeps the last content size, and with it the touch area.
    if (image)
        setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { swapImage(selectedImage_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { swapImage(disabled_, image); }

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::updateImages()
{
    // Disabled wins over selected, and a state without its own picture falls back to the normal
    // one.
    Node* shown = normal_.get();
    if (!isEnabled() && disabled_)
        shown = disabled_.get();
    else if (isEnabled() && isSelected() && selectedImage_)
        shown = selectedImage_.get();
    // If one node fills two slots, both comparisons give the same answer, so it is not hidden by
    // its second turn.
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()})
        if (image)
            image->setVisible(image == shown);
}

bool MenuItemToggle::init() { return init({}, nullptr); }

bool MenuItemToggle::init(std::vector<MenuItem*> items, Callback callback)
{
    MenuItem::init(std::move(callback));
    for (MenuItem* item : items)
        addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item)
{
    if (item)
        items_.emplace_back(item);
    // The first item must be put in place here, since nothing else would add it as a child or give
    // the toggle a size.
    if (items_.size() == 1)
        setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const { return index_ < items_.size() ? items_[index_].get() : nullptr; }

void MenuItemToggle::setSelectedIndex(std::size_t index)
{
    // An index out of range, including any index on an empty toggle, changes nothing.
    if (index >= items_.size())
        return;
    // On the first call the index is already 0, so the old item is the one about to be added and
    // is not a child yet; hence the parent check.
    if (MenuItem* old = getSelectedItem(); old && old->getParent() == this)
        removeChild(old, false);
    index_ = index;
    MenuItem* item = items_[index_].get();
    Size size = item->getContentSize();
    setContentSize(size);
    item->setPosition(size.width / 2, size.height / 2);
    addChild(item);
}

void MenuItemToggle::activate()
{
    // Steps before the base runs the call-back and wraps at the end: with two items, index 1 goes
    // to (1 + 1) % 2 = 0. The step happens even when no call-back is set.
    if (isEnabled() && !items_.empty())
        setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem())
        item->selected();
}

// The menu calls this before activate, so the sub-item that was lit goes dark before the toggle
// steps to the next.
void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem())
        item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    // Reaches the hidden sub-items too, so that stepping to one later shows the right state.
    for (auto& item : items_)
        item->setEnabled(enabled);
}

} // namespace engine
