#pragma once

#include <optional>
#include <string>

namespace PathUtils {

constexpr std::string_view WWW_FILE_PREFIX = "file://";
constexpr std::string_view WWW_JAR_PREFIX = "jar:";

// The folder of loose files.
std::string GetDataRoot();
std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extention = {});
std::string GetStreamingAssetsCSV(std::string_view fileName);
std::string GetStreamingAssetsPNG(std::string_view fileName);
std::string GetStreamingAssetsCAF(std::string_view fileName);

std::string AppendPathComponent(std::string_view path, std::string_view component);
std::string AppendPathExtention(std::string_view path, std::string_view extension);
// Unless the path has it already.
std::string AppendWWWFilePrefix(std::string_view path);
std::string AppendWWWJARPrefix(std::string_view path);

// Both give the empty string when there is nothing to remove.
std::string RemoveLastPathComponent(std::string_view path);
std::string RemovePathExtention(std::string_view path);

// Between double quotes, with what a shell would interpret there escaped.
std::string ShellString(std::string_view text);

// The loose file of the install that a path or a "file://" address names; nothing for any other.
std::optional<std::string> InstalledFile(std::string_view path);

// False for an absolute path and for one that climbs with "..".
bool StaysInsideFolder(std::string_view relativePath);

} // namespace PathUtils
