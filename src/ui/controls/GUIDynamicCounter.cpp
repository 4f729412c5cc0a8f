/*
 * Moves a shown number towards a target a little each frame and redraws the label when the whole
 * part changes. SetValue stores the target, Update closes the gap, and CurrentValueString builds
 * the text for both.
 */
#include "ui/controls/GUIDynamicCounter.h"

#include "engine/scene/SceneObject.h"
#include "ui/text/spxTextMesh.h"

#include <cmath>

using namespace engine;

void GUIDynamicCounter::Describe(Fields<GUIDynamicCounter>& fields) {
    fields.Add("counterLabel", &GUIDynamicCounter::counterLabel).Required();
    fields.Add("filterValue", &GUIDynamicCounter::filterValue);
    fields.Add("isRoundCounter", &GUIDynamicCounter::isRoundCounter);
    fields.Add("roundValue", &GUIDynamicCounter::roundValue);
    fields.Add("postfixString", &GUIDynamicCounter::postfixString);
    fields.Add("prefixString", &GUIDynamicCounter::prefixString);
}

void GUIDynamicCounter::SetValue(float value, bool immediately, std::string_view prefix, std::string_view postfix) {
    // Rounds up to a multiple of roundValue: with 5, a value of 12 leaves 2 and becomes 15, while
    // 10.5 leaves less than 1 and stays.
    if (const float remainder = std::fmod(value, static_cast<float>(roundValue)); isRoundCounter && remainder >= 1)
        value += roundValue - remainder;
    SetCurrentPrefixString(prefix);
    SetCurrentPostfixString(postfix);
    finalValue = value;
    if (immediately) {
        currentValue = value;
        counterLabel->SetText(CurrentValueString());
    }
}

void GUIDynamicCounter::SetCurrentPrefixString(std::string_view prefix) {
    if (!prefix.empty())
        prefixString = prefix;
}

void GUIDynamicCounter::SetCurrentPostfixString(std::string_view postfix) {
    if (!postfix.empty())
        postfixString = postfix;
}

std::string GUIDynamicCounter::CurrentValueString() const {
    return prefixString + std::to_string(std::llround(currentValue)) + postfixString;
}

void GUIDynamicCounter::Update() {
    if (currentValue == finalValue)
        return;
    const float before = std::floor(currentValue);
    // The gap is measured from the floored value, so the steps don't shrink within one whole
    // number: at 0.1, a run from 0 to 100 goes 10, 19, 27.1. A target below the current value wins
    // the min and is reached in one step.
    currentValue = std::min(currentValue + filterValue * std::abs(finalValue - before), finalValue);
    if (std::floor(currentValue) == before)
        return OnCounterValueChangeEnded.Raise();
    counterLabel->SetText(CurrentValueString());
    OnCounterValueChanged.Raise();
}
