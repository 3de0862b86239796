#pragma once

#include "scene/Scene.h"
#include "script/ScriptFunction.h"

namespace engine {

// A layer whose touches and back key go to Lua functions, for screens that the script builds itself. The touch
// handler gets the phase ("began", "moved", "ended" or "cancelled") and the touch, and claims a touch by
// returning true from "began". Setting a handler switches that input on.
class ScriptLayer : public Layer
{
public:
    void setTouchHandler(ScriptFunction handler);
    void setBackKeyHandler(ScriptFunction handler);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onBackKey() override;

private:
    ScriptFunction touchHandler_;
    ScriptFunction backKeyHandler_;
};

} // namespace engine
