-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- ThirdVornsted: the drowned guardian that every waking of the tide-caller
-- raises from the water (Dastenor's forms, in content/fighters/dastenor.lua,
-- make it for 15 or 20 s): a puppet of grey driftwood, slate and tide-blue
-- like its caller, hung with weed, its joints crusted with shells, a ship's
-- anchor for a weapon and threads of sea-foam running up from it.
local moves = require 'moves'
local puppetry = require 'puppetry'

local DRIFT, SLATE, TIDE, FOAM, WEED = 'a8a8a0', '3a5a7a', '40c8e0', 'e8f8ff', '2a6a4a'

local look = puppetry.look {
  wood = DRIFT, cloth = SLATE, trim = TIDE, joint = 'd8d0c0', thread = FOAM, bg = '3a5a7a', bw = 1.3, aw = 1.2, leg = .94, tall = 1.04,
  fist = 1.35, pants = SLATE, boot = '6a6a68', eye = TIDE, glint = TIDE, cheek = false, bare = true, brows = '5a5a58',
  headShape = '-16,-8 -14,-19 0,-23 14,-19 18,-8 19,6 15,16 6,20 -5,19 -13,12',
  features = function(s, ex)
    -- Shells on the brow and weed over the crown.
    F(O(-8, -12, 2.4, 1.8), 'f0e0d0')
    F(O(12, -15, 2, 1.6), 'f0e0d0')
  end,
  hat = function(s)
    P(flow('-16,-14,0 -8,-22 4,-22 16,-16 20,-6,0 12,-12 4,-8 -6,-12 -14,-2 -20,10,0 -22,-2', -16, -14, .6), WEED, 1.6)
  end,
  back = function(s)
    P(flow('-10,-26,0 10,-26,0 12,10 4,26,0 0,12 -6,28,0 -10,12 -18,24,0 -16,2', 0, -26, .9), WEED, 1.8,
      function() L('-6,-20 -8,20', mix(WEED, FOAM, .3), .8, .6) end)
  end,
  outfit = function(s)
    P('-11,-24,0 11,-24,0 12,-8,0 -12,-8,0', SLATE, 1.6, function() L('-11,-16 12,-16', TIDE, 1.8) end)
    for _, q in ipairs { { -6, -20 }, { 7, -12 }, { -3, -11 } } do F(O(q[1], q[2], 1.6), 'f0e0d0') end
  end,
  w1 = function(s)
    rod('0,12 0,-34', '5a6a78', 3.4)
    P(O(0, -38, 4.4), '5a6a78', 1.4, function() F(O(0, -38, 2), DRIFT) end)
    P('-16,-2,0 -18,-12 -12,-6 0,-2 12,-6 18,-12 16,-2,0 8,6 0,8 -8,6', '6a7a88', 2)
    rod('-8,-24 8,-24', '5a6a78', 2.4)
  end,
}

local function sound(what) return 'Audio/ThirdVornsted/' .. what .. '.ogg' end
local kit = puppetry.kit {
  sound = 'ThirdVornsted', value = 420, reach = { 48, 16 }, hits = { 'n_hit', 'b_hit' },
  smear = function(i) return function() smear(24, -50, 64, -40, 90, 20, TIDE, .8) end end,
  -- Anchor drop: the anchor swung down on the foe in a burst of spray.
  skill1 = moves.launcher { sound = sound('skill1'), value = 1200, reach = { 48, 16 }, cd = 9, point = 1200, hit = 'b_hit',
                            smear = function() smear(24, -50, 56, 180, 320, 22, TIDE, .9); glow(50, -10, 24, FOAM, .6) end },
}
fighter 'ThirdVornsted' { hp = 10400, height = 66, speed = 224, family = 'Feldrim', look = look, kit = kit }
