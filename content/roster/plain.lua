-- Every roster name without a kit of its own yet gets a plain working one,
-- its look chosen from its name (see content/lib/cast.lua). A name moves out
-- of this list when it gets its own file in content/fighters.
local cast = require 'cast'

fighter 'Oslevant' (cast.plain('Oslevant', 'Brovanel'))

-- Forms that the factory does not name but transformations turn into.
