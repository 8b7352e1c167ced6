#include "engine/render/draw_list.h"

#include <numeric>

namespace engine {

std::vector<Rect> Damage(const DrawList& before, const DrawList& after) {
    if (before.size != after.size || before.background != after.background) return {{{0, 0}, after.size}};

    // Items that pair up in order are unchanged; every other one is damage. Looking only a little ahead
    // for a partner may miss a pair, which costs drawing but never a wrong pixel.
    constexpr size_t LOOK_AHEAD = 96;
    std::vector<Rect> damage;
    size_t next = 0;
    for (const DrawItem& item : after.items) {
        const size_t end = std::min(next + LOOK_AHEAD, before.items.size());
        size_t partner = next;
        while (partner < end && before.items[partner] != item) ++partner;
        if (partner == end) {
            damage.push_back(item.bounds);
            continue;
        }
        for (; next < partner; ++next) damage.push_back(before.items[next].bounds);
        ++next;
    }
    for (; next < before.items.size(); ++next) damage.push_back(before.items[next].bounds);

    constexpr size_t MOST_PIECES = 32;
    if (damage.size() <= MOST_PIECES) return damage;
    return {std::accumulate(damage.begin(), damage.end(), damage.front(), std::mem_fn(&Rect::Union))};
}

}  // namespace engine
