-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- The pose library. A pose lists only what it changes from the look's idle
-- stance; limb pairs are {upper, lower} degrees (0 down, + forward), weapons
-- are degrees from up (+ forward). Poses lean hard, with the lowest foot planted.
local poses = {}

poses.stand = {}
poses.breathe = { lean = 3, head = -1 }

-- Attacks: wind-up, strike, follow-through, recovery.
poses.windup = { lean = -14, head = 12, na = { -100, -150 }, w1 = -58, fa = { 66, 92 }, w2 = 84,
                 nl = { -2, -48 }, fl = { 48, 30 }, ff = -14, wind = -8, behind = true, ex = 'shout' }
poses.strike = { lean = 22, head = -24, na = { 66, 82 }, w1 = 104, fa = { -50, -20 }, w2 = -120,
                 nl = { -48, -66 }, fl = { 72, 12 }, nf = 35, wind = 34, ex = 'shout', tw = 1 }
poses.follow = { lean = 34, head = -20, na = { -52, -84 }, w1 = 282, fa = { 60, 100 }, w2 = 70,
                 nl = { -40, -78 }, fl = { 76, 2 }, wind = 10, ph = 2, nf = 35, tw = 0 }
poses.thrust = { lean = 16, head = -10, na = { 84, 96 }, w1 = 92, fa = { -30, -10 }, w2 = -40,
                 nl = { -40, -50 }, fl = { 60, 10 }, nf = 25, wind = 24, ex = 'shout' }
poses.uppercut = { lean = -8, head = -30, na = { 150, 170 }, w1 = 20, fa = { -40, -30 }, w2 = -60,
                   nl = { -30, -40 }, fl = { 40, 0 }, wind = 20, ex = 'shout' }
poses.slam = { lean = 30, head = -10, na = { 40, 60 }, w1 = 160, fa = { 30, 70 }, w2 = 140,
               nl = { -60, -80 }, fl = { 70, 20 }, nf = 40, wind = 30, ex = 'shout' }
poses.cast = { lean = -6, head = 4, na = { 110, 100 }, w1 = 80, fa = { 130, 150 }, w2 = 30,
               nl = { -20, -24 }, fl = { 30, 4 }, wind = -14, ex = 'shout' }
poses.raise = { lean = -10, head = 16, na = { 160, 175 }, w1 = 0, fa = { 150, 170 }, w2 = 10,
                nl = { -10, -16 }, fl = { 20, 2 }, wind = -20, ex = 'shout' }
poses.crouch = { lean = 12, head = -8, nl = { -60, -100 }, fl = { 70, -20 }, na = { -30, -40 }, fa = { 40, 60 } }
poses.spin = { lean = 0, head = 0, na = { 90, 90 }, w1 = 90, fa = { -90, -90 }, w2 = -90, nl = { -20, -20 },
               fl = { 30, 4 }, wind = 40, tw = 1, ex = 'shout' }

-- Reactions.
poses.hurt = { lean = -20, head = -10, na = { -40, 10 }, w1 = -70, fa = { 85, 125 }, w2 = 50,
               nl = { -8, -36 }, fl = { 44, 30 }, ff = -25, wind = -26, ex = 'hurt' }
poses.hurt2 = { lean = -28, head = -16, na = { -60, -10 }, w1 = -90, fa = { 95, 135 }, w2 = 60,
                nl = { -14, -40 }, fl = { 50, 34 }, ff = -30, wind = -34, ex = 'hurt' }
poses.launched = { air = true, rot = -58, lean = -14, head = -12, na = { -60, -20 }, fa = { 75, 95 }, w1 = -40,
                   w2 = 105, nl = { 8, -30 }, fl = { 52, 6 }, nf = 50, ff = 25, wind = -30, ex = 'shock', lift = 46 }
poses.tumble = { air = true, rot = -120, lean = -10, head = -20, na = { -90, -40 }, fa = { 100, 120 }, w1 = -60,
                 w2 = 120, nl = { 30, -10 }, fl = { 70, 30 }, wind = -40, ex = 'hurt', lift = 52 }
poses.down = { air = true, rot = -80, lean = 0, head = 14, na = { 8, 14 }, fa = { 40, 10 }, w1 = 174, w2 = 160,
               nl = { -8, -12 }, fl = { 40, -44 }, nf = 10, ff = 50, wind = -48, ex = 'ko', lift = 19 }
poses.rise = { lean = 30, head = -10, nl = { -70, -120 }, fl = { 60, -40 }, na = { 30, 40 }, fa = { 60, 80 },
               ex = 'hurt' }

-- A pose name that is not here is a typo: stop at the line that names it,
-- rather than let a nil pose fall back to the idle stance unseen.
local known = {}
for name in pairs(poses) do known[#known + 1] = name end
table.sort(known)
setmetatable(poses, { __index = function(_, name)
  error('unknown pose "' .. tostring(name) .. '" (expected one of ' .. table.concat(known, ', ') .. ')', 2)
end })

return poses
