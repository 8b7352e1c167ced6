/*
 * Collects the facts from uname, sysconf, two system files and the locale, with a fallback where a
 * file or variable gives nothing.
 */
#include "platform/local/desktop_facts.h"

#include <cstdlib>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/identifiers.h"

namespace platform {
namespace {

// Also part of the hashed text in UniqueIdentifier, so changing it gives every machine a new
// identifier.
constexpr std::string_view APPLICATION_ID = "tessaly";
// A phone of this level asks before it shows notifications.
constexpr int SYSTEM_LEVEL = 33;

// An unreadable file gives an empty string, which callers take as "not known". Text without a line
// break is returned whole.
std::string FirstLineOf(const char* file) {
    const std::string text = ReadFile(file).value_or("");
    return text.substr(0, text.find('\n'));
}

// Follows the POSIX order of precedence and treats an empty variable as unset. The view points
// into the environment itself, so it holds only until that variable is changed.
std::string_view EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "C";
}

std::string LanguageOf(std::string_view locale) {
    // Keeps the language alone: "pt_BR.UTF-8" becomes "pt" and then "Portuguese", and "C.UTF-8"
    // becomes "C" and so English.
    const std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    if (code == "C" || code == "POSIX") return "English";
    icu::UnicodeString display;
    std::string name;
    icu::Locale::createCanonical(code.c_str())
        .getDisplayLanguage(icu::Locale::getEnglish(), display)
        .toUTF8String(name);
    // ICU gives the code back when it has no name for it.
    return name.empty() || name == code ? "Unknown" : name;
}

// The machine's id is confidential, so only a hash that is this game's own is used.
std::string UniqueIdentifier() {
    const std::string machine = FirstLineOf("/etc/machine-id");
    // Without this test, all machines lacking an id would share one hash.
    return machine.empty() ? "" : Sha256(fmt::format("{}:{}", APPLICATION_ID, machine)).substr(0, 32);
}

}  // namespace

DeviceFacts ReadDesktopFacts(std::string_view locale) {
    utsname system{};
    uname(&system);
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return {
        .model = product.empty() ? fmt::format("{} desktop", system.machine) : product,
        .operatingSystem = fmt::format("{} / API-{} ({})", system.sysname, SYSTEM_LEVEL, system.release),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .uniqueIdentifier = UniqueIdentifier(),
        .systemLanguage = LanguageOf(locale.empty() ? EnvironmentLocale() : locale),
        .productName = "Tessaly",
        .applicationIdentifier = std::string(APPLICATION_ID),
        .applicationVersion = TESSALY_VERSION,
    };
}

}  // namespace platform
