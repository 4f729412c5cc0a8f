#pragma once

#include <map>
#include <string>

// The identifier map: the loose file "guids", which gives the project path of every asset (the engine's
// IdentifierMap reads it). It is read once a run.
namespace GUIDMapper {

using Map = std::map<std::string, std::string, std::less<>>;

// Reads the map now, rather than at the first look-up.
void RuntimeInitialize();
// Empty for an identifier that the map lacks.
std::string GUIDToAssetPath(std::string_view guid);

// Identifier to path. A path that leads out of the content is refused.
Map Parse(std::string_view text);

} // namespace GUIDMapper
