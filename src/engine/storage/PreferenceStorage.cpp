/*
 * Keeps saved values in memory and counts the saves; when full, it throws before changing either.
 */
#include "engine/storage/PreferenceStorage.h"

#include <stdexcept>

namespace engine {

void MemoryStorage::Save(const PreferenceValues& values) {
    if (isFull)
        throw std::runtime_error("the storage is full");
    saved = values;
    ++saveCount;
}

} // namespace engine
