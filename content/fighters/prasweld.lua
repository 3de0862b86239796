-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Prasweld: the strongman of a travelling circus, barrel-chested in a
-- red-and-cream striped leotard, with a curled black moustache, slicked
-- hair and brass knuckle-dusters, his iron dumbbell slung at his back. His
-- heavy-hitting form: the grand finale, the body pumped up and gilded under
-- the limelight, a ring of spotlight stars over his head; it lasts one
-- round of knock-out punches.
local parts = require 'parts'
local moves = require 'moves'

local RED, CREAM, BRASS, LIME = 'd8283c', 'f4ead0', 'e8b040', 'fff0a0'

local look = {
  bg = 'c8303c',
  skin = 'e8a878', top = RED, sleeve = 'e8a878', pants = RED, boot = '2a1a1e', cuff = CREAM, glove = BRASS, bracer = CREAM,
  hair = '1a1418', iris = '5a3a28', mouth = 'grin', glare = .5, bw = 1.6, aw = 1.4, leg = .84, tall = 1, fist = 1.6, ear = 1,
  idle = { na = { -100, -140 }, w1 = 0, fa = { 100, 140 }, w2 = 0, lean = -4, head = 2, nl = { -16, -24 }, fl = { 24, 4 } },
}

-- The iron dumbbell slung across the back.
function look.back(s)
  rod('-26,-40 14,-14', '4a4a5a', 3)
  -- Each end a pair of iron plates across the bar, so it reads as a dumbbell and not a ladle.
  for _, e in ipairs { { -28, -42 }, { 16, -12 } } do
    T(e[1], e[2], 33, function()
      P(B(-7, -4, 6, 14, 2), '3a3a48', 1.6, function() L('-4,-2 -4,8', '6a6a7a', .8) end)
      P(B(-1, -5, 6, 16, 2), '3a3a48', 1.6, function() L('2,-3 2,9', '6a6a7a', .8) end)
    end)
  end
end

-- The striped leotard.
function look.outfit(s)
  P('-13,-4,0 13,-4,6 12,12,8 -12,12,6', RED, 1.6, function()
    for k = -2, 2 do L(string.format('%d,-4 %d,12', k * 5, k * 5 + 1), CREAM, 1.6, .9) end
  end)
  parts.belt('2a1a1e', BRASS, -6, 5)
end
function look.trim(s)
  P('-12,-28,0 -4,-28,0 -4,-6,0 -12,-6,0', RED, 1, function() for k = 0, 2 do L(string.format('%d,-28 %d,-6', -11 + k * 3, -11 + k * 3), CREAM, 1, .9) end end)
end

-- Slicked hair with a kiss-curl, and the curled moustache.
function look.hat(s)
  P('-18,-6,0 -20,-18 -10,-26 6,-26 18,-18 20,-8,0 10,-16 -4,-18 -12,-12', s.hair, 1.8, function() F(leaf(-6, -22, 8, -22, 20), 'ffffff', .3) end)
  L('4,-16 8,-10 4,-8', s.hair, 1.4)
end
function look.facepaint(s)
  P('2,4,0 8,2 14,4,0 20,0 22,-4,0 18,4 14,6,0 8,5 2,7,0 -2,6', s.hair, .8)
end

-- The brass knuckle-dusters.
function look.w1(s) P(O(0, -1, 6.6, 5.4), s.glove, 1.6, function() for k = -1, 1 do F(O(k * 3.6, -5, 1.4), 'fff4c0') end end) end
function look.w2(s) P(O(0, -1, 6.2, 5), s.glove, 1.6) end

-- The grand finale.
local finale = parts.grown(look, 1.2, { skin = 'f0b880', sleeve = 'f0b880', glove = LIME, cuff = LIME, iris = 'ffe060' },
  function(s)
    for k = -2, 2 do F(star(k * 10, -36 - (2 - math.abs(k)) * 5, 4.4, 1.8, 5), LIME, .95) end
  end,
  function(s) glow(0, -30, 46, LIME, .4) end)

local function punch(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -44, 44, -30, 80, 16, colour, .8) else smear(14, -56, 52, 100, 190, 14, CREAM, .6) end
      F(star(52, -40, 8, 3, 5), 'fff4c0', .9)
    end
  end
end
local function sound(what) return 'Audio/Prasweld/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 410, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = punch(BRASS), sound = sound('attack') }
-- The strongman's lift: he hoists the foe overhead and throws it up.
kit.skill1 = moves.launcher { value = 1300, reach = { 36, 32 }, cd = 8, point = 1200, hit = 'f_hit', sound = sound('skill1'),
                              windup = { na = { 30, 60 }, fa = { 30, 60 } }, strike = { na = { 175, 170 }, fa = { 175, 170 } },
                              smear = function() smear(20, -60, 50, 180, 330, 22, BRASS, .9) end }
-- Cannonball: he tucks in and rolls down the lane at the foe.
kit.skill2 = moves.dash { value = 1300, reach = { 120, 32 }, cd = 10, point = 1300, distance = 150, hit = 'b_hit', sound = sound('skill2'),
                          windup = { lean = 40, head = -20 }, strike = { lean = 50, rot = 40 }, trail = function() dust(-40, 0, 1.2) end,
                          smear = function() smear(20, -30, 40, 0, 360, 10, CREAM, .6) end }
-- The grand finale: the heavy-hitting form, until its round of knock-outs is spent.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 20, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(LIME), gather = function() glow(0, -60, 30, LIME, .7) end,
                          burst = function() glow(0, -60, 70, LIME, .6); for k = 0, 4 do F(star(-30 + k * 15, -80, 5, 2, 5), LIME) end end }
-- Drum roll: a roll of jabs to the rhythm of the band.
kit.skill4 = moves.ultimate { value = 2700, reach = { 48, 24 }, cd = 30, point = 3000, blows = 7, hit = 'o_hit', finisher = 'c_hit',
                              sound = sound('ult'), smear = punch(BRASS), gather = function() glow(0, -70, 30, BRASS, .6) end,
                              finish = function() spark(60, -40, 24, 'fff4c0', 9) end }
-- The iron drop: he swings the dumbbell off his back and drops it on the foe.
kit.skill5 = moves.cast { value = 3900, reach = { 104, 40 }, cd = 40, point = 4000, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          windup = { na = { 170, 170 }, fa = { 170, 170 }, lean = -16 }, gather = function() glow(0, -90, 40, BRASS, .6) end,
                          burst = function()
                            P(O(80, -10, 9), '3a3a48', 1.6); rod('80,-10 60,-30', '4a4a5a', 3); dust(80, 0, 2); F(star(80, -20, 24, 8, 6), 'fff4c0', .7)
                          end }

-- The finale's idle (17), walk (18) and normal attack (19): four knock-out punches, the last ending the form.
moves.form(kit, finale, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = function() glow(0, -30, 40, LIME, .35) end,
  attack = moves.combo { value = 560, reach = { 40, 48 }, hits = { 'c_hit', 'n_hit', 'c_hit', 'b_hit' }, smear = punch(LIME),
                         sound = sound('attack'), last = { moves.RESUME } },
  record = { type = 'n_hit', value = 560, reach = { 40, 48 } },
})

fighter 'Prasweld' { hp = 12200, height = 64, speed = 208, look = look, kit = kit, entries = { 17, 18, 19 } }
