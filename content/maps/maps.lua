-- The eleven battle maps. Each is 96 x 10 tiles of 32 points: the ground fills
-- the lower 192 points, the backdrop shows above. Maps 8 and 11 carry tower
-- data of their own (a tougher keep line).
local lanes = require 'lanes'

map '1' { landscape = 'meadow', towers = lanes.standard }
map '2' { landscape = 'snowfield', towers = lanes.standard }
map '3' { landscape = 'desert', towers = lanes.standard }
map '4' { landscape = 'autumn', towers = lanes.standard }
map '5' { landscape = 'ember', towers = lanes.standard }
map '6' { landscape = 'meadow', towers = lanes.standard }
map '7' { landscape = 'snowfield', towers = lanes.standard }
map '8' { landscape = 'desert', towers = lanes.fortress, data = 2 }
map '9' { landscape = 'autumn', towers = lanes.standard }
map '10' { landscape = 'ember', towers = lanes.standard }
map '11' { landscape = 'meadow', towers = lanes.fortress, data = 3 }

-- Tower sets. The shared sheet "Unit/Tower/Tower6.plist" is loaded on every
-- map, after the map's own, so the standard set lives there; maps 8 and 11
-- have sheets of their own for their own data files.
local towers = require 'towers'

towerset '1' {
  sheet = 'Unit/Tower/Tower6.plist', prefix = '', hp = 30000, centreHp = 50000,
  look = { stone = 'dcd8ec', trim = 'e8c050', banner = '5a48b0', crystal = 'ff4870' },
}
towerset '2' {
  sheet = 'Unit/Tower/Tower8.plist', prefix = '2', hp = 38000, centreHp = 50000,
  look = { stone = 'f0d8b0', trim = 'ffc23d', banner = '28a890', crystal = 'ffb020' },
}
towerset '3' {
  sheet = 'Unit/Tower/Tower11.plist', prefix = '3', hp = 38000, centreHp = 50000,
  look = { stone = 'd4e0f0', trim = '90c8f0', banner = '2a62dc', crystal = '58d8ff' },
}
