-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Strovane: a broad-backed tidecaller of the harbour in a knitted cap and a
-- rope-belted oilskin, with a great bushy beard, who fights with a ship's
-- anchor swung and thrown on its chain. His high tide wakes him as
-- SageStrovane: taller, a sea-king's silver circlet on his cap, the
-- oilskin turned to dark scale, storm-light on his arms and the anchor
-- silvered and crackling; a companion answers the same call.
local parts = require 'parts'
local moves = require 'moves'

local TEAL, ROPE, FOAM, IRON = '1f7f8c', 'e0c078', 'c8fff4', '5a6070'
local STORM, PEARL, DEEP = '9ad8ff', 'f4f0ff', '18a8a0'

local look = {
  bg = '1f7f8c',
  skin = 'd99560', top = TEAL, sleeve = '186a74', pants = '2c3a48', boot = '3a2a24', cuff = ROPE, glove = '3a2a24',
  bracer = ROPE, hair = 'c8682a', iris = '40d0ff', mouth = 'grin', glare = .5, bw = 1.45, aw = 1.35, leg = .84, fist = 1.3,
  tall = .98, front2 = true,
  cap = 'c83a3a', anchor = IRON,
  idle = { na = { -30, -70 }, w1 = -25, fa = { 40, 80 }, w2 = 10, lean = 6 },
}

function look.outfit(s)
  parts.edged('-12,-4,0 12,-4,6 15,12,8 -16,12,6', s.top, s.cuff, 2.4, 1.6)
  -- The rope belt, knotted at the side.
  P('-11,-6,0 11,-6,0 11,-1,0 -11,-1,0', ROPE, 1.2, function() for x = -8, 8, 4 do L(string.format('%d,-6 %d,-1', x, x + 2), 'a88a48', .8) end end)
  P(O(-9, 2, 3, 4), ROPE, 1)
end

function look.trim(s) L('-10,-26 -4,-6', s.cuff, 2.2); L('10,-26 4,-6', s.cuff, 2.2) end

-- A knitted cap folded over, and a bushy beard.
function look.hat(s)
  P('-20,-4,0 -20,-14 -10,-24 4,-26 16,-20 21,-8,0 0,-10', s.cap, 2.6, function()
    L('-20,-8,0 21,-10,0', mix(s.cap, INK, .3), 3.4)
    for x = -14, 14, 6 do L(string.format('%d,-20 %d,-12', x, x), mix(s.cap, INK, .2), .6) end
  end)
  P(O(2, -28, 4), s.cap, 1.4)
  P('-14,9,0 -11,18 -3,27 6,28,0 13,23 16,11 11,10 6,14 0,12 -7,14', s.hair, 2.4, function()
    F(leaf(-5, 14, 6, 24, 8), mix(s.hair, 'fff0c0', .35), .6)
  end)
end

-- The anchor on its chain: shank, stock, two flukes.
local function anchor(colour, trim)
  for k = 0, 3 do P(O(0, 10 + k * 6, 2.2, 3), '8a8a98', .8) end
  rod('0,4 0,-44', colour, 4)
  P('-12,-42,0 12,-42,0 12,-38,0 -12,-38,0', colour, 1.4)
  P(O(0, -48, 4.4), colour, 1.4, function() F(O(0, -48, 2), INK, .7) end)
  P('-20,-10,0 -18,2 -8,8 0,10,0 8,8 18,2 20,-10,0 14,-6 8,0 0,2 -8,0 -14,-6', colour, 2.4, function()
    if trim then trim() end
  end)
  P('-22,-14,0 -20,-8 -16,-12,0', colour, 1)
  P('22,-14,0 20,-8 16,-12,0', colour, 1)
end
function look.w1(s) anchor(s.anchor) end
function look.w2(s) P(O(0, 0, 5), s.glove, 1.6) end

local function wave(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -46, 72, -40, 120, 22, colour, .8) else smear(4, -36, 70, 70, 240, 12, colour, .55) end
      spark(54, -40, 10, FOAM, 5)
    end
  end
end
local function splash(x, colour)
  return function() glow(x, -20, 40, colour, .6); for k = -2, 2 do F(O(x + k * 9, -14 - math.abs(k) * 4, 4), FOAM, .8) end end
end
-- A wave rolling along the ground from `from` to `to`.
local function tide(from, to, colour)
  return function()
    for x = from, to, 24 do
      P(string.format('%d,0,0 %d,-14 %d,-26 %d,-20 %d,-10 %d,0,0', x, x + 4, x + 14, x + 20, x + 18, x + 24), colour, 1.4,
        function() L(string.format('%d,-24 %d,-20', x + 12, x + 20), FOAM, 1.4) end)
    end
  end
end
local function thrown(x, colour)
  return function()
    L({ { 12, -40 }, { x, -30 } }, '8a8a98', 1.6, .9)
    P(string.format('%d,-40,0 %d,-30 %d,-20,0 %d,-30', x - 10, x, x - 10, x - 4), colour, 1.4)
    spark(x, -30, 14, FOAM, 6)
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Strovane')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = wave(FOAM), sound = sound('attack') }
-- Undertow: the anchor hooked under the foe and heaved up.
kit.skill1 = moves.launcher { value = 1300, reach = { 56, 32 }, cd = 13, point = 1200, hit = 'f_hit', sound = sound('skill1'),
                              smear = function() smear(20, -50, 60, 180, 320, 24, FOAM, .9) end }
-- Anchor cast: the anchor flies far down the lane on its chain and is hauled back.
kit.skill2 = moves.cast { value = 1200, reach = { 256, 24 }, cd = 16, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = thrown(110, IRON) }
-- Chain sweep: the anchor swung round on its chain, three times.
kit.skill3 = moves.spin { value = 1100, reach = { 72, 32 }, cd = 20, point = 1300, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -30, 70, i * 120, i * 120 + 210, 14, '8a8a98', .6) end end }
-- Keelhaul: four crushing swings, and the foe is dragged under.
kit.skill4 = moves.ultimate { value = 2800, reach = { 56, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = wave(DEEP), gather = function() glow(0, -70, 36, DEEP, .7) end,
                              finish = splash(60, DEEP) }
-- High tide: a wall of water rolls down the lane, and he rises from it as SageStrovane.
kit.skill5 = moves.cast { value = 3200, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -60, 44, FOAM, .7) end,
                          burst = function() tide(10, 110, DEEP)(); glow(0, -40, 60, FOAM, .5) end }

fighter 'Strovane' { hp = 10300, height = 64, speed = 224, look = look, kit = kit }

-- SageStrovane: the tidecaller risen from the deep, a sea-king's silver
-- circlet on his cap, the oilskin turned to dark scale, the anchor silvered
-- and crackling with the storm's light.
local sage = parts.grown(look, 1.12, { top = '1a3a6a', sleeve = '14305a', cuff = PEARL, iris = PEARL, bg = '2a4a8a', bracer = PEARL,
                                       cap = '22285a', anchor = 'd8e0f0', pants = '141c38' },
  function(s)
    P('-20,-12,0 -18,-20 -8,-14 0,-26 8,-14 18,-22 21,-10,0 0,-8', 'd8e0f0', 1.6, function()
      for _, x in ipairs { -18, 0, 18 } do F(O(x, x == 0 and -24 or -19, 2.4), PEARL, .95) end
    end, { lit = 1.2 })
  end,
  function(s) glow(0, -26, 34, STORM, .35) end)
local plainAnchor = look.w1
function sage.w1(s)
  plainAnchor(s)
  L('-14,-6 -6,-16 -10,-24 0,-36', STORM, 1.4, .9)
  shine(0, -20, 18, STORM, .5)
end
function sage.forearm(s) L('-3,4 3,10 -2,16', STORM, 1.2, .8) end

sound = sounds('SageStrovane')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 460, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = wave(PEARL), sound = sound('attack') }
-- Storm hook: the anchor's flukes catch the foe and fling it up.
kit2.skill1 = moves.launcher { value = 1400, reach = { 56, 32 }, cd = 13, point = 1300, hit = 'f_hit', sound = sound('skill1'),
                               smear = function() smear(20, -50, 64, 180, 330, 26, STORM, .9) end }
-- Riptide: a racing current tears down the whole lane.
kit2.skill2 = moves.cast { value = 1400, reach = { 288, 24 }, cd = 15, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                           burst = tide(20, 100, FOAM) }
-- Whirlpool: the anchor swung in a ring of churning water.
kit2.skill3 = moves.spin { value = 1300, reach = { 72, 32 }, cd = 20, point = 1400, turns = 4, hit = 'n_hit', sound = sound('skill3'),
                           smear = function(i) return function() smear(0, -30, 72, i * 100, i * 100 + 220, 16, DEEP, .6) end end }
-- Leviathan's grip: five blows of the silver anchor, and a pillar of sea bursts under the foe.
kit2.skill4 = moves.ultimate { value = 3000, reach = { 56, 32 }, cd = 30, point = 3200, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                               sound = sound('ult'), smear = wave(STORM), gather = function() glow(0, -80, 40, STORM, .6) end,
                               finish = splash(60, FOAM) }
-- Maelstrom: the sea drawn into one vast whirl before him.
kit2.skill5 = moves.ultimate { value = 3800, reach = { 112, 40 }, cd = 40, point = 4000, blows = 3, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult2'), smear = wave(DEEP), gather = function() glow(0, -90, 50, FOAM, .7) end,
                               finish = function()
                                 for r = 20, 60, 20 do L(O(80, -30, r, r * .5), FOAM, 2, .8) end
                                 glow(80, -30, 60, DEEP, .6)
                               end }

fighter 'SageStrovane' { hp = 10600, height = 70, speed = 224, look = sage, kit = kit2 }
