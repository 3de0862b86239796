-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Slug: Helvisma's great marsh slug, oozing down the lane beside her: a
-- fat yellow-green body with moss spots, two eye stalks and a slick trail.
-- It rears and slams on creeps and towers, spits a glob of mire at them,
-- and sweats a healing ooze that mends its own side's creeps around it.
local moves = require 'moves'
local creature = require 'creature'

local SLUG, SPOT, SLIME, STALK = 'c8d060', '7a9a38', 'c8e048', '8a9a40'

-- The head's eye stalks, bent back as it rears (lean -1..1).
local function stalks(x, y, lean)
  for _, k in ipairs { { -3, 0 }, { 4, 1 } } do
    local tx, ty = x + k[1] - lean * 6 + 4, y - 14 + k[2]
    L(string.format('%g,%g %g,%g %g,%g', x + k[1], y, x + k[1] + 1 - lean * 3, y - 7, tx, ty), STALK, 2)
    P(O(tx, ty, 2.6), SLUG, 1.2, function() F(O(tx + 1, ty, 1.3), INK) end)
  end
end

local function body(lunge, stride, p)
  local rear = math.max(0, -lunge)
  local strike = math.max(0, lunge)
  local ripple = math.sin(stride) * 2
  local hx, hy = 24 + strike * 10 - rear * 2, -26 - rear * 16 + strike * 10
  -- The slick trail under it.
  F(O(-6, -1, 40, 2.6), SLIME, .45)
  P(string.format('-44,0,0 -34,-8 -14,%g 6,%g %g,%g %g,%g %g,%g %g,%g 26,0,0', -18 + ripple, -21 - ripple * .5 - rear * 4,
                  hx - 6, hy - 4, hx + 6, hy - 6, hx + 12, hy + 4, hx + 8, hy + 12), SLUG, 3.2, function()
    for _, q in ipairs { { -26, -8, 4 }, { -12, -13, 5 }, { 2, -14, 3.6 }, { -4, -6, 3 } } do F(O(q[1], q[2] + ripple * .3, q[3], q[3] * .7), SPOT, .8) end
    F(leaf(-30, -10, 10, -20 - ripple, 18), 'ffffff', .35)
    L(string.format('-40,-2 -10,-3 %g,%g', hx + 6, hy + 10), mix(SLUG, 'fff8c0', .4), 1.4, .8)
  end)
  -- The mouth.
  L(string.format('%g,%g %g,%g', hx + 6, hy + 6, hx + 11, hy + 4 + strike * 3), mix(SPOT, INK, .5), 1.1)
  stalks(hx + 2, hy - 4, lunge)
end

local look = { bg = '5a8a30', skin = SLUG, top = SLUG, pants = SLUG, boot = SLUG, hair = SPOT, iris = INK }
function look.body(s, p) creature.place(p, body) end
function look.portrait(s, face) T(-31, 40, 0, 1.3, function() body(face == 'shout' and -.6 or 0, 0, {}) end) end

local function slam(i)
  return function()
    if i % 2 == 1 then smear(36, -20, 34, -10, 80, 12, SLIME, .7) else dust(40, 0, 1.1, 'd8e0a0', .7) end
  end
end
local function glob(x)
  return function()
    P(O(x, -20, 6, 5), SLIME, 1.4, function() F(O(x - 2, -22, 2), 'ffffff', .6) end)
    for k = 1, 3 do F(O(x - 8 * k, -20 + k, 3 - k * .6), SLIME, .7) end
    glow(x, -20, 14, SLIME, .4)
  end
end
local function sound(what) return 'Audio/Slug/' .. what .. '.ogg' end

local kit = creature.kit {
  sound = sound, smear = slam, attack = { value = 360, reach = { 40, 24 } }, hits = { 'n_hit', 'c_hit' },
  skills = {
    -- Mire glob: a gob of mud spat at whatever stands in front of it.
    skill1 = moves.cast { value = 900, reach = { 64, 24 }, cd = 8, point = 900, hit = 'c_hit', sound = sound('skill1'), burst = glob(44) },
    -- Healing ooze: for ten seconds its sweat mends the creeps of its side around it (this much each second).
    skill2 = moves.buff { kind = 'hBuff', code = 300, cd = 14, point = 900, sound = sound('skill2'),
                          aura = function() F(O(0, -2, 44, 5), SLIME, .5) end, gather = function() glow(0, -20, 30, SLIME, .5) end,
                          burst = function() for k = -2, 2 do F(O(k * 12, -30 - math.abs(k) * 4, 2.4), 'e8ff90', .9) end; glow(0, -20, 50, SLIME, .5) end },
  },
}

fighter 'Slug' { family = 'Brovanel', hp = 5000, height = 44, speed = 224, look = look, kit = kit }
