-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- The guardians' shared kit: strong, simple moves, and the second form that
-- plays special attacks 1 to 3 (its walk, its attack, its idle) in its own look.
local guard = {}

function guard.kit(moves, name, colour, form, o)
  o = o or {}
  local function path(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end
  local function slash(i)
    return function()
      if i % 2 == 1 then smear(24, -52, 88, -42, 128, 28, colour, .76) else smear(0, -38, 82, 80, 262, 11, colour, .5) end
    end
  end
  local k = moves.standard { death = path('death') }
  local a = o.attack or {}
  k.attack = moves.combo { value = a.value or 900, reach = a.reach or { 60, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' },
                           smear = slash, sound = path('swing') }
  local th = o.thrust or {}
  k.skill1 = moves.dash { value = 2400, reach = th.reach or { 112, 28 }, cd = 8, point = 2000, distance = th.distance or 128,
                          hit = 'c_hit', sound = path('charge'), trail = function() dust(-42, 0, 1.2) end, smear = slash(1) }
  k.skill2 = moves.launcher { value = 2800, reach = { 72, 32 }, cd = 10, point = 2400, hit = 'f_hit', sound = path('rise'),
                              smear = function() smear(10, -60, 70, 100, -20, 22, colour, 1) end }
  k.skill3 = moves.spin { value = 1600, reach = { 96, 32 }, cd = 12, point = 2400, turns = 3, hit = 'n_hit', sound = path('spin'),
                          smear = function(i) return function() smear(0, -40, 64, i * 120, i * 120 + 200, 16, colour, .5) end end }
  k.skill4 = moves.ultimate { value = 4200, reach = { 112, 36 }, cd = 30, point = 4000, blows = 3, hit = 'o_hit', finisher = 'b_hit',
                              sound = path('ult'), smear = slash, finish = function() spark(60, -30, 26) end }
  k.skill5 = moves.ultimate { value = 5600, reach = { 144, 40 }, cd = 40, point = 5000, blows = 5, hit = 'o_hit', finisher = 'ob_hit',
                              sound = path('ult2'), smear = slash, gather = function() glow(0, -70, 50, colour, .6) end,
                              finish = function() glow(60, -40, 56, colour, .8); spark(60, -40, 30) end }
  -- The second form: its walk, attack and idle, drawn in the form's look.
  local std = moves.standard()
  k.special1 = { beats = std.walk.beats, look = form, data = { value = 0 } }
  local strong = moves.combo { value = (a.value or 900) + 700, reach = a.reach or { 60, 24 }, hits = { 'c_hit', 'c_hit', 'b_hit' },
                               smear = slash, sound = path('swing') }
  strong.look = form
  k.special2 = strong
  k.special3 = { beats = std.idle.beats, look = form, data = { value = 0 } }
  return k
end

return guard
