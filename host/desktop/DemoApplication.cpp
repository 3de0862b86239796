/*
 * Builds one scene holding a single DemoLayer and hands it to the shared Director, which drives it
 * from then on. The layer turns touches into coloured squares, keyed by touch id so that several
 * fingers can be followed at once. Leaving and returning to the foreground only stops and restarts
 * the director's animation, and the state of the layer is kept.
 */
#include "desktop/DemoApplication.h"

#include "input/Menu.h"
#include "input/Touch.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"

#include <array>
#include <map>

namespace desktop {

namespace {

using namespace engine;

constexpr std::array<Color4B, 4> kBackdrops = {{
    {24, 28, 48, 255},
    {48, 24, 32, 255},
    {20, 44, 30, 255},
    {44, 40, 20, 255},
}};
constexpr Color4B kButtonUp{210, 180, 90, 255};
constexpr Color4B kButtonDown{250, 230, 150, 255};
constexpr Size kButtonSize{120, 40};
constexpr float kMarkerSide = 24;
constexpr Color4B kMarkerColour{120, 200, 255, 200};

// The whole demo screen: backdrop, button and one marker per finger down.
class DemoLayer : public Layer
{
public:
    bool init() override
    {
        Layer::init();
        backdrop_ = LayerColor::create(kBackdrops[0]);
        addChild(backdrop_, -1);
        auto* button = create<MenuItemSprite>(LayerColor::create(kButtonUp, kButtonSize.width, kButtonSize.height),
                                              LayerColor::create(kButtonDown, kButtonSize.width, kButtonSize.height),
                                              menuCallback(this, &DemoLayer::nextBackdrop));
        addChild(Menu::create({button}));
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        return true;
    }

    void nextBackdrop(Object*)
    {
        // Wraps after the last backdrop: with four colours, index 3 gives (3 + 1) % 4 = 0.
        shown_ = (shown_ + 1) % kBackdrops.size();
        Color4B c = kBackdrops[shown_];
        backdrop_->setColor({c.r, c.g, c.b});
    }

    bool onTouchBegan(Touch* touch) override
    {
        auto* marker = LayerColor::create(kMarkerColour, kMarkerSide, kMarkerSide);
        addChild(marker);
        markers_[touch->getId()] = marker;
        // Must follow the map entry above, since place() finds the marker by touch id.
        place(touch);
        return true;
    }
    void onTouchMoved(Touch* touch) override { place(touch); }
    void onTouchEnded(Touch* touch) override { lift(touch); }
    void onTouchCancelled(Touch* touch) override { lift(touch); }
    // DesktopHost::run leaves its loop once the director is ending.
    void onBackKey() override { Director::shared().end(); }

private:
    void place(Touch* touch)
    {
        // An id without a marker gives a null pointer and nothing moves. Half the side is 12, so a
        // touch at (100, 50) puts the marker at (88, 38).
        if (Node* marker = markers_[touch->getId()].get())
            marker->setPosition(touch->getLocation() - Vec2(kMarkerSide / 2, kMarkerSide / 2));
    }
    void lift(Touch* touch)
    {
        if (Node* marker = markers_[touch->getId()].get())
            marker->removeFromParent();
        // Dropped whether or not the marker still existed, so a later touch with the same id
        // starts afresh.
        markers_.erase(touch->getId());
    }

    LayerColor* backdrop_ = nullptr;
    std::size_t shown_ = 0;
    // Weak, so an entry does not keep its marker alive; hence the null checks in place() and
    // lift().
    std::map<int, Weak<Node>> markers_;
};

} // namespace

bool DemoApplication::launch()
{
    Scene* scene = create<Scene>();
    scene->addChild(create<DemoLayer>());
    Director::shared().runWithScene(scene);
    return true;
}

void DemoApplication::enterBackground() { Director::shared().stopAnimation(); }

void DemoApplication::enterForeground() { Director::shared().startAnimation(); }

} // namespace desktop
