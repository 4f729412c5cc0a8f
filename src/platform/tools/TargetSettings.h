#pragma once

#include "core/singletons/ScriptableSingleton.h"
#include "engine/host/Application.h"

// What a build is called, and by whom. Its identifier and version are the program's, which the build names once.
class TargetSettings : public ScriptableSingleton<TargetSettings> {
public:
    static void Describe(engine::Fields<TargetSettings>& fields);

    static std::string TargetApplicationIdentifier() { return engine::Application::Identifier(); }
    static const std::string& TargetApplicationName() { return Instance()->applicationName; }
    static const std::string& TargetApplicationCompany() { return Instance()->applicationCompany; }
    static const std::string& TargetProjectID() { return Instance()->projectID; }
    static std::string VersionName() { return engine::Application::Version(); }

private:
    std::string applicationName;
    std::string applicationCompany;
    std::string projectID;
};
