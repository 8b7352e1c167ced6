// Fontconfig keeps its configuration until the process ends, behind offsets that LeakSanitizer cannot
// follow. The sanitizer calls these two by name; in other builds nothing does.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
