-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- The move library: builds a fighter's animations from a few numbers, so that
-- a fighter file names its moves and gives their figures. An animation is
-- { beats = {...}, data = {...} }; a beat tweens in `frames` frames to a pose
-- (a name from poses.lua and/or a table), may draw effects before (pre) or
-- after (post) the figure, and fires its events after its last frame.
local moves = {}

local function beat(pose, frames, extra)
  local b = extra or {}
  b.pose = pose
  b.frames = frames
  return b
end

-- A blow: its swing sound, the hit box, and the sound of a landed hit
-- (setDSound plays only when the box caught someone).
local HEAVY = { o_hit = true, ob_hit = true, b_hit = true, c_hit = true }
local function hitEvents(hit, sound)
  local e = {}
  if sound then e[#e + 1] = { 'setSound', sound } end
  e[#e + 1] = { 'setAttackBox', hit }
  e[#e + 1] = { 'setDSound', HEAVY[hit] and 'Audio/Effect/hit_heavy.ogg' or 'Audio/Effect/hit.ogg' }
  return e
end

-- The events a move may add to its release (t.events) and to its last beat
-- (t.last): a summon, a trap, a clone, a form's end... Each is { key, value }.
local function more(list, extra)
  for _, e in ipairs(extra or {}) do list[#list + 1] = e end
  return list
end

-- The attack record of a move: hit kind, value, reach {x, y}, cool-down, power.
local function record(t, kind)
  return { type = t.type or kind, value = t.value or 0, reach = t.reach or { 48, 24 }, cd = t.cd or 0,
           point = t.point or 0 }
end

-- Standing, walking and every reaction; the same shapes for every puppet.
-- o.death: the path of the death cry (a fighter's own, or the creeps' shared one).
function moves.standard(o)
  o = o or {}
  local kit = {}
  kit.idle = { beats = { beat('stand', 1), beat('breathe', 2), beat('breathe', 1, { set = { head = 0 } }), beat('stand', 2) } }
  local walk = {}
  local stride = {
    { { 38, 26 }, { -34, -48 }, -22, 30 },
    { { 24, -8 }, { -20, -88 }, 0, 70 },
    { { -10, -16 }, { 48, -30 }, 0, 25 },
  }
  for i = 0, 5 do
    local s = stride[i % 3 + 1]
    local a, b, fa, fb = s[1], s[2], s[3], s[4]
    if i > 2 then a, b, fa, fb = b, a, fb, fa end
    local w = math.cos(i * math.pi / 3)
    walk[#walk + 1] = beat({ nl = a, fl = b, nf = fa, ff = fb, lean = 9 + (i % 3 == 1 and 2 or 0), head = -7,
                             na = { -42 - 22 * w, -16 - 34 * w }, fa = { 22 + 32 * w, 80 + 32 * w },
                             w1 = (o.walkW1 or -66) - 14 * w, w2 = (o.walkW2 or 66) - 22 * w,
                             wind = 14, ph = i * math.pi / 3 }, 1)
  end
  kit.walk = { beats = walk }
  kit.hurt = { beats = { beat('hurt', 1, { set = { flash = .3 } }), beat('hurt2', 1), beat('hurt', 1) } }
  kit.airhurt = { beats = { beat('tumble', 1, { set = { flash = .3 } }), beat('launched', 1) } }
  kit.knockdown = { beats = { beat('launched', 1), beat('tumble', 1), beat('down', 2), beat('rise', 1), beat('crouch', 1) } }
  kit.float = { beats = { beat('launched', 1, { set = { flash = .3 } }), beat('tumble', 2), beat('launched', 1) } }
  kit.dead = { beats = { beat('hurt2', 1, { set = { flash = .35 }, events = { { 'setSound', o.death or 'Audio/Effect/death.ogg' } } }), beat('tumble', 1), beat('down', 2),
                         beat('down', 1, { set = { ex = 'ko' } }) } }
  return kit
end

-- A normal attack of several blows; each blow is a wind-up, a strike with a
-- smear and a hit, and a short recovery.
function moves.combo(t)
  at(t)
  local beats = {}
  local hits = t.hits or { 'n_hit', 'n_hit', 'c_hit' }
  for i, hit in ipairs(hits) do
    local strike = i % 2 == 1 and 'strike' or 'follow'
    beats[#beats + 1] = beat(i % 2 == 1 and 'windup' or 'strike', 1, { set = t.windup })
    beats[#beats + 1] = beat(strike, 1, { set = t.strike, pre = t.smear and t.smear(i), events = hitEvents(hit, t.sound) })
    if i == #hits then beats[#beats + 1] = beat('stand', 2, { events = t.last }) end
  end
  return { beats = beats, data = record(t, 'n_hit'), __file = t.__file, __line = t.__line }
end

-- A rush forward that ends in a strike.
function moves.dash(t)
  at(t)
  local ev = { { 'setCharge', tostring(t.distance or 96) } }
  for _, e in ipairs(hitEvents(t.hit or 'c_hit', t.sound)) do ev[#ev + 1] = e end
  return {
    beats = {
      beat('crouch', 1, { set = t.windup }),
      beat('thrust', 1, { set = t.strike, pre = t.trail, events = ev }),
      beat('follow', 1, { pre = t.smear, events = { { 'setAttackBox', t.hit or 'c_hit' } } }),
      beat('stand', 2, { events = t.last }),
    },
    data = record(t, 'c_hit'), __file = t.__file, __line = t.__line,
  }
end

-- An upward blow that throws the target into the air.
function moves.launcher(t)
  at(t)
  return {
    beats = {
      beat('crouch', 2, { set = t.windup }),
      beat('uppercut', 1, { set = t.strike, pre = t.smear, events = hitEvents(t.hit or 'f_hit', t.sound) }),
      beat('uppercut', 1, { set = { lift = 10 } }),
      beat('stand', 2, { events = t.last }),
    },
    data = record(t, 'f_hit'), __file = t.__file, __line = t.__line,
  }
end

-- A cast: the figure gathers power, then releases a projectile, a summon or an effect.
function moves.cast(t)
  at(t)
  local release = {}
  if t.sound then release[#release + 1] = { 'setSound', t.sound } end
  if t.bullet then release[#release + 1] = { 'setBullet', t.bullet } end
  if t.effect then release[#release + 1] = { 'setSkillEffect', t.effect } end
  if t.hit then release[#release + 1] = { 'setAttackBox', t.hit } end
  if t.mon then release[#release + 1] = { 'setMon', t.mon } end
  if t.trap then release[#release + 1] = { 'setTrap', t.trap } end
  if t.clone then release[#release + 1] = { 'setClone', tostring(t.clone) } end
  if t.command then release[#release + 1] = { 'setCommand', t.command } end
  if t.transform then release[#release + 1] = { 'setTransform', '' } end
  local first = t.ultimate and { { 'setOugis', '' } } or nil
  return {
    beats = {
      beat('raise', 2, { set = t.windup, post = t.gather, events = first }),
      beat('cast', 1, { set = t.strike, post = t.burst, events = more(release, t.events) }),
      beat('cast', 1, { post = t.burst }),
      beat('stand', 2, { events = t.last }),
    },
    data = record(t, t.hit or 'n_hit'), __file = t.__file, __line = t.__line,
  }
end

-- A spinning sweep that hits several times around the fighter.
function moves.spin(t)
  at(t)
  local beats = { beat('crouch', 1, { set = t.windup }) }
  for i = 1, t.turns or 3 do
    beats[#beats + 1] = beat('spin', 1, { set = { rot = 0, ph = i }, pre = t.smear and t.smear(i),
                                          events = hitEvents(t.hit or 'n_hit', i == 1 and t.sound or nil) })
  end
  beats[#beats + 1] = beat('stand', 2, { events = t.last })
  return { beats = beats, data = record(t, t.hit or 'n_hit'), __file = t.__file, __line = t.__line }
end

-- An ultimate: the cut-in, a long wind-up, a flurry and a finishing blow.
-- As in a combo, t.windup changes the wind-up's pose and t.strike every blow
-- of the flurry's (a weapon in the far hand swung forward, say).
function moves.ultimate(t)
  at(t)
  local beats = {
    beat('raise', 2, { set = t.windup, post = t.gather, events = { { 'setOugis', '' } } }),
  }
  for i = 1, t.blows or 3 do
    beats[#beats + 1] = beat(i % 2 == 1 and 'strike' or 'follow', 1,
                             { set = t.strike, pre = t.smear and t.smear(i), events = hitEvents(t.hit or 'o_hit', i == 1 and t.sound or nil) })
  end
  beats[#beats + 1] = beat('slam', 1, { pre = t.finish, events = more(hitEvents(t.finisher or t.hit or 'o_hit', t.finishSound), t.events) })
  beats[#beats + 1] = beat('stand', 3, { events = t.last })
  return { beats = beats, data = record(t, t.hit or 'o_hit'), __file = t.__file, __line = t.__line }
end

-- Events that kits add to a move's release or its last beat.
moves.RESUME = { 'setActionResume', '' }        -- a form or special state ends here
moves.TRANSFORM = { 'setTransform', '' }        -- the fighter turns into its next form
moves.TRANSPORT = { 'setCommand', 'setTransport2' } -- the fighter flashes to its mark

-- The buff kinds (a buff move's attack type names its buff), and those that
-- last the attack's vertical reach in seconds.
moves.TIMED = { sBuff = true, rsBuff = true, hsBuff = true, dcBuff = true, cBuff = true, tBuff = true, stBuff = true }
moves.BUFFS = { hBuff = true, gBuff = true, GroupHeal = true, GroupBuff = true }
for k in pairs(moves.TIMED) do moves.BUFFS[k] = true end

-- A buff the fighter casts on itself: it gathers power, flares and holds the
-- pose while its aura settles. kind: the buff kind; code: the event's value
-- (a special state's code, a bonus, an amount); length: seconds (the record's
-- vertical reach). An ultimate (t.ultimate) plays the cut-in first; t.before
-- fires just before the buff starts, t.events just after.
function moves.buff(t)
  at(t)
  assert(moves.BUFFS[t.kind], 'moves.buff: unknown buff kind ' .. tostring(t.kind))
  local first = {}
  if t.ultimate then first[#first + 1] = { 'setOugis', '' } end
  if t.sound then first[#first + 1] = { 'setSound', t.sound } end
  local release = more(more({}, t.before), { { 'setBuff', tostring(t.code or 0) } })
  more(release, t.events)
  if t.effect then release[#release + 1] = { 'setSkillEffect', t.effect } end
  return {
    beats = {
      beat('crouch', 1, { set = t.windup, post = t.gather, events = first }),
      beat('raise', 2, { set = t.strike, pre = t.aura, post = t.gather }),
      beat('raise', 1, { pre = t.aura, post = t.burst, events = release }),
      beat('breathe', 1, { pre = t.aura }),
      beat('stand', 1, { events = t.last }),
    },
    data = { type = t.kind, value = t.value or 0, reach = { t.reach or 0, t.length or 0 }, cd = t.cd or 0,
             point = t.point or 0 },
    __file = t.__file, __line = t.__line,
  }
end

-- A form's own actions, drawn from the fighter's form look (a stronger
-- variant of its look, see parts.grown): its idle, walk, normal attack and
-- collapse, each put in the unit-file entry that the fighter's class plays in
-- that form. slots: { idle = 'special1', walk = 'special2', attack =
-- 'special3', knockdown = 'extra2' } (any subset); t.attack is the form's
-- normal attack (a move made with this library); t.record the record that
-- the special entries without an attack of their own carry; t.aura draws
-- behind the figure in every frame of the form.
function moves.form(kit, look, slots, t)
  local std = moves.standard()
  local made = { idle = std.idle, walk = std.walk, knockdown = std.knockdown, attack = t.attack }
  for what, slot in pairs(slots) do
    local src = made[what]
    assert(src, 'moves.form: no form action ' .. what)
    local beats = {}
    for i, b in ipairs(src.beats) do
      local c = {}
      for k, v in pairs(b) do c[k] = v end
      if t.aura then
        local own = b.pre
        c.pre = function() t.aura(); if own then own() end end
      end
      beats[i] = c
    end
    local events = t.events and t.events[what]
    if events then beats[#beats].events = more(more({}, beats[#beats].events), events) end
    kit[slot] = { beats = beats, look = look, data = src.data or t.record, __file = t.__file or src.__file,
                  __line = t.__line or src.__line }
  end
  return kit
end

-- A flight: the form's idle (18) and walk (19) drawn lifted off the ground on a mount of its own (the aura), with
-- a record that reaches nothing.
function moves.flight(kit, look, aura, lift)
  moves.form(kit, look, { idle = 'special2', walk = 'special3' },
             { aura = aura, record = { type = 'n_hit', value = 0, reach = { 8, 8 } } })
  for _, slot in ipairs { 'special2', 'special3' } do
    for _, b in ipairs(kit[slot].beats) do
      local set = {}
      for k, v in pairs(b.set or {}) do set[k] = v end
      set.lift = lift or 30
      b.set = set
    end
  end
  return kit
end

-- A misspelt move or event constant (moves.RESUEM) would give nil, and a nil
-- in an events list silently ends it: stop at the line that names it.
setmetatable(moves, { __index = function(_, name)
  error('unknown name moves.' .. tostring(name) .. ' (see content/lib/moves.lua)', 2)
end })

return moves
