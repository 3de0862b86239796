-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Shared parts that looks are built from. Every function draws in the frame
-- the rig hands to the hook that calls it; s is the look being drawn.
local parts = {}

-- A cape hanging from the shoulders, bent by the wind, with two fold shadows.
function parts.cape(colour, edge, outline)
  outline = outline or '-6,-28,0 8,-26,0 6,20,12 -9,24,-14 -22,23,-14 -38,16,0 -27,-2 -17,-20'
  local p = flow(outline, 0, -27)
  P(p, colour, 3, function()
    F(flow('-10,-22,-4 -22,25,0 -13,26,0', 0, -27), '301050', .28)
    F(flow('-13,-20,-4 -34,20,0 -29,23,0', 0, -27), '301050', .28)
    if edge then L(p, edge, 3.4, 1, true) end
  end)
end

-- A part with a coloured hem.
function parts.edged(shape, colour, edge, width, depth)
  P(shape, colour, depth or 2.6, function() L(shape, edge, width or 3.4, 1, true) end)
end

-- A feather or a leaf, with its quill.
function parts.plume(x, y, X, Y, colour, w, b)
  P(leaf(x, y, X, Y, w or 20, b or 0), colour, 1.8, function()
    L({ { x, y, b or 0 }, { X, Y, 0 } }, mix(colour, INK, .35), .6)
  end, { cast = .5 })
end

-- The top of an outline: the least y of its points (a string of points or a
-- list of {x, y[, bend]}).
local function top(outline)
  local least = math.huge
  if type(outline) == 'string' then
    for point in outline:gmatch('%S+') do
      local y = tonumber(point:match('^[^,]+,([^,]+)'))
      if y then least = math.min(least, y) end
    end
  else
    for _, q in ipairs(outline) do least = math.min(least, q[2]) end
  end
  return least
end

-- The hair's cap over the skull: the head rises to -20, above where a fringe
-- starts, and the back hair is behind the head.
local CROWN = '-19,-4,0 -16,-17 -2,-23 12,-21 20,-13 21,-4,0'

-- The front hair: one mass with a row of glossy strands along its crown,
-- over a cap of the same hair on the skull unless the mass reaches the top of
-- the head itself. crown: the cap's outline, or false for none (a look that
-- draws its own).
function parts.locks(s, outline, colour, y, depth, crown)
  colour = colour or s.hair
  y = y or -13
  if crown ~= false and top(outline) > -18 then P(crown or CROWN, colour, depth or 3) end
  P(outline, colour, depth or 3, function()
    for _, q in ipairs { { -12, 2 }, { -7, 3 }, { -2, 2.2 }, { 3, 3.4 }, { 8, 2.4 }, { 13, 2 } } do
      local x, h = q[1], q[2]
      local Y = y + (x - 2) ^ 2 * .016
      F(leaf(x + .6, Y - h, x - .4, Y + h, 34), mix(colour, 'fffbe0', .5), .9)
    end
  end)
end

-- A belt with an optional buckle.
function parts.belt(colour, buckle, y, h)
  colour = colour or '5a3626'
  if buckle == nil then buckle = GOLD end
  y = y or -5
  h = h or 4.6
  P({ { -10.4, y, -5 }, { 10.6, y, 0 }, { 10.8, y + h, 5 }, { -10.6, y + h, 0 } }, colour, 1.2, nil, { lit = .5 })
  if buckle then
    P(B(.4, y - .4, 6, h + 1.8, 1.5), buckle, 1, nil, { cast = 0 })
    F(B(2.3, y + 1.5, 2.2, h - 2, .5), mix(colour, INK, .4))
  end
end

-- A second look that keeps everything of the first but what it changes
-- (a stronger form: a new palette, an aura, a crown).
function parts.form(look, changes)
  return setmetatable(changes, { __index = look })
end

-- A look grown stronger, for a form: the same figure built bigger (g scales
-- the torso, arms and legs), its colours pushed brighter (each key of
-- colours replaces one), and an extra drawing over the head (crown) and on
-- the back (mantle), each drawn after the look's own.
function parts.grown(look, g, colours, crown, mantle)
  local changes = { bw = (look.bw or 1) * g, aw = (look.aw or 1) * g, leg = (look.leg or 1) * (1 + (g - 1) * .6),
                    tall = (look.tall or 1) * (1 + (g - 1) * .5), fist = (look.fist or 1) * g, glare = 1 }
  for k, v in pairs(colours or {}) do changes[k] = v end
  if crown then changes.hat = function(s) if look.hat then look.hat(s) end; crown(s) end end
  if mantle then changes.back = function(s) mantle(s); if look.back then look.back(s) end end end
  return parts.form(look, changes)
end

-- A glow of power round a figure, for the frames of a form or a buff:
-- a soft halo at the chest and a few sparks rising.
function parts.aura(colour, size)
  size = size or 1
  return function()
    glow(0, -62 * size, 70 * size, colour, .55)
    glow(0, -20, 46 * size, colour, .35)
  end
end

return parts
