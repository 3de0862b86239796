-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- The interface recipe: a dark edge, a gold bevel, a radial fill, a gloss,
-- and a shaded glyph; all text outlined. Units are points, y down.
local ui = {}

ui.EDGE = '1b1226'
ui.BEVEL = { 'fff0b0', 'd08a28' }

local function lighter(c) return mix(c, 'ffffff', .35) end
local function darker(c) return mix(c, '1b1226', .45) end
ui.lighter, ui.darker = lighter, darker

-- A round button face centred at (cx, cy).
function ui.disc(cx, cy, r, fill, bevel)
  F(O(cx, cy + .8, r + .6), ui.EDGE, .5)
  F(O(cx, cy, r), ui.EDGE)
  if bevel ~= false then F(O(cx, cy, r - 1.1), lin(0, cy - r, 0, cy + r, ui.BEVEL[1], ui.BEVEL[2])) end
  local k = bevel == false and r - 1.2 or r - 2.5
  F(O(cx, cy, k), rad(cx - r * .3, cy - r * .35, r * 1.7, lighter(fill), fill, darker(fill)))
  F(O(cx, cy - k * .45, k * .72, k * .38), 'ffffff', .22)
end

-- A rounded panel.
function ui.panel(x, y, w, h, r, fill, bevel)
  F(B(x, y + .8, w, h, r), ui.EDGE, .5)
  F(B(x, y, w, h, r), ui.EDGE)
  local i = 1.1
  if bevel ~= false then
    F(B(x + i, y + i, w - 2 * i, h - 2 * i, r - i), lin(0, y, 0, y + h, ui.BEVEL[1], ui.BEVEL[2]))
    i = 2.3
  end
  F(B(x + i, y + i, w - 2 * i, h - 2 * i, math.max(.5, r - i)),
    rad(x + w * .35, y + h * .2, math.max(w, h) * .9, lighter(fill), fill, darker(fill)))
  F(B(x + i + 1, y + i + .5, w - 2 * i - 2, (h - 2 * i) * .42, math.max(.5, r - i - 1)), 'ffffff', .16)
end

-- A gauge fill: a bright top, a deeper bottom, a highlight line.
function ui.fill(x, y, w, h, colour)
  F(B(x, y, w, h, h / 2), lin(0, y, 0, y + h, lighter(colour), colour, darker(colour)))
  F(B(x + 1, y + h * .18, w - 2, h * .3, h * .15), 'ffffff', .35)
end

-- A glyph is drawn over the figure shader without the rim, centred at (cx, cy), size s.
local function glyph(fn) return function(cx, cy, s, ...) local a = { ... }; T(cx, cy, 0, s / 24, function() fn(unpack(a)) end) end end

ui.sword = glyph(function(k)
  P('-2.6,8,0 -3,-14,0 0,-20,0 3,-14,0 2.6,8,0', k or 'e8f2ff', 1.4, function() F(B(-4, -22, 4, 32), '9fb4d8') end, { line = .5 })
  P('-8,7,-10 8,7,10 6,10,0 -6,10,0', GOLD, 1, nil, { line = .5 })
  rod('0,11 0,17', '6a3c20', 2.6)
  P(O(0, 18.5, 2.2), GOLD, .8, nil, { line = .4 })
end)

ui.potion = glyph(function(k)
  P('-3,-14,0 3,-14,0 3,-8 10,0 8,10 -8,10 -10,0 -3,-8,0', 'e8f8ff', 1.2, function()
    F(B(-11, -2, 22, 14), k or 'ff3a5a')
    F(O(4, -1, 1.6, 3), 'ffffff')
  end, { line = .5 })
  P(B(-4, -17, 8, 4, 1), 'c08040', .6, nil, { line = .4 })
end)

ui.boot = glyph(function(k)
  P('-6,-14,0 4,-14,0 4,2 12,6 12,12,0 -7,12,0', k or 'a0643c', 2, function() F(B(-8, 9, 22, 4), '5a3420') end, { line = .5 })
  P('-7,-16,-10 5,-16,10 5,-11,0 -7,-11,0', GOLD, 1, nil, { line = .4 })
  P(leaf(-6, -10, -14, -16, 20), 'ffffff', .8, nil, { line = .4 })
end)

ui.ring = glyph(function(k)
  rod(O(0, 4, 9), GOLD, 3.2)
  P('-6,-6,0 0,-14,0 6,-6,0 0,0,0', k or 'ff3c8c', 2, function() F('0,-14,0 6,-6,0 0,0,0', 'ffffff', .25) end, { line = .5 })
end)

ui.plus = glyph(function(k)
  P('-3,-11,0 3,-11,0 3,-3,0 11,-3,0 11,3,0 3,3,0 3,11,0 -3,11,0 -3,3,0 -11,3,0 -11,-3,0 -3,-3,0', k or 'e8e0f8', 1.4, nil, { line = .5 })
end)

ui.skull = glyph(function(k)
  P('-10,-2 -8,-12 0,-15 8,-12 10,-2 6,4,0 6,10,0 -6,10,0 -6,4,0', k or 'f4f0ea', 2, function()
    F(O(-4, -3, 3, 3.4), '2a2040'); F(O(4, -3, 3, 3.4), '2a2040'); F('0,1,0 1.6,4,0 -1.6,4,0', '2a2040')
  end, { line = .5 })
end)

ui.swords = glyph(function(k)
  T(0, 0, -40, function() ui.sword(0, 0, 20, k) end)
  T(0, 0, 40, function() ui.sword(0, 0, 20, k) end)
end)

ui.coin = glyph(function()
  P(O(0, 0, 11), GOLD, 2.4, function() L(O(0, 0, 7.5), 'b07010', 1.4, .8) end, { line = .6 })
  P(star(0, 0, 5, 2, 4), 'fff4c0', .6, nil, { line = .3, cast = 0 })
end)

ui.tower = glyph(function(k)
  P('-8,12,0 -7,-6,0 7,-6,0 8,12,0', k or 'd8d4e8', 2, function()
    for _, y in ipairs { -1, 5 } do L({ { -8, y }, { 8, y } }, '9890b0', .6) end
    F(B(-2.5, 5, 5, 7, 2.5), '6a4028')
  end, { line = .5 })
  P('-10,-6,0 -10,-12,0 -6,-12,0 -6,-9,0 -2,-9,0 -2,-12,0 2,-12,0 2,-9,0 6,-9,0 6,-12,0 10,-12,0 10,-6,0', k or 'e8e4f4', 1.2, nil, { line = .5 })
end)

ui.star = glyph(function(k) P(star(0, 0, 12, 5, 4), k or 'ffffff', 1.6, nil, { line = .5 }) end)

ui.chevrons = glyph(function(k)
  for _, x in ipairs { -6, 2 } do P({ { x - 4, -9, 0 }, { x + 5, 0, 0 }, { x - 4, 9, 0 }, { x - 8, 9, 0 }, { x + 1, 0, 0 }, { x - 8, -9, 0 } }, k or 'e8e0ff', 1, nil, { line = .5 }) end
end)

ui.pause = glyph(function(k)
  P(B(-7, -9, 5, 18, 1.5), k or 'ffffff', 1, nil, { line = .5 })
  P(B(2, -9, 5, 18, 1.5), k or 'ffffff', 1, nil, { line = .5 })
end)

-- A pill button with a label; pressed buttons sink and darken.
function ui.button(w, h, label, colour, pressed, size)
  local dy = pressed and 1 or 0
  ui.panel(1, 1 + dy, w - 2, h - 2 - dy, (h - 2) / 2, pressed and darker(colour) or colour)
  if label then text(label, w / 2, h / 2 + (size or h * .36) * .36 + dy, size or h * .42, 'ffffff', { bottom = 'f0e4c0' }) end
end

-- A ribbon banner with swallow-tail ends and a label.
function ui.banner(w, h, label, colour, size)
  local tail = h * .5
  for _, m in ipairs { 1, -1 } do
    T(w / 2, 0, 0, m, 1, function()
      F({ { w / 2 - tail * 2, h * .25, 0 }, { w / 2, h * .25, 0 }, { w / 2 - tail * .6, h * .62, 0 }, { w / 2, h, 0 }, { w / 2 - tail * 2, h, 0 } }, darker(colour))
    end)
  end
  ui.panel(tail, 0, w - 2 * tail, h * .82, 4, colour)
  text(label, w / 2, h * .41 + (size or h * .4) * .36, size or h * .42, 'ffffff', { bottom = 'ffe8a0' })
end

-- A title plate: a gold-edged panel with big outlined text.
function ui.title(w, h, label, colour)
  ui.panel(0, 0, w, h, h * .3, colour or '5a3a9a')
  text(label, w / 2, h / 2 + h * .17, h * .5, 'fff8d0', { bottom = 'ffc23d' })
end

-- A round toggle: the glyph drawn by fn, greyed and struck through when off.
function ui.toggle(w, h, on, fn)
  ui.disc(w / 2, h / 2, math.min(w, h) / 2 - .5, on and '3aa860' or '5a5470')
  fn(w / 2, h / 2, math.min(w, h) * .62)
  if not on then L({ { w * .25, h * .75 }, { w * .75, h * .25 } }, 'ff4848', 3) end
end

-- A soft white cloud of four puffs (120 x 48 points).
function ui.cloud(w, h)
  for _, p in ipairs { { 30, 30, 20 }, { 58, 22, 24 }, { 88, 30, 18 }, { 60, 34, 26 } } do
    P(puff(p[1] * w / 120, p[2] * h / 48, p[3], p[3] * .7, 9, 26, p[1]), 'ffffff', p[3] * .3, nil, { line = 0, lit = 0, tint = 'd6e0fa' })
  end
end

-- Big outlined words for banners and pop-ups.
function ui.shout(w, h, label, top, bottom, size)
  text(label, w / 2, h / 2 + (size or h * .5) * .36, size or h * .5, top, { bottom = bottom, outline = (size or h * .5) * .3 })
end

ui.note = glyph(function(k)
  P('-6,8 -2,4 2,6 2,-12,0 10,-14,0 10,-10,0 4,-8,0 4,8 0,12 -6,12', k or 'ffffff', 1, nil, { line = .5 })
end)
ui.speaker = glyph(function(k)
  P('-10,-4,0 -4,-4,0 4,-11,0 4,11,0 -4,4,0 -10,4,0', k or 'ffffff', 1, nil, { line = .5 })
  L('8,-6,20 8,6,0', k or 'ffffff', 2)
end)
ui.box = glyph(function(k)
  P('-10,-6,0 10,-6,0 10,10,0 -10,10,0', k or 'e8c070', 1.6, function() L('-10,0 10,0', '8a5a20', 1) end, { line = .5 })
  P('-11,-10,0 11,-10,0 11,-5,0 -11,-5,0', k or 'f0d090', 1, nil, { line = .5 })
end)
ui.cross = glyph(function(k)
  P('-9,-11,0 0,-2,0 9,-11,0 11,-9,0 2,0,0 11,9,0 9,11,0 0,2,0 -9,11,0 -11,9,0 -2,0,0 -11,-9,0', k or 'ffffff', 1, nil, { line = .5 })
end)
ui.tick = glyph(function(k) P('-11,0,0 -7,-4,0 -3,1,0 8,-10,0 12,-6,0 -3,8,0', k or 'ffffff', 1, nil, { line = .5 }) end)
ui.refresh = glyph(function(k)
  rod('8,-4,30 0,-10 -8,-4 -8,4 0,10 8,4', k or 'ffffff', 3)
  P('4,-8,0 12,-10,0 10,-2,0', k or 'ffffff', .6, nil, { line = .4 })
end)
ui.upload = glyph(function(k)
  P('0,-12,0 9,-2,0 4,-2,0 4,9,0 -4,9,0 -4,-2,0 -9,-2,0', k or 'ffffff', 1, nil, { line = .5 })
end)
ui.back = glyph(function(k)
  P('-11,0,0 -1,-10,0 -1,-4,0 10,-4,0 10,4,0 -1,4,0 -1,10,0', k or 'ffffff', 1, nil, { line = .5 })
end)
ui.scroll = glyph(function(k)
  P('-9,-10,0 9,-10,0 9,10,0 -9,10,0', k or 'f6ecd0', 1.4, function()
    for _, y in ipairs { -5, 0, 5 } do L({ { -5, y }, { 5, y } }, 'a08868', 1) end
  end, { line = .5 })
end)

return ui
