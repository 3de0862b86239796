-- luacheck: read globals unitfile sheet look_of
-- luacheck: no max line length
-- Everything a fighter calls into the battle by name ("setMon" and the trap
-- hooks): creatures, bombs, columns, waves, beams, rains, marks, look-alikes,
-- shadows and riding spirits. Each gets its own look from the bodies of
-- content/lib/beasts.lua and a unit file "Unit/Mon/<name>.xml" holding its
-- record, idle, walk, death and normal attack. Their frames go into the
-- effect sheets, which every battle loads, so any fighter may call any of
-- them: creatures, look-alikes and blades into the skill-effect sheet, the
-- broad bodies (columns, fronts, beams, rains, marks) into the hit-effect one.
--
-- Every object has an end: most attacks close with "setDetonation" (a strike,
-- a flight that may be cut short, a creature that bites once), and every idle
-- loop, like a walker's walk, does too after a while, so one left without a
-- target goes as well.
local beasts = require 'beasts'
local list = require('sheetlist')()
local broad = require('sheetlist')()
local BROAD = { pillar = true, wave = true, beam = true, rain = true, mark = true }

local SND = 'Audio/Effect/'

-- The ways an object acts, which decide the shape of its frame lists:
--   strike  attacks where it is placed, then goes
--   flight  attacks while it flies off; `seconds` is the flight's length
--   seeker  walks to its target (its AI), bites, then goes
--   keeper  as a seeker, but goes on biting until its time is up
--   homing  a thrown blade that flies on for `seconds` unless it reaches a fighter first
--   rider   stays with its caster; attacks when its caster orders it
--   mark    lies on the ground until used or until its time is up
-- A harmless object (a mark, a creeping shadow) carries no hit; a catcher
-- (`hold` seconds) stays, without hitting again, as long as it holds its catch.
local function declare(name, d)
  local o = d.o
  local w, h = d.w, d.h
  local body = beasts[d.body]
  local into = BROAD[d.body] and broad or list
  local idle = beasts.frames(into, name, 'Idle', d.idleFrames or 2, w, h, body, 'idle', o)
  local walk = d.walks and beasts.frames(into, name, 'Walk', 4, w, h, body, 'walk', o) or { idle[1] }
  local dead = beasts.frames(into, name, 'Dead', 3, w, h, body, 'dead', o)
  local strike = beasts.frames(into, name, 'Attack', d.attackFrames or 4, w, h, body, 'attack', o)
  local act = d.act or 'strike'

  -- The attack: its sound, the hits (one on the middle frame; more for a
  -- long flight or a held catch), then its end.
  local attack = { { 'setSound', d.sound or SND .. 'whoosh.ogg' } }
  local passes = 1
  if act == 'flight' or act == 'homing' then passes = math.max(1, math.ceil((d.seconds or 1) * 10 / #strike)) end
  if d.hold then passes = math.max(passes, math.ceil(d.hold * 10 / #strike)) end
  for p = 1, passes do
    for i, f in ipairs(strike) do
      attack[#attack + 1] = f
      if not d.harmless and i == math.max(1, math.floor(#strike / 2)) and (p == 1 or not d.hold) then
        attack[#attack + 1] = { 'setAttackBox', d.hit or 'n_hit' }
        if p == 1 and d.hitSound then attack[#attack + 1] = { 'setDSound', d.hitSound } end
      end
    end
  end
  -- A rider that is `spent` goes after the one strike it was ordered to make.
  if (act ~= 'keeper' and act ~= 'rider' and act ~= 'mark') or d.spent then attack[#attack + 1] = { 'setDetonation' } end

  -- The idle loop at 5 frames a second, ending after `life` seconds.
  local life = d.life or (act == 'mark' and 20 or act == 'rider' and 16 or 12)
  local idling = {}
  for _ = 1, math.max(1, math.floor(life * 5 / #idle)) do
    for _, f in ipairs(idle) do idling[#idling + 1] = f end
  end
  idling[#idling + 1] = { 'setDetonation' }
  -- A walker's loop (10 frames a second) ends too: a keeper's after its life, a seeker's after 20 s
  -- of walking without reaching anything.
  local walking = walk
  if d.walks then
    local walkLife = act == 'keeper' and life or 20
    walking = {}
    for _ = 1, math.floor(walkLife * 10 / #walk) do
      for _, f in ipairs(walk) do walking[#walking + 1] = f end
    end
    walking[#walking + 1] = { 'setDetonation' }
  end

  unitfile('Unit/Mon/' .. name .. '.xml') {
    record = { value = d.hp or 1000, reach = { 0, d.height or h }, cd = d.speed or 0 },
    idle = idling,
    walk = walking,
    dead = dead,
    attack = { frames = attack, data = { type = d.hit or 'n_hit', value = d.value or 600, reach = d.reach or { 48, 24 } } },
  }
end

-- A copy of a fighter's look, drawn when its frames are drawn.
local function copyOf(name) return function() return look_of(name) end end

-- Creatures.
declare('Spider', { body = 'critter', w = 44, h = 28, act = 'seeker', walks = true, speed = 160, value = 500, reach = { 32, 16 }, sound = SND .. 'hit.ogg',
                    o = { c1 = '35284e', c2 = 'e8407a', c3 = 'f0c0e0', legs = 8, long = .8, tall = .8, ears = 'none', tail = 'none', head = .8, eye = 'ff80b0', arched = true } })
declare('Mouse', { body = 'critter', w = 40, h = 26, act = 'seeker', walks = true, speed = 200, value = 450, reach = { 32, 16 }, sound = SND .. 'water.ogg',
                   o = { c1 = '26263a', c2 = '6a7aff', c3 = 'c8d0ff', legs = 4, long = .8, tall = .7, ears = 'round', tail = 'thin', head = .9 } })
declare('SmallSlug', { body = 'critter', w = 36, h = 22, act = 'keeper', walks = true, speed = 96, value = 300, reach = { 32, 16 }, hit = 'sl_hit', life = 10, sound = SND .. 'water.ogg',
                       o = { c1 = 'c8d060', c2 = '7a8a30', c3 = 'f0f4c0', legs = 0, long = .8, tall = .55, ears = 'point', tail = 'none' } })
declare('Tesselm', { body = 'critter', w = 56, h = 40, act = 'seeker', walks = true, speed = 128, value = 700, reach = { 32, 16 }, hit = 'ct_hit', hold = 3, sound = SND .. 'earth.ogg',
                     o = { c1 = '4a3a6a', c2 = 'c8a0ff', c3 = 'e8dcff', legs = 6, long = 1.1, tall = 1.1, ears = 'horn', tail = 'none', head = 1.4 } })
declare('SorvanetET', { body = 'critter', w = 60, h = 40, act = 'seeker', walks = true, speed = 140, value = 800, reach = { 32, 16 }, hit = 'ct_hit', hold = 3, sound = SND .. 'hit_heavy.ogg',
                        o = { c1 = '241832', c2 = 'ff4ab0', c3 = 'ffc0e8', legs = 8, long = 1.3, tall = 1.3, ears = 'none', tail = 'none', head = 1.1, eye = 'ff60c0', arched = true } })
declare('Dogs', { body = 'critter', w = 56, h = 40, value = 900, reach = { 48, 24 }, hit = 'b_hit', sound = SND .. 'hit_heavy.ogg',
                  o = { c1 = 'b87a44', c2 = '6a3a20', c3 = 'f4dcb0', legs = 4, long = 1.1, tall = 1.1, ears = 'point', tail = 'bushy' } })
declare('Bull', { body = 'critter', w = 72, h = 52, value = 1400, reach = { 64, 24 }, hit = 'b_hit', sound = SND .. 'hit_heavy.ogg',
                  o = { c1 = '5a3a2a', c2 = 'e8d8b8', c3 = 'c89a78', legs = 4, long = 1.4, tall = 1.4, ears = 'horn', tail = 'thin', head = 1.3 } })
declare('Chameleon', { body = 'critter', w = 52, h = 32, value = 800, reach = { 64, 16 }, hit = 'sl_hit', sound = SND .. 'whoosh.ogg',
                       o = { c1 = '4ab870', c2 = 'e0d040', c3 = 'c8f0b0', legs = 4, long = 1.1, tall = .8, ears = 'none', tail = 'thin', stripes = true, eye = 'ffe040' } })
declare('Raintiger', { body = 'critter', w = 64, h = 44, value = 1200, reach = { 64, 24 }, hit = 'sl_hit', sound = SND .. 'water.ogg',
                       o = { c1 = '3c7ad8', c2 = '1a2a60', c3 = 'c0e0ff', legs = 4, long = 1.3, tall = 1.2, ears = 'round', tail = 'thin', stripes = true, eye = 'a0f0ff' } })
declare('Tiger8Gates', { body = 'critter', w = 68, h = 48, value = 1800, reach = { 64, 24 }, hit = 'o_hit', sound = SND .. 'hit_heavy.ogg',
                         o = { c1 = 'f08a2a', c2 = '3a1a10', c3 = 'fff0d0', legs = 4, long = 1.3, tall = 1.3, ears = 'round', tail = 'thin', stripes = true, head = 1.2 } })
declare('Shark', { body = 'critter', w = 64, h = 36, value = 1100, reach = { 48, 24 }, hit = 'f_hit', sound = SND .. 'water.ogg',
                   o = { c1 = '5a7898', c2 = '3a5070', c3 = 'e8f0f8', legs = 0, long = 1.5, tall = .9, ears = 'none', tail = 'fin', neck = -3 } })
declare('Shark2', { body = 'critter', w = 64, h = 36, act = 'flight', seconds = 1, value = 1000, reach = { 48, 24 }, hit = 'f_hit', sound = SND .. 'water.ogg',
                    o = { c1 = '4a88b8', c2 = '2a4a78', c3 = 'e0f0ff', legs = 0, long = 1.5, tall = .9, ears = 'none', tail = 'fin', neck = -3 } })
declare('Zorthwick', { body = 'critter', w = 52, h = 34, value = 900, reach = { 48, 16 }, hit = 'l_hit', sound = SND .. 'hit_metal.ogg',
                       o = { c1 = 'd04a3a', c2 = '7a1a14', c3 = 'ffd0a0', legs = 6, long = 1, tall = .8, ears = 'horn', tail = 'none' } })
declare('Tulvessa', { body = 'critter', w = 60, h = 42, value = 1100, reach = { 56, 24 }, hit = 'c_hit', sound = SND .. 'wind.ogg',
                      o = { c1 = 'f4f0ea', c2 = 'e0a040', c3 = 'ffffff', legs = 4, long = 1.1, tall = 1.1, ears = 'point', tail = 'bushy', eye = 'ff7040' } })
declare('Morvessa', { body = 'critter', w = 56, h = 40, value = 1000, reach = { 48, 24 }, hit = 'sl_hit', sound = SND .. 'water.ogg',
                      o = { c1 = '7a9a3a', c2 = 'c8d870', c3 = 'e8f0c0', legs = 4, long = 1.1, tall = 1, ears = 'none', tail = 'none', head = 1.4, eye = 'ffd040' } })

-- Flying creatures.
declare('InkBird', { body = 'bird', w = 44, h = 34, value = 800, reach = { 48, 24 }, sound = SND .. 'wind.ogg', o = { c1 = '1c1c2c', c2 = '4a5aff', c3 = 'b0b8ff', beak = '4a5aff', tailFan = true } })
declare('ClayBird', { body = 'bird', w = 44, h = 34, act = 'seeker', walks = true, speed = 192, value = 1000, reach = { 32, 16 }, hit = 'b_hit', sound = SND .. 'explosion.ogg',
                      o = { c1 = 'e8dcc0', c2 = 'ff9a40', c3 = 'ffffff', beak = 'c89a60', tailFan = true } })
declare('Rocket', { body = 'bird', w = 44, h = 34, act = 'seeker', walks = true, speed = 224, value = 900, reach = { 32, 16 }, hit = 'b_hit', sound = SND .. 'explosion.ogg',
                    o = { c1 = 'b8c0d0', c2 = 'ff6030', c3 = 'ffffff', beak = 'ff6030' } })
declare('InkDragon', { body = 'serpent', w = 120, h = 56, act = 'flight', seconds = 2, value = 1300, reach = { 64, 32 }, hit = 'f_hit', sound = SND .. 'water.ogg',
                       o = { c1 = '1c1c2c', c2 = '5a6aff', c3 = 'b0b8ff', whiskers = true } })
declare('MagicDragon', { body = 'serpent', w = 128, h = 60, act = 'flight', seconds = 2, value = 1800, reach = { 64, 32 }, hit = 'ob_hit', sound = SND .. 'fire.ogg',
                         o = { c1 = 'e04030', c2 = 'ffd040', c3 = 'fff0c0', whiskers = true, fins = true, segments = 8 } })

-- Look-alikes of their casters: they strike and go up in smoke.
declare('FakeSorvanet', { body = 'double', w = 48, h = 66, value = 800, reach = { 48, 24 }, sound = SND .. 'hit_slash.ogg', o = { look = copyOf('Sorvanet'), tint = 'e0c0ff', c2 = 'f0a0ff' } })
declare('FakeDravenor', { body = 'double', w = 48, h = 66, value = 800, reach = { 48, 24 }, sound = SND .. 'hit_slash.ogg', o = { look = copyOf('Dravenor'), tint = 'ffd0a0', c2 = 'ffc080' } })
declare('FakeDelgrath', { body = 'double', w = 48, h = 66, value = 700, reach = { 64, 24 }, hit = 'ts_hit', sound = SND .. 'hit_slash.ogg', o = { look = copyOf('Delgrath'), tint = 'fff0a0', c2 = 'ffe060' } })
declare('FakePhendrox', { body = 'double', w = 48, h = 66, value = 800, reach = { 48, 24 }, sound = SND .. 'hit_slash.ogg', o = { look = copyOf('Phendrox'), tint = 'd0b0ff', c2 = 'c080ff' } })
declare('FakeQuendral', { body = 'double', w = 48, h = 66, value = 800, reach = { 48, 24 }, sound = SND .. 'hit_slash.ogg', o = { look = copyOf('Quendral'), tint = 'c0f0ff', c2 = '80e0ff' } })
declare('FakeMoldevar', { body = 'double', w = 48, h = 66, act = 'seeker', walks = true, speed = 192, value = 800, reach = { 32, 16 }, sound = SND .. 'hit_slash.ogg', o = { look = copyOf('Moldevar'), tint = 'c0ffd0', c2 = '80ffa0' } })

-- Dummies that hop to their target.
declare('Mokujin', { body = 'dummy', w = 36, h = 52, act = 'seeker', walks = true, speed = 160, value = 900, reach = { 32, 16 }, hit = 'b_hit', sound = SND .. 'hit.ogg', o = { c1 = 'b88a50', c2 = 'c83a3a' } })
declare('Hayashi', { body = 'dummy', w = 40, h = 60, act = 'seeker', walks = true, speed = 128, value = 900, reach = { 32, 16 }, hit = 'l_hit', sound = SND .. 'earth.ogg',
                     o = { c1 = '7a4a28', c2 = '4aa050', top = '-12,-44,0 -4,-58,0 4,-60,0 12,-50,0 10,-40,0 -10,-38,0' } })

-- Bombs and snares.
declare('SorvanetBom', { body = 'blast', w = 64, h = 56, value = 1200, reach = { 48, 32 }, hit = 'b_hit', sound = SND .. 'explosion.ogg', o = { c1 = '5a3a8a', c2 = 'ff60c0', c3 = 'ffd0f0' } })
declare('FiomeldBom', { body = 'blast', w = 64, h = 56, value = 1200, reach = { 48, 32 }, hit = 'b_hit', sound = SND .. 'explosion.ogg', o = { c1 = 'c83a2a', c2 = 'ffb040', c3 = 'fff0c0' } })
declare('IkroBom', { body = 'blast', w = 64, h = 56, value = 1300, reach = { 56, 32 }, hit = 'f_hit', sound = SND .. 'explosion.ogg', o = { c1 = 'd8c8a0', c2 = 'ff9030', c3 = 'fff0d0', shell = 'clay' } })
declare('TamaBomb', { body = 'blast', w = 64, h = 56, value = 1400, reach = { 56, 32 }, hit = 'b_hit', sound = SND .. 'explosion.ogg', o = { c1 = '2a2a32', c2 = 'ff5020', c3 = 'ffd080' } })
declare('Jibaku', { body = 'blast', w = 72, h = 60, value = 1600, reach = { 64, 32 }, hit = 'o_hit', sound = SND .. 'explosion.ogg', o = { c1 = 'f0e8d0', c2 = 'e0302a', c3 = 'ffe0a0', shell = 'tag' } })
declare('JibakuEX', { body = 'blast', w = 84, h = 72, value = 2400, reach = { 80, 40 }, hit = 'o_hit', sound = SND .. 'explosion.ogg', o = { c1 = 'ffe070', c2 = '9030e0', c3 = 'f0d0ff', shell = 'tag' } })
declare('WaterBom', { body = 'blast', w = 64, h = 56, act = 'flight', seconds = 1, value = 1100, reach = { 48, 32 }, hit = 'sl_hit', sound = SND .. 'water.ogg', o = { c1 = '3a8ad8', c2 = 'a0e0ff', c3 = 'ffffff', fuse = false } })
declare('Mine', { body = 'blast', w = 56, h = 48, act = 'seeker', value = 1500, reach = { 32, 16 }, hit = 'b_hit', life = 30, sound = SND .. 'explosion.ogg', o = { c1 = '5a5a6a', c2 = 'ff3030', c3 = 'ffc0a0', fuse = false } })
declare('SandBall', { body = 'blast', w = 56, h = 48, value = 700, reach = { 48, 24 }, hit = 'ct_hit', hold = 1, sound = SND .. 'earth.ogg', o = { c1 = 'd8b878', c2 = 'f0d8a0', c3 = 'fff4d8', fuse = false } })
declare('PemsaBom', { body = 'shadowbody', w = 48, h = 56, value = 600, reach = { 24, 16 }, hit = 'ct_hit', hold = 3, sound = SND .. 'smoke.ogg', o = { c1 = '1a1426', c2 = '8a60ff', hands = true } })

-- Columns that rise from the ground.
local function column(name, kind, c1, c2, c3, hit, value, sound, extra)
  local d = { body = 'pillar', w = 48, h = 96, value = value, reach = { 40, 24 }, hit = hit, sound = SND .. sound, o = { kind = kind, c1 = c1, c2 = c2, c3 = c3 } }
  for k, v in pairs(extra or {}) do d[k] = v end
  for k, v in pairs(d.oo or {}) do d.o[k] = v end
  d.oo = nil
  declare(name, d)
end
column('BrevekPillar', 'rock', 'b0a090', '8a7a68', 'f0e8d8', 'f_hit', 1300, 'earth.ogg')
column('BugPillar', 'swarm', '6a6a2a', '9a9a40', '201810', 'n_hit', 1100, 'wind.ogg', { hold = 1 })
column('Suijin', 'water', '2a6ad8', '6ab0ff', 'e0f4ff', 'f_hit', 1400, 'water.ogg', { oo = { wide = 1.3 } })
column('Shoryu', 'flame', 'ff6a20', 'ffd040', 'fff0c0', 'f_hit', 1500, 'fire.ogg')
column('Stream', 'water', '3aa0e8', '90d8ff', 'ffffff', 'l_hit', 1100, 'water.ogg')
column('TigerStream', 'water', '2a7ac8', 'f0a030', 'fff0d0', 'o_hit', 1700, 'water.ogg', { oo = { wide = 1.2 } })
column('Sorvulm', 'mist', '8a50d0', 'd0a0ff', 'f8f0ff', 'sl_hit', 1000, 'smoke.ogg')
column('ThunderWave', 'bolt', 'ffe040', '80a0ff', 'ffffff', 'f_hit', 1500, 'thunder.ogg')
column('Steam', 'mist', 'e0e8f0', 'b8c8d8', 'ffffff', 'n_hit', 900, 'smoke.ogg')
column('Smoke', 'mist', '8a8a9a', '5a5a6a', 'd0d0d8', 'sl_hit', 600, 'smoke.ogg')
column('SandHand', 'fist', 'd8b070', 'b08a50', 'fff0c8', 'f_hit', 1200, 'earth.ogg')
column('PemsaFeng', 'mist', '3a2a5a', '8a6aff', 'd0c0ff', 'l_hit', 1200, 'wind.ogg')
column('Sanbao', 'rock', 'c8b060', 'a08a30', 'fff4c0', 'b_hit', 1300, 'earth.ogg', { oo = { wide = 1.2 } })
column('DuvKaLem', 'ice', 'a0e0ff', '60b0e0', 'ffffff', 'sl_hit', 1300, 'hit_metal.ogg')
column('Pendrovel', 'wood', '8a5a30', '4aa050', 'e0c090', 'l_hit', 1200, 'earth.ogg')
column('Tuji', 'rock', 'a08a6a', '7a6a50', 'e8dcc8', 'l_hit', 1100, 'earth.ogg', { oo = { wide = 1.4 } })
column('Tuji2', 'rock', '8a7a5a', '5a4a3a', 'd8ccb0', 'o_hit', 1600, 'earth.ogg', { oo = { wide = 1.7 } })
column('Suiji', 'water', '3a80d8', '80c8ff', 'f0faff', 'l_hit', 1100, 'water.ogg', { oo = { wide = 1.4 } })
column('ChuiDi', 'mist', 'b8f0e0', '60c8b0', 'ffffff', 'f_hit', 1000, 'wind.ogg')
column('TrumvelRed', 'flame', 'e03030', 'ff9a60', 'fff0e0', 'ob_hit', 1200, 'fire.ogg')
column('TrumvelGreen', 'mist', '30b050', '90f0a0', 'f0fff0', 'sl_hit', 1100, 'wind.ogg')
column('TrumvelBlue', 'water', '3050e0', '90a8ff', 'f0f4ff', 'f_hit', 1100, 'water.ogg')
column('Tolvarek', 'sand', 'c8a060', 'e8c888', 'fff4d8', 'ct_hit', 900, 'earth.ogg', { hold = 3 })
column('Dalvorix', 'water', '2a68c8', '80c0ff', 'e8f6ff', 'ct_hit', 1000, 'water.ogg', { hold = 3, oo = { wide = 1.5 } })
column('Dalvorix2', 'mist', '9050d8', 'e0b0ff', 'fff0ff', 'ct_hit', 1100, 'smoke.ogg', { hold = 3, oo = { wide = 1.5 } })
column('QuanRen', 'fist', '30283a', '6a5a8a', 'c0b0e0', 'ct_hit', 900, 'hit_heavy.ogg', { hold = 3 })
column('BugTomado', 'swarm', '5a4a2a', '9a8a4a', '201810', 'n_hit', 1000, 'wind.ogg', { act = 'flight', seconds = 2 })

-- Fronts that roll ahead.
declare('Wave', { body = 'wave', w = 96, h = 56, act = 'flight', seconds = 1, value = 1300, reach = { 64, 32 }, hit = 'l_hit', sound = SND .. 'water.ogg', o = { c1 = '2a6ad8', c2 = '6ab0ff', c3 = 'e0f4ff' } })
declare('SandWave', { body = 'wave', w = 96, h = 56, value = 1300, reach = { 80, 32 }, hit = 'l_hit', sound = SND .. 'earth.ogg', o = { c1 = 'c8a060', c2 = 'e0c080', c3 = 'f8ecd0' } })
declare('Hasan', { body = 'wave', w = 96, h = 56, act = 'flight', seconds = 1, value = 1400, reach = { 64, 32 }, hit = 'ob_hit', sound = SND .. 'fire.ogg', o = { c1 = 'e04020', c2 = 'ff9030', c3 = 'ffe080', air = true } })
declare('WaterBullet', { body = 'wave', w = 56, h = 36, act = 'flight', seconds = 1, value = 900, reach = { 40, 24 }, sound = SND .. 'water.ogg', o = { c1 = '3a90e0', c2 = '90d0ff', c3 = 'ffffff', air = true } })
declare('BoneBullet', { body = 'wave', w = 56, h = 36, act = 'flight', seconds = 1, value = 1000, reach = { 40, 24 }, hit = 'l_hit', sound = SND .. 'hit.ogg', o = { c1 = 'c8c0b0', c2 = 'e8e0d0', c3 = 'ffffff', air = true, bones = true } })

-- Beams and shouts.
declare('Laser', { body = 'beam', w = 200, h = 32, value = 1500, reach = { 100, 16 }, sound = SND .. 'sparkle.ogg', o = { c1 = 'ff4060', c2 = 'ffb0c0', c3 = 'ffffff' } })
declare('Thalvox', { body = 'beam', w = 160, h = 32, value = 1300, reach = { 80, 16 }, hit = 'ac_hit', sound = SND .. 'thunder.ogg', o = { c1 = '60c0ff', c2 = 'ffffff', c3 = 'e0f8ff', zig = true } })
declare('Ostrevin', { body = 'beam', w = 180, h = 36, value = 1800, reach = { 90, 20 }, hit = 'o_hit', sound = SND .. 'fire.ogg', o = { c1 = 'ffb030', c2 = 'ff6020', c3 = 'fff0a0' } })
declare('Roar', { body = 'beam', w = 120, h = 56, value = 900, reach = { 64, 32 }, hit = 'l_hit', sound = SND .. 'wind.ogg', o = { c1 = 'f0e0c0', c2 = 'ffffff', rings = true } })

-- Rains on an area.
declare('FireRain', { body = 'rain', w = 112, h = 96, value = 1300, reach = { 64, 32 }, hit = 'ob_hit', attackFrames = 5, sound = SND .. 'fire.ogg', o = { c1 = 'ff6020', c2 = 'ffc040', c3 = 'fff0c0' } })
declare('PaperRain', { body = 'rain', w = 112, h = 96, value = 1100, reach = { 64, 32 }, attackFrames = 5, sound = SND .. 'wind.ogg', o = { c1 = 'f4f0e0', c2 = 'a0a0d0', c3 = 'ffffff', piece = 'paper' } })
declare('Crash', { body = 'rain', w = 96, h = 96, value = 1400, reach = { 56, 32 }, hit = 'b_hit', sound = SND .. 'earth.ogg', o = { c1 = '9a8a7a', c2 = 'c0a080', c3 = 'f0e0d0', piece = 'rock' } })
declare('Crash2', { body = 'rain', w = 112, h = 104, value = 1900, reach = { 64, 32 }, hit = 'o_hit', sound = SND .. 'earth.ogg', o = { c1 = 'c06040', c2 = 'ff9060', c3 = 'ffe0c0', piece = 'rock' } })
declare('Tenmu', { body = 'rain', w = 96, h = 112, value = 2200, reach = { 64, 40 }, hit = 'o_hit', sound = SND .. 'explosion.ogg', o = { c1 = 'ff8040', c2 = 'ffd060', c3 = 'fff4d0', piece = 'rock' } })

-- Marks on the ground.
declare('CircleMark', { body = 'mark', w = 96, h = 40, act = 'mark', harmless = true, life = 16, value = 1, reach = { 1, 1 }, sound = SND .. 'sparkle.ogg', o = { c1 = 'c02040', c2 = '601020', c3 = 'ff8090', spokes = 3 } })
declare('QuelvastMark', { body = 'mark', w = 40, h = 18, act = 'mark', harmless = true, value = 1, reach = { 1, 1 }, sound = SND .. 'sparkle.ogg', o = { c1 = 'ffd040', c2 = 'c08020', c3 = 'fff0a0', spokes = 4 } })
declare('QuelvastMark2', { body = 'mark', w = 40, h = 18, act = 'mark', harmless = true, value = 1, reach = { 1, 1 }, sound = SND .. 'sparkle.ogg', o = { c1 = '40e0ff', c2 = '2080c0', c3 = 'c0f8ff', spokes = 4 } })
declare('Grelvasse', { body = 'mark', w = 112, h = 40, value = 1200, reach = { 56, 24 }, hit = 'sl_hit', hold = 3, sound = SND .. 'smoke.ogg', o = { c1 = '40c080', c2 = '1a6a40', c3 = 'b0ffd0', spokes = 8 } })

-- Shadows and hands.
declare('Pemsa', { body = 'shadowbody', w = 96, h = 16, act = 'homing', harmless = true, seconds = 5, value = 1, reach = { 1, 1 }, sound = SND .. 'smoke.ogg', o = { c1 = '140e20', c2 = '6a50c0' } })
declare('PemsaHand', { body = 'shadowbody', w = 40, h = 60, value = 500, reach = { 24, 16 }, hit = 'ct_hit', hold = 6, sound = SND .. 'smoke.ogg', o = { c1 = '140e20', c2 = '6a50c0', hand = true } })
declare('PemsaHands', { body = 'shadowbody', w = 56, h = 60, value = 900, reach = { 40, 24 }, hit = 'f_hit', sound = SND .. 'smoke.ogg', o = { c1 = '1a1228', c2 = '8a70e0', hands = true } })

-- Spirits that ride behind their casters and strike on their order.
declare('PhendroxBroskavel', { body = 'aura', w = 56, h = 84, act = 'rider', value = 500, reach = { 48, 32 }, sound = SND .. 'wind.ogg', o = { c1 = '8a3ad8', c2 = 'c080ff', c3 = 'f0e0ff' } })
declare('KestrovanBroskavel', { body = 'aura', w = 56, h = 84, act = 'rider', value = 600, reach = { 48, 32 }, sound = SND .. 'fire.ogg', o = { c1 = 'ff7a20', c2 = 'ffd060', c3 = 'fff4d0' } })
declare('VortselKestrovanBroskavel', { body = 'aura', w = 64, h = 92, act = 'rider', spent = true, value = 700, reach = { 56, 32 }, sound = SND .. 'wind.ogg', o = { c1 = '2ab0a0', c2 = '80ffe0', c3 = 'e0fff8' } })

-- Blades that seek.
declare('WislenSRK', { body = 'thrown', w = 28, h = 28, act = 'homing', seconds = 3, speed = 320, value = 700, reach = { 24, 16 }, sound = SND .. 'whoosh.ogg', o = { blade = 'star', ground = true, c1 = 'e0e8f8', c2 = '8090c0', points = 4 } })
declare('WislenSRK2', { body = 'thrown', w = 32, h = 32, act = 'homing', seconds = 3, speed = 320, value = 900, reach = { 24, 16 }, sound = SND .. 'whoosh.ogg', o = { blade = 'star', ground = true, c1 = '8ad0ff', c2 = '4080c0', points = 6 } })
declare('Kubi', { body = 'thrown', w = 32, h = 32, act = 'flight', seconds = 1.6, value = 800, reach = { 24, 16 }, hit = 's_hit', sound = SND .. 'hit_metal.ogg', o = { blade = 'star', ground = true, c1 = 'c8c8d0', c2 = '6a6a7a', points = 3, trail = true } })

sheet 'Effects/SkillEffect.plist' { frames = list.frames }
sheet 'Effects/DamageEffect.plist' { frames = broad.frames }
