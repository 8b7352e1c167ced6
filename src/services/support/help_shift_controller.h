#pragma once

#include <map>
#include <string>

namespace Kavrin {

/// Installs the help desk and opens its screens.
class HelpShiftController {
public:
    static HelpShiftController& Ins();

    void Init();
    /// Uploads the saves, so that support can see them, and opens the FAQ.
    void ShowHelp();
    void ShowContact();

    std::map<std::string, std::string> configMap;

private:
    bool _isInited = false;
    bool _isFailToLogin = false;  // set once the login has been sent
};

}  // namespace Kavrin
