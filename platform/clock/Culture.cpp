/*
 * Picks a short date pattern from the locale settings of the environment. The first variable that
 * names a culture is normalised and looked up in a fixed table, and whatever the table lacks gets
 * the invariant pattern.
 */
#include "platform/clock/Culture.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

struct KnownCulture {
    std::string_view name;
    std::string_view shortDatePattern;
};

// Names are compared exactly, so a new entry must be spelled the way CultureName builds it, with a
// lower-case language and an upper-case region.
constexpr std::array kKnownCultures = {
    KnownCulture{"de-DE", "dd.MM.yyyy"}, KnownCulture{"en-GB", "dd/MM/yyyy"}, KnownCulture{"en-US", "M/d/yyyy"},
    KnownCulture{"es-ES", "dd/MM/yyyy"}, KnownCulture{"fr-FR", "dd/MM/yyyy"}, KnownCulture{"it-IT", "dd/MM/yyyy"},
    KnownCulture{"ja-JP", "yyyy/MM/dd"}, KnownCulture{"nl-NL", "d-M-yyyy"},   KnownCulture{"pt-BR", "dd/MM/yyyy"},
    KnownCulture{"ru-RU", "dd.MM.yyyy"}, KnownCulture{"tr-TR", "d.MM.yyyy"},
};

// "en_us.UTF-8@euro" -> "en-US": language in lower case, region in upper case, codeset and modifier dropped.
std::string CultureName(std::string_view locale) {
    // With neither mark present, find_first_of gives npos and substr keeps the whole name.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string name;
    bool region = false;
    for (char c : locale) {
        if (c == '_' || c == '-') {
            region = true;
            name += '-';
        } else {
            // The cast matters: these functions are undefined for negative values, which a plain
            // char can hold.
            name += char(region ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return name;
}

bool NamesACulture(const char* value) {
    if (!value || !*value) return false;
    // The codeset is cut off first, so "C.UTF-8" counts as "C" and the next variable gets its
    // turn.
    std::string_view base = std::string_view(value).substr(0, std::string_view(value).find_first_of(".@"));
    return base != "C" && base != "POSIX";
}

}  // namespace

Culture InvariantCulture() { return {"", "MM/dd/yyyy"}; }

Culture CultureOfLocale(std::string_view locale) {
    std::string name = CultureName(locale);
    for (const KnownCulture& known : kKnownCultures) {
        if (known.name == name) return {std::string(known.name), std::string(known.shortDatePattern)};
    }
    return InvariantCulture();
}

Culture CultureOfVariables(const char* lcAll, const char* lcTime, const char* lang) {
    for (const char* value : {lcAll, lcTime, lang}) {
        // The first usable variable decides even if the table lacks it: LC_ALL "sv_SE" with LANG
        // "de_DE" gives the invariant culture, not the German one.
        if (NamesACulture(value)) return CultureOfLocale(value);
    }
    return InvariantCulture();
}

Culture CurrentCulture() { return CultureOfVariables(std::getenv("LC_ALL"), std::getenv("LC_TIME"), std::getenv("LANG")); }

}  // namespace platform
