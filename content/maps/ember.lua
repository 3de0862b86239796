-- Ember crags: a dusk sky over black volcanic peaks, lava rivers and glowing vents.
local S = require 'scenery'

landscape 'ember' {
  backdrop = function(w, h)
    math.randomseed(19)
    S.sky(w, h, { { 0, '2c2060' }, { .45, '7c3c78' }, { .8, 'f07850' }, { 1, 'ffb060' } })
    glow(180, 80, 160, 'ff9050', .5)
    for i = 1, 40 do twinkle(S.U(0, w), S.U(2, 40), S.U(.6, 1.6), 'fff0e0') end
    for _, p in ipairs { { 70, 44, 90 }, { 240, 30, 110 }, { 420, 40, 100 }, { 560, 50, 80 } } do
      S.peak(p[1], p[2], p[3], h, '4c3058', '6c4068', 'c86868')
      glow(p[1], p[2] + 4, 14, 'ff7030', .8)
    end
    local fn = S.hill(w, 100, 6, .02, 1, '5c3860', '8c4c68', h)
    for x = 30, w, 90 do F({ { x, fn(x), 0 }, { x + 4, fn(x), 0 }, { x + 16, h, 0 }, { x - 6, h, 0 } }, 'ff8a30', .7) end
    fn = S.hill(w, 114, 4, .03, 2, '3c2848', '5c3458', h)
    for i = 1, 30 do local x = S.U(0, w); S.pine(x, fn(x) + 4, S.U(8, 14), '2c1c38') end
  end,
  ground = { seed = 11, field = { '6c4c5c', '54384c', '3c2840' }, patch = { 'ff8a40', '2c1c30' }, road = { '8c6c6c', '6c5058' },
             roadTop = 42, roadBottom = 148, stones = { 'a08888', '988080', 'a89090' }, stoneShade = '5c4450',
             stoneEdge = '2c1c30', tuft = { '8c5c48', 'c87040' }, haze = 'ff7040' },
  tower = { stone = 'b8a8b8', trim = 'ff8030', banner = '1b1226', crystal = 'ff5030' },
}
