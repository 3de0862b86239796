-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Ondrapix: a reef shaman of the warm shallows, in a sea-blue wrap hung
-- with shells, a crown of pink coral branches in her green hair, leaning
-- on a staff of driftwood topped with a spiral shell. Her slow heavy form:
-- the reef itself rises round her, the body grown huge under coral plates
-- and barnacles, and her every blow lashes far down the lane; when the tide
-- runs out the reef crumbles and she falls with it.
local parts = require 'parts'
local moves = require 'moves'

local SEA, CORAL, FOAM, SHELL = '2a78c8', 'ff7a8a', 'c8fff0', 'f8e8d0'

local look = {
  bg = '2a8ac0',
  skin = 'c98552', top = SEA, sleeve = 'c98552', pants = '1e4a7a', boot = SHELL, cuff = FOAM, glove = 'c98552',
  hair = '3cb888', iris = 'ff8aa0', mouth = 'smirk', glare = .4, lid = .2, lash = true, bw = .9, aw = 1, leg = 1.02, baggy = 1.4,
  idle = { na = { -34, -64 }, w1 = 12, fa = { 40, 86 }, w2 = 10, lean = 4, head = 4 },
}

-- Long wavy green hair down the back.
function look.hairback(s) P(flow('-14,-14,0 -22,4 -18,24,0 -26,34 -10,28 -6,8', 0, -14, .8), s.hair, 2.6) end

-- The wrap, hung with shells.
function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 15,18,8 -15,18,6', SEA, FOAM, 1.8, 1.6)
  parts.belt(SHELL, false, -6, 4)
  for k = -2, 2 do P(O(k * 5, 20, 1.8, 2.4), SHELL, .6) end
end
function look.trim(s) P('-10,-28,0 10,-28,0 10,-16,0 -10,-16,0', SEA, 1.2, function() L('-10,-16 10,-16', FOAM, 1.2) end) end

-- The coral crown.
function look.hat(s)
  parts.locks(s, '-18,-14,0 20,-14,12 21,8,-10 15,-4,6 8,2,-10 3,-6,10 -6,0,0 -8,-4,8 -14,12,12 -19,2,0', nil, -7)
  for _, b in ipairs { { -10, -24, -18, -38 }, { -2, -26, -2, -44 }, { 8, -24, 14, -40 } } do
    L(string.format('%d,%d %d,%d', b[1], b[2], b[3], b[4]), CORAL, 3.2)
    local mx, my = (b[1] + b[3]) / 2, (b[2] + b[4]) / 2
    L(string.format('%g,%g %g,%g', mx, my, b[3] + 6, my - 6), CORAL, 2.4)
  end
end

-- The driftwood staff and its spiral shell.
function look.w1(s)
  rod('0,24 0,-40', 'b89a70', 3)
  P('-8,-40,0 8,-44,0 10,-56 0,-62,0 -6,-54', SHELL, 1.8, function() L('-4,-46 4,-50 2,-56', 'd8a888', 1) end)
  shine(0, -52, 14, FOAM, .5)
end
function look.w2(s) P(O(0, 0, 4.2), s.glove, 1.2) end

-- The reef risen: coral plates, barnacled shoulders, a tall coral crown.
local reef = parts.grown(look, 1.3, { top = 'e8607a', sleeve = 'd86070', pants = '2a5a8a', skin = 'b87850', boot = 'e8607a',
                                       glove = CORAL, cuff = SHELL, iris = 'fff0a0' },
  function(s)
    for k = -2, 2 do L(string.format('%d,-26 %d,%d', k * 8, k * 11, -50 - (2 - math.abs(k)) * 6), CORAL, 3) end
  end,
  function(s) glow(0, -24, 44, FOAM, .4) end)
reef.shoulder = function(s) for k = 0, 2 do P(O(-4 + k * 4, 0, 1.8), SHELL, .6) end end

local function wave(i)
  return function()
    if i % 2 == 1 then smear(20, -50, 60, -40, 100, 16, FOAM, .75) else smear(10, -40, 56, 80, 240, 12, SEA, .6) end
  end
end
local function spout(x, size)
  return function()
    F(flow(string.format('%g,0,0 %g,%g %g,%g,0 %g,%g %g,0,0', x - 12 * size, x - 8 * size, -30 * size, x, -48 * size, x + 8 * size, -30 * size, x + 12 * size), x, 0, .4), FOAM, .85)
    glow(x, -20 * size, 24 * size, SEA, .5)
  end
end
local function lash()
  return function()
    L('10,-50 60,-40 100,-30 130,-20', CORAL, 6, .95)
    glow(100, -30, 30, FOAM, .5)
    for k = 1, 3 do L(string.format('%d,%d %d,%d', 30 + k * 28, -44 + k * 7, 36 + k * 28, -54 + k * 7), CORAL, 2.4) end
    spark(128, -20, 14, FOAM, 6)
  end
end
local function sound(what) return 'Audio/Ondrapix/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 400, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = wave, sound = sound('attack') }
-- Riptide: a swirl of water round the staff that drags the foe off its feet.
kit.skill1 = moves.spin { value = 1200, reach = { 56, 32 }, cd = 8, point = 1200, turns = 2, hit = 'f_hit', sound = sound('skill1'),
                          smear = function(i) return function() smear(0, -30, 60, i * 180, i * 180 + 220, 16, FOAM, .6) end end }
-- Geyser: the ground in front bursts into a spout of sea water.
kit.skill2 = moves.cast { value = 1300, reach = { 60, 32 }, cd = 10, point = 1300, hit = 'b_hit', sound = sound('skill2'),
                          gather = function() glow(20, -10, 20, FOAM, .6) end, burst = spout(40, 1.2) }
-- Stinging shoal: a cloud of glowing jellyfish drifts over the foe.
kit.skill3 = moves.cast { value = 1400, reach = { 64, 32 }, cd = 13, point = 1400, hit = 'sl_hit', sound = sound('skill3'),
                          burst = function() for k = 0, 3 do P(O(30 + k * 9, -50 + (k % 2) * 10, 5, 4), 'ffa0d0', .8); glow(30 + k * 9, -50 + (k % 2) * 10, 8, 'ff80c0', .5) end end }
-- The reef rises: the slow heavy form.
kit.skill4 = moves.buff { kind = 'cBuff', code = 17, length = 12, ultimate = true, cd = 30, point = 3000, sound = sound('ult'),
                          aura = parts.aura(FOAM, 1.2), gather = function() glow(0, -50, 40, CORAL, .7) end,
                          burst = function() glow(0, -60, 90, FOAM, .7); spout(-30, 1)(); spout(30, 1)() end }
-- Tidal crush: wave after wave breaks on the foe, and the last one buries it.
kit.skill5 = moves.ultimate { value = 3700, reach = { 56, 32 }, cd = 40, point = 4000, blows = 4, hit = 'o_hit', finisher = 'ob_hit',
                              sound = sound('ult2'), smear = wave, gather = function() glow(0, -90, 40, FOAM, .7) end,
                              finish = spout(40, 1.6) }

-- The reef: its idle (17), walk (18), normal attack (19, a coral lash across 128) and its collapse (16).
moves.form(kit, reef, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(FOAM, 1.2),
  attack = moves.cast { value = 560, reach = { 128, 64 }, hit = 'c_hit', sound = sound('skill2'), burst = lash(),
                        gather = function() glow(20, -70, 24, CORAL, .6) end },
  record = { type = 'c_hit', value = 560, reach = { 128, 64 } },
})
-- The collapse ends in a heap of broken coral.
kit.extra2.beats[#kit.extra2.beats].post = function()
  for k = 0, 3 do L(string.format('%d,0 %d,-10', -40 + k * 10, -44 + k * 12), CORAL, 2.6) end
end

fighter 'Ondrapix' { hp = 11500, height = 64, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }
