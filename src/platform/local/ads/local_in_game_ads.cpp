/*
 * Hangs a poster on ad placements and raises one impression for each poster once it has been seen.
 * Start fills the placements found in the scene at that moment, and Fill does nothing until then.
 * Each poster runs a routine of its own that waits on IsInView.
 */
#include "platform/local/ads/local_in_game_ads.h"

#include "engine/base/globals.h"
#include "engine/base/trace.h"
#include "engine/draw/camera.h"
#include "engine/layout/prefab.h"
#include "engine/scene/scene.h"
#include "platform/ads/ad_placement.h"
#include "platform/local/ads/ad_supply.h"

namespace platform {
namespace {

constexpr float VIEW_SECONDS = 1;
constexpr double REVENUE = 0.0005;

}  // namespace

void LocalInGameAds::SetCamera(engine::Camera* camera) {
    _camera = camera;
}

void LocalInGameAds::Start() {
    // Only the first call gets through; another would put a second poster on each placement. The
    // flag is also set before the loop because Fill checks it.
    if (std::exchange(_started, true)) return;
    for (AdPlacement* placement : engine::Scene::Current().FindAll<AdPlacement>()) Fill(*placement);
}

void LocalInGameAds::Fill(AdPlacement& placement) {
    if (!_started || engine::Global<AdSupply>().mode != AdSupply::Mode::All) return;
    const engine::Node* poster = engine::Prefab::Load("hd/services/poster").Instantiate(&placement.GetNode());
    // The poster is a child of the placement, so the routine cannot outlive it.
    if (poster) engine::StartRoutine(*poster, CountImpressionIE(&placement));
}

bool LocalInGameAds::IsInView(const AdPlacement& placement) const {
    return placement.GetNode().WorldRect().Overlaps(_camera ? _camera->View() : engine::MainView());
}

engine::Routine LocalInGameAds::CountImpressionIE(const AdPlacement* placement) {
    do {
        // The view is checked only at both ends of the wait: a placement that leaves and returns
        // within the second still counts, while one that is out of view at its end starts over.
        co_await engine::WaitUntil([this, placement] { return IsInView(*placement); });
        co_await engine::WaitUnscaledSeconds(VIEW_SECONDS);
    } while (!IsInView(*placement));
    engine::AddTrace("ad", "impression",
                     {{"format", std::string("ingame")}, {"unit", placement->placementId}});
    impression({placement->placementId, "local", "", "USD", REVENUE, "test", "desktop"});
}

}  // namespace platform
