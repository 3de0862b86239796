-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Kestrovan: an ember knight in a crimson tabard and a blackened sallet
-- crowned with a crest of flame, swinging a wavy two-handed flame blade.
-- He brands himself as the foe's mark (creeps and summons turn on him, and
-- he answers each blow he takes) or sets into a smouldering iron-ash guard.
-- His pyre wakes him as ImmortalKestrovan: taller, the armour gilded and
-- white-hot, wings of fire on his back and a fire spirit at his shoulder.
local parts = require 'parts'
local moves = require 'moves'

local CRIMSON, EMBER, FLAME, ASH, HOT = 'b8283a', 'ff8a2a', 'ffd060', '3a3440', 'fff4d0'

local look = {
  bg = 'b8283a',
  skin = 'f0c8a0', top = CRIMSON, sleeve = '8a1e2c', pants = ASH, boot = '2a2430', cuff = EMBER, bracer = STEEL,
  glove = '2a2430', hair = '2a1c24', iris = 'ff9a30', mouth = 'flat', glare = .7, bw = 1.08, aw = 1.05, leg = 1.1,
  tall = 1.06, helm = ASH, plate = '6a6478',
  idle = { na = { -40, -30 }, w1 = -6, fa = { 40, 90 }, w2 = 20, lean = 5 },
}

-- A short crimson cape with an ember hem.
function look.back(s) parts.cape('7a1a28', EMBER, '-6,-28,0 8,-26,0 6,10,12 -9,14,-14 -20,12,-14 -30,6,0 -24,-6 -17,-20') end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 13,14,8 -14,14,6', s.top, s.cuff, 2.4, 1.6)
  parts.belt('2a2430', GOLD)
end

-- A steel breastplate with a glowing seam.
function look.trim(s)
  P('-9,-26,0 9,-26,0 8,-9,0 -8,-9,0', s.plate, 1.4, function() L('0,-24 0,-11', s.cuff, 1.2) end)
end

function look.shoulder(s) P('-9,4,0 -8,-5 0,-8 7,-4 7,4,10', s.plate, 2, function() L('-9,4,-10 7,4,0', s.cuff, 2) end) end

-- The blackened sallet, open at the face, with its crest of flame.
local function crest(big)
  local k = big or 1
  P(string.format('-6,-22,0 %g,%g %g,%g %g,%g -2,%g 2,%g,0 6,%g %g,%g %g,%g 8,-22,0',
                  -14 * k, -34 * k, -8 * k, -33 * k, -10 * k, -48 * k, -38 * k, -56 * k, -38 * k, 13 * k, -46 * k, 10 * k, -32 * k),
    EMBER, 1.6, function()
      F(string.format('-2,-24,0 -4,%g 0,%g 3,%g 5,-24,0', -36 * k, -46 * k, -36 * k), FLAME, .9)
    end, { lit = 1 })
end
function look.hat(s)
  crest()
  P('-21,10,0 -22,-8 -14,-22 2,-26 16,-21 21,-8,-6 -8,-8,-6 -8,8,10', s.helm, 3.4, function()
    F(leaf(0, -22, 14, -16, 20), 'ffffff', .25)
    L('-21,-6,0 21,-8,0', GOLD, 2.4)
  end)
end

-- The wavy flame blade.
local function blade(edge, core)
  rod('0,9 0,-6', '3a2418', 3)
  P('-4,-8,0 -5.4,-20 -2.4,-30 -5.4,-42 -2.4,-54 0,-68,0 2.4,-54 5.4,-42 2.4,-30 5.4,-20 4,-8,0', edge, .8,
    function() L('0,-10 0,-60', core, 1.3, .8) end)
  P('-11,-9,-14 11,-9,20 8,-4,0 -8,-4,20', GOLD, 1.4)
  P(O(0, 11, 3), GOLD, 1)
end
function look.w1(s) blade('f0f4ff', EMBER) end
function look.w2(s) P(O(0, 0, 4.4), s.glove, 1.4) end

-- Iron-ash guard: the armour gone dark as cooling iron, the seams glowing like coals.
local guard = parts.grown(look, 1.1, { top = '4a2a30', sleeve = '3a2028', pants = '2a2430', cuff = FLAME, iris = FLAME, plate = '3a3440' },
  function(s) F(O(0, -6, 12, 4), EMBER, .35) end,
  function(s) glow(0, -24, 34, EMBER, .35) end)

local function cleave(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -54, 84, -40, 124, 22, colour, .8) else smear(4, -40, 76, 80, 250, 12, colour, .55) end
    end
  end
end
local function blaze(x, colour)
  return function() glow(x, -40, 44, colour, .7); spark(x, -50, 18, HOT, 8) end
end
local function brand(colour)
  return function()
    glow(0, -40, 36, colour, .5)
    P(star(0, -44, 9, 4), colour, 1.2, nil, { lit = 1.2 })
  end
end
-- The guard's sign: a shield outline of embers round the chest.
local function guardSign(colour)
  return function()
    glow(0, -40, 44, colour, .55)
    L('-16,-60,0 16,-60,0 16,-38 0,-20,0 -16,-38', colour, 3, .9, true)
    spark(0, -44, 14, HOT, 6)
  end
end
-- The brand's sign: a great star of fire on the breast.
local function brandSign(colour)
  return function()
    glow(0, -44, 40, colour, .6)
    P(star(0, -44, 18, 7), colour, 1.4, function() F(star(0, -44, 9, 3.6), 'ffffff', .8) end, { lit = 1.3 })
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end

-- The branded hurt: struck while marked, he takes the blow and answers it at once (his special attack 1 strikes).
local function counter(colour, snd, last)
  return {
    beats = {
      { pose = 'hurt', frames = 1, set = { flash = .3 }, pre = brand(colour) },
      { pose = 'windup', frames = 1, events = { { 'setSound', snd } } },
      { pose = 'strike', frames = 1, pre = function() smear(24, -52, 80, -42, 128, 24, colour, .85); spark(60, -44, 14, HOT, 6) end,
        events = { { 'setAttackBox', 'c_hit' }, { 'setDSound', 'Audio/Effect/hit_heavy.ogg' } } },
      { pose = 'follow', frames = 1, events = last },
    },
  }
end

local sound = sounds('Kestrovan')
local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 320, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = cleave(EMBER), sound = sound('attack') }
-- Cinder lunge: a rush along the lane, blade first, trailing sparks.
kit.skill1 = moves.dash { value = 1040, reach = { 96, 32 }, distance = 96, cd = 19, point = 1100, hit = 'c_hit', sound = sound('skill1'),
                          trail = function() smear(-60, -40, 50, -10, 10, 12, EMBER, .6); spark(-40, -30, 10, FLAME, 5) end,
                          smear = cleave(FLAME)(1) }
-- Iron-ash guard: ten seconds of smouldering armour (DEF +5000, no flinching); a heavy cleave, then he sags.
kit.skill2 = moves.buff { kind = 'cBuff', code = 18, length = 10, cd = 36, point = 1400, sound = sound('skill2'),
                          aura = parts.aura(EMBER), gather = function() glow(0, -40, 30, EMBER, .6) end, burst = guardSign(EMBER) }
-- Challenge brand: a sigil of fire on his breast for eight seconds; creeps and summons turn on him, hidden foes
-- are shown, and every blow he takes he answers.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 29, point = 1300, sound = sound('skill3'),
                          aura = brand(FLAME), gather = function() twinkle(0, -44, 10, FLAME) end, burst = brandSign(FLAME) }
-- Furnace rend: four burning cuts, and a row of flames bursts up ahead.
kit.skill4 = moves.ultimate { value = 2420, reach = { 48, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = cleave(FLAME), gather = function() glow(0, -70, 36, EMBER, .7) end,
                              finish = blaze(60, FLAME), events = { { 'setTrap', 'Velkhoma' } } }
-- Rebirth pyre: he drives the blade into the ground, a pillar of fire runs the lane, and he rises as ImmortalKestrovan.
kit.skill5 = moves.cast { value = 2770, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'o_hit', transform = true,
                          sound = sound('ult2'), gather = function() glow(0, -60, 44, FLAME, .7) end,
                          burst = function()
                            for x = 20, 110, 30 do glow(x, -30, 24, EMBER, .7) end
                            glow(0, -50, 70, FLAME, .6)
                          end }
-- The branded hurt (15).
kit.extra1 = counter(FLAME, sound('attack'))
-- The guard's idle (17, whose record is the answering blow), walk (18), heavy cleave (19, lending the normal attack
-- its kind and reach) and the sag when it cools (16).
moves.form(kit, guard, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(EMBER, .8),
  attack = moves.combo { type = 'b_hit', value = 450, reach = { 64, 32 }, hits = { 'c_hit', 'b_hit' }, smear = cleave(EMBER),
                         sound = sound('attack') },
  record = { type = 'c_hit', value = 480, reach = { 56, 32 } },
})
kit.extra2.beats[#kit.extra2.beats].post = function() dust(-10, 0, 1.2) end

fighter 'Kestrovan' { hp = 7200, height = 66, speed = 224, look = look, kit = kit, entries = { 15, 16, 17, 18, 19 } }

-- ImmortalKestrovan: the knight reborn from his pyre.
local immortal = parts.grown(look, 1.14, { top = 'e89a30', sleeve = 'c86a20', pants = '5a2a20', cuff = HOT, iris = HOT, bg = 'e07a20',
                                           bracer = GOLD, hair = 'ff8a2a', helm = 'd8a040', plate = 'f0d890' },
  function(s)
    crest(1.2)
    for k = -2, 2 do F(O(k * 8, -30 - (2 - math.abs(k)) * 3, 2.2), HOT, .9) end
  end,
  function(s)
    for _, w in ipairs { { -50, -58, 30 }, { -46, -16, 24 } } do
      P(leaf(-4, -24, w[1], w[2], w[3]), EMBER, 1.4, function()
        F(leaf(-6, -24, w[1] * .7, w[2] * .8, w[3] * .5), FLAME, .8)
      end, { cast = .4 })
    end
  end)
function immortal.w1(s) blade('fff4d0', 'ff5a20'); shine(0, -40, 18, FLAME, .5) end
-- The sun-forged guard: the same figure grown to a colossus of white-hot armour.
local colossus = parts.grown(immortal, 1.12, { top = 'ffc040', sleeve = 'e89a30', cuff = 'ffffff' }, nil,
  function(s) glow(0, -30, 44, FLAME, .45) end)

sound = sounds('ImmortalKestrovan')
local kit2 = moves.standard { death = sound('death') }
kit2.attack = moves.combo { value = 370, reach = { 52, 24 }, hits = { 'n_hit', 'c_hit', 'n_hit', 'c_hit' }, smear = cleave(FLAME), sound = sound('attack') }
-- Phoenix lunge: a burning rush that leaves a streak of fire.
kit2.skill1 = moves.dash { value = 1210, reach = { 96, 32 }, distance = 112, cd = 19, point = 1300, hit = 'c_hit', sound = sound('skill1'),
                           trail = function() smear(-70, -40, 60, -10, 10, 16, FLAME, .7) end, smear = cleave(HOT)(1) }
-- Sun-forged guard: ten slow, unshakable seconds with a fire spirit at his shoulder that strikes with him.
kit2.skill2 = moves.buff { kind = 'cBuff', code = 18, length = 10, cd = 36, point = 1500, sound = sound('skill2'),
                           events = { { 'setMon', 'KestrovanBroskavel' } }, aura = parts.aura(FLAME, 1.1),
                           gather = function() glow(0, -40, 34, FLAME, .6) end, burst = guardSign(HOT) }
-- Phoenix brand: the mark of the first form, burning brighter; the first blow he takes he answers and the brand is spent.
kit2.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 8, cd = 29, point = 1400, sound = sound('skill3'),
                           aura = brand(HOT), gather = function() twinkle(0, -44, 12, HOT) end, burst = brandSign(HOT) }
-- Ring of embers: five pillars of flame burst up round his foe, wherever it stands.
kit2.skill4 = moves.cast { value = 2250, reach = { 288, 40 }, ultimate = true, cd = 30, point = 3000, hit = 'ob_hit', sound = sound('ult'),
                           events = { { 'setTrap', 'Velkhoma' } }, gather = function() glow(0, -70, 40, FLAME, .7) end,
                           burst = function() glow(60, -20, 40, EMBER, .6); spark(60, -30, 20, HOT, 8) end }
-- Ashes of the sun: a storm of white-hot cuts and a blow that splits the ground.
kit2.skill5 = moves.ultimate { value = 3290, reach = { 64, 32 }, cd = 40, point = 4000, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                               sound = sound('ult2'), smear = cleave(HOT), gather = function() glow(0, -90, 50, FLAME, .7) end,
                               finish = function() blaze(70, HOT)(); dust(70, 0, 2) end }
-- The branded hurt (17): the answering blow, then the brand is spent.
kit2.special1 = counter(HOT, sound('attack'), { moves.RESUME })
kit2.special1.data = { type = 'c_hit', value = 700, reach = { 56, 32 } }
-- The guard's idle (16), slow walk (19), vast cleave (18, 156 across) and the fall when it cools (15).
moves.form(kit2, colossus, { idle = 'extra2', walk = 'special3', attack = 'special2', knockdown = 'extra1' }, {
  aura = parts.aura(FLAME, 1.1),
  -- The fire spirit at his shoulder strikes with the cleave (it answers only a normal attack).
  attack = moves.cast { value = 940, reach = { 156, 64 }, hit = 'b_hit', sound = sound('skill2'), events = { { 'setMonAttack', '1' } },
                        gather = function() glow(20, -70, 30, FLAME, .6) end,
                        burst = function() smear(20, -40, 130, -50, 60, 30, FLAME, .85); blaze(90, HOT)() end },
  record = { type = 'b_hit', value = 940, reach = { 156, 64 } },
})
kit2.extra1.beats[#kit2.extra1.beats].post = function() dust(-10, 0, 1.4) end

fighter 'ImmortalKestrovan' { hp = 7700, height = 72, speed = 224, look = immortal, kit = kit2, entries = { 15, 16, 17, 18, 19 } }
