-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Ikro: a barefoot boxer-monk in a sleeveless ochre wrap and wide white
-- trousers, his fists and shins bound in linen, a black topknot tied with a
-- red cord. He breathes open the locks of his own body one after another:
-- each makes him hit harder, and the third burns through him as RockIkro
-- (skin flushed crimson, hair risen white like a flame, steam pouring off
-- him), who pays for the strength with his own blood every second.
local parts = require 'parts'
local moves = require 'moves'

local OCHRE, LINEN, CORD = 'd89030', 'f4efe4', 'd82a2a'
local EMBER, STEAM, FLAME = 'ff6a3a', 'fff0e0', 'ffd040'

local look = {
  bg = 'c8801e',
  skin = 'e0a878', top = OCHRE, sleeve = 'e0a878', pants = 'f0e8d4', boot = LINEN, cuff = LINEN, glove = LINEN, bracer = LINEN,
  hair = '1e1410', iris = '6a3a1a', mouth = 'flat', glare = .6, bw = 1.12, aw = 1.1, leg = 1.02, tall = .98, baggy = 1.3, fist = 1.2,
  idle = { na = { -60, -100 }, w1 = -30, fa = { 50, 120 }, w2 = 20, lean = 10 },
}

-- A short wrap crossed over the chest, a knotted rope belt with hanging ends.
function look.outfit(s)
  parts.edged('-11,-6,0 11,-6,6 12,8,8 -12,8,6', s.top, 'a86a18', 1.8, 1.4)
  P('-10.4,-5,-5 10.6,-5,0 10.8,-1,5 -10.6,-1,0', CORD, 1.2, nil, { lit = .5 })
  P('-4,-2,0 -7,12,0 -4,13,0 -2,0', CORD, 1)
  P('0,-2,0 1,11,0 4,11,0 2,0', CORD, 1)
end

function look.trim(s) L('-10,-26 8,-6', 'a86a18', 1.4) end

-- The topknot with its red cord, a short fringe.
function look.hat(s)
  parts.locks(s, '-16,-12,0 18,-13,10 19,2,-8 13,-6,8 7,-2,-10 2,-7,10 -4,-2,-6 -8,-6,8 -13,6,0')
  P(O(-6, -22, 6.4, 5), s.hair, 2.4)
  P('-4,-17,0 -9,-17,0 -9,-14,0 -4,-14,0', CORD, 1)
  P('-9,-16,0 -20,-10 -22,-4,0 -17,-8 -9,-14', CORD, .8)
end

-- Bound fists.
function look.w1(s) P(O(0, 0, 5.2), LINEN, 1.6, function() L('-4,-2 4,2', 'c8c0b0', .7) end) end
function look.w2(s) P(O(0, 0, 5), LINEN, 1.6, function() L('-4,-2 4,2', 'c8c0b0', .7) end) end

-- RockIkro: the same boxer grown heavier, his skin flushed, his hair risen
-- white like a flame, the wrap torn off one shoulder and steam rising.
local rock = parts.grown(look, 1.14, { skin = 'd8684a', sleeve = 'd8684a', top = 'a82a1a', hair = 'f4f0ea', iris = FLAME, pants = 'e0d0b0', bg = 'b82a1a' },
  function(s)
    P('-16,-10,0 -22,-26 -12,-22 -10,-40 -2,-28 4,-44 8,-28 16,-38 16,-22 22,-16 18,-6,0', 'f4f0ea', 3, function()
      F(leaf(2, -40, 4, -20, 20), FLAME, .5)
    end)
  end,
  function(s) glow(0, -30, 36, EMBER, .35) end)
-- The steam of the open locks, over every frame of the second form.
local function steam()
  glow(0, -40, 54, EMBER, .3)
  for k = -1, 1 do glow(k * 14, -74 - k * k * 4, 14, STEAM, .4) end
end
-- The sprint of the last lock: the same body, leaning hard, trailing steam.
local sprint = parts.grown(rock, 1.02, { iris = 'ffffff' }, nil, function(s) glow(-16, -30, 30, STEAM, .3) end)

local function fists(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -52, 60, -44, 30, 14, colour, .8) else smear(20, -30, 60, 20, 80, 12, colour, .6) end
    end
  end
end
local function burst(x, y, colour)
  return function() glow(x, y, 40, colour, .7); spark(x, y, 16, 'ffffff', 6) end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

-- Opening a lock: he breathes in, his body flares, the next lock gives. The
-- code is 0: a lock is no passing state, it stays open until he falls.
local function lockBreath(sound, colour, cd)
  return moves.buff { kind = 'cBuff', code = 0, length = 3, cd = cd, point = 1200, sound = sound('skill1'),
                      aura = parts.aura(colour, .9), gather = function() glow(0, -40, 24, colour, .6) end,
                      burst = function() glow(0, -40, 70, colour, .55); spark(0, -50, 26, 'ffffff', 8) end }
end

-- The falling lotus: he seizes the foe (hidden while it is carried up), spins
-- high with it and drives it into the ground a second later.
local function lotusDrop(t)
  local function ev(hit) return { { 'setAttackBox', hit }, { 'setDSound', 'Audio/Effect/hit_heavy.ogg' } } end
  local beats = {
    { pose = 'raise', frames = 2, post = t.gather, events = { { 'setOugis', '' }, { 'setSound', t.sound } } },
    { pose = 'thrust', frames = 1, pre = function() smear(20, -48, 40, -10, 30, 14, t.colour, .8) end, events = ev('ct_hit') },
  }
  -- The hold hides the foe for a second: the drive comes down just after it shows again.
  for i = 1, 5 do
    beats[#beats + 1] = { pose = 'spin', frames = 2, set = { lift = 8 + math.min(i, 6 - i) * 12, rot = 0, ph = i }, pre = function()
      smear(0, -40, 44, i * 90, i * 90 + 220, 12, t.colour, .6)
    end }
  end
  beats[#beats + 1] = { pose = 'slam', frames = 1, set = { lift = 10 }, pre = function() smear(40, -80, 30, 80, 110, 24, t.colour, .8) end }
  beats[#beats + 1] = { pose = 'slam', frames = 1, pre = function() dust(40, 0, 1.8); glow(40, -10, 50, t.colour, .7) end,
                        events = ev(t.finisher) }
  beats[#beats + 1] = { pose = 'stand', frames = 3 }
  return { beats = beats, data = { type = t.finisher, value = t.value, reach = t.reach, cd = t.cd, point = t.point } }
end

-- The heaven step: he marks the nearest foe, is on it in one bound, strikes
-- twice and bounds back to where he stood.
local function leap(t)
  local function ev(hit) return { { 'setAttackBox', hit }, { 'setDSound', 'Audio/Effect/hit_heavy.ogg' } } end
  return {
    beats = {
      { pose = 'raise', frames = 2, post = t.gather, events = { { 'setOugis', '' }, { 'setSound', t.sound }, { 'setCommand', 'findTarget' } } },
      { pose = 'crouch', frames = 1, events = { { 'setCommand', 'setTransport' } } },
      { pose = 'strike', frames = 1, pre = t.burst, events = ev('o_hit') },
      { pose = 'slam', frames = 1, pre = t.burst, events = ev(t.hit) },
      { pose = 'crouch', frames = 1, events = { { 'setCommand', 'setTransport' } } },
      { pose = 'stand', frames = 2 },
    },
    data = { type = t.hit, value = t.value, reach = t.reach, cd = t.cd, point = t.point },
  }
end

-- The gate-5 run: his walk drawn leaning into a sprint, in entry 17.
local function run(kit, body, colour)
  moves.form(kit, body, { walk = 'special1' }, { aura = function() glow(0, -30, 40, colour, .35) end,
                                                 record = { type = 'n_hit', value = 0, reach = { 8, 8 } } })
  for _, b in ipairs(kit.special1.beats) do
    local set = {}
    for k, v in pairs(b.pose) do set[k] = v end
    set.lean = 26
    b.pose = set
  end
end

local sound = sounds('Ikro')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 540, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = fists(LINEN), sound = sound('attack') }
-- Breath of the locks: the next lock of his body opens (five in all).
kit.skill1 = lockBreath(sound, FLAME, 14)
-- Rising heel: a kick from the floor that throws the foe up.
kit.skill2 = moves.launcher { value = 1350, reach = { 48, 32 }, cd = 3, point = 1100, hit = 'f_hit', sound = sound('skill2'),
                              smear = function() smear(20, -20, 50, 110, -30, 18, LINEN, .8) end }
-- Hundred fists: a whirl of blows at arm's length (once the third lock is open).
kit.skill3 = moves.spin { value = 1550, reach = { 46, 32 }, cd = 3, point = 1200, turns = 4, hit = 'n_hit', sound = sound('skill3'),
                          smear = fists(FLAME) }
-- Falling lotus: seized, spun into the sky, driven into the ground.
kit.skill4 = lotusDrop { value = 3630, reach = { 48, 32 }, cd = 30, point = 3000, finisher = 'o_hit', colour = LINEN, sound = sound('ult'),
                         gather = function() glow(0, -60, 30, FLAME, .6) end }
-- Heaven step: he finds the foe, is on it in one bound, strikes and is back.
kit.skill5 = leap { value = 4310, reach = { 64, 40 }, cd = 40, point = 3400, hit = 'o_hit', sound = sound('ult2'),
                    gather = function() glow(0, -60, 40, FLAME, .6) end, burst = burst(30, -40, FLAME) }
run(kit, parts.grown(look, 1.02, {}), FLAME)

fighter 'Ikro' { hp = 15300, height = 62, speed = 224, look = look, kit = kit, entries = { 17 } }

sound = sounds('RockIkro')
local kit2 = moves.standard { death = sound('death') }
kit2.idle = moves.form({}, rock, { idle = 'idle' }, { aura = steam }).idle
kit2.attack = moves.combo { value = 660, reach = { 44, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = fists(EMBER), sound = sound('attack') }
kit2.skill1 = lockBreath(sound, EMBER, 14)
-- Crimson rush: one step that crosses the gap, and a straight punch through.
kit2.skill2 = moves.dash { value = 1680, reach = { 46, 32 }, distance = 64, cd = 3, point = 1300, hit = 'c_hit', sound = sound('skill2'),
                           trail = function() smear(-60, -40, 50, -10, 10, 12, STEAM, .6) end, smear = fists(EMBER)(1) }
-- Peacock of fire: a fan of punches so fast the air bursts into flame at his fists.
kit2.skill3 = moves.cast { value = 1890, reach = { 56, 32 }, cd = 3, point = 1500, hit = 'n_hit', mon = 'IkroBom', sound = sound('skill3'),
                           gather = steam,
                           burst = function() for k = 0, 4 do smear(20, -60 + k * 8, 40, -30 + k * 15, -10 + k * 15, 8, EMBER, .7) end end }
-- Falling lotus, with the strength of the open locks.
kit2.skill4 = lotusDrop { value = 4170, reach = { 48, 32 }, cd = 30, point = 3300, finisher = 'o_hit', colour = EMBER, sound = sound('ult'),
                          gather = function() glow(0, -60, 36, EMBER, .6) end }
-- Sky-splitting kick: he finds the foe anywhere near, lands on it with a
-- burning kick that keeps it aflame, and is back where he stood.
kit2.skill5 = leap { value = 5120, reach = { 72, 40 }, cd = 40, point = 4000, hit = 'ob_hit', sound = sound('ult2'),
                     gather = function() steam(); glow(0, -70, 46, FLAME, .6) end,
                     burst = function() glow(30, -30, 60, EMBER, .7); spark(30, -30, 24, FLAME, 10) end }
-- The fifth lock's run (17), the only action of its own that the gates play.
run(kit2, sprint, EMBER)

fighter 'RockIkro' { hp = 16200, height = 68, speed = 224, look = rock, kit = kit2, entries = { 17 } }
