-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Tolvey: a quarry warden in slate-grey plate behind a great square
-- shield, a short pick-lance in hand and a lantern helm with a copper
-- visor. Nothing staggers him in his plate. He strikes the shield on the
-- ground and Bostrel, a hulking stone giant overgrown with moss, climbs out
-- of the earth to fight beside him; then he slings the shield on his back,
-- lights his lantern and fights as the giant's keeper.
local parts = require 'parts'
local moves = require 'moves'

local SLATE, COPPER, LAMP, MOSS = '5a6a7a', 'c87a3a', 'ffd060', '6a9a3a'

local look = {
  bg = '5a6a7a',
  skin = 'c98552', top = SLATE, sleeve = '4a5868', pants = '3a4450', boot = '2a3038', cuff = COPPER, glove = '3a4450',
  hair = '3a2818', iris = 'ffb020', mouth = 'flat', glare = .5, lid = .25, bw = 1.14, aw = 1.06, leg = .96, tall = 1.0,
  idle = { na = { -30, -40 }, w1 = -12, fa = { 10, 80 }, w2 = 0, lean = 4 },
}

function look.outfit(s)
  parts.edged('-12,-4,0 12,-4,6 14,12,8 -14,12,6', SLATE, COPPER, 2.6, 1.8)
  for x = -8, 8, 8 do P(B(x - 3, 4, 6, 7, 1), '4a5868', .8) end
  parts.belt('2a3038', COPPER)
end

function look.trim(s) P('-9,-26,0 9,-26,0 8,-8,0 -8,-8,0', '6a7a8a', 1.2, function() L('0,-24 0,-10', COPPER, 1.2) end) end

function look.shoulder(s) P('-9,4,0 -8,-6 2,-8 9,-3 8,4,10', '6a7a8a', 2.2, function() L('-8,-2 8,-2', COPPER, 1) end) end

-- The lantern helm: a round crown, a copper visor and a little lamp on top.
function look.hat(s)
  P('-19,12,0 -21,-8 -12,-22 4,-25 17,-18 21,0,0 16,-4 -2,-6 -12,0', '6a7a8a', 3.6, function()
    L('-20,-4 20,-4', COPPER, 2)
    F(leaf(0, -22, 12, -14, 20), 'ffffff', .25)
  end)
  P('-6,-4,0 22,-4,0 20,4,-6 -4,4,0', COPPER, 1.4, function() L('0,0 18,0', INK, .8, .6) end)
  P(B(-3, -33, 6, 8, 1.5), '3a4450', 1.2, function() F(O(0, -29, 2), LAMP) end)
end

-- The short pick-lance.
function look.w1(s)
  rod('0,30 0,-34', WOOD, 3)
  P('-3,-34,0 0,-52,0 3,-34,0', 'dfe6f0', 1, function() L('0,-36 0,-50', STEEL, .6) end)
  P('-2,-30,0 -12,-26,0 -2,-24,0', 'dfe6f0', .8)
end

-- The great square shield.
function look.w2(s)
  P(B(-12, -22, 24, 40, 3), '4a5868', 2.4, function()
    L(B(-10, -20, 20, 36, 2), COPPER, 1.6, .9)
    P(O(0, -2, 4), COPPER, 1)
  end)
end

-- The keeper: the shield slung on his back, the lantern lit, the plate
-- trimmed with moss and copper aglow.
local keeper = parts.grown(look, 1.08, { top = '6a7a8a', cuff = LAMP, iris = LAMP, bg = '7a8a6a' },
  function(s) glow(0, -30, 22, LAMP, .5) end,
  function(s)
    T(-6, -10, -12, function() P(B(-12, -22, 24, 40, 3), '4a5868', 2.4, function() L(B(-10, -20, 20, 36, 2), MOSS, 1.6) end) end)
  end)
keeper.w2 = function(s) P(O(0, 0, 4.6), s.glove, 1.4) end

local function sound(what) return 'Audio/Tolvey/' .. what .. '.ogg' end
local function pick(i)
  return function()
    if i % 2 == 1 then smear(22, -48, 76, -40, 110, 16, 'dfe6f0', .8) else smear(4, -40, 70, 60, 240, 12, COPPER, .5) end
  end
end
local function stones(x)
  return function()
    dust(x, 0, 1.3)
    for k = 0, 3 do P(O(x - 14 + k * 9, -4 - (k % 2) * 6, 3 + k % 2), '8a8a7a', 1) end
  end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 280, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit' }, smear = pick, sound = sound('attack') }
-- Call of the quarry: the shield strikes the ground and Bostrel climbs out to fight beside him for 14 seconds;
-- while the giant stands he fights as its keeper.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 14, cd = 37, point = 1400, sound = sound('skill1'),
                          before = { { 'setClone', '14' } }, gather = stones(30),
                          burst = function() stones(40)(); glow(40, -30, 40, MOSS, .5) end }
-- Rally: his lantern flares; the giant rears up in a frenzy and his own blows grow heavy (8 s).
kit.skill2 = moves.buff { kind = 'cBuff', code = 18, length = 8, cd = 30, point = 1400, sound = sound('skill2'),
                          aura = parts.aura(LAMP, .8), gather = function() glow(0, -70, 20, LAMP, .8) end,
                          burst = function() glow(0, -50, 50, LAMP, .6); spark(0, -70, 20, 'ffffff', 7) end }
-- Hammer and anvil: he drives the foe onto the giant, who smashes down with him.
kit.skill3 = moves.dash { value = 1010, reach = { 64, 32 }, distance = 56, cd = 25, point = 1400, hit = 'b_hit', sound = sound('skill3'),
                          trail = function() smear(-60, 46, 86, -20, 20, 12, LAMP, 1) end, smear = pick(1),
                          last = { { 'setMonAttack', '1' } } }
-- Landslide: he hurls the pick-lance, and a slide of rock thunders far down the lane after it.
kit.skill4 = moves.cast { value = 2180, reach = { 288, 32 }, ultimate = true, cd = 30, point = 3000, hit = 'b_hit', sound = sound('ult'),
                          events = { { 'setMonAttack', '1' } }, gather = function() glow(0, -70, 30, LAMP, .6) end,
                          burst = function() for x = 40, 120, 26 do stones(x)() end end }
-- Keystone: a crushing blow with all his weight, the giant's with it; the bond then lapses.
kit.skill5 = moves.ultimate { value = 2810, reach = { 56, 32 }, cd = 40, point = 3800, blows = 3, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = pick, events = { { 'setMonAttack', '1' } }, last = { moves.RESUME },
                              gather = function() glow(0, -60, 40, COPPER, .6) end,
                              finish = function() stones(50)(); glow(50, -20, 50, LAMP, .6) end }
-- The rally's heavy blows (16).
kit.extra2 = moves.combo { value = 410, reach = { 56, 28 }, hits = { 'c_hit', 'c_hit', 'b_hit' }, sound = sound('attack'),
                           smear = function(i) return function() pick(i)(); glow(50, -40, 24, LAMP, .5) end end }

-- The keeper's idle (17), walk (18) and attack (19).
moves.form(kit, keeper, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  attack = moves.combo { value = 290, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = pick, sound = sound('attack') },
  record = { type = 'n_hit', value = 290, reach = { 48, 24 } },
})

fighter 'Tolvey' { hp = 6800, height = 64, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }

-- Bostrel: the stone giant of the quarry, a boulder of a body overgrown with
-- moss, a crag for a head and two fists of rock. In its frenzy its cracks
-- glow with the lantern's light.
local stone = {
  bg = '6a7a5a',
  skin = '9a9a88', top = '7a7a6a', sleeve = '8a8a78', pants = '5a5a4a', boot = '4a4a3a', cuff = MOSS, glove = '8a8a78',
  hair = MOSS, iris = LAMP, mouth = 'flat', glare = .9, lid = .3, bw = 1.62, aw = 1.4, leg = .86, tall = 1.12, fist = 1.9,
  idle = { na = { -30, -10 }, w1 = 0, fa = { 20, 40 }, w2 = 0, lean = 10, head = -6 },
}
function stone.outfit(s)
  P('-13,-4,0 13,-4,8 15,12,8 -15,12,8', '7a7a6a', 3, function()
    L('-8,-2 -2,6 -6,10', '4a4a3a', 1)
    L('6,0 10,8', '4a4a3a', 1)
    F(leaf(-12, -4, 4, -6, 30), MOSS, .9)
  end)
end
function stone.trim(s) F(leaf(-10, -26, 6, -20, 30), MOSS, .9) end
function stone.shoulder(s) P(O(0, -2, 8, 6), '8a8a78', 2.4, function() F(leaf(-6, -6, 6, -8, 30), MOSS) end) end
function stone.hat(s)
  -- A crag, all hard corners, so it reads as rock and not a hood.
  P('-19,10,0 -22,-6,0 -15,-18,0 -3,-25,0 9,-22,0 19,-13,0 22,4,0 13,-5,0 -3,-8,0 -12,2,0', '8a8a78', 3.6, function()
    F(leaf(-16, -10, 8, -22, 40), MOSS, .95)
    L('4,-16 8,-8', '4a4a3a', .8)
  end)
end
function stone.w1(s) P(O(0, 0, 8, 7), '8a8a78', 2.4, function() L('-4,-2 2,2', '4a4a3a', .8) end) end
function stone.w2(s) P(O(0, 0, 8, 7), '8a8a78', 2.4, function() L('-3,2 3,-2', '4a4a3a', .8) end) end

local frenzy = parts.grown(stone, 1.06, { cuff = LAMP, iris = 'ffffff', top = '8a7a5a', bg = 'a08a40' },
  function(s) L('-4,-16 2,-10 -2,-4', LAMP, 1.4, .9) end,
  function(s) glow(0, -30, 40, LAMP, .35) end)

local function gsound(what) return 'Audio/Bostrel/' .. what .. '.ogg' end
local function fist(i)
  return function()
    if i % 2 == 1 then smear(20, -40, 70, -20, 90, 20, 'c8c8b8', .7) else dust(50, 0, 1) end
  end
end
local g = moves.standard { death = gsound('death') }
g.attack = moves.combo { value = 250, reach = { 48, 28 }, hits = { 'n_hit', 'c_hit' }, smear = fist, sound = gsound('attack') }
-- Ground smash, on its keeper's word: both fists down, a ring of rock bursts up.
g.skill1 = moves.launcher { value = 940, reach = { 72, 32 }, cd = 15, point = 1000, hit = 'f_hit', sound = gsound('skill1'),
                            smear = function() stones(40)(); glow(40, -10, 30, MOSS, .4) end }
-- Frenzy, on the rally: its cracks glow and it pounds harder for eight seconds.
g.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 30, point = 1000, sound = gsound('skill2'),
                        aura = parts.aura(LAMP, 1), burst = function() glow(0, -40, 50, LAMP, .6) end }
g.skill3 = moves.dash { value = 780, reach = { 64, 32 }, distance = 48, cd = 30, point = 1000, hit = 'b_hit', sound = gsound('skill3'), smear = fist(1) }
g.skill4 = moves.ultimate { value = 1560, reach = { 64, 32 }, cd = 30, point = 2000, blows = 2, hit = 'o_hit', sound = gsound('ult'), smear = fist }
g.skill5 = moves.ultimate { value = 1870, reach = { 64, 32 }, cd = 40, point = 2400, blows = 3, hit = 'o_hit', sound = gsound('ult2'), smear = fist }
moves.form(g, frenzy, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(LAMP, .7),
  attack = moves.combo { value = 340, reach = { 52, 28 }, hits = { 'c_hit', 'c_hit', 'b_hit' }, smear = fist, sound = gsound('attack') },
  record = { type = 'n_hit', value = 340, reach = { 52, 28 } },
})

fighter 'Bostrel' { hp = 5500, height = 72, speed = 224, family = 'Brovanel', look = stone, kit = g, entries = { 17, 18, 19 } }
