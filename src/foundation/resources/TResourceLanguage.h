#pragma once

#include <cstdint>

// The user-interface languages. Dutch, Polish and Swedish have a name and a flag but no text
// column; automatic means "follow the operating system".
enum TResourceLanguage : uint8_t
{
    gstr_automatic = 0,
    gstr_german = 1,
    gstr_english = 2,
    gstr_dutch = 3,
    gstr_france = 4,
    gstr_russian = 5,
    gstr_italian = 6,
    gstr_portugese = 7,
    gstr_turkish = 8,
    gstr_spanish = 9,
    gstr_polish = 10,
    gstr_swedish = 11,
};

constexpr int TResourceLanguageLast = gstr_swedish;
