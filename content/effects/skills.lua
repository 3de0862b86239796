-- Named skill effects (the skill-effect batch), and the effects that stay on
-- a character: heals, speed, buffs. Most are bottom-centred on the owner.
local list = require('sheetlist')()
local seq, add = list.seq, list.add

local function ring(cx, cy, r, squash, colour, width, alpha)
  T(cx, cy, 0, 1, squash, function() L(O(0, 0, r), colour, width, alpha) end)
end

-- A rising column of soft flames, phase t, in colour k.
local function flames(w, h, t, k, core, n)
  for j = 0, (n or 3) - 1 do
    local x = w / 2 + (j - 1) * w * .22
    local lift = ((t + j * .33) % 1)
    local s = 1 - lift * .6
    T(x, h - 4 - lift * h * .5, 0, s, function()
      F('0,-22,0 7,-6 5,4 0,7 -5,4 -7,-6', k, .85)
      F('0,-12,0 4,-2 0,4 -4,-2', core, .95)
    end)
  end
  glow(w / 2, h - 10, w * .45, k, .5)
end

-- Smoke puff for appearing and vanishing.
seq('smk_', 4, 72, 72, function(w, h, i, t)
  for k = 0, 4 do
    local a = k * 1.26 + t
    dust(w / 2 + math.cos(a) * 14 * (.5 + t) + 10, h - 8 - math.sin(a) * 8 * t - 12 * t, .9 + .8 * t, 'f4f0ff', .95 - .6 * t)
  end
end)

-- A log left behind in a puff of smoke.
seq('tishen_', 6, 72, 72, function(w, h, i, t)
  T(w / 2, h - 14, -8, function()
    P(B(-18, -7, 36, 14, 7), 'a0643c', 2, function()
      F(O(14, 0, 5, 6.6), 'e8c090')
      L(O(14, 0, 3, 4), 'a0643c', .8)
    end)
  end)
  if i < 5 then dust(w / 2 + 14, h - 10 - 10 * t, .9 + t, 'f4f0ff', .9 - .6 * t) end
end)

-- Stars circling a dazed head.
seq('stun_', 4, 48, 24, function(w, h, i, t)
  ring(w / 2, h / 2, 18, .3, 'ffe890', 1, .7)
  for k = 0, 2 do
    local a = (k / 3 + t / 4) * 2 * math.pi
    P(star(w / 2 + math.cos(a) * 18, h / 2 + math.sin(a) * 5.4, 4.6, 2.2, 5), GOLD, 1)
  end
end)

seq('DarkFlame_Effect_', 4, 64, 72, function(w, h, i, t) flames(w, h, t, '8040d0', 'e0b0ff', 3) end)
seq('FireEffect_', 4, 24, 32, function(w, h, i, t) flames(w, h, t, 'ff7030', 'fff0a0', 1) end)

-- A rune circle spreading on the ground, turning, then fading.
seq('Bagua_', 23, 160, 80, function(w, h, i, t)
  local grow = math.min(1, t * 4)
  local fade = t > .8 and (1 - t) / .2 or 1
  T(w / 2, h / 2, 0, 1, .42, function()
    T(0, 0, t * 90, function()
      L(O(0, 0, 70 * grow), '80e0ff', 2.4, .9 * fade)
      L(O(0, 0, 56 * grow), '80e0ff', 1.2, .7 * fade)
      for k = 0, 7 do
        T(0, 0, k * 45, function() F(B(-7 * grow, -66 * grow, 14 * grow, 4 * grow, 1), 'c8f4ff', .8 * fade) end)
      end
    end)
    glow(0, 0, 70 * grow, '38c8ff', .35 * fade)
  end)
end)

-- A rock spike bursting from the ground.
add('Brovanil', 48, 64, function(w, h)
  P('-14,64,0 -4,8,0 2,0,0 8,12,0 16,64,0', 'b8a898', 3, function() L('-4,8 0,40', '8c7c70', 1) end)
  dust(w / 2 - 10, h, 1, 'e8d8c0', .8)
end)

-- A blast in front of the owner.
add('kazi', 56, 56, function(w, h)
  glow(w / 2, h / 2, 26, 'ffb52e', .9)
  spark(w / 2, h / 2, 16, 'ffb52e', 9)
end)

-- Spinning blades, four sizes.
for k, name in ipairs { 'velomirth', 'velomirth2', 'velomirth3', 'velomirth4' } do
  local r = 12 + 4 * k
  add(name, r * 2 + 8, r * 2 + 8, function(w, h)
    glow(w / 2, h / 2, r + 4, '80e0ff', .5)
    P(star(w / 2, h / 2, r, r * .32, 4, .3, -18), 'e8f2ff', 2, function() F(O(w / 2, h / 2, r * .28), '93a9d0') end)
  end)
end

-- A splash of water, two strengths.
for _, q in ipairs { { 'Quelvast_Effect_', 1 }, { 'Quelvast2_Effect_', 1.4 } } do
  seq(q[1], 3, 80 * q[2], 64 * q[2], function(w, h, i, t)
    for k = -2, 2 do
      T(w / 2 + k * w * .14, h, 0, 1, function()
        F(leaf(0, 0, k * 4, -h * (.5 + .3 * t) * (1 - math.abs(k) * .2), 14), '58b8f0', .85)
      end)
    end
    ring(w / 2, h - 4, w * .3 * (.6 + t * .6), .25, 'c8f0ff', 2, .9 - .4 * t)
  end)
end

-- Staying on the owner: heal, speed, buffs.
seq('hp_restore_', 4, 48, 64, function(w, h, i, t)
  glow(w / 2, h - 16, 22, '58ff80', .6)
  for k = 0, 2 do
    local y = h - 10 - ((t + k * .33) % 1) * 40
    P('-2,-6,0 2,-6,0 2,-2,0 6,-2,0 6,2,0 2,2,0 2,6,0 -2,6,0 -2,2,0 -6,2,0 -6,-2,0 -2,-2,0', '80ff98', 1, nil, { cast = 0 })
    T(w / 2 + (k - 1) * 12, y, function() F('-2,-6,0 2,-6,0 2,-2,0 6,-2,0 6,2,0 2,2,0 2,6,0 -2,6,0 -2,2,0 -6,2,0 -6,-2,0 -2,-2,0', 'a8ffb8', .9) end)
  end
end)
seq('speedUp_', 4, 64, 48, function(w, h, i, t)
  for k = 0, 3 do
    local y = 8 + k * 10
    F({ { 4 + 10 * t, y, 0 }, { w - 8 - 14 * ((k + i) % 2), y - 1, 0 }, { w - 8, y + 1.5, 0 } }, 'c8f0ff', .8)
  end
end)

local buffs = {
  { 'hBuff_Effect_', 3, '58ff80' }, { 'sBuff_Effect_', 10, 'ffc23d' }, { 'dcBuff_Effect_', 10, 'c080ff' },
  { 'hsBuff_Effect_', 12, 'ff7a3c' }, { 'tBuff_Effect_', 12, '38c8ff' }, { 'jdBuff_Effect_', 8, 'ff4870' },
  { 'bmBuff_Effect_', 8, '52ffd0' },
}
for _, b in ipairs(buffs) do
  seq(b[1], b[2], 64, 80, function(w, h, i, t)
    ring(w / 2, h - 6, 24, .3, b[3], 2.4, .9)
    glow(w / 2, h - 20, 30, b[3], .35)
    for k = 0, 3 do
      local y = h - 8 - ((t + k * .25) % 1) * (h - 16)
      local x = w / 2 + math.sin(k * 1.9 + t * 6.28) * 18
      twinkle(x, y, 3 + k % 2, mix(b[3], 'ffffff', .5))
    end
  end)
end

-- Healing light falling on an ally, and a protective shell.
seq('Sendrow_', 8, 56, 80, function(w, h, i, t)
  F(B(w / 2 - 14, 0, 28, h, 10), lin(0, 0, 0, h, { 0, 'fff4c0', 0 }, { .6, 'fff4c0', .35 * (1 - t) }, { 1, 'fff4c0', .6 * (1 - t) }))
  for k = 0, 4 do twinkle(w / 2 + (k - 2) * 8, h * ((t * 2 + k * .2) % 1), 3, 'ffffff') end
end)
seq('Dwesk_', 6, 64, 72, function(w, h, i, t)
  T(w / 2, h / 2 + 6, 0, 1, function()
    L(O(0, 0, 28 + 2 * math.sin(t * 6.28)), '80e0ff', 2, .8)
    F(O(0, 0, 27), '80e0ff', .12 + .1 * t)
  end)
end)

-- Counters floating beside a fighter: a row of hearts (none to five) and the
-- opened gates (one to five lit seals). Frame 00 is the empty counter.
local kMostHearts, kMostGates = 5, 5
for n = 0, kMostHearts do
  add(string.format('Heart_Effect_%02d', n), 64, 20, function(w, h)
    for k = 1, kMostHearts do
      local x, lit = 6 + (k - 1) * 13, k <= n
      T(x, h / 2, 0, .9, function()
        P('0,5,0 -6,-1 -6,-4,4 -3,-6,0 0,-3,0 3,-6,0 6,-4,4 6,-1', lit and 'ff4870' or '5a4a60', 1.4,
          function() if lit then F(O(-2.5, -3, 1.6), 'ffd0dc', .9) end end)
      end)
    end
    if n > 0 then glow(6 + (n - 1) * 13, h / 2, 9, 'ff4870', .35) end
  end)
end
for n = 0, kMostGates - 1 do
  add(string.format('Bamen_Effect_%02d', n), 72, 24, function(w, h)
    for k = 0, kMostGates - 1 do
      local x, lit = 8 + k * 14, k <= n
      if lit then glow(x, h / 2, 10, 'ff9a3c', .4) end
      P(B(x - 5, h / 2 - 7, 10, 14, 2), lit and 'ffc23d' or '4a4458', 1.4, nil, { cast = 0 })
      F(poly(string.format('%g,%g %g,%g %g,%g %g,%g', x, h / 2 - 4, x + 3, h / 2, x, h / 2 + 4, x - 3, h / 2)), lit and 'c83048' or '6a6480')
    end
  end)
end

-- A long shadow-cloak sweeping out behind its wearer and settling again.
for i = 1, 10 do
  local t = (i - 1) / 9
  add(string.format('Ruvelda_Extern_0%d', i), 112, 72, function(w, h)
    local reach = math.sin(t * math.pi)
    F({ { w / 2, h - 2, 0 }, { w / 2 - 48 * reach - 6, h - 20 - 30 * reach, 16 }, { w / 2 - 10, h - 60, 0 } }, '3a2c5a', .85)
    F({ { w / 2, h - 4, 0 }, { w / 2 - 34 * reach - 4, h - 18 - 20 * reach, 12 }, { w / 2 - 6, h - 44, 0 } }, '6a4aa0', .6)
    for k = 0, 2 do twinkle(w / 2 - 40 * reach * (k + 1) / 3, h - 24 - 20 * reach * k / 2, 2.5, 'c8b0ff') end
  end)
end

sheet 'Effects/SkillEffect.plist' { frames = list.frames }
