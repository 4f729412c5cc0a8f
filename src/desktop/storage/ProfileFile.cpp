#include "desktop/storage/ProfileFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>

using namespace engine;
namespace fs = std::filesystem;

namespace desktop {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Closing it rolls back whatever was not committed.
class Database {
public:
    Database(const std::string& path, int flags, std::chrono::milliseconds patience) {
        sqlite3* opened = nullptr;
        errno = 0; // for Cause
        const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(result);
        sqlite3_busy_timeout(connection.get(), static_cast<int>(patience.count()));
    }

    void Execute(const char* sql) {
        errno = 0;
        Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        errno = 0;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool IsReadOnly() const { return sqlite3_db_readonly(connection.get(), "main") == 1; }

    // True when it has come to a row.
    bool Step(const Statement& statement) {
        errno = 0;
        return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
    }

private:
    int Check(int result) const {
        switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: // our statements are fixed, so it is the schema that is wrong
            throw DamagedFileError(sqlite3_errmsg(connection.get()));
        case SQLITE_READONLY:
            if (sqlite3_extended_errcode(connection.get()) == SQLITE_READONLY_ROLLBACK)
                throw FileAccessError("a write to it was cut short, and it may not be written to undo that",
                                      std::errc::permission_denied);
            [[fallthrough]];
        default: throw FileAccessError(sqlite3_errmsg(connection.get()), Cause(result));
        }
    }

    std::errc Cause(int result) const {
        switch (result & 0xFF) {
        case SQLITE_FULL: return std::errc::no_space_on_device;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return std::errc::permission_denied;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return std::errc::device_or_resource_busy;
        default: {
            int systemError = connection ? sqlite3_system_errno(connection.get()) : 0;
            // SQLite keeps no error of the system's for a write that fails as it commits. One past the size limit on
            // files (ulimit -f) or the quota is still in errno then: only a write that fails sets either, and each of
            // the calls here starts with none.
            if (systemError == 0 && (errno == EFBIG || errno == EDQUOT))
                systemError = errno;
            return systemError != 0 ? static_cast<std::errc>(systemError) : std::errc::io_error;
        }
        }
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

// FNV-1a. SQLite checks how a file is built, but would not notice a changed digit.
std::int64_t Checksum(const std::string& section, const std::string& key, const PreferenceValue& value) {
    std::string bytes = section + '\0' + key + '\0' + std::to_string(value.index());
    if (const int* number = std::get_if<int>(&value))
        bytes += std::to_string(*number);
    else if (const float* real = std::get_if<float>(&value))
        bytes += *real == 0 || std::isnan(*real) ? "" : std::to_string(std::bit_cast<std::uint32_t>(*real));
    else
        bytes += std::get<std::string>(value);

    std::uint32_t hash = 2166136261U;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 16777619U;
    return hash;
}

std::string ColumnText(const Statement& row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))) : "";
}

PreferenceValue ColumnValue(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN(); // which is how SQLite keeps one
    default: return ColumnText(row, column);
    }
}

void Bind(const Statement& statement, int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, float value) {
    sqlite3_bind_double(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void ReplaceRows(const std::string& path, const ProfileContents& contents, std::chrono::milliseconds patience) {
    Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, patience);
    database.Execute("BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences (section, key, value, checksum, UNIQUE (section, key));"
                     "DELETE FROM preferences");
    const Statement insert = database.Prepare("INSERT INTO preferences VALUES (?, ?, ?, ?)");
    for (const auto& [section, values] : contents)
        for (const auto& [key, value] : values) {
            Bind(insert, 1, section);
            Bind(insert, 2, key);
            std::visit([&](const auto& held) { Bind(insert, 3, held); }, value);
            sqlite3_bind_int64(insert.get(), 4, Checksum(section, key, value));
            database.Step(insert);
            sqlite3_reset(insert.get());
        }
    database.Execute("COMMIT");
}

} // namespace

ProfileContents ReadProfileFile(const std::string& path, std::chrono::milliseconds patience) {
    Database database(path, SQLITE_OPEN_READWRITE, patience); // falls back to reading only
    const Statement check = database.Prepare("PRAGMA integrity_check(1)");
    if (!database.Step(check) || ColumnText(check, 0) != "ok")
        throw DamagedFileError("the database is malformed");
    if (database.IsReadOnly() && access(path.c_str(), W_OK) == 0)
        throw DamagedFileError("its header forbids writing"); // no save would ever succeed

    ProfileContents contents;
    const Statement row = database.Prepare("SELECT section, key, value, checksum FROM preferences");
    while (database.Step(row)) {
        const std::string section = ColumnText(row, 0);
        const std::string key = ColumnText(row, 1);
        const PreferenceValue value = ColumnValue(row, 2);
        if (sqlite3_column_int64(row.get(), 3) != Checksum(section, key, value))
            throw DamagedFileError("a value does not match its checksum");
        contents[section][key] = value;
    }
    return contents;
}

void WriteProfileFile(const std::string& path, const ProfileContents& contents, std::chrono::milliseconds patience) {
    if (fs::exists(path)) {
        if (access(path.c_str(), W_OK) == 0)
            return ReplaceRows(path, contents, patience);
        // A file that may not be written, as one copied back from a read-only backup, is replaced whole, as a new one
        // would be. Read first: a damaged file is its caller's to set aside, never to vanish unseen.
        ReadProfileFile(path, patience);
    }
    const std::string draft = path + ".new";
    // A journal without its database would be played back into the new one.
    for (const std::string& leftover : {draft, draft + "-journal", path + "-journal"})
        fs::remove(leftover);
    ReplaceRows(draft, contents, patience);
    fs::rename(draft, path);
}

} // namespace desktop
