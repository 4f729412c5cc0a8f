#pragma once

#include "engine/assets/Resources.h"

#include <optional>

namespace engine {

// A baked sound. It holds no samples: a device streams them from the file.
// One written as data, with only a "duration", is that much silence.
class AudioClip : public Resource {
public:
    static void Describe(Fields<AudioClip>& fields);
    // Hears the whole file: it must not be silent, nor reach full scale anywhere.
    void Validate(ContentCheck& check) const override;
    // The loader of ".ogg" resources. The file is not opened until the clip is used.
    static Ref<Resource> FromFile(const std::string& file);

    // In seconds; 0, with an error logged, when the file is damaged.
    float Duration() const;
    const std::string& File() const { return file; }

private:
    std::string file;
    mutable std::optional<float> duration;
};

} // namespace engine
