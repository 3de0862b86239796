-- Ubro: a short alchemist with goggles and a great bubbling tank on his back.
-- Second form: the brew boils violet and the goggles glow.
local parts = require 'parts'
local moves = require 'moves'
local guard = require 'guard'

local look = {
  bg = '28a890', top = 'f0ead8', sleeve = 'f0ead8', pants = '4a5a48', boot = '7a4a2c', glove = 'e08a28', bracer = 'e08a28',
  hair = 'f078b0', iris = '7ad028', leg = .66, tall = .86, bw = 1.08, hs = 1.02, mouth = 'grin', glare = -.1, fist = 1.15, eh = 1.1,
  front2 = true, brew = '74f03c', glass = '58e0f8',
  idle = { na = { -36, 10 }, fa = { 70, 118 }, w2 = 14, w1 = -110, nl = { -16, -16 }, fl = { 24, 6 } },
}

function look.back(s)
  rod('-27,-46 -29,-62 -38,-65 -42,-58', 'd08838', 3)
  P(B(-39, -44, 23, 42, 8), 'c8f4ec', 3, function()
    F('-40,-31,14 -28,-31,-14 -14,-32,0 -14,0,0 -40,0,0', s.brew)
    for _, p in ipairs { { -31, -22, 2 }, { -26, -15, 1.4 }, { -33, -12, 1.2 } } do F(O(p[1], p[2], p[3]), 'eaffc0') end
    L('-35,-38 -35,-14', 'ffffff', 1.5, .8)
  end)
  P(B(-40, -48, 25, 8, 3), 'd08838', 2)
  P(B(-40, -7, 27, 8, 3), 'd08838', 2)
  shine(-29, -20, 22, s.brew, .4)
  for _, p in ipairs { { -44, -50, 2.4 }, { -48, -41, 1.5 } } do gem(p[1], p[2], p[3], 'a0ff60') end
end
function look.outfit(s)
  P('-10,-4,0 10,-4,6 14,11,8 -15,11,6', s.top, 2)
  P('-3,-22,0 9,-22,0 12,10,10 -5,10,0', '8a5634', 1.8)
  parts.belt('4a2c20', false)
  for _, q in ipairs { { -7, 'ff4868' }, { -1.5, '40c8ff' }, { 4, GOLD } } do
    P(B(q[1], -6, 3.6, 9, 1.8), q[2], 1, function() F(B(q[1] - 1, -7, 6, 3), WHITE) end, { cast = .4 })
  end
end
function look.hairback(s) P(puff(-2, -8, 24, 20, 11, 30, 3), s.hair, 4) end
function look.facepaint(s) for _, p in ipairs { { -6, 11 }, { -3.5, 12 }, { -2, 10.6 }, { 15, 11 } } do F(O(p[1], p[2], .55), 'b8603c') end end
function look.hat(s)
  parts.locks(s, '-19,0,0 -16,-16 2,-24 18,-16 21,-2,25 14,-6,30 5,-6,30 -5,-6,20 -12,1,20')
  rod('-21,-8 -6,-15 19,-16', '5a3626', 4)
  for _, q in ipairs { { 15, 6.4 }, { 1, 7.8 } } do
    P(O(q[1], -17, q[2]), 'e0a040', 1.4)
    P(O(q[1] + .4, -17, q[2] - 2.6), s.glass, 2, function() L({ { q[1] - 2, -14 }, { q[1] + 3, -21 } }, 'ffffff', 1.6) end, { cast = 0 })
  end
end
function look.w2(s)
  P('-2.4,-22,0 2.4,-22,0 2.6,-17,0 9,-10 6,-2 -6,-2 -9,-10 -2.6,-17,0', 'e0f8ff', 1.6, function()
    F(B(-10, -12, 20, 14), 'ff48b0')
    F(O(4, -11, 1.3, 2.4), 'ffffff')
  end)
  P(B(-3.6, -24, 7.2, 3), 'e0f8ff', .5)
  shine(0, -8, 18, 'ff40b0', .6)
  later(function() for _, p in ipairs { { 0, -29, 2 }, { 3, -35, 3.2 }, { -1, -44, 4.2 } } do F(puff(p[1], p[2], p[3], p[3], 6), 'ffa0e0', .85) end end)
end
function look.w1(s)
  rod('0,5 0,-12', '98a4bc', 3)
  P('-2,-10,30 -4,-22,0 -2,-16,0 2,-16,0 4,-22,30 2,-10,0', 'b8c4d8', 1.2)
end

local form = parts.form(look, { brew = 'c060ff', glass = 'ffd040', hair = 'c040a0' })
local kit = guard.kit(moves, 'Ubro', '74f03c', form, { attack = { reach = { 56, 24 } }, thrust = { reach = { 96, 28 }, distance = 96 } })

guardian 'Ubro' { hp = 44000, height = 56, speed = 224, look = look, kit = kit }
