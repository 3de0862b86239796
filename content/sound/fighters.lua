-- Each fighter's own sounds, in the group of its name: every key becomes
-- "Audio/<Name>/<key>.ogg". A fighter also gets a death cry
-- ("Audio/<Name>/death.ogg", unless it names one) and an ultimate shout
-- ("Audio/Ougis/<Name>_ougis.ogg", group "Ougis").
--   voice  throat size: above 1 smaller and brighter, below 1 bigger
--   pitch  pitch of the voice
--   cry    death cry: 0 falling cry, 1 grunt, 2 growl, 3 shriek, 4 wail
--   shout  ultimate shout: 0 "hyaa", 1 "ha-aah", 2 "o-rah", 3 "tah! hah!"

-- The elf archer: light, quick, wooden and airy.
fighter 'Fiomeld' {
  voice = 1.2, pitch = 1.25, cry = 3, shout = 0,
  swipe = { 'slash', pitch = 1.3, length = 0.8 },
  arrow = { 'arrow' },
  volley = { 'arrow', pitch = 1.15, length = 1.4, seed = 3 },
  leap = { 'whoosh', pitch = 1.4, length = 0.6 },
  ult = { 'ultimate', pitch = 1.2, variant = 1 },
  ult2 = { 'wind', pitch = 1.3, length = 1.2 },
}

-- The knight of the blue banner: steel on steel.
fighter 'Gromdle' {
  voice = 0.9, pitch = 0.8, cry = 0, shout = 2,
  swing = { 'slash' },
  charge = { 'charge', pitch = 0.9 },
  rise = { 'slash', pitch = 0.8, length = 1.2 },
  spin = { 'spin', level = 3 },
  ult = { 'ultimate', variant = 0 },
  ult2 = { 'metal', pitch = 0.7, length = 1.4 },
  step = { 'footstep', variant = 1 },
}

-- The witch of the violet hat: bolts, rings and green starlight.
fighter 'Olimbre' {
  voice = 1.25, pitch = 1.35, cry = 3, shout = 1,
  swing = { 'swing', pitch = 1.2 },
  bolt = { 'zap' },
  ring = { 'sparkle', pitch = 0.9 },
  rise = { 'wind', pitch = 1.5, length = 0.6 },
  ult = { 'ultimate', variant = 1, pitch = 1.1 },
  ult2 = { 'thunder', length = 0.9 },
}

-- The old monk: open palms, stamping feet, a sun halo.
fighter 'Orvendal' {
  voice = 0.85, pitch = 0.75, cry = 1, shout = 3,
  punch = { 'punch' },
  rush = { 'charge', pitch = 0.8, length = 0.7 },
  rise = { 'whoosh', pitch = 1.2 },
  quake = { 'earth' },
  ult = { 'ultimate', variant = 1, pitch = 0.9 },
  ult2 = { 'heal', pitch = 0.8 },
}

-- The corsair captain: cutlass, pistol shot, sea spray.
fighter 'Ovrel' {
  voice = 0.95, pitch = 0.95, cry = 0, shout = 2,
  swing = { 'slash', pitch = 1.1 },
  lunge = { 'whoosh', pitch = 1.2, length = 0.7 },
  shot = { 'explosion', pitch = 1.8, length = 0.35, bright = 1.3 },
  spin = { 'spin', level = 4, pitch = 1.1 },
  ult = { 'ultimate', variant = 0, pitch = 1.05 },
  ult2 = { 'water', length = 1.3 },
}

-- The hooded reaper: the scythe's hiss and a soul flame.
fighter 'Quendral' {
  voice = 0.8, pitch = 0.7, cry = 4, shout = 0,
  reap = { 'slash', pitch = 0.8, length = 1.3 },
  glide = { 'whoosh', pitch = 0.7, length = 1.3 },
  whirl = { 'spin', level = 3, pitch = 0.8 },
  soul = { 'fire', pitch = 0.7, bright = 0.7 },
  ult = { 'ultimate', variant = 0, pitch = 0.85 },
  ult2 = { 'smoke', length = 1.5, gain = 3 },
}

-- The horned brute: a great axe and the ground shaking.
fighter 'Venthalor' {
  voice = 0.7, pitch = 0.6, cry = 2, shout = 3,
  chop = { 'heavy_hit', pitch = 0.9 },
  charge = { 'charge', pitch = 0.7, length = 1.2 },
  rise = { 'whoosh', pitch = 0.8 },
  quake = { 'earth', pitch = 0.8, length = 1.3 },
  ult = { 'ultimate', variant = 0, pitch = 0.75 },
  ult2 = { 'explosion' },
}

-- The ink painter's mouse.
fighter 'Frel' {
  voice = 1.1, pitch = 1.1, cry = 0, shout = 1,
  ink_mouse = { 'squeak' },
  attack = { 'swing', pitch = 1.3 },
  hit = { 'hit', pitch = 1.3, length = 0.7 },
  skill1 = { 'water', pitch = 1.4, length = 0.6 },
  skill2 = { 'sparkle', pitch = 1.2 }, skill3 = { 'wind', pitch = 1.3, length = 0.7 },
  ult = { 'ultimate', variant = 1, pitch = 1.15 }, ult2 = { 'water', pitch = 1.2, length = 1.2 },
}

-- The four guardians: big beasts, each with the six sounds of the shared
-- guardian kit.
fighter 'Ubro' {
  voice = 0.7, pitch = 0.6, cry = 2, shout = 2,
  swing = { 'heavy_hit', pitch = 0.8 }, charge = { 'charge', pitch = 0.7 }, rise = { 'earth', length = 0.8 },
  spin = { 'spin', level = 3, pitch = 0.7 }, ult = { 'ultimate', variant = 0, pitch = 0.7 }, ult2 = { 'earth', pitch = 0.8, length = 1.4 },
}
fighter 'Trabelm' {
  voice = 0.75, pitch = 0.7, cry = 2, shout = 3,
  swing = { 'slash', pitch = 0.7 }, charge = { 'charge', pitch = 0.8 }, rise = { 'fire', length = 0.8 },
  spin = { 'spin', level = 3, pitch = 0.8 }, ult = { 'ultimate', variant = 0, pitch = 0.8 }, ult2 = { 'fire', pitch = 0.8, length = 1.4 },
}
fighter 'Murzhelt' {
  voice = 0.8, pitch = 0.8, cry = 4, shout = 0,
  swing = { 'zap', pitch = 0.7 }, charge = { 'whoosh', pitch = 0.7, length = 1.2 }, rise = { 'thunder', length = 0.7 },
  spin = { 'spin', level = 2, pitch = 0.9 }, ult = { 'ultimate', variant = 1, pitch = 0.8 }, ult2 = { 'thunder', length = 1.3 },
}
fighter 'Ostrag' {
  voice = 0.65, pitch = 0.55, cry = 2, shout = 2,
  swing = { 'punch', pitch = 0.6 }, charge = { 'charge', pitch = 0.6, length = 1.2 }, rise = { 'water', pitch = 0.7, length = 0.8 },
  spin = { 'spin', level = 4, pitch = 0.6 }, ult = { 'ultimate', variant = 0, pitch = 0.65 }, ult2 = { 'water', pitch = 0.6, length = 1.4 },
}

-- Plain kits for the rest of the roster until each has its own. A roster
-- member's sounds are pitched and seeded by its name, and its voice, cry and
-- shout are drawn from its name, so no two sound alike.
kit 'blade' {
  attack = { 'slash' }, hit = { 'hit' },
  skill1 = { 'whoosh' }, skill2 = { 'spin', level = 2 }, skill3 = { 'charge' },
  ult = { 'ultimate', variant = 0 }, ult2 = { 'metal' },
}
kit 'caster' {
  attack = { 'swing', pitch = 1.2 }, hit = { 'zap', length = 0.6 },
  skill1 = { 'fire' }, skill2 = { 'sparkle' }, skill3 = { 'wind' },
  ult = { 'ultimate', variant = 1 }, ult2 = { 'thunder' },
}
kit 'brawler' {
  attack = { 'punch' }, hit = { 'heavy_hit' },
  skill1 = { 'charge', length = 0.8 }, skill2 = { 'earth' }, skill3 = { 'whoosh', pitch = 0.8 },
  ult = { 'ultimate', variant = 0, pitch = 0.9 }, ult2 = { 'explosion' },
}

roster 'blade' {
  'Ezmo', 'Wexamond', 'Balvur', 'Sorvanet', 'Selvo', 'Corbask', 'Volmeth', 'Marvolen',
  'JoninParvenol', 'Vemro', 'Dubrasse', 'Lusmere', 'Tolvey', 'Dravenor', 'Tambrid', 'Stelvorn',
  'Delgrath', 'Dulk', 'Grelmund', 'Osve', 'Kestrovan', 'Wurmelt', 'Glaswen', 'VeskMasked',
  'Drisvel', 'Vesk',
}

roster 'caster' {
  'Tolm', 'Dremot', 'Tessomar', 'Tormid', 'Trevik', 'Dastenor', 'Urvo', 'Phendrox', 'JoninPalquen',
  'Mendrel', 'Threlmo', 'Bortheld', 'Glostrum', 'Vestrowin', 'Elvondra', 'Masked', 'Parvenol',
  'Tazmel', 'Pestrav', 'Mildrev', 'Tedrovin', 'Palquen', 'Ruvelda', 'Pelgrast', 'Krendal',
}

roster 'brawler' {
  'BlackPlomvar', 'Mirdra', 'Kulmest', 'Pelk', 'Moldevar', 'Pramvold', 'Belstro', 'Strovane',
  'JoninDelgrath', 'Sylvore', 'Pellidor', 'Yelmoth', 'GlostrumET', 'Pelthira', 'Ikro', 'Yorv',
  'Parvenol2', 'TazmelBaryon', 'Drulo', 'Mildrev2', 'VortselKestrovan', 'Bravolin',
  'Helvisma', 'Plomvar',
}

-- Forms, summons and companions with plain kits: the kit follows the
-- weapon that their plain look carries.
roster 'blade' {
  'AdultMildrev', 'AnimalPath', 'Centipede', 'DremotClone', 'GlaswenWar', 'GlimsorPath', 'Golvask',
  'GrelmundZelvane', 'Grivolt', 'HumanPath', 'ImmortalKestrovan', 'Liventh', 'MaskGlemor',
  'Ondrapix2', 'Parents', 'PhendroxET', 'Quorv', 'RockIkro', 'SageStrovane', 'SageTazmel', 'Slug',
  'StelvornZelvane', 'Sylvore2', 'Tambrid2', 'TazmelNew', 'ThrelmoET', 'WhitePlomvar', 'Wintrel',
  'Yorv2',
}
roster 'caster' {
  'Bostrel', 'Brastien', 'LiventhRogue', 'Lobrenta', 'MaskVuldro', 'MorlaskBaryon', 'ObreltPath',
  'Ondrapix', 'Oslevant', 'SageMoldevar', 'StelvornET', 'Tolm2', 'TrevikET', 'TulvessaPath',
  'ZelvaneTazmel',
}
roster 'brawler' {
  'AGlodwyn', 'Delgrath2', 'DogWall', 'GrelmundZolvane', 'KrendalET', 'MaskWislen', 'Pelk8Gates',
  'Prasweld', 'ThirdVornsted',
}
