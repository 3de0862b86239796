-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Building the frame list of a sheet: add(name, w, h, draw) stamps each frame
-- with the line that added it; seq(prefix, count, w, h, draw) adds prefix01 ...
-- with draw(w, h, i, t) where t runs from 0 to 1 over the sequence; a suffix
-- (such as '.png') ends each name.
return function()
  local list = {}
  local api = { frames = list }
  function api.add(name, w, h, draw)
    list[#list + 1] = at({ name = name, w = w, h = h, draw = draw })
  end
  function api.seq(prefix, count, w, h, draw, suffix)
    for i = 1, count do
      local t = count > 1 and (i - 1) / (count - 1) or 0
      list[#list + 1] = at({ name = string.format('%s%02d%s', prefix, i, suffix or ''), w = w, h = h,
                             draw = function(W, H) draw(W, H, i, t) end })
    end
  end
  return api
end
