/*
 * Settles the interface layout on demand, and answers small questions about canvases and text.
 */
#include "core/utils/kavrin_utils.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace Kavrin::Utils {

void UpdateCanvas(engine::Node& node) {
    engine::Scene::Current().UpdateLayout();
    if (auto* group = node.Parent() ? node.Parent()->Get<engine::LayoutGroup>() : nullptr) group->Arrange();
}

engine::Routine IEUpdateCanvas(engine::Handle<engine::Node> node) {
    co_await engine::WaitEndOfFrame();
    // The node may be gone by the end of the frame, hence the handle and this check.
    if (node) UpdateCanvas(*node);
}

engine::Canvas* GetTopMostCanvas(const engine::Node& node) {
    // Climbs to the root before looking at the node itself, so an outer canvas wins over an inner
    // one.
    engine::Canvas* outer = node.Parent() ? GetTopMostCanvas(*node.Parent()) : nullptr;
    return outer || !node.IsActiveInHierarchy() ? outer : node.Get<engine::Canvas>();
}

std::optional<int> GetNumberInString(std::string_view text) {
    // The leading 0 keeps std::stoi from throwing on a text without digits. "A-12b3" gives "0123",
    // so 123.
    std::string digits = "0";
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return std::stoi(digits);
}

}  // namespace Kavrin::Utils
