-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Tedrovin: a clay-sculptor bombardier in brass goggles and a leather
-- apron, a bulging satchel at the hip and a clay bird in one hand, a
-- sculpting knife in the other. Its clay bombs ("PemsaBom") settle on every
-- foe near it and burst.
local parts = require 'parts'
local moves = require 'moves'

local CLAY, SKY, LEATHER = 'd8703a', '48b8ff', '6a4028'

local look = {
  bg = 'c8683a',
  skin = 'ffd2ad', top = 'f2e6d0', sleeve = 'f2e6d0', pants = '4a4a6a', boot = LEATHER, cuff = SKY, glove = '8a5a3a',
  hair = 'f2b648', iris = '3aa0e8', mouth = 'grin', glare = .3, bw = .95, aw = 1, leg = 1, front2 = true,
  idle = { na = { -40, -50 }, w1 = -20, fa = { 50, 100 }, w2 = 20, lean = 5 },
}

function look.back(s)
  -- The satchel on its strap, lumps of clay showing.
  P(B(-24, -14, 16, 16, 4), LEATHER, 2.2, function()
    F(O(-20, -14, 3.6), CLAY)
    F(O(-14, -15, 3), mix(CLAY, 'ffffff', .25))
  end)
end

function look.outfit(s)
  parts.edged('-10,-10,0 10,-10,0 12,16,6 -12,16,6', LEATHER, GOLD, 2, 1.6)
  F(B(-4, -2, 8, 6, 1), mix(LEATHER, INK, .3))
  parts.belt('3a2418')
end

function look.trim(s) L('-10,-26 10,-6', LEATHER, 3) end

-- Tousled hair under brass goggles.
function look.hat(s)
  P('-18,2,0 -22,-10,0 -14,-14 -12,-24,0 -4,-16 2,-28,0 6,-16 14,-24,0 14,-12 22,-12,0 19,-2,0 10,-8 -6,-6', s.hair, 3)
  P('-21,-10,0 21,-12,0 21,-6,0 -21,-4,0', LEATHER, 1.4)
  for _, x in ipairs { -6, 8 } do
    P(O(x, -10, 5.4), GOLD, 1.4, function() F(O(x, -10, 3.6), SKY, .9); F(O(x - 1.4, -11.4, 1.2), 'ffffff') end)
  end
end

-- The sculpting knife.
function look.w1(s)
  rod('0,6 0,-4', WOOD, 2.6)
  P('-2,-4,0 -2.4,-20 0,-26,0 2.4,-20 2,-4,0', 'e8f0ff', 0, function() F(B(-3, -26, 3, 22), '93a9d0') end)
end

-- A clay bird perched on the open hand.
local function bird(x, y, size, colour)
  size = size or 1
  P(string.format('%g,%g,0 %g,%g %g,%g,0 %g,%g %g,%g,0', x - 8 * size, y, x - 2 * size, y - 7 * size, x + 7 * size,
                  y - 6 * size, x + 11 * size, y - 3 * size, x + 4 * size, y + 2 * size), colour or CLAY, 1.6, function()
    F(O(x + 5 * size, y - 5 * size, 1 * size), INK)
    L({ { x - 4 * size, y - 3 * size }, { x - 12 * size, y - 10 * size } }, mix(colour or CLAY, INK, .3), 1.4)
  end)
end
function look.w2(s) bird(0, -8, 1) end

local function boom(x, y, r)
  return function() glow(x, y, r * 1.6, 'ffb040', .8); spark(x, y, r, 'fff0c0', 8); dust(x, 0, r / 16) end
end
local function sound(what) return 'Audio/Tedrovin/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 390, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, sound = sound('attack'),
                           smear = function(i) return function() smear(20, -50, 60, -40, 110, 12, 'e8f0ff', .7) end end }
-- Clay swallow: a bird thrown far down the lane, bursting on whoever it meets.
kit.skill1 = moves.cast { value = 1240, reach = { 256, 28 }, cd = 5, point = 1200, hit = 'b_hit', sound = sound('skill1'),
                          gather = function() bird(20, -70, 1.2) end,
                          burst = function() bird(78, -60, 1.2); smear(50, 26, 86, -20, 20, 6, 'ffe0b0', 1) end }
-- Clay mites: a bomb settles on every foe near, and bursts.
kit.skill2 = moves.cast { value = 0, reach = { 288, 32 }, cd = 7, point = 1400, trap = 'PemsaBom', sound = sound('skill2'),
                          gather = function() for k = 0, 2 do bird(-20 + k * 20, -96 + k * 6, .7) end end,
                          burst = function() for k = 0, 3 do bird(30 + k * 18, -80 + (k % 2) * 14, .7) end end }
-- Kiln mortar: a lump of clay lobbed high, bursting in a wide ring.
kit.skill3 = moves.cast { value = 1580, reach = { 164, 32 }, cd = 6, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                          gather = function() F(O(10, -80, 8), CLAY) end, burst = boom(74, -30, 24) }
-- Clay giant's fist: a huge clay hand slams down in front.
kit.skill4 = moves.cast { value = 2830, reach = { 56, 32 }, cd = 30, point = 2800, hit = 'o_hit', ultimate = true, sound = sound('ult'),
                          gather = function() glow(0, -90, 30, CLAY, .6) end,
                          burst = function() P(B(30, -70, 50, 60, 18), CLAY, 3); boom(55, -20, 26)() end }
-- Masterpiece: the great clay dragon dives on the lane and bursts.
kit.skill5 = moves.cast { value = 4080, reach = { 288, 64 }, cd = 40, point = 3800, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          gather = function() bird(0, -110, 2.4) end,
                          burst = function() bird(56, -90, 2.4); boom(70, -30, 30)() end }

-- The masterpiece takes its maker with it: he bursts with the dragon, and is back whole three seconds later
-- (a death that counts for no one).
do
  local tail = kit.skill5.beats[#kit.skill5.beats]
  tail.events = tail.events or {}
  table.insert(tail.events, { 'setCommand', 'setDead' })
end

fighter 'Tedrovin' { hp = 11400, height = 62, speed = 224, look = look, kit = kit }
