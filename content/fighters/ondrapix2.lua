-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Ondrapix2: the reef shaman Ondrapix come into her full power, the
-- reef's own voice: taller, her wrap turned to living coral, her coral
-- crown grown into a great branching antler of pink and gold, a cloak of
-- sea foam on her back, and the spiral shell of her staff glowing like a
-- lantern under water. She fights without forms or states: waves, spouts
-- and the tide itself, called from wherever she stands.
local parts = require 'parts'
local moves = require 'moves'

local SEA, CORAL, FOAM, SHELL, GLOW = '2a78c8', 'ff7a8a', 'c8fff0', 'f8e8d0', 'fff0a0'

-- Her first look (Ondrapix's), which this one grows from.
local base = {
  bg = '2a8ac0',
  skin = 'c98552', top = SEA, sleeve = 'c98552', pants = '1e4a7a', boot = SHELL, cuff = FOAM, glove = 'c98552',
  hair = '3cb888', iris = 'ff8aa0', mouth = 'smirk', glare = .4, lid = .2, lash = true, bw = .9, aw = 1, leg = 1.02, baggy = 1.4,
  idle = { na = { -34, -64 }, w1 = 12, fa = { 40, 86 }, w2 = 10, lean = 4, head = 4 },
}
function base.hairback(s) P(flow('-14,-14,0 -22,4 -18,24,0 -26,34 -10,28 -6,8', 0, -14, .8), s.hair, 2.6) end
function base.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 15,18,8 -15,18,6', s.top, s.cuff, 1.8, 1.6)
  parts.belt(SHELL, false, -6, 4)
  for k = -2, 2 do P(O(k * 5, 20, 1.8, 2.4), SHELL, .6) end
end
function base.trim(s) P('-10,-28,0 10,-28,0 10,-16,0 -10,-16,0', s.top, 1.2, function() L('-10,-16 10,-16', s.cuff, 1.2) end) end
function base.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-4,6 8,2,-10 3,-6,10 -6,0,0 -8,-4,8 -14,12,12 -19,2,0', nil, -7)
  for _, b in ipairs { { -8, -14, -18, -38 }, { -2, -16, -2, -44 }, { 6, -14, 14, -40 } } do
    L(string.format('%d,%d %d,%d', b[1], b[2], b[3], b[4]), CORAL, 3.2)
    local mx, my = (b[1] + b[3]) / 2, (b[2] + b[4]) / 2
    L(string.format('%g,%g %g,%g', mx, my, b[3] + 6, my - 6), CORAL, 2.4)
  end
end
function base.w1(s)
  rod('0,24 0,-40', 'b89a70', 3)
  P('-8,-40,0 8,-44,0 10,-56 0,-62,0 -6,-54', SHELL, 1.8, function() L('-4,-46 4,-50 2,-56', 'd8a888', 1) end)
  shine(0, -52, 14, FOAM, .5)
end
function base.w2(s) P(O(0, 0, 4.2), s.glove, 1.2) end

-- Grown: the crown branches into a great antler of coral tipped with gold, and a foam cloak streams behind.
local look = parts.grown(base, 1.14, { top = 'e8607a', pants = '1a3a6a', cuff = GLOW, iris = GLOW, hair = '40e0a0', bg = '2aa0c8' },
  function(s)
    for _, b in ipairs { { -18, -38, -30, -50 }, { -2, -44, -8, -60 }, { 14, -40, 26, -54 } } do
      L(string.format('%d,%d %d,%d', b[1], b[2], b[3], b[4]), CORAL, 2.6)
      F(O(b[3], b[4], 2.4), GLOW, .95)
    end
  end,
  function(s)
    P(flow('-8,-30,0 8,-30,0 4,10 -6,24,0 -18,20 -28,26,0 -22,0', 0, -28, 1.2), FOAM, 2.2, function()
      L(flow('-6,-20 -18,10 -24,22', 0, -28, 1.2), SEA, 1, .5)
    end)
  end)
function look.w1(s)
  base.w1(s)
  glow(0, -52, 20, GLOW, .5)
end

local function wave(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 64, -40, 110, 18, FOAM, .8) else smear(10, -40, 60, 80, 250, 12, SEA, .6) end
  end
end
local function spout(x, size)
  return function()
    F(flow(string.format('%g,0,0 %g,%g %g,%g,0 %g,%g %g,0,0', x - 12 * size, x - 8 * size, -30 * size, x, -48 * size, x + 8 * size, -30 * size, x + 12 * size), x, 0, .4), FOAM, .85)
    glow(x, -20 * size, 24 * size, SEA, .5)
  end
end
local function surge(from, to)
  return function()
    for x = from, to, 22 do
      P(string.format('%d,0,0 %d,-16 %d,-28 %d,-20 %d,-8 %d,0,0', x, x + 4, x + 14, x + 20, x + 18, x + 22), SEA, 1.4,
        function() L(string.format('%d,-26 %d,-20', x + 12, x + 20), FOAM, 1.4) end)
    end
  end
end
local function sound(what) return 'Audio/Ondrapix2/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 440, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit', 'n_hit' }, smear = wave, sound = sound('attack') }
-- Undertow: a rolling swirl round the staff drags the foe in front off its feet.
kit.skill1 = moves.spin { value = 1300, reach = { 96, 32 }, cd = 8, point = 1300, turns = 3, hit = 'f_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -30, 90, i * 120, i * 120 + 220, 18, FOAM, .6) end end }
-- Twin geysers: two spouts of sea burst up before her.
kit.skill2 = moves.cast { value = 1400, reach = { 96, 32 }, cd = 10, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                          gather = function() glow(20, -10, 24, FOAM, .6) end, burst = function() spout(40, 1.1)(); spout(80, 1.3)() end }
-- Reef's call: a surge of water runs the whole lane from her staff.
kit.skill3 = moves.cast { value = 1200, reach = { 288, 24 }, cd = 12, point = 1400, hit = 'c_hit', sound = sound('skill3'),
                          gather = function() glow(0, -52, 20, GLOW, .6) end, burst = surge(20, 110) }
-- Coral prison: coral bursts up round the foe and crushes it.
kit.skill4 = moves.ultimate { value = 3000, reach = { 48, 32 }, cd = 30, point = 3200, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = wave, gather = function() glow(0, -80, 40, CORAL, .7) end,
                              finish = function() for k = 0, 3 do L(string.format('%d,0 %d,-30', 40 + k * 10, 44 + k * 8), CORAL, 3) end end }
-- The great tide: the sea rises and breaks over the whole lane.
kit.skill5 = moves.cast { value = 3800, reach = { 288, 48 }, ultimate = true, cd = 40, point = 4000, hit = 'ob_hit', sound = sound('ult2'),
                          gather = function() glow(0, -70, 50, FOAM, .7) end,
                          burst = function()
                            glow(60, -30, 50, SEA, .5)
                            -- One tall breaking wave, its crest curling over in foam.
                            P('30,0,0 36,-22 52,-48 74,-58 92,-50,0 84,-46 76,-36 80,-22 96,0,0', SEA, 1.8, function()
                              L('40,-18 56,-40 76,-52', FOAM, 1.6, .8)
                            end)
                            P('74,-58,0 92,-50,0 88,-42 82,-46 76,-46', FOAM, 1.2)
                            for k = 0, 2 do F(O(88 + k * 6, -50 + k * 8, 3 - k * .6), FOAM, .8) end
                          end }

fighter 'Ondrapix2' { hp = 12200, height = 70, speed = 224, look = look, kit = kit }
