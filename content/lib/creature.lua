-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Summoned fighters that are creatures, not people: their look draws a body
-- of its own in place of the figure (look.body) and a head for the portraits
-- (look.portrait). The body reads the pose the figure would take, so the
-- library's moves animate a creature as they do a fighter: the lean is its
-- lunge or recoil, ph its stride, an air pose lifts and turns it, and the
-- knocked-out face lays it flat.
local moves = require 'moves'

local creature = {}

-- Draws draw(lunge, stride, pose) where the pose puts the creature: lifted
-- and turned in the air, flattened when knocked out. lunge runs from about
-- -1 (rearing back, recoiling) to 1 (thrown forward); stride is the walk phase.
function creature.place(p, draw)
  local lunge = math.max(-1, math.min(1, ((p.lean or 2) - 2) / 28))
  local stride = p.ph or 0
  local lift = p.lift or 0
  if p.ex == 'ko' then
    -- Knocked flat on the ground.
    T(p.dx or 0, 0, 0, 1.08, .55, function() draw(-.3, 0, p) end)
  elseif p.air then
    T(p.dx or 0, -lift * .5 - 10, (p.rot or 0) * .5, function() T(0, 10, function() draw(lunge, stride, p) end) end)
  else
    T(p.dx or 0, 0, function() draw(lunge, stride, p) end)
  end
end

-- A creature's kit: the standard reactions, a normal attack of `hits`
-- blows, and five skills that replay the attack's frames with their own
-- records (a summon uses none of them, or only those it is given in o.skills,
-- each a move of the library). o.death, o.smear, o.sound(what), o.attack
-- (the normal attack's record: value, reach).
function creature.kit(o)
  local kit = moves.standard { death = o.sound('death') }
  kit.attack = moves.combo { value = o.attack.value, reach = o.attack.reach, hits = o.hits or { 'n_hit', 'c_hit' }, smear = o.smear,
                             sound = o.sound('attack') }
  local function replay(what, hit, extra)
    local first = { { 'setSound', o.sound(what) } }
    for _, e in ipairs(extra or {}) do first[#first + 1] = e end
    return { { reuse = 'attack', frame = 1, events = first }, { reuse = 'attack', frame = 2, events = { { 'setAttackBox', hit } } },
             { reuse = 'attack', frame = 3 } }
  end
  local base = { skill1 = { 'skill1', 'c_hit', 900, 8 }, skill2 = { 'skill2', 'f_hit', 1000, 10 }, skill3 = { 'skill3', 'b_hit', 1100, 12 },
                 skill4 = { 'ult', 'o_hit', 2500, 30 }, skill5 = { 'ult2', 'ob_hit', 3000, 40 } }
  for key, b in pairs(base) do
    local extra = (key == 'skill4' or key == 'skill5') and { { 'setOugis', '' } } or nil
    kit[key] = (o.skills and o.skills[key]) or
      { beats = replay(b[1], b[2], extra), data = { type = b[2], value = b[3], reach = o.attack.reach, cd = b[4], point = b[3] } }
  end
  return kit
end

return creature
