-- The gear trap "Traps": a spring snare that lies still, snaps at whoever
-- steps on it, and breaks when destroyed. Its frames are in the skill-effect
-- sheet (content/effects/traps.lua), which every battle loads.
unitfile 'Unit/Mon/Traps.xml' {
  record = { value = 3000, reach = { 0, 16 }, cd = 0 },
  idle = { 'Traps_Idle_01', 'Traps_Idle_02' },
  walk = { 'Traps_Idle_01' },
  dead = { 'Traps_Dead_01', 'Traps_Dead_02', 'Traps_Dead_03' },
  attack = {
    frames = { 'Traps_Attack_01', { 'setSound', 'Audio/Effect/hit.ogg' }, 'Traps_Attack_02', { 'setAttackBox', 'ts_hit' },
               'Traps_Attack_03', 'Traps_Idle_01' },
    data = { type = 'ts_hit', value = 800, reach = { 32, 32 } },
  },
}
