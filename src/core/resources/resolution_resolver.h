#pragma once

#include <string>
#include <string_view>

#include "core/singletons/singleton.h"

/// Knows the folder that holds the layouts for this resolution.
class ResolutionResolver : public Singleton<ResolutionResolver> {
public:
    std::string GetResourceFullPath(std::string_view resourcePath) const {
        return _resolutionPrefix + std::string(resourcePath);
    }

private:
    std::string _resolutionPrefix = "hd/";
};
