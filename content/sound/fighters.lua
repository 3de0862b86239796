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

-- The marsh slug: wet slaps, a spat gob of mire and a healing ooze.
fighter 'Slug' {
  voice = 0.6, pitch = 0.6, cry = 1, shout = 2,
  attack = { 'water', pitch = 0.6, length = 0.5 },
  skill1 = { 'water', pitch = 0.9, length = 0.4 },
  skill2 = { 'heal', pitch = 0.6 },
  skill3 = { 'earth', pitch = 0.9, length = 0.7 },
  ult = { 'ultimate', variant = 0, pitch = 0.6 },
  ult2 = { 'water', pitch = 0.5, length = 1.3 },
  death = { 'water', pitch = 0.45, length = 1.2 },
}

-- Sound sets for the rest of the roster, by the way each kit fights: blades
-- (swords, axes, glaives, knives, harpoons, claws), casters (staves, lamps,
-- mirrors, instruments, fans, bows and thrown light), brawlers (fists,
-- maces, hammers, anchors, bodies) and beasts. A member's sounds are pitched
-- and seeded by its name, and its voice, cry and shout are drawn from its
-- name, so no two sound alike; a beast's death is always a growl.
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
-- A snarl with each bite, a lunge, the ground struck, a roar.
kit 'beast' {
  attack = { 'death', variant = 2, length = 0.35, voice = 0.8 }, hit = { 'heavy_hit', pitch = 0.8 },
  skill1 = { 'charge', pitch = 0.7, length = 0.8 }, skill2 = { 'earth', length = 0.8 },
  skill3 = { 'death', variant = 2, length = 0.7, voice = 0.7 },
  ult = { 'ultimate', variant = 0, pitch = 0.7 }, ult2 = { 'earth', pitch = 0.7, length = 1.3 },
  death = { 'death', variant = 2, voice = 0.7 },
}

roster 'blade' {
  'Ezmo', 'Wexamond', 'Selvo', 'Dastenor', 'JoninParvenol', 'Vemro', 'Dubrasse', 'Dravenor',
  'Stelvorn', 'Delgrath', 'Dulk', 'Grelmund', 'Osve', 'Kestrovan', 'Wurmelt', 'VeskMasked',
  'Drisvel', 'Vesk', 'Threlmo', 'Masked', 'Parvenol', 'Pestrav', 'JoninDelgrath', 'Pelthira',
  'Mildrev2', 'Bravolin',
}

roster 'caster' {
  'Sorvanet', 'Corbask', 'Marvolen', 'Lusmere', 'Glaswen', 'Tambrid', 'Dremot', 'Tessomar',
  'Tormid', 'Trevik', 'Urvo', 'JoninPalquen', 'Mendrel', 'Vestrowin', 'Elvondra', 'Tazmel',
  'Mildrev', 'Tedrovin', 'Palquen', 'Ruvelda', 'Pelgrast', 'Krendal', 'Mirdra', 'Pellidor',
  'Yorv', 'Drulo', 'Plomvar', 'BlackPlomvar',
}

roster 'brawler' {
  'Balvur', 'Volmeth', 'Tolvey', 'Tolm', 'Phendrox', 'Bortheld', 'Glostrum', 'Kulmest',
  'Pelk', 'Moldevar', 'Pramvold', 'Belstro', 'Strovane', 'Sylvore', 'Yelmoth', 'GlostrumET',
  'Ikro', 'Parvenol2', 'TazmelBaryon', 'VortselKestrovan', 'Helvisma',
}

-- Forms, summons and companions: a form fights with its fighter's weapon
-- grown stronger, a companion with its own.
roster 'blade' {
  'AdultMildrev', 'AGlodwyn', 'AnimalPath', 'Delgrath2', 'GlaswenWar', 'Golvask', 'GrelmundZelvane',
  'ImmortalKestrovan', 'Liventh', 'LiventhRogue', 'MaskGlemor', 'MaskWislen', 'PhendroxET', 'Quorv',
  'StelvornET', 'StelvornZelvane', 'TazmelNew',
}
roster 'caster' {
  'Brastien', 'DremotClone', 'GlimsorPath', 'HumanPath', 'Lobrenta', 'MaskVuldro', 'MorlaskBaryon',
  'ObreltPath', 'Ondrapix', 'Ondrapix2', 'SageTazmel', 'Tambrid2', 'TrevikET', 'TulvessaPath',
  'WhitePlomvar', 'Yorv2', 'ZelvaneTazmel',
}
roster 'brawler' {
  'Bostrel', 'GrelmundZolvane', 'Grivolt', 'KrendalET', 'Parents', 'Pelk8Gates', 'Prasweld',
  'RockIkro', 'SageMoldevar', 'SageStrovane', 'Sylvore2', 'ThirdVornsted', 'ThrelmoET', 'Tolm2',
  'Wintrel',
}
roster 'beast' { 'Centipede', 'DogWall', 'Oslevant' }
