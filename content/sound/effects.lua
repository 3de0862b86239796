-- Shared sounds: the interface, battle start and end, kill reports, and the
-- effects every battle preloads (group "Effect").
--
-- effect 'path' { 'recipe', name = number, ... }
-- Recipes: hit heavy_hit punch swing whoosh slash spin metal footstep arrow
-- charge fire water wind thunder earth explosion poof smoke zap sparkle heal
-- squeak death shout coin ui_confirm ui_cancel ui_select streak ultimate
-- fanfare victory defeat first_blood.
-- Parameters: pitch, length, bright (factors around 1), variant (a flavour,
-- 0 up), level (intensity steps), voice (throat size), seed, gain (dB).
-- Files under Audio/Effect/ go in group "Effect" unless a group is given.

-- Interface.
effect 'Audio/Menu/select.ogg' { 'ui_select' }
effect 'Audio/Menu/confirm.ogg' { 'ui_confirm' }
effect 'Audio/Menu/cancel.ogg' { 'ui_cancel' }

-- Battle start, end and the result screen.
effect 'Audio/Menu/battle_start.ogg' { 'fanfare' }
effect 'Audio/Menu/battle_start1.ogg' { 'fanfare', variant = 1, pitch = 1.06 }
effect 'Audio/Menu/battle_win.ogg' { 'victory' }
effect 'Audio/Menu/battle_over.ogg' { 'defeat' }
effect 'Audio/Menu/battle_over1.ogg' { 'defeat', variant = 1, pitch = 0.94 }

-- Kill reports: stingers that climb with the streak.
effect 'Audio/Menu/firstBlood.mp3' { 'first_blood' }
effect 'Audio/Menu/kill2_1.ogg' { 'streak', level = 1 }
effect 'Audio/Menu/kill2_2.ogg' { 'streak', level = 2 }
effect 'Audio/Menu/kill2_3.ogg' { 'streak', level = 3 }
effect 'Audio/Menu/kill2_4.ogg' { 'streak', level = 4 }
effect 'Audio/Menu/kill3_1.ogg' { 'streak', level = 2, pitch = 1.12 }
effect 'Audio/Menu/kill3_2.ogg' { 'streak', level = 3, pitch = 1.12 }
effect 'Audio/Menu/kill3_3.ogg' { 'streak', level = 4, pitch = 1.12 }
effect 'Audio/Menu/kill3_4.ogg' { 'streak', level = 5, pitch = 1.12 }
effect 'Audio/Menu/kill4.ogg' { 'streak', level = 5, pitch = 1.26, length = 1.2 }

-- Shared battle effects.
effect 'Audio/Effect/poof.ogg' { 'poof' }
effect 'Audio/Effect/poof2.ogg' { 'poof', pitch = 0.8, length = 1.3, seed = 2 }
effect 'Audio/Effect/suzou_effect.ogg' { 'earth', pitch = 1.1, length = 0.8 }
effect 'Audio/Effect/hit.ogg' { 'hit' }
effect 'Audio/Effect/hit_heavy.ogg' { 'heavy_hit' }
effect 'Audio/Effect/hit_slash.ogg' { 'slash', length = 0.8 }
effect 'Audio/Effect/hit_metal.ogg' { 'metal' }
effect 'Audio/Effect/swing.ogg' { 'swing' }
effect 'Audio/Effect/whoosh.ogg' { 'whoosh' }
effect 'Audio/Effect/arrow.ogg' { 'arrow' }
effect 'Audio/Effect/fire.ogg' { 'fire' }
effect 'Audio/Effect/water.ogg' { 'water' }
effect 'Audio/Effect/wind.ogg' { 'wind' }
effect 'Audio/Effect/thunder.ogg' { 'thunder' }
effect 'Audio/Effect/earth.ogg' { 'earth' }
effect 'Audio/Effect/explosion.ogg' { 'explosion' }
effect 'Audio/Effect/smoke.ogg' { 'smoke' }
effect 'Audio/Effect/sparkle.ogg' { 'sparkle' }
effect 'Audio/Effect/heal.ogg' { 'heal' }
effect 'Audio/Effect/coin.ogg' { 'coin' }
effect 'Audio/Effect/step.ogg' { 'footstep' }
effect 'Audio/Effect/step_armour.ogg' { 'footstep', variant = 1 }
effect 'Audio/Effect/tower_hit.ogg' { 'heavy_hit', pitch = 0.7, bright = 0.7 }
effect 'Audio/Effect/tower_fall.ogg' { 'explosion', pitch = 0.8, length = 1.4 }
effect 'Audio/Effect/creep_death.ogg' { 'death', variant = 1, pitch = 1.3, voice = 1.3 }
