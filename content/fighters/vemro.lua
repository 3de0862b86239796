-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Vemro: a storm swordsman in an indigo coat with a torn grey half-cape,
-- spiked black hair and a long single-edged blade carried low. His thunder
-- stance charges him with lightning: he runs at the foe, bright and fast,
-- and spends it all on one thunder cut.
local parts = require 'parts'
local moves = require 'moves'

local INDIGO, BOLT, STORM = '2a2a7a', 'fff070', '8ab0ff'

local look = {
  bg = '3a3a9a',
  skin = 'e8c09a', top = INDIGO, sleeve = '22226a', pants = '1a1a3a', boot = '2a2430', cuff = STORM, bracer = STEEL,
  glove = '2a2430', hair = '1a1a2a', iris = '80a0ff', mouth = 'flat', glare = .75, bw = 1, aw = .98, leg = 1.08,
  idle = { na = { -50, -20 }, w1 = -60, fa = { 30, 60 }, w2 = 0, lean = 8 },
}

-- A torn grey half-cape.
function look.back(s)
  P(flow('-6,-28,0 6,-26,0 2,8 -6,4 -10,14 -16,2 -22,10 -20,-10', 0, -27, .8), '6a6a7a', 2.4)
end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 13,16,8 -13,16,6', INDIGO, STORM, 1.8, 1.4)
  parts.belt('1a1a2a', STEEL)
end

function look.trim(s) L('-2,-27 6,-6', STORM, 1) end

-- Spiked black hair and a white headband.
function look.hat(s)
  P('-16,-10,0 -22,-22 -12,-20 -10,-32 -2,-24 4,-34 8,-24 16,-30 16,-18 22,-14 18,-6,0', s.hair, 3)
  P('-16,-12,0 18,-12,0 18,-8,0 -16,-8,0', 'f0f0f8', 1.2)
  P('-16,-10,0 -26,-4 -24,0 -16,-8', 'f0f0f8', 1)
end

-- The long blade.
function look.w1(s)
  rod('0,10 0,-4', '1a1a2a', 3)
  P('-3,-4,0 -3,-64,0 2,-70,0 3,-60 3,-4,0', 'e8eef8', .8, function() L('-1,-8 -1,-60', STORM, 1) end)
  P(O(0, -4, 4.6, 1.6), GOLD, 1)
end

function look.w2(s) P(O(0, 0, 4.2), s.glove, 1.4) end

-- The thunder stance: the same swordsman grown taller, hair standing on end
-- and crackling, the coat lit from within.
local stance = parts.grown(look, 1.12, { top = '3a3aaa', sleeve = '30309a', iris = BOLT, cuff = BOLT }, function(s)
  for k = -2, 2 do L({ { k * 6, -30 }, { k * 8 + 2, -40 }, { k * 9, -46 } }, BOLT, 1.2) end
end)
local function crackle()
  glow(0, -40, 56, STORM, .45)
  for k = -1, 1 do L({ { -20 + k * 20, -70 }, { -14 + k * 20, -54 }, { -22 + k * 20, -44 } }, BOLT, 1, .8) end
end

local function cut(i)
  return function()
    if i % 2 == 1 then smear(24, -54, 88, -40, 120, 24, STORM, .8) else smear(0, -40, 82, 80, 260, 12, STORM, .5) end
  end
end
local function thunder(x)
  return function()
    L({ { x, -120 }, { x + 8, -80 }, { x - 4, -60 }, { x + 6, -20 } }, BOLT, 3, .9)
    glow(x, -30, 46, BOLT, .7)
  end
end
local function sound(what) return 'Audio/Vemro/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 480, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cut, sound = sound('attack') }
-- Flash step: a rush along the ground that ends in a cut.
kit.skill1 = moves.dash { value = 1410, reach = { 96, 32 }, cd = 8, point = 1100, distance = 128, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-70, 76, 86, -20, 20, 10, STORM, 1) end, smear = cut(1) }
-- Rising arc: the blade sweeps up and throws the foe into the air.
kit.skill2 = moves.launcher { value = 1630, reach = { 96, 32 }, cd = 10, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                              smear = function() smear(20, -56, 72, 120, -20, 22, STORM, .9) end }
-- Thunder stance: he draws the storm into himself; it lasts until his next cut spends it.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 12, cd = 16, point = 1500, sound = sound('skill3'),
                          aura = crackle, gather = function() thunder(0)() end,
                          burst = function() glow(0, -60, 70, BOLT, .5) end }
-- Storm rend: three cuts that drive the foe back, then a bolt from above.
kit.skill4 = moves.ultimate { value = 3040, reach = { 48, 32 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = cut, gather = function() glow(-30, -90, 30, STORM, .6) end,
                              finish = thunder(60) }
-- Heaven splitter: a long flurry, and the sky comes down on the foe.
kit.skill5 = moves.ultimate { value = 4230, reach = { 48, 32 }, cd = 40, point = 4000, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = cut, gather = function() glow(0, -80, 50, BOLT, .6) end,
                              finish = function() thunder(40)(); thunder(70)() end }

-- The stance's idle (17), its fast run (18) and the thunder cut (19) that spends it.
moves.form(kit, stance, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = crackle,
  attack = moves.combo { value = 2200, reach = { 16, 48 }, hits = { 'b_hit' }, smear = cut, sound = sound('attack'),
                         last = { moves.RESUME } },
  record = { type = 'b_hit', value = 2200, reach = { 16, 48 } },
})
kit.special3.beats[2].pre = function() crackle(); cut(1)(); thunder(50)() end

fighter 'Vemro' { hp = 11500, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
