-- Ovrel: a corsair captain with a feathered hat, an eye patch, a cutlass and a spyglass.
local parts = require 'parts'
local moves = require 'moves'

local RED, CYAN = 'd8303c', '38c8ff'

local look = {
  bg = '28a8c8',
  skin = 'f0b488', top = RED, sleeve = RED, pants = 'f2e6d0', boot = '5a3440', cuff = '96604c', bracer = GOLD,
  hair = '1f8f9c', iris = 'ffb020', lash = true, mouth = 'grin', glare = .55, bw = .96, leg = 1.14,
  idle = { na = { -44, -24 }, w1 = -38, fa = { 50, 112 }, w2 = 38 },
}

function look.back(s) parts.edged(flow('-9,-8,0 8,-8,6 6,10,0 -6,14,-10 -17,18,-10 -30,13,8', 0, -8, 1.2), 'b82238', GOLD, 3) end

function look.hairback(s)
  local function f(q) return flow(q, -6, -8, .7) end
  P(f('-12,-10,0 12,0,0 18,17,0 0,14,0 -12,22,14 -25,32,-16 -24,23,14 -39,21,-16 -30,14,12 -37,4,-16 -24,-2'),
    mix(s.hair, INK, .15), 3, function()
      L(f('-20,4 -24,11 -30,14'), '6fe0d8', 1)
      L(f('-16,10 -19,18 -24,23'), '6fe0d8', 1)
    end)
end

function look.trim(s)
  F('-2,-27,0 10,-27,0 8,0,0 0,0,0', WHITE)
  L('-2,-27 0,0', GOLD, 1.8)
  L('10,-27 8,0', GOLD, 1.8)
  L('-10,-24 11,-8', '40293a', 3.2)
  F(B(2, -15.5, 4, 4), GOLD)
end

function look.outfit(s)
  parts.edged(flow('-10,-3,0 -3,-3,8 -11,12,6 -21,8,6', 0, -4, .8), RED, GOLD, 2.8)
  parts.belt('40293a')
end

function look.collar(s) P('-12,-31,0 0,-27,0 -3,-20,0 -12,-24,0', '40293a', 1) end

function look.shoulder(s)
  P(B(-6, -2, 11, 5), 'e89a28', 1, function()
    for _, x in ipairs { -3.5, -1, 1.5 } do L({ { x, -2 }, { x, 3 } }, '8a4a18', .6) end
  end)
  P(O(-.5, -2.6, 6, 2.8), GOLD, 1)
end

function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4', nil, -7)
  rod(O(-16, 12, 2.8), GOLD, 1.1)
  T(0, -13, -7, function()
    parts.plume(-8, -10, -38, -22, WHITE, 17, -14)
    parts.plume(-8, -10, -27, -33, 'ffd8a0', 17, -12)
    P('-15,-6,0 -10,-19 3,-22 14,-17 18,-6,0', '322848', 3)
    P('-31,2,0 -20,-11 -6,-11 8,-17,0 20,-10 31,-3,0 18,3 4,2 -12,4', '3e3258', 2.4, function()
      L('-31,2,0 -20,-11 -6,-11 8,-17,0 20,-10 31,-3,0', GOLD, 4.4)
    end)
    P(star(8, -6, 5.6, 2.2), WHITE, .8, nil, { cast = 0, line = .4 })
  end)
end

-- The far eye wears a patch with a gold star.
function look.eye(s, x, w, m, ex)
  if m > 0 then return base_eye(s, x, w, m, ex) end
  L('4,-6 19,6', INK, 1.1)
  F('9,0,6 17.5,0,0 16.5,7 13,9 9.6,6.5', '2c2040')
  twinkle(13.2, 4, 2.4, GOLD)
end

function look.w1(s)
  rod('0,6 0,-6', '40293a', 3)
  P('-2.6,-6,0 -2.6,-26 -6,-43,-10 -11,-55,0 2,-46 6,-29 3.4,-6,0', 'f4faff', 0, function()
    F('-14,-60,0 -9,-53,0 -1,-43 1.6,-27 .4,0,0 -14,0,0', '93a9d0')
  end)
  rod('-6,-7 5,-6 9,1 1,8', GOLD, 2.4)
end

function look.w2(s)
  P('-2,-4,0 3,-6,0 3,2,0 9,6,30 4,9,10 -3,2,0', WOOD, 1)
  P('-4,-2,0 -4,-17,-10 -7,-24,0 4,-24,-10 1.6,-17,0 1.6,-2,0', 'e0a83c', 1.6, function() L('-5,-12 3,-12', '6a3c20', 1.4) end)
end

local function slash(i)
  return function()
    if i % 2 == 1 then smear(24, -52, 88, -42, 128, 28, CYAN, .76) else smear(0, -38, 82, 80, 262, 11, CYAN, .5) end
  end
end

local kit = moves.standard { death = 'Audio/Ovrel/death.ogg' }
kit.attack = moves.combo { value = 400, reach = { 56, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = slash, sound = 'Audio/Ovrel/swing.ogg' }
-- Spyglass: the captain sights the whole lane; for six seconds foes hidden ahead show themselves, no blow
-- staggers the captain and the skills hit 300 harder (the cutlass whirl waits for it).
kit.skill1 = moves.buff { kind = 'hsBuff', code = 300, length = 6, value = 1300, cd = 10, point = 1200, sound = 'Audio/Ovrel/lunge.ogg',
                          aura = parts.aura(CYAN, .9), gather = function() glow(18, -78, 14, CYAN, .8) end,
                          burst = function() twinkle(30, -78, 10, 'ffffff'); glow(30, -78, 22, CYAN, .7) end }
kit.skill2 = moves.cast { effect = 'Quelvast', value = 1200, reach = { 224, 24 }, cd = 13, point = 1300, hit = 'b_hit', sound = 'Audio/Ovrel/shot.ogg',
                          burst = function() spark(72, -62, 16, 'ffb52e', 7); glow(72, -62, 30, 'ff8030', .6) end }
kit.skill3 = moves.spin { last = { { 'setSkillEffect', 'velomirth' } }, value = 900, reach = { 84, 32 }, cd = 19, point = 1500, turns = 4, hit = 'n_hit', sound = 'Audio/Ovrel/spin.ogg',
                          smear = function(i) return function() smear(0, -40, 62, i * 90, i * 90 + 220, 16, CYAN, .5) end end }
kit.skill4 = moves.ultimate { value = 2700, reach = { 112, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = 'Audio/Ovrel/ult.ogg', smear = slash, finish = function() spark(72, -40, 24) end }
kit.skill5 = moves.ultimate { events = { { 'setSkillEffect', 'Quelvast2' }, { 'setFont', 'kurae' } }, value = 3900, reach = { 160, 40 }, cd = 40, point = 4000, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = 'Audio/Ovrel/ult2.ogg', smear = slash,
                              gather = function() glow(-10, -90, 30, '80e0ff', .7); twinkle(-10, -90, 12) end,
                              finish = function() glow(70, -40, 50, 'ff8030', .8); spark(70, -40, 30) end }

-- The cutlass whirl turns the captain about: the second cut lands behind, the third faces front again.
table.insert(kit.skill3.beats[3].events, 1, { 'setFlipped', '' })
table.insert(kit.skill3.beats[4].events, 1, { 'setFlipped', '' })

fighter 'Ovrel' { hp = 10200, height = 64, speed = 224, look = look, kit = kit }
