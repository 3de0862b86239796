-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Pestrav: a night-moth thief in a hooded violet cowl with feathery
-- antennae, dusky moth wings folded on the back and a pair of sickles. Its
-- flight stance: the wings open wide, their eye-spots glowing, and it drifts
-- over its foe shedding glittering dust as it cuts.
local parts = require 'parts'
local moves = require 'moves'

local DUSK, WING, SPOT = '4a2a6a', '8a6a9a', 'ffd060'

local look = {
  bg = '5a3a8a',
  skin = 'ffe4d0', top = DUSK, sleeve = DUSK, pants = '2c2040', boot = '2c2040', cuff = SPOT, glove = '2c2040',
  hair = 'e8e0f0', iris = 'ffd060', lash = true, mouth = 'smirk', glare = .45, lid = .3, bw = .84, aw = .86, leg = 1.16,
  idle = { na = { -44, -40 }, w1 = -60, fa = { 40, 90 }, w2 = 60, lean = 10, head = 4 },
}

local function wings(span, bright)
  return function(s)
    for _, w in ipairs { { -10, -30, -40 - span, -58 - span * .3, 40 }, { -8, -18, -36 - span, 4 + span * .2, 34 } } do
      P(leaf(w[1], w[2], w[3], w[4], w[5]), WING, 2.2, function()
        local cx, cy = (w[1] + w[3]) / 2, (w[2] + w[4]) / 2
        F(O(cx, cy, 5), SPOT, bright and 1 or .7)
        F(O(cx, cy, 2.4), INK)
        if bright then glow(cx, cy, 14, SPOT, .7) end
      end)
    end
  end
end
look.back = wings(0, false)

function look.outfit(s)
  parts.edged(flow('-10,-4,0 10,-4,6 14,12,0 -14,12,0', 0, -4, .5), DUSK, SPOT, 2, 1.6)
  parts.belt('2c2040', SPOT, -5, 3)
end

-- The cowl with two feathery antennae.
function look.hat(s)
  P('-22,14,0 -23,-6 -14,-22 2,-26 16,-20 22,-2,0 12,-8 -4,-8 -12,6', DUSK, 3.2, function() F(leaf(2, -22, 14, -12, 20), 'ffffff', .2) end)
  for _, a in ipairs { { -4, -24, -18, -44 }, { 6, -24, 10, -46 } } do
    L({ { a[1], a[2] }, { a[3], a[4] } }, '2c2040', 1.4)
    parts.plume(a[3], a[4], a[3] + (a[3] < 0 and -6 or 6), a[4] - 10, 'c8b0d8', 8)
  end
end

-- The sickles.
local function sickle()
  rod('0,6 0,-10', '2c2040', 2.4)
  P('0,-10,0 10,-18 14,-30,0 6,-22 -2,-16,0', 'f4faff', 0, function() F('10,-20 13,-28,0 6,-22', '93a9d0') end)
end
function look.w1(s) sickle() end
function look.w2(s) sickle() end

local night = parts.grown(look, 1.05, { top = '5a3a8a', cuff = 'fff0a0', iris = 'fff0a0' }, nil, nil)
night.back = wings(22, true)

local function reap(i)
  return function()
    if i % 2 == 1 then smear(16, -50, 70, -60, 100, 16, 'e0c0ff', .8) else smear(0, -40, 66, 90, 250, 10, SPOT, .5) end
  end
end
local function dustfall(x)
  return function() for k = 0, 5 do twinkle(x - 20 + k * 8, -70 + (k % 3) * 18, 4, k % 2 == 0 and SPOT or 'e0c0ff') end end
end
local function sound(what) return 'Audio/Pestrav/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 490, reach = { 48, 28 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = reap, sound = sound('attack') }
-- Moth's veil: wrapped in dust, it fades from sight.
kit.skill1 = moves.buff { kind = 'stBuff', code = 0, length = 7, cd = 10, point = 1000, sound = sound('skill1'),
                          aura = dustfall(0), gather = function() glow(0, -60, 40, 'e0c0ff', .4) end }
-- Dust cloud: a cloud of glittering scales that chokes and slows.
kit.skill2 = moves.cast { value = 1220, reach = { 136, 24 }, cd = 3, point = 1100, hit = 'sl_hit', sound = sound('skill2'),
                          burst = function() glow(60, -50, 40, 'e0c0ff', .6); dustfall(60)() end }
-- Thrown sickle: one blade whirled down the lane and back.
kit.skill3 = moves.cast { value = 1750, reach = { 136, 24 }, cd = 3, point = 1300, hit = 'c_hit', sound = sound('skill3'),
                          burst = function() smear(50, -50, 20, 0, 330, 8, 'f4faff', .8); smear(74, -50, 14, 40, 360, 6, SPOT, .7) end }
-- Night flight: the flight stance.
kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 9, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(SPOT), gather = function() glow(-20, -60, 40, 'e0c0ff', .6) end,
                          burst = function() glow(0, -60, 80, SPOT, .5); dustfall(0)() end }
-- Reaping moon: two sickles crossed in a flurry, then a crescent cut.
kit.skill5 = moves.ultimate { value = 4980, reach = { 56, 24 }, cd = 40, point = 4000, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = reap,
                              finish = function() smear(30, -50, 60, -70, 110, 24, 'fff0a0', .9); dustfall(40)() end }

-- The stance: hovering (17) and drifting (18) in the air, cutting down at whatever lies below (18's record).
local hover = { air = true, lift = 36, lean = 14, head = -8, nl = { 30, 70 }, fl = { 0, 50 }, na = { 70, 90 }, w1 = 130, fa = { 60, 100 }, w2 = 110, wind = 24 }
local drift = { air = true, lift = 30, lean = 30, head = -16, nl = { 40, 80 }, fl = { 10, 60 }, na = { 100, 110 }, w1 = 150, fa = { 40, 80 }, w2 = 90, wind = 36 }
local strike = { 'setAttackBox', 'n_hit' }
local swish = { 'setSound', sound('attack') }
local glowing = function() glow(0, -50, 50, SPOT, .3); dustfall(0)() end
local record = { type = 'n_hit', value = 650, reach = { 48, 48 } }
kit.special1 = { look = night, data = record,
                 beats = { { pose = hover, frames = 2, pre = glowing }, { pose = drift, frames = 1, pre = function() glowing(); reap(1)() end, events = { swish, strike } },
                           { pose = hover, frames = 2, pre = glowing } } }
kit.special2 = { look = night, data = record,
                 beats = { { pose = drift, frames = 2, pre = glowing }, { pose = hover, frames = 1, pre = function() glowing(); reap(2)() end, events = { swish, strike } },
                           { pose = drift, frames = 2, pre = glowing } } }

-- A thief to the end: each round of sickle cuts ends with a quick hand through the pockets of the fallen close
-- by (a bounty, and from fallen foes some of their strength).
do
  local tail = kit.attack.beats[#kit.attack.beats]
  tail.events = tail.events or {}
  table.insert(tail.events, { 'setCommand', 'setTrade' })
end

fighter 'Pestrav' { hp = 16200, height = 62, speed = 224, look = look, kit = kit, entries = { 17, 18 } }
