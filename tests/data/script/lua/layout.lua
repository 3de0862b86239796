-- Where the title screen puts things, in points of the window.
local layout = {kBannerTag = 7}

function layout.centre()
    local win = Director.getWinSize()
    return vec2(win.width / 2, win.height / 2)
end

function layout.offscreenLeft()
    return -100, Director.getWinSize().height / 2
end

return layout
