-- Stands in for the start-up script: notes each call the screens make.
function enterSelectLayer(mode, customSelect)
    Probe.note("enterSelectLayer " .. mode .. " " .. tostring(customSelect))
end

function backToStartMenu()
    Probe.note("backToStartMenu")
end

function CreditsLayer_BackToStartMenu()
    Probe.note("CreditsLayer_BackToStartMenu")
end

function onGameOver()
    Probe.note("onGameOver")
end
