#pragma once

#include <cstdlib>
#include <string>

/// The whole number in that environment variable, or `fallback`. It turns a short test into its long form.
inline int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}
