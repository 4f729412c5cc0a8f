/*
 * Builds and takes apart paths as plain text, and decides whether a path belongs to the folder of
 * loose files. The builders only join strings and don't ask whether the file exists.
 */
#include "core/assets/PathUtils.h"

#include "core/utility/ArrayExtention.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"

#include <fmt/core.h>

using namespace engine;

namespace PathUtils {
namespace {

std::string WithPrefix(std::string_view path, std::string_view prefix) {
    return path.find(prefix) == path.npos ? fmt::format("{}{}", prefix, path) : std::string(path);
}

} // namespace

std::string GetDataRoot() {
    return Resources::StreamingFolder();
}

std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extention) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extention.empty() ? path : AppendPathExtention(path, extention);
}

std::string GetStreamingAssetsCSV(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, "csv");
}

std::string GetStreamingAssetsPNG(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, "png");
}

std::string GetStreamingAssetsCAF(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, "caf");
}

std::string AppendPathComponent(std::string_view path, std::string_view component) {
    return fmt::format("{}/{}", path, component);
}

std::string AppendPathExtention(std::string_view path, std::string_view extension) {
    return fmt::format("{}.{}", path, extension);
}

std::string AppendWWWFilePrefix(std::string_view path) {
    return WithPrefix(path, WWW_FILE_PREFIX);
}

std::string AppendWWWJARPrefix(std::string_view path) {
    return WithPrefix(path, WWW_JAR_PREFIX);
}

std::string RemoveLastPathComponent(std::string_view path) {
    return std::string(BeforeLast(path, '/'));
}

std::string RemovePathExtention(std::string_view path) {
    return std::string(BeforeLast(path, '.'));
}

// Puts a backslash before a double quote, dollar sign, backquote or backslash, so a$b becomes
// "a\$b" with the quotes included.
std::string ShellString(std::string_view text) {
    constexpr std::string_view SPECIAL = R"("$`\)";
    std::string quoted = "\"";
    for (const char c : text) {
        if (SPECIAL.find(c) != SPECIAL.npos)
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::optional<std::string> InstalledFile(std::string_view path) {
    for (const std::string_view prefix : {WWW_JAR_PREFIX, WWW_FILE_PREFIX})
        if (path.starts_with(prefix))
            path.remove_prefix(prefix.size());
    // The closing slash keeps out a sibling folder whose name begins alike: with the root "/data",
    // "/database/a" doesn't match.
    const std::string root = GetDataRoot() + '/';
    if (!path.starts_with(root) || !StaysInsideFolder(path.substr(root.size())))
        return std::nullopt;
    return std::string(path);
}

bool StaysInsideFolder(std::string_view relativePath) {
    // Compares whole components, so "a..b" passes while "a/../b" is refused, although it would end
    // up inside.
    return !relativePath.starts_with('/') && !ArrayExtention::ArrayContains(Split(relativePath, '/'), "..");
}

} // namespace PathUtils
