#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device language as the game counts it. The numbers are fixed: saved data and scripts use them.
enum class LanguageType : int
{
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Indonesian = 13,
};

// The language of a locale name such as "id_ID.UTF-8" or "zh"; English when unknown or empty.
LanguageType languageFromLocale(std::string_view locale);

// The language of the environment: the first set of LC_ALL, LC_MESSAGES and LANG. English when none says.
LanguageType currentLanguage();

// The two-letter code of a language ("en", "zh", "id", ...).
std::string languageCode(LanguageType language);

} // namespace engine
