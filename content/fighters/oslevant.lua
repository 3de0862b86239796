-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Oslevant: the great thorn beast that ZelvaneTazmel calls up out of the
-- grove: a long, low boar of woven bramble and dark bark, a ridge of pale
-- thorns down its back and a violet mane at the shoulders like its
-- caller's, branching horns swept forward over a heavy snout with two
-- tusks of pale wood, sap-green eyes and violet blossoms caught in the
-- brambles. It feels no blow; it stamps, and thorns burst out of the
-- ground far ahead of it, then it tosses whatever they caught on its horns.
local creature = require 'creature'

local BARK, BRAMBLE, THORN, SAP = '4a3a26', '3a5a2c', 'c8d890', '9cff60'
local DUSK, MANE, BLOOM, TUSK = '6a3aa8', '3a1c5a', 'e070ff', 'e8dcc0'

-- The head: snout, tusks, the branching horns and an eye (open 0..1 drops the jaw).
local function head(x, y, open, tilt)
  T(x, y, tilt, function()
    -- The far horn, darker, behind the skull.
    P('-4,-8,0 -2,-22 8,-34,0 4,-24 2,-12', mix(THORN, INK, .35), 1.4)
    -- Skull and snout.
    P('-12,-8 -4,-14 8,-12 18,-8 26,-4,0 27,2,0 18,4 2,6 -10,4', BARK, 2.8, function()
      L('-8,-10 2,-12 10,-10', mix(BARK, 'ffffff', .25), 1.1, .8)
      L('-6,0 4,2', BRAMBLE, 1.2)
      F(O(6, -7, 2.6, 2), SAP)
      F(O(6.8, -7.2, 1), 'f0ffe0')
      F(O(24, -1, 1.2), INK)
    end)
    -- The lower jaw with its tusk, dropped as it bites.
    T(2, 4, 20 * open, function()
      P('0,-2,0 20,-1 22,3,0 2,4', mix(BARK, INK, .2), 1.8)
    end)
    P('18,2,0 24,-2 30,-10,0 26,-2 22,4', TUSK, 1.2)
    -- The near horn: it branches once, like its caller's.
    P('-6,-10,0 -6,-26 4,-42,0 0,-30 0,-14', THORN, 1.6)
    P('-3,-28,0 -14,-36,0 -4,-24', THORN, 1.2)
    F(O(4, -42, 2), BLOOM)
  end)
end

local function beast(lunge, stride, p)
  local strike = math.max(0, lunge)
  local rear = math.max(0, -lunge)
  -- Rearing lifts the front; striking drives it down and forward.
  local front = -rear * 10 + strike * 4
  local function leg(x, phase, dark, isFront)
    local swing = math.sin(stride + phase) * 6
    local top = -24 + (isFront and front or 0)
    local c = dark and mix(BARK, INK, .35) or BARK
    local lift = isFront and rear * 8 or 0
    P(string.format('%g,%g,0 %g,%g,0 %g,%g %g,%g', x - 5, top, x + 5, top, x + 4 + swing * .5, -5 - lift, x - 4 + swing * .5, -5 - lift), c, 2.4,
      function() L(string.format('%g,%g %g,%g', x - 2, top + 4, x + swing * .3, -10 - lift), BRAMBLE, .9) end)
    -- A split hoof.
    P(string.format('%g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0', x - 5 + swing, -5 - lift, x + 6 + swing, -5 - lift, x + 7 + swing, -lift, x - 5 + swing, -lift), mix(BARK, INK, .5), 1.4)
  end
  leg(-24, 0, true, false)
  leg(12, math.pi, true, true)
  -- The bramble whip of a tail, a thorn at its tip.
  local ty = math.sin(stride + 1) * 4
  rod(string.format('-34,-36 -46,%g -54,%g', -32 + math.sin(stride) * 3, -24 + ty), mix(BARK, INK, .2), 2.6)
  P(string.format('-52,%g,0 -60,%g,0 -55,%g,0', -26 + ty, -30 + ty, -20 + ty), THORN, 1.1)
  -- The long body, its front raised as it rears.
  local fy = front
  P(string.format('-38,-30 -30,-44 -8,-46 12,%g 24,%g 26,%g 18,%g -6,-20 -30,-22', -50 + fy, -44 + fy, -30 + fy, -22 + fy * .5), BARK, 3.2, function()
    -- Brambles wound round it, and moss on the flank.
    L(string.format('-30,-40 -20,-28 -10,-42 0,-26 10,%g', -44 + fy), BRAMBLE, 1.6)
    L(string.format('-34,-28 -18,-36 -4,-24 12,%g 20,%g', -36 + fy, -28 + fy), BRAMBLE, 1.3)
    F(leaf(-28, -40, 6, -44, 12), 'ffffff', .18)
    F(O(-14, -26, 8, 3), mix(BRAMBLE, SAP, .3), .6)
  end)
  -- The ridge of thorns down the back, longer over the shoulders.
  for k = 0, 6 do
    local x = -32 + k * 7.5
    local base = -44 - (x > 0 and (x / 12) * (-fy / 4 + 1) or 0) + (x > 4 and fy * .6 or 0)
    local len = 6 + k * 1.6
    P(string.format('%g,%g,0 %g,%g,0 %g,%g,0', x - 3, base + 2, x - 4, base - len, x + 3, base + 2), THORN, 1.1)
  end
  -- The violet mane at the shoulders, shaggy locks standing up over the back.
  local locks = { string.format('-8,%g,0', -36 + fy) }
  for k = 0, 5 do
    local x = -6 + k * 5
    locks[#locks + 1] = string.format('%g,%g,0 %g,%g,0', x, -46 + fy - k * .8, x + 1.5, -58 + fy - k * 1.2 + (k % 2) * 4)
  end
  locks[#locks + 1] = string.format('26,%g,0 22,%g 8,%g', -46 + fy, -32 + fy, -26 + fy)
  P(table.concat(locks, ' '), MANE, 2.2, function()
    L(string.format('0,%g 8,%g 16,%g', -44 + fy, -38 + fy, -44 + fy), DUSK, 1.2)
  end)
  -- Blossoms caught in the brambles.
  for _, b in ipairs { { -24, -38 }, { -6, -30 }, { 14, -40 + fy } } do
    F(O(b[1], b[2], 2.4), BLOOM)
    F(O(b[1], b[2], 1), 'ffffff', .8)
  end
  leg(-18, math.pi, false, false)
  leg(18, 0, false, true)
  head(26 + strike * 10 - rear * 4, -40 + fy + strike * 8, strike, -strike * 16 + rear * 22)
  glow(32 + strike * 10, -48 + fy, 12, SAP, .2)
end

local look = { bg = '3a2a5a', skin = BARK, top = BARK, pants = BARK, boot = BARK, hair = MANE, iris = SAP }
function look.body(s, p) creature.place(p, beast) end
function look.portrait(s, face) T(-7, 6, 0, .75, function() head(0, 0, face == 'shout' and 1 or .1, face == 'shout' and -10 or 0) end) end

-- Its blows: the stamp bursts a row of thorns out of the ground far ahead;
-- the toss sweeps the horns up through whatever they caught.
local function thornrow(from, to)
  for x = from, to, 16 do
    local h = 18 + ((x - from) / 16 % 2) * 10
    P(poly(x .. ',0 ' .. (x + 5) .. ',' .. -h .. ' ' .. (x + 11) .. ',0'), x % 32 == 0 and THORN or mix(THORN, DUSK, .35), 1.3)
  end
end
local function blow(i)
  return function()
    if i % 2 == 1 then
      thornrow(34, 84)
      dust(30, 0, 1.2, 'b8a880', .7)
    else
      smear(40, -36, 40, -40, 100, 14, BLOOM, .7)
      spark(66, -50, 12, THORN, 6)
    end
  end
end
local function sound(what) return 'Audio/Oslevant/' .. what .. '.ogg' end

-- The beast strikes from afar: its thorns reach the whole width it keeps to its foe.
local kit = creature.kit { sound = sound, smear = blow, attack = { value = 480, reach = { 156, 48 } }, hits = { 'b_hit', 'c_hit', 'b_hit' } }

fighter 'Oslevant' { family = 'Brovanel', hp = 12600, height = 52, speed = 320, look = look, kit = kit }
