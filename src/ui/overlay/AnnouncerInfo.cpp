/*
 * Registers the fields of a banner's settings, and of the pair that ties those settings to a
 * control, each under its member's name.
 */
#include "ui/overlay/AnnouncerInfo.h"

#include "engine/data/Fields.h"
#include "ui/controls/GUIControl.h"

using namespace engine;

void AnnouncerInfo::Describe(Fields<AnnouncerInfo>& fields) {
    fields.Add("type", &AnnouncerInfo::type);
    fields.Add("priority", &AnnouncerInfo::priority);
    fields.Add("announcerShowDelay", &AnnouncerInfo::announcerShowDelay);
    fields.Add("initialDuration", &AnnouncerInfo::initialDuration);
    fields.Add("middleDuration", &AnnouncerInfo::middleDuration);
    fields.Add("finalDuration", &AnnouncerInfo::finalDuration);
    fields.Add("reward", &AnnouncerInfo::reward);
}

void AnnouncerControlInfo::Describe(Fields<AnnouncerControlInfo>& fields) {
    // Not marked Required: a banner without a control is logged and passed over when its turn
    // comes.
    fields.Add("control", &AnnouncerControlInfo::control);
    fields.Add("info", &AnnouncerControlInfo::info);
}
