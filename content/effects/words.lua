-- Word pop-ups (the font-effect batch): a short shout in a comic burst.
local list = require('sheetlist')()

local words = {
  brelvoza = { 'CRUSH!', 'ff5a3c' }, kurae = { 'TAKE THIS!', 'ffc23d' }, dbtx = { 'DOUBLE!', '38c8ff' },
  ka = { 'HA!', 'ff7a3c' }, morvissa = { 'BREAK!', 'c080ff' }, pelvor = { 'BLAZE!', 'ff4830' }, kaihou = { 'RELEASE!', '52ffd0' },
}
local names = {}
for k in pairs(words) do names[#names + 1] = k end
table.sort(names)
for _, name in ipairs(names) do
  local word, colour = words[name][1], words[name][2]
  local size = 18
  list.add(name, math.max(60, text_width(word, size) + 24), 40, function(w, h)
    T(w / 2, h / 2, 0, 1, h / w, function() F(star(0, 0, w / 2 - 2, w / 2 - 10, 9, .2, 0), mix(colour, "ffffff", .5), .35) end)
    text(word, w / 2, h / 2 + size * .35, size, 'fffbe0', { bottom = colour, outline = 5 })
  end)
end

sheet 'Effects/FontEffect.plist' { frames = list.frames }
