/*
 * One flag for each world decides the answer, so Open must run before Pass.
 */
#include "platform/bridge/ConsentGate.h"

#include "engine/host/Application.h"

using namespace engine;

bool ConsentGate::Pass() {
    if (*isConsentSpecified)
        return true;
    LogError("You should call SetUserConsent method before Initialize!");
    Application::Quit();
    return false;
}
