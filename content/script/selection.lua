-- The fighter-selection screen: every fighter in pages of portraits, the
-- chosen one large with its name, skills and record, the coin total, a
-- random pick, teammate picks in the custom-select style, start and back.
-- Every fighter is free to choose.
local screens = require "screens"

local selection = {}

-- The modes by number, as the mode menu numbers them, named as its cards name them.
selection.MODE_NAMES = {
    [0] = "Mirror Match", "Random Brawl", "1 VS 1", "3 VS 3",
    "4 VS 4", "2 VS 2", "5 VS 5", "Hard Core",
}

-- Teammates the player may pick in each mode, by mode number.
local TEAMMATES = {[0] = 0, 0, 0, 2, 3, 1, 4, 2}

-- How long the fade into the selection lasts, in seconds.
local FADE = 1.0
-- The sheets every battle draws from; loaded again before each one.
local BATTLE_SHEETS = {"UI.plist", "Map.plist"}

-- The screen's sheet, loaded with it and let go of when it is left.
local SHEET = "Select.plist"

-- The grid of portraits on the left board: columns, rows, the distance
-- between cells and where the grid's top left corner stands; the page bar
-- under it.
local COLUMNS, ROWS = 5, 3
local CELL = 56
local GRID_LEFT, GRID_TOP = 18, 272
local PER_PAGE = COLUMNS * ROWS
local PORTRAIT_SCALE = 1.25
local PAGE_Y, PREV_X, NEXT_X, DOTS_X, DOT_STEP = 65, 40, 276, 158, 14
-- The boards' lower left corners.
local LEFT_BOARD, RIGHT_BOARD = {10, 44}, {322, 44}
-- The chosen fighter on the right board: the half figure on its stage, and
-- the column beside it with the name, skills, record and team.
local FIGURE_X, FIGURE_Y = 389, 186
local COLUMN_X = 501
local NAME_Y, SKILLS_Y, RECORD_Y = 254, 222, 180
local SKILL_ICONS, SKILL_STEP, SKILL_SCALE = 3, 30, 0.7
local RECORD_STEP = 18.7
local TEAM_Y, TEAM_LABEL_Y = 130, 108
local START_AT, RANDOM_AT = {496, 66}, {378, 66}
-- The title ribbon and the plates beside it.
local TOP_Y, TITLE_X, MODE_X, COINS_X = 300, 140, 330, 505
local NAME_WIDTH = 92

local BIG_FONT = "Fonts/1.fnt"
local SMALL_FONT = "Fonts/arial.fnt"
local NAME_SCALE = 0.3
local GOLD = {255, 226, 140}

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

local function placed(node, x, y, anchorX, anchorY)
    node:setPosition(x, y)
    if anchorX then
        node:setAnchorPoint(anchorX, anchorY)
    end
    return node
end

-- Outlined text in one of the game's bitmap fonts.
local function text(line, font, x, y, scale)
    local label = BitmapFontLabel.create(line, font)
    label:setScale(scale or 1)
    return placed(label, x, y)
end

-- A button of two frames, the second one pressed.
local function button(frame, onPress)
    return MenuItemSprite.create(frameOrEmpty(frame .. ".png"), frameOrEmpty(frame .. "2.png"), onPress)
end

-- A record time in whole seconds as minutes and seconds; "-" when none.
local function formatBest(stored)
    local seconds = tonumber(stored)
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

    local function ensureSheet(sheet)
        if not state.loaded[sheet] and FileUtils.isFileExist(sheet) then
            SpriteFrameCache.addSpriteFramesWithFile(sheet)
            state.loaded[sheet] = true
        end
    end
    ensureSheet(SHEET)

    local scene = Scene.create()
    local layer = SelectLayer.create()
    scene:addChild(layer)
    layer:addChild(screens.background(customSelect), -2)
    layer:addChild(LayerColor.create(color4(10, 12, 30, 110)), -1)
    layer:addChild(placed(frameOrEmpty("select_board_l.png"), LEFT_BOARD[1], LEFT_BOARD[2], 0, 0))
    layer:addChild(placed(frameOrEmpty("select_board_r.png"), RIGHT_BOARD[1], RIGHT_BOARD[2], 0, 0))

    layer:addChild(placed(frameOrEmpty("select_title.png"), TITLE_X, TOP_Y))
    layer:addChild(placed(frameOrEmpty("select_plate.png"), MODE_X, TOP_Y))
    local modeName = selection.MODE_NAMES[mode] or ("mode " .. tostring(mode))
    layer:addChild(text(modeName, SMALL_FONT, MODE_X, TOP_Y))
    local coinPlate = placed(frameOrEmpty("select_coins.png"), COINS_X, TOP_Y)
    layer:addChild(coinPlate)
    local coins = text(tostring(KTools.readCoinFromSQL()), SMALL_FONT, COINS_X + 8, TOP_Y)
    layer:addChild(coins)

    -- The chosen fighter's side of the screen, rebuilt on every choice.
    local panel = Node.create()
    layer:addChild(panel)
    local teamLabel = text("", SMALL_FONT, COLUMN_X, TEAM_LABEL_Y)
    layer:addChild(teamLabel)

    local function releasePages()
        for sheet in pairs(state.loaded) do
            SpriteFrameCache.removeSpriteFramesFromFile(sheet)
        end
        state.loaded = {}
    end

    local function showTeam()
        if teamSize == 0 then
            teamLabel:setString("")
            return
        end
        teamLabel:setString(string.format("Team %d / %d", #state.team, teamSize))
    end

    local function showChosen()
        panel:removeAllChildren()
        local name = state.chosen
        ensureSheet(fighterSheet(name))
        -- The half figure when the result sheet is there, else the portrait, large.
        local figure
        if SpriteFrameCache.hasSpriteFrame(name .. "_half.png") then
            figure = Sprite.createWithSpriteFrameName(name .. "_half.png")
        else
            figure = frameOrEmpty(name .. "_select.png")
            figure:setScale(3)
        end
        panel:addChild(placed(figure, FIGURE_X, FIGURE_Y))

        panel:addChild(placed(frameOrEmpty("select_name.png"), COLUMN_X, NAME_Y))
        local title = text(name, BIG_FONT, COLUMN_X, NAME_Y + 1, NAME_SCALE)
        local width = title:getContentSize().width * NAME_SCALE
        if width > NAME_WIDTH then
            title:setScale(NAME_SCALE * NAME_WIDTH / width)
        end
        panel:addChild(title)
        for i = 1, SKILL_ICONS do
            local icon = frameOrEmpty(string.format("%s_skill%d.png", name, i))
            icon:setScale(SKILL_SCALE)
            panel:addChild(placed(icon, COLUMN_X + (i - 2) * SKILL_STEP, SKILLS_Y))
        end

        panel:addChild(placed(frameOrEmpty("select_record.png"), COLUMN_X, RECORD_Y))
        local rows = {
            {"Wins", tostring(KTools.readWinNumFromSQL(name))},
            {"Losses", tostring(KTools.readLoseNumFromSQL(name))},
            {"Best", formatBest(KTools.readRecordTimeFromSQL(name))},
        }
        for i, row in ipairs(rows) do
            local y = RECORD_Y + (2 - i) * RECORD_STEP
            local key = text(row[1], SMALL_FONT, COLUMN_X - 42, y)
            key:setAnchorPoint(0, 0.5)
            key:setColor(color3(GOLD[1], GOLD[2], GOLD[3]))
            panel:addChild(key)
            panel:addChild(placed(text(row[2], SMALL_FONT, COLUMN_X + 42, y), COLUMN_X + 42, y, 1, 0.5))
        end
    end

    -- The screen's own controls sit together; the way back stands apart.
    local controls = Node.create()
    layer:addChild(controls)

    -- The grid of the current page, the chosen fighter's ring and the teammates' badges over it.
    local grid = Menu.create()
    grid:setPosition(0, 0)
    controls:addChild(grid)
    local marks = Node.create()
    controls:addChild(marks)
    local dots = Node.create()
    controls:addChild(dots)

    local function cellAt(slot)
        local column, row = slot % COLUMNS, math.floor(slot / COLUMNS)
        return GRID_LEFT + (column + 0.5) * CELL, GRID_TOP - (row + 0.5) * CELL
    end

    local function showMarks()
        marks:removeAllChildren()
        local first = (state.page - 1) * PER_PAGE
        for slot = 0, PER_PAGE - 1 do
            local name = names[first + slot + 1]
            if name == nil then
                break
            end
            local x, y = cellAt(slot)
            if name == state.chosen then
                marks:addChild(placed(frameOrEmpty("select_cell_on.png"), x, y))
            end
            for _, mate in ipairs(state.team) do
                if mate == name then
                    marks:addChild(placed(frameOrEmpty("select_mate.png"), x + 18, y + 18))
                    break
                end
            end
        end
    end

    local function choose(name)
        Audio.playEffect("Audio/Menu/select.ogg")
        state.chosen = name
        showChosen()
        showMarks()
    end

    local function cell(name, dim)
        local socket = frameOrEmpty("select_cell.png")
        local face = frameOrEmpty(name .. "_select.png")
        face:setScale(PORTRAIT_SCALE)
        local size = socket:getContentSize()
        socket:addChild(placed(face, size.width / 2, size.height / 2))
        if dim then
            socket:setColor(color3(190, 190, 190))
            face:setColor(color3(190, 190, 190))
        end
        return socket
    end

    local function showPage()
        grid:removeAllChildren()
        local first = (state.page - 1) * PER_PAGE
        for slot = 0, PER_PAGE - 1 do
            local name = names[first + slot + 1]
            if name == nil then
                break
            end
            ensureSheet(fighterSheet(name))
            local item = MenuItemSprite.create(cell(name, false), cell(name, true), function() choose(name) end)
            grid:addChild(placed(item, cellAt(slot)))
        end
        dots:removeAllChildren()
        for page = 1, pages do
            local dot = frameOrEmpty(page == state.page and "select_dot_on.png" or "select_dot.png")
            dots:addChild(placed(dot, DOTS_X + (page - (pages + 1) / 2) * DOT_STEP, PAGE_Y))
        end
        showMarks()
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
        showMarks()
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
        {"select_prev", PREV_X, PAGE_Y, function() turn(-1) end},
        {"select_next", NEXT_X, PAGE_Y, function() turn(1) end},
        {"select_random", RANDOM_AT[1], RANDOM_AT[2], randomPick},
        {"select_start", START_AT[1], START_AT[2], start},
    }
    if teamSize > 0 then
        row[#row + 1] = {"select_team", COLUMN_X, TEAM_Y, addTeammate}
    end
    for _, entry in ipairs(row) do
        local item
        if SpriteFrameCache.hasSpriteFrame(entry[1] .. ".png") then
            item = button(entry[1], entry[4])
        else
            item = screens.textButton(entry[1], 70, 26, entry[4])
        end
        buttons:addChild(placed(item, entry[2], entry[3]))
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
