-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Mendrel: a lanky wandering stage-keeper in a teal greatcoat and a long
-- amber scarf, round spectacles, a whole little puppet theatre strapped to
-- his back (red curtains, a gilt crown on the roof) and a lantern on a
-- crooked pole. His puppets come out of the theatre, teal and amber like
-- him: PhendroxET, a stuffed sack with button eyes, a sewn grin and long
-- claws (skill 1, until torn); ThrelmoET, a horned wooden ogre with a club
-- (ultimate 1, 15 s); StelvornET, a lean wooden fencer in a tricorn with a
-- needle-sword (ultimate 2, 20 s).
local parts = require 'parts'
local moves = require 'moves'
local puppetry = require 'puppetry'
local poses = require 'poses'

local TEAL, AMBER, NIGHT, LAMP, CURTAIN = '1f8f9c', 'f0a030', '163a48', 'ffe070', 'c8304a'

local look = {
  bg = '1f8f9c',
  skin = 'ffdfc6', top = TEAL, sleeve = TEAL, pants = NIGHT, boot = '2a2230', cuff = AMBER, glove = '3a2a24',
  hair = '33243c', iris = '2fcf8a', mouth = 'flat', glare = .3, lid = .45, bw = .88, aw = .92, leg = 1.22, tall = 1.08, hs = .96,
  idle = { na = { 70, 90 }, w1 = 0, fa = { 30, 60 }, w2 = 10, lean = 6, head = 6 },
}

-- The theatre on his back: a painted box with curtains and a crowned roof.
function look.back(s)
  T(-20, -16, -6, function()
    P(B(-16, -38, 26, 44, 2), '7a4a2a', 2.4, function()
      F(B(-13, -30, 20, 26, 1), '201018')
      F('-13,-30,0 -3,-30,0 -6,-4,0 -13,-4,0', CURTAIN)
      F('7,-30,0 -3,-30,0 0,-4,0 7,-4,0', CURTAIN)
      L('-13,-30 7,-30', AMBER, 2)
    end)
    P('-19,-38,0 -3,-52,0 13,-38,0', TEAL, 2, function() L('-19,-38 13,-38', AMBER, 1.6) end)
    gem(-3, -52, 2.6, AMBER)
  end)
  parts.edged(flow('-10,-20,0 10,-20,0 12,22,0 0,28,0 -12,24,0 -14,4', 0, -20, .8), NIGHT, AMBER, 1.8)
end

function look.outfit(s)
  parts.edged('-10,-4,0 10,-4,6 13,16,8 -14,16,6', TEAL, AMBER, 2, 1.6)
  parts.belt('3a2a24', AMBER, -6, 4)
end
function look.trim(s)
  for _, y in ipairs { -22, -16, -10 } do F(O(3, y, 1.3), AMBER) end
end
-- The long scarf, its end blown behind.
function look.collar(s)
  P('-10,-28,0 10,-28,0 12,-22,0 -12,-22,0', AMBER, 1.4)
  P(flow('-10,-26,0 -22,-20 -34,-24,0 -24,-16 -10,-22', -10, -26, .8), AMBER, 1.4)
end

-- Round spectacles and a tuft of hair under a soft cap.
function look.over(s)
  for _, x in ipairs { 1, 13 } do L(O(x, 4, 5.4), 'c0a050', 1.3, 1, true) end
  L('6.4,3 7.6,3', 'c0a050', 1.1)
end
function look.hat(s)
  parts.locks(s, '-18,-12,0 20,-12,12 21,6,-10 14,-4,6 6,2,-10 2,-6,10 -8,0,0 -12,12,10 -16,0', nil, -8)
  P('-20,-8,0 -16,-20 2,-24 18,-18 22,-8,0 2,-12', NIGHT, 2.4, function() L('-20,-9 22,-9', AMBER, 1.6) end)
end

-- The lantern on its crooked pole.
function look.w1(s)
  rod('0,10 0,-30 4,-36', '6a4a2a', 2.6)
  rod('4,-36 4,-32', '3a2a24', 1)
  T(4, -26, 0, function()
    P(B(-5, -6, 10, 14, 2), AMBER, 1.6, function() F(B(-3, -4, 6, 10, 1), LAMP) end)
    later(function() glow(0, 1, 14, LAMP, .45) end)
  end)
end
function look.w2(s) end

local function sounds(name) return function(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end end
local sound = sounds('Mendrel')
local function swing(i)
  return function()
    if i % 2 == 1 then smear(24, -56, 70, -40, 100, 14, AMBER, .8) else smear(10, -40, 70, 70, 210, 10, LAMP, .6) end
  end
end
-- A puppet stepping out at the release of the move that makes it (also what the move's icon shows).
local function appear(name, x, s, c)
  return function()
    glow(x, -30, 34, c, .55)
    T(x, 0, 0, s or .78, function() figure(look_of(name)) end)
  end
end
local function lampburst(x) return function() glow(x, -46, 34, LAMP, .75); spark(x, -46, 18, 'fffbe0', 8) end end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 290, reach = { 52, 24 }, hits = { 'n_hit', 'n_hit', 'b_hit' }, smear = swing, sound = sound('attack') }
-- Overture: the theatre's curtains part and PhendroxET climbs out; while it stands his cues work it (skill 2).
-- The state has no timer of its own (PhendroxET's leaving ends it); the length is only what the record carries.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 15, cd = 34, point = 1200, sound = sound('skill1'),
                          before = { { 'setClone', '0' } }, gather = function() glow(-10, -70, 30, CURTAIN, .5) end,
                          burst = appear('PhendroxET', 40, .78, LAMP) }
-- Cue: the lantern flares down the lane and PhendroxET leaps on its mark.
kit.skill2 = moves.cast { value = 600, reach = { 128, 24 }, cd = 22, point = 1300, hit = 'c_hit', sound = sound('skill2'),
                          events = { { 'setMonAttack', '2' } },
                          burst = function() lampburst(40)(); T(60, -10, 0, .72, function() figure(look_of('PhendroxET'), poses.thrust) end) end }
-- Understudy: a wooden dummy hops out of the theatre and charges the nearest foe.
kit.skill3 = moves.cast { value = 0, reach = { 200, 24 }, cd = 37, point = 1200, mon = 'Mokujin', sound = sound('skill3'),
                          gather = function() glow(-10, -70, 24, AMBER, .5) end,
                          burst = function()
                            -- The understudy: a little wooden dummy hopping out.
                            T(50, -8, 10, function()
                              rod('0,0 0,-24', 'b88a50', 4)
                              P(B(-7, -26, 14, 13, 3), 'b88a50', 2, function() F(B(-7, -22, 14, 3), 'c83a3a') end)
                              P(O(0, -34, 6), 'b88a50', 2, function() F(O(2, -35, 1.2), INK) end)
                              rod('-9,-20 9,-20', 'b88a50', 3)
                            end)
                            dust(50, 0, 1)
                          end }
-- Second act: the roof flies open and ThrelmoET stomps out for 15 s.
kit.skill4 = moves.cast { value = 2330, reach = { 96, 32 }, ultimate = true, cd = 30, point = 3000, hit = 'o_hit', clone = 15, sound = sound('ult'),
                          gather = function() glow(-10, -70, 40, AMBER, .7) end,
                          burst = function() appear('ThrelmoET', 46, .8, AMBER)(); dust(50, 0, 1.4) end }
-- Last act: StelvornET bows out of the theatre and duels for 20 s.
kit.skill5 = moves.cast { value = 2840, reach = { 144, 40 }, ultimate = true, cd = 40, point = 3600, hit = 'ob_hit', clone = 20, sound = sound('ult2'),
                          gather = function() glow(0, -80, 50, LAMP, .7) end,
                          burst = function() for k = 0, 2 do smear(30 + k * 20, -40, 40, -60, 60, 10, TEAL, .7) end; appear('StelvornET', 50, .78, LAMP)() end }

fighter 'Mendrel' { hp = 6800, height = 66, speed = 224, look = look, kit = kit }

-- The puppets, in his teal and amber.
local SACK = 'd8c8a0'

-- PhendroxET: the stuffed sack with button eyes, a sewn grin and long claws.
local phendrox = puppetry.look {
  wood = SACK, cloth = TEAL, trim = AMBER, joint = AMBER, thread = LAMP, bg = '1f8f9c', bw = 1.05, aw = 1.15, leg = .9, hs = 1.06,
  pants = NIGHT, boot = SACK, eye = '1a1a24', glint = nil, cheek = false, glove = SACK, bare = true, grain = false,
  headShape = '-18,-2 -16,-16 -2,-22 14,-19 20,-6 19,8 13,16 4,19 -6,18 -15,12',
  features = function(s, ex)
    -- Button eyes with their cross stitches, and a sewn grin.
    for _, x in ipairs { 1, 13 } do
      P(O(x, 3.6, 3.2), ex == 'ko' and '5a5a6a' or '2a2a3a', .8)
      L(string.format('%g,2.4 %g,4.8', x - 1.2, x + 1.2), SACK, .7)
      L(string.format('%g,4.8 %g,2.4', x - 1.2, x + 1.2), SACK, .7)
    end
    L('-2,12 4,14 10,14 16,12', INK, 1)
    for _, x in ipairs { 0, 4, 8, 12 } do L(x .. ',11.6 ' .. (x + 1) .. ',15', INK, .7) end
  end,
  hat = function(s)
    P('-12,-18,0 -6,-30 4,-24 10,-20,0', SACK, 1.4)
    L('-14,-16 14,-18', AMBER, 2.2)
  end,
  w1 = function(s) for k = -1, 1 do L(k * 3 .. ',0 ' .. (k * 5 + 2) .. ',-16', 'f0f0e0', 1.6) end end,
  w2 = function(s) for k = -1, 1 do L(k * 3 .. ',0 ' .. (k * 5 + 2) .. ',-14', 'f0f0e0', 1.4) end end,
}
local phsound = sounds('PhendroxET')
local phkit = puppetry.kit {
  sound = 'PhendroxET', value = 360, reach = { 32, 16 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' },
  smear = function(i) return function() smear(26, -44, 44, -40, 60, 6, 'f0f0e0', .8) end end,
  -- Claw whirl: the sack spins on its threads, claws out.
  skill1 = moves.spin { sound = phsound('skill1'), value = 780, reach = { 40, 16 }, cd = 9, point = 1000, turns = 2, hit = 'c_hit',
                        smear = function(i) return function() smear(0, -36, 50, i * 150, i * 150 + 200, 8, 'f0f0e0', .7) end end },
  -- Pounce: a leap at the foe that leaves it dazed.
  skill2 = moves.dash { sound = phsound('skill2'), value = 860, reach = { 48, 24 }, cd = 8, point = 1100, distance = 64, hit = 'o2_hit',
                        trail = function() glow(-30, -30, 20, LAMP, .4) end, smear = function() smear(26, -44, 50, -50, 70, 10, AMBER, .8) end },
}
fighter 'PhendroxET' { hp = 6800, height = 60, speed = 224, family = 'Feldrim', look = phendrox, kit = phkit }

-- ThrelmoET: the horned wooden ogre with a knotted club.
local OGRE = 'b88a58'
local threlmo = puppetry.look {
  wood = OGRE, cloth = NIGHT, trim = AMBER, joint = TEAL, thread = LAMP, bg = '163a48', bw = 1.6, aw = 1.4, leg = .82, tall = 1.02, hs = 1.04,
  fist = 1.5, pants = TEAL, boot = '5a3a28', eye = AMBER, glint = AMBER, cheek = false, bare = true, brows = INK,
  headShape = '-18,-6 -16,-18 0,-20 16,-16 20,-4 21,8 16,18 6,21 -6,20 -15,12',
  features = function(s, ex) F('5,17 7,21 8,17', 'fff8e0'); F('10,17 12,21 13,17', 'fff8e0') end,
  hat = function(s)
    -- Two ram's horns, curling out and forward.
    P('-12,-16,0 -24,-22 -32,-14 -30,-4 -24,-8 -24,-14 -14,-10,0', 'f0e0c0', 1.8, function() L('-26,-20 -30,-10', 'c8b890', .8) end)
    P('10,-18,0 22,-26 32,-20 34,-8 28,-10 26,-16 16,-12,0', 'f0e0c0', 1.8, function() L('26,-24 32,-12', 'c8b890', .8) end)
    L('-16,-12 18,-14', TEAL, 2.6)
  end,
  outfit = function(s) P('-12,-8,0 12,-8,0 14,8,0 -14,8,0', TEAL, 1.6, function() L('-12,-6 12,-6', AMBER, 2) end) end,
  w1 = function(s)
    rod('0,10 0,-18', '6a4a2a', 3.4)
    P('-6,-16,0 -9,-40 0,-48 9,-40 6,-16,0', OGRE, 2.4, function() for _, q in ipairs { { -4, -30 }, { 4, -38 } } do F(O(q[1], q[2], 1.6), '6a4a2a') end end)
  end,
}
local thsound = sounds('ThrelmoET')
local thkit = puppetry.kit {
  sound = 'ThrelmoET', value = 440, reach = { 36, 24 }, hits = { 'n_hit', 'b_hit' },
  smear = function(i) return function() smear(24, -56, 64, -50, 90, 24, AMBER, .8) end end,
  -- Ground pound: the club comes down and the earth throws the foe up.
  skill1 = moves.launcher { sound = thsound('skill1'), value = 1120, reach = { 96, 32 }, cd = 9, point = 1300, hit = 'f_hit',
                            smear = function() smear(20, -50, 50, 180, 320, 24, AMBER, .9); dust(60, 0, 1.2) end },
}
fighter 'ThrelmoET' { hp = 6800, height = 64, speed = 224, family = 'Feldrim', look = threlmo, kit = thkit }

-- StelvornET: the lean wooden fencer in a tricorn with a needle-sword.
local FENCER = 'e8d4b0'
local stelvorn = puppetry.look {
  wood = FENCER, cloth = TEAL, trim = AMBER, joint = AMBER, thread = LAMP, bg = '2a6a78', bw = .8, aw = .88, leg = 1.2, tall = 1.08, hs = .9,
  pants = 'f0ece0', boot = NIGHT, eye = TEAL, cheek = 'f08080', sleeve = TEAL,
  headShape = '-15,-6 -11,-18 1,-22 13,-18 17,-6 18,8 13,16 5,19 -4,18 -12,11',
  features = function(s, ex) L('4,-1 10,-1', INK, .8) end,
  collar = function(s) P('-4,-28,0 6,-28,0 4,-20,0 1,-16,0 -2,-20,0', 'ffffff', 1) end,
  hat = function(s)
    P('-24,-10,0 -14,-24 2,-28 18,-24 26,-10,0 12,-16 -8,-16', NIGHT, 2.4, function() L('-24,-10 -8,-16 12,-16 26,-10', AMBER, 1.8) end)
    parts.plume(-10, -24, -26, -34, AMBER, 12)
  end,
  w1 = function(s)
    P(O(0, -4, 5, 2), AMBER, 1)
    rod('0,4 0,-6', NIGHT, 2.4)
    P('-1.2,-6,0 0,-54,0 1.2,-6,0', 'f0f6ff', 0, function() F(B(-3, -56, 3, 50), '93a9d0') end)
  end,
}
local stsound = sounds('StelvornET')
local stkit = puppetry.kit {
  sound = 'StelvornET', value = 400, reach = { 48, 16 }, hits = { 'n_hit', 'n_hit', 'l_hit' },
  smear = function(i) return function() smear(30, -44, 70, -15, 15, 6, 'f0f6ff', .9) end end,
  -- Running lunge, the needle-sword first.
  skill1 = moves.dash { sound = stsound('skill1'), value = 950, reach = { 48, 16 }, cd = 8, point = 1200, distance = 72, hit = 'c_hit',
                        trail = function() smear(-60, -40, 50, -10, 10, 8, TEAL, .5) end, smear = function() smear(30, -44, 80, -10, 10, 8, 'ffffff', .9) end },
}
fighter 'StelvornET' { hp = 6800, height = 66, speed = 224, family = 'Feldrim', look = stelvorn, kit = stkit }
