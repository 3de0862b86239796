-- Builds a small title screen: a backdrop, a banner that slides in and a call-back when it arrives.
local layout = require "layout"

arrivals = {}

local scene = Scene.create()
local layer = Layer.create()
scene:addChild(layer)

local backdrop = LayerColor.create(color4(20, 30, 40, 255))
layer:addChild(backdrop, -1)

local banner = Node.create()
banner:setTag(layout.kBannerTag)
banner:setPosition(layout.offscreenLeft())
banner:setAnchorPoint(0.5, 0.5)
banner.caption = "Tazmel"
layer:addChild(banner, 2)

local slide = Sequence.create(
    DelayTime.create(0.5),
    MoveTo.create(1.0, layout.centre()),
    CallFunc.create(function(node)
        arrivals[#arrivals + 1] = {frame = Director.getTotalFrames(), x = node:getPositionX(), caption = node.caption}
    end))
banner:runAction(slide)
ticks = 0
banner:scheduleScript(function() ticks = ticks + 1 end, 0.25)

scene:registerScriptHandler(function(event, count)
    lastEvent = event .. ":" .. tostring(count)
end)

Director.runWithScene(scene)
