#pragma once

#include "core/Ptr.h"
#include "scene/Node.h"

#include <functional>
#include <vector>

namespace engine {

// One button of a menu: a node that the menu lights up while a finger is on it (`selected`) and that runs its
// call-back, with itself as the sender, when the finger lifts on it. A program may also show an item selected or
// unselected on its own; that is how a switch shows its two states. A disabled item takes no touches.
class MenuItem : public Node
{
public:
    using Callback = std::function<void(Object* sender)>;

    bool init() override;
    bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the call-back when the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Where a touch lands on the item: its content box in its own points.
    bool containsTouch(Vec2 worldLocation) const;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// A call-back that calls a member function of a target for as long as the target lives; once it is gone the
// call-back does nothing. The menu does not keep its targets alive.
template<class T> MenuItem::Callback menuCallback(T* target, void (T::*method)(Object*))
{
    Weak<T> weak = target;
    return [weak, method](Object* sender) {
        if (T* object = weak.get())
            (object->*method)(sender);
    };
}

// A menu item drawn with nodes (usually sprites): a normal picture, and optionally a selected and a disabled one.
// A missing selected or disabled picture shows the normal one. The item takes its size from the normal picture.
class MenuItemSprite : public MenuItem
{
public:
    bool init() override;
    bool init(Node* normal, Node* selected, Callback callback);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selectedImage_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void swapImage(Ptr<Node>& slot, Node* image);
    // Shows the one picture that the item's state calls for.
    void updateImages();

    Ptr<Node> normal_;
    Ptr<Node> selectedImage_;
    Ptr<Node> disabled_;
};

// An item that steps through a list of items each time it is touched and shows the current one: an on/off
// switch is a toggle of two. The call-back runs after the step, so it reads the new index.
class MenuItemToggle : public MenuItem
{
public:
    bool init() override;
    bool init(std::vector<MenuItem*> items, Callback callback);

    void addSubItem(MenuItem* item);
    const std::vector<Ptr<MenuItem>>& getSubItems() const { return items_; }
    void setSelectedIndex(std::size_t index);
    std::size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<Ptr<MenuItem>> items_;
    std::size_t index_ = 0;
};

} // namespace engine
