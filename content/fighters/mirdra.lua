-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Mirdra: a young thread-dancer in a rose and ivory dancing coat with
-- flared sleeves, two long braids tied with silver bells and a great rose
-- bow, a silver spool of glowing rose thread in her hand. Her
-- one puppet, Parents, is her guard: a tall stuffed figure in a rose
-- hooded mantle with a white porcelain face painted with two rose tears,
-- broad shoulders and great carved hands. Cut loose it runs on its
-- threads, its tears and seams glowing red.
local parts = require 'parts'
local moves = require 'moves'
local puppetry = require 'puppetry'
local poses = require 'poses'

local ROSE, IVORY, PLUM, SILK = 'e05a8a', 'fbf0e6', '6a2a5a', 'ff9ac8'

local look = {
  bg = 'e05a8a',
  skin = 'ffdfc6', top = IVORY, sleeve = ROSE, pants = PLUM, boot = PLUM, cuff = 'f0f0f8', glove = IVORY,
  hair = '2c1c44', iris = 'e0306c', lash = true, mouth = 'smirk', glare = .1, bw = .86, aw = .88, leg = 1.08, tall = 1.02, hs = 1.04,
  idle = { na = { 40, 70 }, w1 = 0, fa = { 40, 100 }, w2 = 0, lean = -2, head = 4 },
}

-- The two long braids, swinging behind, with their bells.
function look.hairback(s)
  for _, b in ipairs { { -14, 4, -30, 34 }, { -6, 10, -18, 40 } } do
    P(flow(string.format('%g,%g,0 %g,%g %g,%g,0 %g,%g', b[1] - 4, b[2], (b[1] + b[3]) / 2 - 6, (b[2] + b[4]) / 2, b[3], b[4], (b[1] + b[3]) / 2 + 2, (b[2] + b[4]) / 2), b[1], b[2], .8), s.hair, 2)
    gem(b[3], b[4] + 2, 2.6, 'e8ecf8')
  end
end
function look.hat(s)
  P('-20,2,0 -19,-12 -6,-21 8,-21 19,-13 21,-2,0 12,-10 -6,-10 -14,-4', s.hair, 2.6, function() F(leaf(-4, -18, 10, -16, 20), 'ffffff', .18) end)
  parts.locks(s, '-19,-14,0 20,-14,12 21,6,-10 15,-5,6 8,2,-10 3,-7,10 -8,0,0 -9,-3,8 -14,12,14', nil, -8, nil, false)
  -- A great rose bow tied at the back of the head, its loops out to the side.
  P('-14,-12,0 -26,-22 -33,-13 -20,-8,0', ROSE, 1.6, function() L('-16,-12 -28,-18', SILK, .8) end)
  P('-14,-8,0 -28,-4 -28,7 -16,-3,0', ROSE, 1.6)
  P(O(-15, -10, 3.4), PLUM, 1.2)
end

-- The dancing coat: ivory with a rose sash and a flared hem.
function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 18,16,8 -18,16,6', IVORY, ROSE, 2.2, 1.6)
  parts.belt(ROSE, false, -7, 5)
  P(flow('-10,-4,0 -14,10 -20,20,0 -10,12 -6,-4', -10, -4, .7), ROSE, 1.4)
end
function look.trim(s) L('-8,-26 2,-12 10,-26', ROSE, 2) end
function look.forearm(s) P('-5,2,0 5,2,0 9,12,0 -9,12,0', ROSE, 1.4) end

-- The silver spool of rose thread; threads from the open hand's fingers.
function look.w1(s)
  P(O(0, -4, 6), 'e8ecf8', 1.6, function() F(O(0, -4, 3.6), SILK); F(O(0, -4, 1.4), PLUM) end)
  later(function() L('0,-4 10,30', SILK, .7, .8); shine(0, -4, 10, SILK, .5) end)
end
function look.w2(s) later(function() for k = -1, 1 do L(k * 2 .. ',0 ' .. (k * 6 + 4) .. ',34', SILK, .5, .7) end end) end

local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end
local sound = sounds('Mirdra')
local function ribbons(i)
  return function()
    if i % 2 == 1 then smear(22, -48, 70, -50, 80, 8, SILK, .85) else smear(4, -40, 64, 60, 220, 6, ROSE, .6) end
  end
end
-- A puppet stepping out at the release of the move that makes it (also what the move's icon shows).
local function appear(name, x, s, c)
  return function()
    glow(x, -30, 34, c, .55)
    T(x, 0, 0, s or .78, function() figure(look_of(name)) end)
  end
end
local function bloom(x) return function() glow(x, -40, 34, SILK, .65); twinkle(x, -44, 10, 'ffffff') end end

-- The guard cut loose (its look is made below, with the guard).
local unleashed
local function loosed(x)
  return function()
    glow(x, -30, 40, 'ff3060', .5)
    T(x, 0, 0, .78, function() figure(unleashed, poses.thrust) end)
  end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 370, reach = { 48, 24 }, hits = { 'n_hit', 'n_hit', 'sl_hit' }, smear = ribbons, sound = sound('attack') }
-- Awaken: she spins a figure out of her thread and Parents stands at her side until it is torn down; while it
-- stands her skills 2 and 3 are hers. The state has no timer of its own (the puppet's leaving ends it).
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 15, cd = 28, point = 1200, sound = sound('skill1'),
                          before = { { 'setClone', '0' } }, gather = function() glow(30, -40, 34, ROSE, .5) end, burst = appear('Parents', 40, .78, SILK) }
-- Let loose: she snaps the threads that hold her guard back, and it runs at the foe.
kit.skill2 = moves.cast { value = 800, reach = { 64, 32 }, cd = 24, point = 1300, hit = 'c_hit', sound = sound('skill2'),
                          events = { { 'setMonAttack', '1' } }, burst = loosed(50) }
-- Long threads: a fan of threads far down the lane; the guard's arms run out along them and drag the foe in.
kit.skill3 = moves.cast { value = 900, reach = { 256, 24 }, cd = 28, point = 1300, hit = 'sl_hit', sound = sound('skill3'),
                          events = { { 'setMonAttack', '2' } },
                          burst = function()
                            for k = -1, 1 do L('20,-46 ' .. (150 + k * 10) .. ',' .. (-44 + k * 8), SILK, 1.2, .85) end
                            -- The guard's great carved hand running out along them.
                            P('56,-52,0 70,-54 76,-46 70,-38 56,-40', 'f4eadc', 1.6, function() L('62,-52 62,-40', ROSE, 1) end)
                            glow(66, -46, 20, SILK, .5)
                          end }
-- Lullaby: for ten seconds her song fills her allies nearby with power, and no blow staggers them.
kit.skill4 = moves.buff { kind = 'GroupBuff', code = 600, length = 10, ultimate = true, cd = 30, point = 2600, sound = sound('ult'),
                          aura = parts.aura(SILK), gather = function() glow(0, -60, 40, SILK, .6) end,
                          burst = function() glow(0, -50, 80, ROSE, .45); for k = 0, 4 do twinkle(-40 + k * 20, -70 + (k % 2) * 20, 6, 'ffffff') end end }
-- Hundred-thread dance: she whirls through the foe, every turn a cut of thread, and binds it at the last.
kit.skill5 = moves.ultimate { value = 3500, reach = { 96, 32 }, cd = 40, point = 3800, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = ribbons, gather = function() glow(0, -70, 50, SILK, .7) end,
                              finish = function() for k = 0, 5 do L('40,' .. (-70 + k * 10) .. ' 90,' .. (-60 + k * 8), SILK, 1.2, .8) end; bloom(70)() end }

fighter 'Mirdra' { hp = 7400, height = 62, speed = 224, look = look, kit = kit }

-- Parents: the guard, in her rose and ivory.
local CLOTH = 'e8d8d0'
local function guardLook(eyes, seam, glowing)
  return puppetry.look {
    wood = CLOTH, cloth = ROSE, trim = IVORY, joint = seam, thread = SILK, bg = 'b03a6a', bw = 1.5, aw = 1.3, leg = 1.1, tall = 1.18, hs = .94,
    fist = 1.6, pants = PLUM, boot = CLOTH, sleeve = ROSE, glove = 'f4eadc', eye = eyes, glint = glowing and eyes or nil, cheek = false, grain = false,
    face = 'ffffff', brows = false,
    headShape = '-15,-8 -12,-19 1,-22 14,-18 18,-6 18,8 13,17 5,20 -4,19 -12,12',
    features = function(s, ex)
      F('0,8 -1.6,13 0,15 1.6,13', ROSE)
      F('13,8 11.4,13 13,15 14.6,13', ROSE)
      if glowing then later(function() glow(7, 6, 16, eyes, .5) end) end
    end,
    hat = function(s)
      P('-22,16,0 -24,-6 -14,-24 2,-28 18,-22 24,-6,0 16,-14 -2,-18 -14,-12 -16,6', ROSE, 3, function() L('-20,6 -14,-12 -2,-18 16,-14 24,-6', IVORY, 1.6) end)
    end,
    back = function(s)
      parts.edged(flow('-12,-26,0 12,-26,0 16,20,0 2,28,0 -14,24,0 -20,4', 0, -26, .8), mix(ROSE, INK, .2), IVORY, 2)
      if glowing then glow(0, -30, 40, eyes, .35) end
    end,
    outfit = function(s) L('-10,-20 10,-20', seam, 1, .8); L('-10,-12 10,-12', seam, 1, .8) end,
  }
end
local guard = guardLook(PLUM, IVORY, false)
unleashed = guardLook('ff3060', 'ff6090', true)

local gsound = sounds('Parents')
local gkit = puppetry.kit {
  sound = 'Parents', value = 400, reach = { 16, 48 }, hits = { 'n_hit', 'c_hit' },
  smear = function(i) return function() smear(20, -50, 56, -60, 80, 20, SILK, .8) end end,
  -- Cut loose: its threads flare and it runs on them, until its next blows are struck.
  skill1 = moves.buff { kind = 'cBuff', code = 17, length = 15, cd = 12, point = 1200, sound = gsound('skill1'),
                        aura = parts.aura('ff3060'), gather = function() glow(0, -50, 30, 'ff3060', .6) end,
                        burst = function() glow(0, -50, 60, 'ff6090', .6) end },
  -- Embrace: its great arms run out along her threads, seize the foe and hold it close.
  skill2 = moves.cast { sound = gsound('skill2'), value = 1000, reach = { 160, 24 }, cd = 10, point = 1100, hit = 'ct_hit',
                        burst = function() L('30,-44 150,-40', SILK, 1.2, .9); P(O(150, -40, 6), 'f4eadc', 1.4) end },
}
-- Shelter: a sweep of the great hands round its mistress that throws back who struck her.
gkit.skill3 = moves.spin { value = 900, reach = { 48, 32 }, cd = 8, point = 1000, turns = 2, hit = 'b_hit', sound = gsound('skill3'),
                           smear = function(i) return function() smear(0, -44, 60, i * 160, i * 160 + 200, 18, SILK, .6) end end }
-- Cut loose: its run (17) and its blows (18); the last blow spends it and it goes back to her side.
moves.form(gkit, unleashed, { walk = 'special1', attack = 'special2' }, {
  aura = function() glow(0, -40, 40, 'ff3060', .3) end,
  attack = moves.combo { value = 2460, reach = { 16, 48 }, hits = { 'c_hit', 'c_hit', 'b_hit' }, sound = gsound('attack'),
                         smear = function(i) return function() smear(22, -50, 60, -60, 80, 22, 'ff6090', .9) end end,
                         last = { moves.RESUME } },
  record = { type = 'n_hit', value = 2460, reach = { 16, 48 } },
})
fighter 'Parents' { hp = 9900, height = 70, speed = 224, family = 'Feldrim', look = guard, kit = gkit, entries = { 17, 18 } }
