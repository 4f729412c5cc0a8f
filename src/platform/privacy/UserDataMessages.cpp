/*
 * Ties each member of the user-data records to its JSON key, for JsonConvert to write the messages
 * and read the answers of UserDataClient. The keys are spelled apart from the members, so a key
 * must change only together with the service.
 */
#include "platform/privacy/UserDataMessages.h"

#include "engine/data/Fields.h"

using namespace engine;

void AcceptMessage::Describe(Fields<AcceptMessage>& fields) {
    fields.Add("appId", &AcceptMessage::appId);
    fields.Add("idfa", &AcceptMessage::idfa);
    fields.Add("idfv", &AcceptMessage::idfv);
    fields.Add("osType", &AcceptMessage::osType);
    fields.Add("targeting", &AcceptMessage::targeting);
}

// UserDataClient accepts the registration on the id alone.
void AcceptResponseMessage::Describe(Fields<AcceptResponseMessage>& fields) {
    fields.Add("appId", &AcceptResponseMessage::appId);
    fields.Add("id", &AcceptResponseMessage::id);
    fields.Add("idfv", &AcceptResponseMessage::idfv);
    fields.Add("status", &AcceptResponseMessage::status);
    fields.Add("targeting", &AcceptResponseMessage::targeting);
}

void CheckUserStateResponseMessage::Describe(Fields<CheckUserStateResponseMessage>& fields) {
    // Optional, so that an answer without it differs from one that says false.
    fields.Add("targeting", &CheckUserStateResponseMessage::targeting);
    fields.Add("userStatus", &CheckUserStateResponseMessage::userStatus);
}

void AddIDFAMessage::Describe(Fields<AddIDFAMessage>& fields) {
    fields.Add("appId", &AddIDFAMessage::appId);
    fields.Add("idfa", &AddIDFAMessage::idfa);
    fields.Add("userId", &AddIDFAMessage::userId);
}

// Carries no appId of its own; the request's basic authentication names the app.
void AddFirebaseIdMessage::Describe(Fields<AddFirebaseIdMessage>& fields) {
    fields.Add("firebaseId", &AddFirebaseIdMessage::firebaseId);
    fields.Add("userId", &AddFirebaseIdMessage::userId);
}
