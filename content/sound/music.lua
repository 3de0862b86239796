-- The music. A tune names its key, mode, tempo, groove and instruments; the
-- composer writes the chords, melody, bass and drums from its seed, in
-- sections of eight bars (the form: A the theme, B a contrast, C a bridge).
-- A motif gives the theme's opening by hand: scale degrees by eighth notes,
-- "." a rest, "-" holds, "," an octave down, "'" an octave up.
--
-- Modes: major minor dorian mixolydian lydian harmonic. Grooves: drive
-- gallop march half dance waltz skip. Melody instruments: brass lead reed
-- flute bell pluck harp pad strings organ choir. Basses: synth upright fm.
-- Battle tracks loop, so they end on the dominant and lead back to the start.

motif 'banner' '1 . 1 3 5 - 3 . | 6 5 3 - 2 - . .'
motif 'march' '5 . 5 5 8 - 5 . | 6 - 5 4 3 - . .'
motif 'witch' '1 - 3 - 5 - 6 5 | 4 - 3 - 2 - 7, -'
motif 'sea' '5, 1 1 2 3 - 2 1 | 2 - 5, - 5, - . .'
motif 'triumph' '1 . 5, . 1 3 5 . | 8 - 7 6 5 - . .'
motif 'dawn' '3 - 5 - 6 5 3 - | 2 - 3 - 5 - . . | 1 - 3 5 6 - 5 3 | 2 - - - . . . .'
motif 'farewell' '5 - 3 - 1 - | 2 - 3 - 4 -'

tune 'Audio/Music/intro_music.ogg' {
  key = 'D', mode = 'major', bpm = 96, groove = 'half', seconds = 40, loop = false, form = 'AB',
  lead = 'flute', harmony = 'strings', bass = 'upright', arp = 'harp', counter = 'bell', motif = 'dawn', seed = 101,
  reverb = 0.45,
}
tune 'Audio/Music/credits_music.ogg' {
  key = 'G', mode = 'major', bpm = 84, groove = 'waltz', seconds = 64, form = 'ABAC',
  lead = 'flute', harmony = 'strings', bass = 'upright', arp = 'harp', counter = 'bell', motif = 'farewell', seed = 102,
  reverb = 0.45,
}
tune 'Audio/Music/loading_music.ogg' {
  key = 'F', mode = 'major', bpm = 132, groove = 'skip', seconds = 12, loop = false, form = 'A', swing = 0.12,
  lead = 'pluck', harmony = 'organ', bass = 'upright', arp = 'bell', seed = 103,
}

tune 'Audio/Music/Battle1.ogg' {
  key = 'D', mode = 'dorian', bpm = 138, groove = 'drive', motif = 'banner', seed = 1,
  lead = 'brass', harmony = 'strings', bass = 'synth', arp = 'harp', counter = 'flute',
}
tune 'Audio/Music/Battle2.ogg' {
  key = 'E', mode = 'minor', bpm = 146, groove = 'gallop', seed = 2,
  lead = 'lead', harmony = 'pad', bass = 'synth', arp = 'pluck', counter = 'brass',
}
tune 'Audio/Music/Battle3.ogg' {
  key = 'A', mode = 'minor', bpm = 128, groove = 'march', motif = 'march', seed = 3,
  lead = 'reed', harmony = 'strings', bass = 'upright', arp = 'harp', counter = 'flute',
}
tune 'Audio/Music/Battle4.ogg' {
  key = 'C', mode = 'major', bpm = 150, groove = 'drive', seed = 4,
  lead = 'brass', harmony = 'organ', bass = 'fm', arp = 'pluck', counter = 'bell',
}
tune 'Audio/Music/Battle5.ogg' {
  key = 'G', mode = 'harmonic', bpm = 120, groove = 'half', motif = 'witch', seed = 5,
  lead = 'lead', harmony = 'choir', bass = 'synth', arp = 'bell', reverb = 0.4,
}
tune 'Audio/Music/Battle6.ogg' {
  key = 'F', mode = 'lydian', bpm = 136, groove = 'dance', seed = 6,
  lead = 'flute', harmony = 'pad', bass = 'fm', arp = 'bell', counter = 'pluck',
}
tune 'Audio/Music/Battle7.ogg' {
  key = 'B', mode = 'minor', bpm = 132, groove = 'skip', motif = 'sea', seed = 7, swing = 0.15,
  lead = 'reed', harmony = 'organ', bass = 'upright', arp = 'pluck', counter = 'flute',
}
tune 'Audio/Music/Battle8.ogg' {
  key = 'Eb', mode = 'major', bpm = 144, groove = 'gallop', seed = 8, form = 'ABCB',
  lead = 'brass', harmony = 'strings', bass = 'synth', arp = 'harp', counter = 'lead',
}
tune 'Audio/Music/Battle9.ogg' {
  key = 'C#', mode = 'minor', bpm = 124, groove = 'half', seed = 9, reverb = 0.4,
  lead = 'lead', harmony = 'choir', bass = 'fm', arp = 'harp', counter = 'strings',
}
tune 'Audio/Music/Battle10.ogg' {
  key = 'D', mode = 'mixolydian', bpm = 140, groove = 'skip', seed = 10, swing = 0.12,
  lead = 'flute', harmony = 'organ', bass = 'upright', arp = 'pluck', counter = 'reed',
}
tune 'Audio/Music/Battle11.ogg' {
  key = 'A', mode = 'major', bpm = 118, groove = 'waltz', seed = 11, reverb = 0.4,
  lead = 'bell', harmony = 'strings', bass = 'upright', arp = 'harp', counter = 'flute',
}
tune 'Audio/Music/Battle12.ogg' {
  key = 'F#', mode = 'minor', bpm = 152, groove = 'drive', seed = 12, form = 'AABC',
  lead = 'lead', harmony = 'pad', bass = 'synth', arp = 'pluck', counter = 'brass',
}
tune 'Audio/Music/Battle13.ogg' {
  key = 'Bb', mode = 'major', bpm = 130, groove = 'march', seed = 13,
  lead = 'brass', harmony = 'organ', bass = 'fm', arp = 'bell', counter = 'reed',
}
tune 'Audio/Music/Battle14.ogg' {
  key = 'G', mode = 'dorian', bpm = 142, groove = 'dance', seed = 14,
  lead = 'reed', harmony = 'pad', bass = 'synth', arp = 'pluck', counter = 'bell',
}
tune 'Audio/Music/Battle15.ogg' {
  key = 'E', mode = 'major', bpm = 126, groove = 'gallop', motif = 'triumph', seed = 15,
  lead = 'lead', harmony = 'strings', bass = 'synth', arp = 'harp', counter = 'flute',
}
