#pragma once

#include <memory>
#include <vector>

#include "core/pools/pooling.h"
#include "engine/scene/component.h"

class Trophy;

/// The trophies of one year.
class TrophyView : public engine::Component, public IPoolable {
public:
    static constexpr int TROPHIES_IN_ROW = 3;

    /// The months of that year that have had challenges, the newest first.
    static std::vector<int> GetTrophyStackInYear(int year);
    void SetupTrophy(const std::vector<int>& months, int year);
    // Show the first `count` trophies, or rows of three, and hide the rest.
    void EnableTrophy(int count);
    void EnableTrophyHolder(int count);
    void GetBackPool();

    void Describe(engine::Fields& fields) override;

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void Release() override;
    void SetPooling(std::weak_ptr<IPooling> pool) override { _pool = std::move(pool); }

private:
    std::vector<Trophy*> Trophies() const;

    std::vector<engine::Handle<engine::Node>> _quarterHolder;
    int _id = 0;
    std::weak_ptr<IPooling> _pool;
};
