-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Bodies for the things that fighters call into a battle: creatures, bombs,
-- columns, waves, beams, rains, marks, look-alikes, shadows and thrown
-- weapons. Each body is a drawer body(w, h, mode, t, o): the frame's box is
-- w x h points with the ground on its bottom edge (summoned objects stand on
-- their bottom centre) and the body facing right; mode is 'idle', 'walk',
-- 'attack' or 'dead', t runs from 0 to 1 over the animation and o holds the
-- unit's own colours and build (c1 main, c2 second, c3 light, and the
-- body's own switches).
local beasts = {}

local function wob(t, k) return math.sin((t + (k or 0)) * 2 * math.pi) end

-- A puff of smoke that most bodies leave as they go.
local function vanish(w, h, t, colour)
  for k = 0, 3 do
    local a = k * 1.57 + t * 2
    dust(w / 2 + math.cos(a) * 10 * (.4 + t), h - 10 - math.sin(a) * 6 - 10 * t, .6 + .7 * t, colour or 'f4f0ff', .9 - .6 * t)
  end
end
beasts.vanish = vanish

-- Legged creatures seen from the side: a body, a head, legs, a tail.
-- o.legs (2, 4, 6 or 8), o.long, o.tall, o.ears ('round', 'point', 'horn',
-- 'none'), o.tail ('thin', 'bushy', 'fin', 'none'), o.stripes, o.eye, and
-- o.arched for a crawler's legs that bend up over its back.
function beasts.critter(w, h, mode, t, o)
  if mode == 'dead' then
    vanish(w, h, t, o.c3)
    if t > .5 then return end
  end
  local long, tall = o.long or 1, o.tall or 1
  local bx, by = w / 2 - 2, h - 10 * tall - 4
  local lunge = mode == 'attack' and math.sin(t * math.pi) * 10 or 0
  local bob = mode == 'walk' and math.abs(wob(t)) * 1.5 or (mode == 'idle' and wob(t) * .6 or 0)
  shadow(w / 2, h - 1, w * .32)
  ink(function()
    T(bx + lunge, by - bob, mode == 'attack' and -8 * math.sin(t * math.pi) or 0, function()
      local legs = o.legs or 4
      local rx, ry = 13 * long, 7 * tall
      for k = 1, legs do
        local fx = -rx * .75 + (k - 1) * (rx * 1.5) / math.max(1, legs - 1)
        local swing = mode == 'walk' and wob(t, k * .5) * 4 or 0
        local knee = legs > 4 and -4 or 0
        if o.arched then
          -- A crawler's legs bend up over its back and spread out to the ground.
          local spread = fx / rx
          rod(string.format('%g,%g %g,%g %g,%g', fx * .5, -1, fx * 1.1 + spread * 8 + swing * .5, -ry - 5, fx * 1.3 + spread * 16 + swing, ry + 6 * tall), mix(o.c1, INK, .3), 1.3)
        else
          rod(string.format('%g,%g %g,%g %g,%g', fx, 2, fx + swing * .5 + knee, ry * .8 + 3, fx + swing, ry + 6 * tall), mix(o.c1, INK, .3), legs > 4 and 1.6 or 2.6)
        end
      end
      if o.tail == 'thin' then
        rod(string.format('%g,0 %g,-6 %g,-10', -rx, -rx - 8, -rx - 12 + wob(t) * 2), o.c2 or o.c1, 1.4)
      elseif o.tail == 'bushy' then
        P(leaf(-rx + 2, -2, -rx - 14, -12 + wob(t) * 2, 10), o.c2 or o.c1, 2)
      elseif o.tail == 'fin' then
        P(string.format('%g,0,0 %g,-10,0 %g,6,0', -rx + 2, -rx - 12, -rx - 10), o.c2 or o.c1, 2)
      end
      P(O(0, 0, rx, ry), o.c1, 2.6, function()
        F(O(2, ry * .45, rx * .7, ry * .4), o.c3 or mix(o.c1, 'ffffff', .5), .8)
        if o.stripes then
          for k = -1, 1 do L(string.format('%g,%g %g,%g', k * rx * .4, -ry, k * rx * .4 - 3, ry * .2), o.c2 or INK, 1.6, .9) end
        end
      end)
      local hx, hy = rx + 3, -ry * .6 - (o.neck or 0)
      local open = mode == 'attack' and math.sin(t * math.pi) or 0
      if o.ears == 'point' then
        P(string.format('%g,%g,0 %g,%g,0 %g,%g,0', hx - 5, hy - 3, hx - 3, hy - 13, hx + 1, hy - 4), o.c1, 1.6)
      elseif o.ears == 'round' then
        P(O(hx - 3, hy - 7, 4), o.c1, 1.6, function() F(O(hx - 3, hy - 7, 2), o.c2 or 'ffa0c0') end)
      elseif o.ears == 'horn' then
        P(string.format('%g,%g,0 %g,%g,6 %g,%g,0', hx - 3, hy - 4, hx + 2, hy - 15, hx + 1, hy - 4), 'f4ecd8', 1.4)
      end
      P(O(hx, hy, 6.5 * (o.head or 1), 5.5 * (o.head or 1)), o.c1, 2, function()
        F(O(hx + 5, hy + 1.5 + open * 2, 3.5, 2.5), o.c3 or mix(o.c1, 'ffffff', .5))
        F(O(hx + 2, hy - 1.5, 1.6), o.eye or 'fff4c0')
        F(O(hx + 2.4, hy - 1.5, .8), INK)
      end)
      if open > .2 then
        F(string.format('%g,%g,0 %g,%g,0 %g,%g,0', hx + 4, hy + 3, hx + 11, hy + 1 + open * 5, hx + 4, hy + 3 + open * 4), 'ffffff', .9)
      end
    end)
  end)
  if mode == 'attack' and t > .4 and t < .9 then spark(bx + 24 + lunge, by, 7, o.c2) end
end

-- Flying creatures: a body with beating wings. o.beak, o.tailFan.
function beasts.bird(w, h, mode, t, o)
  if mode == 'dead' then
    vanish(w, h, t, o.c3)
    if t > .5 then return end
  end
  local cx, cy = w / 2, h * .45 + wob(t) * 2
  local dive = mode == 'attack' and math.sin(t * math.pi) or 0
  ink(function()
    T(cx + dive * 8, cy + dive * 8, dive * 24, function()
      local flap = wob(t * 2) * 14
      P(leaf(-2, -2, -16, -10 - flap, 12), o.c2 or o.c1, 2)
      P(O(0, 0, 11, 6), o.c1, 2.4, function() F(O(1, 2.5, 8, 2.5), o.c3 or 'ffffff', .7) end)
      if o.tailFan then P('-9,0,0 -20,-5,0 -19,5,0', o.c2 or o.c1, 1.6) end
      P(O(10, -3, 5), o.c1, 1.8, function()
        F(O(11.5, -4, 1.4), 'fff4c0')
        F(O(11.8, -4, .7), INK)
      end)
      P('14,-4,0 21,-2,0 14,0,0', o.beak or GOLD, 1)
      P(leaf(0, -2, -10, -14 + flap, 12), o.c1, 2)
    end)
  end)
  if mode == 'attack' and t > .5 then spark(cx + 18, cy + 10, 7, o.c2) end
end

-- A long serpent of segments, swimming through the air. o.whiskers, o.fins.
function beasts.serpent(w, h, mode, t, o)
  if mode == 'dead' then
    vanish(w, h, t, o.c3)
    vanish(w * .6, h, t, o.c3)
    if t > .4 then return end
  end
  local n = o.segments or 7
  local cx, cy = w * .78, h * .5
  ink(function()
    for k = n, 1, -1 do
      local x = cx - k * (w * .6 / n)
      local y = cy + wob(t, k * .14) * h * .16
      local r = 7 - k * 3.5 / n
      if o.fins and k % 2 == 0 then P(leaf(x, y - r + 1, x - 8, y - r - 8, 8), o.c2, 1.4) end
      P(O(x, y, r + 1, r), o.c1, 2, function() F(O(x, y + r * .5, r * .7, r * .35), o.c3 or 'ffffff', .6) end)
    end
    local jaw = mode == 'attack' and math.sin(t * math.pi) * 5 or 1
    P(string.format('%g,%g,0 %g,%g,4 %g,%g,0 %g,%g,0', cx - 4, cy - 7, cx + 10, cy - 8, cx + 17, cy - 2, cx + 2, cy + 1), o.c1, 2.2, function()
      F(O(cx + 6, cy - 4, 1.8), 'fff4c0')
      F(O(cx + 6.5, cy - 4, .9), INK)
    end)
    P(string.format('%g,%g,0 %g,%g,0 %g,%g,0', cx - 2, cy + 1, cx + 15, cy + 1 + jaw, cx - 1, cy + 6), mix(o.c1, INK, .2), 1.6)
    P(string.format('%g,%g,0 %g,%g,0 %g,%g,0', cx - 3, cy - 7, cx - 12, cy - 15, cx - 7, cy - 5), o.c2, 1.4)
  end)
  if o.whiskers then L(string.format('%g,%g %g,%g %g,%g', cx + 12, cy - 2, cx + 20, cy - 8, cx + 26, cy - 4 + wob(t) * 2), o.c3 or GOLD, 1) end
  glow(cx, cy, 16, o.c2, .25)
end

-- A charge that glows, swells and bursts. o.fuse, o.shell ('ball', 'paper', 'clay', 'tag').
function beasts.blast(w, h, mode, t, o)
  local cx, cy = w / 2, h - 12
  if mode == 'attack' and t > .45 then
    local k = (t - .45) / .55
    glow(cx, cy - 6, 10 + 26 * k, o.c2, .9 - .5 * k)
    for j = 0, 7 do
      local a = j * math.pi / 4 + .3
      F(leaf(cx, cy - 6, cx + math.cos(a) * (10 + 18 * k), cy - 6 + math.sin(a) * (8 + 14 * k), 10), j % 2 == 0 and o.c2 or o.c3 or 'fff0a0', .9 - .5 * k)
    end
    F(O(cx, cy - 6, 6 + 8 * k), 'ffffff', .9 - .7 * k)
    dust(cx, cy, .8 + k, 'f0e0d0', .7 - .5 * k)
    return
  end
  if mode == 'dead' then
    vanish(w, h, t, o.c3)
    return
  end
  local swell = mode == 'attack' and 1 + t * .6 or 1 + wob(t) * .04
  shadow(cx, h - 2, 8)
  ink(function()
    T(cx, cy, 0, swell, function()
      if o.shell == 'paper' then
        P('-7,-9,0 7,-9,0 7,9,0 -7,9,0', o.c1, 1.6, function() L('-4,-4,0 4,-4,0', o.c2, 1.2) L('-4,0,0 4,0,0', o.c2, 1.2) L('-4,4,0 2,4,0', o.c2, 1.2) end)
      elseif o.shell == 'clay' then
        P(leaf(-8, 4, 9, -6, 14), o.c1, 2.4, function() F(O(4, -3, 1.5), INK) end)
        P('-6,-2,0 -14,-8,0 -8,2,0', o.c1, 1.4)
      elseif o.shell == 'tag' then
        P(B(-5, -12, 10, 22, 1), o.c1, 1.2, function() L('0,-9,0 0,7,0', o.c2, 1.6) F(O(0, -2, 2.4), o.c2) end)
      else
        P(O(0, 0, 8), o.c1, 2.6, function() F(O(-3, -3, 2.4), 'ffffff', .6) end)
        if o.fuse ~= false then rod('4,-6 7,-11 10,-12', WOOD, 1.4) end
      end
    end)
  end)
  if o.fuse ~= false and o.shell ~= 'clay' then spark(cx + 10 * swell, cy - 12 * swell, 3 + 2 * math.abs(wob(t * 2)), o.c2) end
  glow(cx, cy, 12 * swell, o.c2, mode == 'attack' and .3 + t * .4 or .2)
end

-- A column that rises from the ground, holds and sinks. o.kind: 'water',
-- 'flame', 'rock', 'wood', 'sand', 'swarm', 'bolt', 'mist', 'ice', 'fist'.
function beasts.pillar(w, h, mode, t, o)
  local cx = w / 2
  local rise
  if mode == 'attack' then rise = math.min(1, t * 2.2) elseif mode == 'dead' then rise = 1 - t else rise = .12 + wob(t) * .03 end
  local top = h - (h - 6) * rise
  local half = w * .26 * (o.wide or 1)
  local kind = o.kind
  shadow(cx, h - 1, half * 1.3)
  if kind == 'rock' or kind == 'ice' or kind == 'wood' or kind == 'fist' then
    ink(function()
      if kind == 'fist' then
        P(B(cx - half * .6, top + 10, half * 1.2, h - top - 10, 3), o.c1, 2.6)
        P(B(cx - half, top, half * 2, 16, 6), o.c1, 2.6, function()
          for k = 0, 2 do L(string.format('%g,%g,0 %g,%g,0', cx - half + 4 + k * half * .6, top + 4, cx - half + 4 + k * half * .6, top + 10), mix(o.c1, INK, .4), 1.2) end
        end)
      else
        local pts = string.format('%g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0', cx - half, h, cx - half * .7, top + 10, cx, top, cx + half * .8, top + 12, cx + half, h)
        P(pts, o.c1, 3, function()
          F(string.format('%g,%g,0 %g,%g,0 %g,%g,0', cx - half * .3, h, cx, top + 4, cx + half * .2, h), o.c3 or 'ffffff', .35)
          if kind == 'wood' then for k = 1, 3 do L(string.format('%g,%g %g,%g', cx - half * .5, top + k * (h - top) / 4, cx + half * .5, top + k * (h - top) / 4 + 3), mix(o.c1, INK, .4), 1) end end
        end)
        if kind == 'wood' and rise > .6 then P(leaf(cx + 2, top + 6, cx + 14, top - 4, 10), o.c2, 1.4) end
      end
    end)
  else
    local strands = 4
    for k = 0, strands - 1 do
      local x = cx + (k - (strands - 1) / 2) * half * .5 + wob(t, k * .25) * 2
      local c = k % 2 == 0 and o.c1 or o.c2
      F(string.format('%g,%g,0 %g,%g %g,%g,0 %g,%g %g,%g,0', x - half * .45, h, x - half * .3 + wob(t, k * .3) * 3, (top + h) / 2, x, top + k * 3, x + half * .3 - wob(t, k * .3) * 3, (top + h) / 2, x + half * .45, h), c, .8)
    end
    if kind == 'swarm' then
      for k = 0, 11 do
        local y = top + ((k * 37) % 100) / 100 * (h - top)
        local x = cx + math.sin(k * 2.1 + t * 6) * half
        F(O(x, y, 1.6, 1.1), o.c3 or INK, .95)
      end
    elseif kind == 'bolt' then
      L(string.format('%g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0', cx, top, cx - 6, (top + h) * .4, cx + 5, (top + h) * .6, cx - 2, h), 'ffffff', 2.4)
    end
    F(O(cx, top + 3, half * .9, 5), o.c3 or 'ffffff', .7)
    glow(cx, (top + h) / 2, half * 1.6, o.c1, .35)
    if kind == 'water' or kind == 'mist' then twinkle(cx + half * .5, top + 8, 4) end
  end
  if mode == 'attack' and t > .3 then dust(cx - half, h - 3, .7, o.c3 or 'f6e6c4', .6) dust(cx + half, h - 3, .7, o.c3 or 'f6e6c4', .6) end
end

-- A front that rolls along the ground or through the air: water, sand,
-- flame, bones, wind. o.air puts it off the ground.
function beasts.wave(w, h, mode, t, o)
  if mode == 'dead' then
    vanish(w, h, t, o.c3)
    return
  end
  local base = o.air and h * .7 or h
  local crest = h * (o.air and .55 or .85) * (mode == 'attack' and .9 + .1 * wob(t) or .6)
  local x0, x1 = w * .08, w * .92
  for layer = 0, 2 do
    local c = ({ o.c1, o.c2, o.c3 or 'ffffff' })[layer + 1]
    local s = 1 - layer * .28
    local top = base - crest * s
    F(string.format('%g,%g,0 %g,%g %g,%g %g,%g,0 %g,%g,0', x0 + layer * 6, base, x0 + w * .25, top + 8 + wob(t, layer * .3) * 3, x1 - w * .22, top, x1 - layer * 4, top + crest * s * .35, x1 - w * .12 - layer * 6, base), c, .85 - layer * .15)
  end
  if o.bones then
    for k = 0, 2 do
      T(x0 + w * (.3 + k * .2), base - crest * .5, k * 50 + t * 90, function() P('-7,-1.5,0 7,-1.5,0 7,1.5,0 -7,1.5,0', 'f4ecd8', 1) end)
    end
  end
  for k = 0, 3 do F(O(x1 - w * .2 + k * 4, base - crest + 2 + wob(t, k * .2) * 2, 2 + k * .5), o.c3 or 'ffffff', .8) end
  glow(w * .6, base - crest * .5, crest * .8, o.c1, .25)
end

-- A beam or a blast of breath shot straight ahead. o.rings for a shout.
function beasts.beam(w, h, mode, t, o)
  local cy = h / 2
  if mode == 'dead' then
    F(B(0, cy - 2, w * (1 - t), 4, 2), o.c2, .6 * (1 - t))
    return
  end
  local reach = mode == 'attack' and math.min(1, t * 3) or .15
  local fat = mode == 'attack' and (h * .32) * (1 - math.max(0, t - .7) * 2.5) or h * .12
  if o.rings then
    for k = 0, 3 do
      local x = w * (.1 + .25 * k) * reach
      T(x, cy, 0, .45, 1, function() L(O(0, 0, h * .3 + k * 3), o.c1, 2.4, .85 - k * .15) end)
    end
    return
  end
  glow(w * .05, cy, h * .4, o.c1, .6)
  F(B(0, cy - fat, w * reach, fat * 2, fat), o.c1, .55)
  F(B(0, cy - fat * .45, w * reach, fat * .9, fat * .45), o.c3 or 'ffffff', .9)
  if o.zig then
    L(string.format('0,%g,0 %g,%g,0 %g,%g,0 %g,%g,0', cy, w * reach * .3, cy - fat, w * reach * .6, cy + fat, w * reach, cy), o.c2, 1.6)
  end
  twinkle(w * reach, cy, 5, o.c2)
end

-- Things falling on an area: paper, fire, rocks, drops. o.piece.
function beasts.rain(w, h, mode, t, o)
  if mode == 'dead' then
    dust(w / 2, h - 4, 1 + t, o.c3, .8 - .7 * t)
    return
  end
  local n = mode == 'attack' and 9 or 3
  for k = 0, n - 1 do
    local x = w * (.1 + .8 * ((k * 37) % 9) / 8)
    local fall = ((t + k * .37) % 1)
    local y = 6 + fall * (h - 12)
    T(x, y, o.piece == 'paper' and (k * 40 + t * 200) or 20, function()
      if o.piece == 'paper' then
        P('-3,-4,0 3,-4,0 3,4,0 -3,4,0', o.c1, .8)
      elseif o.piece == 'rock' then
        P(O(0, 0, 4, 3.4), o.c1, 1.6)
      else
        F(leaf(0, -8, 0, 4, 12), o.c1, .9)
        F(O(0, 2, 1.8), o.c3 or 'ffffff', .9)
      end
    end)
  end
  if mode == 'attack' then
    glow(w / 2, h - 6, w * .4, o.c2, .25)
    dust(w * .3, h - 3, .6, o.c3, .5)
    dust(w * .7, h - 3, .6, o.c3, .5)
  end
end

-- A ring of signs on the ground, turning. o.spokes.
function beasts.mark(w, h, mode, t, o)
  local fade = mode == 'dead' and 1 - t or 1
  local grow = mode == 'attack' and math.min(1, .6 + t) or 1
  T(w / 2, h / 2, 0, grow, .38 * grow, function()
    L(O(0, 0, w * .45), o.c1, 2.4, .9 * fade)
    L(O(0, 0, w * .34), o.c2, 1.2, .8 * fade)
    T(0, 0, t * 90, function()
      for k = 0, (o.spokes or 6) - 1 do
        local a = k * 2 * math.pi / (o.spokes or 6)
        F(star(math.cos(a) * w * .39, math.sin(a) * w * .39, 3.2, 1.4, 4), o.c3 or o.c1, .9 * fade)
      end
    end)
  end)
  glow(w / 2, h / 2, w * .3, o.c1, .25 * fade)
end

-- A look-alike of a fighter, a little pale; it goes up in smoke. o.look()
-- gives the look it copies, o.tint its cast.
function beasts.double(w, h, mode, t, o)
  if mode == 'dead' then
    vanish(w, h, t)
    if t > .4 then return end
  end
  local poses = require 'poses'
  local pose = poses.stand
  if mode == 'attack' then pose = t < .4 and poses.windup or (t < .8 and poses.strike or poses.follow)
  elseif mode == 'walk' then pose = t < .5 and poses.breathe or poses.stand end
  T(w / 2, h - 1, 0, .58, function() figure(o.look(), pose) end)
  glow(w / 2, h * .6, w * .5, o.tint or 'c0d8ff', .18)
  if mode == 'attack' and t >= .4 and t < .8 then smear(w * .7, h * .45, 18, -40, 140, 8, o.c2 or 'ffffff', .8) end
end

-- A wooden training dummy that hops forward. o.c1 wood, o.c2 its band.
function beasts.dummy(w, h, mode, t, o)
  if mode == 'dead' then
    vanish(w, h, t)
    if t > .4 then return end
  end
  local hop = mode == 'walk' and math.abs(wob(t)) * 4 or 0
  local lean = mode == 'attack' and math.sin(t * math.pi) * 20 or 0
  shadow(w / 2, h - 1, 10)
  ink(function()
    T(w / 2, h - 2 - hop, lean, function()
      rod('0,0 0,-30', o.c1, 5)
      P(B(-8, -30, 16, 16, 3), o.c1, 2.4, function() F(B(-8, -26, 16, 3), o.c2) end)
      P(O(0, -40, 7), o.c1, 2.2, function() F(O(3, -41, 1.4), INK) end)
      rod(string.format('-10,-24 10,-24'), o.c1, 3.4)
      if o.top then P(o.top, o.c2, 1.6) end
    end)
  end)
  if mode == 'attack' and t > .4 then spark(w / 2 + 14, h - 26, 7, o.c2) end
end

-- A shadow that creeps along the ground, and the grasping hands that rise
-- from it. o.hand gives the hand, o.hands two of them.
function beasts.shadowbody(w, h, mode, t, o)
  if o.hand or o.hands then
    local rise = mode == 'attack' and math.min(1, t * 2) or (mode == 'dead' and 1 - t or .2)
    F(O(w / 2, h - 3, w * .42, 3), INK, .75)
    for k = 1, o.hands and 2 or 1 do
      local x = o.hands and (k == 1 and w * .32 or w * .68) or w / 2
      T(x, h - 2, o.hands and (k == 1 and -12 or 12) or 0, 1, rise, function()
        F('-5,0,0 -6,-30 -10,-40,0 -6,-44,0 -3,-38,0 -2,-46,0 1,-46,0 1,-38,0 4,-45,0 7,-44,0 5,-36,0 9,-39,0 10,-35,0 6,-28 5,0,0', o.c1, .92)
      end)
    end
    glow(w / 2, h - 12, w * .3, o.c2, .2 * rise)
    return
  end
  local reach = mode == 'attack' and .3 + .7 * t or (mode == 'dead' and 1 - t or .3)
  F(B(0, h - 6, w * reach, 5, 2.5), o.c1, .85)
  F(O(w * reach, h - 3.5, 4, 3), o.c1, .85)
  L(string.format('0,%g %g,%g', h - 4, w * reach, h - 4), o.c2, .8, .6)
end

-- A spirit body that rides behind its caster: a tall flickering shape.
function beasts.aura(w, h, mode, t, o)
  local fade = mode == 'dead' and 1 - t or 1
  local cx = w / 2
  for k = 0, 2 do
    local s = 1 - k * .22
    F(string.format('%g,%g,0 %g,%g %g,%g,0 %g,%g %g,%g,0', cx - w * .45 * s, h, cx - w * .4 * s + wob(t, k * .3) * 3, h * .45, cx + wob(t, k * .2) * 4, h * (.05 + k * .12), cx + w * .4 * s - wob(t, k * .3) * 3, h * .45, cx + w * .45 * s, h), ({ o.c1, o.c2, o.c3 or 'ffffff' })[k + 1], (.45 - k * .1) * fade)
  end
  F(O(cx - 5, h * .3, 2.2, 1.4), 'ffffff', .9 * fade)
  F(O(cx + 5, h * .3, 2.2, 1.4), 'ffffff', .9 * fade)
end

-- Thrown weapons, drawn around the frame's centre facing right. o.blade:
-- 'star' (spinning points), 'knife', 'kunai', 'paper', 'spear', 'orb', 'flame'.
function beasts.thrown(w, h, mode, t, o)
  local cx, cy = w / 2, h / 2
  if o.ground then cy = h - h * .35 end
  local blade = o.blade
  if mode == 'dead' then
    dust(cx, cy + 4, .6 + t, o.c3 or 'f4f0ff', .9 - .7 * t)
    if blade ~= 'flame' or t > .5 then return end
  end
  if blade == 'star' then
    local r = math.min(w, h) * .42
    T(cx, cy, t * 90, function()
      P(star(0, 0, r, r * .32, o.points or 4), o.c1, 1.6, function() F(O(0, 0, r * .18), INK) end)
    end)
    if o.trail then L(string.format('%g,%g %g,%g', 0, cy, cx - r, cy), o.c2, 1.6, .5) end
  elseif blade == 'knife' or blade == 'kunai' then
    T(cx, cy, 90, function()
      P(string.format('-%g,0,0 0,-%g,0 %g,0,0 0,%g,0', h * .3, w * .44, h * .3, w * .05), o.c1, 1.2)
      rod(string.format('0,%g 0,%g', w * .04, w * .3), o.c2, 1.8)
      if blade == 'kunai' then L(O(0, w * .36, 2.2), o.c2, 1) end
    end)
    L(string.format('0,%g %g,%g', cy, w * .2, cy), 'ffffff', 1, .5)
  elseif blade == 'paper' then
    T(cx, cy, t * 120, function() P(star(0, 0, math.min(w, h) * .42, math.min(w, h) * .12, 4), o.c1, .8, function() L(O(0, 0, 2), o.c2, .8) end) end)
  elseif blade == 'spear' then
    P(string.format('%g,%g,0 %g,%g,0 %g,%g,0 %g,%g,0', w * .05, cy - 1.5, w * .7, cy - 3, w * .98, cy, w * .7, cy + 3), o.c1, 1)
    F(string.format('%g,%g,0 %g,%g,0 %g,%g,0', w * .05, cy + 1.5, w * .7, cy + 3, w * .05, cy), o.c2, .7)
  elseif blade == 'orb' then
    glow(cx, cy, math.min(w, h) * .5, o.c2, .6)
    F(O(cx, cy, math.min(w, h) * .26), o.c1)
    F(O(cx + 1, cy - 1, math.min(w, h) * .12), o.c3 or 'ffffff', .9)
    for k = 1, 3 do F(O(cx - k * w * .12, cy + wob(t, k * .2) * 2, math.min(w, h) * (.16 - k * .03)), o.c2, .5) end
  elseif blade == 'mind' then
    -- A will that creeps along the ground: a turning spiral round an open
    -- eye, trailing the threads that tie it to its caster.
    local r = math.min(w, h) * .4
    glow(cx, cy, r * 1.3, o.c2, .55)
    for k = 1, 3 do
      local y = cy + (k - 2) * r * .35 + wob(t, k * .3) * 1.5
      L(string.format('0,%g,0 %g,%g,0', y, cx - r * .7, cy + (y - cy) * .3), o.c2, 1, .6)
    end
    T(cx, cy, t * 120, function()
      for k = 0, 2 do
        T(0, 0, k * 120, function()
          L(string.format('%g,0 %g,%g %g,%g %g,%g', r * .2, r * .55, -r * .6, 0, -r * .95, -r * .9, -r * .3), o.c1, 1.6, .85)
        end)
      end
    end)
    F(leaf(cx - r * .55, cy, cx + r * .55, cy, 60), o.c3 or 'ffffff', .95)
    F(O(cx + 1, cy, r * .22), o.c1)
    F(O(cx + 1.6, cy - .8, r * .08), 'ffffff')
  elseif blade == 'flame' then
    local lift = mode == 'dead' and t or 0
    for j = 0, 2 do
      local x = cx + (j - 1) * w * .2
      local p = (t + j * .33) % 1
      T(x, h - 3 - p * h * .3 - lift * 10, 0, (1 - p * .5) * (1 - lift * .6), function()
        F('0,-20,0 7,-6 5,4 0,7 -5,4 -7,-6', o.c1, .85)
        F('0,-11,0 4,-2 0,4 -4,-2', o.c3 or 'fff0a0', .95)
      end)
    end
    glow(cx, h - 10, w * .4, o.c1, .5 * (1 - lift))
  end
end

-- Adds the frames of one animation of a unit to a sheet list: returns the
-- names '<name>_<Tag>_01' ... in order.
function beasts.frames(list, name, tag, count, w, h, body, mode, o)
  local names = {}
  for i = 1, count do
    local t = count > 1 and (i - 1) / (count - 1) or 0
    local frame = string.format('%s_%s_%02d', name, tag, i)
    names[#names + 1] = frame
    list.add(frame, w, h, function(W, H) body(W, H, mode, mode == 'idle' and (i - 1) / count or t, o) end)
  end
  return names
end

return beasts
