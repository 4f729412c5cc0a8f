/*
 * Finds vibration records in lists that content fills, by object type, event name or custom type.
 * The lookups all end in EntryIn, which returns a copy, or a default record when nothing matches,
 * so callers get no null and cannot change the settings through the result. Where a key is listed
 * twice, the object type lookups take the first entry, and the event and custom type lookups take
 * the last.
 */
#include "core/vibration/VibrationSettings.h"

#include <algorithm>

using namespace engine;

namespace {

// Takes iterators rather than a list so that the caller picks the direction: forward finds the
// first match, reverse the last. The member pointer says which field is compared.
template <class Iterator, class Member, class Value>
auto EntryIn(Iterator begin, Iterator end, Member member, const Value& value) {
    const Iterator found = std::ranges::find(begin, end, value, member);
    // Both branches give a value, so the result stays valid if the list changes later. The default
    // record does not carry the key that was asked for, so a caller cannot tell from the key alone
    // why it differs.
    return found == end ? std::iter_value_t<Iterator>{} : *found;
}

// With two entries for one type, the earlier one hides the later.
template <class Info>
Info FirstOfType(const std::vector<Info>& list, ObjectType type) {
    return EntryIn(list.begin(), list.end(), &Info::objectType, type);
}

template <class Info>
Info LastOfEvent(const std::vector<Info>& list, std::string_view eventName) {
    // Searching from the back lets a later entry override an earlier one: of two records with the
    // same event name, the one nearer the end is returned.
    return EntryIn(list.rbegin(), list.rend(), &Info::eventName, eventName);
}

} // namespace

void AdditionalVibrationSettingsInfo::Describe(Fields<AdditionalVibrationSettingsInfo>& fields) {
    using Self = AdditionalVibrationSettingsInfo;
    // The strings repeat the member names letter for letter, with `Collison` in the types and
    // `Collision` in the time and delay, so a search for one spelling misses the others.
    fields.Add("loopedCollisonVibrationType", &Self::loopedCollisonVibrationType);
    fields.Add("finishCollisonVibrationType", &Self::finishCollisonVibrationType);
    fields.Add("loopedCollisionVibrationTime", &Self::loopedCollisionVibrationTime);
    fields.Add("loopedCollisionVibrationDelay", &Self::loopedCollisionVibrationDelay);
}

void VibrationPrecollisionSettingsInfo::Describe(Fields<VibrationPrecollisionSettingsInfo>& fields) {
    using Self = VibrationPrecollisionSettingsInfo;
    fields.Add("objectType", &Self::objectType);
    fields.Add("startCollisonVibrationType", &Self::startCollisonVibrationType);
}

void VibrationSettingsInfo::Describe(Fields<VibrationSettingsInfo>& fields) {
    // Brings in the object type and the start type from the base, so only the extra member is
    // added here.
    fields.Base<VibrationPrecollisionSettingsInfo>();
    fields.Add("additionalVibrationSettingsInfo", &VibrationSettingsInfo::additionalVibrationSettingsInfo);
}

void VibrationPenguinEventsSettingsInfo::Describe(Fields<VibrationPenguinEventsSettingsInfo>& fields) {
    using Self = VibrationPenguinEventsSettingsInfo;
    fields.Add("eventName", &Self::eventName);
    fields.Add("eventVibrationType", &Self::eventVibrationType);
}

void VibrationBearEventsSettingsInfo::Describe(Fields<VibrationBearEventsSettingsInfo>& fields) {
    // The event name and its vibration type come from the base in the same way.
    fields.Base<VibrationPenguinEventsSettingsInfo>();
    fields.Add("additionalVibrationSettingsInfo", &VibrationBearEventsSettingsInfo::additionalVibrationSettingsInfo);
}

void VibrationCustomSettingsInfo::Describe(Fields<VibrationCustomSettingsInfo>& fields) {
    using Self = VibrationCustomSettingsInfo;
    fields.Add("vibrationCustomType", &Self::vibrationCustomType);
    fields.Add("eventVibrationType", &Self::eventVibrationType);
    fields.Add("additionalVibrationSettingsInfo", &Self::additionalVibrationSettingsInfo);
}

void VibrationSettings::Describe(Fields<VibrationSettings>& fields) {
    fields.Add("vibrationSettingsInfo", &VibrationSettings::vibrationSettingsInfo);
    // Holds the shorter base record, without the loop settings that the list above carries.
    fields.Add("preCollisionVibrationInfo", &VibrationSettings::preCollisionVibrationInfo);
    fields.Add("vibrationBearEventsSettingsInfo", &VibrationSettings::vibrationBearEventsSettingsInfo);
    fields.Add("vibrationPenguinEventsSettingsInfo", &VibrationSettings::vibrationPenguinEventsSettingsInfo);
    fields.Add("vibrationGolfcarEventsSettingsInfo", &VibrationSettings::vibrationGolfcarEventsSettingsInfo);
    fields.Add("vibrationCustomTypesInfo", &VibrationSettings::vibrationCustomTypesInfo);
}

VibrationSettingsInfo VibrationSettings::GetVibrationInfoByType(ObjectType objectType) const {
    return FirstOfType(vibrationSettingsInfo, objectType);
}

VibrationPrecollisionSettingsInfo VibrationSettings::GetVibrationPreCollision(ObjectType objectType) const {
    // Reads its own list, so one object type can have a different start type here than in
    // GetVibrationInfoByType.
    return FirstOfType(preCollisionVibrationInfo, objectType);
}

VibrationType VibrationSettings::GetVibrationInfoByEvent(std::string_view eventName) const {
    // Only the type is handed out. For an unknown event it is whatever a default record holds.
    return LastOfEvent(vibrationPenguinEventsSettingsInfo, eventName).eventVibrationType;
}

VibrationBearEventsSettingsInfo VibrationSettings::GetVibrationBearInfoByEvent(std::string_view eventName) const {
    // Each kind of event has its own list, so the same name can stand in several of them with
    // different settings.
    return LastOfEvent(vibrationBearEventsSettingsInfo, eventName);
}

VibrationGolcarEventsSettingsInfo VibrationSettings::GetVibrationGolfcarInfoByEvent(std::string_view eventName) const {
    return LastOfEvent(vibrationGolfcarEventsSettingsInfo, eventName);
}

VibrationCustomSettingsInfo VibrationSettings::GetVibrationInfoByCustomType(VibrationCustomTypes type) const {
    // Calls EntryIn directly, since the key is not an event name, but keeps the reverse order so
    // that the last entry wins here too. VibrationManager plays the result without checking that
    // the moment was listed, so the defaults of the record decide what an unlisted one does.
    return EntryIn(vibrationCustomTypesInfo.rbegin(), vibrationCustomTypesInfo.rend(),
                   &VibrationCustomSettingsInfo::vibrationCustomType, type);
}

VibrationType VibrationSettings::GetVibrationTypeByCustomType(VibrationCustomTypes type) const {
    // Goes through the full lookup, so both methods agree on which duplicate counts.
    return GetVibrationInfoByCustomType(type).eventVibrationType;
}
