#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Forward.h"
#include "ui/overlay/AnnouncerType.h"

class GUIControl;

// One kind of banner. Times are in seconds.
struct AnnouncerInfo {
    AnnouncerType type = AnnouncerType::None;
    int priority = 0; // it is dropped while one of a higher priority shows
    float announcerShowDelay = 0.1f;
    float initialDuration = 0;
    float middleDuration = 0;
    float finalDuration = 0;
    int reward = 0; // coins

    static void Describe(engine::Fields<AnnouncerInfo>& fields);
};

struct AnnouncerControlInfo {
    engine::Ref<GUIControl> control;
    AnnouncerInfo info;

    static void Describe(engine::Fields<AnnouncerControlInfo>& fields);
};
