/*
 * Keeps the HUD's health, experience, chakra and coin displays in step with the player's fighter,
 * and spends chakra and coins. The first three take their numbers from the fighter, while the coin
 * label's own text is the running total that coins are added to and checked against. Spending
 * chakra writes the fighter first and then refreshes the matching button. When the fighter or a
 * widget is missing, the part that needs it is skipped.
 */
#include "action/Callback.h"
#include "action/Composite.h"
#include "action/Motion.h"
#include "fighter/CharacterBase.h"
#include "hud/ActionButton.h"
#include "hud/HudLayer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fmt/format.h>

namespace {

// Chakra an ultimate needs: the first from CKR, the second from CKR2.
constexpr unsigned kOugis1Chakra = 15000;
constexpr unsigned kOugis2Chakra = 25000;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseFactor = 1.1f;
constexpr float kHalfTurn = -180;

// A whole number from the leading characters of a text (sign, digits); no digits read as 0.
long long leadingNumber(const std::string& text)
{
    // strtoll sets errno only on failure, so an old error has to be cleared first. A number out of
    // range then reads as 0 instead of the limit strtoll returns.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0 ? value : 0;
}

// The text as an unsigned decimal for the fighter's purse; anything not positive takes nothing.
unsigned purseAmount(const std::string& text)
{
    const long long value = leadingNumber(text);
    // Capped before the cast, which would otherwise wrap: with a 32-bit unsigned, 5000000000 gives
    // 4294967295 and not 705032704.
    return value > 0 ? static_cast<unsigned>(std::min<long long>(value, UINT_MAX)) : 0;
}

} // namespace

void HudLayer::setHPLose(float ratio)
{
    // A ratio of 1 leaves the bar at 0 degrees and 0 turns it to -180; 0.25 gives -135.
    if (engine::Sprite* gauge = hpBar.get())
        gauge->runAction(engine::create<engine::RotateTo>(kGaugeTurnSeconds, (1 - ratio) * kHalfTurn));
    if (CharacterBase* hero = player(); hero != nullptr && hpLabel)
        hpLabel->setString(std::to_string(hero->getHP()));
}

void HudLayer::setEXPLose()
{
    CharacterBase* hero = player();
    if (hero == nullptr)
        return;
    const auto e = static_cast<long long>(hero->getEXP());
    const auto lv = static_cast<long long>(hero->getLV());
    const long long levelStart = lv * kExpPerLevel - kExpPerLevel;
    const double pct = std::min(100.0, static_cast<double>(e - levelStart) / kExpPerLevel * 100);
    engine::ProgressTimer* gauge = expBar.get();
    // The gauge runs from 50 for an empty level to 100 for a full one. Half way through level 3,
    // at 2.5 × kExpPerLevel, pct is 50 and the gauge stands at 75.
    if (gauge != nullptr)
        gauge->setPercentage(static_cast<float>((pct / 100 + 1) * 50));
    if (e < static_cast<long long>(kTopLevelExp)) {
        if (expLabel)
            expLabel->setString(fmt::format("{}%", static_cast<long long>(pct)));
        return;
    }
    if (gauge != nullptr)
        gauge->setPercentage(100);
    if (expLabel)
        expLabel->setString("Max");
}

void HudLayer::setCKRLose(bool second)
{
    ActionButton* button = second ? skill5Button.get() : skill4Button.get();
    if (button == nullptr)
        return;
    if (!button->lvLabel) {
        button->updateProgressMark();
        return;
    }
    // The first call since the level: the cover goes, the button pulses and the chakra display is built.
    if (button->ougisCover)
        button->ougisCover->setVisible(false);
    auto* pulse = engine::create<engine::ScaleBy>(kPulseSeconds, kPulseFactor);
    // The callback runs after both halves of the pulse, 0.4 s later, so it holds the button weakly
    // and tests it again.
    engine::Weak<ActionButton> weak = button;
    button->runAction(engine::Sequence::create({pulse, pulse->reverse(), engine::create<engine::CallbackAction>([weak] {
                                                    if (ActionButton* b = weak.get())
                                                        b->setProgressMark();
                                                })}));
}

bool HudLayer::getOugisEnable(bool second) const
{
    CharacterBase* hero = player();
    if (hero == nullptr)
        return false;
    return second ? hero->getCKR2() >= kOugis2Chakra : hero->getCKR() >= kOugis1Chakra;
}

void HudLayer::costCKR(unsigned amount, bool second)
{
    CharacterBase* hero = player();
    if (hero == nullptr)
        return;
    // Stops at 0, because the unsigned difference would wrap to a huge value: 10000 less 15000
    // leaves 0.
    if (second)
        hero->setCKR2(hero->getCKR2() < amount ? 0 : hero->getCKR2() - amount);
    else
        hero->setCKR(hero->getCKR() < amount ? 0 : hero->getCKR() - amount);
    setCKRLose(second);
}

void HudLayer::setCoin(const std::string& amount)
{
    if (engine::BitmapFontLabel* label = coinLabel.get())
        label->setString(std::to_string(leadingNumber(label->getString()) + leadingNumber(amount)));
}

bool HudLayer::offCoin(const std::string& amount)
{
    engine::BitmapFontLabel* label = coinLabel.get();
    if (label == nullptr)
        return false;
    const long long have = leadingNumber(label->getString());
    const long long cost = leadingNumber(amount);
    // Tested before anything changes, so a refusal leaves label and purse as they were. A cost
    // equal to the total is accepted and leaves 0.
    if (have - cost < 0)
        return false;
    label->setString(std::to_string(have - cost));
    if (CharacterBase* hero = player())
        hero->minusCoin(purseAmount(amount));
    return true;
}
