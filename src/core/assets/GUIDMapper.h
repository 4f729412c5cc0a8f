#pragma once

#include <map>
#include <string>

// The identifier map: the loose file "guids", which gives the project path of every asset. It is read once a run.
namespace GUIDMapper {

using Map = std::map<std::string, std::string, std::less<>>;

constexpr std::size_t GUID_LENGTH = 32;

// Reads the map now, rather than at the first look-up.
void RuntimeInitialize();
// Empty for an identifier that the map lacks.
std::string GUIDToAssetPath(std::string_view guid);

// Each line is an identifier and, straight after it, a path. One that leads out of the content is refused.
Map Parse(std::string_view text);

} // namespace GUIDMapper
