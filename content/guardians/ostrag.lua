-- Ostrag: a beast tamer in a deer hood, with a spear and a blue hawk on her
-- arm. Second form: the hood turns to a great stag's antlers of flame-red.
local parts = require 'parts'
local moves = require 'moves'
local guard = require 'guard'

local look = {
  bg = 'b8b030', skin = 'c98552', top = '3f9a58', pants = '6a4630', boot = 'a06c3c', cuff = 'f2e6d0', bracer = 'f2e6d0',
  hair = '33243c', iris = 'ffb020', mouth = 'grin', leg = .88, tall = .94, bw = .98, lash = true, antler = 'f6e6c0',
  hood = 'b86a38',
  idle = { na = { -45, -20 }, fa = { 68, 92 }, w1 = -12, w2 = 0, lean = 5, head = -6, nl = { -20, -26 }, fl = { 36, 2 } },
}

function look.back(s) P(flow('-6,-28,0 6,-24,0 0,8,0 -8,15,0 -11,9,0 -19,16,0 -20,7,0 -28,9,12', 0, -27), '9a5430', 3) end
function look.trim(s) L('-10,-24 11,-7', '5a3626', 3.4) end
function look.outfit(s)
  P(poly('-10,-3 10,-3 13,9 7,6 3,12 -2,7 -8,11 -10,6 -14,7'), 'e8b45c', 2, function()
    for _, p in ipairs { { -7, 4 }, { -1, 3 }, { 4, 7 }, { 8, 3 } } do F(O(p[1], p[2], 1.5, 1.1), '7a4420') end
  end)
  parts.belt(nil, WHITE)
end
function look.collar(s) P(puff(0, -25, 15, 6, 11, -26), 'f2e6d0', 2) end
function look.facepaint(s) L('-9,10.5 -3,11.5', WHITE, 1.3); L('-8,13.2 -3.5,14', WHITE, 1.3) end
function look.hairback(s)
  for _, q in ipairs { { -9, -1 }, { 10, .8 } } do
    T(q[1], -20, 0, q[2], 1, function()
      for _, a in ipairs { '0,0 9,-9 13,-24', '7,-7 17,-10 22,-18', '10,-12 4,-17 3,-22' } do rod(a, s.antler, 3) end
    end)
  end
  P(flow('-14,-10,0 0,14,0 -14,24,0 -16,17,10 -27,20,0 -23,11,10 -31,7,0', 0, -10, .4), s.hair)
end
function look.hat(s)
  parts.locks(s, '-16,-12,0 19,-12,12 21,5,-6 16,-5,8 9,0,-8 5,-6,10 -2,-1,0 -5,-5,8 -12,9,6')
  P(leaf(-14, -15, -33, -17, 28), s.hood, 1.8, function() F(leaf(-17, -15, -29, -16.6, 18), 'ffd0b0') end)
  P('-20,12,0 -23,-6 -15,-21 2,-25 16,-21 27,-15 26,-9,0 8,-8 -8,-7 -13,0,0 -12,8,0 -16,6,0', s.hood, 3.2, function()
    F('8,-7,0 13,-15 30,-16,0 30,-6,0', 'f6e6c8')
    for _, p in ipairs { { -12, -14 }, { -6, -19 }, { -16, -7 }, { -5, -12 } } do F(O(p[1], p[2], 1.7, 1.2), 'ffe8c8') end
  end)
  P(O(26, -15, 2.8, 2.2), '33243c', 0)
  L('3,-17,-25 10,-16,0', INK, 1.5)
end
function look.w1(s)
  rod('0,32 0,-44', WOOD, 2.6)
  parts.plume(0, -40, -11, -27, 'ff5040')
  P('0,-66,14 5,-46,0 0,-41,0 -5,-46,14', 'a8ecdc', 0, function() F(B(-8, -70, 8, 30), '48a8a8') end)
  P(B(-3, -44, 6, 5), 'f2e6d0', 1)
end
function look.w2(s)
  T(3, -4, function()
    parts.plume(-2, -6, -7, 12, '1e7cc8')
    P('0,-26 8,-23 10,-12 5,-1 -4,-2 -7,-14', '38b4f0', 2.4, function() F(O(7, -8, 6, 9), WHITE) end)
    parts.plume(0, -25, -8, -34, GOLD)
    parts.plume(2, -25, -1, -36, GOLD)
    parts.plume(-1, -15, -9, -1, '1e7cc8', 28)
    P('8,-22,25 15,-16,0 8,-17,0', GOLD, .8)
    F(O(4.5, -20, 2.2), WHITE)
    F(O(5, -20, 1.4), INK)
  end)
end

local form = parts.form(look, { antler = 'ff6a3c', hood = '8a3a20', top = '2c7a48', iris = 'ff6030' })
local kit = guard.kit(moves, 'Ostrag', 'a8ecdc', form, { attack = { reach = { 68, 24 } } })

guardian 'Ostrag' { hp = 40000, height = 62, speed = 224, look = look, kit = kit }
