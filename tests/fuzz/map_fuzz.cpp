// The map: a tile-editor file with its tilesets beside it, made into a map node whose tiles and objects are read,
// then the battle's towers placed from its object group.
#include "FuzzSupport.h"

#include "../support/BattleStage.h"

#include "battle/Tower.h"
#include "render/Texture.h"
#include "tilemap/TMXLayer.h"

namespace {

// Drives a battle fixture by hand instead of through a test runner: `run` calls `SetUp` and
// `TearDown` itself around each input, and `TestBody` stays empty. A map that loads is first
// queried layer by layer, then made the battle's current map before `initTower` and a few frames
// run on it.
class MapStage : public BattleStage<Tower>
{
public:
    MapStage() : BattleStage({.map = false, .searchPath = TAZMEL_TEST_DATA "/battle_field/assets"}) {}
    void TestBody() override {}

    void run(const std::string& path)
    {
        SetUp();
        if (engine::TMXTiledMap* map = engine::TMXTiledMap::create(path)) {
            for (const engine::TMXLayerInfo& info : map->getMapInfo().layers) {
                engine::TMXLayer* layer = map->getLayer(info.name);
                if (!layer)
                    continue;
                const engine::Size cells = layer->getLayerSize();
                // Probes both edges and one cell beyond each: a layer 10 cells wide gives columns
                // -1, 0, 9 and 10, and rows likewise, so 16 cells a layer.
                for (float column : {-1.0f, 0.0f, cells.width - 1, cells.width})
                    for (float row : {-1.0f, 0.0f, cells.height - 1, cells.height}) {
                        const engine::Vec2 cell{column, row};
                        (void)map->getPropertiesForGID(layer->getTileGIDAt(cell));
                        (void)layer->getTileAt(cell);
                        (void)layer->getPositionAt(cell);
                    }
            }
            (void)map->getProperty("music");
            battle->currentMap = map;
            battle->addChild(map, GameLayer::kMapZ);
            (void)battle->getMapSizeInPoints();
            battle->initTower(0);
            frames(3);
        }
        TearDown();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and reused by all later ones; the images and tileset are copied
    // once, and only the map file is rewritten.
    static MapStage* stage = [] {
        fuzz::quiet();
        for (const char* image : {"ground.png", "deco.png"})
            fuzz::copyTestData(std::string("tilemap/") + image, image);
        fuzz::copyTestData("tilemap/sets/ground.tsx", "sets/ground.tsx");
        return new MapStage;
    }();
    stage->run(fuzz::write("fuzzed.tmx", data, size));
    engine::TextureCache::shared().removeUnusedTextures();
    return 0;
}
