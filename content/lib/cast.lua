-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Plain working kits for the roster names that have no kit of their own yet:
-- a look put together from a catalogue of heads, props and palettes, chosen
-- from the name (the same name always gives the same fighter), and a compact
-- set of moves whose skills reuse the normal attack's frames.
local parts = require 'parts'
local moves = require 'moves'

local cast = {}

-- A stable number from a name.
local function seedOf(name)
  local h = 7
  for i = 1, #name do h = (h * 31 + name:byte(i)) % 2147483647 end
  return h
end

local HUES = { '2a62dc', 'c8283c', '2ca870', '8a3ad8', 'e87424', '28a8c8', 'c8a020', 'b02c74', '3c8a68', '5a3a9a', 'd85a20', '1f8f9c' }
local SKINS = { 'ffd2ad', 'f0b488', 'c98552', '8e5a3e', 'ffdfc6', 'd99560', '9c7ad8', '7c9cd8' }
local HAIRS = { '6b3f2a', 'f2b648', '1f8f9c', '33243c', 'ff7a3c', 'f4f0ea', 'c8c0f0', '2c1c44', 'f078b0', 'd85a20' }
local IRIS = { '3aa0e8', '2fcf8a', 'ffb020', 'e0306c', '7ad028', '40d0ff', 'c8781e' }

local hats = {
  function(s) -- a plain mop of hair
    parts.locks(s, '-18,-14,0 20,-14,12 21,9,-12 16,-5,8 9,-1,-10 6,-7,14 -4,-1,-6 -6,-5,8 -11,12,10 -13,0,0 -19,2,4', nil, -7)
  end,
  function(s) -- a headband with long tails
    parts.locks(s, '-19,-14,0 20,-14,12 21,8,-10 15,-5,6 8,3,-10 3,-7,10 -8,0,0 -9,-3,8 -14,14,14', nil, -8)
    P('-20,-6,0 21,-8,0 21,-3,0 -20,-1,0', s.accent, 1.4, function() F(B(-2, -8, 8, 6, 1), STEEL) end)
    P(flow('-20,-4,0 -34,2 -38,10,0 -30,6 -22,0', -20, -4), s.accent, 1.4)
  end,
  function(s) -- a pointed hood
    P('-21,14,0 -22,-6 -12,-24 4,-30 18,-18 22,0,0 12,-8 -6,-8 -12,4', s.accent, 3.2, function() F(leaf(2, -26, 14, -14, 20), 'ffffff', .3) end)
  end,
  function(s) -- a round helmet with a crest
    P('-21,12,0 -22,-6 -15,-21 1,-25 16,-20 21,-9,-6 -9,-7,-6 -8,9,10 -5,15,8', STEEL, 3.6, function() F(leaf(2, -22, 15, -16, 20), 'ffffff') end)
    parts.plume(-12, -20, -30, -30, s.accent, 18)
  end,
  function(s) -- spiky hair
    P('-18,2,0 -22,-10,0 -14,-12,0 -16,-24,0 -6,-16,0 -2,-30,0 4,-17,0 14,-26,0 13,-13,0 22,-14,0 19,-2,0 10,-8 -6,-6', s.hair, 3)
  end,
  function(s) -- a wide-brimmed hat
    parts.locks(s, '-19,-14,0 20,-14,12 21,10,-12 16,-5,10 8,0,-12 5,-7,14 -5,0,-8 -7,-4,8 -11,19,14 -20,0,4', nil, -7)
    T(-1, -13, -6, function()
      P('-34,4,0 -18,-5 2,-8 22,-5 34,0,0 18,3.6 0,2.6 -18,5', s.accent, 2.4)
      P('-14,-3,0 -12,-18 0,-22 12,-18 14,-4,10', mix(s.accent, INK, .2), 3.4, function() L('-15,-6,-6 15,-7,0', GOLD, 3) end)
    end)
  end,
}

local props = {
  function(s) -- a straight sword
    rod('0,7 0,-7', '5a3626', 3)
    P('-4,-8,0 -4.6,-44,0 0,-54,0 4.6,-44,0 4,-8,0', 'f0f7ff', 0, function() F(B(-8, -56, 8, 56), '93a9d0') end)
    P('-10,-11,-14 10,-11,20 7,-5,0 -7,-5,20', GOLD, 1.4)
  end,
  function(s) -- a staff with a glowing stone
    rod('0,40 0,-30', WOOD, 3)
    P(O(0, -34, 6), s.glow, 2, nil, { lit = 1.2 })
    shine(0, -34, 20, s.glow, .7)
  end,
  function(s) -- a spear
    rod('0,44 0,-36', 'e8ecff', 2.6)
    P(poly('0,-64 6,-42 0,-35 -6,-42'), 'dff4ff', 0, function() F(B(-7, -66, 7, 32), '93a9d0') end)
    P('-8,-40,-20 8,-40,16 0,-33,16', GOLD, 1.2)
  end,
  function(s) -- a hand axe
    rod('0,10 0,-34', '6a4028', 3.4)
    P('1,-30,-14 16,-40,32 18,-12,-18 1,-20,0', '8a8aa8', 2, function() L('16,-40,32 18,-12,0', 'eef4ff', 5) end)
  end,
  function(s) -- twin daggers
    for _, a in ipairs { -14, 14 } do
      T(0, 0, a, function()
        rod('0,5 0,-4', '40293a', 2.4)
        P('-2.4,-4,0 -2.6,-22,0 0,-28,0 2.6,-22,0 2.4,-4,0', 'f4faff', 0, function() F(B(-4, -30, 4, 28), '93a9d0') end)
      end)
    end
  end,
  function(s) -- a glowing orb in the open hand
    P(O(0, -10, 7), s.glow, 2, nil, { lit = 1.4 })
    shine(0, -10, 22, s.glow, .8)
    later(function() twinkle(3, -13, 5) end)
  end,
}

-- The look of a name.
function cast.look(name)
  local n = seedOf(name)
  local function pick(list, k) return list[1 + math.floor(n / k) % #list] end
  local main, accent = pick(HUES, 1), pick(HUES, 7)
  if accent == main then accent = HUES[1 + (n % #HUES + 5) % #HUES] end
  local look = {
    bg = main, skin = pick(SKINS, 11), hair = pick(HAIRS, 13), iris = pick(IRIS, 17), top = main, sleeve = main,
    pants = mix(accent, INK, .45), boot = mix(main, INK, .5), cuff = GOLD, accent = accent, glow = mix(accent, 'ffffff', .35),
    bw = .85 + (math.floor(n / 19) % 8) * .08, aw = .85 + (math.floor(n / 23) % 7) * .07, leg = .82 + (math.floor(n / 29) % 7) * .06, tall = .92 + (math.floor(n / 31) % 4) * .05,
    glare = (math.floor(n / 37) % 5) * .2, lash = math.floor(n / 41) % 2 == 1, mouth = ({ 'smirk', 'flat', 'grin' })[1 + math.floor(n / 43) % 3], front2 = true,
    idle = { na = { -44, -20 }, w1 = -30, fa = { 40, 84 }, w2 = 10 },
  }
  local hat, prop = pick(hats, 47), pick(props, 53)
  look.hat = function(s) hat(s) end
  look.w1 = function(s) prop(s) end
  look.back = function(s) if math.floor(n / 59) % 2 == 1 then parts.cape(mix(main, INK, .25), GOLD) end end
  look.trim = function(s) F('-2,-27,0 9,-27,0 7,-5,0 1,-5,0', mix(accent, 'ffffff', .3)) end
  look.outfit = function(s)
    parts.edged('-10,-3,0 10,-3,6 13,10,8 -14,10,6', main, accent, 2.4, 1.6)
    parts.belt(mix(accent, INK, .5))
  end
  look.shoulder = function(s) P('-7,3,0 -5,-4 1,-5.6 5.6,-1 5,3,10', accent, 1.6) end
  return look
end

-- A compact kit: few drawn frames; the skills and ultimates replay the
-- normal attack's with their own events.
function cast.kit(name, colour)
  -- Each plain fighter has sounds of its own, made from its roster line in content/sound.
  local function sound(what) return 'Audio/' .. name .. '/' .. what .. '.ogg' end
  local k = moves.standard()
  k.idle = { beats = { { pose = 'stand', frames = 1 }, { pose = 'breathe', frames = 1 } } }
  k.hurt = { beats = { { pose = 'hurt', frames = 1, set = { flash = .3 } }, { pose = 'hurt2', frames = 1 } } }
  k.airhurt = { beats = { { pose = 'tumble', frames = 1, set = { flash = .3 } } } }
  k.knockdown = { beats = { { pose = 'launched', frames = 1 }, { pose = 'down', frames = 1 } } }
  k.float = { beats = { { pose = 'launched', frames = 1 } } }
  k.dead = { beats = { { pose = 'hurt2', frames = 1, set = { flash = .35 }, events = { { 'setSound', sound('death') } } }, { pose = 'down', frames = 1, set = { ex = 'ko' } } } }
  local function slash() smear(24, -52, 80, -42, 128, 24, colour, .76) end
  k.attack = { beats = { { pose = 'windup', frames = 1, events = { { 'setSound', sound('attack') } } },
                         { pose = 'strike', frames = 1, pre = slash, events = { { 'setAttackBox', 'n_hit' }, { 'setDSound', sound('hit') } } },
                         { pose = 'follow', frames = 1 } },
               data = { type = 'n_hit', value = 300, reach = { 48, 24 } } }
  local function replay(what, events, extra)
    local first = { { 'setSound', sound(what) } }
    for _, e in ipairs(extra or {}) do first[#first + 1] = e end
    local b = { { reuse = 'attack', frame = 1, events = first }, { reuse = 'attack', frame = 2, events = events }, { reuse = 'attack', frame = 3 } }
    return b
  end
  k.skill1 = { beats = replay('skill1', { { 'setCharge', '96' }, { 'setAttackBox', 'c_hit' } }), data = { type = 'c_hit', value = 900, reach = { 96, 28 }, cd = 8, point = 1000 } }
  k.skill2 = { beats = replay('skill2', { { 'setAttackBox', 'f_hit' } }), data = { type = 'f_hit', value = 1000, reach = { 64, 32 }, cd = 10, point = 1100 } }
  k.skill3 = { beats = replay('skill3', { { 'setAttackBox', 'b_hit' } }), data = { type = 'b_hit', value = 1100, reach = { 72, 32 }, cd = 12, point = 1200 } }
  k.skill4 = { beats = replay('ult', { { 'setAttackBox', 'o_hit' } }, { { 'setOugis', '' } }), data = { type = 'o_hit', value = 2200, reach = { 96, 32 }, cd = 30, point = 2500 } }
  k.skill5 = { beats = replay('ult2', { { 'setAttackBox', 'ob_hit' } }, { { 'setOugis', '' } }), data = { type = 'ob_hit', value = 3200, reach = { 128, 40 }, cd = 40, point = 3500 } }
  return k
end

-- Declares a plain fighter.
function cast.plain(name, family)
  local look = cast.look(name)
  local t = { hp = 13000, height = 62, speed = 224, family = family, look = look, kit = cast.kit(name, look.glow) }
  return t
end

return cast
