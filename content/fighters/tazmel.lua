-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Tazmel: a thorn-warden in a moss-green wrap under a tall hood with two
-- branching horns, a long crooked staff of pale wood in one hand. It grows
-- twin copies of itself out of the ground and can wrap itself in bark.
-- Struck hard enough it wakes as SageTazmel (taller, the wrap turned gold
-- and leafy, a ring of leaves round the horns), and then as ZelvaneTazmel
-- (the horns grown into a violet crown and a beast's mane on its back),
-- which calls up the great thorn beast.
local parts = require 'parts'
local moves = require 'moves'

local MOSS, THORN, SAP = '4a7a3a', 'c8d890', '9cff60'
local LEAF, SUN = 'd8b030', 'fff0a0'
local DUSK, BLOOM = '6a3aa8', 'e070ff'

local look = {
  bg = '4a7a3a',
  skin = 'd99560', top = MOSS, sleeve = '3a5a2c', pants = '2c3a24', boot = '3a2a1a', cuff = THORN, glove = '3a2a1a',
  hair = '33243c', iris = '9cff60', mouth = 'flat', glare = .4, lid = .2, bw = .92, aw = .96, leg = 1.12, tall = 1.08,
  idle = { na = { -44, -22 }, w1 = -20, fa = { 44, 96 }, w2 = 16, lean = 3 },
}

-- The wrap's long hanging ends.
function look.back(s)
  parts.edged(flow('-8,-28,0 8,-28,0 6,14,0 -4,24,0 -14,30,0 -18,6', 0, -28, 1), '3a5a2c', THORN, 2)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 13,12,8 -14,12,6', MOSS, THORN, 2.2, 1.6)
  parts.belt('3a2a1a', false)
end

function look.trim(s) L('-10,-26 10,-4', THORN, 1.6) end

-- The horned hood: each horn branches once.
local function horns(colour, tip)
  P('-12,-14,0 -16,-30 -24,-44,0 -18,-36 -12,-26', colour, 1.6)
  P('-17,-32,0 -28,-34,0 -18,-30', colour, 1.2)
  P('10,-14,0 14,-30 22,-44,0 16,-36 9,-26', colour, 1.6)
  P('15,-32,0 26,-34,0 16,-30', colour, 1.2)
  if tip then
    F(O(-24, -44, 2.4), tip)
    F(O(22, -44, 2.4), tip)
  end
end
function look.hat(s)
  P('-21,14,0 -22,-6 -14,-20 2,-24 16,-18 22,0,0 12,-8 -6,-8 -12,4', '3a5a2c', 3, function() L('-20,-4 20,-4', THORN, 1.4) end)
  horns(THORN)
end

-- The crooked staff, a knot at its head.
function look.w1(s)
  rod('0,44 2,10 -1,-20 1,-36', 'e8dcc0', 3)
  P(O(1, -40, 5), 'b8a880', 2, function() F(O(1, -41, 2.4), SAP) end)
end
function look.w2(s) P(O(0, -2, 4.6), 'd99560', 1.2) end

-- The bark skin of the special state: the same figure, heavier and browner.
local bark = parts.grown(look, 1.12, { top = '6a4a2a', sleeve = '5a3a20', pants = '3a2a1a', cuff = SAP, skin = 'a87848' },
  function(s) glow(0, -30, 24, SAP, .35) end)

local function thorns(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(22, -50, 76, -40, 120, 18, colour, .8) else smear(4, -40, 70, 70, 240, 10, colour, .5) end
    end
  end
end
local function burst(x, colour)
  return function() glow(x, -46, 46, colour, .7); spark(x, -50, 18, 'ffffff', 7) end
end
-- A row of thorns bursting out of the ground along the lane.
local function thornrow(from, to, colour)
  return function()
    for x = from, to, 18 do P(poly(x .. ',0 ' .. (x + 6) .. ',-26 ' .. (x + 12) .. ',0'), colour, 1.4) end
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Tazmel')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 260, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = thorns(THORN), sound = sound('attack') }
-- Root twin: a copy of the warden springs from the ground ahead and strikes (it lasts 8 s).
kit.skill1 = moves.cast { value = 780, reach = { 96, 32 }, cd = 16, point = 1200, hit = 'c_hit', clone = 8, sound = sound('skill1'),
                          gather = function() dust(30, 0, 1) end, burst = burst(40, SAP) }
-- Thorn furrow: a line of thorns runs far down the lane.
kit.skill2 = moves.cast { value = 960, reach = { 288, 24 }, cd = 13, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = thornrow(24, 96, THORN) }
-- Staff lunge: a long rush, staff first.
kit.skill3 = moves.dash { value = 1040, reach = { 72, 32 }, distance = 120, cd = 15, point = 1300, hit = 'c_hit', sound = sound('skill3'),
                          trail = function() smear(-60, 46, 86, -20, 20, 12, SAP, 1) end, smear = thorns(SAP)(1) }
-- Barkskin: for ten seconds the warden's skin turns to bark; each blow is a staff lunge.
kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 10, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(SAP), gather = function() glow(0, -60, 30, SAP, .6) end, burst = burst(0, SAP) }
-- Waking of the grove: a storm of thorns far along the lane, and the warden wakes as SageTazmel.
kit.skill5 = moves.cast { value = 2610, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3500, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -60, 40, SUN, .7) end,
                          burst = function()
                            thornrow(20, 100, SAP)(); glow(0, -50, 70, SUN, .6)
                            -- The grove wakes in him: a whirl of leaves spirals up round his body.
                            for k = 0, 6 do
                              local a = k * 0.9
                              local x, y = math.cos(a) * 24, -8 - k * 11
                              F(leaf(x, y, x + 6 + math.sin(a) * 8, y - 12, 34), k % 2 == 0 and SAP or SUN, .85)
                            end
                          end }

-- Barkskin's idle (17), walk (18), staff-lunge attack (19) and collapse (16).
moves.form(kit, bark, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(SAP, .8),
  attack = moves.dash { value = 780, reach = { 72, 32 }, distance = 48, hit = 'c_hit', sound = sound('attack'),
                        smear = thorns(SAP)(1) },
  record = { type = 'c_hit', value = 780, reach = { 72, 32 } },
})

fighter 'Tazmel' { hp = 7300, height = 66, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }

-- SageTazmel: the warden awake, taller, its wrap gold and leafy.
local sage = parts.grown(look, 1.12, { top = LEAF, sleeve = '8a7a20', cuff = SUN, iris = SUN, bg = 'a89020' },
  function(s)
    for k = -3, 3 do parts.plume(k * 6, -20, k * 9, -36 - (3 - math.abs(k)) * 2, '8ad040', 8) end
  end,
  function(s) glow(0, -30, 30, SUN, .35) end)
local sageSun = parts.grown(sage, 1.08, { top = 'fff0a0', cuff = 'ffffff' }, nil, function(s) glow(0, -40, 40, SUN, .5) end)
sound = sounds('SageTazmel')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 340, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = thorns(LEAF), sound = sound('attack') }
-- Golden twin: a copy rises beside the sage and duels the nearest foe (10 s).
kit2.skill1 = moves.cast { value = 1130, reach = { 96, 32 }, cd = 16, point = 1400, hit = 'c_hit', clone = 10, sound = sound('skill1'),
                           gather = function() glow(30, -40, 30, SUN, .5) end, burst = burst(40, SUN) }
-- Sun seed: a seed of light that bursts far along the lane.
kit2.skill2 = moves.cast { value = 1220, reach = { 288, 24 }, cd = 13, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                           burst = function() P(O(70, -50, 9), SUN, 1.4, nil, { lit = 1.2 }); shine(70, -50, 30, SUN, .8) end }
-- Leaf gale: a whirl of leaves thrown down the lane lifts whoever it meets.
kit2.skill3 = moves.cast { value = 1130, reach = { 256, 40 }, cd = 16, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                           burst = function()
                             for k = 1, 5 do parts.plume(20 + k * 14, -30 - k * 4, 32 + k * 14, -44 - k * 6, '8ad040', 10) end
                           end }
-- Sunskin: ten seconds of blazing light; blows pass through any guard.
kit2.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 10, ultimate = true, cd = 30, point = 3200, sound = sound('ult'),
                           aura = parts.aura(SUN), gather = function() glow(0, -60, 30, SUN, .6) end, burst = burst(0, SUN) }
-- Crown of the grove: a rain of light all down the lane, and the sage wakes as ZelvaneTazmel.
kit2.skill5 = moves.cast { value = 2960, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3800, hit = 'o_hit', transform = true,
                           sound = sound('ult2'), gather = function() glow(0, -70, 40, BLOOM, .7) end,
                           burst = function()
                             -- Great blossoms burst open down the lane, each a flash of sun.
                             for x = 30, 100, 35 do
                               glow(x, -30, 26, SUN, .7)
                               F(star(x, -30, 13, 5, 5), BLOOM, .85)
                               F(star(x, -30, 7, 3, 5, .6), 'ffffff', .8)
                               F(O(x, -30, 3), SUN)
                             end
                           end }
-- The twin's own strike (17): a leap forward with the staff (the clone's skill 1).
kit2.special1 = moves.dash { value = 1130, reach = { 96, 32 }, distance = 80, hit = 'c_hit', sound = sound('skill1'),
                             trail = function() smear(-60, 46, 86, -20, 20, 12, SUN, 1) end, smear = thorns(SUN)(1) }
-- Sunskin's idle (16), walk (18), attack (19), and the fall when it fades (15).
moves.form(kit2, sageSun, { knockdown = 'extra1', idle = 'extra2', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(SUN, .8),
  attack = moves.combo { value = 340, reach = { 48, 32 }, hits = { 'c_hit', 'n_hit', 'c_hit' }, smear = thorns(SUN), sound = sound('attack') },
  record = { type = 'n_hit', value = 340, reach = { 48, 32 } },
})

fighter 'SageTazmel' { hp = 8200, height = 70, speed = 224, look = sage, kit = kit2, entries = { 15, 16, 17, 18, 19 } }

-- ZelvaneTazmel: the last waking, a violet crown of horns and a beast's mane.
local zelvane = parts.grown(sage, 1.1, { top = DUSK, sleeve = '4a2a7a', cuff = BLOOM, iris = BLOOM, hair = '1c1030', bg = '6a3aa8' },
  function(s) horns(BLOOM, 'ffffff') end,
  function(s)
    P(flow('-8,-30,0 8,-30,0 4,0 -6,20,0 -16,10 -24,14,0 -18,-10', 0, -28, 1.2), '3a1c5a', 2.6)
  end)
local zelvaneBloom = parts.grown(zelvane, 1.06, { top = '8a4ad8', cuff = 'ffffff' }, nil, function(s) glow(0, -40, 44, BLOOM, .5) end)
sound = sounds('ZelvaneTazmel')
local kit3 = moves.standard { death = sound('death') }
kit3.attack = moves.combo { value = 390, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = thorns(BLOOM), sound = sound('attack') }
-- Call of the wild: the great thorn beast bounds out, stronger than any (9 s).
kit3.skill1 = moves.cast { value = 1040, reach = { 288, 32 }, cd = 19, point = 1500, hit = 'b_hit', clone = 9, sound = sound('skill1'),
                           gather = function() glow(0, -40, 30, BLOOM, .5) end, burst = function() dust(40, 0, 1.4); glow(50, -40, 40, BLOOM, .6) end }
-- Bramble lash: a whip of brambles cracked down the lane.
kit3.skill2 = moves.cast { value = 1310, reach = { 288, 24 }, cd = 13, point = 1500, hit = 'b_hit', sound = sound('skill2'),
                           burst = function() smear(50, 60, 100, -20, 20, 10, BLOOM, 1); thornrow(60, 100, DUSK)() end }
-- Shared blood: the beast rises with the warden's own wounds and strength (10 s).
kit3.skill3 = moves.cast { value = 1220, reach = { 224, 40 }, cd = 22, point = 1500, hit = 'f_hit', clone = 10, sound = sound('skill3'),
                           gather = function() glow(0, -50, 30, 'ff4060', .5) end, burst = burst(60, BLOOM) }
-- Violet bloom: ten seconds wreathed in blossom; its blows cut through any guard.
kit3.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 10, ultimate = true, cd = 30, point = 3400, sound = sound('ult'),
                           aura = parts.aura(BLOOM), gather = function() glow(0, -60, 30, BLOOM, .6) end, burst = burst(0, BLOOM) }
-- Night garden: violet thorns tear up the whole lane ahead.
kit3.skill5 = moves.cast { value = 3480, reach = { 288, 48 }, ultimate = true, cd = 40, point = 4200, hit = 'ob_hit',
                           sound = sound('ult2'), gather = function() glow(0, -70, 50, BLOOM, .7) end,
                           burst = function() thornrow(20, 100, BLOOM)(); glow(60, -30, 60, DUSK, .5) end }
-- Violet bloom's idle (16), walk (18) and attack (19).
moves.form(kit3, zelvaneBloom, { idle = 'extra2', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(BLOOM, .8),
  attack = moves.combo { value = 460, reach = { 48, 32 }, hits = { 'c_hit', 'b_hit', 'c_hit' }, smear = thorns(BLOOM), sound = sound('attack') },
  record = { type = 'n_hit', value = 460, reach = { 48, 32 } },
})

fighter 'ZelvaneTazmel' { hp = 9600, height = 72, speed = 224, look = zelvane, kit = kit3, entries = { 16, 18, 19 } }
