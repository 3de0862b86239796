-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- The two moves of the fighters who take a foe's mind: the second ultimate,
-- which sends the capture shot "Ardevolt" creeping along the ground, and the
-- pose they hold while the captured foe fights for them (entry 17).
--
-- The shot takes a mind only while its firer is still in its second
-- ultimate, so the move holds its casting stance for the whole flight of the
-- shot (a second) before it stands again. The pose is played once and its
-- last frame is held until the capture ends; it carries no event: a hit box
-- there would strike at nothing, and an end of a special state would free
-- the captured foe at once.
local capture = {}

capture.SHOT = 'Ardevolt'

-- The stance of a holder: one hand reaching for its captive, the other
-- raised, the weight back on the planted foot.
capture.HOLD = { lean = -8, head = 8, na = { 96, 92 }, w1 = 70, fa = { 150, 165 }, w2 = 20,
                 nl = { -22, -28 }, fl = { 34, 6 }, wind = -10, ex = 'shout' }

-- Threads of will from the reaching hand down the lane.
function capture.threads(colour, core, reach)
  reach = reach or 90
  return function()
    for k = 0, 2 do
      local y = -44 + k * 6
      L(string.format('22,-46 %g,%g %g,%g', reach * .5, y - 6 + k * 3, reach, y + 4), colour, 1.2, .55)
    end
    glow(22, -46, 14, colour, .7)
    F(O(22, -46, 3), core or 'ffffff', .9)
  end
end

-- The second ultimate. t: value, reach, cd, point (the record); sound; hit
-- (a hit box of its own at the release, optional); windup, strike (pose
-- changes); gather (drawn while it gathers), burst (at the release), hold
-- (drawn while the shot flies).
function capture.ultimate(t)
  at(t)
  local release = {}
  if t.sound then release[#release + 1] = { 'setSound', t.sound } end
  release[#release + 1] = { 'setBullet', capture.SHOT }
  if t.hit then
    release[#release + 1] = { 'setAttackBox', t.hit }
    release[#release + 1] = { 'setDSound', 'Audio/Effect/hit.ogg' }
  end
  local stance = t.strike or capture.HOLD
  return {
    beats = {
      { pose = 'raise', frames = 2, set = t.windup, post = t.gather, events = { { 'setOugis', '' } } },
      { pose = 'cast', frames = 1, set = stance, post = t.burst, events = release },
      { pose = 'cast', frames = 2, set = stance, post = t.hold },
      -- The shot flies for a second: the stance is held till it has gone.
      { pose = 'cast', frames = 1, set = stance, post = t.hold, events = { { 'setDelay', '60' } } },
      { pose = 'stand', frames = 2 },
    },
    data = { type = t.hit or 'n_hit', value = t.value or 0, reach = t.reach or { 96, 16 }, cd = t.cd or 0, point = t.point or 0 },
    __file = t.__file, __line = t.__line,
  }
end

-- The capture pose (entry 17): the hold settles in three frames, the last of
-- which stays. t.look: a look of its own (optional); t.hold draws the
-- threads; t.record: the record of the entry (some fighters strike with it).
function capture.pose(t)
  at(t)
  local hold = t.hold
  return {
    look = t.look,
    beats = {
      { pose = 'cast', frames = 1, set = t.strike or capture.HOLD, post = hold },
      { pose = capture.HOLD, frames = 2, set = t.settle, post = hold },
    },
    data = t.record or { type = 'n_hit', value = 0, reach = { 0, 0 } },
    __file = t.__file, __line = t.__line,
  }
end

return capture
