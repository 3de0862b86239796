-- Orvendal: a broad old monk with a sun halo, jade gloves and prayer beads.
local parts = require 'parts'
local moves = require 'moves'

local SAFFRON, JADE = 'f6a623', '4fc0a8'

local look = {
  bg = 'f09a1e',
  skin = 'd99560', top = 'd99560', pants = '9c2a3a', boot = 'e8dcc0', cuff = 'e8dcc0', hair = 'f4f0ea', brow = 'ffffff',
  iris = 'c8781e', bw = 1.55, aw = 1.5, leg = .86, tall = 1.08, hs = .92, fist = 1.9, glove = JADE, bracer = GOLD,
  baggy = 1.3, eh = .72, glare = .7, mouth = 'flat', front2 = true,
  idle = { na = { -52, 10 }, fa = { 52, 130 }, nl = { -30, -8 }, fl = { 40, 2 } },
}

function look.hairback(s)
  for i = -3, 3 do T(-2, -4, i * 32, function() P('-4,-27,0 0,-38,0 4,-27,0', GOLD, 1.4) end) end
  rod(O(-2, -4, 27), GOLD, 3.2)
end

function look.trim(s)
  L('-1,-15,-20 10,-15,0', '8a4a34', .7)
  P('-14,-29,0 -4,-29,-8 12,-6,0 12,4,0 -14,4,0', SAFFRON, 2, function() L('-9,-22,-10 3,-6,0', 'b8561e', .7) end)
end

function look.outfit(s)
  P('-10,-3,0 10,-3,6 13,8,12 1,5,12 -14,9,6', SAFFRON, 2)
  parts.belt('23786e', false, -6, 5.4)
  P(flow('1,-2,0 5,-2,0 7,15,0 3,13,0 0,16,0', 3, -2), '23786e', 1)
end

function look.collar(s)
  for _, p in ipairs { { -10, -26 }, { 11, -25 }, { -7.5, -20.5 }, { 9.5, -19 }, { -3.6, -16 }, { 6, -14.5 }, { 1.2, -12.6 } } do
    T(p[1], p[2], 0, 1 / 1.45, 1, function() gem(0, 0, 3.5, '8a3a2c') end)
  end
end

function look.facepaint(s)
  F(leaf(3, -17, 14, -12, 24), 'fff0d8', .75)
  F(star(6, -9, 3.6, 1.7), 'c82838')
end

function look.hat(s)
  P('-13,6,-20 -2,12,-10 17,10,0 19,7,14 15,22,-10 13,20,8 5,31,10 -2,22,-10 -5,24,16', s.hair, 2.6)
  L('4,16 6.5,15.2 9,16', INK, 1)
  P('8,9.5,22 -5,17,-4', s.hair, .8, nil, { cast = .4 })
  P('8,9.5,26 19,16,12', s.hair, .8, nil, { cast = .4 })
end

function look.brows(s, ex)
  P('4,-1,14 -13,-5,-8 -9,-8,10', s.hair, .8, nil, { cast = .4, line = .6 })
  P('9,-1,6 20,-8,0 23,-4,0', s.hair, .8, nil, { cast = .4, line = .6 })
end

local function palm() glow(40, -50, 30, 'ffd060', .8); spark(44, -50, 16, 'ffc23d', 4) end

local kit = moves.standard { death = 'Audio/Orvendal/death.ogg' }
kit.attack = moves.combo { value = 450, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, sound = 'Audio/Orvendal/punch.ogg',
                           smear = function(i) return function() smear(20, -50, 40, 40, 110, 14, 'ffd060', .6) end end }
kit.skill1 = moves.dash { value = 1500, reach = { 96, 28 }, cd = 12, point = 1300, distance = 96, hit = 'c_hit',
                          sound = 'Audio/Orvendal/rush.ogg', trail = function() dust(-42, 0, 1.2) end, smear = palm }
kit.skill2 = moves.launcher { value = 1700, reach = { 56, 32 }, cd = 15, point = 1500, hit = 'f_hit', sound = 'Audio/Orvendal/rise.ogg',
                              smear = function() smear(10, -60, 60, 100, -20, 22, 'ffd060', 1) end }
kit.skill3 = moves.cast { effect = 'kazi', value = 1100, reach = { 72, 40 }, cd = 21, point = 1500, hit = 'b_hit', sound = 'Audio/Orvendal/quake.ogg',
                          gather = function() glow(0, -70, 34, 'ffe890', .6) end,
                          burst = function() dust(-30, 0, 1.6); dust(40, 0, 1.4); L(O(0, 0, 70, 12), 'ffd060', 3, .8) end }
kit.skill4 = moves.ultimate { value = 3000, reach = { 80, 32 }, cd = 30, point = 3200, blows = 5, hit = 'o_hit', finisher = 'b_hit',
                              sound = 'Audio/Orvendal/ult.ogg', gather = function() glow(-2, -80, 40, 'ffd060', .8) end,
                              smear = function() return palm end, finish = function() spark(60, -40, 28) end }
kit.skill5 = moves.ultimate { events = { { 'setFont', 'ka' } }, value = 4200, reach = { 112, 40 }, cd = 40, point = 4200, blows = 7, hit = 'o_hit', finisher = 'ob_hit',
                              sound = 'Audio/Orvendal/ult2.ogg', gather = function() glow(-2, -60, 60, 'fff0a0', .7) end,
                              -- A hundred palms: a fan of golden fists hammers at several heights at once.
                              smear = function(i)
                                return function()
                                  for k = 0, 2 do
                                    local y = -72 + k * 20 + (i % 2) * 8
                                    smear(30, y, 30, 60, 120, 5, 'ffd060', .5)
                                    glow(62, y, 12, 'fff0a0', .8)
                                  end
                                end
                              end,
                              finish = function() glow(50, -50, 60, 'ffd060', .9); spark(60, -50, 34) end }

-- The quake is a prayer too: it fills his chakra (1500) as the ground rings.
table.insert(kit.skill3.beats[2].events, { 'setCommand', 'setGainCKR' })

fighter 'Orvendal' { hp = 12100, height = 60, speed = 224, look = look, kit = kit }
