#pragma once

#include "sound/Audio.h"

#include <filesystem>
#include <string>

namespace bake {

// Writes Ogg Vorbis with `stamp` as its comment. The file appears whole or not at all.
void WriteOgg(const std::filesystem::path& file, const Audio& audio, bool isStereo, const std::string& stamp);

// False also for a file that is missing or damaged.
bool HasStamp(const std::filesystem::path& file, const std::string& stamp);

} // namespace bake
