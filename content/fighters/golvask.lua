-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Golvask: a raider of the frozen fjords under a wolf-fur hood with two
-- short horns, long red braids, a studded leather jerkin and a broad
-- bearded axe in each hand. Its heavy-hitting form: the rime-rage, the body
-- swollen and blue with frost, a crown of ice over the hood, breath smoking;
-- it lasts one round of great chops.
local parts = require 'parts'
local moves = require 'moves'

local FUR, LEATHER, RIME = 'b8a890', '6a4028', '9ae8ff'

local look = {
  bg = '4a7aa8',
  skin = 'f0c8a8', top = LEATHER, sleeve = 'f0c8a8', pants = '3a4a5a', boot = '5a4030', cuff = FUR, glove = '5a4030',
  bracer = STEEL, hair = 'd04a20', iris = '4a9ae0', mouth = 'grin', glare = .8, bw = 1.4, aw = 1.3, leg = .92, fist = 1.4,
  idle = { na = { -30, -80 }, w1 = -10, fa = { 40, 90 }, w2 = 10, lean = 8, head = 4 },
}

-- The wolf pelt hanging down the back.
function look.back(s) parts.cape(FUR, 'e8dcc8', '-6,-28,0 8,-26,0 4,6,8 -8,10,-10 -20,8,-10 -28,0,0 -22,-10 -14,-22') end

function look.outfit(s)
  parts.edged('-12,-4,0 12,-4,6 13,12,8 -13,12,6', '3a4a5a', LEATHER, 1.6, 1.4)
  parts.belt(LEATHER, STEEL)
end

-- Studs on the jerkin.
function look.trim(s) for k = 0, 3 do F(O(-6 + (k % 2) * 10, -24 + k * 4.5, 1.4), STEEL) end end

-- The wolf hood with its horns, and the red braids.
function look.hat(s)
  P('-22,8,0 -24,-10 -16,-24 0,-30 16,-24 22,-12 22,2,0 14,-10 -2,-14 -14,-8', FUR, 3, function()
    F(leaf(-4, -26, 10, -22, 20), 'ffffff', .25)
    L('-14,-8 -2,-14 14,-10', 'e8dcc8', 1.6)
  end)
  P('-14,-22,0 -24,-34 -20,-22,0', 'f4ecd8', 1.2)
  P('10,-24,0 18,-38 20,-22,0', 'f4ecd8', 1.2)
  -- Two red braids falling from under the hood.
  for _, x in ipairs { -18, 18 } do
    P(string.format('%g,2,0 %g,2,0 %g,22 %g,24,0', x - 3, x + 3, x + 2, x - 1), s.hair, 1.2, function()
      L(string.format('%g,8 %g,10 %g,14 %g,16', x - 2, x + 2, x - 2, x + 2), mix(s.hair, INK, .3), .7)
    end)
  end
end
-- A bearded axe in each hand.
local function axe(big)
  return function(s)
    rod('0,10 0,-34', WOOD, 2.8)
    P(string.format('0,-34,0 %g,-44 %g,-20 4,-26,0', 14 * big, 16 * big), STEEL, 1.8, function()
      L(string.format('%g,-44 %g,-20', 14 * big, 16 * big), 'eef4ff', 2)
    end)
  end
end
look.w1 = axe(1)
look.w2 = axe(.85)

-- The rime-rage.
local rage = parts.grown(look, 1.22, { skin = 'b8d8f0', sleeve = 'b8d8f0', iris = 'e8ffff', hair = 'f0f8ff', cuff = 'f4ffff' },
  function(s)
    for k = -2, 2 do
      local x = k * 9
      P(poly(string.format('%d,-30 %d,%d %d,-30', x - 4, x, -44 - (2 - math.abs(k)) * 5, x + 4)), RIME, 1.2)
    end
  end,
  function(s) glow(0, -24, 40, RIME, .45) end)

local function chop(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -60, 56, -60, 80, 18, colour, .8) else smear(10, -44, 56, 90, 230, 14, 'eef4ff', .6) end
      spark(50, -30, 10, 'ffffff', 5)
    end
  end
end
local function sound(what) return 'Audio/Golvask/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 410, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = chop('d04a20'), sound = sound('attack') }
-- Skull-splitter: both axes brought up under the chin.
kit.skill1 = moves.launcher { value = 1300, reach = { 40, 32 }, cd = 8, point = 1200, hit = 'f_hit', sound = sound('skill1'),
                              smear = function() smear(20, -50, 56, 180, 330, 22, 'eef4ff', .9) end }
-- Thrown axe: one axe spins down the lane and knocks the foe flat.
kit.skill2 = moves.cast { value = 1300, reach = { 120, 24 }, cd = 10, point = 1300, hit = 'c_hit', sound = sound('skill2'),
                          strike = { na = { 100, 90 }, w1 = 90 },
                          burst = function() T(96, -36, 45, function() P('0,-10,0 12,-16 14,4 4,-2,0', STEEL, 1.2) end); smear(96, -36, 16, 0, 300, 4, 'eef4ff', .7) end }
-- Rime-rage: the heavy-hitting form, until its round of chops is spent.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 20, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(RIME), gather = function() glow(0, -60, 30, RIME, .7) end,
                          burst = function() glow(0, -60, 70, RIME, .6); spark(0, -60, 26, 'ffffff', 9) end }
-- Axe storm: a whirl of both axes, chop after chop.
kit.skill4 = moves.ultimate { value = 2700, reach = { 56, 24 }, cd = 30, point = 3000, blows = 6, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = chop('d04a20'), gather = function() glow(0, -70, 30, 'd04a20', .6) end,
                              finish = function() spark(60, -40, 24, 'eef4ff', 9) end }
-- Avalanche: it leaps and brings both axes down with the mountain behind them.
kit.skill5 = moves.cast { value = 3900, reach = { 104, 40 }, cd = 40, point = 4000, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          windup = { lift = 30, air = true, na = { 170, 160 }, fa = { 170, 160 } }, gather = function() glow(0, -90, 40, RIME, .6) end,
                          burst = function() dust(40, 0, 2); dust(80, 0, 1.6); smear(40, -60, 70, -70, 30, 26, RIME, .9) end }

-- The rage's idle (17), walk (18) and normal attack (19): five great chops, the last ending the form.
moves.form(kit, rage, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = function() glow(0, -30, 40, RIME, .35) end,
  attack = moves.combo { value = 560, reach = { 40, 48 }, hits = { 'c_hit', 'n_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = chop(RIME),
                         sound = sound('attack'), last = { moves.RESUME } },
  record = { type = 'n_hit', value = 560, reach = { 40, 48 } },
})

fighter 'Golvask' { hp = 11900, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
