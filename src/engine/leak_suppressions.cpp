// What libraries keep until the process ends, out of LeakSanitizer's sight: Fontconfig's configuration,
// and the D-Bus connection that SDL opens. The sanitizer calls these two by name; nothing else does.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
