-- The eight mode cards (image files, not frames), each showing two of the cast.
local ui = require 'ui'

-- The mode cards: a painted panel, a title, and who fights whom.
local modes = {
  { 'MIRROR MATCH', 'Fight your own double', { 'Gromdle', 'Gromdle' }, '3a58c8', 150, 128 },
  { 'RANDOM BRAWL', 'A new fighter each time you fall', { 'Ovrel', 'Venthalor' }, 'c86020', 150, 128 },
  { '1 VS 1', 'One lane, two rivals', { 'Olimbre', 'Quendral' }, '8a3ad8', 150, 86 },
  { '3 VS 3', 'The classic battle', { 'Orvendal', 'Fiomeld' }, '2ca870', 150, 86 },
  { '4 VS 4', 'Bigger teams, bigger fights', { 'Gromdle', 'Venthalor' }, 'd83848', 150, 86 },
  { '2 VS 2', 'Fight side by side', { 'Fiomeld', 'Ovrel' }, '28a8c8', 150, 86 },
  { '5 VS 5', 'All-out war', { 'Quendral', 'Orvendal' }, 'c8a020', 150, 86 },
  { 'HARD CORE', 'No potions, no mercy', { 'Venthalor', 'Quendral' }, '5a3a6a', 150, 86 },
}
for i, m in ipairs(modes) do
  picture(string.format('GameMode/%d.png', i)) {
    w = m[5], h = m[6],
    draw = function(w, h)
      ui.panel(0, 0, w, h, 10, m[4])
      T(0, 0, function()
        local left, right = look_of(m[3][1]), look_of(m[3][2])
        if left then T(w * .3, h - 8, 0, h / 190, function() figure(left, { ex = 'shout' }) end) end
        if right then T(w * .74, h - 8, 0, -h / 190, h / 190, function() figure(right, { ex = 'shout' }) end) end
      end)
      F(B(4, 4, w - 8, 26, 6), '1b1226', .45)
      text(m[1], w / 2, 22, 16, 'fff8d0', { bottom = 'ffc23d' })
      text(m[2], w / 2, h - 7, 8, 'ffffff', { outline = 1.8 })
    end,
  }
end
