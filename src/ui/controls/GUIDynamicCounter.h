#pragma once

#include "engine/scene/Component.h"

class spxTextMesh;

// Runs a number label up to a new value.
class GUIDynamicCounter : public engine::Component {
public:
    static void Describe(engine::Fields<GUIDynamicCounter>& fields);

    engine::Event<> OnCounterValueChanged;
    // On each frame of a run that leaves the whole number as it was.
    engine::Event<> OnCounterValueChangeEnded;

    // An empty prefix or postfix keeps the one before.
    void SetValue(float value, bool immediately = false, std::string_view prefix = {}, std::string_view postfix = {});

    engine::Ref<spxTextMesh> CounterLabel() const { return counterLabel; }
    const std::string& CurrentPrefixString() const { return prefixString; }
    const std::string& CurrentPostfixString() const { return postfixString; }
    void SetCurrentPrefixString(std::string_view prefix);
    void SetCurrentPostfixString(std::string_view postfix);
    std::string CurrentValueString() const;

protected:
    void Update() override;

private:
    engine::Ref<spxTextMesh> counterLabel;
    float filterValue = 0.1f; // the share of the gap that is closed each frame
    bool isRoundCounter = false;
    int roundValue = 5;
    std::string postfixString;
    std::string prefixString;

    float currentValue = 0;
    float finalValue = 0;
};
