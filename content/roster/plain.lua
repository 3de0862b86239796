-- Every roster name without a kit of its own yet gets a plain working one,
-- its look chosen from its name (see content/lib/cast.lua). A name moves out
-- of this list when it gets its own file in content/fighters.
local cast = require 'cast'

fighter 'AdultMildrev' (cast.plain('AdultMildrev', 'Ninja'))
fighter 'Centipede' (cast.plain('Centipede', 'Brovanel'))
fighter 'DogWall' (cast.plain('DogWall', 'Brovanel'))
fighter 'DremotClone' (cast.plain('DremotClone', 'Ninja'))
fighter 'Glaswen' (cast.plain('Glaswen', 'Ninja'))
fighter 'GlaswenWar' (cast.plain('GlaswenWar', 'Ninja'))
fighter 'Glostrum' (cast.plain('Glostrum', 'Ninja'))
fighter 'GlostrumET' (cast.plain('GlostrumET', 'Ninja'))
fighter 'Grelmund' (cast.plain('Grelmund', 'Ninja'))
fighter 'Oslevant' (cast.plain('Oslevant', 'Brovanel'))
fighter 'Parvenol' (cast.plain('Parvenol', 'Ninja'))
fighter 'Parvenol2' (cast.plain('Parvenol2', 'Ninja'))
fighter 'Slug' (cast.plain('Slug', 'Brovanel'))
fighter 'StelvornZelvane' (cast.plain('StelvornZelvane', 'Ninja'))

-- Forms that the factory does not name but transformations turn into.
fighter 'GrelmundZelvane' (cast.plain('GrelmundZelvane', 'Ninja'))
