-- luacheck: read globals P F L O B T rod gem glow shine later lin rad mix poly leaf star puff flow inking
-- luacheck: read globals smear spark twinkle dust shadow text text_width clip ink figure bust look_of fighter_names
-- luacheck: read globals base_face base_eye base_brows base_head at INK GOLD STEEL WOOD WHITE fighter
-- luacheck: no unused args, no max line length
-- Yelmoth: a hulking quarry-monk in rust-red under a flat slab of a hat,
-- both fists in great stone gauntlets. It breaks off stone copies of itself
-- that march down the lane, and can turn its own skin to granite.
local parts = require 'parts'
local moves = require 'moves'

local RUST, STONE, DUSTY, EMBER = 'a8442a', '9a948a', 'd8cfc0', 'ffa040'

local look = {
  bg = 'a8442a',
  skin = 'c98552', top = RUST, sleeve = '8a3420', pants = '4a3a2e', boot = '3a2c24', cuff = STONE, glove = STONE,
  hair = '33243c', iris = 'ffb020', mouth = 'grin', glare = .7, bw = 1.3, aw = 1.24, leg = .96, tall = .98, fist = 1.5,
  idle = { na = { -40, -30 }, w1 = -10, fa = { 40, 90 }, w2 = 10, lean = 6 },
}

function look.outfit(s)
  parts.edged('-11,-4,0 11,-4,6 14,10,8 -15,10,6', RUST, DUSTY, 2.4, 1.8)
  parts.belt('4a3a2e', STONE)
end

function look.trim(s) L('-11,-26 11,-6', DUSTY, 2) end

-- The flat slab of a hat, chipped at one corner.
function look.hat(s)
  P('-18,-2,0 -17,-12 -4,-15 10,-14 18,-8 19,0,0 8,-6 -8,-6', '33243c', 2.4)
  P('-32,-14,0 30,-18,0 32,-10,0 -6,-7,0 -30,-6,0', STONE, 3, function() L('-30,-8 30,-11', DUSTY, 1.4) end)
end

-- The stone gauntlets.
local function gauntlet(colour)
  P(B(-8, -10, 8, 8, 3), colour, 2.4, function() L('-6,-4 6,-4', DUSTY, 1.2) end)
end
function look.w1(s) gauntlet(STONE) end
function look.w2(s) gauntlet(STONE) end

local granite = parts.grown(look, 1.14, { top = '6a645a', sleeve = '5a544a', skin = '8a847a', cuff = EMBER, iris = EMBER },
  function(s) glow(0, -16, 20, EMBER, .35) end)

local function blows(colour)
  return function(i)
    return function()
      if i % 2 == 1 then smear(24, -44, 56, -30, 90, 20, colour, .8) else smear(10, -56, 60, 110, 200, 16, colour, .6) end
      spark(52, -40, 12, DUSTY, 6)
    end
  end
end
local function rubble(x) return function() dust(x, 0, 1.4); spark(x, -10, 16, STONE, 8) end end
local function sound(what) return 'Audio/Yelmoth/' .. what .. '.ogg' end

local kit = moves.standard { death = sound('death') }
kit.attack = moves.combo { value = 290, reach = { 36, 24 }, hits = { 'n_hit', 'n_hit', 'n_hit', 'c_hit' }, smear = blows(DUSTY), sound = sound('attack') }
-- Granite skin: ten seconds of stone; each blow is a rising stone fist.
kit.skill1 = moves.buff { kind = 'cBuff', code = 17, length = 10, cd = 39, point = 1300, sound = sound('skill1'),
                          aura = parts.aura(EMBER), gather = function() glow(0, -50, 30, STONE, .6) end, burst = rubble(0) }
-- Hurled boulder: a rock torn up and flung far down the lane.
kit.skill2 = moves.cast { value = 1000, reach = { 288, 24 }, cd = 20, point = 1200, hit = 'b_hit', sound = sound('skill2'),
                          burst = function() P(O(70, -44, 11), STONE, 2.4, function() L('64,-48 74,-40', DUSTY, 1.2) end); dust(70, -30, .8) end }
-- Rising fist: an uppercut that throws the foe into the air.
kit.skill3 = moves.launcher { value = 1080, reach = { 56, 32 }, cd = 18, point = 1300, hit = 'f_hit', sound = sound('skill3'),
                              smear = function() smear(20, -50, 50, 180, 320, 22, DUSTY, .9) end }
-- Quarry brothers: two stone copies break off and march down the lane for 12 s.
kit.skill4 = moves.cast { value = 1830, reach = { 96, 32 }, ultimate = true, cd = 30, point = 3000, hit = 'o_hit', clone = 12, sound = sound('ult'),
                          gather = function() glow(30, -20, 40, STONE, .6) end, burst = rubble(40) }
-- Landslide: the ground heaves along the lane and buries the foe.
kit.skill5 = moves.cast { value = 3000, reach = { 288, 40 }, ultimate = true, cd = 40, point = 3800, hit = 'ob_hit', sound = sound('ult2'),
                          gather = function() glow(0, -60, 40, EMBER, .7) end,
                          burst = function() for x = 20, 100, 20 do P(poly(x .. ',0 ' .. (x + 8) .. ',-20 ' .. (x + 18) .. ',-14 ' .. (x + 20) .. ',0'), STONE, 1.6) end end }
-- Granite skin's idle (17), walk (18), rising-fist attack (19) and collapse (16).
moves.form(kit, granite, { idle = 'special1', walk = 'special2', attack = 'special3', knockdown = 'extra2' }, {
  aura = parts.aura(EMBER, .8),
  attack = moves.launcher { value = 730, reach = { 56, 32 }, hit = 'f_hit', sound = sound('attack'),
                            smear = function() smear(20, -50, 50, 180, 320, 22, EMBER, .9) end },
  record = { type = 'f_hit', value = 730, reach = { 56, 32 } },
})

fighter 'Yelmoth' { hp = 8500, height = 62, speed = 224, look = look, kit = kit, entries = { 16, 17, 18, 19 } }
