#pragma once

#include <memory>
#include <vector>

#include "core/pools/pooling.h"
#include "engine/scene/component.h"

/// The trophies of one year.
class TrophyView : public engine::Component, public IPoolable {
public:
    /// The months of that year that have had challenges, the newest first.
    static std::vector<int> GetTrophyStackInYear(int year);
    void SetupTrophy(int year);
    void GetBackPool();

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void Release() override;
    void SetPooling(std::weak_ptr<IPooling> pool) override { _pool = std::move(pool); }

private:
    int _id = 0;
    std::weak_ptr<IPooling> _pool;
};
