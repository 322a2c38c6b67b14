#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The few registry values the program reads and writes, kept in settings files under
// the run root: R/registry/user.ini (HKEY_CURRENT_USER) and R/registry/machine.ini
// (HKEY_LOCAL_MACHINE). One section per key path (case-insensitive, "\" separated), one
// line per value: "Name=sz:text", "Name=expand_sz:text", "Name=dword:0000002a",
// "Name=hex:01,02"; the key's default value is named "@". Characters that a line cannot
// hold are written as %XX.
//
// The program writes only its user's values: machine values are set up by the seed
// functions (setup tools and tests), and a write to them from the program fails with 70.
// A read never creates anything, neither a file nor a key.
namespace vl::registry {

enum class Root { CurrentUser, LocalMachine };

// The platform's value types the system tells apart.
enum class ValueType : int32_t { String = 1, ExpandString = 2, Binary = 3, Dword = 4 };

// A text value (plain or expandable, returned as stored); nothing when the value is
// missing or holds another type.
std::optional<QString> getString(Root root, const QString& keyPath, const QString& valueName);
// A 32-bit number value; nothing when missing or of another type.
std::optional<int32_t> getDword(Root root, const QString& keyPath, const QString& valueName);
// The type of a value; nothing when it is missing.
std::optional<ValueType> valueType(Root root, const QString& keyPath, const QString& valueName);

// Writes of the current user's values. False on failure; lastError() then tells why
// (70 for the machine root, 5 for an empty key path, 75/76 for a file that cannot be
// written).
bool setString(Root root, const QString& keyPath, const QString& valueName, const QString& value);
bool setDword(Root root, const QString& keyPath, const QString& valueName, int32_t value);
// True when the value is gone afterwards (also when it never existed).
bool deleteValue(Root root, const QString& keyPath, const QString& valueName);

// The VB error number of the last failed write of this thread, 0 after a success.
int32_t lastError();

// Setup and tests: values of either root, of any type.
namespace seed {
bool setString(Root root, const QString& keyPath, const QString& valueName, const QString& value,
               ValueType type = ValueType::String);
bool setDword(Root root, const QString& keyPath, const QString& valueName, int32_t value);
bool setBinary(Root root, const QString& keyPath, const QString& valueName, const QByteArray& bytes);
} // namespace seed

// Host path of a root's file (which may not exist).
QString storeFile(Root root);

} // namespace vl::registry
