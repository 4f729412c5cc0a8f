#include "core/shell/ContentNames.h"

#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace engine;

namespace {

// The running one, or else a new one from its template.
template <class Manager>
Ref<Manager> Woken() {
    const Ref<Manager> running = Manager::InstanceIfExist();
    return running ? running : Instantiate(Resources::Load<Manager>("templates/managers/" + TypeOf<Manager>().Name()));
}

} // namespace

void ContentNames::SetNameTests(ContentCheck& check) {
    check.SetNameTest("text", [texts = Woken<LocalisationManager>()](std::string_view key) {
        return texts->AllTexts().Find(key) != nullptr;
    });
    check.SetNameTest("sounds", [sounds = Woken<SoundManager>()](std::string_view key) {
        MusicCategory category;
        return static_cast<bool>(sounds->SoundConfigByKey(key, category));
    });
}

void ContentNames::RequireKeysOfCode(ContentCheck& check) {
    for (const char* key : LocalizationKeys::All())
        check.RequireName("text", key);
    for (const char* key : AudioKeys::All())
        check.RequireName("sounds", key);
    for (const char* key : ParticleSystemKeys::All())
        check.RequireName("effects", key);
}

void ContentNames::CheckStringTables(ContentCheck& check) {
    for (const std::string& path : Resources::List(Woken<LocalisationManager>()->KeysFile())) {
        const Ref<TextResource> table = Resources::Load<TextResource>(path);
        Location place = table->Origin();
        place.line = 0;
        for (const std::string_view row : Split(table->text, '\n')) {
            ++place.line;
            if (row.find("[@comment]") == row.npos && std::ranges::count(row, ',') > 1)
                check.Fail(place.ToString() + ": a text ends at its first comma; write %tag_comma%");
        }
    }
}
