-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- VortselKestrovan: a tall storm hermit of the cliff monasteries, in a
-- sea-green wrap and white trousers, a great wind-wheel of bronze and
-- paper vanes on its back and its forearms bound in cloth. It calls a
-- spirit of the gale to fight beside it, and its second ultimate sends a
-- still eye of the storm along the ground: the foe caught in it turns with
-- the wind.
local parts = require 'parts'
local moves = require 'moves'
local capture = require 'capture'

local WRAP, GALE, VANE = '1f8f7c', '80ffe0', 'f4ecd8'

local look = {
  bg = '2a9a88',
  skin = 'c98552', top = WRAP, sleeve = 'c98552', pants = 'f0f0e8', boot = '3a2a24', cuff = VANE, glove = VANE, bracer = VANE,
  hair = '1e1420', iris = '40ffd0', mouth = 'flat', glare = .7, bw = 1.2, aw = 1.3, leg = 1.16, tall = 1.1, fist = 1.5, baggy = 1.2,
  idle = { na = { 30, 90 }, w1 = 0, fa = { -30, -60 }, w2 = 0, lean = 4, head = 2, nl = { -16, -24 }, fl = { 26, 4 } },
}

-- The wind-wheel: a bronze ring with six paper vanes, standing clear above the shoulders.
function look.back(s)
  T(-6, -40, 0, function()
    for k = 0, 5 do
      T(0, 0, k * 60, function() P('0,-6,0 6,-24 0,-30,0 -4,-22', VANE, 1.2, function() L('0,-8 2,-26', 'c8b898', .6) end) end)
    end
    L(O(0, 0, 26), GOLD, 2.4)
    P(O(0, 0, 6), GOLD, 1.6, function() F(O(0, 0, 2.4), GALE) end)
  end)
end

function look.outfit(s)
  parts.edged('-12,-4,0 12,-4,6 15,14,8 -15,14,6', 'f0f0e8', WRAP, 1.8, 1.4)
  parts.belt(WRAP, GOLD, -6, 5)
end

-- The wrap across the chest.
function look.trim(s)
  P('-12,-28,0 6,-28,0 12,-8,0 -2,-4,0', WRAP, 1.6, function() L('-10,-26 8,-6', mix(WRAP, INK, .3), .8) end)
end

-- Cloth bindings on the forearms.
function look.forearm(s) for k = 0, 2 do L(string.format('-4,%d 4,%d', 2 + k * 4, 4 + k * 4), VANE, 1.4) end end

-- A shaven head with a tall knot bound in sea-green cord.
function look.hat(s)
  P('-18,-8,0 -18,-20 -8,-26 6,-26 16,-20 18,-8,0 8,-14 -8,-14', s.hair, 1.6)
  P('-4,-24,0 -6,-40 0,-46 6,-40 4,-24,0', s.hair, 2.2, function() L('-5,-30 5,-30', WRAP, 2.4) end)
  P(flow('0,-44,0 -10,-46 -22,-40,0 -10,-42', 0, -44, .6), WRAP, 1)
end

function look.w1(s) P(O(0, -1, 6.4, 5.4), s.glove, 1.6) end
function look.w2(s) P(O(0, -1, 6, 5), s.glove, 1.6) end

local function gust(i)
  return function()
    if i % 2 == 1 then smear(24, -46, 52, -30, 80, 14, GALE, .8) else smear(10, -50, 60, 100, 220, 12, VANE, .55) end
    spark(56, -40, 10, 'ffffff', 4)
  end
end
-- A whirl of wind standing on the ground.
local function whirl(x, size)
  return function()
    for k = 0, 3 do L(O(x, -12 - k * 12 * size, (10 + k * 6) * size, 4 * size), k % 2 == 0 and GALE or 'ffffff', 1.6, .8 - k * .12) end
    glow(x, -24 * size, 26 * size, GALE, .5)
  end
end
local function sound(what) return 'Audio/VortselKestrovan/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
-- The last blow of the combo calls the spirit of the gale in, when one stands beside it.
kit.attack = moves.combo { value = 420, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = gust, sound = sound('attack'),
                           last = { { 'setMonAttack', '1' } } }
-- Cyclone kick: a spinning kick wrapped in wind.
kit.skill1 = moves.spin { value = 1200, reach = { 48, 32 }, cd = 8, point = 1200, turns = 3, hit = 'n_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -30, 56, i * 120, i * 120 + 200, 16, GALE, .6) end end }
-- Riding the gale: it glides in on the wind, palm first, and blows the foe over.
kit.skill2 = moves.dash { value = 1400, reach = { 100, 32 }, cd = 10, point = 1300, distance = 112, hit = 'b_hit', sound = sound('skill2'),
                          trail = function() whirl(-30, .6)() end, smear = gust(1) }
-- Spirit of the gale: a spirit of wind rises beside it and lends its next combo one blow of its own, then goes.
kit.skill3 = moves.cast { value = 1000, reach = { 96, 24 }, cd = 15, point = 1500, hit = 'n_hit', mon = 'VortselKestrovanBroskavel',
                          sound = sound('skill3'), gather = function() glow(0, -70, 30, GALE, .6) end, burst = whirl(40, 1.1) }
-- Hundred gusts: palm after palm, each pushing a wall of wind.
kit.skill4 = moves.ultimate { value = 2900, reach = { 52, 32 }, cd = 30, point = 3000, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult'), smear = gust, gather = function() glow(0, -80, 40, GALE, .7) end,
                              finish = whirl(56, 1.4) }
-- Eye of the storm: a still eye creeps along the ground; the foe caught in it turns with the wind.
kit.skill5 = capture.ultimate { value = 2600, reach = { 96, 16 }, cd = 40, point = 4000, hit = 'n_hit', sound = sound('ult2'),
                                gather = function() whirl(0, 1.2)() end, burst = whirl(50, .8),
                                hold = capture.threads(GALE, 'ffffff', 100) }
-- Turning the wind (17): the palm held out, the wheel humming. Its record is also the palm it answers a blow with
-- (its hurt, above).
-- Struck, it rides the blow round and answers it with a palm of wind (the record of 17 strikes; it heals a little).
kit.hurt = {
  beats = {
    { pose = 'hurt', frames = 1, set = { flash = .3 } },
    { pose = 'windup', frames = 1, events = { { 'setSound', sound('attack') } } },
    { pose = 'strike', frames = 1, pre = function() gust(1)(); whirl(40, .5)() end,
      events = { { 'setAttackBox', 'n_hit' }, { 'setDSound', 'Audio/Effect/hit.ogg' } } },
    { pose = 'follow', frames = 1 },
  },
}
kit.special1 = capture.pose { hold = function() capture.threads(GALE, 'ffffff', 100)(); glow(-6, -40, 30, GALE, .35) end,
                              record = { type = 'n_hit', value = 600, reach = { 48, 24 } } }

fighter 'VortselKestrovan' { hp = 11500, height = 68, speed = 224, look = look, kit = kit, entries = { 17 } }
