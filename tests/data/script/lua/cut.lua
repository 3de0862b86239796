-- A module cut short: its table is made but never returned.
local cut = {}
cut.kTag = 3
