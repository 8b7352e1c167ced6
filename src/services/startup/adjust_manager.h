#pragma once

#include <string>

namespace Sorbel {

/// Starts the attribution client, always in its production environment. The secret is kept and not passed on.
class AdjustManager {
public:
    void Init(std::string appToken, std::string appSecret, bool isSandBoxMode, bool isShowLog);

private:
    std::string _appToken, _appSecret;
    bool _isSandBoxMode = false;
    bool _isShowLog = false;
};

}  // namespace Sorbel
