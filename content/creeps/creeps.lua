-- The lane creeps. The left side marches helmeted soldiers with sword and
-- buckler; the right side sends horned imps with clubs. Each side's later
-- waves are bigger and better armed.
local parts = require 'parts'
local moves = require 'moves'

-- A soldier: a round helmet with a dark visor, a short sword, a round buckler.
local function soldier(o)
  local look = {
    top = o.armour, sleeve = o.cloth, pants = o.cloth, boot = '8a94b0', cuff = o.trim, glove = '8a94b0', bracer = o.armour,
    bw = o.bw or 1.05, aw = 1.02, leg = .9, hs = 1.1, shield = true, front2 = true, ear = 0,
    idle = { na = { -40, -30 }, w1 = -20, fa = { 35, 70 }, w2 = 4 },
  }
  function look.head(s, ex)
    P('-20,10,0 -21,-8 -13,-22 2,-26 16,-21 22,-8 21,10,0 12,16,0 -12,16,0', o.helmet, 3.6, function()
      F(leaf(0, -23, 16, -14, 20), 'ffffff', .6)
      L('-21,2,-6 21,2,0', o.trim, 2.4)
    end)
    P('-12,-2,0 19,-2,0 18,7,0 -12,7,0', '2a2448', 1, nil, { cast = 0, lit = 0 })
    local eye = (ex == 'hurt' or ex == 'ko') and 'ff8080' or 'fff4c0'
    F(O(1, 2.4, 2.4, 1.8), eye)
    F(O(12, 2.4, 2, 1.8), eye)
    if o.crest then parts.plume(-14, -14, -30, -22, o.crest, 18) end
  end
  function look.outfit(s) parts.belt(o.belt or '5a3626') end
  function look.w1(s)
    rod('0,5 0,-5', '5a3626', 2.6)
    P('-3.4,-6,0 -3.8,-30,0 0,-38,0 3.8,-30,0 3.4,-6,0', 'eef4ff', 0, function() F(B(-6, -40, 6, 40), '93a9d0') end)
    P('-7,-8,-10 7,-8,10 5,-4,0 -5,-4,0', GOLD, 1)
  end
  function look.w2(s)
    P(O(0, 0, 11), o.shield, 2, function()
      L(O(0, 0, 9.6), o.trim, 2.4)
      F(O(0, 0, 3), o.trim)
    end)
  end
  return look
end

-- An imp: purple skin, a horned red cap, a fang grin and a spiked club.
local function imp(o)
  local look = {
    skin = o.skin, top = o.tunic, pants = '4a3434', boot = '5a4050', cuff = o.tunic, hair = o.cap, iris = 'ffd020',
    bw = o.bw or 1.1, aw = 1.05, leg = .86, hs = 1.08, fist = 1.2, ear = 2, glare = .8, mouth = 'grin', front2 = true,
    idle = { na = { -44, -40 }, w1 = -10, fa = { 40, 80 }, w2 = 10, lean = 6 },
  }
  function look.hat(s)
    P('-19,2,0 -19,-12 -8,-21 8,-22 19,-13 21,0,0 8,-6 -6,-6', o.cap, 3, function() L('-19,2,-10 21,0,0', GOLD, 2.2) end)
    for _, m in ipairs { 1, -1 } do
      T(2, 0, 0, m, 1, function() P('-14,-14,20 -26,-30,-20 -10,-20,0', 'f6ecd0', 1.6) end)
    end
  end
  function look.outfit(s)
    P(poly('-10,-3 10,-3 12,8 6,5 2,10 -3,5 -8,9 -12,6'), o.tunic, 2)
    parts.belt('4a2c24', false)
  end
  function look.w1(s)
    rod('0,6 0,-24', '8a5a36', 3.4)
    P(O(0, -26, 6.4, 8), '9a6a40', 2, function()
      for _, p in ipairs { { -6, -30 }, { 6, -28 }, { 0, -34 }, { -5, -22 } } do F(star(p[1], p[2], 2.4, 1, 3), STEEL) end
    end)
  end
  return look
end

local function kit(hit, value, reach)
  local k = moves.standard { death = 'Audio/Effect/creep_death.ogg' }
  k.attack = moves.combo { value = value, reach = reach, hits = { hit, hit }, sound = 'Audio/Effect/hit.ogg',
                           smear = function() return function() smear(16, -46, 44, -20, 110, 12, 'ffffff', .5) end end }
  return k
end

creep 'GrubmelFlog' {
  hp = 2400, height = 44, speed = 224,
  look = soldier { armour = STEEL, cloth = '39406e', trim = GOLD, helmet = '4a78d8', shield = '2a62dc' },
  kit = kit('n_hit', 120, { 36, 20 }),
}
creep 'PavreltFlog' {
  hp = 3200, height = 46, speed = 224, scale = .76,
  look = soldier { armour = STEEL, cloth = '2c5a48', trim = 'e8dcc0', helmet = '3c9a78', shield = '2c8a68', crest = 'ffffff' },
  kit = kit('n_hit', 160, { 40, 20 }),
}
creep 'DubrasseFlog' {
  hp = 4200, height = 50, speed = 224, scale = .82,
  look = soldier { armour = 'e8d8a8', cloth = '5a3470', trim = GOLD, helmet = '8a58d8', shield = '5a3a9a', crest = 'f0433c', bw = 1.2 },
  kit = kit('c_hit', 220, { 44, 24 }),
}
creep 'FemaleDruloFlog' {
  hp = 2400, height = 44, speed = 224,
  look = imp { skin = '9c7ad8', tunic = 'c8304a', cap = 'd8303c' },
  kit = kit('n_hit', 120, { 36, 20 }),
}
creep 'DruloFlog' {
  hp = 3200, height = 46, speed = 224, scale = .76,
  look = imp { skin = '7c9cd8', tunic = 'e87424', cap = 'c85020' },
  kit = kit('n_hit', 160, { 40, 20 }),
}
creep 'GrelmundFlog' {
  hp = 4200, height = 50, speed = 224, scale = .82,
  look = imp { skin = '5c8a6a', tunic = '3a2c4a', cap = '1b1226', bw = 1.3 },
  kit = kit('c_hit', 220, { 44, 24 }),
}
