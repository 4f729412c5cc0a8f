#pragma once

// For a component that wants to know when its object leaves or enters a pool.
class IPoolCallback {
public:
    // These two reach the pooled object and everything active below it...
    virtual void OnCreateFromPool() {}
    virtual void OnReturnToPool() {}
    // ...and these follow them, on the pooled object alone.
    virtual void OnPop() {}
    virtual void OnPush() {}

protected:
    ~IPoolCallback() = default;
};
