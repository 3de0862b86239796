-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Plomvar: a lantern-festival dancer in an indigo robe with wide sleeves,
-- a tall knot of black hair pinned with a crescent comb and two iron fans.
-- She opens her fans and her moon-white double, WhitePlomvar, steps out of
-- her shadow to dance the fight beside her; then her robe shows its silver
-- lining and her fans the moon.
local parts = require 'parts'
local moves = require 'moves'

local INDIGO, SILVER, MOON = '2c2a6a', 'd8dcf0', 'b8e0ff'

local look = {
  bg = '3a3a8a',
  skin = 'f0c8a8', top = INDIGO, sleeve = '3a3880', pants = '1e1c48', boot = '141230', cuff = SILVER, glove = 'f0c8a8',
  hair = '141018', iris = '7ab0ff', lash = true, mouth = 'smirk', glare = .35, lid = .25, bw = .82, aw = .9, leg = 1.08,
  baggy = 1.7, tall = 1.04,
  idle = { na = { -60, -40 }, w1 = -60, fa = { 70, 40 }, w2 = 70, lean = -2, head = 4 },
}

-- A long sash trailing from the waist.
function look.back(s)
  P(flow('-6,-6,0 4,-6,0 -10,16 -30,26,0 -24,14 -14,2', 0, -6, 1.2), '5a58b0', 1.6)
end

function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 16,22,0 0,24,0 -16,22,4', 0, -4, .5), INDIGO, 2.8, function()
    L(flow('-14,20 0,22 14,20', 0, -4, .5), SILVER, 1.4, .9)
    L('0,-2 0,22', '5a58b0', .8, .6)
  end)
  parts.belt('5a58b0', false, -6, 5)
end

function look.trim(s) L('-8,-27 2,-14 9,-27', SILVER, 1.4) end

-- The tall hair knot and the crescent comb.
function look.hairback(s)
  P(flow('-4,-26,0 10,-26 8,-12 -12,-14', 0, -24, .3), s.hair, 3)
end
function look.hat(s)
  parts.locks(s, '-17,-14,0 19,-14,12 20,10,-12 14,-4,8 8,2,-10 4,-6,12 -6,0,-6 -8,-3,8 -14,8,10 -16,0,0', nil, -8)
  P(O(-2, -30, 9, 8), s.hair, 3, function() F(leaf(-6, -34, 2, -36, 30), 'ffffff', .2) end)
  P('-14,-34,0 -6,-44 6,-40,0 -2,-40', SILVER, 1.2, nil, { lit = 1.2 })
  L('-8,-26 12,-36', SILVER, 1)
end

-- The iron fans, half open.
local function fan(colour, rib)
  return function(s)
    rod('0,4 0,-4', '2a2a3a', 2.2)
    P('0,-2,0 -14,-30 -6,-34 4,-35 14,-30,0', colour, 1, function()
      for a = -12, 12, 6 do L({ { 0, -2 }, { a, -32 } }, rib, .6, .8) end
    end)
  end
end
look.w1 = fan('3a3880', SILVER)
look.w2 = fan('3a3880', SILVER)

-- The moon dance: the robe turned to its silver lining, the fans full moons.
local moonlit = parts.grown(look, 1.06, { top = '4a4aa8', cuff = 'ffffff', iris = MOON, bg = '5a6ac8' },
  function(s) glow(-2, -32, 16, MOON, .5) end,
  function(s) glow(0, -30, 36, MOON, .3) end)
moonlit.w1 = fan(SILVER, '5a58b0')
moonlit.w2 = fan(SILVER, '5a58b0')

local function sound(what) return 'Audio/Plomvar/' .. what .. '.ogg' end
local function sweep(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -50, 66, -50, 100, 18, colour, .7) else smear(0, -30, 60, 80, 260, 12, colour, .5) end
    end
  end
end
local function moon(x, y, r)
  return function() P(O(x, y, r), 'f4f8ff', 1, nil, { lit = 1.3 }); glow(x, y, r * 2.6, MOON, .6) end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 280, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = sweep(SILVER), sound = sound('attack') }
-- Shadow double: she opens her fans and WhitePlomvar steps out of her shadow for 14 seconds; while it dances with
-- her, her robe shows its silver lining.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 14, cd = 33, point = 1400, sound = sound('skill1'),
                          before = { { 'setClone', '14' } }, aura = function() F(O(30, -2, 18, 5), '141230', .5) end,
                          gather = moon(0, -80, 6), burst = function() glow(34, -30, 40, MOON, .5); twinkle(34, -50, 10, MOON) end }
-- Lantern round: the pair whirl together; the double's steps flare and her fan strokes weigh like iron (8 s).
kit.skill2 = moves.buff { kind = 'cBuff', code = 18, length = 8, cd = 26, point = 1400, sound = sound('skill2'),
                          aura = parts.aura(MOON, .8), gather = moon(0, -70, 5),
                          burst = function() for k = 0, 5 do local a = k * math.pi / 3; moon(math.cos(a) * 30, -40 + math.sin(a) * 24, 3)() end end }
-- Mirror step: she spins past the foe while her double strikes from the other side.
kit.skill3 = moves.spin { value = 1070, reach = { 64, 32 }, cd = 22, point = 1400, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = sweep(MOON), last = { { 'setMonAttack', '1' } } }
-- Moon on the water: she throws both fans, and a wave of moonlight runs far down the lane.
kit.skill4 = moves.cast { value = 2310, reach = { 288, 32 }, ultimate = true, cd = 30, point = 3000, hit = 'f_hit', sound = sound('ult'),
                          events = { { 'setMonAttack', '1' } }, gather = moon(0, -90, 8),
                          burst = function() smear(30, -20, 110, 0, 0, 14, MOON, .8); moon(90, -30, 7)() end }
-- Eclipse: a flurry of fans that blots the foe out; the double fades with the last stroke.
kit.skill5 = moves.ultimate { value = 2960, reach = { 56, 32 }, cd = 40, point = 3800, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = sweep(MOON), events = { { 'setMonAttack', '1' } }, last = { moves.RESUME },
                              gather = function() glow(0, -60, 40, '141230', .7) end,
                              finish = function() P(O(50, -40, 14), '141230', 1); L(O(50, -40, 16), MOON, 2, .9) end }
-- The lantern round's iron strokes (16).
kit.extra2 = moves.combo { value = 430, reach = { 56, 28 }, hits = { 'c_hit', 'n_hit', 'b_hit' }, smear = sweep('ffffff'), sound = sound('attack') }

-- The moon dance's idle (17), walk (18) and attack (19).
moves.form(kit, moonlit, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = function() glow(0, -30, 30, MOON, .25) end,
  attack = moves.combo { value = 310, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = sweep(MOON), sound = sound('attack') },
  record = { type = 'n_hit', value = 310, reach = { 48, 24 } },
})

fighter 'Plomvar' { hp = 7300, height = 64, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }

-- WhitePlomvar: her moon-white double, barefoot, veiled from the crown to
-- the hem, a round silver mirror in one hand and a white fan in the other.
local white = {
  bg = 'c8d8f0',
  skin = 'f4f0ff', top = 'e8ecff', sleeve = 'd0d8f8', pants = 'b8c0e8', boot = 'e8ecff', cuff = MOON, glove = 'f4f0ff',
  hair = 'e8ecff', iris = '3a5ad8', lash = true, mouth = 'flat', glare = .2, lid = .4, bw = .8, aw = .9, leg = 1.06, tall = 1.06,
  baggy = 1.5,
  idle = { na = { 40, 60 }, w1 = 30, fa = { -50, -30 }, w2 = -30, lean = -4, head = 6 },
}
-- The veil falling from the crown to the heels.
function white.hairback(s)
  P(flow('-4,-28,0 12,-26 10,10 -4,46,0 -20,40 -26,14 -16,-12', 0, -26, .4), 'f4f6ff', 1.4, function()
    L(flow('-6,-10 -14,30', 0, -26, .4), 'c8d0f0', .8, .7)
  end, { cast = .3 })
end
function white.outfit(s)
  P(flow('-10,-4,0 10,-4,4 16,24,0 0,22,0 -16,24,4', 0, -4, .5), 'e8ecff', 2.4, function()
    L(flow('-14,22 0,20 14,22', 0, -4, .5), MOON, 1.4, .9)
  end)
end
function white.trim(s) L('-8,-27 2,-14 9,-27', MOON, 1.2) end
function white.hat(s)
  parts.locks(s, '-17,-14,0 19,-14,12 20,10,-12 14,-4,8 8,2,-10 4,-6,12 -6,0,-6 -8,-3,8 -14,8,10 -16,0,0', nil, -8)
  P('-20,-8,0 -14,-24 4,-28 20,-20 22,-8,0 2,-16', 'f4f6ff', 2, function() L('-18,-10 20,-10', MOON, 1) end)
end
function white.w1(s)
  rod('0,6 0,-4', 'c0c8e8', 2)
  P(O(0, -12, 8), 'c8d4f0', 1.6, function() F(O(-2, -14, 5), 'ffffff', .9) end, { lit = 1.4 })
end
white.w2 = fan('f4f6ff', '7a8ad8')

local whiteGlow = parts.grown(white, 1.06, { cuff = 'ffffff', iris = '7ab0ff', top = 'ffffff', bg = 'e0e8ff' },
  function(s) glow(0, -30, 20, MOON, .6) end,
  function(s) glow(0, -30, 44, MOON, .45) end)

local function wsound(what) return 'Audio/WhitePlomvar/' .. what .. '.ogg' end
local w = moves.standard { death = wsound('death') }
w.attack = moves.combo { value = 250, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit' }, smear = sweep('ffffff'), sound = wsound('attack') }
-- Mirror flash, on Plomvar's word: the mirror catches the moon and blinds the foe in a flash of light.
w.skill1 = moves.cast { value = 910, reach = { 80, 32 }, cd = 14, point = 1000, hit = 'b_hit', sound = wsound('skill1'),
                        burst = function() glow(50, -44, 40, 'ffffff', .9); spark(50, -44, 20, MOON, 8) end }
-- Full moon, on the lantern round: it glows and dances harder for eight seconds.
w.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 26, point = 1000, sound = wsound('skill2'),
                        aura = parts.aura(MOON, 1), burst = moon(0, -70, 8) }
w.skill3 = moves.spin { value = 820, reach = { 56, 32 }, cd = 26, point = 1000, turns = 2, hit = 'n_hit', sound = wsound('skill3'), smear = sweep(MOON) }
w.skill4 = moves.ultimate { value = 1650, reach = { 64, 32 }, cd = 30, point = 2000, blows = 2, hit = 'o_hit', sound = wsound('ult'), smear = sweep(MOON) }
w.skill5 = moves.ultimate { value = 1980, reach = { 64, 32 }, cd = 40, point = 2400, blows = 3, hit = 'o_hit', sound = wsound('ult2'), smear = sweep(MOON) }
moves.form(w, whiteGlow, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(MOON, .7),
  attack = moves.combo { value = 340, reach = { 48, 28 }, hits = { 'c_hit', 'n_hit', 'c_hit' }, smear = sweep('ffffff'), sound = wsound('attack') },
  record = { type = 'n_hit', value = 340, reach = { 48, 28 } },
})

fighter 'WhitePlomvar' { hp = 6100, height = 66, speed = 224, family = 'Brovanel', look = white, kit = w, entries = { 17, 18, 19 } }
