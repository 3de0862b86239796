-- The title screen: the game's title scene holding the title menu.
local screens = require "screens"

local title = {}

function title.scene()
    local scene = GameScene.create()
    local menu = StartMenu.create()
    -- Esc (the back key) asks whether to quit, as the exit button does.
    menu:setBackKeyEnabled(true)
    scene:addChild(menu)
    return scene
end

-- Shows the title, through a fade when another screen is showing.
function title.show()
    screens.show(title.scene(), screens.BACK_FADE)
end

return title
