-- Settings kept in the user defaults.
local settings = {}

-- Set once the game has been started on this device.
settings.LAUNCHED_KEY = "hasLaunchedBefore"

-- Music and voices start switched on; afterwards they stay as the player
-- left them on the pause screen.
function settings.applyFirstLaunch()
    if UserDefaults.getBoolForKey(settings.LAUNCHED_KEY) then
        return false
    end
    UserDefaults.setBoolForKey("isBGM", true)
    UserDefaults.setBoolForKey("isVoice", true)
    UserDefaults.setBoolForKey(settings.LAUNCHED_KEY, true)
    return true
end

return settings
