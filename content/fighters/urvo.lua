-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Urvo: a travelling mesmerist in a plum robe sewn with eyes, under a tall
-- conical hat whose brim curls into a spiral, swinging a long crook from
-- which a crystal pendulum hangs. Her second ultimate sends her will
-- creeping along the ground; whoever it reaches fights for her while she
-- holds it, hand outstretched and pendulum still.
local parts = require 'parts'
local moves = require 'moves'
local capture = require 'capture'

local ROBE, TEAL, CRYSTAL = '5a2a7a', '2ac8b8', 'c8fff4'

local look = {
  bg = '7a3aa0',
  skin = 'ffdfc6', top = ROBE, sleeve = '6a3a8a', pants = '3a1e50', boot = '2a1a3a', cuff = TEAL, glove = 'ffdfc6',
  bracer = GOLD, hair = '1f8f9c', iris = 'b060ff', mouth = 'smirk', glare = .5, lid = .35, lash = true, bw = .86, aw = 1.02,
  leg = 1.1, tall = 1.06, baggy = 1.35, eh = 1.05,
  idle = { na = { -30, -70 }, w1 = -45, fa = { 40, 90 }, w2 = 10, lean = 2, head = 4 },
}

-- Long hair falling down the back.
function look.hairback(s)
  P('-16,-12,0 -22,10 -20,30 -12,38,0 -8,20 -6,4', s.hair, 2.6)
end

-- A long robe to the shins, an eye sewn on its front.
function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 16,22,8 -17,22,6', ROBE, TEAL, 2.2, 1.8)
  parts.belt(TEAL, GOLD, -6, 4)
  F(leaf(-4, 12, 6, 12, 60), 'f4eaff', .9)
  F(O(1, 12, 1.8), TEAL)
end

function look.trim(s)
  L('-10,-26 0,-12 10,-26', TEAL, 1.8)
  gem(0, -14, 2.4, CRYSTAL)
end

-- The tall hat, its brim curling into a spiral at the back.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-4,6 8,2,-10 3,-6,10 -6,0,0 -8,-4,8 -14,12,12 -19,2,0', nil, -7)
  P('-26,-10,0 24,-14,0 20,-8 -22,-4', ROBE, 1.8, function() L('-24,-8 22,-11', TEAL, 1.4) end)
  P('-12,-12,0 -8,-34 2,-54,0 8,-34 14,-13,0', ROBE, 3, function()
    L('-9,-18 11,-19', GOLD, 2.4)
    F(leaf(-2, -30, 4, -30, 60), 'f4eaff', .9)
    F(O(1, -30, 1.6), TEAL)
  end)
  L('2,-54 -6,-58 -10,-52 -4,-48 0,-52', ROBE, 2.2)
end

-- The crook with its crystal pendulum.
function look.w1(s)
  rod('0,20 0,-48', '3a2a3a', 2.6)
  L('0,-48 6,-56 14,-54 16,-46', '3a2a3a', 2.6)
  -- A cord thick enough to read, so the pendulum hangs from the crook instead of floating beside it.
  L('16,-46 16,-34', '3a2a3a', 1.6)
  L('16,-46 16,-35', 'e8e0f0', .6)
  P(poly('16,-36 20,-30 16,-22 12,-30'), CRYSTAL, 1.2, function() F(poly('16,-34 18,-30 16,-26'), 'ffffff', .8) end)
  shine(16, -29, 12, TEAL, .5)
end

function look.w2(s) P(O(0, 0, 4.2), s.glove, 1.2) end

local function swing(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 60, -40, 100, 14, TEAL, .75) else smear(10, -44, 56, 80, 230, 12, 'b060ff', .6) end
    spark(50, -40, 10, CRYSTAL, 4)
  end
end
-- Rings of a trance spreading from a point.
local function trance(x, y, size)
  return function()
    for k = 1, 3 do L(O(x, y, 8 * k * size, 5 * k * size), k % 2 == 1 and TEAL or 'b060ff', 1.6, .8 - k * .15) end
    glow(x, y, 20 * size, 'e070ff', .6)
  end
end
local function sound(what) return 'Audio/Urvo/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 450, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = swing, sound = sound('attack') }
-- Pendulum whirl: the crook swung round her, the crystal humming.
kit.skill1 = moves.spin { value = 1300, reach = { 44, 32 }, cd = 5, point = 1200, turns = 2, hit = 'n_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -36, 50, i * 180, i * 180 + 200, 14, TEAL, .65) end end }
-- Lulling wave: rings of a trance roll down the lane and knock the foe over.
kit.skill2 = moves.cast { value = 1410, reach = { 104, 24 }, cd = 7, point = 1300, hit = 'b_hit', sound = sound('skill2'),
                          gather = function() glow(20, -46, 18, TEAL, .6) end, burst = trance(70, -36, 1.2) }
-- Rising dream: the ground under the foe opens into a swirl that throws it up.
kit.skill3 = moves.cast { value = 1520, reach = { 96, 32 }, cd = 8, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                          windup = { lean = -14 }, gather = function() glow(0, -80, 20, 'b060ff', .6) end,
                          burst = function() trance(72, -4, 1)(); smear(60, -40, 40, 200, 340, 16, 'e070ff', .8) end }
-- Nightmare parade: blow after blow from the crook, each one a flash of a bad dream.
kit.skill4 = moves.ultimate { value = 3040, reach = { 48, 32 }, cd = 30, point = 3000, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = swing, gather = function() glow(0, -80, 40, 'b060ff', .7) end,
                              finish = trance(50, -40, 1.4) }
-- Borrowed will: her will creeps along the ground; whoever it reaches is hers for a while.
kit.skill5 = capture.ultimate { value = 2830, reach = { 96, 16 }, cd = 40, point = 4000, hit = 'n_hit', sound = sound('ult2'),
                                gather = function() glow(16, -80, 30, 'e070ff', .7); trance(16, -80, .8)() end,
                                burst = trance(40, -10, 1), hold = capture.threads('e070ff', CRYSTAL, 100) }
-- Held in the trance (17): hand outstretched, the pendulum still.
kit.special1 = capture.pose { hold = function() capture.threads('e070ff', CRYSTAL, 100)(); glow(0, -60, 40, 'b060ff', .3) end }

fighter 'Urvo' { hp = 11900, height = 66, speed = 224, look = look, kit = kit, entries = { 17 } }
