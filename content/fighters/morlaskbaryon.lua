-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- MorlaskBaryon: an ember-priest in black and orange behind a white
-- half-mask, a tall chimney hat smoking at the top and a brass censer on a
-- chain. It fights with cinders and smoke alone: no copies, no second skin.
local parts = require 'parts'
local moves = require 'moves'

local SOOT, FLAME, BRASS, SMOKE = '2a2228', 'ff7a20', 'd8a040', 'a8a0a8'

local look = {
  bg = 'c85a20',
  skin = 'f0b488', top = SOOT, sleeve = '3a2a30', pants = '2a2228', boot = '1c1418', cuff = FLAME, glove = '1c1418',
  hair = '2c1c44', iris = 'ff9030', mouth = 'flat', glare = .8, lid = .3, bw = 1.04, aw = 1, leg = 1.06, tall = 1.1, baggy = 1.4,
  idle = { na = { -40, -26 }, w1 = -10, fa = { 46, 96 }, w2 = 20, lean = 2 },
}

-- The long robe's hem behind, burnt ragged.
function look.back(s)
  parts.edged(flow('-10,-28,0 10,-28,0 12,28,0 6,24 2,32,0 -6,26 -12,32,0 -18,8', 0, -28, .8), '3a2a30', FLAME, 2)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 14,14,8 -15,14,6', SOOT, FLAME, 2.2, 1.6)
  parts.belt('1c1418', BRASS)
end

function look.trim(s) L('-10,-26 -10,-4', FLAME, 1.6); L('10,-26 10,-4', FLAME, 1.6) end

-- A white half-mask and a tall chimney hat with smoke rising.
function look.hat(s)
  P('-4,-6,0 18,-6,0 18,6,0 6,10 -4,4', 'f4f0ea', 1.2, function() F(O(10, 0, 2), INK) end)
  P('-16,-8,0 -14,-44,0 12,-46,0 14,-8,0', SOOT, 3, function()
    L('-15,-12 14,-12', FLAME, 2)
    L('-14,-40 12,-42', BRASS, 1.6)
  end)
  F(puff(-2, -54, 8, 6, 7, 20, 3), SMOKE, .6)
end

-- The censer on its chain.
local function censer(colour, hot)
  L('0,-4 0,16', BRASS, 1)
  P(O(0, 22, 6), colour, 2, function() F(O(0, 22, 2.6), hot) end, { lit = 1 })
end
function look.w1(s) censer(BRASS, FLAME) end
function look.w2(s) P(O(0, -2, 4.6), 'f0b488', 1.2) end

local function cinders(i)
  return function()
    if i % 2 == 1 then smear(20, -40, 70, -30, 110, 16, FLAME, .8) else smear(0, -30, 64, 80, 250, 10, FLAME, .5) end
    spark(50, -30, 10, 'ffe0a0', 5)
  end
end
local function blaze(x) return function() glow(x, -40, 44, FLAME, .7); spark(x, -40, 18, 'ffe0a0', 8) end end
local function sound(what) return 'Audio/MorlaskBaryon/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 340, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cinders, sound = sound('attack') }
-- Censer swing: the censer swung in a wide burning arc that lifts the foe.
kit.skill1 = moves.launcher { value = 1100, reach = { 96, 32 }, cd = 9, point = 1200, hit = 'f_hit', sound = sound('skill1'),
                              smear = function() smear(20, -40, 70, 160, 320, 20, FLAME, .9) end }
-- Cinder trail: a running line of fire far down the lane.
kit.skill2 = moves.cast { value = 1200, reach = { 288, 20 }, cd = 9, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = function() for x = 24, 96, 18 do glow(x, -6, 12, FLAME, .8) end end }
-- Smoke shroud: a cloud of choking smoke round the priest, hitting all about.
kit.skill3 = moves.spin { value = 1300, reach = { 72, 32 }, cd = 12, point = 1300, hit = 'n_hit', turns = 3, sound = sound('skill3'),
                          smear = function(i) return function() F(puff(-20 + i * 16, -30, 16, 12, 8, 20, i), SMOKE, .7) end end }
-- Furnace heart: the priest opens the censer at arm's length and the foe burns.
kit.skill4 = moves.ultimate { value = 2800, reach = { 64, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'c_hit',
                              sound = sound('ult'), smear = cinders, gather = function() glow(0, -60, 30, FLAME, .7) end, finish = blaze(50) }
-- Ash rain: burning ash falls over the whole lane ahead.
kit.skill5 = moves.cast { value = 3600, reach = { 288, 48 }, ultimate = true, cd = 40, point = 3800, hit = 'ob_hit', sound = sound('ult2'),
                          gather = function() glow(0, -70, 40, FLAME, .7) end,
                          burst = function() for x = 20, 100, 20 do spark(x, -60 + (x % 40), 8, FLAME, 4) end; glow(60, -30, 60, FLAME, .4) end }

fighter 'MorlaskBaryon' { hp = 10700, height = 70, speed = 224, look = look, kit = kit }
