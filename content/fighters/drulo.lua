-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Drulo: a gaunt bell-warden in a long slate hood and robe, a string of
-- little bells for a belt, carrying a tall crook from which a bronze bell
-- hangs. His tolling blesses his strikes; his great peal wakes what sleeps in
-- the bell, and he rises as Brastien (the robe gone midnight violet, three
-- bells circling over the hood, eyes burning lilac, a torn shroud behind),
-- who rings up the echoes: a veiled echo-priestess who in her turn calls a
-- feral echo, an archer echo and a silent mourner out of the air.
local parts = require 'parts'
local moves = require 'moves'

local SLATE, BRONZE, TOLL = '5a6478', 'c89a48', 'b8e0ff'
local NIGHT, LILAC, PALE = '3a2a5a', 'c8a0ff', 'ece4ff'

local look = {
  bg = '5a6478',
  skin = 'e8c8a8', top = SLATE, sleeve = '4a5266', pants = '3a4050', boot = '2a2a34', cuff = BRONZE, glove = '4a5266',
  hair = '8a8a94', iris = '9ad0ff', mouth = 'flat', glare = .3, lid = .35, bw = .9, aw = .92, leg = 1.14, tall = 1.1, baggy = 1.4,
  idle = { na = { -20, -40 }, w1 = -8, fa = { 30, 70 }, w2 = 10, lean = 2 },
}

-- The robe's long skirt behind the legs.
function look.back(s)
  P(flow('-10,-4,0 10,-4,0 14,30,0 -16,32,0', 0, -4, .3), mix(s.top, INK, .15), 2)
end

function look.outfit(s)
  parts.edged('-11,-6,0 11,-6,6 14,20,8 -15,20,6', s.top, s.cuff, 1.8, 1.4)
  parts.belt('2a2a34', false)
  for x = -8, 8, 5 do P(O(x, 1, 1.8), BRONZE, .8) end
end

function look.trim(s) L('-2,-27 -2,-6', s.cuff, 1.2) end

-- The deep hood, its rim in bronze thread.
function look.hat(s)
  P('-22,16,0 -24,-6 -16,-22 0,-28 16,-22 23,-4,0 22,8,0 14,-6 -6,-8 -12,6', mix(s.top, INK, .1), 3.6, function()
    L('-20,-4 -6,-9 14,-7 21,6', s.cuff, 1.3)
  end)
end

-- The crook with its hanging bell.
local function crook(bell, glint)
  rod('0,44 0,-50', WOOD, 3)
  L('0,-50 6,-60 14,-58 16,-50', WOOD, 3)
  L('16,-50 16,-46', '3a2a1a', 1)
  P('10,-36,0 11,-44 16,-47 21,-44 22,-36,0', bell, 1.4, function() L('11,-38 21,-38', mix(bell, INK, .3), .8) end)
  if glint then glow(16, -40, 12, glint, .5) end
end
function look.w1(s) crook(BRONZE) end
function look.w2(s) P(O(0, 0, 4.2), s.glove, 1.4) end

-- Brastien: the warden awake, taller, robed in night, three bells circling his hood.
local risen = parts.grown(look, 1.1, { top = NIGHT, sleeve = '2e2248', pants = '241a38', cuff = LILAC, iris = 'f0d0ff', glove = '2e2248', bg = '4a3a7a' },
  function(s)
    for k = -1, 1 do
      local x, y = k * 16, -34 - (1 - math.abs(k)) * 6
      P(x - 4 .. ',' .. y + 4 .. ',0 ' .. x - 3 .. ',' .. y - 2 .. ' ' .. x .. ',' .. y - 4 .. ' ' .. x + 3 .. ',' .. y - 2 .. ' ' .. x + 4 .. ',' .. y + 4 .. ',0', LILAC, 1)
      glow(x, y, 8, LILAC, .5)
    end
  end,
  function(s)
    P(flow('-8,-30,0 8,-30,0 6,10 -2,26,0 -10,18 -18,30,0 -22,4', 0, -28, 1.1), '241a38', 2.6)
  end)
risen.w1 = function(s) crook(LILAC, LILAC) end

local function swing(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -60, 90, -50, 120, 20, colour, .75) else smear(0, -40, 84, 80, 250, 12, colour, .5) end
    end
  end
end
-- Rings of sound spreading from the bell.
local function rings(x, colour, n)
  return function()
    for k = 1, n or 3 do L(O(x, -40, 8 + k * 10, 6 + k * 8), colour, 1.6 - k * .3, .9 - k * .2) end
    glow(x, -40, 20, colour, .5)
  end
end
local function chain(colour)
  return function()
    for x = 24, 110, 10 do P(O(x, -40 + math.sin(x / 12) * 4, 3, 2), colour, .8) end
    P('104,-46,0 108,-52 114,-50 116,-40,0', BRONZE, 1)
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Drulo')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = swing(TOLL), sound = sound('attack') }
-- Tolling blessing: a slow peal that sharpens his skills (+300 for 10 s).
kit.skill1 = moves.buff { kind = 'sBuff', code = 300, length = 10, cd = 24, point = 1100, sound = sound('skill1'),
                          aura = parts.aura(TOLL, .8), gather = rings(16, TOLL, 2), burst = rings(16, TOLL, 3) }
-- Chain of bells: a chain of little bells lashes out and drags the foe to him.
kit.skill2 = moves.cast { value = 1100, reach = { 128, 32 }, cd = 17, point = 1200, hit = 'ab_hit', sound = sound('skill2'),
                          burst = chain(BRONZE) }
-- Knell: the crook strikes the ground and the peal knocks everything near off its feet.
kit.skill3 = moves.cast { value = 1250, reach = { 128, 32 }, cd = 21, point = 1300, hit = 'b_hit', sound = sound('skill3'),
                          burst = function() rings(40, TOLL, 3)(); dust(40, 0, 1.4) end }
-- Thousand peals: the bell rings on and on, each peal a blow, far down the lane.
kit.skill4 = moves.ultimate { value = 2800, reach = { 196, 64 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = function(i) return rings(30 + i * 30, TOLL, 2) end,
                              gather = function() glow(16, -70, 30, TOLL, .6) end, finish = rings(120, 'ffffff', 3) }
-- The great awakening: one peal that shakes the ground, and the warden rises as Brastien.
kit.skill5 = moves.cast { value = 3000, reach = { 128, 40 }, ultimate = true, cd = 40, point = 3300, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -70, 40, LILAC, .7) end,
                          burst = function() rings(0, LILAC, 3)(); glow(0, -40, 80, LILAC, .5) end }

fighter 'Drulo' { hp = 8500, height = 68, speed = 224, look = look, kit = kit }

-- Brastien.
sound = sounds('Brastien')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 460, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = swing(LILAC), sound = sound('attack') }
-- Toll for the fallen: the fallen of his side rise at once, and the peal
-- jolts whoever stands at his side.
kit2.skill1 = moves.cast { value = 700, reach = { 64, 32 }, hit = 'n_hit', cd = 15, point = 1000, command = 'setRevive', sound = sound('skill1'),
                           gather = function() glow(16, -70, 24, PALE, .6) end,
                           burst = function() for k = -2, 2 do glow(k * 20, -10, 14, PALE, .6) end; rings(16, PALE, 3)() end }
-- Dirge: a low peal that rolls out and slows whoever it rolls through.
kit2.skill2 = moves.cast { value = 1300, reach = { 128, 64 }, cd = 10, point = 1300, hit = 'sl_hit', sound = sound('skill2'),
                           burst = function() rings(60, LILAC, 3)(); rings(110, LILAC, 2)() end }
-- Iron knell: the crook comes down, and the ringing hardens him; the next
-- blow he takes only rings on him (his hurt becomes the braced one of 16);
-- the vertical reach, 40, is also how long a hardening of his first stage lasts.
kit2.skill3 = moves.buff { kind = 'gBuff', code = 18, length = 40, reach = 128, value = 1300, cd = 12, point = 1400, sound = sound('skill3'),
                           events = { { 'setAttackBox', 'c_hit' }, { 'setDSound', 'Audio/Effect/hit_heavy.ogg' } },
                           aura = parts.aura(LILAC, .8), gather = function() glow(16, -70, 20, LILAC, .6) end,
                           burst = function() rings(40, LILAC, 3)(); dust(40, 0, 1.2) end }
-- Choir of bells: the three bells fly out ringing, striking all down the lane.
kit2.skill4 = moves.ultimate { value = 3200, reach = { 196, 64 }, cd = 30, point = 3300, blows = 3, hit = 'o_hit', finisher = 'o2_hit',
                               sound = sound('ult'), smear = function(i) return rings(40 + i * 40, LILAC, 2) end,
                               gather = function() glow(0, -80, 40, LILAC, .6) end, finish = rings(150, PALE, 3) }
-- Call the echo: a peal that stuns those near, and the veiled echo steps out of it (20 s).
kit2.skill5 = moves.cast { value = 2600, reach = { 96, 40 }, ultimate = true, cd = 40, point = 3000, hit = 'o2_hit', clone = 20,
                           sound = sound('ult2'), gather = function() glow(0, -70, 40, PALE, .7) end,
                           burst = function() glow(40, -40, 50, PALE, .6); rings(40, LILAC, 3)() end }
-- The braced hurt of the iron knell (16): he rocks and rings; the hardness is spent.
kit2.extra2 = { beats = {
  { pose = 'hurt', frames = 1, set = { lean = -8 }, pre = function() glow(0, -40, 40, LILAC, .5) end },
  { pose = 'stand', frames = 1, pre = rings(0, LILAC, 2) },
  { pose = 'stand', frames = 1, events = { { 'setActionResume2', '' } } },
} }

fighter 'Brastien' { hp = 11500, height = 72, speed = 224, look = risen, kit = kit2, entries = { 16 } }

-- The echoes: pale, lilac-lit shapes of sound. Their sounds are Brastien's,
-- loaded with him.
local function echo(base)
  base.skin = base.skin or 'd8d0f0'
  base.iris = base.iris or 'f0d0ff'
  base.glare = base.glare or .5
  return base
end
local function haze() glow(0, -40, 40, LILAC, .22) end

-- The rest of an echo's kit: what it never does in the lane still has its frames.
local function echoKit(k, colour, snd)
  snd = snd or sound
  k.skill4 = moves.ultimate { value = 2400, reach = { 48, 32 }, cd = 30, point = 2500, blows = 2, hit = 'o_hit', sound = snd('ult'),
                              smear = swing(colour), gather = haze }
  k.skill5 = moves.cast { value = 2600, reach = { 96, 32 }, ultimate = true, cd = 40, point = 2600, hit = 'o_hit', sound = snd('ult2'),
                          gather = haze, burst = rings(40, colour, 3) }
  return k
end

-- TulvessaPath: a veiled echo-priestess, her veil to the ground, her palms alight.
local priestess = echo {
  bg = '8a6ac8', top = 'e8e0f8', sleeve = 'd8ccf0', pants = 'c8b8e8', boot = 'b8a8d8', cuff = LILAC, glove = 'f0e8ff', hair = 'ece4ff',
  mouth = 'flat', lid = .5, bw = .86, aw = .9, leg = 1.06, tall = 1.08, baggy = 1.5, lash = true,
  idle = { na = { 40, 90 }, w1 = 0, fa = { 40, 100 }, w2 = 0, lean = -2 },
}
function priestess.back(s) P(flow('-14,-34,0 12,-34,0 18,40,0 -22,42,0', 0, -34, .5), 'd0c4ec', 2) end
function priestess.outfit(s) parts.edged('-11,-6,0 11,-6,6 15,22,8 -16,22,6', s.top, LILAC, 1.4, 1.2) end
function priestess.hat(s)
  P('-22,22,0 -23,-6 -14,-22 2,-26 16,-20 21,-6,0 22,10,0 14,-4 -6,-6 -12,10', 'f0ecff', 3, function() L('-20,-6 20,-4', LILAC, 1) end)
end
function priestess.w1(s) glow(0, 0, 10, LILAC, .6); P(O(0, 0, 4), s.glove, 1.2) end
function priestess.w2(s) glow(0, 0, 10, LILAC, .6); P(O(0, 0, 4), s.glove, 1.2) end

local palm = function(i) return function() smear(16, -46, 44, -40, 40, 12, LILAC, .7) end end
local kit3 = moves.standard { death = sound('death') }
kit3.attack = moves.combo { value = 380, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = palm, sound = sound('attack') }
-- The hurt counter: struck, she answers at once with a seizing palm (special attack 1).
kit3.hurt = { beats = {
  { pose = 'hurt', frames = 1, set = { flash = .3 } },
  { pose = 'hurt2', frames = 1 },
  { pose = 'thrust', frames = 1, pre = palm(1), events = { { 'setAttackBox', 'ct_hit' } } },
} }
-- Call the feral echo (it stays until struck down or she goes).
kit3.skill1 = moves.cast { value = 800, reach = { 48, 24 }, cd = 12, point = 1000, hit = 'n_hit', clone = 0, sound = sound('skill1'),
                           burst = function() glow(36, -30, 30, LILAC, .6); dust(36, 0, 1) end }
-- Call the archer echo.
kit3.skill2 = moves.cast { value = 800, reach = { 48, 24 }, cd = 12, point = 1000, hit = 'n_hit', clone = -1, sound = sound('skill2'),
                           burst = function() glow(36, -50, 30, LILAC, .6) end }
-- Call the silent mourner.
kit3.skill3 = moves.cast { value = 800, reach = { 48, 24 }, cd = 14, point = 1000, hit = 'n_hit', clone = -3, sound = sound('skill3'),
                           burst = function() glow(36, -40, 34, PALE, .6) end }
echoKit(kit3, LILAC)
-- The seizing palm of her hurt counter (17).
kit3.special1 = moves.combo { value = 700, reach = { 40, 24 }, hits = { 'ct_hit' }, smear = palm, sound = sound('attack') }

fighter 'TulvessaPath' { hp = 9200, height = 68, speed = 224, look = priestess, kit = kit3, entries = { 17 } }

-- AnimalPath: a feral echo on all fours' edge, a horned skull mask, a ragged pelt, claws of light.
local feral = echo {
  bg = '6a5a48', skin = 'b8a8c8', top = '7a6a58', sleeve = '6a5a4a', pants = '4a3e34', boot = '3a3028', cuff = 'a89478', glove = 'e8e0ff',
  hair = '5a4a3a', iris = 'ffd0ff', glare = 1, mouth = 'grin', bw = 1.1, aw = 1.12, leg = .9, tall = .9, fist = 1.2,
  idle = { na = { 40, 60 }, w1 = 60, fa = { 50, 70 }, w2 = 60, lean = 24, head = -10 },
}
function feral.back(s) parts.edged(flow('-10,-30,0 10,-30,0 12,-6 4,2,0 -6,-4 -16,4,0 -22,-14', 0, -28, .9), '8a7a64', 'b8a890', 2.6) end
function feral.outfit(s) parts.edged('-11,-4,0 11,-4,6 12,10,8 -13,10,6', s.top, s.cuff, 1.6, 1.4) end
function feral.hat(s)
  parts.locks(s, '-16,-12,0 18,-13,10 19,6,-8 10,-4,8 0,-2,-6 -13,8,0')
  P('-12,-12,0 -14,-22 -4,-26 10,-24 18,-16 14,-8,0', 'ece4d8', 2.4, function() F(O(2, -16, 2.4), '3a2a3a') end)
  P('-10,-20,0 -24,-26 -30,-14,0 -22,-17 -12,-14', 'a89478', 1.4)
  P('12,-20,0 26,-27 31,-15,0 23,-17 14,-14', 'a89478', 1.4)
end
local function claw() for k = -1, 1 do L({ { 0, 0 }, { 6 + k * 2, -6 + k * 3 }, { 11 + k * 2, -8 + k * 4 } }, 'f0e8ff', 1.2) end end
function feral.w1(s) P(O(0, 0, 4.4), s.glove, 1.2); claw() end
function feral.w2(s) P(O(0, 0, 4.4), s.glove, 1.2); claw() end

local rake = function(i) return function() smear(16, -40, 40, -60, 60, 10, 'f0e8ff', .8) end end
local kit4 = moves.standard { death = sound('death') }
kit4.attack = moves.combo { value = 350, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = rake, sound = sound('attack') }
-- Pounce: a low leap onto whatever is nearest.
kit4.skill1 = moves.dash { value = 900, reach = { 48, 32 }, distance = 48, cd = 8, point = 900, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() dust(-30, 0, 1) end, smear = rake(1) }
kit4.skill2 = moves.launcher { value = 900, reach = { 40, 32 }, cd = 10, point = 900, hit = 'f_hit', sound = sound('skill2'), smear = rake(1) }
kit4.skill3 = moves.spin { value = 900, reach = { 40, 32 }, cd = 12, point = 900, turns = 2, hit = 'n_hit', sound = sound('skill3'), smear = rake }
echoKit(kit4, 'f0e8ff')

fighter 'AnimalPath' { hp = 9200, height = 56, speed = 224, look = feral, kit = kit4 }

-- ObreltPath: an archer echo in a long teal hood, a crescent bow of light.
local archer = echo {
  bg = '3a7a7a', top = '3a6a70', sleeve = '2e5a60', pants = '24404a', boot = '1e3038', cuff = '9af0e8', glove = '2e5a60',
  hair = 'c8f0f0', iris = 'a0fff0', bw = .88, aw = .9, leg = 1.08, tall = 1.04,
  idle = { na = { 60, 80 }, w1 = 10, fa = { 70, 90 }, w2 = 0, lean = 0 },
}
function archer.back(s) P(flow('-8,-28,0 8,-28,0 6,20,0 -10,24,0 -20,16', 0, -27, .7), '2e5a60', 2.2) end
function archer.outfit(s) parts.edged('-11,-4,0 11,-4,6 13,14,8 -14,14,6', s.top, s.cuff, 1.6, 1.4); parts.belt('1e3038', false) end
function archer.hat(s)
  P('-21,14,0 -22,-6 -12,-24 4,-30 18,-18 22,0,0 12,-8 -6,-8 -12,4', '2e5a60', 3.2, function() L('-20,-4 20,-2', s.cuff, 1) end)
end
function archer.w1(s)
  L('0,-40 10,-24 12,0 10,24 0,40', '9af0e8', 2.2)
  L('0,-40 0,40', 'e0fffa', .6, .7)
  glow(8, 0, 14, '9af0e8', .4)
end
function archer.w2(s) P(O(0, 0, 4), s.glove, 1.2) end

local kit5 = moves.standard { death = sound('death') }
kit5.attack = moves.combo { value = 300, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit' }, smear = function(i) return function() smear(16, -44, 40, -40, 30, 10, '9af0e8', .7) end end, sound = sound('attack') }
-- Echo shaft: a shaft of light loosed far down the lane.
kit5.skill1 = moves.cast { value = 1000, reach = { 256, 24 }, cd = 6, point = 1000, hit = 'b_hit', sound = sound('skill2'),
                           burst = function() L('20,-44 140,-44', '9af0e8', 2.4, .9); glow(140, -44, 16, 'e0fffa', .8) end }
kit5.skill2 = moves.cast { value = 900, reach = { 160, 24 }, cd = 10, point = 900, hit = 'n_hit', sound = sound('skill2'),
                           burst = function() for k = 0, 2 do L((20 + k * 30) .. ',-50 ' .. (80 + k * 30) .. ',-40', '9af0e8', 1.6, .8) end end }
kit5.skill3 = moves.launcher { value = 900, reach = { 40, 32 }, cd = 12, point = 900, hit = 'f_hit', sound = sound('skill3') }
echoKit(kit5, '9af0e8')

fighter 'ObreltPath' { hp = 9200, height = 66, speed = 224, look = archer, kit = kit5 }

-- GlimsorPath: a lantern-bearing echo that only stands and glows.
local lantern = echo {
  bg = 'a8a060', top = 'c8c090', sleeve = 'b0a878', pants = '6a6448', boot = '4a4430', cuff = 'fff0a0', glove = 'b0a878',
  hair = 'f0ecd8', iris = 'fff0a0', lid = .6, bw = .94, aw = .92, tall = 1.02, baggy = 1.3,
  idle = { na = { 60, 100 }, w1 = 0, fa = { 10, 30 }, w2 = 0 },
}
function lantern.outfit(s) parts.edged('-11,-6,0 11,-6,6 14,18,8 -15,18,6', s.top, s.cuff, 1.6, 1.4) end
function lantern.hat(s) P('-21,14,0 -22,-6 -14,-20 2,-24 16,-18 22,0,0 12,-8 -6,-8 -12,4', 'b0a878', 3) end
function lantern.w1(s)
  L('0,0 0,10', '4a4430', 1)
  P('-6,10,0 6,10,0 7,24,0 -7,24,0', 'fff0a0', 1, nil, { lit = 1.4 })
  glow(0, 17, 18, 'fff0a0', .6)
end
function lantern.w2(s) P(O(0, 0, 4), s.glove, 1.2) end

-- Made only by name in a battle's list, it brings its own sounds.
local own = sounds('GlimsorPath')
local kit6 = moves.standard { death = own('death') }
kit6.attack = moves.combo { value = 300, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit' }, smear = swing('fff0a0'), sound = own('attack') }
kit6.skill1 = moves.cast { value = 900, reach = { 64, 24 }, cd = 10, point = 900, hit = 'n_hit', sound = own('skill1'), burst = rings(40, 'fff0a0', 2) }
kit6.skill2 = moves.cast { value = 900, reach = { 96, 24 }, cd = 10, point = 900, hit = 'b_hit', sound = own('skill2'), burst = rings(60, 'fff0a0', 3) }
kit6.skill3 = moves.launcher { value = 900, reach = { 40, 32 }, cd = 12, point = 900, hit = 'f_hit', sound = own('skill3') }
echoKit(kit6, 'fff0a0', own)

fighter 'GlimsorPath' { hp = 9200, height = 64, speed = 224, look = lantern, kit = kit6 }
