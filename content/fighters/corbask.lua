-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Corbask: a grave-chanter in a long oxblood robe under a tall three-horned
-- mitre, a bone bell-staff hung with rings in his hand. He chalks a red
-- circle on the ground and, standing in it, sends every blow back on the
-- one who struck and, halved, on all his foes.
local parts = require 'parts'
local moves = require 'moves'

local BLOOD, BONE, EMBER = '7a1a2a', 'efe4cc', 'ff5a6a'

local look = {
  bg = '8a2030',
  skin = 'c8a08a', top = BLOOD, sleeve = '5a1420', pants = '3a0e16', boot = '2a0a10', cuff = BONE, glove = '3a0e16',
  hair = '2a1a1a', iris = 'ff5a6a', mouth = 'flat', glare = .7, lid = .35, bw = 1.0, aw = .94, leg = 1.02, tall = 1.06,
  baggy = 1.6,
  idle = { na = { -40, -20 }, w1 = -10, fa = { 40, 90 }, w2 = 14, lean = 2 },
}

-- The robe's long skirt, split at the front.
function look.outfit(s)
  P(flow('-11,-4,0 11,-4,4 19,26,0 6,22,0 0,28,0 -6,22,0 -19,26,4', 0, -4, .5), BLOOD, 3, function()
    L(flow('0,0 0,26', 0, -4, .5), BONE, 1.2, .8)
    for _, y in ipairs { 8, 16 } do L({ { -14, y }, { 14, y } }, '5a1420', .8, .6) end
  end)
  parts.belt(BONE, EMBER, -6, 3.6)
end

function look.trim(s) L('-10,-26 0,-14 10,-26', BONE, 1.6) end

-- A stole of bone plates over the shoulders.
function look.collar(s)
  P('-14,-28,0 14,-28,10 16,-20,0 -16,-20,10', '5a1420', 1.4)
  for x = -12, 12, 6 do P(B(x - 2, -27, 4, 6, 1), BONE, .8) end
end

-- The tall three-horned mitre with a red eye on its front.
function look.hat(s)
  P('-15,-10,0 -17,-22 -8,-28 8,-28 17,-22 16,-10,0 0,-12', s.hair, 2)
  T(0, -20, -4, function()
    P('-14,4,0 -16,-22 -10,-38,0 -6,-20 0,-44,0 6,-20 10,-38,0 16,-22 14,4,0', '3a0e16', 3.4, function()
      L('-15,-4 15,-4', BONE, 2)
      L('-10,-38 -6,-20', EMBER, .8, .7)
      L('10,-38 6,-20', EMBER, .8, .7)
    end)
    P(O(0, -12, 3.4, 2.2), BONE, 1, function() F(O(0, -12, 1.4), EMBER) end)
  end)
end

-- The bell-staff: a bone shaft with three rings and a bell at its head.
function look.w1(s)
  rod('0,40 0,-34', BONE, 2.8)
  for _, y in ipairs { -36, -42, -48 } do L(O(0, y, 6, 2.4), GOLD, 1.2) end
  P('-5,-50,0 -4,-58 0,-62 4,-58 5,-50,0', GOLD, 1.4, function() F(O(0, -49, 1.6), INK) end)
end

function look.w2(s) P(O(0, 0, 4.4), s.glove, 1.4) end

-- The ritual: the same priest, his robe burning red, his eyes and rings aflame.
local ritual = parts.grown(look, 1.08, { top = 'a82034', sleeve = '7a1a2a', cuff = EMBER, iris = 'ffd0d0', bg = 'c02040' },
  function(s) glow(0, -60, 24, EMBER, .45) end,
  function(s) glow(0, -30, 34, EMBER, .3) end)

local function sound(what) return 'Audio/Corbask/' .. what .. '.ogg' end
local function toll(i)
  return function()
    if i % 2 == 1 then smear(20, -52, 74, -40, 120, 16, BONE, .75) else smear(0, -40, 66, 70, 240, 10, EMBER, .5) end
  end
end
local function rings(x, colour)
  return function()
    for r = 14, 38, 12 do L(O(x, -34, r, r * .5), colour, 1.6, 1 - r / 60) end
    spark(x, -34, 14, 'ffffff', 6)
  end
end
-- The red chalk circle drawn round his feet.
local function chalk(r) return function() L(O(0, -2, r, r * .3), 'c02040', 2.2, .9); F(O(0, -2, r, r * .3), EMBER, .15) end end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = toll, sound = sound('attack') }
-- Circle of returning: he chalks the circle round his feet and begins the ritual (8 s): blows on him in the circle
-- fall back on the striker and, halved, on every foe. The circle is wiped away when the ritual ends.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 15, point = 1400, sound = sound('skill1'),
                          before = { { 'setMon', 'CircleMark' } }, aura = chalk(30),
                          gather = function() glow(0, -80, 24, EMBER, .6) end, burst = rings(0, EMBER) }
-- Bell sweep: a low swing of the staff that flings the foe up.
kit.skill2 = moves.launcher { value = 1300, reach = { 64, 32 }, cd = 10, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                              smear = function() smear(16, -20, 70, 120, -30, 18, BONE, .9) end }
-- Knell: the bell rings out in three rings of sound round him.
kit.skill3 = moves.spin { value = 1200, reach = { 64, 32 }, cd = 12, point = 1300, turns = 3, hit = 'n_hit', sound = sound('skill3'),
                          smear = function() return rings(0, BONE) end }
-- Funeral rite: a chain of staff blows ending on a toll that knocks the foe down.
kit.skill4 = moves.ultimate { value = 2800, reach = { 64, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = toll, gather = function() glow(0, -90, 30, EMBER, .7) end,
                              finish = rings(50, EMBER) }
-- The last toll: the bell cracks over the foe in a blast of red.
kit.skill5 = moves.ultimate { value = 3600, reach = { 72, 40 }, cd = 40, point = 3800, blows = 3, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = toll, gather = function() chalk(40)(); glow(0, -70, 40, EMBER, .6) end,
                              finish = function() glow(56, -40, 56, 'c02040', .8); rings(56, EMBER)() end }

-- The ritual's idle (17) and walk (18), and its strike (19): red spikes burst from the ground before him. He strikes
-- from the circle without stepping off it, and a normal attack reaches as far as his combo's, so the spikes rise
-- within that reach.
moves.form(kit, ritual, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = function() chalk(26)(); glow(0, -40, 40, EMBER, .3) end,
  attack = moves.cast { value = 900, reach = { 44, 24 }, hit = 'n_hit', sound = sound('attack'),
                        burst = function()
                          for x = 26, 66, 20 do P(poly(x .. ',0 ' .. (x + 5) .. ',-38 ' .. (x + 10) .. ',0'), 'c02040', 1.4) end
                          glow(50, -16, 30, EMBER, .6)
                        end },
  record = { type = 'n_hit', value = 900, reach = { 44, 24 } },
})

fighter 'Corbask' { hp = 11100, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
