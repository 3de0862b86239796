-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Dastenor: a tide-caller in slate-blue robes under a tall fin-crested helm,
-- a long hooked glaive over the shoulder. It raises its drowned guardian
-- ("ThirdVornsted") from the water and can wrap itself in a coat of brine.
-- Pushed far enough it wakes as LiventhRogue (the robes torn to a dark
-- storm-green, the crest grown into spines) and then as Liventh (taller
-- again, white and pearl, a halo of foam behind the crest).
local parts = require 'parts'
local moves = require 'moves'

local SLATE, FOAM, TIDE = '3a5a7a', 'e8f8ff', '40c8e0'
local STORM, SPINE = '2a5a4a', 'a0ffd0'
local PEARL, HALO = 'f0ece0', 'fff8d8'

local look = {
  bg = '3a5a7a',
  skin = 'f0b488', top = SLATE, sleeve = '2a4a6a', pants = '1e2c3c', boot = '1c2430', cuff = TIDE, glove = '1c2430',
  hair = '1f8f9c', iris = '40d0ff', mouth = 'flat', glare = .55, bw = 1, aw = 1, leg = 1.1, tall = 1.04, baggy = 1.3,
  idle = { na = { -44, -18 }, w1 = -60, fa = { 48, 98 }, w2 = 20, lean = 5 },
}

-- The robe's long skirt behind the legs.
function look.back(s)
  parts.edged(flow('-10,-28,0 10,-28,0 12,26,0 0,32,0 -14,30,0 -18,6', 0, -28, .9), '2a4a6a', TIDE, 2.2)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 14,14,8 -15,14,6', SLATE, TIDE, 2.2, 1.6)
  parts.belt('1c2430', FOAM)
end

function look.trim(s) L('-10,-26 0,-4 10,-26', TIDE, 1.6) end

-- The helm and its fin crest.
local function crest(colour, edge, tall)
  tall = tall or 1
  P('-4,-18,0 -10,' .. (-34 * tall) .. ' 2,' .. (-46 * tall) .. ',0 10,' .. (-30 * tall) .. ' 6,-18,0', colour, 1.6,
    function() L('-4,-20 2,' .. (-44 * tall), edge, 1.2) end)
end
function look.hat(s)
  P('-20,6,0 -21,-8 -12,-20 2,-23 16,-18 21,-6,0 20,6,0 10,-6 -10,-6', STEEL, 3.4, function() L('-20,-4 21,-4', TIDE, 1.8) end)
  crest(TIDE, FOAM)
end

-- The hooked glaive.
function look.w1(s)
  rod('0,40 0,-34', '5a4a3a', 2.8)
  P('-2,-32,0 -3,-52 8,-62,0 4,-52 3,-32,0', 'e8f4ff', 0, function() F(B(-6, -64, 10, 32), '93a9d0') end)
  P('2,-50,0 12,-46,0 4,-44', 'e8f4ff', 0)
end
function look.w2(s) P(O(0, -2, 4.6), 'f0b488', 1.2) end

local brine = parts.grown(look, 1.12, { top = '2a7a9a', sleeve = '1a5a7a', cuff = FOAM, iris = FOAM },
  function(s) glow(0, -34, 24, TIDE, .35) end)

local function cuts(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(22, -56, 84, -40, 130, 20, colour, .8) else smear(6, -44, 76, 70, 240, 12, colour, .5) end
    end
  end
end
local function splash(x, colour)
  return function() glow(x, -40, 44, colour, .65); spark(x, -30, 20, FOAM, 8) end
end
local function wave(from, to, colour)
  return function()
    for x = from, to, 30 do P(flow(x .. ',0,0 ' .. (x + 12) .. ',-30 ' .. (x + 26) .. ',-20,0 ' .. (x + 20) .. ',0,0', x, 0, 1), colour, 1.4) end
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Dastenor')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 240, reach = { 44, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cuts(TIDE), sound = sound('attack') }
-- Brine coat: for ten seconds the caller is wrapped in hard brine; each blow is a glaive hook.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 44, point = 1300, sound = sound('skill1'),
                          aura = parts.aura(TIDE), gather = function() glow(0, -50, 30, TIDE, .5) end, burst = splash(0, TIDE) }
-- Undertow: a rolling wave sent far down the lane.
kit.skill2 = moves.cast { value = 880, reach = { 288, 24 }, cd = 22, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = wave(24, 90, TIDE) }
-- Glaive hook: a long reach with the glaive that drags the foe off its feet.
kit.skill3 = moves.dash { value = 960, reach = { 80, 32 }, distance = 90, cd = 27, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                          trail = function() smear(-60, -40, 50, -10, 10, 12, TIDE, .5) end, smear = cuts(FOAM)(1) }
-- Drowned guardian: the guardian rises from the water at the caller's side for 15 s.
kit.skill4 = moves.cast { value = 1600, reach = { 96, 32 }, ultimate = true, cd = 30, point = 3000, hit = 'o_hit', clone = 15, sound = sound('ult'),
                          gather = function() glow(30, -20, 40, TIDE, .6) end, burst = splash(40, TIDE) }
-- Spring tide: the lane floods far ahead, and the caller wakes as LiventhRogue.
kit.skill5 = moves.cast { value = 2400, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3500, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -60, 40, SPINE, .7) end,
                          burst = function() wave(20, 90, TIDE)(); glow(60, -30, 60, FOAM, .5) end }
-- Brine coat's idle (17), walk (18), glaive-hook attack (19) and collapse (16).
moves.form(kit, brine, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(TIDE, .8),
  attack = moves.dash { value = 680, reach = { 80, 32 }, distance = 40, hit = 'f_hit', sound = sound('attack'), smear = cuts(FOAM)(1) },
  record = { type = 'f_hit', value = 680, reach = { 80, 32 } },
})

fighter 'Dastenor' { hp = 6200, height = 66, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }

-- LiventhRogue: the storm-green waking, the crest grown into spines.
local rogue = parts.grown(look, 1.1, { top = STORM, sleeve = '1e4a3a', cuff = SPINE, iris = SPINE, bg = '2a5a4a' },
  function(s) crest(SPINE, 'ffffff', 1.2); P('-16,-10,0 -30,-20,0 -18,-16', SPINE, 1); P('16,-10,0 30,-20,0 18,-16', SPINE, 1) end)
local rogueSquall = parts.grown(rogue, 1.06, { top = '3a8a6a' }, nil, function(s) glow(0, -40, 44, SPINE, .5) end)
sound = sounds('LiventhRogue')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 310, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = cuts(SPINE), sound = sound('attack') }
-- Squall coat: ten seconds in a coat of spray; its blows cut through any guard.
kit2.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 44, point = 1500, sound = sound('skill1'),
                           aura = parts.aura(SPINE), gather = function() glow(0, -50, 30, SPINE, .5) end, burst = splash(0, SPINE) }
-- Spine volley: a fan of sea-spines shot down the lane.
kit2.skill2 = moves.cast { value = 1120, reach = { 288, 24 }, cd = 22, point = 1400, hit = 'b_hit', sound = sound('skill2'),
                           burst = function() for k = 0, 3 do L((30 + k * 18) .. ',' .. (-50 + k * 4) .. ' ' .. (44 + k * 18) .. ',' .. (-48 + k * 4), SPINE, 2) end end }
-- Whirlpool: a spinning pool far ahead throws its catch into the air.
kit2.skill3 = moves.cast { value = 1040, reach = { 256, 40 }, cd = 30, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                           burst = function() P(O(70, -10, 22, 8), '1e4a3a', 1.2, function() L(O(70, -10, 14, 5), SPINE, 2, 1, true) end) end }
-- Storm guardian: the drowned guardian rises again, in storm-green, for 15 s.
kit2.skill4 = moves.cast { value = 1920, reach = { 48, 32 }, ultimate = true, cd = 30, point = 3200, hit = 'o_hit', clone = 15, sound = sound('ult'),
                           gather = function() glow(30, -20, 40, SPINE, .6) end, burst = splash(40, SPINE) }
-- High water: a wall of water far down the lane, and it wakes as Liventh.
kit2.skill5 = moves.cast { value = 2720, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3800, hit = 'o_hit', transform = true,
                           sound = sound('ult2'), gather = function() glow(0, -70, 40, HALO, .7) end,
                           burst = function() wave(20, 90, SPINE)(); glow(60, -30, 60, HALO, .5) end }
-- Squall coat's idle (16), walk (18) and attack (19).
moves.form(kit2, rogueSquall, { idle = 'extra2', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(SPINE, .8),
  attack = moves.combo { value = 400, reach = { 48, 32 }, hits = { 'c_hit', 'b_hit', 'c_hit' }, smear = cuts(SPINE), sound = sound('attack') },
  record = { type = 'n_hit', value = 400, reach = { 48, 32 } },
})

fighter 'LiventhRogue' { hp = 6800, height = 70, speed = 224, look = rogue, kit = kit2, entries = { 16, 18, 19 } }

-- Liventh: the last waking, white and pearl with a halo of foam.
local liventh = parts.grown(rogue, 1.08, { top = PEARL, sleeve = 'd8d0c0', cuff = HALO, iris = '40d0ff', hair = 'e8f8ff', bg = '8aa8c0' },
  nil, function(s) glow(0, -70, 28, HALO, .4); L(O(0, -70, 19), HALO, 3.4, .9, true); L(O(0, -70, 19), 'ffffff', 1.2, .9, true) end)
local liventhFoam = parts.grown(liventh, 1.06, { top = 'ffffff' }, nil, function(s) glow(0, -40, 44, HALO, .5) end)
sound = sounds('Liventh')
local kit3 = moves.standard { death = sound('death') }
kit3.attack = moves.combo { value = 360, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = cuts(HALO), sound = sound('attack') }
-- Pearl coat: ten seconds in shining foam; blows pass through any guard.
kit3.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 44, point = 1600, sound = sound('skill1'),
                           aura = parts.aura(HALO), gather = function() glow(0, -50, 30, HALO, .5) end, burst = splash(0, HALO) }
-- Moon tide: a silver wave runs the length of the lane.
kit3.skill2 = moves.cast { value = 1200, reach = { 288, 24 }, cd = 22, point = 1500, hit = 'b_hit', sound = sound('skill2'),
                           burst = wave(24, 90, HALO) }
-- Foam pillar: a column of foam bursts up under the foe far ahead.
kit3.skill3 = moves.cast { value = 1200, reach = { 256, 48 }, cd = 30, point = 1500, hit = 'f_hit', sound = sound('skill3'),
                           burst = function() P(B(64, -90, 84, 0, 6), FOAM, 1.4); glow(74, -40, 40, HALO, .6) end }
-- Pearl guardian: the guardian rises in white for 20 s.
kit3.skill4 = moves.cast { value = 2240, reach = { 96, 32 }, ultimate = true, cd = 30, point = 3500, hit = 'o_hit', clone = 20, sound = sound('ult'),
                           gather = function() glow(30, -20, 40, HALO, .6) end, burst = splash(40, HALO) }
-- The deep: the whole lane ahead sinks under a crushing sea.
kit3.skill5 = moves.cast { value = 3200, reach = { 288, 48 }, ultimate = true, cd = 40, point = 4200, hit = 'ob_hit',
                           sound = sound('ult2'), gather = function() glow(0, -70, 50, HALO, .7) end,
                           burst = function() wave(20, 90, '2a7a9a')(); glow(60, -30, 70, TIDE, .5) end }
-- Pearl coat's fall when it fades (15), idle (16), walk (18) and attack (19).
moves.form(kit3, liventhFoam, { knockdown = 'extra1', idle = 'extra2', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(HALO, .8),
  attack = moves.combo { value = 360, reach = { 52, 32 }, hits = { 'c_hit', 'n_hit', 'c_hit' }, smear = cuts(HALO), sound = sound('attack') },
  record = { type = 'n_hit', value = 360, reach = { 52, 32 } },
})

fighter 'Liventh' { hp = 7200, height = 72, speed = 224, look = liventh, kit = kit3, entries = { 15, 16, 18, 19 } }
