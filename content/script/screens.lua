-- Moving from screen to screen.
local screens = {}

-- How long the fade back to the title lasts, in seconds.
screens.BACK_FADE = 1.0

-- The frame of the last change asked for: a second request in the same frame
-- (a double tap) is dropped. During the fade itself no touch or back key
-- gets through.
local lastChangeFrame = -1

-- Shows `scene`: at once when nothing is on screen yet, otherwise through a
-- black fade of `seconds`. False when the change was dropped.
function screens.show(scene, seconds)
    local frame = Director.getTotalFrames()
    if frame == lastChangeFrame then
        return false
    end
    lastChangeFrame = frame
    if Director.getRunningScene() == nil then
        Director.runWithScene(scene)
    else
        Director.replaceScene(TransitionFade.create(seconds, scene))
    end
    return true
end

-- The menus' background picture across the window: red in the custom-select
-- style, blue otherwise.
function screens.background(customSelect)
    local picture = Sprite.create(customSelect and "red_bg.png" or "blue_bg.png")
    local width = picture:getContentSize().width
    if width > 0 then
        picture:setScaleX(Director.getWinSize().width / width)
    end
    picture:setAnchorPoint(0, 0)
    return picture
end

-- The menus' return button, or a plain one when the menu sheet is not loaded.
function screens.backButton(onPress)
    if SpriteFrameCache.hasSpriteFrame("return_btn") then
        local pressed = Sprite.createWithSpriteFrameName("return_btn")
        pressed:setColor(color3(190, 190, 190))
        return MenuItemSprite.create(Sprite.createWithSpriteFrameName("return_btn"), pressed, onPress)
    end
    return screens.textButton("Back", 64, 30, onPress)
end

-- A button drawn as a coloured panel with a caption.
function screens.textButton(caption, width, height, onPress)
    local function face(r, g, b)
        local panel = LayerColor.create(color4(r, g, b, 230), width, height)
        local label = SystemFontLabel.create(caption, "Sans", 14)
        label:setPosition(width / 2, height / 2)
        panel:addChild(label)
        return panel
    end
    return MenuItemSprite.create(face(40, 70, 150), face(240, 170, 40), onPress)
end

return screens
