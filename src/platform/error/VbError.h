#pragma once
#include <QString>
#include <cstdint>
#include <exception>
#include <source_location>
#include <string>
#include <system_error>

namespace vl {

// The run-time error numbers the system reacts to.
namespace vberr {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t BadFileNameOrNumber = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t BadFileMode = 54;
inline constexpr int32_t FileAlreadyOpen = 55;
inline constexpr int32_t DeviceIoError = 57;
inline constexpr int32_t FileAlreadyExists = 58;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t InputPastEnd = 62;
inline constexpr int32_t BadFileName = 64;
inline constexpr int32_t TooManyFiles = 67;
inline constexpr int32_t DeviceUnavailable = 68;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t DiskNotReady = 71;
inline constexpr int32_t RenameAcrossDisks = 74;
inline constexpr int32_t PathFileAccessError = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectVariableNotSet = 91;
inline constexpr int32_t ControlArrayElementMissing = 340;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t InvalidPropertyArrayIndex = 381;
inline constexpr int32_t ModalFormFirst = 402;
inline constexpr int32_t InvalidPicture = 481;
inline constexpr int32_t Cancel = 32755;
}  // namespace vberr

// A failure of ours, carried to the procedure's own handler with the place it
// happened: the handler turns it into the last-error fields and a report.
class VbError : public std::exception {
public:
    VbError(int32_t number, QString description,
            std::source_location where = std::source_location::current());

    int32_t number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const QString& source() const noexcept { return source_; }
    void setSource(const QString& s) { source_ = s; }
    // The failing line, as the report shows it.
    int32_t line() const noexcept { return static_cast<int32_t>(where_.line()); }
    const std::source_location& where() const noexcept { return where_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int32_t number_;
    QString description_;
    QString source_;
    std::source_location where_;
    std::string what_;
};

// The run time's description of a number, as a report shows it.
QString vbErrorDescription(int32_t number);

// Maps an operating-system failure to the number the system reacts to.
int32_t vbNumberFromErrno(int err);
int32_t vbNumberFromErrorCode(const std::error_code& ec);

// Throws VbError(number) with the run-time description.
[[noreturn]] void raiseVbError(int32_t number,
                               std::source_location where = std::source_location::current());
[[noreturn]] void raiseVbError(int32_t number, const QString& description,
                               std::source_location where = std::source_location::current());

}  // namespace vl
