-- The music. Chord roots are scale degrees, one a bar; melodies are scale
-- degrees by eighths ("." a rest, "-" holds the note before), or left to the
-- composer with a seed. Battle tracks last at least 45 seconds.

tune 'Audio/Music/intro_music.ogg' {
  bpm = 96, key = 'D', progression = { 1, 5, 6, 4 }, bridge = { 2, 5 }, drums = 'half', lead = 'bell', seconds = 50,
  melody = '3 - 5 - 6 5 3 - | 2 - 3 - 5 - . . | 1 - 3 5 6 - 5 3 | 2 - - - . . . . | 3 - 5 - 8 - 7 6 | 5 - 3 - 2 - 3 - | 1 - 2 3 5 - 3 2 | 1 - - - . . . .',
}
tune 'Audio/Music/loading_music.ogg' { bpm = 110, key = 'F', progression = { 1, 4, 5, 1 }, drums = 'half', lead = 'bell', seconds = 12, seed = 3 }
tune 'Audio/Music/credits_music.ogg' {
  bpm = 84, key = 'G', progression = { 1, 6, 4, 5 }, bridge = { 4, 1, 2, 5 }, drums = 'waltz', lead = 'pluck', seconds = 70, loop = false,
  melody = '5 - 3 - 1 - | 2 - 3 - 4 - | 5 - - - 3 - | 2 - - - . . | 6 - 5 - 4 - | 3 - 2 - 1 - | 2 - 3 - 2 - | 1 - - - . .',
}

tune 'Audio/Music/Battle1.ogg' {
  bpm = 138, key = 'D', minor = true, progression = { 1, 6, 3, 7 }, bridge = { 4, 5 }, drums = 'drive', lead = 'saw',
  melody = '1 . 1 3 5 - 3 . | 6 5 3 - 2 - . . | 1 . 1 3 5 - 7 . | 8 - 7 5 6 - . . | 3 . 3 5 6 - 5 3 | 2 - 3 - 1 - . . | 5 . 5 6 7 - 8 . | 7 5 3 2 1 - . .',
}
tune 'Audio/Music/Battle2.ogg' { bpm = 144, key = 'E', minor = true, progression = { 1, 7, 6, 7 }, bridge = { 4, 5 }, drums = 'drive', lead = 'square', seed = 2 }
tune 'Audio/Music/Battle3.ogg' { bpm = 128, key = 'A', minor = true, progression = { 1, 4, 5, 1 }, bridge = { 6, 7 }, drums = 'march', lead = 'saw', seed = 3 }
tune 'Audio/Music/Battle4.ogg' { bpm = 150, key = 'C', progression = { 1, 5, 6, 4 }, bridge = { 2, 5 }, drums = 'drive', lead = 'square', seed = 4 }
tune 'Audio/Music/Battle5.ogg' { bpm = 120, key = 'G', minor = true, progression = { 1, 3, 7, 4 }, bridge = { 6, 5 }, drums = 'half', lead = 'pluck', seed = 5 }
tune 'Audio/Music/Battle6.ogg' { bpm = 136, key = 'F', progression = { 1, 4, 6, 5 }, bridge = { 2, 4 }, drums = 'drive', lead = 'saw', seed = 6 }
tune 'Audio/Music/Battle7.ogg' { bpm = 132, key = 'B', minor = true, progression = { 1, 6, 4, 5 }, bridge = { 3, 7 }, drums = 'march', lead = 'square', seed = 7 }
tune 'Audio/Music/Battle8.ogg' { bpm = 146, key = 'Eb', progression = { 1, 2, 4, 5 }, bridge = { 6, 5 }, drums = 'drive', lead = 'pluck', seed = 8 }
tune 'Audio/Music/Battle9.ogg' { bpm = 124, key = 'C#', minor = true, progression = { 1, 7, 6, 5 }, bridge = { 4, 7 }, drums = 'half', lead = 'saw', seed = 9 }
tune 'Audio/Music/Battle10.ogg' { bpm = 140, key = 'D', progression = { 1, 6, 2, 5 }, bridge = { 4, 5 }, drums = 'drive', lead = 'square', seed = 10 }
tune 'Audio/Music/Battle11.ogg' { bpm = 118, key = 'A', progression = { 1, 3, 4, 5 }, bridge = { 6, 2 }, drums = 'march', lead = 'bell', seed = 11 }
tune 'Audio/Music/Battle12.ogg' { bpm = 152, key = 'F#', minor = true, progression = { 1, 6, 7, 1 }, bridge = { 4, 5 }, drums = 'drive', lead = 'saw', seed = 12 }
tune 'Audio/Music/Battle13.ogg' { bpm = 130, key = 'Bb', progression = { 1, 5, 4, 5 }, bridge = { 6, 4 }, drums = 'half', lead = 'pluck', seed = 13 }
tune 'Audio/Music/Battle14.ogg' { bpm = 142, key = 'G', minor = true, progression = { 1, 4, 7, 3 }, bridge = { 6, 5 }, drums = 'drive', lead = 'square', seed = 14 }
tune 'Audio/Music/Battle15.ogg' { bpm = 126, key = 'E', progression = { 1, 6, 4, 5 }, bridge = { 2, 5 }, drums = 'march', lead = 'saw', seed = 15 }
