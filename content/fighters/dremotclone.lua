-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- DremotClone: the double that Dremot (and Osve, with the same glass) steps
-- out of a mirror to work the lane. It is its maker's own figure, hair,
-- collar and hand mirror, but drained to the pale of a reflection: frost
-- white coat, glass-blue skin, eyes without colour, and a sheen of glass
-- running across it. Where the maker's coat is teal, the double's is the
-- same coat seen in a mirror, buttoned on the other side.
local moves = require 'moves'
local parts = require 'parts'

local FROST, GLASS, PALE = 'd8eef2', 'c8f4ff', '9ac8d4'

-- The maker's look, read when first drawn (its own file declares it).
local function maker() return look_of("Dremot") end
local function from(hook) return function(s) local m = maker(); if m and m[hook] then m[hook](s) end end end

local look = {
  bg = '8ab8c4',
  skin = 'dceef4', top = FROST, sleeve = 'c0dce4', pants = '6a8a98', boot = '8aa0aa', cuff = 'ffffff', glove = 'eef4fa',
  hair = 'f4faff', iris = 'e8f4ff', mouth = 'flat', glare = .5, lid = .25, bw = .92, aw = .9, leg = 1.12, tall = 1.06,
  baggy = 1.2,
  idle = { na = { -36, -44 }, w1 = -12, fa = { 36, 84 }, w2 = 14, lean = 1 },
  hairback = from('hairback'), hat = from('hat'), collar = from('collar'), w1 = from('w1'), w2 = from('w2'),
}

-- The maker's long coat in frost, its clasps on the other side as in a mirror.
function look.outfit(s)
  P(flow('-10,-4,0 10,-4,4 14,28,0 4,26,0 0,18,0 -4,26,0 -14,28,4', 0, -4, .5), FROST, 3, function()
    L('0,-2 0,18', PALE, 1)
    for _, y in ipairs { 2, 8, 14 } do F(O(-3, y, 1.4), GLASS) end
    -- The glass sheen runs across the coat, so it lies down with the figure.
    for k = 0, 1 do L(string.format('%g,-2 %g,26', -8 + k * 9, -2 + k * 9), 'ffffff', 2.4 - k, .35) end
  end)
  parts.belt(PALE, GLASS, -5, 3.6)
end
function look.trim(s) F('-8,-27,0 2,-27,0 0,-6,0 -6,-6,0', GLASS, .5) end

-- A soft glassy glow round the whole double, in every frame.
local function sheen()
  glow(0, -50, 40, GLASS, .2)
end

local function glint(i)
  return function()
    if i % 2 == 1 then smear(20, -48, 64, -40, 110, 14, GLASS, .7) else smear(0, -36, 60, 70, 240, 10, 'ffffff', .5) end
  end
end
local function sound(what) return 'Audio/DremotClone/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
-- Its maker's strike, with the mirror's edge.
kit.attack = moves.combo { value = 400, reach = { 40, 24 }, hits = { 'n_hit', 'n_hit', 'c_hit' }, smear = glint, sound = sound('attack') }
-- The double fights only with that strike; its skill slots replay it.
local function replay(what, hit, extra)
  local first = { { 'setSound', sound(what) } }
  for _, e in ipairs(extra or {}) do first[#first + 1] = e end
  return { { reuse = 'attack', frame = 1, events = first }, { reuse = 'attack', frame = 2, events = { { 'setAttackBox', hit } } }, { reuse = 'attack', frame = 3 } }
end
kit.skill1 = { beats = replay('skill1', 'c_hit'), data = { type = 'c_hit', value = 900, reach = { 48, 24 }, cd = 8, point = 900 } }
kit.skill2 = { beats = replay('skill2', 'f_hit'), data = { type = 'f_hit', value = 1000, reach = { 48, 24 }, cd = 10, point = 1000 } }
kit.skill3 = { beats = replay('skill3', 'b_hit'), data = { type = 'b_hit', value = 1100, reach = { 48, 24 }, cd = 12, point = 1100 } }
kit.skill4 = { beats = replay('ult', 'o_hit', { { 'setOugis', '' } }), data = { type = 'o_hit', value = 2500, reach = { 48, 24 }, cd = 30, point = 2500 } }
kit.skill5 = { beats = replay('ult2', 'ob_hit', { { 'setOugis', '' } }), data = { type = 'ob_hit', value = 3000, reach = { 48, 24 }, cd = 40, point = 3000 } }

-- Every drawn frame is paled toward white and glazed.
for _, anim in pairs(kit) do
  for _, b in ipairs(anim.beats) do
    if not b.reuse then
      local set = {}
      for k, v in pairs(b.set or {}) do set[k] = v end
      set.flash = (set.flash or 0) + .1
      b.set = set
      local own = b.post
      b.post = function() if own then own() end; sheen() end
    end
  end
end

-- Dremot and Osve call the clone: each shows its frames from its own skill sheet.
fighter 'DremotClone' { hp = 10400, height = 66, speed = 224, look = look, kit = kit,
                        copies_in = { 'Unit/Ninja/Dremot/Dremot_Skill.plist', 'Unit/Ninja/Osve/Osve_Skill.plist' } }
