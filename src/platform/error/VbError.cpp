#include "platform/error/VbError.h"

#include <cerrno>

namespace vl {

VbError::VbError(int32_t number, QString description, std::source_location where)
    : number_(number), description_(std::move(description)), where_(where)
{
    if (description_.isEmpty())
        description_ = vbErrorDescription(number_);
    what_ = QStringLiteral("Err %1 (%2)").arg(number_).arg(description_).toStdString();
}

QString vbErrorDescription(int32_t number)
{
    switch (number) {
    case vberr::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case vberr::Overflow: return QStringLiteral("Overflow");
    case vberr::OutOfMemory: return QStringLiteral("Out of memory");
    case vberr::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case vberr::TypeMismatch: return QStringLiteral("Type mismatch");
    case vberr::BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case vberr::FileNotFound: return QStringLiteral("File not found");
    case vberr::BadFileMode: return QStringLiteral("Bad file mode");
    case vberr::FileAlreadyOpen: return QStringLiteral("File already open");
    case vberr::DeviceIoError: return QStringLiteral("Device I/O error");
    case vberr::FileAlreadyExists: return QStringLiteral("File already exists");
    case vberr::DiskFull: return QStringLiteral("Disk full");
    case vberr::InputPastEnd: return QStringLiteral("Input past end of file");
    case vberr::BadFileName: return QStringLiteral("Bad file name");
    case vberr::TooManyFiles: return QStringLiteral("Too many files");
    case vberr::DeviceUnavailable: return QStringLiteral("Device unavailable");
    case vberr::PermissionDenied: return QStringLiteral("Permission denied");
    case vberr::DiskNotReady: return QStringLiteral("Disk not ready");
    case vberr::RenameAcrossDisks: return QStringLiteral("Can't rename with different drive");
    case vberr::PathFileAccessError: return QStringLiteral("Path/File access error");
    case vberr::PathNotFound: return QStringLiteral("Path not found");
    case vberr::ObjectVariableNotSet:
        return QStringLiteral("Object variable or With block variable not set");
    case vberr::ControlArrayElementMissing:
        return QStringLiteral("Control array element does not exist");
    case vberr::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case vberr::InvalidPropertyArrayIndex: return QStringLiteral("Invalid property array index");
    case vberr::ModalFormFirst:
        return QStringLiteral("Must close or hide topmost modal form first");
    case vberr::InvalidPicture: return QStringLiteral("Invalid picture");
    case vberr::Cancel: return QStringLiteral("Cancel was selected");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

int32_t vbNumberFromErrno(int err)
{
    switch (err) {
    case ENOENT: return vberr::FileNotFound;
    case ENOTDIR: return vberr::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return vberr::PermissionDenied;
    case EBUSY:
    case ETXTBSY: return vberr::FileAlreadyOpen;
    case EEXIST: return vberr::FileAlreadyExists;
    case ENOSPC:
    case EDQUOT: return vberr::DiskFull;
    case EXDEV: return vberr::RenameAcrossDisks;
    case EMFILE:
    case ENFILE: return vberr::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL: return vberr::BadFileName;
    case EIO: return vberr::DeviceIoError;
    case ENODEV:
    case ENXIO: return vberr::DeviceUnavailable;
    case EISDIR: return vberr::PathFileAccessError;
    case ENOMEM: return vberr::OutOfMemory;
    default: return vberr::PathFileAccessError;
    }
}

int32_t vbNumberFromErrorCode(const std::error_code& ec)
{
    if (!ec)
        return 0;
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return vbNumberFromErrno(ec.value());
    return vberr::PathFileAccessError;
}

void raiseVbError(int32_t number, std::source_location where)
{
    throw VbError(number, vbErrorDescription(number), where);
}

void raiseVbError(int32_t number, const QString& description, std::source_location where)
{
    throw VbError(number, description, where);
}

}  // namespace vl
