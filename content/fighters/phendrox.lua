-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Phendrox: a frost-warden in a white fur collar and an ice-blue coat, with a
-- glacier hammer whose head is a block of clear ice. Its slow heavy form:
-- a colossus of ice, the body grown huge under frozen plates and an icicle
-- crown; when the cold runs out it collapses in a heap of shards.
local parts = require 'parts'
local moves = require 'moves'

local COAT, ICE, FROST = '2a7ab8', 'c8f4ff', '60d8ff'

local look = {
  bg = '4a9ad0',
  skin = 'f0c8a8', top = COAT, sleeve = COAT, pants = '2a3a5a', boot = 'e8ecf4', cuff = 'f4f4fa', glove = 'e8ecf4',
  bracer = STEEL, hair = 'c8d8f0', iris = '40d0ff', mouth = 'flat', glare = .6, bw = 1.3, aw = 1.2, leg = .92, tall = 1.04,
  idle = { na = { -36, -60 }, w1 = 10, fa = { 46, 84 }, w2 = 16, lean = 4 },
}

function look.back(s) parts.cape('1e5a8a', 'f4f4fa', '-6,-28,0 8,-26,0 6,22,10 -9,26,-14 -24,24,-14 -34,14,0 -26,-2 -17,-20') end

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,12,8 -15,12,6', COAT, 'f4f4fa', 2.6, 1.6)
  parts.belt('2a3a5a', STEEL)
end

-- A white fur collar.
function look.collar(s)
  P(flow('-14,-30,0 -6,-26 0,-30 6,-26 14,-30,0 12,-20 4,-22 -4,-20 -12,-22', 0, -26, .3), 'f4f4fa', 2.4)
end

function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-4,6 8,2,-10 3,-6,10 -6,0,0 -8,-4,8 -14,12,12 -19,2,0', nil, -7)
  P('-20,-4,0 21,-6,0 21,0,0 -20,2,0', STEEL, 1.4, function() gem(1, -4, 2.2, FROST) end)
end

-- The glacier hammer.
function look.w1(s)
  rod('0,16 0,-42', '4a3a48', 3.2)
  P(B(-15, -66, 30, 24, 5), ICE, 2.4, function()
    F(B(-12, -63, 10, 18, 3), 'ffffff', .6)
    L('-6,-60 2,-50 -4,-46', FROST, 1.2)
  end)
  shine(0, -54, 20, FROST, .5)
end

function look.w2(s) P(O(0, 0, 5), s.glove, 1.6) end

local colossus = parts.grown(look, 1.32, { top = '6ab8e8', sleeve = '8ad0f0', pants = '4a6a9a', skin = 'c8e0f0', boot = ICE,
                                            glove = ICE, cuff = ICE, iris = 'e8ffff', hair = 'f4ffff' },
  function(s)
    for k = -2, 2 do
      local x = k * 9
      P(poly(string.format('%d,-18 %d,%d %d,-18', x - 4, x, -36 - (2 - math.abs(k)) * 6, x + 4)), ICE, 1.6,
        function() F(poly(string.format('%d,-20 %d,%d %d,-20', x - 1, x, -30 - (2 - math.abs(k)) * 6, x + 1)), 'ffffff', .8) end)
    end
  end,
  function(s) glow(0, -20, 42, FROST, .4) end)

local function chill(i)
  return function()
    if i % 2 == 1 then smear(20, -60, 88, -50, 120, 28, FROST, .8) else smear(0, -40, 80, 70, 250, 12, ICE, .55) end
  end
end
local function shards(x)
  return function()
    for k = 0, 3 do P(poly(string.format('%d,0 %d,%d %d,0', x + k * 18 - 6, x + k * 18, -20 - (k % 2) * 12, x + k * 18 + 6)), ICE, 1.4) end
    glow(x + 27, -10, 30, FROST, .6)
  end
end
local function sound(what) return 'Audio/Phendrox/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 420, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = chill, sound = sound('attack') }
-- Ice breaker: the hammer swung up under the chin.
kit.skill1 = moves.launcher { value = 1400, reach = { 60, 32 }, cd = 11, point = 1200, hit = 'f_hit', sound = sound('skill1'),
                              smear = function() smear(20, -50, 64, 180, 330, 24, FROST, .9) end }
-- Frost ring: a ring of cold round the warden that slows the foe.
kit.skill2 = moves.spin { value = 900, reach = { 60, 32 }, cd = 14, point = 1300, turns = 2, hit = 'sl_hit', sound = sound('skill2'),
                          smear = function(i) return function() smear(0, -30, 64, i * 160, i * 160 + 220, 18, ICE, .6) end end }
-- Glacier spikes: ice bursts from the ground in front.
kit.skill3 = moves.cast { value = 1500, reach = { 64, 32 }, cd = 17, point = 1400, hit = 'b_hit', sound = sound('skill3'),
                          gather = function() glow(20, -10, 20, FROST, .6) end, burst = shards(28) }
-- Winter's colossus: the slow heavy form, wrapped in a swirl of frost until it thaws.
kit.skill4 = moves.buff { kind = 'tBuff', code = 17, length = 12, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(FROST, 1.2), gather = function() glow(0, -50, 40, FROST, .7) end,
                          burst = function() glow(0, -60, 90, ICE, .7); spark(0, -80, 26, ICE, 9) end }
-- Hailstorm hammer: blows that freeze the foe, and a shattering finish.
kit.skill5 = moves.ultimate { value = 3800, reach = { 56, 32 }, cd = 40, point = 4000, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = chill, gather = function() glow(0, -90, 40, ICE, .7) end,
                              finish = shards(30) }

-- The colossus: its idle (17), walk (18), normal attack (19, a reach of 128 across) and its collapse (16).
moves.form(kit, colossus, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(FROST, 1.2),
  attack = moves.cast { value = 560, reach = { 128, 64 }, hit = 'c_hit', sound = sound('skill3'), burst = shards(40),
                        gather = function() glow(20, -80, 24, FROST, .6) end },
  record = { type = 'c_hit', value = 560, reach = { 128, 64 } },
})
-- The collapse ends in a heap of shards.
kit.extra2.beats[#kit.extra2.beats].post = shards(-30)

fighter 'Phendrox' { hp = 11300, height = 66, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }
