-- Shared sound effects: the interface, kill reports, battle start and end,
-- and the effects that every battle preloads (group "Effect").

-- Interface.
sound 'Audio/Menu/select.ogg' { recipe = 'click' }
sound 'Audio/Menu/confirm.ogg' { recipe = 'chime' }
sound 'Audio/Menu/cancel.ogg' { recipe = 'cancel' }

-- Battle start and end.
sound 'Audio/Menu/battle_start.ogg' { recipe = 'fanfare' }
sound 'Audio/Menu/battle_start1.ogg' { recipe = 'fanfare', pitch = 1.12, length = .9 }
sound 'Audio/Menu/battle_win.ogg' { recipe = 'fanfare', pitch = 1.06, length = 1.2 }
sound 'Audio/Menu/battle_over.ogg' { recipe = 'gloom' }
sound 'Audio/Menu/battle_over1.ogg' { recipe = 'gloom', pitch = .9, length = 1.15 }

-- Kill reports: streak stingers that climb with the count.
sound 'Audio/Menu/firstBlood.mp3' { recipe = 'streak', level = 1, pitch = .94 }
sound 'Audio/Menu/kill2_1.ogg' { recipe = 'streak', level = 1 }
sound 'Audio/Menu/kill2_2.ogg' { recipe = 'streak', level = 2 }
sound 'Audio/Menu/kill2_3.ogg' { recipe = 'streak', level = 3 }
sound 'Audio/Menu/kill2_4.ogg' { recipe = 'streak', level = 4 }
sound 'Audio/Menu/kill3_1.ogg' { recipe = 'streak', level = 2, pitch = 1.06 }
sound 'Audio/Menu/kill3_2.ogg' { recipe = 'streak', level = 3, pitch = 1.06 }
sound 'Audio/Menu/kill3_3.ogg' { recipe = 'streak', level = 4, pitch = 1.06 }
sound 'Audio/Menu/kill3_4.ogg' { recipe = 'streak', level = 5, pitch = 1.06 }
sound 'Audio/Menu/kill4.ogg' { recipe = 'stinger', pitch = 1.1 }

-- Shared effects.
sound 'Audio/Effect/poof.ogg' { recipe = 'poof' }
sound 'Audio/Effect/poof2.ogg' { recipe = 'poof', pitch = .8, length = 1.3, seed = 2 }
sound 'Audio/Effect/suzou_effect.ogg' { recipe = 'boom', pitch = .9 }
sound 'Audio/Effect/hit.ogg' { recipe = 'hit' }
sound 'Audio/Effect/hit_heavy.ogg' { recipe = 'heavy' }
sound 'Audio/Effect/death.ogg' { recipe = 'death' }
sound 'Audio/Frel/ink_mouse.ogg' { recipe = 'zap', pitch = 1.5, length = .6, group = 'Frel' }

-- What a fighter's own sounds are made from, by the name its kit gives them.
voices 'fighters' {
  swing = { recipe = 'swing' }, swipe = { recipe = 'swing', pitch = 1.2 }, chop = { recipe = 'swing', pitch = .7, length = 1.3 },
  reap = { recipe = 'slash', pitch = .8 }, punch = { recipe = 'hit', pitch = 1.2, length = .7 },
  charge = { recipe = 'rush' }, rush = { recipe = 'rush', pitch = .9 }, lunge = { recipe = 'rush', pitch = 1.2, length = .7 },
  glide = { recipe = 'rush', pitch = .7, length = 1.3 }, leap = { recipe = 'rush', pitch = 1.4, length = .6 },
  rise = { recipe = 'slash', pitch = 1.1 }, spin = { recipe = 'swing', length = 1.8 }, whirl = { recipe = 'swing', pitch = .8, length = 1.8 },
  bolt = { recipe = 'zap' }, ring = { recipe = 'zap', pitch = .7, length = 1.4 }, soul = { recipe = 'zap', pitch = .6 },
  arrow = { recipe = 'swing', pitch = 1.8, length = .5 }, volley = { recipe = 'swing', pitch = 1.6, length = .9 },
  shot = { recipe = 'boom', pitch = 1.6, length = .4 }, quake = { recipe = 'boom' },
  ult = { recipe = 'stinger' }, ult2 = { recipe = 'stinger', pitch = .84, length = 1.2 },
}
