-- Olimbre: a witch of the violet hat, with a crescent staff and a green star.
local parts = require 'parts'
local moves = require 'moves'

local VIOLET, TEAL, MINT = '5b32a8', '27c4a8', '30ffc0'

local look = {
  bg = 'a878f0',
  top = VIOLET, sleeve = VIOLET, pants = '2c2146', boot = '47286e', cuff = GOLD, hair = 'ff7a3c', iris = '2fcf8a',
  lash = true, bw = .88, aw = .86, leg = .92, skin = 'ffdfc6', glare = .2, front2 = true,
  idle = { na = { -48, 28 }, fa = { 58, 95 }, w2 = 9, nl = { -6, -12 }, fl = { 14, 2 }, head = -6 },
}

function look.hairback(s)
  P(flow('-16,-12,0 18,-10 22,8 21,25,-14 13,19,0 -8,24,14 -20,36,-18 -21,27,16 -35,27,-20 -28,19,14 -33,10,-20 -23,2', 0, -10, .6),
    mix(s.hair, 'a01c40', .25), 3.5, function() L(flow('-18,4 -22,16 -21,27', 0, -10, .6), '8a2030', .8) end)
end

function look.trim(s)
  F('-2,-27,0 9,-27,0 7,-5,0 1,-5,0', WHITE)
  L(poly('1,-17 7,-14 1,-11 7,-8'), VIOLET, .9)
end

function look.outfit(s)
  P(flow('-9,0,0 9,0,0 20,14,30 12,17,30 3,18,30 -6,18,30 -15,17,30 -22,13,0', 0, -4, .4), WHITE, 1.4)
  local q = flow('-9,-4,0 10,-4,10 20,11,12 -23,10,10', 0, -4, .4)
  P(q, s.top, 3, function()
    L(flow('20,11,12 -23,10,0', 0, -4, .4), GOLD, 3.6)
    F('-4,-2,0 -12,14,0 -6,15,0', INK, .25)
    F('6,-2,0 7,15,0 12,14,0', INK, .25)
  end)
  parts.belt(TEAL, nil, -7)
end

function look.forearm(s) P('-4,0,0 4,0,-8 7,9,10 -8,10,-8', s.top, 2, function() L('7,9,10 -8,10,0', GOLD, 3) end) end

function look.collar(s)
  P('-12,-28,0 12,-28,10 15,-20,10 4,-22,10 -16,-18,10', '3a2078', 1.6)
  gem(4, -22, 2.4, '3df0c0')
end

function look.hat(s)
  parts.locks(s, '-19,-14,0 20,-14,12 21,10,-12 16,-5,10 8,0,-12 5,-7,14 -5,0,-8 -7,-4,8 -11,19,14 -20,0,4', nil, -7)
  T(-1, -13, -9, function()
    P('-39,5,0 -22,-6 2,-9 24,-6 39,0,0 20,3.6 0,2.6 -20,5', VIOLET, 2.4)
    P(flow('-17,-3,0 -13,-19 -13,-29,-14 -31,-24,0 -24,-36 -9,-43 4,-32 11,-17 17,-4,10', 0, -8, -.25), '6a3cc0', 4.4, function()
      L('-19,-7,-10 18,-8,0', INK, 7.6, .7)
      L('-19,-7,-10 18,-8,0', TEAL, 6)
      L('-13,-29,-10 -4,-27,0', INK, .8, .6)
    end)
    P('9,-12,-50 9,1,70', GOLD, 1)
    P(star(-31, -19, 4.6, 2.2, 5), GOLD, 1)
  end)
end

-- The crescent staff with its star stone.
function look.w2(s)
  rod('0,44 -1,10 1,-14 0,-28', WOOD, 3.2)
  P('0,-26,0 -10,-33 -12,-45 -4,-55,0 -7,-44 -4,-35 4,-33 12,-39,0 8,-30', GOLD, 1.6)
  P(O(3, -44, 6), '52ffd0', 2, nil, { lit = 1.2 })
  shine(3, -44, 22, MINT, .75)
  later(function() twinkle(4, -45, 7); twinkle(15, -54, 3) end)
end

local function bolt()
  glow(70, -50, 26, MINT, .8)
  smear(40, -50, 40, 60, 120, 12, '52ffd0', .5)
  twinkle(70, -50, 12)
end

local kit = moves.standard { walkW2 = 20, death = 'Audio/Olimbre/death.ogg' }
kit.attack = moves.combo { value = 360, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'l_hit' }, sound = 'Audio/Olimbre/swing.ogg',
                           smear = function(i) return function() smear(10, -50, 60, -30, 120, 18, '52ffd0', .7) end end }
-- Star charm: the green star on her staff flares violet; for five seconds her spells strike 300 harder (her ring
-- and her rising star wait for it).
kit.skill1 = moves.buff { kind = 'dcBuff', code = 300, length = 5, value = 1200, cd = 8, point = 1200, sound = 'Audio/Olimbre/bolt.ogg',
                          aura = parts.aura('c080ff', .9), gather = function() glow(10, -95, 22, MINT) end,
                          burst = function() glow(10, -95, 30, 'c080ff', .8); twinkle(10, -95, 12) end }
kit.skill2 = moves.cast { effect = 'Bagua', value = 1500, reach = { 96, 48 }, cd = 14, point = 1400, hit = 'f_hit', sound = 'Audio/Olimbre/ring.ogg',
                          gather = function() glow(0, -20, 40, MINT, .5) end,
                          burst = function() L(O(0, -2, 60, 14), '52ffd0', 2.4, .9); glow(0, -2, 60, MINT, .4) end }
kit.skill3 = moves.launcher { value = 1300, reach = { 64, 32 }, cd = 14, point = 1300, hit = 'f_hit', sound = 'Audio/Olimbre/rise.ogg',
                              smear = function() smear(10, -60, 70, 100, -20, 20, '52ffd0', 1) end }
kit.skill4 = moves.ultimate { value = 2800, reach = { 160, 40 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = 'Audio/Olimbre/ult.ogg', gather = function() glow(0, -100, 36, MINT, .8) end,
                              smear = function() return bolt end, finish = function() spark(70, -40, 24, '7affd8') end }
kit.skill5 = moves.ultimate { events = { { 'setFont', 'kaihou' } }, value = 4000, reach = { 192, 48 }, cd = 40, point = 4000, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = 'Audio/Olimbre/ult2.ogg', gather = function() glow(0, -60, 60, 'c080ff', .6) end,
                              smear = function() return bolt end,
                              finish = function() glow(60, -40, 50, 'c080ff', .8); spark(60, -40, 28, 'e0b0ff') end }

-- The falling stars carry her back: she glides slowly away down the lane while they strike.
table.insert(kit.skill5.beats[2].events, 1, { 'setChargeB', '-96' })

fighter 'Olimbre' { hp = 10200, height = 62, speed = 224, look = look, kit = kit }
