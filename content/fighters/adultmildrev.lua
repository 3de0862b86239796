-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- AdultMildrev: the courier's apprentice come of age (Mildrev2's last
-- stand wakes it into this form): grown tall and lean, the orange scarf now
-- a long banner of a mantle, the goggles worn over the eyes, a courier's
-- coat in deep blue with gold piping, a full satchel of letters and a real
-- steel blade. Its sigils burn gold and it crosses the lane in a flash.
local parts = require 'parts'
local moves = require 'moves'

local SCARF, SIGIL, PAPER, COAT = 'f07a28', 'ffd040', 'fff4e0', '245a9a'

local look = {
  bg = 'd8782a',
  skin = 'f8d4b8', top = COAT, sleeve = COAT, pants = '4a3a2e', boot = '5a3020', cuff = SIGIL, glove = '5a3020',
  hair = '6b3f2a', iris = '2fcf8a', mouth = 'smirk', glare = .45, bw = .96, aw = .96, leg = 1.12, tall = 1.08,
  idle = { na = { -44, -26 }, w1 = -40, fa = { 44, 96 }, w2 = 20, lean = 6 },
}

-- The scarf grown into a long streaming mantle.
function look.back(s)
  parts.edged(flow('-10,-30,0 8,-30,0 4,-20 -10,-12 -30,-4 -50,-10,0 -40,-20 -20,-24', 0, -28, 1.8), SCARF, 'ffd0a0', 2.6)
end
function look.collar(s) P(flow('-13,-32,0 13,-32,0 12,-24 0,-22 -12,-24', 0, -28, .3), SCARF, 2) end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,16,8 -14,16,6', COAT, SIGIL, 1.8, 1.4)
  parts.belt('4a2a18', SIGIL)
  -- The full satchel.
  P(B(-18, -4, 11, 12, 2), '8a5a3a', 1.6, function() F(B(-17, -7, 8, 4, 1), PAPER) F(B(-14, -8, 6, 3, 1), PAPER) end)
end
function look.trim(s) L('-2,-27 -2,-5', SIGIL, 1.2) end

-- Swept hair with the goggles down over the eyes' brow.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4', nil, -7)
  P(flow('-16,-20,0 -22,-30 -12,-26 -10,-34 0,-26', 0, -20, .4), s.hair, 2.4)
  L('-18,-12 20,-12', '5a3020', 2)
  for _, x in ipairs { 2, 13 } do P(O(x, -13, 4.2, 3.4), GOLD, 1.2, function() F(O(x, -13, 2.8, 2.2), '9ae0ff') end) end
end

-- The steel blade.
function look.w1(s)
  rod('0,8 0,-6', '5a3020', 2.8)
  P('-3,-6,0 -3.4,-44 0,-50,0 3.4,-44 3,-6,0', 'eef4ff', .8, function() L('0,-8 0,-44', SIGIL, .8) end)
  P('-7,-8,-14 7,-8,20 5,-4,0 -5,-4,20', GOLD, 1.2)
end
function look.w2(s) P('-5,-10,0 5,-10,0 5,-2,0 -5,-2,0', PAPER, 1, function() L('-5,-10 0,-6 5,-10', 'c8b898', .6) end) end

-- The courier's oath: the same figure alight with gold.
local oath = parts.grown(look, 1.08, { top = '3a7ac8', cuff = 'ffffff', iris = SIGIL }, nil, function(s) glow(0, -30, 30, SIGIL, .35) end)

local function flash(x)
  return function() glow(x, -46, 44, SIGIL, .7); twinkle(x, -56, 14, 'ffffff') end
end
local function cut(i)
  return function()
    if i % 2 == 1 then smear(20, -48, 72, -40, 120, 16, 'ffe0a0', .75) else smear(0, -38, 66, 80, 240, 10, SIGIL, .5) end
  end
end
local function letters(x)
  return function()
    for k = 0, 2 do P(string.format('%g,%g,0 %g,%g %g,%g,0 %g,%g', x + k * 22 - 10, -54 + k * 4, x + k * 22, -48 + k * 4, x + k * 22 + 10, -44 + k * 4, x + k * 22, -50 + k * 4), PAPER, 1.4) end
    glow(x + 22, -48, 20, SIGIL, .4)
  end
end
local function sound(what) return 'Audio/AdultMildrev/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 360, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cut, sound = sound('attack') }
-- Courier's sigil: back to the sigil it stands on (when one lies), then a fresh one at its feet; a second press returns.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 13, point = 1300, sound = sound('skill1'),
                          before = { moves.TRANSPORT }, events = { { 'setMon', 'QuelvastMark' } }, aura = function() F(O(0, -2, 16, 4), SIGIL, .5) end,
                          gather = function() glow(0, -40, 30, SIGIL, .5) end, burst = flash(0) }
-- Letter volley: a fan of sealed letters flung far down the lane.
kit.skill2 = moves.cast { value = 1620, reach = { 288, 20 }, cd = 3, point = 1200, hit = 'b_hit', sound = sound('skill2'), burst = letters(40) }
-- Seal of passage: a blue sigil laid at its feet, with a burst of gold that throws up whoever is close.
kit.skill3 = moves.cast { value = 1490, reach = { 64, 32 }, cd = 5, point = 1300, hit = 'f_hit', mon = 'QuelvastMark2', sound = sound('skill3'),
                          gather = function() F(O(0, -2, 16, 4), '6ab0ff', .6) end,
                          burst = function() glow(0, -40, 60, SIGIL, .6); spark(0, -50, 20, 'ffffff', 7) end }
-- Grown oath: for a while its blade carries it across the lane to every blow.
kit.skill4 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(SIGIL), gather = function() glow(0, -60, 40, SIGIL, .6) end, burst = flash(0) }
-- Last delivery: one flash straight through the foe, and the gold bursts behind it.
kit.skill5 = moves.dash { value = 5000, reach = { 72, 24 }, cd = 40, point = 3800, distance = 140, hit = 'ob_hit', sound = sound('ult2'),
                          trail = function() smear(-90, -40, 80, -10, 10, 18, SIGIL, .8); flash(-40)() end, smear = cut(1) }
kit.skill5.beats[1].events = { { 'setOugis', '' } }

-- The second stage of skill 1 (17): a flash back to the sigil, which is then spent.
kit.special1 = moves.cast { value = 0, reach = { 0, 0 }, events = { moves.TRANSPORT }, sound = sound('skill1'), burst = flash(0),
                            last = { moves.RESUME } }
-- The oath's normal attack (19): a dash across the gap ending in a cut, drawn alight.
moves.form(kit, oath, { attack = 'special3' }, {
  aura = parts.aura(SIGIL, .8),
  attack = moves.dash { value = 670, reach = { 40, 32 }, distance = 600, hit = 'c_hit', sound = sound('attack'),
                        trail = function() smear(-70, -40, 60, -10, 10, 14, SIGIL, .6) end, smear = cut(1) },
})

fighter 'AdultMildrev' { hp = 11900, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 19 } }
