-- Murzhelt: a winged lancer of the sky guard, ice-crowned. Second form: the
-- wings blaze gold and a halo of spears rises behind the crown.
local parts = require 'parts'
local moves = require 'moves'
local guard = require 'guard'

local ICE = '48b8f0'

local look = {
  bg = '3870d0', skin = '8e5a3e', top = 'f4f4ff', pants = '3c64a8', boot = 'f4f4ff', cuff = GOLD, bracer = GOLD,
  hair = 'e4f6ff', brow = 'ffffff', iris = '40d0ff', lash = true, bw = .94, aw = .9, leg = 1.12, mouth = 'smirk', glare = .5,
  front2 = true, wing = { '88c8f0', 'a8dcf8', 'c8ecff', 'e8f8ff', 'ffffff' },
  idle = { na = { -40, 20 }, fa = { 48, 88 }, w2 = 7, nl = { -9, -12 }, fl = { 17, 3 } },
}

function look.back(s)
  for i, q in ipairs { { -30, 8 }, { -41, -3 }, { -49, -19 }, { -53, -38 }, { -48, -58 } } do parts.plume(-15, -22, q[1], q[2], s.wing[i], 15, 4) end
  P('-6,-16,0 -8,-28 -22,-36 -34,-47,20 -32,-34,25 -30,-24,25 -22,-16,25', WHITE, 2)
end
function look.trim(s) L('-10,-15,-16 3,-14,-16 12,-16,0', GOLD, 1.8); F(B(-12, -10, 24, 14), '3c8cd8') end
function look.outfit(s)
  parts.edged(flow('-10,-3,0 0,-2,0 -8,21,0 -18,12,6', 0, -3, .5), WHITE, ICE)
  parts.edged('5,-2,0 10,-3,6 16,11,0 10,16,0', WHITE, ICE)
  parts.belt(GOLD, false, -5, 3.4)
  gem(3, -3, 2.8, '40d0ff')
end
function look.shoulder(s) P('-9,-3,10 5,-4,25 4,4,14', GOLD, 1.5) end
function look.hairback(s) P('-20,-8 -8,-22 12,-20 22,-4 22,17,10 -22,18,0', mix(s.hair, '6080d0', .3), 3) end
function look.hat(s)
  parts.locks(s, '-20,17,0 -21,-6 -12,-20 4,-23 18,-16 21,4,-6 17,-5,-4 7,-4,0 6,-9,0 4,-4,-3 -9,-4,0 -10,18,0')
  for _, q in ipairs { { -9, 10, -26 }, { 17, 10, 24 }, { -2, 14, -12 }, { 12, 14, 14 }, { 5, 20, 0 } } do
    T(q[1], -15, q[3], function()
      P(poly({ { 0, 2 }, { -3.2, -q[2] * .45 }, { 0, -q[2] }, { 3.2, -q[2] * .45 } }), '90ecff', 0, function() F(B(-5, -30, 5, 40), '38a0e8') end, { cast = .3 })
    end)
  end
  rod('-19,-9 -4,-14 10,-15 20,-12', GOLD, 2.2)
end
function look.w2(s)
  rod('0,46 0,-36', 'e8ecff', 2.8)
  P(flow('1,-31,-12 24,-26,0 16,-22,0 22,-15,12 1,-21,0', 0, -26, .5), '3c8cd8', 1.4)
  P(poly('0,-72 7,-44 0,-35 -7,-44'), 'b8f6ff', 0, function() F(B(-8, -75, 8, 45), ICE) end)
  P('-10,-42,-20 10,-42,16 0,-31,16', GOLD, 1.2)
  shine(0, -52, 20, '50c8ff', .5)
end

local form = parts.form(look, {
  wing = { 'ffd870', 'ffe090', 'fff0b0', 'fff8d8', 'ffffff' }, top = 'fff4d0', pants = '2a4a98', iris = 'ffd040',
  over = function(s) later(function() glow(2, -24, 30, 'ffe890', .5) end) end,
})

local kit = guard.kit(moves, 'Murzhelt', ICE, form, {
  attack = { reach = { 72, 24 } }, thrust = { reach = { 128, 28 }, distance = 144 },
})

guardian 'Murzhelt' { hp = 42000, height = 66, speed = 224, look = look, kit = kit }
