-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Wexamond: a court jester and knife-juggler, slim and long-legged, in a
-- violet and gold diamond-patterned tunic, a ruffled collar and a
-- three-horned cap with a bell on each tip, a jester's bauble-stick in his
-- hand. He juggles knives at foes from afar, tumbles into them, vanishes in
-- a puff of confetti and ends his act with a jack-in-the-box.
local parts = require 'parts'
local moves = require 'moves'

local VIOLET, JGOLD, TEALJ, CONFETTI = '7a3ab8', 'f0b830', '28b8a8', { 'ff5a8a', 'ffd040', '60d0ff', '80e060' }

local look = {
  bg = '8a4ac8',
  skin = 'ffdfc6', top = VIOLET, sleeve = JGOLD, pants = VIOLET, boot = JGOLD, cuff = TEALJ, glove = WHITE,
  hair = 'f078b0', iris = 'e0306c', lash = true, mouth = 'grin', glare = .15, bw = .86, aw = .84, leg = 1.22, tall = 1.04,
  idle = { na = { -40, -10 }, w1 = -20, fa = { 60, 120 }, w2 = 10, lean = -4, head = -8, nl = { -8, -14 }, fl = { 20, 4 } },
}

-- The diamond pattern of the tunic.
function look.trim(s)
  for _, q in ipairs { { -4, -20 }, { 4, -12 }, { -4, -6 }, { 4, -24 } } do
    F(string.format('%g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0', q[1], q[2] - 5, q[1] + 4, q[2], q[1], q[2] + 5, q[1] - 4, q[2]), JGOLD)
  end
end
function look.outfit(s)
  P('-10,-4,0 -6,10,0 -2,-2,0 2,10,0 6,-2,0 10,10,0 12,-4,0', JGOLD, 1.6)
  parts.belt(TEALJ, GOLD, -7, 3.4)
end
-- The ruffled collar.
function look.collar(s)
  P(puff(0, -28, 14, 4, 9, 40, 1), WHITE, 1.2, function() L('-12,-28 12,-28', 'd8d0e0', .6) end)
end

local function bell(x, y) P(O(x, y, 3.2), GOLD, 1, function() F(O(x - 1, y - 1, 1), WHITE, .8) end) end
-- The three-horned cap, each horn drooping to a bell.
function look.hat(s)
  parts.locks(s, '-18,-12,0 20,-12,12 21,4,-12 15,-4,8 8,-1,-10 4,-6,14 -6,-1,-6 -8,-4,8 -13,6,10 -16,0,0', nil, -6)
  T(0, -12, -6, function()
    P('-18,2,0 -20,-10 -30,-20 -42,-14,0 -30,-28 -14,-20 -6,-30 -4,-46,0 6,-30 14,-22 30,-32 40,-22,0 28,-18 20,-6 19,2,0', VIOLET, 3.4, function()
      F('-6,-30 -4,-46,0 6,-30 2,-16', JGOLD, .9)
      F('-42,-14,0 -30,-28 -14,-20 -20,-10', TEALJ, .9)
      L('-18,2 19,2', JGOLD, 3)
    end)
    bell(-43, -12)
    bell(-4, -48)
    bell(41, -20)
  end)
end
-- Two painted tear-drops under the eye.
function look.facepaint(s) F(leaf(16, 11, 16, 17, 40), '3a2ab0', .8) end

-- The bauble-stick: a little jester's head on a striped rod.
function look.w1(s)
  rod('0,10 0,-26', JGOLD, 2.6)
  for y = -22, 6, 7 do L({ { -1.3, y }, { 1.3, y - 3 } }, VIOLET, 1.2) end
  P(O(0, -32, 6), 'ffdfc6', 1.6, function() F(O(2, -32, 1), INK); F(O(-1.4, -30, 1.6, 1), 'ff8aa0', .6) end)
  P('-6,-35,0 -10,-44,0 -2,-38,0 0,-46,0 2,-38,0 10,-44,0 6,-35,0', TEALJ, 1.2)
end
-- A fan of juggling knives in the other hand.
function look.w2(s)
  for _, a in ipairs { -24, 0, 24 } do
    T(0, 0, a, function()
      rod('0,2 0,-5', '40293a', 2)
      P('-2,-5,0 -2.2,-18,0 0,-23,0 2.2,-18,0 2,-5,0', 'f4faff', 0, function() F(B(-4, -25, 4, 22), 'c0c8e0') end)
    end)
  end
end

local function flourish(i)
  return function()
    if i % 2 == 1 then smear(22, -48, 64, -40, 110, 12, TEALJ, .8) else smear(6, -40, 60, 70, 240, 9, JGOLD, .55) end
  end
end
local function confetti(x, y, r)
  return function()
    for k = 1, 10 do
      local a = k * 2.4
      F(B(x + math.cos(a) * r * (k % 3 + 1) / 3, y + math.sin(a) * r * (k % 4 + 1) / 4, 3, 2, .4), CONFETTI[k % 4 + 1])
    end
  end
end
local function sound(what) return 'Audio/Wexamond/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 440, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = flourish, sound = sound('attack') }
-- Juggler's knife: a gilded knife spun down the lane (the projectile carries the blow).
kit.skill1 = moves.cast { value = 1050, reach = { 224, 24 }, cd = 4, point = 1000, bullet = 'FlyKnife2', sound = sound('skill1'),
                          strike = { fa = { 110, 100 }, w2 = 90 }, burst = function() T(44, -50, 90, function() P('-2,6,0 -2.4,-10,0 0,-16,0 2.4,-10,0 2,6,0', JGOLD, .8); rod('0,6 0,12', '40293a', 2) end); smear(30, 36, 86, -20, 20, 5, JGOLD, 1) end }
-- Tumbling kick: a cartwheel into the foe that knocks him reeling.
kit.skill2 = moves.dash { value = 1280, reach = { 48, 32 }, cd = 6, point = 1200, distance = 48, hit = 'bc_hit', sound = sound('skill2'),
                          strike = { rot = 40, lift = 12 }, trail = confetti(-30, -30, 16), smear = flourish(2) }
-- Vanishing act: a puff of confetti, and he is gone for four seconds.
kit.skill3 = moves.buff { kind = 'stBuff', length = 4, cd = 8, point = 1300, sound = sound('skill3'),
                          gather = confetti(0, -40, 24), burst = function() F(puff(0, -30, 30, 30, 9, 30, 4), 'f0e8ff', .7); confetti(0, -40, 30)() end }
-- Knife fan: four flourishes of the bauble and a fan of knives to close.
kit.skill4 = moves.ultimate { value = 3140, reach = { 64, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'c_hit',
                              sound = sound('ult'), smear = flourish, events = { { 'setBullet', 'FlyKnife2' } },
                              gather = function() glow(0, -60, 30, JGOLD, .7) end, finish = function() twinkle(60, -40, 10, JGOLD) end }
-- Jack-in-the-box: a gaudy box springs open at the foe's feet and throws him high.
kit.skill5 = moves.cast { value = 4190, reach = { 96, 32 }, ultimate = true, cd = 40, point = 3800, hit = 'f_hit', sound = sound('ult2'),
                          gather = function() glow(0, -60, 40, TEALJ, .7) end,
                          burst = function()
                            T(50, 0, 0, 1.6, function()
                              P(B(-11, -20, 22, 20, 2), VIOLET, 1.6, function() F('-11,-20,0 11,-20,0 0,-4,0', JGOLD) end)
                              P('-11,-20,0 -22,-30,0 -14,-34,0 -4,-20,0', TEALJ, 1.2)
                              rod('0,-20 3,-28 -3,-34 2,-42', STEEL, 1.6)
                              P(O(1, -50, 8), 'ffdfc6', 1.4, function() F(O(4, -51, 1.2), INK); F(O(6, -46, 2, 1.4), 'e0306c') end)
                              P('-7,-55,0 -14,-64,0 -3,-58,0 1,-68,0 4,-58,0 14,-63,0 8,-55,0', VIOLET, 1.2)
                            end)
                            confetti(50, -70, 36)()
                          end }

fighter 'Wexamond' { hp = 11400, height = 64, speed = 224, look = look, kit = kit }
