-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Tambrid: a storm-drummer of the hill villages in a short saffron jacket
-- and wide trousers, a barrel drum strapped on his back and a heavy stick
-- in each fist. His beat quickens his skills; beaten hard enough, the drum
-- calls the storm down on him and he rises as Tambrid2, a thunder-caller
-- with a crown of cloud and a drum that crackles with lightning.
local parts = require 'parts'
local moves = require 'moves'

local SAFFRON, HIDE, BOLT = 'e89a20', 'e8d8b0', 'fff070'
local CLOUD, STORM = 'c8d0e0', '4a5a8a'

local look = {
  bg = 'd88a20',
  skin = 'c98552', top = SAFFRON, sleeve = 'c87818', pants = '8a3a20', boot = '4a2a18', cuff = HIDE, glove = '5a3626',
  hair = '2a1a10', iris = 'ffb020', mouth = 'grin', glare = .45, bw = 1.0, aw = 1.04, leg = .98, baggy = 1.8,
  idle = { na = { -50, -60 }, w1 = 60, fa = { 50, 70 }, w2 = 40, lean = 6 },
}

-- The barrel drum on his back.
local function drum(skin, band)
  return function(s)
    T(-10, -14, -16, function()
      P(B(-12, -14, 24, 28, 8), '8a4a28', 2.6, function()
        for _, y in ipairs { -8, 0, 8 } do L({ { -12, y }, { 12, y } }, band, 1.2, .9) end
      end)
      P(O(0, -16, 12, 4), skin, 1.6)
    end)
  end
end
look.back = drum(HIDE, GOLD)

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 13,10,8 -14,10,6', SAFFRON, '8a3a20', 2.2, 1.6)
  parts.belt('8a3a20', GOLD)
end

function look.trim(s) L('-10,-26 8,-8', '5a3626', 2) end

-- A short topknot, and a red headband with tails.
function look.hat(s)
  P('-18,2,0 -22,-10,0 -16,-20 -2,-26 12,-22 20,-12,0 18,-2 8,-8 -8,-8', s.hair, 3)
  P('-20,-8,0 21,-10,0 21,-4,0 -20,-3,0', 'c82828', 1.4)
  P(flow('-20,-6,0 -32,0 -36,8,0 -28,4 -22,-2', -20, -6), 'c82828', 1.2)
  P(O(2, -30, 5, 4), s.hair, 2)
end

-- The drumsticks.
local function stick(tip)
  return function(s)
    rod('0,6 0,-30', WOOD, 2.6)
    P(O(0, -32, 3.8), tip, 1.4)
  end
end
look.w1 = stick(HIDE)
look.w2 = stick(HIDE)

local function booms(x, colour)
  return function()
    for r = 12, 36, 12 do L(O(x, -34, r * .5, r), colour, 1.8, 1 - r / 50) end
  end
end
local function beat(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -50, 64, -40, 110, 16, colour, .75) else smear(0, -40, 60, 70, 240, 10, colour, .5) end
    end
  end
end
local function bolt(x, colour)
  return function()
    L(string.format('%g,-90 %g,-60 %g,-56 %g,-20 %g,-26 %g,0', x - 6, x + 4, x - 4, x + 6, x - 2, x + 4), colour, 2.4, .95)
    glow(x, -40, 34, colour, .5)
  end
end

local function tambridKit(name, o)
  local function sound(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end
  local k = moves.standard { death = sound('death') }
  k.attack = moves.combo { value = o.attack, reach = { 44, 24 }, hits = o.hits, smear = beat(o.flash), sound = sound('attack') }
  -- War rhythm: he drums a quick beat on his back, and for eight seconds his skills strike harder (a rhythm
  -- buff: the beat itself is its sign, no aura hangs on him).
  k.skill1 = moves.buff { kind = 'rsBuff', code = o.rhythm, length = 8, cd = 12, point = 1200, sound = sound('skill1'),
                          aura = parts.aura(o.flash, .8), gather = booms(-10, o.flash), burst = booms(0, o.flash) }
  -- Drum slam: both sticks on the ground; a boom throws the foe up.
  k.skill2 = moves.launcher { value = o.skill, reach = { 64, 32 }, cd = 10, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                              smear = function() booms(40, o.flash)(); dust(40, 0, 1) end }
  -- Drumroll: a rush of blows with both sticks that knocks the foe flat.
  k.skill3 = moves.dash { value = o.skill + 100, reach = { 64, 32 }, distance = 64, cd = 11, point = 1300, hit = 'b_hit', sound = sound('skill3'),
                          trail = function() smear(-60, 46, 86, -20, 20, 12, o.flash, 1) end, smear = beat(o.flash)(1) }
  k.skill4 = moves.ultimate { value = o.ult, reach = { 64, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = beat(o.flash), gather = booms(0, o.flash), finish = o.finish }
  k.skill5 = moves.ultimate { value = o.ult2, reach = { 72, 40 }, cd = 40, point = 3800, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = beat(o.flash), events = o.lastEvents, gather = o.gather2,
                              finish = function() bolt(50, BOLT)(); spark(50, -40, 24, 'ffffff') end }
  return k
end

-- Rolling thunder (ultimate 1): a long drumroll on the foe ending in a boom; Thunderhead (ultimate 2): he beats the
-- storm down on the foe, and the storm takes him: he rises as Tambrid2.
local kit = tambridKit('Tambrid', { attack = 380, hits = { 'n_hit', 'n_hit', 'c_hit' }, flash = HIDE, rhythm = 300, skill = 1200,
                                    ult = 2800, ult2 = 3400, finish = booms(50, HIDE), lastEvents = { moves.TRANSFORM },
                                    gather2 = function() glow(0, -90, 40, CLOUD, .7) end })
fighter 'Tambrid' { hp = 9600, height = 62, speed = 224, look = look, kit = kit }

-- Tambrid2: the thunder-caller, taller, a crown of storm cloud about his
-- head, the drum skin crackling with light, his jacket gone storm-blue.
local storm = parts.grown(look, 1.1, { top = STORM, sleeve = '3a4a78', cuff = BOLT, iris = BOLT, pants = '2a3050', bg = '4a5a8a' },
  function(s)
    -- A dark thundercloud wreathed low round the crown (a ring of puffs, not a tall cap), bolts dropping from it.
    local dark = mix(CLOUD, STORM, .45)
    for _, q in ipairs { { -21, -17, 7 }, { -13, -27, 8 }, { 2, -31, 9 }, { 16, -26, 8 }, { 23, -15, 6.5 } } do
      P(O(q[1], q[2], q[3], q[3] * .72), dark, 1.6, function() F(O(q[1] - 1, q[2] - q[3] * .3, q[3] * .6, q[3] * .3), CLOUD, .8) end)
    end
    for _, b in ipairs { { -22, -12 }, { 23, -10 } } do
      P(string.format('%g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0', b[1], b[2], b[1] + 3, b[2] + 7, b[1] + 1, b[2] + 7, b[1] + 3, b[2] + 14, b[1] - 2, b[2] + 5), BOLT, .6)
    end
    glow(0, -28, 22, BOLT, .3)
  end,
  function(s) glow(-10, -30, 30, BOLT, .3) end)
storm.back = function(s) drum('fff8c0', BOLT)(s); glow(-14, -30, 20, BOLT, .5) end
storm.w1 = stick(BOLT)
storm.w2 = stick(BOLT)

local kit2 = tambridKit('Tambrid2', { attack = 440, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, flash = BOLT, rhythm = 400, skill = 1400,
                                      ult = 3100, ult2 = 3800, finish = bolt(50, BOLT),
                                      gather2 = function() glow(0, -90, 50, BOLT, .7) end })
fighter 'Tambrid2' { hp = 11900, height = 66, speed = 224, look = storm, kit = kit2 }
