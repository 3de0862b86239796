-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- JoninDelgrath: the captain of the sky couriers, in a long storm-grey coat
-- with a high collar and a wide flat-brimmed hat, a silver braid and a long
-- sabre; its sigils are sky-blue ("QuelvastMark2"). Once it has cut its way
-- through a fight it awakens as Delgrath2: taller, the coat turned to
-- stormcloud, lightning in the braid and a ring of sigils round the hat.
local parts = require 'parts'
local moves = require 'moves'

local STORM, SIGIL, BOLT = '3a4a6a', '40e0ff', 'e8ff80'

local look = {
  bg = '4a6a9a',
  skin = 'f0b488', top = STORM, sleeve = STORM, pants = '22283c', boot = '1e2030', cuff = SIGIL, glove = '1e2030',
  bracer = STEEL, hair = 'd8dcec', iris = '40d0ff', mouth = 'flat', glare = .65, lid = .25, bw = 1.02, aw = 1, leg = 1.2,
  tall = 1.06, baggy = 1.2,
  idle = { na = { -46, -20 }, w1 = -50, fa = { 46, 96 }, w2 = 24, lean = 4 },
}

-- The long coat's tails behind the legs.
function look.back(s)
  parts.edged(flow('-10,-28,0 10,-28,0 12,24,0 2,30,0 -8,26 -20,32,0 -18,8', 0, -28, .8), STORM, SIGIL, 2.4)
end

-- A long silver braid.
function look.hairback(s)
  P(flow('-10,-6,0 -18,8 -20,30 -16,44,0 -12,30 -8,12', -6, -6, .9), s.hair, 2.6, function()
    for k = 0, 3 do L({ { -18, 8 + k * 9 }, { -12, 12 + k * 9 } }, '9aa0b8', .8) end
  end)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 14,16,8 -15,16,6', STORM, SIGIL, 2.2, 1.6)
  parts.belt('1e2030', STEEL)
end

function look.collar(s) P('-13,-34,0 -10,-24 10,-24 13,-34,0 8,-28 -8,-28', STORM, 2, function() L('-12,-33 -9,-25', SIGIL, 1.2) end) end

function look.trim(s) for k = 0, 3 do F(O(3, -24 + k * 5, 1.2), STEEL) end end

-- The wide flat-brimmed hat with a sigil on its band.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,10,10 -19,2,4', nil, -7)
  T(-1, -14, -4, function()
    P('-36,3,0 -20,-3 0,-5 20,-3 36,1,0 18,4 0,3.4 -18,4.6', STORM, 2.4)
    P('-15,-2,0 -14,-15 0,-18 14,-15 15,-2,10', mix(STORM, INK, .15), 3, function() L('-15,-5,-6 15,-6,0', SIGIL, 2.4) end)
    F(star(0, -6, 3.6, 1.4), 'e0fcff')
  end)
end

-- The long sabre.
function look.w1(s)
  rod('0,7 0,-6', '1e2030', 2.8)
  P('-3,-6,0 -3.4,-34 -7,-52,0 2,-42 3.4,-6,0', 'f4faff', 0, function() F('-9,-54,0 -5,-50 1,-34 .4,0,0 -8,0,0', '93a9d0') end)
  P('-8,-7,-10 8,-7,10 6,-2,0 -6,-2,0', STEEL, 1)
end

function look.w2(s) P(O(0, -4, 5.6), SIGIL, 1.4, function() F(star(0, -4, 4.4, 1.6), 'e0fcff') end, { lit = 1 }) end

local function flash(x, colour)
  return function() glow(x, -50, 50, colour or SIGIL, .7); twinkle(x, -60, 14, 'ffffff') end
end
local function cut(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -56, 84, -40, 120, 18, colour, .8) else smear(0, -40, 74, 80, 250, 10, colour, .55) end
    end
  end
end
local function bolt(x)
  return function()
    L(string.format('%g,-150 %g,-110 %g,-100 %g,-50 %g,-40 %g,0', x, x - 8, x + 6, x - 6, x + 4, x), BOLT, 3, 1)
    glow(x, -40, 30, BOLT, .7)
  end
end

-- A courier kit of the mark fighter's class: skill 1 lays a sigil and a second press returns to it
-- (entry 17); the oath's strong normal attack dashes across the gap (entry 19).
local function courier(name, c)
  local function sound(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end
  local kit = moves.standard { death = sound('death') }
  kit.attack = moves.combo { value = c.attack, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cut(c.colour),
                             sound = sound('attack') }
  kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = c.markCd, point = 1300, sound = sound('skill1'),
                            before = { moves.TRANSPORT }, events = { { 'setMon', 'QuelvastMark2' } }, aura = function() F(O(0, -2, 16, 5), SIGIL, .5) end,
                            gather = function() glow(0, -40, 30, SIGIL, .5) end, burst = flash(0) }
  kit.special1 = moves.cast { value = 0, reach = { 0, 0 }, events = { moves.TRANSPORT }, sound = sound('skill1'), burst = flash(0),
                              last = { moves.RESUME } }
  kit.special3 = moves.dash { value = c.attack + 200, reach = { 40, 32 }, distance = 600, hit = 'c_hit', sound = sound('attack'),
                              trail = function() smear(-70, -40, 60, -10, 10, 14, SIGIL, .6) end, smear = cut(c.colour)(1) }
  return kit, sound
end

-- JoninDelgrath.
local kit, sound = courier('JoninDelgrath', { attack = 230, markCd = 13, colour = SIGIL })
-- Sigil chain: a line of sigils flashes down the lane and throws whoever stands on it.
kit.skill2 = moves.cast { value = 1340, reach = { 288, 20 }, cd = 5, point = 1200, hit = 'f_hit', sound = sound('skill2'),
                          burst = function() for k = 0, 3 do F(O(24 + k * 20, -4, 8, 3), SIGIL, .8) end end }
-- Hail of sabres: a slowing ring of cuts round the captain.
kit.skill3 = moves.spin { value = 1100, reach = { 64, 32 }, cd = 6, point = 1300, turns = 3, hit = 'sl_hit', sound = sound('skill3'),
                          smear = function(i) return function() smear(0, -40, 60, i * 120, i * 120 + 200, 14, SIGIL, .6) end end }
-- Awakening: a storm of cuts, and the captain rises as Delgrath2.
kit.skill4 = moves.ultimate { value = 3020, reach = { 72, 24 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = cut(SIGIL), gather = function() glow(0, -90, 40, BOLT, .6) end,
                              finish = bolt(0), last = { moves.TRANSFORM } }
-- Captain's oath: for a while its blade carries it across the lane to every blow.
kit.skill5 = moves.buff { kind = 'cBuff', code = 18, length = 10, ultimate = true, cd = 40, point = 3500, sound = sound('ult2'),
                          aura = parts.aura(SIGIL), gather = function() glow(0, -60, 40, SIGIL, .6) end, burst = flash(0) }

fighter 'JoninDelgrath' { hp = 12300, height = 68, speed = 224, look = look, kit = kit, entries = { 17, 19 } }

-- Delgrath2: the awakened captain.
local storm = parts.grown(look, 1.14, { top = '2a3458', sleeve = '2a3458', hair = 'f4ffff', iris = BOLT, cuff = BOLT, bg = '3a4a8a' },
  function(s)
    for k = 0, 5 do
      local a = k * math.pi / 3
      F(star(math.cos(a) * 26, -26 + math.sin(a) * 8, 3, 1.2), k % 2 == 0 and SIGIL or BOLT)
    end
  end,
  function(s) glow(0, -20, 44, BOLT, .35) end)
local kit2, sound2 = courier('Delgrath2', { attack = 250, markCd = 10, colour = BOLT })
-- Thunder step: a lightning bolt called down along the lane.
kit2.skill2 = moves.cast { value = 1740, reach = { 288, 20 }, cd = 5, point = 1500, hit = 'b_hit', sound = sound2('skill2'),
                           burst = function() bolt(70)() end }
-- Stormwheel: the sabre spun in a wheel of lightning.
kit2.skill3 = moves.spin { value = 1280, reach = { 72, 32 }, cd = 6, point = 1500, turns = 4, hit = 'n_hit', sound = sound2('skill3'),
                           smear = function(i) return function() smear(0, -40, 64, i * 90, i * 90 + 220, 16, BOLT, .7) end end }
-- Sky-splitter: a rising cut that throws the foe into the thunderhead.
kit2.skill4 = moves.ultimate { value = 3730, reach = { 72, 24 }, cd = 30, point = 3500, blows = 4, hit = 'o_hit', finisher = 'f_hit',
                               sound = sound2('ult'), smear = cut(BOLT), finish = bolt(40) }
-- The captain's oath, stronger.
kit2.skill5 = moves.buff { kind = 'cBuff', code = 18, length = 12, ultimate = true, cd = 40, point = 4000, sound = sound2('ult2'),
                           aura = parts.aura(BOLT), gather = function() glow(0, -60, 40, BOLT, .6) end, burst = bolt(0) }

fighter 'Delgrath2' { hp = 13600, height = 70, speed = 224, look = storm, kit = kit2, entries = { 17, 19 } }
