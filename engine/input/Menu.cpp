/*
 * Builds menus, lays their items out in a column or row, and turns one finger's touch into
 * selection and activation of items. A claimed touch sets the tracking flag and lights an item;
 * moves shift the light, and the end or cancellation clears both. The lit item is held weakly, so
 * one destroyed during a touch is simply no longer there when the finger lifts.
 */
#include "input/Menu.h"

#include "input/Touch.h"
#include "scene/Director.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return engine::create<Menu>(std::vector(items)); }

bool Menu::init() { return init({}); }

bool Menu::init(const std::vector<MenuItem*>& items)
{
    Layer::init();
    Size window = Director::shared().getWinSize();
    setPosition(window.width / 2, window.height / 2);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    for (MenuItem* item : items)
        if (item)
            addChild(item);
    return true;
}

// Sorts the children first, so the result is in drawing order, which both the layouts and the hit
// test rely on. Children that are not menu items are skipped.
std::vector<MenuItem*> Menu::items()
{
    sortChildren();
    std::vector<MenuItem*> found;
    for (auto& child : children_)
        if (auto* item = dynamic_cast<MenuItem*>(child.get()))
            found.push_back(item);
    return found;
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    auto list = items();
    // Starting at minus one padding cancels the surplus gap that the loop adds. Two items 40 high
    // with padding 5 give -5 + 45 + 45 = 85, so the top is 42.5 and the centres land at 22.5 and
    // -22.5.
    float height = -padding;
    for (MenuItem* item : list)
        height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2;
    for (MenuItem* item : list) {
        float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    auto list = items();
    float width = -padding;
    for (MenuItem* item : list)
        width += item->getContentSize().width * item->getScaleX() + padding;
    // Goes left to right from the negative half width, whereas the vertical layout goes down from
    // the positive half height.
    float x = -width / 2;
    for (MenuItem* item : list) {
        float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

bool Menu::isShownOnScreen() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

MenuItem* Menu::itemAt(Vec2 location)
{
    // The last drawn is on top and gets the touch.
    auto list = items();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->isVisible() && (*it)->isEnabled() && (*it)->containsTouch(location))
            return *it;
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch)
{
    // While one finger is tracked a second is refused, so it cannot move the selection of the
    // first.
    if (tracking_ || !enabled_ || !isRunning() || !isShownOnScreen())
        return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item)
        return false;
    tracking_ = true;
    selected_ = item;
    item->selected();
    return true;
}

// Sliding off every item leaves nothing selected but keeps tracking, so the finger can slide back
// on and light an item again.
void Menu::onTouchMoved(Touch* touch)
{
    MenuItem* item = itemAt(touch->getLocation());
    MenuItem* current = selected_.get();
    if (item == current)
        return;
    if (current)
        current->unselected();
    selected_ = item;
    if (item)
        item->selected();
}

void Menu::onTouchEnded(Touch*)
{
    // The strong reference keeps the item alive through its handlers. Tracking is cleared before
    // the call-back runs, so whatever that does finds the menu ready for a new touch.
    Ptr<MenuItem> item = selected_.get();
    stopTracking();
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*)
{
    Ptr<MenuItem> item = selected_.get();
    stopTracking();
    if (item)
        item->unselected();
}

void Menu::stopTracking()
{
    tracking_ = false;
    selected_.reset();
}

void Menu::onExit()
{
    // A menu that leaves the stage in mid-touch must not keep an item lit or a finger tracked, or
    // it would refuse touches when it comes back.
    if (MenuItem* item = selected_.get())
        item->unselected();
    stopTracking();
    Layer::onExit();
}

} // namespace engine
