#pragma once

#include "engine/layout/prefab.h"
#include "platform/local/system_screen.h"

namespace engine {
class Label;
}

namespace platform {

struct GamesCatalogue;
class GamesProgress;

/// A screen of the games service: a list with one card per item of the catalogue.
class GamesScreen : public SystemScreen {
public:
    virtual void Show(const GamesCatalogue& catalogue, const GamesProgress& progress) = 0;
    void Describe(engine::Fields& fields) override;

protected:
    engine::Handle<engine::Node> list;
    engine::Handle<engine::Label> subtitle;
    engine::Prefab card;
};

/// Each leaderboard with the player's best days.
class LeaderboardsScreen final : public GamesScreen {
public:
    void Show(const GamesCatalogue& catalogue, const GamesProgress& progress) override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Prefab _row;
};

/// Every achievement with its progress, the unlocked ones first.
class AchievementsScreen final : public GamesScreen {
public:
    void Show(const GamesCatalogue& catalogue, const GamesProgress& progress) override;
};

}  // namespace platform
