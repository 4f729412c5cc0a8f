#pragma once

#include "core/singletons/ScriptableSingleton.h"

// What a build is called, and by whom.
class TargetSettings : public ScriptableSingleton<TargetSettings> {
public:
    static void Describe(engine::Fields<TargetSettings>& fields);

    static const std::string& TargetApplicationIdentifier() { return Instance()->applicationIdentifier; }
    static const std::string& TargetApplicationName() { return Instance()->applicationName; }
    static const std::string& TargetApplicationCompany() { return Instance()->applicationCompany; }
    static const std::string& TargetProjectID() { return Instance()->projectID; }
    static const std::string& VersionName() { return Instance()->versionName; }

private:
    std::string applicationIdentifier;
    std::string applicationName;
    std::string applicationCompany;
    std::string projectID;
    std::string versionName = "1.0";
};
