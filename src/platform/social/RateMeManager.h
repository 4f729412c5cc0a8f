#pragma once

#include "core/singletons/SingletonComponent.h"

// Whether the player may still be asked for a rating, which is once for every version.
class RateMeManager : public SingletonComponent<RateMeManager> {
public:
    static void Describe(engine::Fields<RateMeManager>& fields);

    // Never while the game has no store page.
    bool IsRateMeAvailable() const;
    void SetIsRateMeAvailable(bool isAvailable);
    // Opens the store page.
    void RateAppAction(const engine::Action<>& callback = {});
    const std::string& ITunesLinkRateMe() const { return rateMeAddress; }

protected:
    void OnEnable() override;

private:
    std::string rateMeAddress;
};
