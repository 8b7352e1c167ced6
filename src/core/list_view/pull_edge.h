#pragma once

#include <memory>

/// Hears how far a ListView is pulled beyond one of its ends.
class IPullHandler {
public:
    virtual ~IPullHandler() = default;

    /// The distance that counts as a full pull.
    virtual float GetPullingLimit() = 0;
    virtual void OnBeginPulling() = 0;
    virtual void OnEndPulling() = 0;
    /// From 0 to 1.
    virtual void OnPulling(float value) = 0;
    /// Let go at a full pull.
    virtual void OnActionPerformed() = 0;
};

/// One end of a list, with its handler if it has one.
class PullEdge {
public:
    explicit PullEdge(std::shared_ptr<IPullHandler> handler = {});

    float Limit() const { return _limit; }
    /// `distance` is how far the content is beyond this end; negative inside.
    void Update(float distance);
    void Release() const;

private:
    std::shared_ptr<IPullHandler> _handler;
    float _limit;
    bool _isPulling = false;
    float _lastValue = 0;
};
