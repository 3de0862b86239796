-- Gromdle: a knight of the blue banner. Sword and kite shield, red crest.
local parts = require 'parts'
local moves = require 'moves'

local BLUE = '2a62dc'
local SKY = '38c8ff'

local look = {
  bg = '2f6fe0',
  shield = true, front2 = true, mouth = 'flat', glare = .6,
  top = STEEL, sleeve = '44508a', pants = '39406e', boot = 'b9c8de', cuff = GOLD, glove = 'b9c8de',
  bracer = STEEL, hair = 'f2b648', bw = 1.12, aw = 1.08,
  idle = { na = { -42, -30 }, w1 = -24, fa = { 35, 70 }, w2 = 4 },
}

function look.back(s) parts.cape(BLUE, GOLD) end

function look.trim(s)
  F('3,-27,0 5,-16,0 3,-4,0 14,-4,0 14,-27,0', 'ffffff', .5)
  L('-10,-12,-10 4,-10,-6 11,-13,0', '56648c', .9)
end

function look.outfit(s)
  parts.edged('-4,-2,0 8,-2,0 8,13,0 2,17,0 -4,13,0', BLUE, GOLD, 2.6, 1.4)
  P('-10,-3,0 -3,-2,0 -5,8,12 -14,5,8', STEEL, 2)
  parts.belt()
  P(star(3, -17, 5, 2.4), GOLD, 1)
end

function look.collar(s) P('-11,-29,0 11,-29,20 8,-22,14 -9,-23,20', BLUE, 1.6) end

function look.shoulder(s)
  P('-7,2,0 6,2,0 5,8,14 -7,8,0', STEEL, 1.6)
  P('-9,4,0 -7,-4 0,-6.5 6,-3 6.5,3,14', STEEL, 2, function()
    L('-9,4,-14 6.5,3,0', GOLD, 3.6)
    F(O(1, -3, 2.4, 1.2), 'ffffff')
  end)
end

function look.hairback(s)
  local q = flow('2,-22,0 0,-36 -14,-42 -30,-35 -43,-17,-12 -33,-21,10 -35,-5,-10 -26,-16,8 -22,-8,0 -18,-20', 0, -24, .5)
  P(q, 'f0433c', 3.4, function()
    L(flow('-3,-28 -16,-35 -33,-21', 0, -24, .5), 'a81c3c', .9)
    L(flow('-5,-25 -17,-28 -26,-16', 0, -24, .5), 'a81c3c', .9)
  end)
end

function look.hat(s)
  parts.locks(s, '-12,-14,0 19,-14,10 20,-1,-8 14,-7,8 8,-1,-10 4,-7,10 -3,-2,-6 -5,-7,8 -11,3,0')
  P('-21,13,0 -22,-6 -15,-21 1,-25 16,-20 21,-9,-6 -9,-7,-6 -8,9,10 -5,15,8', STEEL, 3.6, function()
    F(leaf(2, -22, 15, -16, 20), 'ffffff')
  end)
  P('-15,-12,6 6,-19,0 12,-26,0 17,-18,8 24,-11,0 22,-7,-5 -13,-5,0', '9fb2d2', 1.6, function()
    for _, x in ipairs { 2, 7, 12, 17 } do L({ { x, -15 }, { x + .5, -11.5 } }, INK, 1.5) end
    L('-13,-5,5 23,-7,0', GOLD, 3)
  end)
  parts.plume(-15, -7, -31, -14, WHITE, 20)
  parts.plume(-15, -7, -28, -26, WHITE, 18)
  P(O(-14, -7, 4), GOLD, 1.2)
  gem(-14, -7, 1.7, '2a9bff')
end

-- The sword, held in the near hand.
function look.w1(s)
  rod('0,7 0,-7', '5a3626', 3)
  P('-4.6,-8,0 -5.6,-48,0 0,-59,0 5.6,-48,0 4.6,-8,0', 'f0f7ff', 0, function()
    F(B(-8, -60, 8, 60), '93a9d0')
    L('0,-12 0,-38', '44c4ff', 1.7)
  end)
  P('-11,-12,-14 0,-11,-14 11,-12,20 7,-5,0 -7,-5,20', GOLD, 1.4)
  gem(0, -8, 2.3, '2a9bff')
  P(O(0, 8, 2.7), GOLD, 1)
end

-- The kite shield on the far arm.
function look.w2(s)
  local q = '-11,-13,-8 1,-17,-8 12,-13,0 11,6 1,20,0 -10,6'
  P(q, BLUE, 2, function()
    F(B(1, -20, 14, 44), 'ffffff', .16)
    L(q, INK, 6, .7, true)
    L(q, GOLD, 4.6, 1, true)
  end)
  P(star(1, -1, 8, 3.2), WHITE, 1, nil, { cast = .4, line = .5 })
end

local function slash(i)
  return function()
    if i % 2 == 1 then smear(24, -52, 88, -42, 128, 28, SKY, .76) else smear(0, -38, 82, 80, 262, 11, SKY, .5) end
  end
end

local kit = moves.standard { death = 'Audio/Gromdle/death.ogg' }
kit.attack = moves.combo { value = 420, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = slash,
                           sound = 'Audio/Gromdle/swing.ogg' }
kit.skill1 = moves.dash { value = 1400, reach = { 112, 28 }, cd = 8, point = 1200, distance = 128, hit = 'c_hit',
                          sound = 'Audio/Gromdle/charge.ogg',
                          trail = function() dust(-42, 0, 1) end, smear = slash(1) }
kit.skill2 = moves.launcher { value = 1600, reach = { 64, 32 }, cd = 10, point = 1400, hit = 'f_hit',
                              sound = 'Audio/Gromdle/rise.ogg',
                              smear = function() smear(10, -60, 70, 100, -20, 20, SKY, 1) end }
kit.skill3 = moves.spin { last = { { 'setSkillEffect', 'velomirth2' } }, value = 900, reach = { 80, 32 }, cd = 14, point = 1600, turns = 3, hit = 'n_hit',
                          sound = 'Audio/Gromdle/spin.ogg',
                          smear = function(i) return function() smear(0, -40, 60, i * 120, i * 120 + 200, 16, SKY, .5) end end }
kit.skill4 = moves.ultimate { value = 2600, reach = { 96, 32 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit',
                              finisher = 'b_hit', sound = 'Audio/Gromdle/ult.ogg', smear = slash,
                              gather = function() glow(-40, -90, 24, '80e0ff'); twinkle(-40, -90, 12) end,
                              finish = function() spark(60, -30, 22) end }
kit.skill5 = moves.ultimate { events = { { 'setFont', 'morvissa' } }, value = 3800, reach = { 128, 40 }, cd = 40, point = 4000, blows = 5, hit = 'o_hit',
                              finisher = 'ob_hit', sound = 'Audio/Gromdle/ult2.ogg', smear = slash,
                              gather = function() glow(0, -70, 40, 'ffe890', .6) end,
                              finish = function() smear(30, -40, 90, -60, 150, 30, 'ffd040', .8); spark(80, -30, 26) end }

fighter 'Gromdle' { hp = 12200, height = 64, speed = 224, look = look, kit = kit }
