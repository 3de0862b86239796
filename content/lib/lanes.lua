-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Where spawn points and towers stand on a map, in points with y up from the
-- bottom edge (the ground runs from 0 to 192). The left side's base is at the
-- map's left end; the right side mirrors it. Towers are listed left outer,
-- left centre, left inner, then the same on the right: the centre towers are
-- the second of each side.
local lanes = {}

local WIDTH = 96 * 32

local function side(spawns, towers)
  local out = { spawns = {}, towers = {} }
  for _, s in ipairs(spawns) do out.spawns[#out.spawns + 1] = { x = s[1], y = s[2] } end
  for _, s in ipairs(spawns) do out.spawns[#out.spawns + 1] = { x = WIDTH - s[1], y = s[2] } end
  local names = { 'EdrevanTower1', 'EdrevanCenter', 'EdrevanTower2' }
  for i, t in ipairs(towers) do out.towers[#out.towers + 1] = { name = names[i], x = t[1], y = t[2], w = t[3], h = t[4] } end
  local mirror = { 'DunvorthTower1', 'DunvorthCenter', 'DunvorthTower2' }
  for i, t in ipairs(towers) do out.towers[#out.towers + 1] = { name = mirror[i], x = WIDTH - t[1], y = t[2], w = t[3], h = t[4] } end
  return out
end

-- The two outer towers stand staggered, the upper one further out, so that
-- neither hides the other.
lanes.standard = side({ { 432, 136 }, { 400, 96 }, { 432, 56 } },
                      { { 1024, 132, 64, 112 }, { 272, 96, 80, 134 }, { 896, 60, 64, 112 } })
lanes.fortress = side({ { 400, 136 }, { 368, 96 }, { 400, 56 } },
                      { { 1120, 128, 64, 112 }, { 240, 96, 80, 134 }, { 704, 96, 64, 112 } })

return lanes
