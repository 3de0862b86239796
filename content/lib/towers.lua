-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Towers: a stone keep with a banner and a floating crystal. Drawn in points,
-- y down, the tower standing on (0, 0); width about 64, height about 112.
local towers = {}

-- o: { stone, trim, banner, crystal, roof }; big: the centre tower; t: 0..1 through the idle loop.
function towers.draw(o, big, t, ruin)
  local s = big and 1.2 or 1
  ruin = ruin or 0
  T(0, 0, 0, s, function()
    shadow(0, 0, 34, .5)
  end)
  T(0, 0, 0, s, function() ink(function()
    -- the keep, sinking and leaning as it falls
    T(0, 0, ruin * 7, 1, 1 - .62 * ruin, function()
    P('-24,0,0 -20,-70,0 20,-70,0 24,0,0', o.stone, 4, function()
      for _, y in ipairs { -12, -26, -40, -54 } do
        L({ { -24, y }, { 24, y } }, mix(o.stone, '5a5070', .4), .8, .7)
        for x = -18 + (y % 28 == 0 and 7 or 0), 18, 14 do L({ { x, y }, { x, y + 14 } }, mix(o.stone, '5a5070', .4), .8, .6) end
      end
      F(B(-7, -22, 14, 22, 7), '4a3028')
      F(B(-5, -20, 10, 20, 5), '7a4a30')
      L('0,-20 0,0', '4a3028', .8)
    end)
    end)
    if ruin < .5 then
      -- battlements and the banner
      P('-28,-70,0 -28,-82,0 -19,-82,0 -19,-76,0 -9,-76,0 -9,-82,0 1,-82,0 1,-76,0 10,-76,0 10,-82,0 19,-82,0 19,-76,0 28,-76,0 28,-70,0',
        mix(o.stone, 'ffffff', .15), 2.4)
      P('-9,-66,0 9,-66,0 9,-40,0 0,-33,0 -9,-40,0', o.banner, 2, function()
        L('-9,-66,0 9,-66,0 9,-40,0 0,-33,0 -9,-40,0', GOLD, 2, 1, true)
        P(star(0, -51, 6, 2.5), GOLD, 1, nil, { line = .4, cast = 0 })
      end)
      for _, m in ipairs { -1, 1 } do
        T(0, 0, 0, m, 1, function() P('22,-70,0 34,-92,-20 28,-64,0', o.trim, 2) end)
      end
      -- the floating crystal
      local bob = math.sin(t * 2 * math.pi) * 3
      T(0, -104 + bob, function()
        glow(0, 0, 30 + 4 * math.sin(t * 2 * math.pi), o.crystal, .7)
        P('0,-18,0 9,-2,0 0,16,0 -9,-2,0', o.crystal, 4, function()
          F('0,-18,0 9,-2,0 0,-2,0', 'ffffff', .45)
        end, { lit = 1.4 })
        twinkle(4, -8, 4 + 2 * t)
      end)
    end
  end, 2.2) end)
  if ruin > 0 then
    -- rubble and dust as it falls
    dust(-10, 0, 1.6 + ruin, 'e8d8c0', .9)
    dust(24, 0, 1.2 + ruin, 'e0d0b8', .8)
    for i = 1, 5 do P(B(-28 + i * 10, -4 - (i % 2) * 3, 8, 6, 2), o.stone, 1.5) end
  end
end

return towers
