-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- DogWall: Dubrasse's stone hound, set down where the lane must be held: a
-- heavy grey hound of cracked granite with a russet cloth at its neck under
-- a bronze collar and a seer's cyan eye. It never moves from its post;
-- whatever comes near it, it bites.
local creature = require 'creature'

local STONE, CRACK, BRONZE, SEER, CLOTH = 'a8a498', '6a665c', 'd8943a', '3ac8e8', '9a4a26'

local function hound(lunge, stride, p)
  local strike = math.max(0, lunge)
  local rear = math.max(0, -lunge)
  local function leg(x, phase, dark)
    local swing = math.sin(stride + phase) * 6
    local c = dark and mix(STONE, INK, .3) or STONE
    P(string.format('%g,-26,0 %g,-26,0 %g,-6 %g,-6', x - 5, x + 5, x + 4 + swing * .5, x - 4 + swing * .5), c, 2.4)
    P(O(x + 1 + swing, -3, 6.5, 3.6), c, 1.8, function() L(string.format('%g,-2 %g,-5', x + 3 + swing, x + 4 + swing), CRACK, .6) end)
  end
  leg(-22, 0, true)
  leg(14, math.pi, true)
  -- A short curled tail of stone.
  P(string.format('-30,-40,0 -40,-52 -36,-60 -32,-54 -34,-48 -26,-38,0'), STONE, 1.8)
  -- The body, hunched forward, with its cracks.
  P('-32,-42 -24,-52 0,-54 18,-50 24,-36 18,-24 -4,-22 -28,-26', STONE, 3.2, function()
    L('-20,-50 -14,-42 -18,-34', CRACK, .9)
    L('2,-52 6,-44 2,-38 6,-30', CRACK, .9)
    F(leaf(-26, -48, 10, -52, 20), 'ffffff', .25)
  end)
  leg(-16, math.pi, false)
  leg(18, 0, false)
  -- Head and jaws on a thick neck; it lunges and the jaw drops as it bites.
  T(20 + strike * 12 - rear * 6, -52 + strike * 6 - rear * 4, -strike * 10 + rear * 12, function()
    P('-10,8 -8,-6 0,-14 10,-14 14,-10,0 26,-6 28,0,0 24,2 10,4', STONE, 2.8, function()
      F(O(6, -9, 2.6, 2), SEER)
      F(O(6.6, -9, 1.1), 'e8ffff')
      L('-4,-12 -2,-6', CRACK, .8)
    end)
    -- An ear laid back.
    P('-2,-12,0 -8,-22,0 2,-14', mix(STONE, INK, .2), 1.4)
    -- The lower jaw.
    T(10, 4, 18 * strike + 6, function() P('0,-2,0 16,-2 18,2,0 2,3', mix(STONE, INK, .15), 1.8, function() F('4,-2,0 6,-5,0 8,-2,0', 'f4f0e0') F('11,-2,0 13,-5,0 15,-2,0', 'f4f0e0') end) end)
  end)
  -- The russet neck cloth and the bronze collar with its seer's stone.
  P('12,-44,0 26,-50,0 28,-42 18,-32,0', CLOTH, 1.6)
  P('12,-46,0 26,-52,0 27,-48,0 13,-42,0', BRONZE, 1.2)
  gem(20, -46, 1.8, SEER)
  glow(26 + strike * 12, -60, 12, SEER, .25)
end

local look = { bg = 'b86a30', skin = STONE, top = STONE, pants = STONE, boot = STONE, hair = CRACK, iris = SEER }
function look.body(s, p) creature.place(p, hound) end
function look.portrait(s, face) T(-32, 72, 0, 1.25, function() hound(face == 'shout' and 1 or 0, 0, {}) end) end

local function bite(i)
  return function()
    if i % 2 == 1 then smear(44, -50, 34, -30, 80, 12, SEER, .6) else spark(50, -46, 10, 'f4f0e0', 5) end
  end
end
local function sound(what) return 'Audio/DogWall/' .. what .. '.ogg' end

local kit = creature.kit { sound = sound, smear = bite, attack = { value = 1060, reach = { 48, 32 } }, hits = { 'c_hit', 'n_hit', 'c_hit' } }

fighter 'DogWall' { family = 'Brovanel', hp = 11500, height = 60, speed = 224, look = look, kit = kit }
