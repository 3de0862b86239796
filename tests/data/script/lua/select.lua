-- A mode menu: two buttons drawn with colour layers; the second fades over to the next screen.
picked = {}
swipes = {}

local function button(tag, name, onPick)
    local normal = LayerColor.create(color4(200, 40, 40), 80, 20)
    local lit = LayerColor.create(color4(255, 220, 0), 80, 20)
    local item = MenuItemSprite.create(normal, lit, function(sender)
        picked[#picked + 1] = name .. ":" .. sender:getTag()
        if onPick then onPick() end
    end)
    item:setTag(tag)
    return item
end

function buildModeMenu()
    local scene = Scene.create()
    local layer = Layer.create()
    local menu = Menu.create(
        button(1, "Arcade"),
        button(2, "Training", function()
            Director.replaceScene(TransitionFade.create(1.25, Scene.create()))
        end))
    menu:alignItemsVertically()
    menu:setTag(1)
    layer:addChild(menu)
    scene:addChild(layer)

    -- Swipes and the back key, for the whole screen behind the menu.
    local input = ScriptLayer.create()
    input:setTouchHandler(function(phase, touch)
        local at = touch:getLocation()
        swipes[#swipes + 1] = string.format("%s %d,%d", phase, at.x, at.y)
        return at.x < 100
    end)
    input:setBackKeyHandler(function() backPressed = (backPressed or 0) + 1 end)
    scene:addChild(input, -1)
    return scene
end

Director.runWithScene(buildModeMenu())
