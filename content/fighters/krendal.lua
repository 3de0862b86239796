-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Krendal: a star-reader in a long midnight cloak sewn with stars, its
-- deep hood crowned with a brass circlet of star rings, leaning on a brass
-- telescope staff. He calls down falling stars and wells of heavy dark; in his orbit three small moons
-- wheel round him, take the blows meant for him and strike with him until
-- they are hurled. His eclipse makes him KrendalET: the star-reader grown
-- into a broad brawler of the void, the cloak a swirling nebula, a ring of
-- planets round his head and fists of starlight.
local parts = require 'parts'
local moves = require 'moves'

local NIGHT, STAR, BRASS, MOON = '2a2a6a', 'fff4c0', 'd8a040', 'c8d0ff'
local NEBULA, VOID, NOVA = 'b04ad8', '1a1030', 'ff70d0'

local look = {
  bg = '3a3a8a',
  skin = 'e8c8b0', top = NIGHT, sleeve = '22225a', pants = '1a1a3a', boot = '2a2430', cuff = BRASS, glove = '2a2430',
  hair = 'e8e8f4', iris = 'ffd060', mouth = 'smirk', glare = .35, lid = .3, bw = .86, aw = .9, leg = 1.16, tall = 1.1,
  hood = NIGHT, cloak = '1e1e52',
  idle = { na = { -36, -20 }, w1 = -10, fa = { 50, 100 }, w2 = 20, lean = 2 },
}

-- The long cloak, sewn with stars.
function look.back(s)
  local shape = flow('-8,-30,0 8,-30,0 8,20,0 -2,30,0 -18,32,0 -30,22 -20,-10', 0, -28, 1)
  P(shape, s.cloak, 2.6, function()
    for _, p in ipairs { { -10, -12 }, { -20, 4 }, { -6, 14 }, { -16, 24 }, { -2, -2 } } do F(star(p[1], p[2], 2.6, 1), STAR, .9) end
  end)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 13,16,8 -14,16,6', s.top, s.cuff, 1.8, 1.4)
  parts.belt('1a1a3a', BRASS)
end

function look.trim(s) L('-9,-26 -3,-4', s.cuff, 1.2); L('9,-26 3,-4', s.cuff, 1.2) end

-- A deep hood whose tip droops behind, white hair beneath, and a brass circlet of star rings over it.
function look.hat(s)
  parts.locks(s, '-18,-12,0 19,-12,10 20,8,-10 14,-2,6 6,2,-8 2,-4,10 -6,2,0 -9,-2,8 -16,14,12 -19,2,0', nil, -7)
  P('-14,-20,0 -30,-30 -38,-22,0 -26,-12', s.hood, 2.4)
  P('-22,16,0 -23,-6 -16,-20 -2,-27 10,-26 18,-18 22,0,0 12,-9 -6,-9 -12,4', s.hood, 3, function()
    L('-21,-4,0 -8,-9 12,-9', s.cuff, 1.6)
  end)
  L(O(0, -24, 18, 5), s.cuff, 1.6, .95)
  L(O(0, -24, 6, 13), s.cuff, 1.2, .9)
  P(star(0, -38, 5, 2), STAR, 1, nil, { lit = 1.2 })
end

-- The telescope staff: a brass tube with a lens that glints.
function look.w1(s)
  rod('0,40 0,-20', WOOD, 2.6)
  P(B(-3.4, -44, 6.8, 26, 2), BRASS, 1.6, function() L('-3,-36 3,-36', 'a07020', 1); L('-3,-28 3,-28', 'a07020', 1) end)
  P(O(0, -46, 4.4, 2.2), '80c0ff', 1, nil, { lit = 1.4 })
  shine(0, -46, 12, MOON, .6)
end
function look.w2(s) P(O(0, 0, 4.2), s.glove, 1.4) end

-- The orbit: three small moons wheel round him.
local function moons(colour)
  return function()
    glow(0, -34, 44, colour, .3)
    for k = 0, 2 do
      local a = k * 2.1 + .5
      P(O(math.cos(a) * 34, -36 + math.sin(a) * 18, 6.4), colour, 1.4, function() F(O(math.cos(a) * 34 - 2, -38 + math.sin(a) * 18, 2), 'ffffff', .7) end, { lit = 1.2 })
    end
  end
end
local orbit = parts.grown(look, 1.06, { top = '32328a', cuff = MOON, iris = MOON }, nil, function(s) glow(0, -30, 30, MOON, .35) end)

local function starlight(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(22, -50, 72, -40, 120, 16, colour, .8) else smear(4, -40, 64, 70, 240, 10, colour, .5) end
    end
  end
end
local function fallingStar(x, colour)
  return function()
    L({ { x - 30, -110 }, { x - 10, -50 }, { x, -20 } }, colour, 3, .8)
    P(star(x, -20, 12, 5), STAR, 1.4, nil, { lit = 1.4 })
    glow(x, -20, 40, colour, .6)
  end
end
local function well(x, colour)
  return function()
    for r = 10, 30, 10 do L(O(x, -24, r, r * .6), colour, 1.6, .8) end
    F(O(x, -24, 8, 5), VOID, .9)
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Krendal')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = starlight(MOON), sound = sound('attack') }
-- Falling star: a star drops out of the sky just before him.
kit.skill1 = moves.cast { value = 1200, reach = { 64, 32 }, cd = 8, point = 1200, hit = 'b_hit', sound = sound('skill1'),
                          gather = function() twinkle(0, -90, 8, STAR) end, burst = fallingStar(50, MOON) }
-- Orbit: for a while three moons wheel round him; blows do not stagger him, and his next blows hurl the moons.
kit.skill2 = moves.buff { kind = 'cBuff', code = 18, length = 10, cd = 14, point = 1300, sound = sound('skill2'),
                          aura = moons(MOON), gather = function() glow(0, -40, 30, MOON, .6) end, burst = function() glow(0, -40, 60, STAR, .5) end }
-- Gravity well: a knot of heavy dark that lifts whoever stands in it.
kit.skill3 = moves.cast { value = 1300, reach = { 72, 32 }, cd = 12, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                          gather = function() glow(0, -50, 26, NEBULA, .5) end, burst = well(50, NEBULA) }
-- Starfall: he strikes with the staff, and a rain of stars follows each blow.
kit.skill4 = moves.ultimate { value = 2800, reach = { 48, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = starlight(STAR), gather = function() glow(0, -80, 40, STAR, .6) end,
                              finish = function() fallingStar(40, MOON)(); fallingStar(70, STAR)() end }
-- Eclipse: the lane goes dark, and the star-reader comes out of it as KrendalET.
kit.skill5 = moves.cast { value = 3200, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() P(O(0, -112, 14), VOID, 1.4); L(O(0, -112, 16), STAR, 2, .9) end,
                          burst = function() glow(0, -50, 80, NEBULA, .5); for x = 30, 110, 40 do well(x, NEBULA)() end end }
-- The orbit's idle (17), walk (18) and the hurling of the moons (19), which ends it.
moves.form(kit, orbit, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = moons(MOON),
  attack = moves.combo { value = 380, reach = { 16, 48 }, hits = { 'c_hit', 'c_hit', 'b_hit' }, smear = starlight(MOON), sound = sound('skill2'),
                         last = { moves.RESUME } },
  record = { type = 'c_hit', value = 380, reach = { 16, 48 } },
})

fighter 'Krendal' { hp = 10400, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }

-- KrendalET: the star-reader grown into a brawler of the void.
local void = parts.grown(look, 1.22, { top = '4a2a8a', sleeve = '3a1a6a', cuff = NOVA, iris = NOVA, bg = '6a3aa8', cloak = '3a1a5a',
                                       hood = '4a2a8a', glove = 'f0e0ff', hair = 'ffffff', bw = 1.35, aw = 1.3, fist = 1.4 },
  function(s)
    L(O(0, -30, 34, 8), NOVA, 1.4, .7)
    for k = 0, 3 do
      local a = k * 1.6 + .4
      P(O(math.cos(a) * 34, -30 + math.sin(a) * 8, 3 + k % 2), ({ MOON, NOVA, BRASS, STAR })[k + 1], 1, nil, { lit = 1.2 })
    end
  end,
  function(s) glow(-10, -20, 40, NEBULA, .4) end)
-- Fists of starlight in place of the staff.
function void.w1(s) P(O(0, 0, 6.4), 'f0e0ff', 1.6, nil, { lit = 1.3 }); shine(0, 0, 14, NOVA, .6) end
function void.w2(s) P(O(0, 0, 6), 'f0e0ff', 1.6, nil, { lit = 1.3 }); shine(0, 0, 12, NOVA, .5) end
local nova = parts.grown(void, 1.06, { top = '6a3aaa', cuff = 'ffffff' }, nil, function(s) glow(0, -30, 44, NOVA, .45) end)

local function punch(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -40, 50, -30, 90, 18, colour, .8) else smear(10, -56, 56, 110, 200, 14, colour, .6) end
      spark(56, -40, 12, STAR, 6)
    end
  end
end

sound = sounds('KrendalET')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 460, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = punch(NOVA), sound = sound('attack') }
-- Comet dash: he shoots along the lane like a comet, fist first.
kit2.skill1 = moves.dash { value = 1400, reach = { 96, 32 }, distance = 120, cd = 8, point = 1300, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() smear(-70, -40, 60, -10, 10, 16, NOVA, .7); twinkle(-50, -40, 6, STAR) end, smear = punch(STAR)(1) }
-- Supernova stride: he runs like a falling star and every blow bursts (400 a blow) until the nova is spent.
kit2.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 14, point = 1400, sound = sound('skill2'),
                           aura = parts.aura(NOVA), gather = function() glow(0, -40, 30, NOVA, .6) end,
                           burst = function() glow(0, -50, 70, NOVA, .6); spark(0, -60, 24, STAR, 9) end }
-- Star uppercut: a rising fist that throws the foe into the sky.
kit2.skill3 = moves.launcher { value = 1300, reach = { 56, 32 }, cd = 11, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                               smear = function() smear(20, -50, 64, 180, 330, 24, NOVA, .9); twinkle(40, -80, 8, STAR) end }
-- Nebula barrage: a storm of starlit fists, and one the size of a moon.
kit2.skill4 = moves.ultimate { value = 3000, reach = { 48, 32 }, cd = 30, point = 3200, blows = 6, hit = 'o_hit', finisher = 'b_hit',
                               sound = sound('ult'), smear = punch(NOVA), gather = function() glow(0, -80, 40, NEBULA, .7) end,
                               finish = function() P(O(70, -40, 16), MOON, 1.4, nil, { lit = 1.4 }); glow(70, -40, 40, NOVA, .7) end }
-- Collapse of a star: the void before him caves in and swallows the foe.
kit2.skill5 = moves.ultimate { value = 3800, reach = { 112, 40 }, cd = 40, point = 4000, blows = 3, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult2'), smear = punch(STAR), gather = function() glow(0, -90, 50, NEBULA, .7) end,
                               finish = function() well(80, NOVA)(); glow(80, -24, 60, NEBULA, .6) end }
-- The nova's idle (17), its racing run (18) and the bursting blows (19) that spend it.
moves.form(kit2, nova, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(NOVA, .9),
  attack = moves.combo { value = 400, reach = { 16, 48 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = punch(STAR),
                         sound = sound('attack'), last = { moves.RESUME } },
  record = { type = 'n_hit', value = 400, reach = { 16, 48 } },
})

fighter 'KrendalET' { hp = 11900, height = 72, speed = 224, look = void, kit = kit2, entries = { 17, 18, 19 } }
