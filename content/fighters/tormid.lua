-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Tormid: a lantern-sage in a tall brass-rimmed hood, with a long staff that
-- hangs a caged blue flame. Its armoured form: plates of glowing crystal
-- grown over robe and hood, the lantern burning white.
local parts = require 'parts'
local moves = require 'moves'

local ROBE, FLAME, CRYSTAL = '2a4a9a', '48b8ff', 'b8f0ff'

local look = {
  bg = '3a6ac8',
  skin = 'ffd8b8', top = ROBE, sleeve = ROBE, pants = '22305c', boot = '3a2a40', cuff = GOLD, glove = 'e8d8b8',
  hair = 'e8e4f0', iris = '48a8ff', mouth = 'flat', glare = .3, lid = .3, bw = .92, aw = .9, leg = 1.08, tall = 1.04,
  baggy = 1.3, front2 = true,
  idle = { na = { -30, -40 }, w1 = 0, fa = { 40, 70 }, w2 = 14, lean = 2 },
}

function look.back(s) parts.cape('1e3470', GOLD, '-6,-28,0 8,-26,0 6,24,12 -9,28,-14 -20,26,-14 -30,18,0 -24,0 -17,-20') end

function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 15,20,0 -16,20,0', 0, -4, .4), ROBE, 3, function()
    F('-2,-4,0 4,-4,0 5,20,0 -2,20,0', GOLD, .8)
    L('1,0 1,18', 'fff0c0', .8)
  end)
  parts.belt('5a3a28')
end

function look.collar(s) P('-12,-30,0 12,-30,20 9,-22,14 -10,-23,20', GOLD, 1.6) end

-- The tall hood with its brass rim and a long white beard.
function look.hat(s)
  P('-22,14,0 -23,-6 -12,-28 2,-40 10,-30 20,-16 22,2,0 12,-10 -4,-10 -12,6', ROBE, 3.2, function()
    F(leaf(2, -36, 12, -16, 20), 'ffffff', .25)
    L('-20,4,0 -13,-9 12,-10 21,0', GOLD, 3.4)
  end)
  P(star(4, -30, 3.4, 1.4), GOLD, 1)
end

function look.face(s, ex)
  base_face(s, ex)
  P('-1,9,0 10,9,0 11,14 7,21,0 3,16 0,18,0 -1,13', s.hair, 1.4)
end

-- The staff with its caged flame.
function look.w1(s)
  rod('0,40 0,-40', WOOD, 3)
  rod('-6,-40 6,-40', GOLD, 2)
  P(B(-5, -54, 10, 13, 3), '8a6a30', 1.6, function()
    F(B(-3.4, -52.4, 6.8, 9.8, 2), FLAME, .9)
    F(O(0, -48, 2), 'ffffff')
  end)
  shine(0, -48, 18, FLAME, .7)
end

function look.w2(s) P(O(0, 0, 4.4), s.glove, 1.4) end

-- The armoured form: crystal plates, a crystal crest, a white lantern.
local armoured = parts.grown(look, 1.16, { top = '3a78c8', sleeve = '6aa8e8', pants = '2a4a8a', cuff = CRYSTAL, bracer = CRYSTAL,
                                            glove = CRYSTAL, boot = '6a8ac8' },
  function(s)
    for _, q in ipairs { { -12, -26, -20, -46 }, { 0, -38, 2, -58 }, { 12, -26, 20, -46 } } do
      P(leaf(q[1], q[2], q[3], q[4], 40), CRYSTAL, 1.8, function() F(leaf(q[1], q[2], q[3], q[4], 16), 'ffffff', .6) end)
    end
  end,
  function(s)
    P('-14,-32,0 14,-32,0 16,-10 0,-4 -16,-10', CRYSTAL, 2.4, function() F('-8,-30 8,-30 0,-12', 'ffffff', .5) end)
  end)

local function arc(i)
  return function()
    if i % 2 == 1 then smear(20, -56, 80, -40, 130, 20, FLAME, .7) else smear(0, -40, 74, 80, 250, 10, FLAME, .5) end
  end
end
local function sound(what) return 'Audio/Tormid/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 280, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit' }, smear = arc, sound = sound('attack') }
-- Lantern sweep: the staff spun twice round the hood, close in.
kit.skill1 = moves.spin { value = 850, reach = { 44, 32 }, cd = 16, point = 1100, turns = 2, hit = 'b_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -44, 56, i * 150, i * 150 + 200, 14, FLAME, .6) end end }
-- Crystal shell: the armoured form, cast from anywhere.
kit.skill2 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 44, point = 1500, sound = sound('skill2'),
                          aura = parts.aura(CRYSTAL), gather = function() twinkle(0, -100, 10, CRYSTAL) end,
                          burst = function() glow(0, -60, 70, CRYSTAL, .7) end }
-- Wisp lance: a bolt of blue fire along the lane.
kit.skill3 = moves.cast { value = 1020, reach = { 224, 28 }, cd = 20, point = 1300, hit = 'b_hit', sound = sound('skill3'),
                          gather = function() glow(10, -70, 20, FLAME, .7) end,
                          burst = function() smear(56, 38, 100, -20, 20, 12, FLAME, 1); glow(84, -62, 22, FLAME, .7) end }
-- Starfall: the cut-in, then white fire poured down the lane.
kit.skill4 = moves.cast { value = 2220, reach = { 256, 40 }, cd = 30, point = 3000, hit = 'o_hit', ultimate = true, sound = sound('ult'),
                          gather = function() glow(0, -100, 40, CRYSTAL, .8); twinkle(0, -100, 14) end,
                          burst = function()
                            for k = 1, 4 do glow(20 + k * 18, -30 - (k % 2) * 26, 18, FLAME, .8); twinkle(20 + k * 18, -30, 8) end
                          end }
-- Lantern's judgement: a pillar of light over every foe within reach.
kit.skill5 = moves.cast { value = 3070, reach = { 288, 64 }, cd = 40, point = 4000, hit = 'ob_hit', ultimate = true, sound = sound('ult2'),
                          gather = function() glow(0, -110, 60, 'fff0c0', .7) end,
                          burst = function()
                            F(B(50, -160, 40, 170, 16), 'e8f8ff', .55); glow(70, -80, 50, FLAME, .7); spark(70, -20, 22, CRYSTAL, 9)
                          end }

-- The armoured form's idle (17), walk (18) and normal attack (19).
moves.form(kit, armoured, { idle = 'special1', walk = 'special2', attack = 'special3' }, {
  aura = parts.aura(CRYSTAL),
  attack = moves.combo { value = 410, reach = { 48, 32 }, hits = { 'n_hit', 'c_hit' }, smear = arc, sound = sound('attack') },
  record = { type = 'n_hit', value = 410, reach = { 48, 32 } },
})

fighter 'Tormid' { hp = 7400, height = 66, speed = 224, look = look, kit = kit, entries = { 17, 18, 19 } }
