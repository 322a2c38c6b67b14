#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>

namespace vl::core {

// The values of a new run, as start-up finds them.
struct LibPublicErreurState {
    // The last error of the run, overwritten by every report and never cleared.
    int32_t PbLErrNumber = 0;
    QString PbSErrSource;
    QString PbSErrDescription;
    int32_t PbLErl = 0;
};
extern LibPublicErreurState libPublicErreurState;

inline int32_t& PbLErrNumber = libPublicErreurState.PbLErrNumber;
inline QString& PbSErrSource = libPublicErreurState.PbSErrSource;
inline QString& PbSErrDescription = libPublicErreurState.PbSErrDescription;
inline int32_t& PbLErl = libPublicErreurState.PbLErl;

// Reports the last error under the procedure's identity ("Module:Procedure").
void TraceErreur(const QString& Identite);
// The reports made so far in this run (kept until the trace log takes them).
QStringList& reportedErrors();

// The handler every procedure uses: stores what failed in the four last-error fields,
// in the order the reporter expects, and reports it under the procedure's identity.
// A VbError gives its number, description and failing line; any other exception is
// reported as an application-defined error without a line.
void trapError(const std::exception& e, const QString& Identite);
void trapError(int32_t number, const QString& description, int32_t line, const QString& Identite,
               const QString& source = {});

}  // namespace vl::core
