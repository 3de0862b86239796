-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE unitfile sheet
-- luacheck: no unused args, no max line length
-- The silent mourner, the echo that a veiled echo-priestess calls up and that
-- only stands where it appears until it is struck down. It comes into a
-- battle only through her, so its frames live in the skill-effect sheet,
-- which every battle loads, and its unit file lists them.
local parts = require 'parts'
local poses = require 'poses'
local list = require('sheetlist')()

local W, H, SCALE = 60, 76, .55
local LILAC, STONE = 'c8a0ff', '8a8498'

local mourner = {
  skin = 'd0c8e0', top = STONE, sleeve = '7a7488', pants = '5a5468', boot = '4a4458', cuff = LILAC, glove = '7a7488',
  hair = 'b8b0c8', iris = 'e8d8ff', mouth = 'flat', lid = .7, glare = .2, bw = .92, aw = .9, leg = 1.04, tall = 1.04, baggy = 1.5,
  idle = { na = { 30, 110 }, w1 = 0, fa = { 30, 110 }, w2 = 0, lean = -4, head = 10 },
}
function mourner.back(s) P(flow('-12,-30,0 12,-30,0 16,36,0 -18,38,0', 0, -30, .4), '6a6478', 2) end
function mourner.outfit(s) parts.edged('-11,-6,0 11,-6,6 15,24,8 -16,24,6', s.top, LILAC, 1.2, 1.2) end
function mourner.hat(s)
  P('-22,18,0 -23,-6 -14,-24 2,-28 16,-22 22,-4,0 22,12,0 14,-2 -6,-4 -12,12', '6a6478', 3.4, function() L('-20,-4 20,-2', LILAC, .8) end)
end
function mourner.w1(s) P(O(0, 0, 4), s.glove, 1.2) end
function mourner.w2(s) P(O(0, 0, 4), s.glove, 1.2) end

-- Each frame: the figure in a pose, a faint lilac haze, and how far it has faded.
local function frames(tag, shots)
  local names = {}
  for i, shot in ipairs(shots) do
    local name = string.format('HumanPath_%s_%02d', tag, i)
    names[#names + 1] = name
    list.add(name, W, H, function(w, h)
      glow(w / 2, h * .55, w * .5, LILAC, .2 * (shot.fade or 1))
      T(w / 2, h - 1 - (shot.lift or 0), shot.rot or 0, SCALE, function() figure(mourner, shot.pose) end)
    end)
  end
  return names
end

local idle = frames('Idle', { { pose = poses.stand }, { pose = poses.breathe } })
local hurt = frames('Hurt', { { pose = poses.hurt }, { pose = poses.hurt2 } })
local air = frames('AirHurt', { { pose = poses.hurt2 } })
local down = frames('Knockdown', { { pose = poses.hurt2 }, { pose = poses.down } })
local dead = frames('Dead', { { pose = poses.hurt2 }, { pose = poses.down, fade = .6 }, { pose = poses.down, fade = .2 } })

local function after(events, names)
  local out = {}
  for _, e in ipairs(events) do out[#out + 1] = e end
  for _, n in ipairs(names) do out[#out + 1] = n end
  return out
end
-- It never strikes: every attack entry only shows it standing.
local still = { frames = idle, data = { type = 'n_hit', value = 0, reach = { 8, 8 } } }

unitfile 'Unit/Ninja/HumanPath/HumanPath.xml' {
  record = { value = 12000, reach = { 0, 66 }, cd = 224 },
  idle = idle,
  walk = idle,
  hurt = hurt,
  airhurt = air,
  knockdown = down,
  float = air,
  dead = after({ { 'setSound', 'Audio/Brastien/death.ogg' } }, dead),
  attack = still, skill1 = still, skill2 = still, skill3 = still, skill4 = still, skill5 = still,
}

sheet 'Effects/SkillEffect.plist' { frames = list.frames }
