// What libraries keep until the process ends, out of LeakSanitizer's sight: Fontconfig's configuration,
// and the D-Bus connection that SDL opens. Cairo 1.16 also never frees the records of an observer's
// callbacks, 32 bytes each, five for every drawing of a pack's picture (bitmap.cpp). The sanitizer calls
// these two by name; nothing else does.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:cairo_surface_observer_add_\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
