-- Which sheets the game loads for a fighter besides its own two
-- ("Unit/Ninja/<name>/<name>_Skill.plist" and "Unit/Ninja/<name>/<name>.plist"):
-- the sheets of its forms, summons and puppets. The tool checks that every
-- frame a fighter can come to show, its forms', summons' and projectiles'
-- included, lies in one of these. The first row naming the fighter applies.
-- A form or called fighter whose sheet no row of its maker loads draws its
-- frames into the maker's own skill sheet as well ("copies_in" of its
-- declaration): frame names are global, so the copy serves wherever it is.
local N, F, B = 'Unit/Ninja/', 'Unit/Feldrim/', 'Unit/Brovanel/'
local function own(folder, name) return folder .. name .. '/' .. name .. '.plist' end
local function skill(name) return N .. name .. '/' .. name .. '_Skill.plist' end
local function skill2(name) return N .. name .. '/' .. name .. '_Skill2.plist' end

loads 'Strovane' { own(N, 'SageStrovane'), own(N, 'Lobrenta') }
loads 'Moldevar' { skill('SageMoldevar'), own(N, 'SageMoldevar') }
loads 'Pelk' { skill('Pelk8Gates'), own(N, 'Pelk8Gates') }
loads 'Pellidor' { own(F, 'Wintrel'), own(F, 'Grivolt'), own(F, 'Quorv') }
loads 'Liventh' { own(F, 'ThirdVornsted') }
loads 'LiventhRogue' { own(F, 'ThirdVornsted') }
loads 'Mendrel' { own(F, 'PhendroxET'), own(F, 'ThrelmoET'), own(F, 'StelvornET') }
loads 'Mirdra' { own(F, 'Parents') }
loads 'Masked' { skill2('Masked') }
loads 'StelvornZelvane' { skill2('StelvornZelvane') }
loads 'Palquen' { skill2('Palquen') }
loads 'Threlmo' { own(F, 'MaskGlemor'), own(F, 'MaskWislen'), own(F, 'MaskVuldro') }
loads 'Tazmel' { own(N, 'ZelvaneTazmel'), own(N, 'SageTazmel'), own(B, 'Oslevant') }
loads 'Ikro' { own(N, 'RockIkro') }
loads 'Helvisma' { own(B, 'Slug') }
loads 'Dubrasse' { own(B, 'DogWall') }
loads 'Sorvanet' { own(B, 'Centipede') }
loads 'Drulo' { own(N, 'AnimalPath'), own(N, 'ObreltPath'), own(N, 'TulvessaPath'), own(N, 'Brastien') }
loads 'Kestrovan' { own(N, 'ImmortalKestrovan') }
loads 'VortselKestrovan' { skill2('VortselKestrovan') }
loads 'Tolvey' { own(B, 'Bostrel') }
loads 'Plomvar' { own(B, 'WhitePlomvar') }
loads 'Sylvore' { skill('Sylvore2'), own(N, 'Sylvore2') }
loads 'Ezmo' { own(N, 'AGlodwyn') }
loads 'Tolm' { skill('Tolm2'), own(N, 'Tolm2') }
loads 'Trevik' { own(N, 'TrevikET') }
loads 'Dastenor' { own(F, 'ThirdVornsted'), skill('LiventhRogue'), skill('Liventh'), own(N, 'LiventhRogue'), own(N, 'Liventh') }
loads 'Yorv' { own(N, 'Yorv2') }
loads 'Glaswen' { skill('GlaswenWar'), own(N, 'GlaswenWar') }
loads 'Krendal' { skill('KrendalET'), own(N, 'KrendalET') }
loads 'Grelmund' { own(N, 'GrelmundZelvane') }
loads 'Tambrid' { own(N, 'Tambrid2') }
loads 'TazmelBaryon' { skill2('TazmelBaryon') }
loads 'Marvolen' { skill2('Marvolen') }
loads 'Ondrapix' { skill('Ondrapix2'), own(N, 'Ondrapix2') }
loads 'Mildrev2' { own(N, 'AdultMildrev') }
loads 'JoninDelgrath' { own(N, 'Delgrath2') }

-- Sheets that every battle loads, so that any unit may show their frames.
loads '*' { 'UI.plist', 'Map.plist', 'Effects/SkillEffect.plist', 'Effects/DamageEffect.plist', 'Effects/FontEffect.plist',
            'Effects/Shadows.plist', 'UI/hpBar/hpBar.plist' }
