-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Dravenor: a drake knight in green-bronze scale armour, a horned helm with
-- a crest of fins, and a heavy halberd. When he calls up the drake's shell
-- he swells into a walking fortress of scales: slow, but every sweep of the
-- halberd hits wide, until the last one sheds the shell again.
local parts = require 'parts'
local moves = require 'moves'

local SCALE, BRONZE, FIN = '3a7a5a', 'c8943a', 'e85a3a'

local look = {
  bg = '3a8a6a',
  skin = 'd8a880', top = SCALE, sleeve = '2a6a4a', pants = '2a3a30', boot = '4a3a28', cuff = BRONZE, bracer = BRONZE,
  glove = '4a3a28', hair = '2a1a10', iris = 'e8b030', mouth = 'flat', glare = .7, bw = 1.16, aw = 1.1, leg = .96,
  shield = false, front2 = true,
  idle = { na = { -44, -28 }, w1 = -16, fa = { 36, 72 }, w2 = 6, lean = 4 },
}

-- The scale coat: rows of bronze-edged scales.
function look.outfit(s)
  P('-11,-4,0 11,-4,6 13,16,8 -13,16,6', SCALE, 2.6, function()
    for r = 0, 3 do
      for k = -2, 2 do F(O(k * 5 + (r % 2) * 2.5, -1 + r * 4.5, 2.6, 2), mix(SCALE, BRONZE, .35), .9) end
    end
  end)
  parts.belt('2a1a10', BRONZE)
end

function look.trim(s) L('-10,-14,-6 4,-12,-4 11,-15,0', '1a4a30', .9) end

function look.shoulder(s)
  P('-9,4,0 -7,-4 0,-7 6,-3 7,4,14', SCALE, 2, function() L('-9,4 7,4', BRONZE, 2.4) end)
end

-- The horned helm with its crest of fins.
function look.hat(s)
  P('-21,13,0 -22,-6 -15,-21 1,-25 16,-20 21,-9,-6 -9,-7,-6 -8,9,10 -5,15,8', SCALE, 3.4, function()
    L('-15,-21 1,-25 16,-20', BRONZE, 2)
  end)
  P('-12,-22,0 -20,-36 -4,-26 0,-40 6,-25 14,-34 12,-20', FIN, 1.6)
  for _, x in ipairs { -18, 18 } do P(string.format('%g,-12,0 %g,-24 %g,-14,0', x, x + (x > 0 and 6 or -6), x + (x > 0 and -2 or 2)), 'e8dcc0', 1.2) end
end

-- The halberd: an axe head and a spike on a long haft.
function look.w1(s)
  rod('0,30 0,-44', WOOD, 3.2)
  P('0,-44,0 0,-60,0 2,-44,0', 'e8eef8', 1)
  P('1,-42,0 16,-50 18,-32 1,-34,0', 'dfe6f0', 1.6, function() F(B(1, -52, 17, 20), 'a8b4cc', .6) end)
  P(O(0, -34, 3), BRONZE, 1)
end

function look.w2(s) P(O(0, 0, 4.6), s.glove, 1.4) end

-- The drake's shell: the same knight built huge, his scales turned to
-- stone-green plate and a frill of fins standing from his back.
local shell = parts.grown(look, 1.3, { top = '2a6a3a', sleeve = '2a5a3a', cuff = FIN, iris = 'ff7030' }, nil, function(s)
  for k = 0, 3 do P(leaf(-6, -24 + k * 8, -26 - k * 2, -34 + k * 10, 30), FIN, 1.4, nil, { cast = .4 }) end
end)

local function sweep(i)
  return function()
    if i % 2 == 1 then smear(24, -56, 90, -40, 120, 26, BRONZE, .8) else smear(0, -40, 86, 80, 260, 14, BRONZE, .5) end
  end
end
local function sound(what) return 'Audio/Dravenor/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 440, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = sweep, sound = sound('attack') }
-- Hook and drag: the axe head catches the foe at arm's length.
kit.skill1 = moves.launcher { value = 1400, reach = { 64, 32 }, cd = 9, point = 1200, hit = 'f_hit', sound = sound('skill1'),
                              smear = function() smear(20, -50, 70, 120, -20, 22, BRONZE, .9) end }
-- Drake charge: he lowers the halberd and runs the foe down.
kit.skill2 = moves.dash { value = 1400, reach = { 96, 32 }, cd = 11, point = 1300, distance = 140, hit = 'c_hit', sound = sound('skill2'),
                          trail = function() dust(-40, 0, 1.4) end, smear = sweep(1) }
-- Drake's shell: he turns into a fortress of scales until his last sweep sheds it.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 14, cd = 22, point = 1600, sound = sound('skill3'),
                          aura = parts.aura(FIN, 1.1), gather = function() glow(0, -50, 40, SCALE, .6) end,
                          burst = function() glow(0, -50, 80, FIN, .5); dust(0, 0, 2) end }
-- Tail of the drake: a spinning sweep of the halberd all round.
kit.skill4 = moves.spin { value = 1100, reach = { 64, 32 }, cd = 30, point = 3000, turns = 4, hit = 'o_hit', sound = sound('ult'),
                          smear = function(i) return function() smear(0, -40, 70, i * 90, i * 90 + 220, 20, BRONZE, .7) end end }
kit.skill4.beats[1].events = { { 'setOugis', '' } }
-- Dragonfall: a flurry of cuts, and the halberd comes down like a falling drake.
kit.skill5 = moves.ultimate { value = 3800, reach = { 64, 32 }, cd = 40, point = 4000, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = sweep, gather = function() glow(0, -90, 40, FIN, .7) end,
                              finish = function() smear(20, -10, 100, 180, 360, 30, FIN, .9); dust(60, 0, 2.2) end }

-- The shell's idle (17), its slow march (18), and its wide sweeps (19), whose last one sheds the shell.
moves.form(kit, shell, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(FIN, 1.1),
  attack = moves.combo { value = 660, reach = { 32, 48 }, hits = { 'c_hit', 'n_hit', 'b_hit' }, smear = sweep, sound = sound('attack'),
                         last = { moves.RESUME } },
  record = { type = 'c_hit', value = 660, reach = { 32, 48 } },
})

fighter 'Dravenor' { hp = 13400, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
