-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Palquen: the lighthouse keeper's girl from the cliff lamps, small and
-- bright, in a red-and-cream striped jersey and navy breeches, a big puff
-- of violet curls under a red knitted cap with a bobble, freckles, and a
-- long hooked pole from which her storm lantern swings, its glass burning
-- rose-red. All her tricks are the lamp's: a glint that hunts, spilt
-- burning oil, the lantern swung in a ring, signal flashes and the red
-- warning beam thrown far down the lane.
local moves = require 'moves'

local RED, CREAM, NAVY, LAMP, BRASS = 'd8343c', 'f4ecdc', '263a70', 'ff6a7a', 'e0a83c'

local look = {
  bg = 'c84a4a',
  skin = 'ffdfc6', top = CREAM, sleeve = CREAM, pants = NAVY, boot = '3a2a30', cuff = RED, glove = '6a3a2a',
  hair = '9a70e8', iris = 'ff6a9a', mouth = 'grin', glare = .1, lash = true, eh = 1.12, hs = 1.12, bw = .82, aw = .82, leg = .86,
  tall = .92,
  idle = { na = { -44, -26 }, w1 = -16, fa = { 46, 100 }, w2 = 20, lean = 3 },
}

-- A big puff of curls at the back of the head.
function look.hairback(s)
  P(puff(-4, -2, 22, 20, 9, 30, 3), s.hair, 3, function() F(leaf(-18, -16, -2, -20, 14), 'ffffff', .18) end)
end

-- The jersey's red stripes.
function look.trim(s)
  for k = 0, 3 do L({ { -12, -23 + k * 6 }, { 12, -23 + k * 6 } }, RED, 2.4) end
end

function look.outfit(s)
  P('-10,-4,0 10,-4,6 12,10,8 -13,10,6', NAVY, 1.6, function() F(O(-6, 4, 1.6), BRASS); F(O(6, 4, 1.6), BRASS) end)
  P('-11,-6,0 11,-6,0 11,-1,0 -11,-1,0', '4a2a20', 1, function() F(B(-2, -5.6, 4, 4.2, 1), BRASS) end)
end

-- The jersey's roll collar.
function look.collar(s) P('-12,-31,0 0,-27 12,-31,0 10,-25 0,-22 -10,-25', CREAM, 1.4, function() L('-10,-25 0,-22 10,-25', RED, 1.4) end) end

-- Curls round the face under a red knitted cap with a bobble.
function look.hat(s)
  P('-20,10,0 -22,-4 -16,-12 -10,-4 -14,4', s.hair, 2.4)
  P('-21,-6,0 -18,-20 -4,-28 12,-26 21,-16 22,-6,0 0,-9', RED, 3, function()
    for k = -3, 3 do L({ { k * 5, -10 }, { k * 5 + 1, -24 + math.abs(k) } }, 'b02830', .8) end
    L('-21,-8 22,-8', CREAM, 3)
  end)
  P(puff(4, -31, 6, 5.4, 7, 30, 5), CREAM, 1.6)
end

-- Freckles on the cheeks.
function look.over(s)
  for _, q in ipairs { { -6, 9 }, { -3, 10.6 }, { -1, 8.6 }, { 14, 9 }, { 16, 10.4 } } do F(O(q[1], q[2], .7), 'c8785a', .8) end
end

-- The hooked pole and the storm lantern swinging from it.
function look.w1(s)
  rod('0,30 0,-32 4,-38 10,-36', '5a3a2a', 2.6)
  L('10,-36 10,-30', BRASS, 1)
  glow(10, -22, 16, LAMP, .55)
  P('4,-29,0 16,-29,0 17,-14,0 3,-14,0', LAMP, 1.4, function()
    F(O(10, -22, 3.4, 4.6), 'fff0e0')
    L('10,-29 10,-14', BRASS, 1.2)
  end, { lit = 1.3 })
  P(B(2.6, -32, 14.8, 4, 1.4), BRASS, 1)
  P(B(2.6, -15, 14.8, 3.4, 1.2), BRASS, 1)
end
function look.w2(s) P(O(0, -1, 4.2, 3.6), '6a3a2a', 1.2) end

local function sound(what) return 'Audio/Palquen/' .. what .. '.ogg' end
local function tap(i)
  return function()
    if i % 2 == 1 then smear(16, -50, 64, -40, 110, 12, LAMP, .7) else smear(6, -36, 60, 90, 240, 8, 'fff0e0', .5) end
    twinkle(52, -44, 8, 'ffffff')
  end
end
local function starburst(x, y, r)
  return function() glow(x, y, r * 2, LAMP, .6); F(star(x, y, r, r * .3, 4), 'fff4f8'); twinkle(x, y, r * .8, 'ffffff') end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = tap, sound = sound('attack') }
-- Lamp glint: a sharp glint flicked from the lantern's glass hunts the nearest foe.
kit.skill1 = moves.cast { value = 1180, reach = { 200, 16 }, cd = 3, point = 1000, mon = 'WislenSRK2', sound = sound('skill1'),
                          gather = starburst(10, -60, 6), burst = starburst(40, -40, 8) }
-- Spilt oil: the lantern tipped over the lane; burning oil rains down ahead of her.
kit.skill2 = moves.cast { value = 1530, reach = { 140, 32 }, cd = 4, point = 1300, mon = 'FireRain', sound = sound('skill2'),
                          gather = starburst(10, -60, 8),
                          burst = function()
                            for k = 0, 2 do
                              local x, y = 30 + k * 22, -72 + k * 16
                              L(string.format('%g,%g %g,%g', x - 18, y - 22, x, y), 'ffc060', 4, .6)
                              glow(x, y, 10, 'ff8040', .8)
                              F(O(x, y, 3.4), 'fff0c0')
                            end
                          end }
-- Lantern swing: the lantern whirled on its pole in a bright ring that lifts whoever it meets.
kit.skill3 = moves.cast { value = 1290, reach = { 96, 32 }, cd = 4, point = 1200, hit = 'f_hit', sound = sound('skill3'),
                          burst = function()
                            for k = 0, 2 do L(O(40, -40, 18 + k * 9, 10 + k * 6), LAMP, 3 - k * .7, .9 - k * .25) end
                            twinkle(62, -40, 10, 'ffffff')
                          end }
-- Signal flashes: flash after flash of the lamp in the foe's eyes, the last one hurling it sky-high.
kit.skill4 = moves.ultimate { value = 3300, reach = { 64, 32 }, cd = 30, point = 3000, blows = 3, hit = 'o_hit', finisher = 'f2_hit',
                              sound = sound('ult'), smear = tap, gather = starburst(10, -60, 10),
                              finish = function()
                                for _, q in ipairs { { 30, -60 }, { 50, -34 }, { 70, -56 } } do starburst(q[1], q[2], 8)() end
                              end }
-- Warning beam: the lamp's red beam thrown far down the lane.
kit.skill5 = moves.cast { value = 3880, reach = { 200, 16 }, ultimate = true, cd = 40, point = 3500, mon = 'Laser', sound = sound('ult2'),
                          gather = starburst(10, -60, 12), burst = function()
                            -- The lamp flares and its beam leaves it down the lane.
                            for k = 0, 4 do glow(48 + k * 14, -40, 14 - k, LAMP, .8) end
                            F(O(76, -40, 30, 3), 'fff4f0', .9)
                            spark(48, -40, 12, LAMP, 3)
                          end }

fighter 'Palquen' { hp = 11000, height = 60, speed = 232, look = look, kit = kit }
