#pragma once

#include "core/Language.h"
#include "scene/Sprite.h"

#include <string>

// The toast: a short text from the string table of the device language, shown near the bottom centre of the
// window. It rises a little while its own (imageless) node fades, waits, and then takes itself and its label
// away. The caller adds it where it is to appear. A missing table or key shows an empty toast.
class CCTips : public engine::Sprite
{
public:
    // The one-line toast: 2.2 s.
    static CCTips* create(const std::string& key);
    // The larger multi-line toast: 4.2 s.
    static CCTips* createeeeeee(const std::string& key);

    using Sprite::init;
    bool init(const std::string& key);
    bool init2(const std::string& key);
    // Removes the label, then the toast from its parent.
    void onDestroy();

    // The string-table file of a language: "Config/strings-in.xml" for Indonesian, the English one otherwise.
    static std::string stringTableFile(engine::LanguageType language);
    // The text of a key in the table of the device language, read afresh; empty when missing.
    static std::string textFor(const std::string& key);

private:
    struct Style;
    static const Style kOneLine;
    static const Style kMultiLine;
    bool build(const std::string& key, const Style& style);
};
