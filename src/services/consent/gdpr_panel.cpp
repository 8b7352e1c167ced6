#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "services/ads/ads_manager.h"

namespace Sorbel {
namespace {

// The framework's own consent panel, for ad settings that hold the adapters until they have an answer.
// It removes itself once an answer is stored.
class GDPRPanel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields("_btnAllow", _btnAllow)("_btnRefuse", _btnRefuse);
    }

protected:
    void OnCreate() override {
        if (AdsManager::IsGDPRStateExist()) GetNode().Destroy();
        _btnAllow->OnClick.Connect(*this, [this] { Answer(true); });
        _btnRefuse->OnClick.Connect(*this, [this] { Answer(false); });
    }

private:
    void Answer(bool allowed) const {
        AdsManager::SetGDPR(allowed);
        GetNode().Destroy();
    }

    engine::Handle<engine::Button> _btnAllow, _btnRefuse;
};

REGISTER_COMPONENT(GDPRPanel);

}  // namespace
}  // namespace Sorbel
