-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- TazmelNew: a young wanderer in a sky-blue short coat under a wide pointed
-- reed hat, a hooked knife in each hand. Its shadow steps out to duel
-- beside it, and in a whirl of wind it cuts three times as fast.
local parts = require 'parts'
local moves = require 'moves'

local SKY, REED, WIND, NIGHT = '3a8ad8', 'd8c070', 'c8f0ff', '2a2a48'

local look = {
  bg = '3a8ad8',
  skin = 'ffd2ad', top = SKY, sleeve = '2a6ab8', pants = NIGHT, boot = '2a2030', cuff = REED, glove = '2a2030',
  hair = 'ff7a3c', iris = '3aa0e8', mouth = 'smirk', glare = .3, lash = true, bw = .86, aw = .9, leg = 1.14, tall = .96,
  idle = { na = { -46, -26 }, w1 = -40, fa = { 46, 100 }, w2 = 40, lean = 10 },
}

-- The short coat's split tails.
function look.back(s)
  parts.edged(flow('-8,-28,0 8,-28,0 6,4,0 -2,12,0 -8,4 -14,12,0 -16,-4', 0, -28, 1.2), '2a6ab8', REED, 2)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 12,8,8 -13,8,6', SKY, REED, 2, 1.4)
  parts.belt(NIGHT, REED)
end

function look.trim(s) L('-2,-27 -2,-5', REED, 1.6) end

-- Red hair under a wide, pointed reed hat.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-5,6 8,3,-10 3,-7,10 -8,0,0 -9,-3,8 -14,14,14', nil, -8)
  P('-36,-8,0 0,-34,0 36,-8,0 20,-6 -20,-6', REED, 2.4, function()
    L('-26,-10 0,-30 26,-10', mix(REED, INK, .3), 1)
  end)
end

-- The hooked knives.
local function knife()
  rod('0,5 0,-4', '40293a', 2.4)
  P('-2.4,-4,0 -2.6,-22,0 4,-30,0 2.6,-22,0 2.4,-4,0', 'f4faff', 0, function() F(B(-4, -30, 4, 28), '93a9d0') end)
end
function look.w1(s) knife() end
function look.w2(s) knife() end

local gale = parts.grown(look, 1.1, { top = '5ab0ff', sleeve = '3a8ad8', cuff = WIND, iris = WIND },
  function(s) glow(0, -20, 20, WIND, .35) end)

local function cuts(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -50, 76, -40, 120, 16, colour, .8) else smear(0, -40, 66, 80, 250, 10, colour, .5) end
    end
  end
end
local function gust(x) return function() glow(x, -40, 36, WIND, .6); twinkle(x, -50, 12, 'ffffff') end end
local function sound(what) return 'Audio/TazmelNew/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 300, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = cuts(WIND), sound = sound('attack') }
-- Hook step: a dart forward, both knives crossed.
kit.skill1 = moves.dash { value = 1000, reach = { 96, 32 }, distance = 110, cd = 8, point = 1100, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-60, 46, 86, -20, 20, 12, WIND, 1) end, smear = cuts(WIND)(1) }
-- Thrown hook: a knife spun far down the lane on its cord.
kit.skill2 = moves.cast { value = 1100, reach = { 288, 20 }, cd = 9, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = function() P(star(70, -50, 8, 3), 'f4faff', 1.2); L('20,-50 64,-50', REED, 1) end }
-- Whirlwind: a spinning sweep of both knives.
kit.skill3 = moves.spin { value = 1200, reach = { 64, 32 }, cd = 11, point = 1300, hit = 'n_hit', turns = 3, sound = sound('skill3'),
                          smear = function() return function() smear(0, -40, 60, 0, 360, 10, WIND, .6) end end }
-- Gale dance: ten seconds in a whirl of wind; every blow is a whirlwind.
kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 10, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(WIND), gather = function() glow(0, -60, 30, WIND, .6) end, burst = gust(0) }
-- Shadow duel: a cutting wind far down the lane, and the wanderer's shadow steps out to duel for 12 s.
kit.skill5 = moves.cast { value = 3200, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'o_hit', clone = 12,
                          sound = sound('ult2'), gather = function() glow(0, -60, 40, NIGHT, .7) end,
                          burst = function() smear(20, -40, 80, -20, 40, 30, WIND, .8); gust(40)() end }
-- Gale dance's idle (17), walk (18), whirlwind attack (19) and collapse (16).
moves.form(kit, gale, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(WIND, .8),
  attack = moves.spin { value = 960, reach = { 64, 32 }, hit = 'n_hit', turns = 2, sound = sound('attack'),
                        smear = function() return function() smear(0, -40, 60, 0, 360, 10, WIND, .6) end end },
  record = { type = 'n_hit', value = 960, reach = { 64, 32 } },
})

fighter 'TazmelNew' { hp = 9900, height = 60, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }
