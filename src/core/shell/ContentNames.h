#pragma once

namespace engine {
class ContentCheck;
}

// What a content check needs to know of the names that the game looks things up by.
namespace ContentNames {

// A "text" is a key of the default string table, and one of the "sounds" a key that the SoundManager plays.
void SetNameTests(engine::ContentCheck& check);
// Every text, sound and effect that code names must be in the content.
void RequireKeysOfCode(engine::ContentCheck& check);
// No text is cut short by a comma of its own.
void CheckStringTables(engine::ContentCheck& check);

} // namespace ContentNames
