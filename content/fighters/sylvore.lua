-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Sylvore: a young smith of the forge in a soot-grey shirt with rolled
-- sleeves and a scorched leather apron, a red kerchief over a tail of
-- ash-blond hair, thick gauntlets and a great square hammer with an ember
-- in its head. Quenching her hammer makes her blows harder; at the last she
-- strikes the ground so hard that the forge in her wakes: Sylvore2, taller,
-- the apron gone to iron plates, the hair a mane of flame and the hammer
-- glowing white-hot.
local parts = require 'parts'
local moves = require 'moves'

local SOOT, EMBER, LEATHER, IRON, FLAME = '5a5a68', 'ff7a2a', '8a5030', '6a6a7a', 'ffd060'

local look = {
  bg = 'd85a20',
  skin = 'f0b488', top = SOOT, sleeve = 'f0b488', pants = '3a3440', boot = '2a2024', cuff = EMBER, glove = LEATHER,
  bracer = LEATHER, hair = 'f2d8a0', iris = 'ff7a2a', lash = true, mouth = 'grin', glare = .6, bw = 1.1, aw = 1.2, leg = .98, fist = 1.3,
  idle = { na = { -20, -50 }, w1 = -35, fa = { 40, 90 }, w2 = 0, lean = 8, head = 0 },
}

function look.outfit(s)
  P('-10,-20,0 10,-20,0 13,14,0 -13,14,0', LEATHER, 2.2, function() L('-10,-20 -8,-28', LEATHER, 1.4); F(O(0, -2, 3), mix(LEATHER, INK, .3)) end)
  parts.belt('2a2024', IRON)
end
function look.trim(s) F('-4,-27,0 5,-27,0 1,-20,0', mix(SOOT, 'ffffff', .3)) end
function look.hairback(s) P(flow('-16,-6,0 -30,4 -36,18,0 -24,10 -12,2', -16, -6, .8), s.hair, 2) end
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-5,6 8,3,-10 3,-7,10 -8,0,0 -9,-3,8 -14,14,14', nil, -8)
  P('-20,-6,0 -16,-18 2,-22 18,-16 21,-6,0 4,-10', 'c8283c', 2, function() F(O(-4, -14, 1.2), 'ffffff'); F(O(8, -16, 1.2), 'ffffff') end)
  P('-20,-6,0 -28,-2 -30,6,0 -22,2', 'c8283c', 1.2)
end

-- The great square hammer with the ember in its head.
local function hammer(head, core, hot)
  return function(s)
    rod('0,14 0,-30', '6a4a2a', 3.2)
    P(B(-14, -46, 28, 18, 3), head, 2.6, function()
      L('-14,-40 14,-40', mix(head, INK, .3), 1.4)
      F(O(0, -37, 4), core)
    end)
    if hot then later(function() glow(0, -37, 26, core, .55) end) end
  end
end
look.w1 = hammer(IRON, EMBER, false)
function look.w2(s) end

local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end
local function blows(c)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -54, 64, -50, 100, 24, c, .85) else smear(10, -44, 60, 90, 230, 18, c, .6) end
      spark(54, -40, 12, FLAME, 6)
    end
  end
end
local function quake(c) return function() dust(50, 0, 1.4); glow(50, -10, 40, c, .6) end end

local sound = sounds('Sylvore')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'b_hit' }, smear = blows(EMBER), sound = sound('attack') }
-- Quench: the hammer hissed in the trough; for ten seconds every skill strikes harder.
kit.skill1 = moves.buff { kind = 'sBuff', code = 300, length = 10, cd = 19, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(EMBER), gather = function() glow(20, -40, 24, 'e0e8f0', .6) end,
                          burst = function() glow(0, -40, 50, EMBER, .6); spark(0, -40, 24, FLAME, 9) end }
-- Anvil rush: a charge behind the hammer's flat.
kit.skill2 = moves.dash { value = 1300, reach = { 64, 16 }, distance = 100, cd = 6, point = 1300, hit = 'c_hit', sound = sound('skill2'),
                          trail = function() dust(-40, 0, 1) end, smear = blows(EMBER)(1) }
-- Upswing: the hammer brought up from the ground throws the foe high.
kit.skill3 = moves.launcher { value = 1200, reach = { 48, 32 }, cd = 7, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(20, -50, 56, 180, 320, 24, EMBER, .9) end }
-- Hammer and tongs: four ringing blows and a last that sends the foe flying.
kit.skill4 = moves.ultimate { value = 3000, reach = { 56, 32 }, cd = 30, point = 3200, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = blows(EMBER), gather = function() glow(0, -60, 40, EMBER, .7) end,
                              finish = quake(EMBER) }
-- Forge-heart: a blow on the ground that splits the lane with fire, and the forge in her wakes (Sylvore2).
kit.skill5 = moves.cast { value = 3200, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3500, hit = 'ob_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -70, 50, FLAME, .7) end,
                          burst = function()
                            glow(0, -40, 50, FLAME, .5)
                            for x = 26, 110, 16 do
                              local h = 34 - (x - 26) * .2
                              F(poly(x .. ',0 ' .. (x + 5) .. ',' .. -h .. ' ' .. (x + 10) .. ',0'), EMBER, .9)
                              F(poly((x + 2) .. ',0 ' .. (x + 5) .. ',' .. (-h * .6) .. ' ' .. (x + 8) .. ',0'), FLAME, .9)
                            end
                            quake(EMBER)()
                          end }

fighter 'Sylvore' { hp = 12300, height = 62, speed = 224, look = look, kit = kit }

-- Sylvore2: the forge awake.
local forged = parts.grown(look, 1.14, { top = '3a3440', hair = FLAME, iris = FLAME, cuff = FLAME, bracer = IRON, glove = IRON, bg = 'ff7a2a' },
  nil, function(s) glow(0, -30, 44, EMBER, .4) end)
-- The tail of hair become a mane of flame streaming back.
forged.hairback = function(s)
  P(flow('-14,-14,0 -30,-16 -44,-4 -36,-2 -46,10,0 -32,6 -36,18,0 -22,8 -12,4', -14, -14, .8), EMBER, 2, function()
    F(flow('-14,-10,0 -30,-8 -38,2 -26,2 -14,2', -14, -10, .6), FLAME, .9)
  end)
end
forged.outfit = function(s)
  P('-10,-20,0 10,-20,0 13,14,0 -13,14,0', IRON, 2.4, function() L('-12,-4 12,-4', mix(IRON, INK, .3), 1.4); F(O(0, -10, 3.4), FLAME) end)
  parts.belt('2a2024', FLAME)
end
forged.w1 = hammer('8a8a9a', 'ffffff', true)

sound = sounds('Sylvore2')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 480, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = blows(FLAME), sound = sound('attack') }
-- White heat: the hammer glows white; for ten seconds every skill strikes harder still.
kit2.skill1 = moves.buff { kind = 'sBuff', code = 400, length = 10, cd = 19, point = 1400, sound = sound('skill1'),
                           aura = parts.aura(FLAME), gather = function() glow(0, -50, 30, 'ffffff', .6) end,
                           burst = function() glow(0, -40, 60, FLAME, .7); spark(0, -40, 28, 'ffffff', 10) end }
-- Molten rush: a charge that leaves a trail of embers.
kit2.skill2 = moves.dash { value = 1500, reach = { 64, 16 }, distance = 120, cd = 6, point = 1500, hit = 'c_hit', sound = sound('skill2'),
                           trail = function() for k = 0, 3 do F(O(-20 - k * 14, -4, 3), EMBER, .7) end end, smear = blows(FLAME)(1) }
-- Skybreaker: the upswing throws the foe twice as high.
kit2.skill3 = moves.launcher { value = 1400, reach = { 48, 32 }, cd = 7, point = 1500, hit = 'f2_hit', sound = sound('skill3'),
                               smear = function() smear(20, -56, 60, 180, 330, 26, FLAME, .95) end }
-- Forge fury: six blows of white-hot iron.
kit2.skill4 = moves.ultimate { value = 3500, reach = { 56, 32 }, cd = 30, point = 3600, blows = 6, hit = 'o_hit', finisher = 'b_hit',
                               sound = sound('ult'), smear = blows(FLAME), gather = function() glow(0, -60, 50, FLAME, .8) end,
                               finish = quake(FLAME) }
-- Meteor hammer: the hammer hurled to the sky comes down far along the lane in a rain of burning stone.
kit2.skill5 = moves.cast { value = 3900, reach = { 288, 40 }, ultimate = true, cd = 40, point = 4000, hit = 'ob_hit', mon = 'Crash2',
                           sound = sound('ult2'), gather = function() glow(0, -80, 50, 'ffffff', .7) end,
                           burst = function() glow(80, -90, 30, FLAME, .8); quake(FLAME)() end }

fighter 'Sylvore2' { hp = 13600, height = 68, speed = 224, look = forged, kit = kit2 }
