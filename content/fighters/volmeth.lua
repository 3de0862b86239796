-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Volmeth: a volcano warden in soot-black plate with an obsidian tower
-- shield and a flanged mace whose head glows like a coal. Its slow heavy
-- form: a molten colossus, cracks of lava across the plates and a crown of
-- flame; when the heat is spent it slumps down in a heap of cinders.
local parts = require 'parts'
local moves = require 'moves'

local SOOT, LAVA, EMBER = '3a3036', 'ff6a20', 'ffc040'

local look = {
  bg = 'b0402a',
  skin = 'e0a070', top = SOOT, sleeve = SOOT, pants = '2a2228', boot = '2a2228', cuff = LAVA, glove = '4a3a40', bracer = '5a4a50',
  hair = '1e1418', iris = 'ff8030', mouth = 'flat', glare = .85, bw = 1.45, aw = 1.25, leg = .88, fist = 1.2, shield = true,
  idle = { na = { -40, -40 }, w1 = 0, fa = { 40, 70 }, w2 = 0, lean = 5 },
}

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,12,8 -15,12,6', SOOT, LAVA, 2.2, 1.6)
  parts.belt('1e1418', EMBER)
end

function look.trim(s) L('-8,-24 -2,-16 4,-20 10,-10', LAVA, 1.2) end

function look.shoulder(s)
  P('-9,4,0 -8,-6 0,-9 8,-5 8,4,10', '5a4a50', 2.2, function() L('-9,4,-10 8,4,0', LAVA, 2) end)
end

-- A closed helm with a slit and two short horns of obsidian.
function look.hat(s)
  P('-21,14,0 -22,-6 -14,-22 2,-26 16,-20 21,-4 20,14,0 8,12 8,2 -8,2 -10,14', '4a3a40', 3.6, function()
    F(leaf(0, -22, 14, -16, 20), 'ffffff', .2)
    F(B(-4, -6, 24, 4, 1), INK)
    F(B(0, -5.4, 16, 2.4, 1), s.iris, .9)
  end)
  P('-14,-18,0 -22,-34,0 -8,-22', '2a2228', 1.6)
  P('12,-20,0 16,-36,0 4,-24', '2a2228', 1.6)
end

function look.w1(s)
  rod('0,12 0,-34', '2a2228', 3.2)
  P(O(0, -42, 10), '5a4a50', 2.4, function() F(O(0, -42, 6), LAVA, .9); F(O(-2, -44, 2.4), EMBER) end)
  for k = 0, 3 do
    local a = k * math.pi / 2
    P(string.format('%g,%g,0 %g,%g,0 %g,%g,0', math.cos(a) * 8, -42 + math.sin(a) * 8, math.cos(a) * 15, -42 + math.sin(a) * 15,
                    math.cos(a + .5) * 8, -42 + math.sin(a + .5) * 8), '2a2228', 1)
  end
  shine(0, -42, 20, LAVA, .6)
end

function look.w2(s)
  local q = '-12,-16,0 12,-16,0 12,16,0 -12,16,0'
  P(q, '2a2230', 2.4, function()
    F(B(-12, -16, 10, 32), 'ffffff', .12)
    L('-8,-10 -2,0 -6,8 2,14', LAVA, 1.4)
    L(q, INK, 5, .7, true)
  end)
end

local molten = parts.grown(look, 1.3, { top = '5a2a20', sleeve = '5a2a20', cuff = EMBER, bracer = LAVA, iris = EMBER },
  function(s)
    for k = -2, 2 do glow(k * 9, -30 - (2 - math.abs(k)) * 4, 9, k % 2 == 0 and LAVA or EMBER, .9) end
  end,
  function(s) glow(0, -20, 44, LAVA, .45) end)
molten.trim = function(s) L('-10,-26 -4,-14 2,-20 10,-6', EMBER, 2.4); L('-10,-8 -2,-2', LAVA, 2) end

local function crush(i)
  return function()
    if i % 2 == 1 then smear(20, -56, 84, -50, 110, 26, LAVA, .85) else smear(0, -40, 76, 70, 250, 12, EMBER, .6) end
  end
end
local function eruption(x)
  return function()
    for k = 0, 2 do glow(x + k * 16, -14 - k * 8, 16, k == 1 and EMBER or LAVA, .85) end
    spark(x + 16, -30, 18, EMBER, 8)
  end
end
local function sound(what) return 'Audio/Volmeth/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 430, reach = { 40, 24 }, hits = { 'n_hit', 'c_hit' }, smear = crush, sound = sound('attack') }
-- Shield wall: a charge behind the shield that bowls the foe over.
kit.skill1 = moves.dash { value = 1300, reach = { 60, 32 }, cd = 14, point = 1200, distance = 96, hit = 'b_hit', sound = sound('skill1'),
                          trail = function() dust(-40, 0, 1.2) end, smear = crush(2) }
-- Cinder burst: a burning slam that leaves the foe smouldering.
kit.skill2 = moves.launcher { value = 1000, reach = { 60, 32 }, cd = 17, point = 1300, hit = 'ob_hit', sound = sound('skill2'),
                              smear = function() smear(20, -50, 64, 180, 330, 24, LAVA, .9); eruption(30)() end }
-- Fissure: the mace driven down, fire bursting from the ground ahead.
kit.skill3 = moves.cast { value = 1500, reach = { 64, 32 }, cd = 20, point = 1400, hit = 'f_hit', sound = sound('skill3'),
                          windup = { w1 = 160 }, strike = { w1 = 100, lean = 24 }, burst = eruption(30) }
-- Heart of the mountain: the slow heavy form.
kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 12, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(LAVA, 1.2), gather = function() glow(0, -50, 40, LAVA, .7) end,
                          burst = function() glow(0, -60, 90, EMBER, .6); eruption(-24)() end }
-- Caldera: three blows and the ground beneath the foe erupts.
kit.skill5 = moves.ultimate { value = 3800, reach = { 56, 32 }, cd = 40, point = 4000, blows = 3, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = crush, gather = function() glow(0, -90, 40, EMBER, .7) end,
                              finish = eruption(20) }

-- The colossus: idle (17), walk (18), a slam that reaches 128 across (19) and its slump into cinders (16).
moves.form(kit, molten, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(LAVA, 1.2),
  attack = moves.cast { value = 560, reach = { 128, 64 }, hit = 'c_hit', sound = sound('skill3'), burst = eruption(40),
                        windup = { w1 = 170 }, strike = { w1 = 90, lean = 26 } },
  record = { type = 'c_hit', value = 560, reach = { 128, 64 } },
})
kit.extra2.beats[#kit.extra2.beats].post = function() for k = 0, 4 do glow(-40 + k * 18, -6, 10, k % 2 == 0 and LAVA or '5a4a50', .8) end end

fighter 'Volmeth' { hp = 11200, height = 66, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }
