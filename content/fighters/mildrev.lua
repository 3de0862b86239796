-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Mildrev: the courier guild's paper-post runner, the apprentice's elder
-- sister: tall and long-legged, in the paper post's teal tunic with the same
-- oversized orange scarf and a goggled cap, a great roll of sealed letters
-- strapped across her back and a folding paper fan as broad as a shield.
-- Everything she throws is paper: folded spears, torn parcels, gusts of
-- letters, and the guild's great gold seal.
local moves = require 'moves'

local SCARF, PAPER, SEAL = 'f07a28', 'fff4e0', 'd8302c'

local look = {
  bg = '2a9a8a',
  skin = 'ffdfc6', top = '1f8f86', sleeve = '1f8f86', pants = 'f2e6d0', boot = '6a3a24', cuff = SCARF, glove = '6a3a24',
  hair = 'c05a2a', iris = '3aa0e8', mouth = 'smirk', glare = .3, lash = true, bw = .86, aw = .86, leg = 1.26, tall = 1.04,
  idle = { na = { -40, -30 }, w1 = -20, fa = { 46, 104 }, w2 = 30, lean = 4 },
}

-- The roll of letters across the back, and the scarf's two long ends.
function look.back(s)
  P(flow('-8,-30,0 6,-30,0 0,-24 -18,-20 -40,-26 -52,-14,0 -36,-12 -14,-14', 0, -28, 1.8), SCARF, 2.6, function()
    L(flow('-18,-20 -40,-26', 0, -28, 1.8), 'ffd0a0', 1.4)
  end)
  T(-16, -24, 58, function()
    P(B(-30, -7, 60, 14, 6), PAPER, 2.4, function()
      for k = -3, 3 do L({ { k * 8, -7 }, { k * 8, 7 } }, 'c8b898', .7) end
      L('-6,-7 -6,7', '8a5a3a', 2.4)
      L('10,-7 10,7', '8a5a3a', 2.4)
    end)
    P(O(-30, 0, 3.6, 7), 'e8dcc0', 1.2)
    P(O(30, 0, 3.6, 7), 'e8dcc0', 1.2, function() F(O(30, 0, 1.8, 3.4), SEAL) end)
  end)
end

-- A long plait falling from under the cap.
function look.hairback(s)
  P(flow('-12,-4,0 -18,10 -20,26 -16,34,0 -12,24 -8,8', -6, -4, .9), s.hair, 2.6, function()
    for k = 0, 2 do L({ { -18, 10 + k * 8 }, { -12, 14 + k * 8 } }, '8a3a1a', .8) end
    F(O(-16, 34, 2.6), SCARF)
  end)
end

function look.outfit(s)
  P('-10,-4,0 10,-4,6 12,12,8 -13,12,6', '1f8f86', 1.6, function()
    L('-13,12 12,12', PAPER, 2.2)
    L('0,-4 0,12', '16706a', .8)
  end)
  P('-11,-6,0 11,-6,0 11,-1,0 -11,-1,0', '8a5a3a', 1.2, function() F(B(-3, -5.6, 6, 4.4, 1), GOLD) end)
end

-- The strap of the letter roll across the chest.
function look.trim(s) L('-9,-26 10,-4', '8a5a3a', 3) end

function look.collar(s) P(flow('-13,-32,0 13,-32,0 12,-24 0,-21 -12,-24', 0, -28, .3), SCARF, 2) end

-- A peaked courier cap with goggles pushed up, a quill tucked in the band.
function look.hat(s)
  P('-19,8,0 -21,-6 -16,-13 -12,-2 -16,4', s.hair, 2.2)
  P('-20,-6,0 -18,-21 0,-27 18,-20 21,-6,0 0,-9', '1f8f86', 2.6, function()
    F(leaf(0, -24, 12, -16, 20), 'ffffff', .3)
    L('-20,-8 21,-8', PAPER, 2)
  end)
  P('10,-8,0 34,-6,-10 22,-2,0', '16706a', 1.6)
  P(leaf(-17, -12, -30, -40, 26), PAPER, 1.4, function() L('-17,-12 -29,-38', 'c8b898', .7) end)
  for _, x in ipairs { -5, 8 } do P(O(x, -16, 4.2), GOLD, 1.2, function() F(O(x, -16, 2.6), '9ae0ff') end) end
end

-- The folding paper fan, open: ribs of dark wood and a red seal.
local function fan(open)
  return function(s)
    rod('0,6 0,-4', '5a3626', 2.6)
    local pts = {}
    for k = 0, 6 do
      local a = math.rad(-open + k * open / 3)
      pts[#pts + 1] = string.format('%g,%g,0', math.sin(a) * 30, -4 - math.cos(a) * 30)
    end
    local outline = '0,-2,0 ' .. table.concat(pts, ' ')
    P(outline, PAPER, 2, function()
      for k = 0, 6 do
        local a = math.rad(-open + k * open / 3)
        L({ { 0, -2 }, { math.sin(a) * 29, -4 - math.cos(a) * 29 } }, 'a08868', .6)
      end
      F(O(0, -22, 5), SEAL)
      F(star(0, -22, 3.2, 1.2), PAPER)
    end)
  end
end
look.w2 = fan(52)
function look.w1(s) P(B(-5, -9, 10, 7, 1), PAPER, 1, function() L('-5,-9 0,-5 5,-9', 'c8b898', .6); F(O(0, -5.4, 1.6), SEAL) end) end

local function sound(what) return 'Audio/Mildrev/' .. what .. '.ogg' end
local function gust(i)
  return function()
    if i % 2 == 1 then smear(20, -44, 70, -50, 110, 16, 'fff4e0', .8) else smear(4, -36, 64, 90, 250, 10, 'c8e0ff', .6) end
  end
end
local function letters(x, n)
  return function()
    for k = 0, n - 1 do
      local lx, ly = x + (k % 3) * 16 - 14, -70 + k * 12 + (k % 2) * 6
      T(lx, ly, k * 37 % 60 - 30, function() P(B(-6, -4, 12, 8, 1), PAPER, 1, function() L('-6,-4 0,0 6,-4', 'c8b898', .5) end) end)
    end
  end
end
local function seal(x, r)
  return function()
    glow(x, -30, r * 1.8, 'ffd060', .6)
    P(O(x, -30, r), GOLD, 2, function()
      F(O(x, -30, r * .72), SEAL)
      F(star(x, -30, r * .5, r * .2, 6), 'fff0c0')
    end)
  end
end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 340, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = gust,
                           sound = sound('attack') }
-- Folded spear: a letter folded into a spear and thrown low along the lane.
kit.skill1 = moves.cast { value = 1100, reach = { 240, 16 }, cd = 7, point = 1000, bullet = 'PaperSpear', sound = sound('skill1'),
                          burst = function() smear(30, -44, 40, -10, 10, 6, PAPER, .7) end }
-- Torn parcel: a sack of post bursts overhead and rains sharp letters ahead of her.
kit.skill2 = moves.cast { value = 1330, reach = { 112, 32 }, cd = 10, point = 1300, mon = 'PaperRain', sound = sound('skill2'),
                          gather = function() P(B(-8, -96, 16, 14, 3), 'c89a60', 1.6) end, burst = letters(50, 6) }
-- Fan gust: one sweep of the open fan throws whoever stands in front into the air.
kit.skill3 = moves.cast { value = 1210, reach = { 96, 32 }, cd = 10, point = 1200, hit = 'f_hit', sound = sound('skill3'),
                          strike = { fa = { 100, 80 }, w2 = 80 },
                          burst = function() smear(10, -40, 90, -40, 60, 22, 'e0f0ff', .8); letters(70, 4)() end }
-- Express delivery: a flurry of fan cuts and a folded spear driven home.
kit.skill4 = moves.ultimate { value = 3090, reach = { 64, 32 }, cd = 30, point = 3000, blows = 4, hit = 'o_hit', finisher = 'l_hit',
                              sound = sound('ult'), smear = gust, gather = function() glow(0, -70, 36, 'fff4e0', .7) end,
                              finish = function() smear(20, -40, 60, -10, 10, 10, PAPER, .9); spark(60, -40, 16, 'ffffff', 6) end }
-- The guild's seal: the great gold seal stamped on the lane ahead, far and flat.
kit.skill5 = moves.cast { value = 3640, reach = { 160, 20 }, ultimate = true, cd = 38, point = 3500, hit = 'b_hit', sound = sound('ult2'),
                          gather = function() glow(0, -60, 44, 'ffd060', .7) end,
                          burst = function() seal(62, 20)(); dust(62, 0, 2); letters(30, 5)() end }

fighter 'Mildrev' { hp = 11300, height = 68, speed = 240, look = look, kit = kit }
