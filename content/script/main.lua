-- The game's start-up: prepares the save file and the first-launch settings,
-- defines the four functions the game calls back, and shows the title.
local settings = require "settings"
local title = require "title"
local selection = require "selection"

-- The cheat level the game plays at; the modes that force another put this
-- one back afterwards.
local CHEATS = 0

KTools.initTableInDB()
settings.applyFirstLaunch()
StartMenu.setCheats(CHEATS)

-- A mode was chosen on the mode menu: the game calls this before the mode
-- starts up, with the mode's number (0 to 7) and the custom-select flag.
function enterSelectLayer(mode, customSelect)
    selection.show(mode, customSelect)
end

-- The back key on the selection screen.
function backToStartMenu()
    title.show()
end

-- The back key on the credits page.
function CreditsLayer_BackToStartMenu()
    title.show()
end

-- A battle was left from its result screen.
function onGameOver()
    title.show()
end

title.show()
