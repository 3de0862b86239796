-- The menus' full-screen backgrounds and the mode cards' lock masks (image files, not frames).
local ui = require 'ui'
local S = require 'scenery'

-- The menus' backdrop: a sky over far hills, blue for the usual menus, red when custom selection is on.
for _, b in ipairs { { 'blue_bg.png', { { 0, '2c4aa8' }, { .55, '6a8ed8' }, { 1, 'b8c8f0' } }, '4a5aa8' },
                     { 'red_bg.png', { { 0, '7a1c3c' }, { .55, 'c84a5a' }, { 1, 'f0b0a0' } }, '8a3a58' } } do
  picture(b[1]) {
    w = 570, h = 320,
    draw = function(w, h)
      math.randomseed(5)
      S.sky(w, h, b[2])
      glow(w * .7, h * .3, 200, 'fff0d0', .35)
      for i, c in ipairs { { 90, 80, 1.2 }, { 300, 50, .9 }, { 480, 110, 1.1 } } do S.cloud(c[1], c[2], c[3], i + 40) end
      for _, p in ipairs { { 80, 170, 130 }, { 260, 150, 150 }, { 460, 175, 130 } } do S.peak(p[1], p[2], p[3], h, b[3], mix(b[3], 'ffffff', .25), mix(b[3], 'ffffff', .5), true) end
      S.hill(w, 260, 8, .015, 1, mix(b[3], '202040', .3), mix(b[3], '202040', .5), h)
      F(B(0, 0, w, h, 0), rad(w / 2, h / 2, 420, { .55, '201850', 0 }, { 1, '201850', .45 }))
    end,
  }
end

-- The lock masks drawn over a closed mode card.
for _, c in ipairs { { 'GameMode/chain_mask.png', '8a94b0' }, { 'GameMode/chain_mask2.png', 'c8a040' } } do
  picture(c[1]) {
    w = 150, h = 86,
    draw = function(w, h)
      F(B(0, 0, w, h, 10), '140c24', .55)
      for k = 0, 9 do
        local x, y = 8 + k * 15, 10 + k * 7
        T(x, y, 25, function() rod(O(0, 0, 6, 3.6), c[2], 2) end)
        T(w - x, y, -25, function() rod(O(0, 0, 6, 3.6), c[2], 2) end)
      end
      P(B(w / 2 - 12, h / 2 - 6, 24, 20, 4), c[2], 2)
      T(w / 2, h / 2 - 6, function() rod('-7,0 -7,-8,40 7,-8 7,0', c[2], 3) end)
    end,
  }
end
