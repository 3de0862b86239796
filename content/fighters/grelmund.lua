-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Grelmund: a wolf-hunter of the pine wastes, hunched and scarred, under a
-- wolf's skull worn as a helm and a grey fur mantle, two short bearded
-- axes in his fists. His blood howl sends him running at the foe, red-eyed
-- and fast, to spend it on one rending blow. Under the moon he wakes as
-- GrelmundZelvane: taller, the fur silvered, the skull crowned with violet
-- antlers of light.
local parts = require 'parts'
local moves = require 'moves'

local FUR, BONE, BLOOD, PINE = '8a8478', 'ece4d0', 'e8302a', '3a4a32'
local MOONLIGHT, DUSK = 'd8c8ff', '8a5ad8'

local look = {
  bg = '5a6a4a',
  skin = 'd8a078', top = PINE, sleeve = '4a3a2a', pants = '3a3028', boot = '4a3020', cuff = FUR, bracer = '5a4a3a',
  glove = '4a3020', hair = '3a2a20', iris = 'c8a040', mouth = 'grin', glare = .85, bw = 1.08, aw = 1.1, leg = .96,
  idle = { na = { -30, -70 }, w1 = 60, fa = { 30, 90 }, w2 = 60, lean = 14 },
}

-- The grey fur mantle, ragged at the edge.
local function mantle(colour)
  return function(s)
    P(flow('-10,-30,0 10,-30,0 8,2 2,-2 -4,8 -10,0 -16,10 -22,-2 -20,-18', 0, -28, .7), colour, 3.2, function()
      L(flow('-14,-20 -14,0', 0, -28, .7), mix(colour, INK, .3), .9)
    end)
  end
end
look.back = mantle(FUR)

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 13,14,8 -13,14,6', PINE, FUR, 1.8, 1.4)
  parts.belt('3a2418', BONE)
  -- A string of teeth.
  for k = -3, 3 do P(string.format('%g,-2,0 %g,4,0 %g,-2,0', k * 3 - 1, k * 3, k * 3 + 1), BONE, .6) end
end
function look.trim(s) L('-8,-24 -2,-18', mix(s.skin, INK, .4), .8) end

-- The wolf's skull worn over the head, the upper jaw's fangs at the brow.
local function skull(colour, eyes)
  P('-20,6,0 -22,-10 -12,-24 6,-26 20,-20 30,-14 30,-8,0 20,-10 -8,-10 -12,4', colour, 3, function()
    F(O(10, -18, 3, 2), eyes or INK)
    L('16,-22 28,-14', mix(colour, INK, .3), .8)
  end)
  for _, x in ipairs { 20, 27 } do P(string.format('%g,-10,0 %g,-3,0 %g,-10,0', x - 1.6, x, x + 1.6), colour, .8) end
  for _, x in ipairs { -10, 4 } do P(string.format('%g,-22,0 %g,-32,0 %g,-22,0', x - 3, x - 1, x + 3), colour, 1.2) end
end
function look.hat(s)
  parts.locks(s, '-16,-12,0 18,-12,10 19,8,-10 12,-4,8 6,0,-10 0,-6,10 -8,0,0 -10,-4,8 -15,12,0', nil, -6)
  skull(BONE)
end

-- A short bearded axe.
local function axe(s)
  rod('0,8 0,-26', WOOD, 2.8)
  P('0,-30,0 12,-34 14,-18 6,-20 0,-22,0', 'd8e0ea', 1.4, function() L('12,-33 14,-19', 'ffffff', 1) end)
end
look.w1 = axe
look.w2 = axe

-- The blood howl: fur on end, eyes red, the axes bloodied.
local howl = parts.grown(look, 1.1, { iris = BLOOD, cuff = 'c8c0b0', top = '4a5a3a' }, function(s) skull(BONE, BLOOD) end)
local function redmist() glow(0, -40, 50, BLOOD, .35); glow(0, -70, 24, BLOOD, .3) end

local function rend(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -50, 66, -40, 120, 18, colour, .8) else smear(4, -40, 62, 80, 250, 12, colour, .55) end
    end
  end
end
local function claw(x, colour)
  return function() for k = -1, 1 do smear(x + k * 8, -50, 40, -60, 20, 6, colour, .9) end end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

local sound = sounds('Grelmund')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = rend('e8e0d0'), sound = sound('attack') }
-- Pounce: a long leap along the ground onto the foe.
kit.skill1 = moves.dash { value = 1300, reach = { 96, 32 }, cd = 5, point = 1100, distance = 120, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() dust(-40, 0, 1.2) end, smear = claw(40, 'e8e0d0') }
-- Twin whirl: both axes spin round him and hurl the foe up.
kit.skill2 = moves.spin { value = 1100, reach = { 96, 32 }, cd = 6, point = 1200, turns = 3, hit = 'f_hit', sound = sound('skill2'),
                          smear = function(i) return function() smear(0, -40, 62, i * 120, i * 120 + 220, 16, 'e8e0d0', .7) end end }
-- Blood howl: he howls himself into a running frenzy; one rending blow spends it (or eight seconds).
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1500, sound = sound('skill3'),
                          aura = redmist, gather = function() glow(10, -66, 24, BLOOD, .6) end,
                          burst = function() glow(0, -60, 70, BLOOD, .5); spark(10, -70, 20, BLOOD, 8) end }
-- Pack's fury: a flurry of axe blows from both sides.
kit.skill4 = moves.ultimate { value = 2900, reach = { 48, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = rend(BLOOD), gather = function() glow(0, -80, 36, BLOOD, .6) end, finish = claw(50, BLOOD) }
-- Moon howl: he howls at the moon and rends the foe with its light, and wakes as GrelmundZelvane.
kit.skill5 = moves.cast { value = 3400, reach = { 64, 32 }, cd = 40, point = 3500, hit = 'ob_hit', ultimate = true, transform = true, sound = sound('ult2'),
                          gather = function() P(O(-10, -110, 10), MOONLIGHT, 1, nil, { lit = 1.4 }) glow(-10, -110, 30, MOONLIGHT, .6) end,
                          burst = function() claw(46, MOONLIGHT)(); glow(46, -40, 40, DUSK, .6) end }

-- The howl's idle (17), its running lope (18) and the rending blow (19) that spends it.
moves.form(kit, howl, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = redmist,
  attack = moves.combo { value = 1960, reach = { 16, 48 }, hits = { 'b_hit' }, smear = rend(BLOOD), sound = sound('attack'), last = { moves.RESUME } },
  record = { type = 'b_hit', value = 1960, reach = { 16, 48 } },
})
kit.special3.beats[2].pre = function() redmist(); claw(30, BLOOD)() end

fighter 'Grelmund' { hp = 13000, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }

-- GrelmundZelvane: the moon-woken hunter, taller, his fur silvered, violet antlers of light on the skull.
local moon = parts.grown(look, 1.12, { top = '3a3a5a', sleeve = '4a4a6a', cuff = MOONLIGHT, iris = MOONLIGHT, bg = '5a4a9a' }, function(s)
  for _, a in ipairs { -1, 1 } do
    L(string.format('%g,-24 %g,-40 %g,-50', a * 6, a * 12, a * 8), DUSK, 2.4)
    L(string.format('%g,-36 %g,-40', a * 11, a * 20), DUSK, 1.8)
  end
end, function(s) glow(0, -30, 30, MOONLIGHT, .3) end)
moon.back = function(s) glow(0, -30, 30, MOONLIGHT, .3); mantle('dcdcec')(s) end
local moonrage = parts.grown(moon, 1.06, { iris = 'ffffff', cuff = 'ffffff' }, nil, function(s) glow(0, -40, 40, DUSK, .45) end)
local function moonmist() glow(0, -40, 50, DUSK, .35); glow(0, -70, 24, MOONLIGHT, .3) end

sound = sounds('GrelmundZelvane')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 470, reach = { 48, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = rend(MOONLIGHT), sound = sound('attack') }
-- Moon leap: a longer pounce that lands in a burst of light.
kit2.skill1 = moves.dash { value = 1450, reach = { 96, 32 }, cd = 5, point = 1300, distance = 130, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() smear(-70, -30, 60, -10, 10, 12, MOONLIGHT, .6) end, smear = claw(40, MOONLIGHT) }
-- Antler toss: the light of the antlers throws the foe high.
kit2.skill2 = moves.launcher { value = 1500, reach = { 96, 32 }, cd = 6, point = 1400, hit = 'f_hit', sound = sound('skill2'),
                               smear = function() smear(20, -60, 70, 120, -20, 22, DUSK, .9) end }
-- Moon rage: the moon's frenzy; one rending blow spends it (or eight seconds).
kit2.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 11, point = 1600, sound = sound('skill3'),
                           aura = moonmist, gather = function() glow(0, -80, 24, MOONLIGHT, .6) end,
                           burst = function() glow(0, -60, 70, DUSK, .5); twinkle(0, -90, 16, MOONLIGHT) end }
-- Silver whirl: both axes spin a wheel of moonlight.
kit2.skill4 = moves.spin { value = 1050, reach = { 48, 32 }, cd = 30, point = 3200, turns = 4, hit = 'o_hit', sound = sound('ult'),
                           smear = function(i) return function() smear(0, -44, 64, i * 90, i * 90 + 220, 20, MOONLIGHT, .7) end end }
kit2.skill4.beats[1].events = { { 'setOugis', '' } }
-- Night of the pack: a storm of blows under a violet moon.
kit2.skill5 = moves.ultimate { value = 3900, reach = { 48, 32 }, cd = 40, point = 4000, blows = 6, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult2'), smear = rend(DUSK), gather = function() P(O(0, -110, 12), DUSK, 1) end,
                               finish = function() claw(50, MOONLIGHT)(); glow(60, -40, 50, DUSK, .7) end }

moves.form(kit2, moonrage, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = moonmist,
  attack = moves.combo { value = 1960, reach = { 16, 48 }, hits = { 'b_hit' }, smear = rend(DUSK), sound = sound('attack'), last = { moves.RESUME } },
  record = { type = 'b_hit', value = 1960, reach = { 16, 48 } },
})
kit2.special3.beats[2].pre = function() moonmist(); claw(30, MOONLIGHT)() end

fighter 'GrelmundZelvane' { hp = 14000, height = 70, speed = 224, look = moon, kit = kit2, entries = { 17, 18, 19 } }
