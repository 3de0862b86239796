-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE
-- luacheck: no unused args, no max line length
-- Jointed puppets: a look whose body is carved wood or stuffed cloth, with
-- round pegs at the shoulders, elbows and wrists, banded knees, a painted
-- face on a carved head with the two hinge lines of a working jaw, and the
-- threads that its maker works it by; and a small kit for a puppet, whose
-- moves that no routine starts replay its normal attack's frames.
local moves = require 'moves'

local puppetry = {}

-- The painted face: two painted eyes with a catch-light, rosy cheeks and a
-- hinged jaw. o.eye is the paint of the eyes, o.cheek the cheeks' (false
-- for none), o.mouth the jaw's line colour; ex the face the rig asks for.
local function paintedFace(o, ex)
  local eye = o.eye or INK
  for _, x in ipairs { 1, 13 } do
    if ex == 'hurt' then
      L(string.format('%g,1 %g,5', x - 2.6, x + 2.6), eye, 1.6)
    elseif ex == 'ko' then
      L(string.format('%g,1 %g,6', x - 2.4, x + 2.4), eye, 1.4)
      L(string.format('%g,6 %g,1', x - 2.4, x + 2.4), eye, 1.4)
    else
      local r = ex == 'shock' and 1.8 or 2.8
      F(O(x, 3.6, r, r * 1.15), eye)
      F(O(x + .8, 2.6, r * .36), 'ffffff', .9)
      if o.glint then later(function() shine(x, 3.6, 6, o.glint, .7) end) end
    end
  end
  if o.cheek ~= false then
    F(O(-4, 10, 2.6, 1.8), o.cheek or 'f07080', .55)
    F(O(16, 10, 2.2, 1.6), o.cheek or 'f07080', .55)
  end
  local m = o.mouth or mix(o.wood, INK, .55)
  local open = (ex == 'shout' or ex == 'hurt' or ex == 'shock') and 3 or 0
  L('3,' .. (11 + open) .. ' 11,' .. (11 + open), m, 1.2)
  -- The jaw's hinge lines: the mark of a carved puppet.
  L('2,' .. (10 + open) .. ' 2,' .. (17 + open), m, .9)
  L('12,' .. (10 + open) .. ' 12,' .. (17 + open), m, .9)
  if open > 0 then F(B(3, 11, 8, open, .8), mix(m, INK, .4)) end
end

-- The carved head: an outline (o.headShape, points in the head's frame),
-- wood-grain lines and the painted face.
local ROUND = '-17,-5 -13,-17 1,-21 15,-16 19,-4 19,7 14,15 6,18.5 -4,17.5 -14,11'
function puppetry.head(o)
  return function(s, ex)
    local shape = o.headShape or ROUND
    P(shape, o.face or o.wood, 4, function()
      if o.grain ~= false then
        L('-12,-12 -8,-2 -11,8', mix(o.face or o.wood, INK, .25), .7, .6)
        L('16,-10 17,0', mix(o.face or o.wood, INK, .2), .6, .5)
      end
      F(leaf(-2, -16, 10, -12, 30), 'ffffff', .25)
    end)
    paintedFace(o, ex)
    if o.features then o.features(s, ex) end
  end
end

-- A round peg of a joint.
local function peg(x, y, r, c)
  P(O(x, y, r), c, 1.2, function() F(O(x - r * .3, y - r * .3, r * .4), 'ffffff', .35) end, { cast = .3 })
end

-- A puppet's look. o: wood (the carved body), cloth (its costume), trim
-- (the costume's edge), joint (the pegs and knee bands), thread (the
-- maker's threads, or false), bg (the portraits' ground), build (bw, aw,
-- leg, tall, hs, fist, baggy), headShape, features(s, ex), hat(s), back(s),
-- outfit(s), w1(s), w2(s), bare (no costume on the arms), idle pose.
function puppetry.look(o)
  local wood, cloth, trim = o.wood, o.cloth, o.trim or o.joint
  local joint = o.joint or mix(wood, INK, .35)
  local look = {
    bg = o.bg or cloth, skin = wood, hair = o.hair or mix(wood, INK, .4), iris = o.iris or '202020',
    top = cloth, sleeve = o.bare and wood or (o.sleeve or cloth), pants = o.pants or wood, boot = o.boot or mix(wood, INK, .25),
    cuff = joint, glove = o.glove or mix(wood, 'ffffff', .12), bw = o.bw or 1, aw = o.aw or 1, leg = o.leg or 1,
    tall = o.tall or 1, hs = o.hs or 1, fist = o.fist or 1.1, baggy = o.baggy or 1, ear = 0, front2 = true,
    idle = o.idle or { na = { -30, -50 }, w1 = -20, fa = { 40, 70 }, w2 = 10, lean = 4, head = 4 },
  }
  -- The carved face stands in for the rig's face; the rig then adds the hat over it.
  look.face = puppetry.head(o)
  look.brows = function(s, ex)
    if o.brows == false then return end
    local c = o.brows or mix(o.wood, INK, .5)
    local up = (ex == 'hurt' or ex == 'shock') and -1.5 or 0
    L('-3,' .. (-3 + up) .. ' 4,' .. (-4.4 + up), c, 1.1)
    L('10,' .. (-4.4 + up) .. ' 16,' .. (-3 + up), c, 1.1)
  end
  look.shoulder = function(s) peg(0, 0, 3.4, joint) end
  look.forearm = function(s)
    peg(0, 0, 2.8, joint)
    peg(0, 10, 2.2, joint)
    if o.forearm then o.forearm(s) end
  end
  look.outfit = function(s)
    -- The waist peg that joins the carved hips to the chest.
    P(B(-10, -6, 20, 4.4, 2), joint, 1.2, function() peg(0, -3.8, 2, mix(joint, 'ffffff', .3)) end)
    if o.outfit then o.outfit(s) end
  end
  look.trim = function(s)
    if o.trimFn then return o.trimFn(s) end
    L('-9,-26 9,-26', trim, 2.4)
    for _, y in ipairs { -20, -14 } do F(O(1, y, 1.4), trim) end
  end
  look.collar = o.collar
  look.hat = function(s)
    if o.hat then o.hat(s) end
    -- The head's thread, rising out of the frame to the maker's hand.
    if o.thread then later(function() L('1,-20 1,-72', o.thread, .7, .75); F(O(1, -20, 1.4), o.thread, .9) end) end
  end
  look.back = function(s)
    if o.back then o.back(s) end
    if o.thread then
      later(function()
        L('-8,-26 -12,-80', o.thread, .6, .6)
        L('9,-26 14,-80', o.thread, .6, .6)
      end)
    end
  end
  look.w1 = o.w1
  look.w2 = o.w2
  return look
end

-- A puppet's kit. o: sound (the name of its sound group), value and reach
-- of its normal attack, hits, smear(i), skill1 and skill2 (moves; skill 2
-- defaults to a replay of the attack), and the records of the moves no
-- routine of a puppet starts (skill 3 and the ultimates), which replay the
-- attack's frames.
function puppetry.kit(o)
  local function sound(what) return 'Audio/' .. o.sound .. '/' .. what .. '.ogg' end
  local kit = moves.standard { death = sound('death') }
  kit.attack = moves.combo { value = o.value or 380, reach = o.reach or { 32, 24 }, hits = o.hits or { 'n_hit', 'n_hit', 'c_hit' },
                             smear = o.smear, sound = sound('attack'), __file = o.__file, __line = o.__line }
  local function replay(what, hit, record, ultimate)
    local first = { { 'setSound', sound(what) } }
    if ultimate then first[#first + 1] = { 'setOugis', '' } end
    return {
      beats = { { reuse = 'attack', frame = 1, events = first }, { reuse = 'attack', frame = 2, events = { { 'setAttackBox', hit } } },
                { reuse = 'attack', frame = 3 } },
      data = record, __file = o.__file, __line = o.__line,
    }
  end
  kit.skill1 = o.skill1
  kit.skill2 = o.skill2 or replay('skill2', 'c_hit', { type = 'c_hit', value = 900, reach = { 48, 24 }, cd = 10, point = 1000 })
  kit.skill3 = replay('skill3', 'b_hit', { type = 'b_hit', value = 900, reach = { 48, 24 }, cd = 12, point = 1000 })
  kit.skill4 = replay('ult', 'o_hit', { type = 'o_hit', value = 2200, reach = { 64, 32 }, cd = 30, point = 2500 }, true)
  kit.skill5 = replay('ult2', 'ob_hit', { type = 'ob_hit', value = 3000, reach = { 80, 32 }, cd = 40, point = 3000 }, true)
  return kit, sound
end

return puppetry
