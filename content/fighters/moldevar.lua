-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Moldevar: a festival dancer who fights with his feet, his face hidden
-- behind a round jade mask with two curling horns, long ribbon sleeves
-- streaming from his arms and bells at his ankles. He sends jade doubles of
-- himself at the foe, and his frenzy dance runs him fast into a whirl of
-- kicks that spends it. His lion awakening makes him SageMoldevar: grown,
-- the mask turned into a lion's face with a blazing mane, the ribbons into
-- streamers of light; his lion guard shrugs off blows until its last pounce.
local parts = require 'parts'
local moves = require 'moves'

local JADE, RIBBON, BELL, LIGHT = '2a9a5a', 'f05a8a', 'ffd040', 'c0ffd0'
local MANE, SUNSET = 'ff9a30', 'ffe080'

local look = {
  bg = '2a9a5a',
  skin = 'f0c090', top = '1e6a44', sleeve = '1e6a44', pants = 'f4ecd8', boot = '3a2a30', cuff = BELL, glove = 'f0c090',
  hair = '1a1a24', iris = '60ff90', mouth = 'grin', glare = .4, bw = .88, aw = .92, leg = 1.22, tall = 1.02,
  mask = JADE, horn = 'f4ecd8', ribbon = RIBBON,
  idle = { na = { -60, -40 }, w1 = -20, fa = { 60, 110 }, w2 = 0, lean = 10 },
}

-- Ribbons streaming from the shoulders.
function look.back(s)
  P(flow('-6,-26,0 4,-26,0 -8,-12 -26,-6 -40,-14,0 -30,-4 -14,0 -4,-16', 0, -26, 1.4), s.ribbon, 1.6)
  P(flow('-4,-22,0 4,-20,0 -12,2 -30,10,0 -16,-2', 0, -22, 1.4), mix(s.ribbon, 'ffffff', .3), 1.4)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 16,16,10 -17,16,8', s.top, s.cuff, 2, 1.4)
  P('-10,-6,0 10,-6,0 10,-1,0 -10,-1,0', s.ribbon, 1.2)
  P(flow('-6,-2,0 -2,12 -8,22,0 2,14 4,-2', 0, 0, .8), s.ribbon, 1.4)
end

function look.trim(s) L('-8,-26 0,-14 8,-26', s.cuff, 1.6) end

-- The round mask with its horns, over a black topknot.
function look.hat(s)
  P(O(2, -26, 6, 5), s.hair, 2)
  P(O(0, -2, 20, 19), s.mask, 2.8, function()
    F(leaf(-6, -18, 10, -12, 16), 'ffffff', .3)
    L(O(0, -2, 17, 16), s.horn, 1.2, .9)
    for _, x in ipairs { -8, 8 } do
      P(leaf(x - 6, -3, x + 6, -3, 9), 'ffffff', .6, function() F(O(x, -3, 2.2), INK) end)
      L(string.format('%d,-9 %d,-12 %d,-9', x - 6, x, x + 6), 'ffffff', 1.4)
      F(O(x * 1.4, 6, 3, 2), s.ribbon, .85)
    end
    L('-8,10 0,13 8,10', INK, 1.6)
  end)
  P('-16,-12,0 -26,-22 -30,-34 -24,-40,0 -24,-30 -14,-20', s.horn, 1.6)
  P('16,-12,0 26,-22 30,-34 24,-40,0 24,-30 14,-20', s.horn, 1.6)
end

-- A ribbon in each hand.
function look.w1(s) P(flow('0,0,0 -4,16 4,32 -2,44,0 6,34 2,16', 0, 0, 1), s.ribbon, 1.2) end
function look.w2(s) P(flow('0,0,0 4,14 -4,28 2,38,0 -6,30 -2,14', 0, 0, 1), s.ribbon, 1.2) end

-- The frenzy: the same dancer, lit green from within, bells ringing.
local frenzy = parts.grown(look, 1.08, { top = '2aaa66', sleeve = '2aaa66', cuff = 'ffffff', iris = 'ffffff', mask = '5ae08a' },
  function(s) glow(0, -4, 24, LIGHT, .35) end,
  function(s) for k = 0, 2 do twinkle(-18 - k * 8, -20 + k * 10, 3, BELL) end end)

local function kick(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(18, -24, 60, -30, 80, 16, colour, .8) else smear(0, -40, 64, 60, 220, 12, colour, .55) end
    end
  end
end
local function bells(x) return function() for k = 0, 2 do twinkle(x + k * 10, -50 + k * 8, 4, BELL) end; glow(x, -40, 30, LIGHT, .5) end end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Moldevar')
local kit = moves.standard { death = sound('death') }
-- Kicks: he strikes low and high with the feet.
kit.attack = moves.combo { value = 400, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = kick(LIGHT), sound = sound('attack'),
                           windup = { nl = { -10, -60 } }, strike = { fl = { 110, 90 }, ff = 10 } }
-- Jade double: a green double of the dancer steps out, runs at the nearest foe and strikes.
kit.skill1 = moves.cast { value = 900, reach = { 48, 24 }, cd = 4, point = 1100, hit = 'c_hit', mon = 'FakeMoldevar', sound = sound('skill1'),
                          gather = function() glow(20, -40, 30, LIGHT, .6) end, burst = bells(30) }
-- Frenzy dance: he runs fast and every blow is a whirl of kicks (400 a blow) until the whirl is spent.
kit.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 12, cd = 14, point = 1300, sound = sound('skill2'),
                          aura = parts.aura(LIGHT, .8), gather = bells(-10), burst = function() glow(0, -50, 60, JADE, .6) end }
-- Ribbon whirl: a spinning kick wrapped in ribbons.
kit.skill3 = moves.spin { value = 1200, reach = { 64, 32 }, cd = 5, point = 1300, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -30, 60, i * 120, i * 120 + 200, 14, RIBBON, .6) end end }
-- Hundred-step dance: a flurry of kicks and a heel dropped from above.
kit.skill4 = moves.ultimate { value = 2800, reach = { 48, 32 }, cd = 30, point = 3000, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = kick(BELL), gather = function() glow(0, -70, 36, LIGHT, .7) end,
                              finish = function() smear(40, -70, 50, -80, 40, 24, BELL, .9); dust(50, 0, 1.4) end }
-- Lion awakening: the drums roll down the lane and the dancer wakes as SageMoldevar.
kit.skill5 = moves.cast { value = 3200, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -60, 40, MANE, .7) end,
                          burst = function() for x = 20, 110, 30 do L(O(x, -30, 14, 20), LIGHT, 2, .8) end; glow(0, -40, 60, MANE, .5) end }
-- The frenzy's idle (17), fast run (18) and its whirl of kicks (19), which spends it.
moves.form(kit, frenzy, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(LIGHT, .8),
  attack = moves.combo { value = 400, reach = { 16, 48 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit', 'b_hit' }, smear = kick(LIGHT),
                         sound = sound('attack'), strike = { fl = { 110, 90 } }, last = { moves.RESUME } },
  record = { type = 'n_hit', value = 400, reach = { 16, 48 } },
})

fighter 'Moldevar' { hp = 10700, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }

-- SageMoldevar: the dancer awake as the festival lion.
local lion = parts.grown(look, 1.12, { top = 'c85a20', sleeve = 'c85a20', cuff = SUNSET, iris = 'fff4c0', bg = 'd8702a', mask = 'e8a030',
                                       horn = SUNSET, ribbon = 'ffd040' })
local plainHat = look.hat
-- The mane rises behind the lion's face.
function lion.hat(s)
  glow(0, -6, 30, SUNSET, .3)
  for k = -4, 4 do
    local a = math.rad(k * 22)
    P(leaf(math.sin(a) * 14, -2 - math.cos(a) * 14, math.sin(a) * 32, -4 - math.cos(a) * 32, 14), MANE, 1.4, nil, { cast = .3 })
  end
  plainHat(s)
  F('-6,12 0,16 6,12 0,10', 'c83a3a', .9)
end
local guard = parts.grown(lion, 1.06, { top = 'e87a30', cuff = 'ffffff' }, nil, function(s) glow(0, -30, 40, SUNSET, .45) end)

local function flame(x) return function() glow(x, -40, 36, MANE, .7); spark(x, -40, 16, SUNSET, 7) end end

sound = sounds('SageMoldevar')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 460, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = kick(SUNSET), sound = sound('attack'),
                            strike = { fl = { 110, 90 }, ff = 10 } }
-- Jade lantern: a lantern of green fire flung at the foe before him.
kit2.skill1 = moves.cast { value = 1300, reach = { 96, 32 }, cd = 3, point = 1300, hit = 'c_hit', sound = sound('skill1'),
                           burst = function() P(O(60, -44, 8, 10), '5ae08a', 1.4, nil, { lit = 1.2 }); shine(60, -44, 26, LIGHT, .8) end }
-- Lion guard: the lion dance; blows glance off him and his own land as pounces, until the last pounce ends it.
kit2.skill2 = moves.buff { kind = 'cBuff', code = 18, length = 12, cd = 14, point = 1400, sound = sound('skill2'),
                           aura = parts.aura(SUNSET), gather = function() glow(0, -50, 34, MANE, .6) end, burst = flame(0) }
-- Mane whirl: the lion spins and its mane lashes all round.
kit2.skill3 = moves.spin { value = 1300, reach = { 64, 32 }, cd = 5, point = 1400, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                           smear = function(i) return function() smear(0, -30, 64, i * 120, i * 120 + 220, 16, MANE, .6) end end }
-- Festival of fire: a dance of blows that ends in a burst of firecrackers.
kit2.skill4 = moves.ultimate { value = 3000, reach = { 48, 32 }, cd = 30, point = 3200, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                               sound = sound('ult'), smear = kick(MANE), gather = function() glow(0, -80, 40, MANE, .7) end,
                               finish = function() for k = 0, 3 do spark(40 + k * 12, -20 - k * 10, 12, SUNSET, 6) end end }
-- Lion's roar: a roar that rolls out before him and throws every foe back.
kit2.skill5 = moves.cast { value = 3800, reach = { 128, 40 }, ultimate = true, cd = 40, point = 4000, hit = 'l_hit', sound = sound('ult2'),
                           gather = function() glow(0, -60, 44, MANE, .7) end,
                           burst = function() for r = 20, 80, 20 do L(O(40 + r, -36, r * .4, r * .7), SUNSET, 2.4, .8) end end }
-- The lion guard's idle (17), prowl (18) and pounce (19), which ends it.
moves.form(kit2, guard, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(SUNSET, .9),
  attack = moves.dash { value = 460, reach = { 16, 48 }, distance = 48, hit = 'b_hit', sound = sound('attack'), smear = flame(50),
                        last = { moves.RESUME } },
  record = { type = 'n_hit', value = 460, reach = { 16, 48 } },
})

fighter 'SageMoldevar' { hp = 11500, height = 68, speed = 224, look = lion, kit = kit2, entries = { 17, 18, 19 } }
