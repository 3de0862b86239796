-- luacheck: read globals unitfile sheet
-- luacheck: no max line length
-- The projectiles that fighters and towers release ("setBullet", the trap
-- event): thrown stars, knives and kunai, paper blades, a spear, orbs and the
-- flames of the flame trap. Each has a unit file "Unit/Projectile/<name>.xml"
-- with its idle frames (entry 0), its looping attack with the hit it posts
-- on every pass (entry 7) and, for the flames, the death they play when
-- their time is up (entry 6). A projectile's flight ends it; the two that do
-- not fly (the flames, on their timer, and the orbs laid around a fighter,
-- by the "setDetonation" that closes their attack) end on their own.
-- Their frames go into the hit-effect sheet, which every battle loads.
local beasts = require 'beasts'
local list = require('sheetlist')()

-- d: w, h, the body's switches o, the hit, value and reach; `spins` frames of
-- flight; `fade` adds death frames; `once` closes the attack with its end.
-- frameName shares the frames of an earlier projectile drawn under that name.
local drawn = {}
local function declare(name, d, frameName)
  frameName = frameName or name
  local idle = drawn[frameName] or beasts.frames(list, frameName, 'Fly', d.spins or 4, d.w, d.h, beasts.thrown, 'idle', d.o)
  drawn[frameName] = idle
  local attack = {}
  for i, f in ipairs(idle) do
    attack[#attack + 1] = f
    if i == 1 then attack[#attack + 1] = { 'setAttackBox', d.hit or 'n_hit' } end
  end
  if d.once then attack[#attack + 1] = { 'setDetonation' } end
  local unit = {
    record = { value = 1, reach = { 0, d.h }, cd = 0 },
    idle = idle,
    attack = { frames = attack, data = { type = d.hit or 'n_hit', value = d.value, reach = d.reach } },
  }
  if d.fade then unit.dead = beasts.frames(list, frameName, 'Fade', 3, d.w, d.h, beasts.thrown, 'dead', d.o) end
  unitfile('Unit/Projectile/' .. name .. '.xml')(unit)
end

declare('PaperSrk', { w = 24, h = 24, value = 500, reach = { 16, 16 }, o = { blade = 'paper', c1 = 'f4f0e0', c2 = '8080c0' } })
declare('PaperSpear', { w = 60, h = 12, spins = 2, value = 800, reach = { 30, 10 }, hit = 'l_hit', o = { blade = 'spear', c1 = 'f4f0e0', c2 = 'c8c0e0' } })
declare('HugeSRK', { w = 52, h = 52, value = 900, reach = { 26, 26 }, hit = 'l_hit', o = { blade = 'star', c1 = 'c8d0e0', c2 = '6a7090', points = 4 } })
declare('FlyKnife', { w = 34, h = 14, spins = 2, value = 500, reach = { 16, 10 }, o = { blade = 'knife', c1 = 'e0e8f0', c2 = '6a3a2a' } })
declare('FlyKnife2', { w = 38, h = 16, spins = 2, value = 650, reach = { 18, 10 }, o = { blade = 'knife', c1 = 'ffd060', c2 = '3a2a6a' } })
declare('RuveldaSRK', { w = 26, h = 26, value = 600, reach = { 16, 16 }, o = { blade = 'star', c1 = 'f080c0', c2 = '803060', points = 5 } })
declare('OsveSRK', { w = 26, h = 26, value = 600, reach = { 16, 16 }, hit = 'sl_hit', o = { blade = 'star', c1 = '80e0a0', c2 = '306a40', points = 3 } })
declare('SpcKunai', { w = 36, h = 14, spins = 2, value = 700, reach = { 16, 10 }, o = { blade = 'kunai', c1 = 'd0e0ff', c2 = 'c03030' } })
declare('QuelvastKunai', { w = 36, h = 14, spins = 2, value = 600, reach = { 16, 10 }, o = { blade = 'kunai', c1 = 'ffd040', c2 = '402a10' } })
-- The capture shot: a will that creeps along the ground and takes the mind of the first fighter it reaches.
declare('Ardevolt', { w = 32, h = 32, value = 800, reach = { 16, 16 }, hit = 'ac_hit', o = { blade = 'mind', ground = true, c1 = '8a2ad8', c2 = 'e070ff', c3 = 'fff4ff' } })
-- Lusmere's three orbs stand where they are laid and burst after one pass.
declare('Velmorix', { w = 32, h = 32, spins = 6, once = true, value = 700, reach = { 24, 24 }, hit = 'sl_hit', o = { blade = 'orb', c1 = 'a040ff', c2 = 'e0a0ff', c3 = 'ffffff' } })
-- The flame trap: flames that burn on the spot until their timer, then die down. A flame strikes again with
-- every pass of its loop, so each blow is light, and none sets a burn (burns stack with every blow that sets one).
declare('Velkhoma', { w = 30, h = 38, fade = true, value = 300, reach = { 20, 20 }, hit = 'n_hit', o = { blade = 'flame', c1 = 'ff5a20', c3 = 'fff0a0' } })
-- The towers' shots, one look for all of them.
for n = 2, 19 do
  declare('Tower' .. n, { w = 28, h = 28, value = 600, reach = { 16, 16 }, o = { blade = 'orb', c1 = 'ffe080', c2 = 'ff9030', c3 = 'ffffff' } }, 'TowerShot')
end

sheet 'Effects/DamageEffect.plist' { frames = list.frames }
