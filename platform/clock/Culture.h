#pragma once
#include <string>
#include <string_view>

namespace platform {

/// A culture as far as dates go: its name ("en-US"; "" for the invariant one) and its short date
/// pattern, made of d, dd, M, MM, yyyy and literal separators.
struct Culture {
    std::string name;
    std::string shortDatePattern;
};

/// The invariant culture: "MM/dd/yyyy".
Culture InvariantCulture();

/// The culture of a locale name such as "de_DE.UTF-8", "tr_TR@euro" or "en-GB";
/// the invariant culture for a name this table does not know.
Culture CultureOfLocale(std::string_view locale);

/// The culture of the first of LC_ALL, LC_TIME and LANG that is set, not empty and neither
/// "C" nor "POSIX" (the arguments are their values, null when unset); invariant if none is.
Culture CultureOfVariables(const char* lcAll, const char* lcTime, const char* lang);

/// The device's culture, from this process's environment.
Culture CurrentCulture();

}  // namespace platform
