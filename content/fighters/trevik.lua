-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Trevik: a young star-gazer of the mountain observatory in a midnight-blue
-- hooded cloak sewn with silver stars, round spectacles, and a long brass
-- telescope carried as a staff. He drops falling stars on the lane, bends
-- the ground's pull to slow foes and flings them up with a comet's tail;
-- calling the starfall, he becomes TrevikET, the star-lord: grown tall, a
-- ring of small stars turning round a silver crown, the cloak a night sky
-- and the telescope blazing white.
local parts = require 'parts'
local moves = require 'moves'

local NIGHT, DEEP, SILVER, STARLIGHT, COMET = '283a8a', '1a2458', 'd8e0f0', 'fff4c0', '80d8ff'

local look = {
  bg = '3a4aa8',
  skin = 'd99560', top = NIGHT, sleeve = NIGHT, pants = DEEP, boot = '3a2a44', cuff = SILVER, bracer = GOLD,
  hair = 'f4f0ea', iris = '40d0ff', lash = true, mouth = 'smirk', glare = .2, bw = .88, aw = .86, leg = 1.1, tall = 1.04,
  idle = { na = { -30, 10 }, w1 = -8, fa = { 50, 100 }, w2 = 30, lean = -2, head = -6 },
}

local function stars(list, colour)
  for _, q in ipairs(list) do P(star(q[1], q[2], q[3], q[3] * .4), colour, .6, nil, { cast = 0, line = .4 }) end
end

-- The long cloak, its inside dark, sewn with stars.
function look.back(s)
  parts.edged(flow('-8,-28,0 8,-28,0 6,16,0 -6,28,0 -18,30,0 -28,20,0 -20,-8', 0, -28, 1), DEEP, SILVER, 2, 2.6)
  stars({ { -14, 4, 2.6 }, { -20, 18, 2 }, { -8, 20, 1.8 } }, SILVER)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 12,14,8 -13,14,6', NIGHT, SILVER, 2, 1.6)
  parts.belt('1a2458', GOLD, -6)
end

function look.trim(s)
  L('-1,-27 1,-4', SILVER, 1.4)
  stars({ { 5, -20, 2.4 }, { -4, -12, 1.8 } }, STARLIGHT)
end

-- The hood thrown back over white hair, and the round spectacles.
function look.hairback(s)
  P(flow('-10,-12,0 10,-6,0 14,10,0 2,14,0 -10,18,0 -24,14,0 -22,0', -6, -8, .5), NIGHT, 3, function()
    L(flow('-10,18,0 -24,14,0 -22,0', -6, -8, .5), SILVER, 1.6)
  end)
end
local function spectacles()
  for _, x in ipairs { 7, 17 } do L(O(x, 3, 4.6), GOLD, 1.3) end
  L('11.6,3 12.4,3', GOLD, 1)
  F(O(5, 1, 1.2), WHITE, .6)
end
function look.hat(s)
  parts.locks(s, '-19,-14,0 20,-14,12 21,6,-12 16,-5,10 9,-2,-10 5,-8,14 -5,-2,-8 -8,-6,8 -13,10,12 -18,0,4', nil, -7)
  P('-24,8,0 -24,-8 -16,-20 -4,-25 -6,-18 -12,-10 -16,4', NIGHT, 2.4, function() L('-16,-20 -6,-18', SILVER, 1.2) end)
end
function look.over(s) spectacles() end

-- The telescope-staff: brass tubes in three steps and a lens at the top.
function look.w1(s)
  rod('0,42 0,10', '6a4a2a', 2.6)
  P(B(-3.5, -15, 7, 26, 1.5), GOLD, 1.6, function() L('-3.5,6 3.5,6', '8a5a18', .8) end)
  P(B(-4.5, -34, 9, 20, 1.5), '3a4aa8', 1.6, function() stars({ { 0, -24, 2.4 } }, STARLIGHT) end)
  P(B(-5.5, -46, 11, 12, 1.5), GOLD, 1.6)
  P(O(0, -47, 5, 2), COMET, 1, nil, { lit = 1.4 })
end

local function swipe(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -48, 70, -40, 110, 14, colour, .8) else smear(6, -40, 66, 70, 230, 10, colour, .5) end
      twinkle(60, -40, 5, colour)
    end
  end
end
-- A comet: a bright head and a long tail behind it.
local function comet(x, y, tail, colour)
  return function()
    smear(x - tail, y, tail, -14, 14, 8, colour, .6)
    glow(x, y, 16, colour, .8)
    twinkle(x, y, 6, STARLIGHT)
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Trevik')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 56, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = swipe(COMET), sound = sound('attack') }
-- Falling star: a great four-pointed star, and two more beside it, spin down the lane.
kit.skill1 = moves.cast { value = 1000, reach = { 96, 16 }, cd = 10, point = 1300, bullet = 'HugeSRK', sound = sound('skill1'),
                          gather = function() glow(0, -80, 20, STARLIGHT, .7) end, burst = function() P(star(50, -46, 12, 4), 'c8d0e0', 1, nil, { cast = 0 }); twinkle(50, -46, 8, STARLIGHT) end }
-- Gravity well: the ground's pull doubles under the foe; he staggers and slows.
kit.skill2 = moves.cast { value = 1100, reach = { 96, 32 }, cd = 10, point = 1200, hit = 'sl_hit', sound = sound('skill2'),
                          burst = function()
                            L(O(50, -6, 28, 8), COMET, 2.4, .8)
                            L(O(50, -6, 16, 5), STARLIGHT, 1.6, .8)
                            glow(50, -10, 30, '6050d0', .6)
                          end }
-- Comet lift: the telescope sweeps up and a comet's tail throws the foe in the air.
kit.skill3 = moves.launcher { value = 1300, reach = { 96, 32 }, cd = 12, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(10, -50, 70, 110, -30, 18, COMET, .9); comet(60, -60, 30, COMET)() end }
-- Meteor shower: blow after blow under a rain of sparks, the last one crushing.
kit.skill4 = moves.ultimate { value = 2800, reach = { 72, 32 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = swipe(COMET), gather = function() glow(0, -80, 30, STARLIGHT, .8); twinkle(0, -80, 10) end,
                              finish = function() comet(60, -30, 50, STARLIGHT)() end }
-- Starfall: the sky opens down the lane, and the star-gazer rises as TrevikET.
kit.skill5 = moves.cast { value = 3200, reach = { 160, 32 }, ultimate = true, cd = 40, point = 3500, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -70, 44, STARLIGHT, .8) end,
                          -- The comets fall within the frame (the far one used to lie wholly past its edge).
                          burst = function() comet(44, -74, 36, COMET)(); comet(66, -40, 44, STARLIGHT)(); comet(82, -62, 28, COMET)() end }

fighter 'Trevik' { hp = 9900, height = 64, speed = 224, look = look, kit = kit }

-- TrevikET: the star-lord.
local lord = parts.grown(look, 1.12, { top = '1a1a48', sleeve = '1a1a48', pants = '12123a', cuff = STARLIGHT, hair = 'c8f0ff', iris = STARLIGHT,
                                       bg = '1e2a6a' },
  function(s)
    P('-14,-20,0 -10,-30,0 -4,-24,0 2,-34,0 8,-24,0 14,-30,0 16,-18,0', SILVER, 1.4, function() gem(2, -25, 2, COMET) end)
    -- The orbiting stars are light, not props: drawn after the inking, so they twinkle without a dark rim.
    later(function()
      for k = 0, 4 do
        local a = k * math.pi * 2 / 5
        twinkle(math.cos(a) * 28, -30 + math.sin(a) * 8, 4, STARLIGHT)
      end
    end)
  end,
  function(s) glow(-10, -10, 30, COMET, .3) end)
function lord.back(s)
  parts.edged(flow('-8,-28,0 8,-28,0 8,18,0 -4,32,0 -20,34,0 -34,22,0 -24,-10', 0, -28, 1.2), '10103a', STARLIGHT, 2, 2.6)
  stars({ { -14, 2, 2.8 }, { -24, 16, 2.2 }, { -8, 22, 2 }, { -18, 28, 1.6 }, { -4, 8, 1.4 } }, STARLIGHT)
end
function lord.w1(s)
  rod('0,42 0,10', SILVER, 2.6)
  P(B(-3.5, -15, 7, 26, 1.5), SILVER, 1.6)
  P(B(-4.5, -34, 9, 20, 1.5), '1a1a48', 1.6, function() stars({ { 0, -24, 2.6 } }, STARLIGHT) end)
  P(B(-5.5, -46, 11, 12, 1.5), SILVER, 1.6)
  glow(0, -50, 20, STARLIGHT, .8)
  P(star(0, -54, 8, 2.6), WHITE, .8, nil, { cast = 0, line = .4 })
end

sound = sounds('TrevikET')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 440, reach = { 60, 28 }, hits = { 'n_hit', 'n_hit', 'c_hit', 'c_hit' }, smear = swipe(STARLIGHT), sound = sound('attack') }
-- Star wheel: the great star and its two companions, thrown harder.
kit2.skill1 = moves.cast { value = 1200, reach = { 96, 16 }, cd = 9, point = 1400, bullet = 'HugeSRK', sound = sound('skill1'),
                           gather = function() glow(0, -80, 24, STARLIGHT, .8) end, burst = function() P(star(50, -46, 14, 4.6), STARLIGHT, 1, nil, { cast = 0 }); glow(50, -46, 20, COMET, .6) end }
-- Orbit ring: small stars whirl round the star-lord four times.
kit2.skill2 = moves.spin { value = 420, reach = { 96, 32 }, cd = 11, point = 1400, turns = 4, hit = 'bc_hit', sound = sound('skill2'),
                           smear = function(i) return function() smear(0, -40, 62, i * 90, i * 90 + 200, 10, STARLIGHT, .6); twinkle(50, -40 + i * 6, 6) end end }
-- Comet dash: a streak of light straight through the foe.
kit2.skill3 = moves.dash { value = 1500, reach = { 96, 32 }, cd = 12, point = 1500, distance = 144, hit = 'c_hit', sound = sound('skill3'),
                           trail = function() smear(-70, 50, 86, -20, 20, 16, COMET, 1) end, smear = swipe(COMET)(1) }
-- Meteor storm: five blows and a crash that leaves the foe burning.
kit2.skill4 = moves.ultimate { value = 3000, reach = { 72, 32 }, cd = 30, point = 3200, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult'), smear = swipe(STARLIGHT), gather = function() glow(0, -80, 36, STARLIGHT, .8) end,
                               finish = function() comet(60, -30, 60, COMET)() end }
-- Supernova: a star bursts in front of the star-lord and blinds the lane.
kit2.skill5 = moves.cast { value = 3900, reach = { 160, 40 }, ultimate = true, cd = 40, point = 4000, hit = 'b_hit', sound = sound('ult2'),
                           gather = function() glow(0, -70, 50, STARLIGHT, .8) end,
                           burst = function() glow(80, -40, 70, STARLIGHT, .9); P(star(80, -40, 26, 8, 8), WHITE, .8, nil, { cast = 0 }); glow(80, -40, 40, COMET, .6) end }

fighter 'TrevikET' { hp = 11500, height = 70, speed = 224, look = lord, kit = kit2 }
