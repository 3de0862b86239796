-- Quendral: a hooded reaper with a bone mask, a soul flame and a long scythe.
local parts = require 'parts'
local moves = require 'moves'

local SOUL = '30ffb0'

local look = {
  bg = '90b8a0',
  top = '38305c', sleeve = '38305c', pants = '241e3c', boot = '241e3c', cuff = '4c4478', glove = 'dce4d8', bw = 1.05, ear = 0,
  front2 = true,
  idle = { na = { -50, -70 }, fa = { 46, 92 }, w2 = 8, w1 = 0, lean = 7, head = 0 },
}

function look.back(s) parts.cape('2c2450', '48d8a8', '-6,-28,0 8,-26,0 6,24,0 -8,28,0 -13,19,10 -27,28,0 -26,15,10 -42,17,0 -33,6,10 -44,0,-10 -20,-18') end

function look.outfit(s)
  P(flow('-10,-6,0 10,-6,4 16,22,0 9,17,0 5,26,0 -1,18,0 -8,26,0 -11,17,0 -19,21,4', 0, -5, .5), s.top, 3.6, function()
    F('0,-4,0 6,-4,0 8,26,0 1,26,0', '38b890')
    L(poly('3.6,4 5.6,8 3.6,12 1.8,8 3.6,4'), 'd8fff0', .7)
  end)
  parts.belt('8c8ca8', false, -6, 3)
end

function look.collar(s)
  P(poly('-14,-29 13,-29 17,-17 9,-20 4,-12 -2,-19 -9,-14 -11,-19 -19,-17'), '4c4280', 2)
  gem(4, -21, 2.6, '50ffc0')
end

function look.forearm(s) P('-4,0,0 4,0,0 7,9,0 2,7,0 -2,11,0 -8,12,0', s.top, 2) end

-- No face under the hood: a bone mask with two soul lights.
function look.head(s, ex)
  P(flow('22,-6 20,12 4,19 -15,15 -22,0 -22,-14,-20 -37,-14,0 -24,-28 -4,-28 14,-21', 0, 0, .2), '4c4280', 4)
  local q = '7,-16,0 17,-7 19,6 12,16 0,16 -10,7 -7,-7'
  L(q, '48d8a8', 3.6, 1, true)
  P(q, '140e24', 0, nil, { lit = 0, cast = 0 })
  P('6,-9 16,-4 17,5 12,10 8,19,0 2,11 -5,6 -4,-4', 'e8ecdc', 2.2, nil, { cast = 0 })
  F('-3,-1,0 5,2.5,40 0,6.4,20', INK)
  F('16.4,-1,0 9.4,2.5,-40 13.6,6.4,-20', INK)
  L(poly('7,-9 5,-5 7,-3'), INK, .6)
  local bright = ex == 'hurt' or ex == 'ko'
  for _, x in ipairs { 1, 13 } do
    F(O(x, 3.4, bright and 1 or 1.6), 'b0ffe0')
    shine(x, 3.4, 7, SOUL, .8)
  end
end

function look.w1(s)
  T(0, -8, function()
    later(function()
      glow(0, -4, 17, SOUL)
      F('0,2 -5,-3 -2,-10 -2,-17,0 4,-9 5,-2', '50f8c0')
      F('0,1 -2.4,-2 0,-8,0 2.6,-2', 'ffffff')
    end)
  end)
end

function look.w2(s)
  rod('0,42 1,0 -1,-30 1,-64', '5c4c64', 3)
  P('4,-67,-24 -54,-56,12 3,-56,0', 'a8c0cc', 0, function() L('-54,-56,12 3,-56,0', 'b8ffe4', 5.4) end)
  P('3,-66,0 13,-64,0 3,-58,0', 'a8c0cc', 1)
  P(O(1, -61, 4.4), '4c4280', 1.2)
  gem(1, -61, 2.2, '50ffc0')
  shine(-22, -60, 24, SOUL, .25)
end

local function reap(i)
  return function() smear(10, -50, 90, -40, 160, 24, '48d8a8', .7) end
end

local kit = moves.standard { death = 'Audio/Quendral/death.ogg' }
kit.attack = moves.combo { value = 430, reach = { 64, 24 }, hits = { 'n_hit', 'n_hit', 'sl_hit' }, smear = reap, sound = 'Audio/Quendral/reap.ogg',
                           -- The scythe is in the far hand: raise it back, then reap it forward, so the blade leads the swing.
                           windup = { fa = { -30, -60 }, w2 = -50 }, strike = { fa = { 80, 100 }, w2 = 125 } }
kit.skill1 = moves.dash { value = 1400, reach = { 128, 28 }, cd = 8, point = 1300, distance = 144, hit = 'c_hit',
                          sound = 'Audio/Quendral/glide.ogg', trail = function() glow(-40, -30, 30, SOUL, .4) end, smear = reap(1) }
kit.skill2 = moves.cast { effect = 'DarkFlame', value = 1300, reach = { 200, 24 }, cd = 10, point = 1400, hit = 'n_hit', sound = 'Audio/Quendral/soul.ogg',
                          gather = function() glow(-20, -60, 24, SOUL) end,
                          burst = function() glow(70, -50, 26, SOUL, .9); twinkle(70, -50, 10, 'd8fff0') end }
kit.skill3 = moves.spin { last = { { 'setSkillEffect', 'velomirth3' } }, value = 950, reach = { 96, 32 }, cd = 13, point = 1500, turns = 3, hit = 'sl_hit', sound = 'Audio/Quendral/whirl.ogg',
                          smear = function(i) return function() smear(0, -40, 70, i * 120, i * 120 + 220, 20, '48d8a8', .5) end end }
kit.skill4 = moves.ultimate { value = 2900, reach = { 112, 36 }, cd = 30, point = 3100, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = 'Audio/Quendral/ult.ogg', smear = reap, strike = { fa = { 80, 100 }, w2 = 125 }, gather = function() glow(0, -80, 40, SOUL, .7) end,
                              finish = function() spark(70, -40, 24, '80ffd0') end }
kit.skill5 = moves.ultimate { events = { { 'setFont', 'pelvor' } }, value = 4100, reach = { 144, 40 }, cd = 40, point = 4100, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = 'Audio/Quendral/ult2.ogg', smear = reap, strike = { fa = { 80, 100 }, w2 = 125 }, gather = function() glow(0, -60, 60, '60ffc0', .6) end,
                              finish = function() glow(60, -40, 60, SOUL, .9); spark(60, -40, 32, 'a0ffe0') end }

fighter 'Quendral' { hp = 11900, height = 66, speed = 224, look = look, kit = kit }
