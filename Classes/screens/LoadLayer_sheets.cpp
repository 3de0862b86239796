/*
 * Loads and releases a fighter's sprite sheets and sound group, with the fighter's name as the key
 * to both paths and tables. Loading adds the sheets found by path pattern and then runs the name's
 * row of kLoadRows; releasing removes the base sheet, for some roles the sounds, and then runs the
 * row of kReleaseRows. Both kinds of row go through the same step loop, told apart by one flag.
 * The battle reaches these operations through hooks that are filled in at the end.
 */
#include "screens/LoadLayer.h"

#include "screens/FighterSheetTables.h"

#include "battle/BattleScreens.h"
#include "battle/Hero.h"
#include "fighter/CharacterBase.h"
#include "foundation/ActionHelpers.h"
#include "foundation/KTools.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <fmt/format.h>
#include <set>
#include <string>

namespace {

// Sheets are added only when their file exists; sound groups load only while preloading is on (KTools).
void apply(const fighter_sheets::Row& row, bool unload)
{
    for (std::size_t i = 0; i < row.stepCount; ++i) {
        const fighter_sheets::Step& step = row.steps[i];
        const std::string what(step.what);
        // The flag goes straight to KTools, so one call serves both directions for sounds, while
        // sheets need a separate function for each.
        if (step.kind == fighter_sheets::Step::Kind::Sounds)
            KTools::prepareFileOGG(what, unload);
        else if (unload)
            removeSpriteFrames(what);
        else
            addSpriteFramesIfExists(what);
    }
}

} // namespace

void LoadLayer::perloadCharIMG(const std::string& name)
{
    // Textures are PNG with straight alpha, premultiplied as they load; there is no compressed-texture setting.
    addSpriteFramesIfExists(fmt::format("Unit/Ninja/{0}/{0}_Skill.plist", name));
    KTools::prepareFileOGG(name, false);
    addSpriteFramesIfExists(fmt::format("Unit/Ninja/{0}/{0}.plist", name));
    if (const fighter_sheets::Row* row = fighter_sheets::find(fighter_sheets::kLoadRows, name))
        apply(*row, false);
}

void LoadLayer::unloadCharIMG(CharacterBase* character)
{
    // Null is tested first because the role is read through the pointer right after.
    if (!character || character->getRole() == Role::Clone || character->getRole() == Role::Summon)
        return;
    const std::string name = character->getName();
    engine::log("LoadLayer::unloadCharIMG: %s", name.c_str());
    const std::string sheet = fmt::format("Unit/Ninja/{0}/{0}.plist", name);
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!files.isFileExist(sheet)) {
        // Guardians and puppets keep their sheets elsewhere; nothing more is released for them.
        engine::log("Not found file %s", files.fullPathForFilename(sheet).c_str());
        return;
    }
    engine::log("LoadLayer::unloadCharIMG: + removeSprites %s", sheet.c_str());
    removeSpriteFrames(sheet);
    // Fighters of any other role lose their sheet here but keep the sound group, unless their
    // release row names it.
    if (character->getRole() == Role::Player || character->getRole() == Role::Com)
        KTools::prepareFileOGG(name, true);
    // Reached only when the base sheet exists: the early return above skips the row too.
    if (const fighter_sheets::Row* row = fighter_sheets::find(fighter_sheets::kReleaseRows, name))
        apply(*row, true);
}

void LoadLayer::unloadAllCharsIMG(const UnitList<Hero>& heroes)
{
    std::set<std::string> handled;
    // insert reports true only for a name not seen before, so a list of A, B, A calls
    // unloadCharIMG twice, once for A and once for B.
    for (Hero* hero : liveUnits(heroes))
        if (handled.insert(hero->getName()).second)
            unloadCharIMG(hero);
}

void LoadLayer::installBattleHooks()
{
    BattleScreens& hooks = battleScreens();
    // The lambdas capture nothing and call static functions, so the hooks do not depend on a
    // loading screen being alive.
    hooks.unloadFighters = [](const UnitList<Hero>& heroes) { unloadAllCharsIMG(heroes); };
    hooks.loadFighter = [](const std::string& name) { perloadCharIMG(name); };
    hooks.unloadFighter = [](CharacterBase* fighter) { unloadCharIMG(fighter); };
}
