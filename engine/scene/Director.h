#pragma once

#include "core/Geometry.h"
#include "core/Ptr.h"
#include "scene/Scene.h"

#include <vector>

namespace engine {

class Renderer;

// Runs the scene stack and the frame loop. The game steps 60 times a second whatever the display's rate; after
// a stall it drops the lost time instead of leaping ahead.
//
// Scene changes take effect at the end of the frame that asks for them. A scene covered by a pushed one exits
// (its timers and actions wait) and enters again when it is uncovered; a replaced or popped scene exits and is
// cleaned up. A transition scene (a fade) enters the incoming scene at once and lets the outgoing one go at its
// end; a change asked for while it runs cuts it short.
class Director
{
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    static Director& shared();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_.get(); }
    std::size_t getSceneCount() const { return stack_.size(); }
    bool isSceneChanging() const { return next_ != nullptr; }
    // True while a transition runs: touches are held back.
    bool isInTransition() const;

    // The window in points (570 x 320 unless the host says otherwise) and the pixels to a point.
    Size getWinSize() const { return winSize_; }
    void setWinSize(Size size) { winSize_ = size, needsRedraw_ = true; }
    Vec2 getVisibleOrigin() const { return {}; }

    void setRenderer(Renderer* renderer) { renderer_ = renderer, needsRedraw_ = true; }
    Renderer* getRenderer() const { return renderer_; }
    void setClearColor(Color4F color) { clearColor_ = color, needsRedraw_ = true; }

    // One fixed step of game time: actions, timers, scene change, end-of-frame release. No drawing.
    void stepLogic(float dt = kFrameSeconds);
    // Draws the running scene through the renderer (nothing with the null renderer).
    void drawScene();
    // For the host: steps as many fixed frames as the elapsed wall time calls for (at most a few), then draws
    // when the picture may have changed. Returns the number of steps taken.
    int mainLoop(double elapsedSeconds);
    // Whether the last `mainLoop` drew. A frame in which no timer, action, transition or scene change ran and
    // nothing was marked is not drawn again, so that an idle menu or a paused game costs next to nothing; the
    // host then keeps the last picture on screen.
    bool drewLastFrame() const { return drewLastFrame_; }
    // Marks the picture as changed from outside game time (input, a resized or uncovered window): the next
    // `mainLoop` draws.
    void setNeedsRedraw() { needsRedraw_ = true; }

    // The frame loop stops while the application is in the background; on its return the time away is not
    // made up.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Pauses game time (timers and actions) while frames are still drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    unsigned getTotalFrames() const { return frames_; }
    double getTotalSeconds() const { return seconds_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // Asks the host to leave its loop.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    // Ends every scene and empties the release pool: the state of a fresh start, for tests and shutdown.
    void reset();

private:
    void setNextScene();
    // The end of a frame: what was removed or released during it is let go.
    void finishFrame();
    // Ends a running transition at once: its incoming scene becomes the running one.
    void settleTransition();
    // True while game time can move something on screen.
    bool isPictureChanging() const;

    std::vector<Ptr<Scene>> stack_;
    Ptr<Scene> running_;
    Ptr<Scene> next_;
    bool sendCleanup_ = false;
    Size winSize_{570, 320};
    Renderer* renderer_ = nullptr;
    Color4F clearColor_{0, 0, 0, 1};
    double accumulator_ = 0;
    bool animating_ = true;
    bool resync_ = false;
    bool paused_ = false;
    bool displayStats_ = false;
    bool ending_ = false;
    bool needsRedraw_ = true;
    bool drewLastFrame_ = false;
    unsigned frames_ = 0;
    double seconds_ = 0;
};

} // namespace engine
