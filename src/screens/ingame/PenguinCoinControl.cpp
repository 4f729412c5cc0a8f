/*
 * Adds one coin to the stats, flies the coin object, then calls back and returns it to the pool.
 */
#include "screens/ingame/PenguinCoinControl.h"

#include "core/pools/ObjectPoolHelper.h"
#include "core/tweens/Tweener.h"
#include "engine/scene/SceneObject.h"
#include "progression/stats/StatsManager.h"

#include <utility>

using namespace engine;

void PenguinCoinControl::Describe(Fields<PenguinCoinControl>& fields) {
    fields.Add("vfxAnchor", &PenguinCoinControl::vfxAnchor).Required();
    fields.Add("flight", &PenguinCoinControl::flight).Required();
}

void PenguinCoinControl::Show(Action<> onFinished) {
    OnFinishCallback = std::move(onFinished);
    StatsManager::CommonStats().AddCoins(1);
    // A reused coin may still stand where its last flight ended.
    flight->SetBeginStateImmediately();
    flight->SetEndState(0, {this, [this](ITweener&) { CoinHide(); }});
}

void PenguinCoinControl::CoinHide() {
    // The stored callback is emptied before it runs, so none is left for the next use.
    std::exchange(OnFinishCallback, {})();
    ObjectPoolHelper::ReturnToPool(Owner());
}
