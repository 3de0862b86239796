-- Venthalor: a huge blue horned brute with a flame-red mane and a great axe.
local parts = require 'parts'
local moves = require 'moves'

local look = {
  bg = 'd86838',
  skin = '7c9cd8', top = '7c9cd8', pants = '4a3434', boot = '585068', cuff = 'e8dcc8', bracer = '585068', hair = 'f04a28',
  iris = 'ffd020', bw = 1.65, aw = 1.62, tall = 1.22, leg = .92, hs = .9, fist = 1.5, ear = 2, glare = 1, eh = .7,
  mouth = 'flat', front2 = true,
  idle = { na = { -38, 4 }, fa = { 34, 72 }, w2 = 7, lean = 6, head = -4, nl = { -22, -12 }, fl = { 30, 2 } },
}

function look.trim(s)
  L('-6,-15,-18 3,-16,-18 11,-16,0', '3c4c90', .8)
  L('3,-22 3,-6', '3c4c90', .7)
  L('-1,-10 7,-10', '3c4c90', .7)
  L('-9,-27 11,-5', '4a2c24', 3.6)
  for i = 0, 3 do F(O(-5 + i * 4, -22.6 + i * 4.4, .7, .9), STEEL) end
end

function look.outfit(s)
  P(poly('-10,-3 10,-3 12,9 8,6 5,13 1,8 -3,13 -6,7 -12,9'), '9a6038', 2)
  parts.belt('4a2c24', false, -6, 6)
  P(O(3, -3, 3.8, 4.8), GOLD, 1.2)
  gem(3, -3, 1.6, 'f04a28')
end

function look.shoulder(s)
  P('-5,-1,10 -11,-5,6 -3,-4.6,0', 'f6ecd0', 1)
  P('-7,3,0 -5,-4 1,-5.6 5.6,-1 5,3,10', '6a6480', 1.6, function()
    for _, x in ipairs { -4, -.5, 3 } do F(O(x, 1.6, .7), STEEL) end
  end, { line = .55 })
end

function look.hairback(s)
  P(flow('14,-16,0 12,-32,-10 4,-25,0 -4,-39,-10 -9,-27,0 -24,-32,-10 -21,-19,0 -36,-14,-10 -25,-6,0 -35,8,-10 -22,7,0 -22,20,0 0,10,0', 0, 0, .2),
    s.hair, 3.4)
  P('13,-10,-35 26,-36,42 17,-4,0', 'f6ecd0', 2)
end

function look.facepaint(s) L('-3,-6 -3,15', 'f4f0ff', 2.4, .7) end

function look.hat(s)
  parts.locks(s, '-18,0,0 -16,-16 2,-23 17,-16,0 14,-11,0 7,-7,0 1,-13,10 -12,-8,0', nil, -17)
  P('-6,-11,40 -13,-5,42 -24,-38,-34', 'f6ecd0', 2.4, function()
    L('-14,-13 -18,-7', 'a08868', .7)
    L('-19,-17 -26,-13', 'a08868', .7)
  end)
  P('0,15,10 0,8,6 3.6,14,0', WHITE, .6, nil, { cast = 0, line = .55 })
  P('10.5,14,6 14,8,10 13.6,14,0', WHITE, .6, nil, { cast = 0, line = .55 })
end

function look.w2(s)
  rod('0,36 0,-54', '6a4028', 4)
  P('2,-48,-14 17,-60,32 19,-20,-18 2,-34,0', '7c7898', 2, function()
    L('17,-60,32 19,-20,0', 'eef4ff', 8)
    L(poly('8,-44 13,-41 9,-38'), 'ff8030', 1.4)
  end)
  P('-2,-47,0 -13,-42,0 -2,-35,0', '7c7898', 1.4)
  P(B(-4, -51, 8, 20, 2), '4c465e', 1.6)
  P('-3,-53,0 0,-63,0 3,-53,0', STEEL, 1)
end

local function chop(i)
  return function() smear(20, -60, 80, -20, 150, 30, 'ff8030', .8) end
end

local kit = moves.standard { death = 'Audio/Venthalor/death.ogg' }
kit.attack = moves.combo { value = 400, reach = { 60, 28 }, hits = { 'n_hit', 'c_hit' }, smear = chop, sound = 'Audio/Venthalor/chop.ogg',
                           -- The axe is in the far hand: heave it up behind, then chop it down in front, so the blade leads.
                           windup = { fa = { -30, -70 }, w2 = -40 }, strike = { fa = { 80, 100 }, w2 = 120 } }
kit.skill1 = moves.dash { value = 1350, reach = { 96, 32 }, cd = 19, point = 1400, distance = 112, hit = 'c_hit',
                          sound = 'Audio/Venthalor/charge.ogg', trail = function() dust(-42, 0, 1.4) end, smear = chop(1) }
kit.skill2 = moves.cast { effect = 'Brovanil', value = 1520, reach = { 88, 40 }, cd = 23, point = 1600, hit = 'b_hit', sound = 'Audio/Venthalor/quake.ogg',
                          burst = function() dust(40, 0, 1.8); dust(-20, 0, 1.2); spark(60, -6, 20, 'ff8030', 3) end }
kit.skill3 = moves.launcher { value = 1270, reach = { 64, 32 }, cd = 25, point = 1500, hit = 'f_hit', sound = 'Audio/Venthalor/rise.ogg',
                              smear = function() smear(10, -60, 80, 110, -20, 26, 'ff8030', 1) end }
kit.skill4 = moves.ultimate { events = { { 'setSkillEffect', 'velomirth4' } }, value = 2620, reach = { 96, 36 }, cd = 30, point = 3300, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = 'Audio/Venthalor/ult.ogg', smear = chop, strike = { fa = { 80, 100 }, w2 = 120 }, gather = function() glow(0, -80, 40, 'ff6030', .7) end,
                              finish = function() dust(50, 0, 2); spark(60, -20, 30, 'ff8030') end }
kit.skill5 = moves.ultimate { events = { { 'setFont', 'brelvoza' } }, value = 3630, reach = { 128, 40 }, cd = 40, point = 4300, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = 'Audio/Venthalor/ult2.ogg', smear = chop, strike = { fa = { 80, 100 }, w2 = 120 }, gather = function() glow(0, -60, 60, 'ff4020', .7) end,
                              finish = function() glow(60, -30, 60, 'ff6030', .9); spark(60, -30, 36, 'ffb040') end }

fighter 'Venthalor' { hp = 9800, height = 72, speed = 224, look = look, kit = kit }
