/*
 * Decides whether two cells see each other, which places lie between them and how far apart they
 * count. A straight line and the reading order are the two possible paths, and each is first
 * listed as places and then tested for being clear. Neighbours have no places between them, so
 * they see each other at once.
 */
#include "game/board/pair_rule.h"

namespace {

constexpr int LONG_DISTANCE = 6;

int Sign(int value) {
    return std::clamp(value, -1, 1);
}

bool ShareALine(CellPos a, CellPos b) {
    return a.x == b.x || a.y == b.y || std::abs(a.x - b.x) == std::abs(a.y - b.y);
}

std::vector<CellPos> LineBetween(CellPos a, CellPos b) {
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    std::vector<CellPos> places;
    // Correct only for places that share a line: from (2, 1) to (5, 4) there are 3 steps, giving
    // (3, 2) and (4, 3).
    for (int i = 1; i < steps; ++i) places.push_back({a.x + i * Sign(b.x - a.x), a.y + i * Sign(b.y - a.y)});
    return places;
}

std::vector<CellPos> ReadingOrderBetween(CellPos a, CellPos b) {
    std::vector<CellPos> places;
    for (int i = std::min(a.Index(), b.Index()) + 1; i < std::max(a.Index(), b.Index()); ++i) {
        places.push_back(CellPos::FromIndex(i));
    }
    return places;
}

bool AreClear(const BoardGrid& board, const std::vector<CellPos>& places) {
    return std::ranges::all_of(places, [&](CellPos at) { return board.Get(at.x, at.y).IsClear(); });
}

}  // namespace

Distance ClassifyDistance(CellPos first, CellPos second) {
    const int dx = std::abs(first.x - second.x);
    const int dy = std::abs(first.y - second.y);
    // Tested first, because the checks below would class such a pair as Short. (8, 0) and (0, 1)
    // have indices 8 and 9, so they wrap.
    if (dy == 1 && dx >= 2) {
        const bool wraps = std::abs(first.Index() - second.Index()) == 1;
        return wraps ? Distance::LastAndFirstShort : Distance::LastAndFirstLong;
    }
    const bool farAcross = dx >= LONG_DISTANCE;
    const bool farDown = dy >= LONG_DISTANCE;
    if ((farAcross && dy == 0) || (farDown && dx == 0) || (farAcross && farDown)) return Distance::Long;
    return dx >= 2 || dy >= 2 ? Distance::Short : Distance::None;
}

bool SeeEachOther(const BoardGrid& board, CellPos a, CellPos b) {
    if (a == b) return false;
    if (ShareALine(a, b) && AreClear(board, LineBetween(a, b))) return true;
    // In adjacent rows, sharing a line means touching, so this path decides just the pairs two or
    // more columns apart.
    return std::abs(a.y - b.y) == 1 && AreClear(board, ReadingOrderBetween(a, b));
}

std::vector<CellPos> PlacesBetween(CellPos a, CellPos b) {
    return ShareALine(a, b) ? LineBetween(a, b) : ReadingOrderBetween(a, b);
}
