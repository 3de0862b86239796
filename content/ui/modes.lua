-- The eight mode cards (image files, not frames), each showing two of the cast.
local ui = require 'ui'

-- The mode cards: a painted panel, a title, and who fights whom. The menu
-- centres them in three columns at x 85, 285 and 485 of the 570-wide window;
-- the mode menu's round back button sits at (532, 65), beside the hard-core
-- card, so the third column's cards are drawn on the left 104 points of
-- their pictures and leave the right edge free.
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
local RIGHT_COLUMN, NARROW = 6, 104
for i, m in ipairs(modes) do
  picture(string.format('GameMode/%d.png', i)) {
    w = m[5], h = m[6],
    draw = function(_, h)
      local w = i >= RIGHT_COLUMN and NARROW or m[5]
      local big = w == m[5]
      ui.panel(0, 0, w, h, 10, m[4])
      T(0, 0, function()
        local left, right = look_of(m[3][1]), look_of(m[3][2])
        local k = (big and 1 or .82) * h / 190 -- the narrow cards' pair stands a little smaller
        if left then T(w * .3, h - 8, 0, k, function() figure(left, { ex = 'shout' }) end) end
        if right then T(w * .74, h - 8, 0, -k, k, function() figure(right, { ex = 'shout' }) end) end
      end)
      F(B(4, 4, w - 8, 26, 6), '1b1226', .45)
      text(m[1], w / 2, big and 22 or 21, big and 16 or 13, 'fff8d0', { bottom = 'ffc23d' })
      text(m[2], w / 2, h - 7, big and 8 or 6.5, 'ffffff', { outline = 1.8 })
    end,
  }
end
