-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Centipede: the cave brood's long crawler, called up out of the ground by
-- Sorvanet and Elvondra to gnaw its way down the lane: a violet carapace of
-- eight plates rimmed in venom pink, many legs rippling under it, and a
-- broad head with hooked fangs that it rears up and drives down on creeps
-- and towers.
local creature = require 'creature'

local PLATE, RIM, LEGS, FANG = '4a2a6a', 'ff5aa8', 'c86a9a', 'fff0f6'
local SEGMENTS = 8

local look = { bg = '5a3080', skin = 'd8b8c8', top = PLATE, pants = PLATE, boot = PLATE, hair = PLATE, iris = 'ff4ab0' }

-- The head: a broad plate with two eyes, feelers and the fangs (open 0..1).
local function head(x, y, open, tilt)
  T(x, y, tilt, function()
    for _, a in ipairs { -1, 1 } do
      L({ { 4, -6 }, { 14, -18 + a * 3 }, { 24, -20 + a * 5 } }, mix(PLATE, INK, .3), 1.4)
    end
    P('-6,-9 4,-11 12,-6 14,2,0 6,6 -6,5', PLATE, 2.6, function()
      L('-4,-8 6,-9 11,-5', RIM, 1.2)
      F(O(6, -4, 2.2), 'ffe080')
      F(O(6.6, -4.2, 1), INK)
      F(O(1, -5, 1.6), 'ffe080')
    end)
    -- Hooked fangs, spread as it bites.
    T(12, 2, -20 * open, function() P('0,-2,0 10,0 14,6,0 8,3 0,2', FANG, 1.2) end)
    T(11, 4, 24 * open, function() P('0,-1,0 9,3 11,9,0 6,5 0,3', mix(FANG, LEGS, .3), 1.2) end)
  end)
end

-- The body from tail to head; the front plates rise as it rears (lunge < 0)
-- and drive down as it strikes (lunge > 0).
local function body(lunge, stride, p)
  local rear = math.max(0, -lunge)
  local strike = math.max(0, lunge)
  local xs, ys = {}, {}
  for k = 1, SEGMENTS do
    local x = -42 + (k - 1) * 11 + strike * (k - 1) * 1.6
    local front = math.max(0, k - (SEGMENTS - 3))
    xs[k] = x - rear * front * 3
    ys[k] = -11 - rear * front * front * 3.2 + math.sin(stride + k * .9) * 1.4
  end
  -- The far legs, darker, then the plates tail first, then the near legs.
  local function legs(dark, side)
    for k = 1, SEGMENTS - 1 do
      local swing = math.sin(stride * 2 + k * 1.1 + side) * 5
      local x, y = xs[k], ys[k]
      local foot = math.max(y + 2, 0)
      if y > -20 then
        rod(string.format('%g,%g %g,%g %g,%g', x, y + 4, x + swing * .5 + side * 5, y + 3, x + swing + side * 8, foot), dark and mix(LEGS, INK, .35) or LEGS, 1.3)
      end
    end
  end
  legs(true, -1)
  for k = 1, SEGMENTS - 1 do
    local r = 7.6 - math.abs(k - 4.5) * .35
    P(O(xs[k], ys[k], r + 1.6, r), PLATE, 2.6, function()
      L(string.format('%g,%g %g,%g %g,%g', xs[k] - r, ys[k] - 1, xs[k], ys[k] - r, xs[k] + r, ys[k] - 1), RIM, 1.1, .9)
      F(O(xs[k] - 1, ys[k] + r * .4, r * .9, r * .3), mix(PLATE, 'ffffff', .18), .8)
    end)
  end
  -- A forked tail.
  L(string.format('%g,%g %g,%g', xs[1] - 6, ys[1], xs[1] - 16, ys[1] - 6), mix(PLATE, INK, .2), 1.6)
  L(string.format('%g,%g %g,%g', xs[1] - 6, ys[1] + 1, xs[1] - 15, ys[1] + 4), mix(PLATE, INK, .2), 1.6)
  legs(false, 1)
  head(xs[SEGMENTS] + 2, ys[SEGMENTS], math.max(rear, strike), -rear * 40 + strike * 20)
end

function look.body(s, p) creature.place(p, body) end
function look.portrait(s, face) T(-4, 6, 0, 2.2, function() head(0, 0, face == 'shout' and 1 or .3, -10) end) end

local function bite(i)
  return function()
    if i % 2 == 1 then smear(30, -22, 40, -30, 90, 12, RIM, .7) else smear(24, -14, 36, 60, 200, 8, FANG, .5) end
  end
end
local function sound(what) return 'Audio/Centipede/' .. what .. '.ogg' end

local kit = creature.kit { sound = sound, smear = bite, attack = { value = 380, reach = { 40, 24 } }, hits = { 'n_hit', 'n_hit', 'c_hit' } }

-- Sorvanet's row loads its sheet; an Elvondra that calls it shows these frames from her own skill sheet.
fighter 'Centipede' { family = 'Brovanel', hp = 9900, height = 34, speed = 224, look = look, kit = kit,
                      copies_in = { 'Unit/Ninja/Elvondra/Elvondra_Skill.plist' } }
