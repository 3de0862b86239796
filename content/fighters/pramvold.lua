-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Pramvold: a bare-armed temple brawler with a shaven head, a topknot, a
-- prayer sash and two iron knuckle-rings. Its heavy-hitting form: the body
-- swollen with power, the skin bronzed and veined with gold light, a halo
-- of fists over the head. The form lasts one storm of blows.
local parts = require 'parts'
local moves = require 'moves'

local SASH, IRON, BRONZE = 'e84a2a', '6a6a7a', 'ffb030'

local look = {
  bg = 'd8702a',
  skin = 'd99560', top = 'd99560', sleeve = 'd99560', pants = 'f2e6d0', boot = '6a3424', cuff = SASH, glove = IRON,
  bracer = IRON, hair = '2a1c24', iris = 'c8781e', mouth = 'grin', glare = .8, bw = 1.25, aw = 1.35, leg = .94, fist = 1.45,
  ear = 1,
  idle = { na = { -20, -90 }, w1 = 0, fa = { 30, 100 }, w2 = 0, lean = 10, head = 4 },
}

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,14,8 -15,14,6', 'f2e6d0', SASH, 2.6, 1.6)
  parts.belt(SASH, false, -6, 5)
  P(flow('-8,-2,0 -6,12 -10,24,0 -2,14 0,-2', 0, 0, .6), SASH, 1.8)
end

-- A prayer sash across the chest, beads along it.
function look.trim(s)
  L('-10,-26 10,-6', SASH, 4)
  for k = 0, 4 do F(O(-8 + k * 4.2, -24 + k * 4.2, 1.5), 'f2e0b0') end
end

-- A shaven head with a tall topknot.
function look.hat(s)
  P('-4,-22,0 -6,-34 0,-42 6,-34 4,-22,0', s.hair, 2.2, function() L('-5,-26 5,-26', GOLD, 2.4) end)
  F('-20,-6 -16,-4 -18,6', s.hair, .6)
end

-- The knuckle-rings.
function look.w1(s) P(O(0, -2, 6.4, 5), IRON, 2, function() L('-5,-5 5,-5', 'eef0ff', 1.4) end) end
function look.w2(s) P(O(0, -2, 6, 4.6), IRON, 2) end

-- The heavy-hitting form.
local swollen = parts.grown(look, 1.22, { skin = 'e8a050', top = 'e8a050', sleeve = 'e8a050', iris = 'fff0a0', cuff = BRONZE },
  function(s)
    -- The halo's ring of light, so the fists read as one crown and not loose beads.
    glow(0, -46, 24, BRONZE, .35)
    L('-26,-36 -11,-45 0,-50 11,-45 26,-36', 'fff0a0', 1.4, .75)
    for k = -2, 2 do
      P(O(k * 11, -40 - (2 - math.abs(k)) * 5, 4.4), BRONZE, 1.2, function() F(O(k * 11, -41 - (2 - math.abs(k)) * 5, 2), 'fff4c0') end)
    end
  end,
  function(s) glow(0, -24, 40, BRONZE, .45) end)

local function blow(i)
  return function()
    if i % 2 == 1 then smear(24, -44, 50, -30, 90, 18, BRONZE, .8) else smear(10, -60, 60, 110, 200, 16, BRONZE, .6) end
    spark(56, -40, 12, 'fff0c0', 6)
  end
end
local function sound(what) return 'Audio/Pramvold/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = blow, sound = sound('attack') }
-- Rising palm: an upward strike that lifts the foe.
kit.skill1 = moves.launcher { value = 1400, reach = { 40, 32 }, cd = 7, point = 1200, hit = 'f_hit', sound = sound('skill1'),
                              smear = function() smear(20, -50, 50, 180, 320, 22, BRONZE, .9) end }
-- Flying knee: a leap across the gap, knee first.
kit.skill2 = moves.dash { value = 1300, reach = { 128, 32 }, cd = 8, point = 1300, distance = 170, hit = 'c_hit', sound = sound('skill2'),
                          trail = function() dust(-40, 0, 1) end, smear = blow(1) }
-- Thousand-fist prayer: the heavy-hitting form, until its storm of blows is spent.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 15, point = 1500, sound = sound('skill3'),
                          aura = parts.aura(BRONZE), gather = function() glow(0, -60, 30, BRONZE, .7) end,
                          burst = function() glow(0, -60, 70, BRONZE, .6); spark(0, -60, 28, 'fff0c0', 9) end }
-- Hundred hands: a barrage of blows at arm's length.
kit.skill4 = moves.ultimate { value = 2600, reach = { 56, 24 }, cd = 30, point = 3000, blows = 6, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = blow, gather = function() glow(0, -70, 30, BRONZE, .7) end,
                              finish = function() spark(70, -40, 24, BRONZE, 9) end }
-- Temple bell: one palm that rings out across the lane.
kit.skill5 = moves.ultimate { value = 3900, reach = { 112, 40 }, cd = 40, point = 4000, blows = 2, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = blow, gather = function() glow(0, -90, 50, 'fff0c0', .7) end,
                              finish = function() glow(80, -40, 60, BRONZE, .8); smear(40, -40, 100, -60, 60, 30, 'fff0c0', .8) end }

-- The form's idle (17), walk (18) and normal attack (19): five heavy blows, and the last ends the form.
moves.form(kit, swollen, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(BRONZE),
  attack = moves.combo { value = 560, reach = { 40, 48 }, hits = { 'c_hit', 'n_hit', 'c_hit', 'n_hit', 'b_hit' }, smear = blow,
                         sound = sound('attack'), last = { moves.RESUME } },
  record = { type = 'n_hit', value = 560, reach = { 40, 48 } },
})

fighter 'Pramvold' { hp = 12600, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
