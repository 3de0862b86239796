#include "core/Language.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

struct LanguageName
{
    std::string_view code;
    LanguageType language;
};

constexpr LanguageName kLanguages[] = {
    {"en", LanguageType::English},    {"zh", LanguageType::Chinese},
    {"fr", LanguageType::French},     {"it", LanguageType::Italian},
    {"de", LanguageType::German},     {"es", LanguageType::Spanish},
    {"nl", LanguageType::Dutch},      {"ru", LanguageType::Russian},
    {"ko", LanguageType::Korean},     {"ja", LanguageType::Japanese},
    {"hu", LanguageType::Hungarian},  {"pt", LanguageType::Portuguese},
    {"ar", LanguageType::Arabic},     {"id", LanguageType::Indonesian},
    {"in", LanguageType::Indonesian}, // the older code for Indonesian, still sent by some systems
};

// Locale variables in the order the C library weighs them.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

LanguageType languageFromLocale(std::string_view locale)
{
    // The language is the lowercase letters before any territory, codeset or modifier: "pt_BR.UTF-8@euro".
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& entry : kLanguages) {
        if (entry.code == code)
            return entry.language;
    }
    return LanguageType::English;
}

LanguageType currentLanguage()
{
    for (const char* name : kLocaleVariables) {
        const char* value = std::getenv(name);
        if (value && *value)
            return languageFromLocale(value);
    }
    return LanguageType::English;
}

std::string languageCode(LanguageType language)
{
    for (const auto& entry : kLanguages) {
        if (entry.language == language)
            return std::string(entry.code);
    }
    return "en";
}

} // namespace engine
