-- Trabelm: a tall puppeteer in a top hat, his little marionette dancing on
-- strings from a cross-bar. Second form: the coat turns crimson and the
-- puppet's strings glow.
local parts = require 'parts'
local moves = require 'moves'
local guard = require 'guard'

local look = {
  bg = 'b02c74', skin = 'f3e2e0', top = '2e3a54', sleeve = '2e3a54', pants = 'd8d0e0', boot = '2a2238', cuff = 'c02c68',
  glove = WHITE, bracer = 'c02c68', hair = 'c8c0f0', iris = 'e0306c', bw = .82, aw = .78, leg = 1.28, tall = 1.1, hs = .92, lid = .35,
  glare = .15, strings = '9ff8ff', coat = '2e3a54',
  idle = { na = { -50, 35 }, fa = { 92, 128 }, w2 = 0, nl = { -5, -8 }, fl = { 12, -2 }, lean = -3, head = 6 },
}

function look.back(s) parts.edged(flow('-9,-8,0 8,-6,0 2,14 -8,30,0 -8,12,10 -24,27,0 -17,6', 0, -8), s.coat, 'c02c68', 3) end
function look.trim(s)
  F('-3,-27,0 10,-27,0 8,3,0 0,3,0', 'c02c68')
  for _, y in ipairs { -13, -8, -3 } do F(O(4.5, y, 1), GOLD) end
end
function look.collar(s)
  P('1,-26,0 8,-26,10 9,-17,20 4,-14,20 0,-19,0', WHITE, 1.2)
  P(puff(1, -27, 15, 4, 12, 34), WHITE, 1.4)
end
function look.hairback(s) P('-18,-10,0 18,-10,10 21,15,0 0,12,0 -12,19,0 -15,13,10 -25,15,-10 -22,2', mix(s.hair, '504090', .3)) end
function look.facepaint(s) F(poly('-1,9 1,12.5 -1,17 -3,12.5'), 'c02c68') end
function look.hat(s)
  parts.locks(s, '-19,-14,0 20,-14,12 21,8,-10 15,-5,6 8,3,-10 3,-7,10 -8,0,0 -9,-3,8 -14,14,14', nil, -8)
  T(-1, -15, -10, function()
    P('-13,-1,-6 -17,-28,10 17,-28,-6 13,-1,8', s.coat, 4, function()
      F(B(-20, -10, 40, 7), 'c02c68')
      F('7,-12,0 9,-28,0 13,-28,0 10,-12,0', 'ffffff', .2)
    end)
    P('-26,-5,-12 26,-5,0 20,2 0,4.5 -20,2', s.coat, 1.8)
    parts.plume(-9, -6, -25, -29, '58e0e0', 15)
    gem(-9, -6, 2.6, GOLD)
  end)
end
function look.over(s) L(O(13, 4, 5.4, 6), GOLD, 1.2); L('17,8 20,16 16,22', GOLD, .6) end
function look.w2(s)
  rod('-5,-3 20,-1', WOOD, 2.2)
  rod('6,-8 13,4', WOOD, 2.2)
  local k = s.strings
  later(function() for _, q in ipairs { '0,-2 -1,42', '20,-1 23,37', '10,0 11,19' } do L(q, k, .6, .95) end end)
  T(11, 28, 6, function()
    for _, q in ipairs { '-3,9 -8,16 -11,15', '3,9 8,13 13,8', '-2,18 -5,25 -3,32', '2,18 7,23 5,30' } do rod(poly(q), 'e8b87c', 2.2) end
    P('-4,7,0 4,7,0 7,20,10 -7,20,0', '38c0c8', 1.6)
    P(O(0, 1, 7), 'f6d8a8', 1.8)
    P('-8,-2,10 -13,-10,16 0,-8,16 12,-11,10 8,-2,-10', 'c02c68', 1.4)
    F(O(-1.5, 2, 1.4), INK)
    F(O(3.8, 2, 1.2), INK)
    L('-1,5,-25 4,5,0', 'c02c68', .8)
    gem(-13, -9, 1.7, GOLD)
    gem(12, -10, 1.7, GOLD)
  end)
end

local form = parts.form(look, {
  coat = '8a1c40', top = '5a1830', sleeve = '5a1830', strings = 'ff80c0',
  over = function(s) L(O(13, 4, 5.4, 6), GOLD, 1.2); later(function() glow(13, 4, 12, 'ff60a0', .6) end) end,
})
local kit = guard.kit(moves, 'Trabelm', 'ff60a0', form, { attack = { reach = { 64, 24 } } })

guardian 'Trabelm' { hp = 38000, height = 72, speed = 224, look = look, kit = kit }
