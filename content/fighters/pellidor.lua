-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Pellidor: a stout old showman of the travelling fair in a crimson coat of
-- gold diamonds, a tall two-horned cap with bells, a great white moustache
-- and a gilt cross-bar of threads in his fist. His three puppets are carved
-- in his crimson and gold: Wintrel, a slim harlequin of stuffed cloth with a
-- hooked baton, who steps out for skill 1 and stays until broken; Grivolt,
-- a barrel-chested wooden knight with a mallet (ultimate 1, 15 s); and
-- Quorv, a tall thin crowned dancer with a long lance (ultimate 2, 20 s).
local parts = require 'parts'
local moves = require 'moves'
local puppetry = require 'puppetry'
local poses = require 'poses'

local CRIMSON, CREAM, DEEP, THREAD = 'c8283c', 'f4e6c8', '5a1428', 'ffe9a8'

local look = {
  bg = 'c8283c',
  skin = 'f0c8a0', top = CRIMSON, sleeve = CRIMSON, pants = '3a1a2a', boot = '2a1620', cuff = GOLD, glove = CREAM,
  hair = 'f4f0ea', iris = '3aa0e8', mouth = 'grin', glare = .2, lid = .3, bw = 1.38, aw = 1.05, leg = .86, tall = .96, hs = 1.02,
  baggy = 1.2,
  idle = { na = { 80, 95 }, w1 = -10, fa = { 50, 100 }, w2 = 0, lean = 2, head = 6 },
}

-- The long coat's tails behind the legs.
function look.back(s)
  parts.edged(flow('-11,-24,0 11,-24,0 14,18,0 4,26,0 -6,22,0 -16,28,0 -15,6', 0, -24, .7), DEEP, GOLD, 2.2)
end

-- The coat of gold diamonds over a round belly.
function look.outfit(s)
  parts.edged('-12,-6,0 12,-6,8 16,12,10 -16,12,8', CRIMSON, GOLD, 2.4, 2)
  parts.belt('3a1a2a', GOLD, -7, 4.6)
end
function look.trim(s)
  for _, q in ipairs { { -4, -22 }, { 5, -20 }, { -5, -12 }, { 4, -10 } } do
    F(poly(string.format('%g,%g %g,%g %g,%g %g,%g', q[1], q[2] - 4, q[1] + 3, q[2], q[1], q[2] + 4, q[1] - 3, q[2])), GOLD, .9)
  end
end
function look.collar(s) P(puff(1, -27, 14, 4, 10, 30), CREAM, 1.4) end

-- The great moustache, white brows and the two-horned cap with its bells.
function look.facepaint(s)
  P('-2,11,0 4,9 10,11,0 16,14 19,10,0 17,17 9,14 4,15 -1,13 -8,17 -10,12,0', 'f4f0ea', 1.2)
end
function look.hat(s)
  P('-20,-4,0 -20,-12 -8,-18 8,-18 20,-12 21,-4,0', DEEP, 2.4, function() L('-20,-6 21,-6', GOLD, 2.6) end)
  -- Two floppy horns that curl out and down to a bell each.
  P('-12,-16,0 -22,-30 -36,-34 -46,-24,0 -36,-26 -24,-20 -16,-10,0', CRIMSON, 2.2)
  P('4,-18,0 16,-34 32,-38 42,-26,0 32,-30 20,-24 14,-12,0', GOLD, 2.2)
  gem(-46, -22, 3, GOLD)
  gem(43, -24, 3, CRIMSON)
end

-- The gilt cross-bar with its threads; an open gloved hand.
function look.w1(s)
  rod('-14,-4 14,-4', GOLD, 3)
  rod('0,-16 0,8', GOLD, 3)
  gem(0, -4, 2.4, CRIMSON)
  later(function() for _, q in ipairs { '-14,-4 -16,40', '14,-4 18,36', '0,8 2,46', '0,-16 -4,30' } do L(q, THREAD, .6, .8) end end)
end
function look.w2(s) end

local function threads(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(20, -50, 86, -40, 110, 8, colour, .8) else smear(8, -40, 76, 60, 200, 6, colour, .6) end
    end
  end
end
-- A puppet stepping out at the release of the move that makes it (also what the move's icon shows).
local function appear(name, x, s, c)
  return function()
    glow(x, -30, 34, c, .55)
    T(x, 0, 0, s or .78, function() figure(look_of(name)) end)
  end
end
local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end
local sound = sounds('Pellidor')

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 320, reach = { 56, 24 }, hits = { 'n_hit', 'sl_hit', 'c_hit' }, smear = threads(THREAD), sound = sound('attack') }
-- Curtain up: Wintrel tumbles out of the showman's coat; while it stands his threads may work it (skill 2).
-- The state has no timer of its own (Wintrel's leaving ends it); the length is only what the record carries.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 15, cd = 26, point = 1200, sound = sound('skill1'),
                          before = { { 'setClone', '0' } }, gather = function() glow(24, -30, 30, CRIMSON, .5) end,
                          burst = appear('Wintrel', 40, .78, GOLD) }
-- Strings taut: the showman jerks his bar; a thread lashes out and Wintrel throws its great blow.
kit.skill2 = moves.cast { value = 620, reach = { 160, 24 }, cd = 18, point = 1300, hit = 'sl_hit', sound = sound('skill2'),
                          events = { { 'setMonAttack', '2' } },
                          burst = function()
                            L('20,-50 60,-90', THREAD, 1.2, .9)
                            T(62, -6, 0, .72, function() figure(look_of('Wintrel'), poses.uppercut) end)
                            L('20,-50 120,-44', THREAD, 1.4, .9)
                          end }
-- Snare line: a barbed thread shot far down the lane; Wintrel hooks the snared foe in.
kit.skill3 = moves.cast { value = 980, reach = { 256, 24 }, cd = 26, point = 1300, hit = 'l_hit', sound = sound('skill3'),
                          events = { { 'setMonAttack', '1' } },
                          burst = function()
                            L('20,-46 150,-40', THREAD, 1.8, .9)
                            for x = 44, 80, 18 do L(x .. ',-45 ' .. (x - 5) .. ',-51', GOLD, 1.6); L(x .. ',-45 ' .. (x - 5) .. ',-39', GOLD, 1.6) end
                            P('58,-60,0 70,-44 58,-30 62,-44', GOLD, 1.2)
                          end }
-- The knight's entrance: a trunk slams down and Grivolt bursts from it for 15 s.
kit.skill4 = moves.cast { value = 2310, reach = { 96, 32 }, ultimate = true, cd = 30, point = 3000, hit = 'o_hit', clone = 15, sound = sound('ult'),
                          gather = function() glow(30, -60, 40, GOLD, .6) end,
                          burst = function() appear('Grivolt', 46, .8, CRIMSON)(); spark(46, -10, 22, THREAD, 9) end }
-- Grand finale: the lance-dancer Quorv whirls down from the rafters for 20 s.
kit.skill5 = moves.cast { value = 2850, reach = { 128, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'ob_hit', clone = 20, sound = sound('ult2'),
                          gather = function() glow(0, -80, 50, GOLD, .7) end,
                          burst = function() for k = 0, 4 do L((20 + k * 14) .. ',-120 ' .. (22 + k * 14) .. ',-20', THREAD, .8, .8) end; appear('Quorv', 50, .75, GOLD)() end }

fighter 'Pellidor' { hp = 7900, height = 62, speed = 224, look = look, kit = kit }

-- The puppets, in the showman's crimson and gold.
local PWOOD, PDARK = 'e0b070', 'a06a3a'

-- Wintrel: the slim cloth harlequin with a pointed two-tailed cap and a hooked baton.
local wintrel = puppetry.look {
  wood = 'f4e0c8', cloth = CRIMSON, trim = GOLD, joint = GOLD, thread = THREAD, bg = 'c8283c', bw = .82, aw = .9, leg = 1.14, tall = 1.06, hs = .9,
  pants = GOLD, boot = DEEP, eye = DEEP, cheek = 'ff5060',
  outfit = function(s) F('-9,-26,0 0,-14,0 9,-26,0 9,-6,0 0,-16,0 -9,-6,0', GOLD, .8) end,
  hat = function(s)
    P(flow('-18,-10,0 -22,-24 -36,-20 -24,-14 -4,-18 10,-30 26,-24 18,-14 19,-8,0', -18, -10, .4), CRIMSON, 2.4,
      function() L('-18,-10 19,-8', GOLD, 2.4) end)
    gem(-36, -20, 2.4, GOLD)
    gem(26, -24, 2.4, GOLD)
  end,
  w1 = function(s)
    rod('0,10 0,-30', DEEP, 2.6)
    L('0,-30 6,-36 12,-32', GOLD, 2.4)
  end,
}
local wsound = sounds('Wintrel')
local wkit = puppetry.kit {
  sound = 'Wintrel', value = 380, reach = { 32, 16 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = threads(GOLD),
  -- The hook: the baton snags the foe and drags it before the showman.
  skill1 = moves.dash { sound = wsound('skill1'), value = 800, reach = { 48, 16 }, cd = 10, point = 1000, distance = 48, hit = 'ts_hit',
                        smear = function() smear(24, -40, 50, -60, 80, 10, GOLD, .8) end },
  -- The great blow: a cartwheel that ends in a crack of the baton.
  skill2 = moves.launcher { sound = wsound('skill2'), value = 890, reach = { 48, 32 }, cd = 8, point = 1100, hit = 'f_hit',
                            smear = function() smear(20, -50, 50, 180, 320, 18, GOLD, .9) end },
}
fighter 'Wintrel' { hp = 7100, height = 62, speed = 224, family = 'Feldrim', look = wintrel, kit = wkit }

-- Grivolt: the barrel-chested wooden knight with a bucket helm and a mallet.
local grivolt = puppetry.look {
  wood = PWOOD, cloth = 'b8b8c8', trim = CRIMSON, joint = GOLD, thread = THREAD, bg = 'a02030', bw = 1.55, aw = 1.3, leg = .8, tall = .94, hs = .86,
  fist = 1.4, pants = PDARK, boot = '5a3a28', sleeve = CRIMSON, eye = '1a1a24', cheek = false, glove = PWOOD,
  outfit = function(s)
    P('-12,-27,0 12,-27,0 14,-8,0 -14,-8,0', 'c8c8d8', 2.4, function() F(poly('0,-25 7,-17 0,-9 -7,-17'), CRIMSON); F(O(0, -17, 2), GOLD) end)
  end,
  hat = function(s)
    P('-18,12,0 -19,-14 -10,-22 10,-22 19,-14 19,12,0 12,-2 -8,-2', 'c8c8d8', 3.2, function()
      L('-4,-1 18,-1', INK, 1.4)
      for _, x in ipairs { -14, 16 } do F(O(x, -14, 1.2), GOLD) end
    end)
    parts.plume(0, -22, -8, -40, CRIMSON, 14)
  end,
  w1 = function(s)
    rod('0,12 0,-24', PDARK, 3.2)
    P(B(-10, -36, 20, 14, 3), PWOOD, 2.4, function() L('-10,-30 10,-30', CRIMSON, 3) end)
  end,
}
local gsound = sounds('Grivolt')
local gkit = puppetry.kit {
  sound = 'Grivolt', value = 420, reach = { 32, 24 }, hits = { 'n_hit', 'b_hit' },
  smear = function(i) return function() smear(24, -54, 60, -50, 90, 22, GOLD, .8) end end,
  -- Mallet leap: a hop across the gap and a blow that knocks the foe off its feet.
  skill1 = moves.dash { sound = gsound('skill1'), value = 1070, reach = { 96, 32 }, cd = 9, point = 1300, distance = 80, hit = 'b_hit',
                        trail = function() dust(-30, 0, 1) end, smear = function() smear(30, -50, 60, -40, 100, 24, CRIMSON, .8) end },
}
fighter 'Grivolt' { hp = 7100, height = 58, speed = 224, family = 'Feldrim', look = grivolt, kit = gkit }

-- Quorv: the tall thin dancer with a crown of gilt points and a long lance.
local quorv = puppetry.look {
  wood = 'f0d8b8', cloth = DEEP, trim = GOLD, joint = CRIMSON, thread = THREAD, bg = '7a1830', bw = .78, aw = .86, leg = 1.28, tall = 1.1, hs = .88,
  pants = CRIMSON, boot = PDARK, eye = CRIMSON, cheek = 'ff7090', baggy = .7,
  headShape = '-14,-8 -10,-20 1,-24 12,-20 16,-8 17,8 12,18 4,22 -4,20 -12,12',
  collar = function(s) P(puff(1, -27, 18, 5, 12, 36), CREAM, 1.6, function() L(puff(1, -27, 18, 5, 12, 36), GOLD, .8, .6, true) end) end,
  hat = function(s)
    P('-14,-16,0 -16,-32,0 -8,-22,0 0,-36,0 8,-22,0 16,-32,0 14,-16,0', GOLD, 2)
    gem(0, -30, 2, CRIMSON)
  end,
  w1 = function(s)
    rod('0,30 0,-40', PDARK, 2.2)
    P(poly('0,-62 5,-44 0,-38 -5,-44'), 'f0f4ff', 0, function() F(B(-6, -64, 6, 28), '93a9d0') end)
    P(flow('0,-38,0 -8,-30 -12,-20,0 -4,-28', 0, -38, .5), CRIMSON, 1)
  end,
}
local qsound = sounds('Quorv')
local qkit = puppetry.kit {
  sound = 'Quorv', value = 400, reach = { 48, 16 }, hits = { 'n_hit', 'l_hit', 'n_hit' },
  smear = function(i) return function() smear(30, -46, 70, -20, 40, 8, GOLD, .8) end end,
  -- Pirouette: a spinning sweep of the lance all round the dancer.
  skill1 = moves.spin { sound = qsound('skill1'), value = 980, reach = { 48, 16 }, cd = 8, point = 1200, turns = 3, hit = 'sl_hit',
                        smear = function(i) return function() smear(0, -40, 64, i * 120, i * 120 + 200, 14, GOLD, .6) end end },
}
fighter 'Quorv' { hp = 7100, height = 70, speed = 224, family = 'Feldrim', look = quorv, kit = qkit }
