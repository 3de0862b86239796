-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Mildrev2: a young courier's apprentice, small and quick, in an oversized
-- orange scarf and a round cap with goggles pushed up, a letter satchel at
-- the hip and a wooden practice blade. It lays gold sigils like its
-- masters, and in its last stand it comes of age (its next form).
local parts = require 'parts'
local moves = require 'moves'

local SCARF, SIGIL, PAPER = 'f07a28', 'ffd040', 'fff4e0'

local look = {
  bg = 'e08a3a',
  skin = 'ffdfc6', top = '3a8ac8', sleeve = '3a8ac8', pants = '5a4a3a', boot = '6a3a24', cuff = SCARF, glove = '6a3a24',
  hair = '6b3f2a', iris = '2fcf8a', mouth = 'grin', glare = .1, eh = 1.15, hs = 1.1, bw = .8, aw = .82, leg = .84, tall = .9,
  idle = { na = { -40, -40 }, w1 = -30, fa = { 50, 100 }, w2 = 20, lean = 6 },
}

-- The oversized scarf, its ends flying.
function look.back(s)
  parts.edged(flow('-10,-30,0 8,-30,0 2,-24 -16,-22 -36,-30 -48,-20,0 -34,-16 -14,-14', 0, -28, 1.6), SCARF, 'ffd0a0', 2.6)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 12,10,8 -13,10,6', '3a8ac8', PAPER, 2, 1.6)
  parts.belt('5a3a28')
  -- The letter satchel.
  P(B(-16, -4, 10, 10, 2), '8a5a3a', 1.6, function() F(B(-15, -6, 7, 3, 1), PAPER) end)
end

function look.collar(s) P(flow('-13,-32,0 13,-32,0 12,-24 0,-22 -12,-24', 0, -28, .3), SCARF, 2) end

-- A round cap with goggles pushed up on it.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4', nil, -7)
  P('-20,-6,0 -18,-20 0,-27 18,-20 21,-6,0 0,-10', '3a8ac8', 2.6, function() F(leaf(0, -24, 12, -16, 20), 'ffffff', .3) end)
  for _, x in ipairs { -6, 8 } do P(O(x, -16, 4.4), GOLD, 1.2, function() F(O(x, -16, 2.8), '9ae0ff') end) end
end

function look.w1(s)
  rod('0,6 0,-5', '6a3a24', 2.4)
  P('-2.4,-5,0 -2.6,-26 0,-30,0 2.6,-26 2.4,-5,0', 'd8a868', 1.4)
end

function look.w2(s) P('-5,-10,0 5,-10,0 5,-2,0 -5,-2,0', PAPER, 1, function() L('-5,-10 0,-6 5,-10', 'c8b898', .6) end) end

local function flash(x)
  return function() glow(x, -46, 40, SIGIL, .7); twinkle(x, -56, 12, 'ffffff') end
end
local function cut(i)
  return function()
    if i % 2 == 1 then smear(18, -44, 64, -40, 120, 14, 'ffe0a0', .7) else smear(0, -36, 60, 80, 240, 8, 'ffe0a0', .5) end
  end
end
local function dart(x)
  return function() P(string.format('%g,-54,0 %g,-46 %g,-42,0 %g,-49', x - 16, x, x + 16, x), PAPER, 1.6); glow(x, -46, 16, SIGIL, .4) end
end
local function sound(what) return 'Audio/Mildrev2/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 380, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cut,
                           sound = sound('attack') }
-- Practice sigil: a gold sigil at its feet (back to the old one first, when one lies); a second press returns.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 13, point = 1100, sound = sound('skill1'),
                          before = { moves.TRANSPORT }, events = { { 'setMon', 'QuelvastMark' } }, aura = function() F(O(0, -2, 14, 4), SIGIL, .5) end,
                          gather = function() glow(0, -36, 26, SIGIL, .5) end, burst = flash(0) }
-- Paper darts: folded letters thrown far down the lane.
kit.skill2 = moves.cast { value = 1380, reach = { 288, 20 }, cd = 3, point = 1100, hit = 'b_hit', sound = sound('skill2'),
                          burst = function() dart(50)(); dart(78)() end }
-- Flare: a sigil flashes round the apprentice and dazzles whoever is close.
kit.skill3 = moves.cast { value = 1240, reach = { 64, 32 }, cd = 4, point = 1100, hit = 'l_hit', sound = sound('skill3'),
                          burst = function() glow(0, -40, 60, SIGIL, .7); spark(0, -40, 20, 'ffffff', 8) end }
-- Apprentice's oath: for a while its blade carries it across the lane to every blow.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 8, ultimate = true, cd = 30, point = 2500, sound = sound('ult'),
                          aura = parts.aura(SIGIL), gather = function() glow(0, -50, 30, SIGIL, .6) end, burst = flash(0) }
-- Coming of age: a storm of cuts, and the apprentice stands up grown.
kit.skill5 = moves.ultimate { value = 4140, reach = { 72, 24 }, cd = 40, point = 3300, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult2'), smear = cut, gather = function() glow(0, -80, 40, SIGIL, .6) end,
                              finish = flash(40), last = { moves.TRANSFORM } }

-- The second stage of skill 1 (17) and the oath's dashing attack (19).
kit.special1 = moves.cast { value = 0, reach = { 0, 0 }, events = { moves.TRANSPORT }, sound = sound('skill1'), burst = flash(0),
                            last = { moves.RESUME } }
kit.special3 = moves.dash { value = 580, reach = { 36, 32 }, distance = 600, hit = 'c_hit', sound = sound('attack'),
                            trail = function() smear(-60, -36, 50, -10, 10, 12, SIGIL, .6) end, smear = cut(1) }

fighter 'Mildrev2' { hp = 10500, height = 56, speed = 240, look = look, kit = kit, entries = { 17, 19 } }
