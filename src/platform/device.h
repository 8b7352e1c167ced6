#pragma once

#include <string>

#include "engine/base/signal.h"

namespace platform {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

struct DeviceFacts {
    std::string model{};
    /// Its first "-" is followed by the level of the system interface: "Linux / API-33 (6.1.0)".
    std::string operatingSystem{};
    int memoryMegabytes = 0;
    /// Stable, and of no use for recognising the device anywhere else. May be empty.
    std::string uniqueIdentifier{};
    /// By its English name: "French". "Unknown" when there is none.
    std::string systemLanguage{};

    std::string productName{};
    std::string applicationIdentifier{};
    std::string applicationVersion{};
};

/// The device and the application on it: `Service<Device>()`.
class Device {
public:
    explicit Device(DeviceFacts facts, std::string launchLink = {})
        : _facts(std::move(facts)), _link(std::move(launchLink)) {}

    const DeviceFacts& Facts() const { return _facts; }

    NetworkReachability Reachability() const { return _reachability; }
    bool IsNetworkReachable() const { return _reachability != NetworkReachability::NotReachable; }
    void SetNetworkReachable(bool reachable) {
        _reachability = reachable ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
    }

    /// The link that the game was started with, or was last given since; empty when there was none.
    const std::string& LaunchLink() const { return _link; }
    /// A link arrives while the game is running.
    void DeliverLink(const std::string& link) {
        _link = link;
        OnLink(link);
    }
    engine::Signal<const std::string&> OnLink;

private:
    DeviceFacts _facts;
    std::string _link;
    NetworkReachability _reachability = NetworkReachability::ViaLocalNetwork;
};

}  // namespace platform
