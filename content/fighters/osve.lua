-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Osve: a leaf-green shadow runner in a hooded short coat and a long
-- scarf, a three-pointed throwing star at her belt and a short blade in
-- hand. She leaves a shadow of herself behind to work the lane, throws her
-- green stars when her hand is quick, and rides a great spinning star
-- over the fight.
local parts = require 'parts'
local moves = require 'moves'

local LEAF, MINT, SHADE = '3a8a4a', '80e0a0', '1a2a22'

local look = {
  bg = '3a9a5a',
  skin = 'f0c8a8', top = LEAF, sleeve = '2a6a3a', pants = SHADE, boot = '2a2a2a', cuff = MINT, bracer = '4a5a4a',
  glove = '2a2a2a', hair = '2a3a2a', iris = '60e090', lash = true, mouth = 'flat', glare = .5, bw = .86, aw = .86, leg = 1.08,
  idle = { na = { -46, -24 }, w1 = -50, fa = { 34, 70 }, w2 = 10, lean = 7 },
}

-- The long scarf streaming behind.
function look.back(s)
  P(flow('-4,-26,0 4,-26,0 -10,-16 -34,-14 -40,-8,0 -30,-10 -10,-8', 0, -26, .9), MINT, 2)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 12,14,8 -12,14,6', LEAF, MINT, 1.6, 1.4)
  parts.belt(SHADE, false)
  P(star(-6, -3, 4, 1.6), MINT, 1)
end

function look.trim(s) L('-10,-14,-6 4,-12,-4 11,-15,0', '1a4a2a', .9) end

-- A hood with a mask across the lower face.
function look.hat(s)
  parts.locks(s, '-14,-14,0 18,-14,10 19,0,-8 12,-6,8 6,-1,-10 0,-7,10 -8,-1,0 -10,-6,8 -14,4,0', nil, -8)
  P('-22,14,0 -24,-6 -14,-24 2,-28 16,-22 20,-12,-6 -8,-12,-6 -10,10,10', LEAF, 3.2, function() L('-14,-22 2,-26 14,-20', MINT, .8) end)
  P('-2,5,0 18,5,0 18,12 -2,12,0', '2a4a3a', 1.4)
end

-- The short reverse-held blade.
function look.w1(s)
  rod('0,6 0,-4', '2a2a2a', 2.6)
  P('-2,6,0 -2,30,0 1,34,0 2,30 2,6,0', 'e0e8f0', .8)
end

function look.w2(s) P(O(0, 0, 4), s.glove, 1.4) end

-- Her flight: the scarf and hood aglow, riding a great spinning star.
local flight = parts.grown(look, 1.04, { top = '4aa05a', cuff = 'b0ffc8', iris = 'b0ffc8' }, nil, nil)
local function bigstar()
  P(star(0, -6, 30, 8, 3), MINT, 1.4, function() F(O(0, -6, 4), '306a40') end, { lit = 1.2 })
  glow(0, -4, 36, MINT, .4)
end

local function slash(i)
  return function()
    if i % 2 == 1 then smear(20, -44, 56, -40, 110, 14, MINT, .75) else smear(0, -34, 56, 70, 240, 10, MINT, .5) end
  end
end
local function sound(what) return 'Audio/Osve/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = slash, sound = sound('attack') }
-- Shadow left behind: her shadow peels off and works the lane for fifteen seconds.
kit.skill1 = moves.cast { value = 0, reach = { 48, 24 }, cd = 15, point = 1200, clone = 15, sound = sound('skill1'),
                          gather = function() glow(0, -50, 30, SHADE, .6) end,
                          burst = function() glow(-30, -36, 36, SHADE, .7); dust(-30, 0, 1) end }
-- Quick hand: for eight seconds her normal attack throws a green star.
kit.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 14, point = 1300, sound = sound('skill2'),
                          aura = parts.aura(MINT, .8), gather = function() twinkle(-6, -40, 10, MINT) end,
                          burst = function() glow(-6, -40, 36, MINT, .6) end }
-- Falling leaf: she flips over the foe and cuts down on the way.
kit.skill3 = moves.launcher { value = 1500, reach = { 64, 24 }, cd = 10, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(10, -60, 60, 200, 20, 18, MINT, .9) end }
-- Star ride: she leaps on to a great spinning star and rides it for ten seconds.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 2800, sound = sound('ult'),
                          aura = parts.aura(MINT, 1.1), gather = function() glow(0, -10, 40, MINT, .6) end,
                          burst = function() bigstar(); spark(0, -80, 22, MINT, 8) end }
-- Thousand cuts: she blurs round the foe in a storm of strokes; her hand rests after.
kit.skill5 = moves.ultimate { value = 3600, reach = { 48, 24 }, cd = 40, point = 3800, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = slash, last = { moves.RESUME },
                              gather = function() glow(0, -80, 40, SHADE, .7) end,
                              finish = function() smear(30, -40, 80, -60, 160, 24, MINT, .9); spark(60, -30, 22, MINT) end }
-- The quick hand's normal attack (17): a green three-pointed star thrown at a foe far off.
kit.special1 = moves.cast { value = 600, reach = { 120, 24 }, bullet = 'OsveSRK', sound = sound('attack'),
                            burst = function() twinkle(20, -40, 8, MINT) end }

-- The flight's idle (18) and walk (19), on the spinning star.
moves.flight(kit, flight, bigstar)

-- The falling leaf starts from nowhere: she melts out of sight as she crouches and shows again only as the
-- blade comes up.
kit.skill3.beats[1].events = { { 'setCommand', 'setInvisible' }, { 'setDelay', '25' } }
table.insert(kit.skill3.beats[2].events, 1, { 'setCommand', 'reInvisible' })

fighter 'Osve' { hp = 9900, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
