-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Bravolin: a red-bearded berserker under a bear's-head hood, a broad
-- double-bladed axe in both fists. Its heavy-hitting form: the bear's
-- fury, a bigger body, the hood's eyes and the axe's edge burning red.
-- The form is spent by one great cleaving combo.
local parts = require 'parts'
local moves = require 'moves'

local FUR, RAGE, BLADE = '6a4a34', 'ff3a2a', 'dfe8f8'

local look = {
  bg = 'a83a2a',
  skin = 'f0b488', top = '8a2a24', sleeve = '8a2a24', pants = '4a3a30', boot = '4a2a20', cuff = FUR, bracer = '9a8a70',
  glove = FUR, hair = 'd8481e', iris = '4aa0e0', mouth = 'grin', glare = .75, bw = 1.3, aw = 1.22, leg = .96, fist = 1.2,
  idle = { na = { -40, -50 }, w1 = -25, fa = { 50, 90 }, w2 = 20, lean = 8 },
}

function look.back(s) parts.cape(FUR, 'c8a880', '-8,-30,0 10,-28,0 8,16,8 -6,22,-10 -20,24,-10 -34,12,0 -26,-4 -18,-22') end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,12,8 -15,12,6', '8a2a24', 'c8a880', 2.4, 1.6)
  parts.belt('3a2418')
end

function look.trim(s) L('-10,-26 10,-4', '3a2418', 3.6); L('10,-26 -10,-4', '3a2418', 3.6) end

function look.face(s, ex)
  base_face(s, ex)
  P('-2,11,0 12,11,0 13,16 8,24,0 4,18 0,21,0 -2,15', s.hair, 1.6)
end

-- The bear's-head hood: ears, a snout over the brow, two glass eyes.
function look.hat(s)
  P('-22,16,0 -24,-4 -16,-22 0,-28 16,-22 23,-8,0 14,-10 -4,-10 -10,4', FUR, 3.4, function()
    F(leaf(0, -24, 14, -14, 20), 'ffffff', .2)
  end)
  P(O(-12, -24, 6), FUR, 2, function() F(O(-12, -24, 3), 'c89a78') end)
  P(O(10, -26, 6), FUR, 2, function() F(O(10, -26, 3), 'c89a78') end)
  P('6,-14,0 26,-12 28,-4,0 10,-4', '7a5a40', 2, function() F(O(26, -9, 2), INK) end)
  F(O(6, -18, 1.6), s.eyeGlow or 'ffd040')
end

-- The axe: a long haft with a blade each side.
function look.w1(s)
  rod('0,18 0,-46', WOOD, 3.2)
  for _, side in ipairs { -1, 1 } do
    P(string.format('0,-46,0 %d,-56 %d,-36,-10 %d,-26,0 0,-32,0', 16 * side, 22 * side, 14 * side), BLADE, 2, function()
      L(string.format('%d,-56 %d,-36', 16 * side, 22 * side), 'ffffff', 2)
    end)
  end
  P(B(-3, -40, 6, 8, 1), GOLD, 1)
end

function look.w2(s) P(O(0, 0, 5), s.glove, 1.6) end

local fury = parts.grown(look, 1.24, { top = 'b02a20', sleeve = 'b02a20', iris = 'ff6040', eyeGlow = RAGE, cuff = RAGE },
  function(s) glow(6, -18, 10, RAGE, .8) end,
  function(s) glow(0, -20, 44, RAGE, .45) end)

local function cleave(i)
  return function()
    if i % 2 == 1 then smear(20, -60, 92, -50, 120, 30, BLADE, .8) else smear(0, -40, 84, 70, 260, 14, RAGE, .6) end
  end
end
local function sound(what) return 'Audio/Bravolin/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 440, reach = { 40, 24 }, hits = { 'n_hit', 'c_hit', 'b_hit' }, smear = cleave, sound = sound('attack') }
-- Whirlwind: the axe swung round three times.
kit.skill1 = moves.spin { value = 1000, reach = { 48, 32 }, cd = 8, point = 1200, turns = 3, hit = 'n_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -40, 64, i * 120, i * 120 + 220, 18, BLADE, .55) end end }
-- Upheaval: the axe hauled up from the ground through the foe.
kit.skill2 = moves.launcher { value = 1500, reach = { 44, 32 }, cd = 10, point = 1300, hit = 'f_hit', sound = sound('skill2'),
                              smear = function() smear(30, -50, 60, 160, 330, 26, BLADE, .9) end }
-- Bear's fury: the heavy-hitting form, spent by one great combo.
kit.skill3 = moves.buff { kind = 'cBuff', code = 17, length = 12, cd = 22, point = 1600, sound = sound('skill3'),
                          aura = parts.aura(RAGE), gather = function() glow(0, -50, 30, RAGE, .7) end,
                          burst = function() glow(0, -60, 70, RAGE, .65); spark(0, -90, 22, RAGE, 8) end }
-- Red harvest: a flurry of axe blows.
kit.skill4 = moves.ultimate { value = 2800, reach = { 56, 24 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'b_hit',
                              sound = sound('ult'), smear = cleave, finish = function() spark(70, -40, 26, RAGE, 8) end }
-- Executioner's drop: a leap and one cleave that splits the ground.
kit.skill5 = moves.ultimate { value = 4000, reach = { 64, 24 }, cd = 40, point = 4000, blows = 1, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = cleave, gather = function() glow(0, -90, 40, RAGE, .7) end,
                              finish = function() smear(30, -70, 100, -40, 120, 36, RAGE, .9); dust(60, 0, 2) end }

-- The fury's idle (17), walk (18) and normal attack (19): three huge cleaves, the last ending the form.
moves.form(kit, fury, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(RAGE),
  attack = moves.combo { value = 1960, reach = { 40, 48 }, hits = { 'c_hit', 'c_hit', 'b_hit' }, smear = cleave, sound = sound('attack'),
                         last = { moves.RESUME } },
  record = { type = 'c_hit', value = 1960, reach = { 40, 48 } },
})

fighter 'Bravolin' { hp = 11900, height = 64, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
