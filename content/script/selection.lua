-- The fighter-selection screen. For now a stand-in: it names the chosen mode
-- and offers the way back.
local screens = require "screens"

local selection = {}

-- The modes by number, as the mode menu numbers them.
selection.MODE_NAMES = {
    [0] = "Clone", "Random Deathmatch", "1 VS 1", "3 VS 3",
    "4 VS 4", "2 VS 2", "5 VS 5", "HardCore",
}

-- How long the fade into the selection lasts, in seconds.
local FADE = 1.0
-- The sheets every battle draws from; loaded again before each one.
local BATTLE_SHEETS = {"UI.plist", "Map.plist"}

local function loadBattleSheets()
    for _, sheet in ipairs(BATTLE_SHEETS) do
        if FileUtils.isFileExist(sheet) then
            SpriteFrameCache.addSpriteFramesWithFile(sheet)
        end
    end
end

local function backToTitle()
    Audio.playEffect("Audio/Menu/cancel.ogg")
    backToStartMenu()
end

-- The layer the screen is built on: the game's selection layer when the
-- script can make one (its back key calls backToStartMenu by itself, and
-- leaving it without a battle puts back the cheat level the mode changed),
-- else a plain layer that answers the back key once in the same way.
local function baseLayer()
    if SelectLayer ~= nil then
        return SelectLayer.create()
    end
    local layer = ScriptLayer.create()
    local answered = false
    layer:setBackKeyHandler(function()
        if not answered then
            answered = true
            backToTitle()
        end
    end)
    return layer
end

function selection.scene(mode, customSelect)
    local win = Director.getWinSize()
    local scene = Scene.create()
    local layer = baseLayer()
    scene:addChild(layer)

    layer:addChild(screens.background(customSelect), -1)
    layer:addChild(LayerColor.create(color4(10, 12, 30, 150)), -1)

    local name = selection.MODE_NAMES[mode] or ("mode " .. tostring(mode))
    local lines = {
        {name, 24, win.height - 60},
        {"Fighter selection", 16, win.height - 95},
        {"The fighters are still gathering at the gate.", 13, win.height / 2},
        {"Come back soon!", 13, win.height / 2 - 22},
    }
    for _, line in ipairs(lines) do
        local label = SystemFontLabel.create(line[1], "Sans", line[2])
        label:setPosition(win.width / 2, line[3])
        layer:addChild(label)
    end

    local menu = Menu.create(screens.backButton(backToTitle))
    menu:setPosition(win.width - 38, 65)
    layer:addChild(menu)
    return scene
end

function selection.show(mode, customSelect)
    loadBattleSheets()
    screens.show(selection.scene(mode, customSelect), FADE)
end

return selection
