-- The fighter-selection screen: every fighter in pages of portraits, the
-- chosen one large with its name, skills and record, the coin total, a
-- random pick, teammate picks in the custom-select style, start and back.
-- Every fighter is free to choose.
local screens = require "screens"

local selection = {}

-- The modes by number, as the mode menu numbers them.
selection.MODE_NAMES = {
    [0] = "Clone", "Random Deathmatch", "1 VS 1", "3 VS 3",
    "4 VS 4", "2 VS 2", "5 VS 5", "HardCore",
}

-- Teammates the player may pick in each mode, by mode number.
local TEAMMATES = {[0] = 0, 0, 0, 2, 3, 1, 4, 2}

-- How long the fade into the selection lasts, in seconds.
local FADE = 1.0
-- The sheets every battle draws from; loaded again before each one.
local BATTLE_SHEETS = {"UI.plist", "Map.plist"}

-- The grid of portraits: columns, rows, the size of a cell and where the
-- grid's top left corner stands.
local COLUMNS, ROWS = 5, 3
local CELL = 52
local GRID_LEFT, GRID_TOP = 24, 262
local PER_PAGE = COLUMNS * ROWS
-- The chosen fighter's panel on the right.
local PANEL_X = 452
local PORTRAIT_SCALE = 2
local SKILL_ICONS = 3
local SKILL_STEP = 34

local TEXT_FONT = "Sans"

local function loadBattleSheets()
    for _, sheet in ipairs(BATTLE_SHEETS) do
        if FileUtils.isFileExist(sheet) then
            SpriteFrameCache.addSpriteFramesWithFile(sheet)
        end
    end
end

local function fighterSheet(name)
    return string.format("Unit/Ninja/%s/%s.plist", name, name)
end

-- A picture of that frame, or an empty sprite when no loaded sheet has it.
local function frameOrEmpty(name)
    if SpriteFrameCache.hasSpriteFrame(name) then
        return Sprite.createWithSpriteFrameName(name)
    end
    return Sprite.create()
end

local function label(text, size, x, y)
    local line = SystemFontLabel.create(text, TEXT_FONT, size)
    line:setPosition(x, y)
    return line
end

-- A record time in whole seconds as minutes and seconds; "-" when none.
local function formatBest(text)
    local seconds = tonumber(text)
    if seconds == nil or seconds <= 0 then
        return "-"
    end
    return string.format("%d:%02d", math.floor(seconds / 60), seconds % 60)
end

function selection.scene(mode, customSelect)
    local win = Director.getWinSize()
    local names = SelectLayer.getFighterNames()
    local pages = math.max(1, math.ceil(#names / PER_PAGE))
    local teamSize = customSelect and (TEAMMATES[mode] or 0) or 0

    local state = {page = 1, chosen = names[1], team = {}, loaded = {}}

    local scene = Scene.create()
    local layer = SelectLayer.create()
    scene:addChild(layer)
    layer:addChild(screens.background(customSelect), -2)
    layer:addChild(LayerColor.create(color4(10, 12, 30, 140)), -1)

    local modeName = selection.MODE_NAMES[mode] or ("mode " .. tostring(mode))
    layer:addChild(label(modeName .. " - choose your fighter", 15, 170, win.height - 20))
    local coins = label("Coins: " .. tostring(KTools.readCoinFromSQL()), 13, win.width - 70, win.height - 20)
    layer:addChild(coins)
    local pageLabel = label("", 12, GRID_LEFT + COLUMNS * CELL / 2, 62)
    layer:addChild(pageLabel)

    -- The chosen fighter's panel.
    local panel = Node.create()
    layer:addChild(panel)
    local teamLabel = label("", 11, PANEL_X, 48)
    layer:addChild(teamLabel)

    local function releasePages()
        for sheet in pairs(state.loaded) do
            SpriteFrameCache.removeSpriteFramesFromFile(sheet)
        end
        state.loaded = {}
    end

    local function ensureSheet(name)
        local sheet = fighterSheet(name)
        if not state.loaded[sheet] and FileUtils.isFileExist(sheet) then
            SpriteFrameCache.addSpriteFramesWithFile(sheet)
            state.loaded[sheet] = true
        end
    end

    local function showTeam()
        if teamSize == 0 then
            teamLabel:setString("")
            return
        end
        local picked = #state.team > 0 and table.concat(state.team, ", ") or "drawn at random"
        teamLabel:setString(string.format("Team (%d/%d): %s", #state.team, teamSize, picked))
    end

    local function showChosen()
        panel:removeAllChildren()
        local name = state.chosen
        ensureSheet(name)
        local portrait = frameOrEmpty(name .. "_select.png")
        portrait:setScale(PORTRAIT_SCALE)
        portrait:setPosition(PANEL_X, 220)
        panel:addChild(portrait)
        panel:addChild(label(name, 16, PANEL_X, 170))
        for i = 1, SKILL_ICONS do
            local icon = frameOrEmpty(string.format("%s_skill%d.png", name, i))
            icon:setPosition(PANEL_X + (i - 2) * SKILL_STEP, 138)
            panel:addChild(icon)
        end
        local record = string.format("Wins %d   Losses %d   Best %s",
            KTools.readWinNumFromSQL(name), KTools.readLoseNumFromSQL(name),
            formatBest(KTools.readRecordTimeFromSQL(name)))
        panel:addChild(label(record, 11, PANEL_X, 110))
    end

    local function choose(name)
        Audio.playEffect("Audio/Menu/select.ogg")
        state.chosen = name
        showChosen()
    end

    -- The screen's own controls sit together; the way back stands apart.
    local controls = Node.create()
    layer:addChild(controls)

    -- The grid of the current page.
    local grid = Menu.create()
    grid:setPosition(0, 0)
    controls:addChild(grid)
    local function showPage()
        grid:removeAllChildren()
        local first = (state.page - 1) * PER_PAGE
        for slot = 0, PER_PAGE - 1 do
            local name = names[first + slot + 1]
            if name == nil then
                break
            end
            ensureSheet(name)
            local face = frameOrEmpty(name .. "_select.png")
            local pressed = frameOrEmpty(name .. "_select.png")
            pressed:setColor(color3(190, 190, 190))
            local item = MenuItemSprite.create(face, pressed, function() choose(name) end)
            local column, row = slot % COLUMNS, math.floor(slot / COLUMNS)
            item:setPosition(GRID_LEFT + (column + 0.5) * CELL, GRID_TOP - (row + 0.5) * CELL)
            grid:addChild(item)
        end
        pageLabel:setString(string.format("Page %d / %d", state.page, pages))
    end

    local function turn(by)
        Audio.playEffect("Audio/Menu/select.ogg")
        state.page = (state.page - 1 + by) % pages + 1
        showPage()
    end

    local function randomPick()
        choose(names[Engine.rand() % #names + 1])
    end

    local function addTeammate()
        if #state.team >= teamSize then
            state.team = {}
        end
        state.team[#state.team + 1] = state.chosen
        Audio.playEffect("Audio/Menu/select.ogg")
        showTeam()
    end

    local started = false
    local function start()
        if started then
            return
        end
        started = true
        layer:setSelectHero(state.chosen)
        local setters = {layer.setCom1Select, layer.setCom2Select, layer.setCom3Select, layer.setCom4Select}
        for i, name in ipairs(state.team) do
            setters[i](layer, name)
        end
        layer:setSelectList(names)
        releasePages()
        loadBattleSheets()
        layer:onGameStart()
    end

    local function back()
        if started then
            return
        end
        started = true
        Audio.playEffect("Audio/Menu/cancel.ogg")
        releasePages()
        backToStartMenu()
    end

    local buttons = Menu.create()
    buttons:setPosition(0, 0)
    controls:addChild(buttons)
    local row = {
        {"<", 40, 62, 30, function() turn(-1) end},
        {">", 40, 250, 30, function() turn(1) end},
        {"Random", 70, PANEL_X - 80, 80, randomPick},
        {"Start", 70, PANEL_X, 80, start},
    }
    if teamSize > 0 then
        row[#row + 1] = {"+ Team", 70, PANEL_X + 80, 80, addTeammate}
    end
    for _, button in ipairs(row) do
        local item = screens.textButton(button[1], button[2], 26, button[5])
        item:setPosition(button[3], button[4])
        buttons:addChild(item)
    end

    local backMenu = Menu.create(screens.backButton(back))
    backMenu:setPosition(win.width - 38, 24)
    layer:addChild(backMenu)

    showPage()
    showChosen()
    showTeam()
    return scene
end

function selection.show(mode, customSelect)
    loadBattleSheets()
    screens.show(selection.scene(mode, customSelect), FADE)
end

return selection
