// Random Deathmatch: the rebirth budget of each side, the draw of a fallen fighter's next name, and the end of a
// side that is out of rebirths and fighters.
#include "battle/ModeRandomDeathmatch.h"

#include "battle/GameLayer.h"
#include "fighter/CharacterBase.h"
#include "foundation/GameGlobals.h"

#include "core/Log.h"

#include <cstddef>

namespace {

// One side's counters.
struct SideCounters
{
    std::uint8_t& rebirths;
    std::uint8_t& inPlay;
};

// The player's fighter and the computer fighters (guardians included) count; companions, creeps, towers,
// summons and projectiles do not.
bool counts(const CharacterBase& character) { return character.isPlayerOrCom(); }

} // namespace

void ModeRandomDeathmatch::init()
{
    engine::log("Enter Random Deathmatch mode.");
    gameData_.rewardVariant = true;
    leftRebirths_ = rightRebirths_ = rebirthBudget_;
    leftInPlay_ = rightInPlay_ = teamSize_;
}

void ModeRandomDeathmatch::onInitHeros() { initHeros(teamSize_, teamSize_); }

void ModeRandomDeathmatch::onCharacterDead(CharacterBase* character)
{
    if (!character || !counts(*character))
        return;
    const bool left = character->isEdrevanGroup();
    SideCounters side{left ? leftRebirths_ : rightRebirths_, left ? leftInPlay_ : rightInPlay_};
    if (side.inPlay > 0)
        --side.inPlay;

    if (side.rebirths > 0) {
        --side.rebirths;
        setRandomHero(character);
        // A timed form or stance would end on the fighter that takes this one's place.
        character->unschedule(&CharacterBase::resumeAction);
        return;
    }

    character->canReborn = false;
    if (side.inPlay == 0) {
        if (GameLayer* layer = getGameLayer())
            layer->onGameOver(character->getGroup() != playerGroup_);
    }
}

void ModeRandomDeathmatch::onCharacterReborn(CharacterBase* character)
{
    if (!character)
        return;
    if (counts(*character)) {
        const bool left = character->isEdrevanGroup();
        ++(left ? leftInPlay_ : rightInPlay_);
    }
    if (character->replaceIndex < 0)
        return;
    const auto index = static_cast<std::size_t>(character->replaceIndex);
    if (index >= namesInPlay_.size() || namesInPlay_[index] == character->name) {
        // Drew its own name (only the fallback can): an ordinary rebirth.
        character->replaceIndex = -1;
        return;
    }
    replaceFighter(character, namesInPlay_[index]);
}

int ModeRandomDeathmatch::getIndexByHero(CharacterBase* character) const
{
    // The battle layer numbers the list's fighters 1, 2, 3 ... in list order; later ones (guardians) come after.
    const int number = character ? character->getCharId() : 0;
    if (number < 1 || static_cast<std::size_t>(number) > namesInPlay_.size())
        return -1;
    return number - 1;
}

void ModeRandomDeathmatch::setRandomHero(CharacterBase* character)
{
    const int index = getIndexByHero(character);
    if (index < 0) {
        engine::log("Not found hero %s from hero vector", character ? character->name.c_str() : "");
        return;
    }
    character->replaceIndex = index;
    namesInPlay_[static_cast<std::size_t>(index)] = getRandomHeroExceptAll(namesInPlay_, kFallbackName);
}
