-- Fiomeld: an elf archer in a cloak of autumn leaves, with a leaf-tipped longbow.
local parts = require 'parts'
local moves = require 'moves'

local look = {
  bg = '58a848',
  top = 'f0e0b8', sleeve = '2c6a58', pants = '2c4a48', boot = '8a4c2c', bracer = '8a4c2c', hair = 'f8ecc8', iris = '30b878',
  ear = 2, bw = .9, aw = .88, leg = 1.1, mouth = 'flat', glare = .5, lid = .15, front2 = true,
  idle = { na = { -52, 22 }, fa = { 72, 86 }, w2 = 4, w1 = -140 },
}

function look.back(s)
  for _, a in ipairs { -52, -42, -32 } do
    T(-8, -14, a - 10, function()
      rod('0,0 0,-28', WOOD, 1.2)
      parts.plume(0, -25, 0, -38, WHITE, 20)
    end)
  end
  for _, q in ipairs { { -16, 22, 'b83820' }, { -30, 14, 'd85a20' }, { -34, -2, 'f09028' } } do
    local p = flow(string.format('-4,-26 %d,%d', q[1], q[2]), 0, -27)
    parts.plume(p[1][1], p[1][2], p[2][1], p[2][2], q[3], 17)
  end
end

function look.trim(s) L('10,-25 -9,-7', '6a3c24', 3) end

function look.outfit(s)
  for _, q in ipairs { { -6, -14, 12 }, { 7, 13, 11 }, { 0, 0, 15 } } do parts.plume(q[1], -5, q[2], q[3], '3c8a68', 27) end
  parts.belt()
end

function look.collar(s)
  for _, q in ipairs { { -16, -18 }, { 14, -19 }, { -4, -15 } } do parts.plume(1, -28, q[1], q[2], 'e87424', 26) end
  gem(4, -23, 2.2, '40e0a0')
end

function look.hairback(s) P(flow('10,-20,0 -6,-26 -24,-25 -40,-10,-14 -25,-9,0 -22,10 -10,19,0 18,16,0 23,-4', 0, -10, .3), 'd85a20', 3.6) end

function look.hat(s)
  parts.locks(s, '-16,-14,0 19,-14,12 20,10,-12 16,-4,-10 9,-10,14 2,1,-8 0,-6,12 -8,1,0 -9,-2,6 -11,17,14', nil, -9)
  P('-19,14,0 -22,-6 -14,-22 2,-26 17,-20 26,-7,0 12,-14 -4,-13 -14,-3', 'e87424', 2.6, function()
    L('26,-7 12,-14 -4,-13 -14,-3 -19,14', GOLD, 3)
  end)
  parts.plume(-9, -18, -14, -40, '58b868', 18)
  parts.plume(-9, -18, -2, -35, 'a8d848', 18)
end

function look.w2(s)
  L('-11,-39 -11,39', 'fff8e0', .8)
  for _, m in ipairs { 1, -1 } do
    T(0, 0, 0, 1, m, function()
      P('-2,0,0 1,-14 -4,-28 -12,-39 -9,-47,0 -8,-39 2,-29 6,-14 2.5,0,0', 'b8743c', 1.4)
      parts.plume(3, -17, 12, -27, '58b868')
    end)
  end
  P(B(-3, -7, 6, 14, 2), GOLD, 1)
end

function look.w1(s)
  rod('0,8 0,-22', WOOD, 1.3)
  P(poly('0,-30 3.4,-21 -3.4,-21'), STEEL, 1)
end

local function arrow() glow(80, -58, 18, 'a8ff80', .7); smear(40, -58, 30, 70, 110, 6, 'c8ffa0', .3) end

local kit = moves.standard { death = 'Audio/Fiomeld/death.ogg' }
kit.attack = moves.combo { value = 380, reach = { 44, 24 }, hits = { 'n_hit', 'l_hit' }, sound = 'Audio/Fiomeld/swipe.ogg',
                           smear = function() return function() smear(16, -50, 50, -20, 120, 14, 'a8ff80', .6) end end }
kit.skill1 = moves.cast { value = 1200, reach = { 256, 24 }, cd = 6, point = 1200, hit = 'n_hit', sound = 'Audio/Fiomeld/arrow.ogg', burst = arrow }
kit.skill2 = moves.cast { events = { { 'setFont', 'dbtx' } }, value = 1400, reach = { 224, 32 }, cd = 10, point = 1400, hit = 'f_hit', sound = 'Audio/Fiomeld/volley.ogg',
                          burst = function() arrow(); glow(60, -80, 20, 'a8ff80', .5) end }
kit.skill3 = moves.dash { value = 1100, reach = { 96, 28 }, cd = 12, point = 1300, distance = -96, hit = 'b_hit',
                          sound = 'Audio/Fiomeld/leap.ogg', trail = function() dust(30, 0, 1) end }
kit.skill4 = moves.ultimate { value = 2700, reach = { 256, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = 'Audio/Fiomeld/ult.ogg', smear = function() return arrow end,
                              finish = function() spark(90, -50, 24, 'c8ff80') end }
kit.skill5 = moves.ultimate { value = 3800, reach = { 288, 40 }, cd = 40, point = 3900, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = 'Audio/Fiomeld/ult2.ogg', smear = function() return arrow end,
                              gather = function() glow(0, -90, 30, 'c8ff80', .7) end,
                              finish = function() glow(90, -50, 50, '80ff60', .8); spark(90, -50, 30, 'e0ffa0') end }

-- After the last arrow of the volley she springs up onto the wind, out of reach, and hangs there a moment
-- before she drops back to the ground she left.
table.insert(kit.skill5.beats[#kit.skill5.beats - 1].events, { 'setCommand', 'setInvincible' })
table.insert(kit.skill5.beats[#kit.skill5.beats - 1].events, { 'setCommand', 'setTransport' })
do
  local tail = kit.skill5.beats[#kit.skill5.beats]
  tail.events = tail.events or {}
  for _, e in ipairs { { 'setDelay', '20' }, { 'setCommand', 'reTransport' }, { 'setCommand', 'reInvincible' } } do
    table.insert(tail.events, e)
  end
end

fighter 'Fiomeld' { hp = 10400, height = 64, speed = 224, look = look, kit = kit }
