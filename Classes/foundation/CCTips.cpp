#include "foundation/CCTips.h"

#include "foundation/CallFunc.h"

#include "action/Composite.h"
#include "action/Fade.h"
#include "action/Motion.h"
#include "core/Log.h"
#include "core/StringTable.h"
#include "scene/Director.h"
#include "text/SystemFontLabel.h"

#include <fmt/format.h>

namespace {

constexpr const char* kFont = "Microsoft YaHei";
constexpr int kLabelZ = 5000;
constexpr float kRiseSeconds = 0.2f;

} // namespace

// How the two kinds of toast differ. A zero box width means one unwrapped line.
struct CCTips::Style
{
    float fontSize;
    float boxWidthOfWindow; // share of the window's width the text wraps in
    float boxHeight;
    engine::Color3B color;
    float y;
    engine::Vec2 rise;
    float holdSeconds;
};

const CCTips::Style CCTips::kOneLine{12, 0, 0, {255, 255, 255}, 50, {0, 12}, 2};
const CCTips::Style CCTips::kMultiLine{13, 0.5f, 130, {220, 240, 180}, 10, {0, -22}, 4};

CCTips* CCTips::create(const std::string& key) { return engine::create<CCTips>(key); }

CCTips* CCTips::createeeeeee(const std::string& key)
{
    // Autoreleased before its initialisation, so that one that fails goes with the pool.
    CCTips* tips = engine::make<CCTips>();
    return tips->init2(key) ? tips : nullptr;
}

bool CCTips::init(const std::string& key) { return Sprite::init() && build(key, kOneLine); }

bool CCTips::init2(const std::string& key) { return Sprite::init() && build(key, kMultiLine); }

std::string CCTips::stringTableFile(engine::LanguageType language)
{
    return fmt::format("Config/strings-{}.xml", language == engine::LanguageType::Indonesian ? "in" : "en");
}

std::string CCTips::textFor(const std::string& key)
{
    const std::string file = stringTableFile(engine::currentLanguage());
    const engine::StringTable table = engine::StringTable::read(file);
    const std::string* text = table.find(key);
    if (!text) {
        if (!table.empty())
            engine::log("%s: no text for the key \"%s\"", file.c_str(), key.c_str());
        return {};
    }
    return *text;
}

bool CCTips::build(const std::string& key, const Style& style)
{
    setAnchorPoint({0.5f, 0.5f});
    const engine::Size window = engine::Director::shared().getWinSize();
    engine::SystemFontLabel* label =
        style.boxWidthOfWindow > 0
            ? engine::SystemFontLabel::create(textFor(key), kFont, style.fontSize,
                                              {window.width * style.boxWidthOfWindow, style.boxHeight},
                                              engine::TextAlign::Center)
            : engine::SystemFontLabel::create(textFor(key), kFont, style.fontSize);
    if (label) {
        label->setColor(style.color);
        addChild(label, kLabelZ);
    }
    setPosition(window.width / 2, style.y);

    // The fade is the toast's own: its label does not take the node's opacity, so the text stays until removed.
    auto* rise = engine::Spawn::create(
        {engine::create<engine::FadeOut>(kRiseSeconds), engine::create<engine::MoveBy>(kRiseSeconds, style.rise)});
    runAction(engine::Sequence::create(
        {rise, engine::create<engine::DelayTime>(style.holdSeconds), CallFunc::create([this] { onDestroy(); })}));
    return true;
}

void CCTips::onDestroy()
{
    removeAllChildren();
    removeFromParent();
}
