-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Scenery: the backdrop above the battle ground and the ground tiles. Far
-- layers are hazy and have no dark ink; only units and the HUD get that.
-- Random placement uses math.random after math.randomseed, which gives the
-- same numbers on every run.
local S = {}

local function U(a, b) return a + (b - a) * math.random() end
S.U = U

-- A part with a soft tinted line instead of ink.
function S.flat(q, k, d, lit, tint)
  P(q, k, d or 2, nil, { line = 0, lit = lit or .8, tint = tint or 'd1d4e6' })
end

function S.sky(w, h, stops)
  F(B(0, 0, w, h, 0), lin(0, 0, 0, h, unpack(stops)))
end

function S.sun(x, y, core, halo)
  glow(x, y, 130, halo or 'fff0b8', .8)
  glow(x, y, 34, 'ffffff', 1)
  F(O(x, y, 10), core or 'fffef6')
end

function S.cloud(x, y, z, seed, tint)
  math.randomseed(seed)
  T(x, y, 0, z, function()
    for _, p in ipairs { { -4, -17, 17 }, { -26, -7, 14 }, { 20, -9, 15 }, { -46, -1, 10 }, { 42, -2, 10 }, { 0, 0, 15 } } do
      S.flat(puff(p[1], p[2], p[3] * 1.2, p[3] * .85, 8, 24, math.random(1, 999)), tint or 'ffffff', p[3] * .36, 0, 'd6e0fa')
    end
  end)
end

-- A jagged peak from its tip (x, y) down to the base line, with a lit face and haze at its foot.
function S.peak(x, y, w, base, k, lit, fog, snow)
  local h = base - y
  local q = {}
  for _, t in ipairs { 1, .7, .52, .3, .16 } do q[#q + 1] = { x - w * t + U(-3, 3), y + h * t + U(-3, 3), 0 } end
  q[#q + 1] = { x, y, 0 }
  for _, t in ipairs { .14, .3, .5, .72, 1 } do q[#q + 1] = { x + w * t + U(-3, 3), y + h * t + U(-3, 3), 0 } end
  F(q, k)
  F({ { x, y - 1, 0 }, { x - 2, y + h * .15, 0 }, { x + 5, y + h * .26, 0 }, { x - 3, y + h * .42, 0 }, { x + 11, y + h * .58, 0 },
      { x + 3, base, 0 }, { x + w * .9, base, 0 }, { x + w * .5, y + h * .5, 0 } }, lit)
  if snow then
    local s = { { x - w * .22, y + h * .2, 0 } }
    for i = 0, 8 do s[#s + 1] = { x - w * .2 + i * w * .05, y + h * (.18 + .08 * (i % 2)), 0 } end
    s[#s + 1] = { x + w * .25, y + h * .22, 0 }
    s[#s + 1] = { x, y - 1, 0 }
    F(s, 'ffffff', .7)
  end
  F({ { x - w, y + h * .4, 0 }, { x + w, y + h * .4, 0 }, { x + w, base, 0 }, { x - w, base, 0 } },
    lin(0, y + h * .3, 0, base, { 0, fog, 0 }, { 1, fog, .85 }))
end

-- A rolling hill line; returns its height function.
function S.hill(w, y, a, f, p, k, k2, bottom)
  local fn = function(x) return y + a * math.sin(x * f + p) + a * .4 * math.sin(x * f * 2.3 + p * 2) end
  local q = { { -10, bottom, 0 } }
  for x = -10, w + 30, 15 do q[#q + 1] = { x, fn(x) } end
  q[#q + 1] = { w + 30, bottom, 0 }
  F(q, lin(0, y - a, 0, y + 24, k, k2))
  return fn
end

function S.pine(x, y, h, k)
  for i = 0, 2 do
    F({ { x, y - h + i * h * .22, -6 }, { x + h * (.16 + i * .06), y - h * .52 + i * h * .26, 8 },
        { x - h * (.16 + i * .06), y - h * .52 + i * h * .26, -6 } }, k)
  end
end

function S.roundTree(x, y, h, k)
  rod({ { x, y }, { x, y - h * .5 } }, mix(k, '4a3020', .6), h * .12)
  S.flat(puff(x, y - h * .62, h * .36, h * .32, 9, 26, math.floor(x)), k, h * .14, .6)
end

function S.spire(x, y, w, h, k, lit, roof)
  F(B(x - w / 2, y - h, w, h, 0), k)
  F(B(x + w * .1, y - h, w * .4, h, 0), lit)
  F({ { x - w * .7, y - h, -8 }, { x, y - h - w * 1.8, -8 }, { x + w * .7, y - h, 0 } }, roof)
  F(B(x - .8, y - h + 4, 1.6, 4, .8), 'fff0c0')
end

function S.dune(w, y, a, f, p, k, k2, bottom)
  return S.hill(w, y, a, f, p, k, k2, bottom)
end

-- Calls fn(dx) for the copies that make a strip of width w wrap seamlessly.
function S.wrap(w, fn)
  for _, dx in ipairs { -w, 0, w } do fn(dx) end
end

-- The battle ground strip: w x h points that repeat side by side. The far
-- edge (top) meets the backdrop; a road of flagstones runs along the middle.
function S.ground(w, h, o)
  math.randomseed(o.seed or 1)
  F(B(0, 0, w, h, 0), lin(0, 0, 0, h, unpack(o.field)))
  for i = 1, 40 do
    local x, y = U(0, w), U(6, h)
    S.wrap(w, function(dx) F(puff(x + dx, y, U(14, 34), U(3, 7), 9, 14, i), o.patch[1 + i % #o.patch], .2) end)
  end
  local top = function(x) return o.roadTop + 4 * math.sin(x * 2 * math.pi / w) + 2 * math.sin(x * 6 * math.pi / w) end
  local bot = function(x) return o.roadBottom + 5 * math.sin(x * 2 * math.pi / w + 2) + 2 * math.sin(x * 4 * math.pi / w) end
  local road = {}
  for x = 0, w, 8 do road[#road + 1] = { x, top(x) } end
  for x = w, 0, -8 do road[#road + 1] = { x, bot(x) } end
  F(road, lin(0, o.roadTop, 0, o.roadBottom, o.road[1], o.road[2]))
  -- flagstones: a jittered honeycomb, thinner toward the road's edges
  local rows = math.floor((o.roadBottom - o.roadTop) / 10.4)
  for j = 0, rows - 1 do
    for i = j % 2, math.floor(w / 14.5) - 1, 2 do
      local x = i * 14.5 + U(-2, 2) + 7
      local y = o.roadTop + 6 + j * 10.4 + U(-1.2, 1.2)
      local n = math.sin(x * .05 + y * .07) + U(-.4, .4) + 1 - math.abs(y - (o.roadTop + o.roadBottom) / 2) / ((o.roadBottom - o.roadTop) * .55)
      if n > -.3 then
        local z = n > .2 and .9 or U(.5, .7)
        local q = {}
        for k = 0, 5 do
          local a = k * math.pi / 3 + U(-.15, .15)
          q[#q + 1] = { x + 8.6 * z * math.cos(a), y + 5.8 * z * math.sin(a), 0 }
        end
        local c = mix(o.stones[1 + (i + j) % #o.stones], o.stoneShade, math.max(0, (y - o.roadTop) / 300) + U(0, .1))
        S.wrap(w, function(dx)
          T(dx, 0, function()
            T(-.2, 1.2, function() F(q, o.stoneEdge, .42) end)
            P(q, c, 0, function() L(q, 'fff0d0', 1, .14, true) end, { line = 0, lit = 0 })
          end)
        end)
      end
    end
  end
  local edge = {}
  for x = -4, w + 4, 6 do edge[#edge + 1] = { x, top(x) + 1 } end
  L(edge, o.stoneEdge, 3, .3)
  -- grass tufts along both edges of the road and scattered over the field
  for x = 0, w - 1, 5 do
    local y1, y2 = top(x) - 2 + U(-1, 1.5), bot(x) + 3 + U(-1, 2)
    S.wrap(w, function(dx)
      F(puff(x + dx, y1, U(4, 7), U(2, 3.4), 9, -22, x), o.tuft[1])
      T(x + dx, y2, 0, U(.7, 1.2), function() F('-4,0,-10 -6,-5,10 -1.6,-2,0 -1,-8,10 1.4,-2,10 5.6,-6,-10 4,0,10', o.tuft[2]) end)
    end)
  end
  for i = 1, 120 do
    local x, y = U(0, w), U(4, h)
    if y < top(x) - 4 or y > bot(x) + 6 then
      S.wrap(w, function(dx)
        T(x + dx, y, 0, U(.4, .7) + y / 500, function() F('-4,0,-10 -6,-5,10 -1.6,-2,0 -1,-8,10 1.4,-2,10 5.6,-6,-10 4,0,10', o.tuft[1 + i % #o.tuft]) end)
      end)
    end
  end
  if o.flowers then
    for i = 1, 24 do
      local x, y = U(0, w), (i % 2 == 0) and U(2, o.roadTop - 8) or U(o.roadBottom + 8, h - 2)
      local k = o.flowers[1 + i % #o.flowers]
      S.wrap(w, function(dx)
        for _ = 1, 3 do
          local u, v = x + dx + U(-6, 6), y + U(-2, 2)
          F(puff(u, v, 1.2, .9, 5, 50), k)
          F(O(u, v, .5), 'f0a030')
        end
      end)
    end
  end
  -- haze where the ground meets the backdrop
  F(B(0, 0, w, 14, 0), lin(0, 0, 0, 14, { 0, o.haze, .55 }, { 1, o.haze, 0 }))
end

return S
