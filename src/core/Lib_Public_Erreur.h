#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <source_location>
#include <string_view>
#include <type_traits>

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

// A procedure's identity as its reports name it, "Module:Procedure". A file names its
// module once and each procedure adds its own name:
//     constexpr Module kFrmMain{"Frm_Main"};
//     guard(kFrmMain("Quitter"), [&] { ... });
// The text is only made when something is reported; the names are held as views, so an
// identity is made from literal names or lives no longer than the call it is given to. An
// identity already written out (some name the value at fault, or the caller before a ">")
// is taken as it stands.
class Identity {
public:
    Identity(std::string_view module, std::string_view procedure) noexcept
        : module_(module), procedure_(procedure)
    {
    }
    // A procedure named by a text of its own, under the module.
    Identity(std::string_view module, QString procedure) noexcept
        : module_(module), text_(std::move(procedure))
    {
    }
    Identity(QString text) noexcept : text_(std::move(text)) {}

    QString text() const;

private:
    std::string_view module_;
    std::string_view procedure_;
    QString text_;
};

struct Module {
    std::string_view name;
    Identity operator()(const char* procedure) const noexcept { return {name, std::string_view(procedure)}; }
    Identity operator()(const QString& procedure) const noexcept { return {name, procedure}; }
};

// What the exception being handled says of the failure (called from a handler). A VbError
// gives its number, description, line and source; any other exception is an
// application-defined error (1004; 7 for a failed allocation) placed at the line `where`,
// a std::exception's text as its description.
struct Failure {
    int32_t number;
    QString description;
    int32_t line;
    QString source;
};
Failure currentFailure(std::source_location where = std::source_location::current());

// Called from a handler: fills the last-error fields from the exception being handled
// (currentFailure) and reports it under the identity.
void trapCurrent(const Identity& id, std::source_location where = std::source_location::current());

// Runs one step of a procedure under its identity: a failure is trapped and reported
// (trapCurrent, with the line of the guard's call for an exception that carries none)
// and the caller goes on, with the procedure's neutral result where the step has one.
// Where a procedure goes on after a failure (a loop over items, a sequence of steps),
// each item or step is guarded on its own.
template <class F>
    requires std::is_void_v<std::invoke_result_t<F&>>
void guard(const Identity& id, F&& step, std::source_location where = std::source_location::current())
{
    try {
        std::invoke(step);
    } catch (...) {
        trapCurrent(id, where);
    }
}

template <class F, class R = std::decay_t<std::invoke_result_t<F&>>>
    requires(!std::is_void_v<std::invoke_result_t<F&>>)
R guard(const Identity& id, F&& step, R neutral = R{},
        std::source_location where = std::source_location::current())
{
    try {
        return std::invoke(step);
    } catch (...) {
        trapCurrent(id, where);
    }
    return neutral;
}

// Called from a handler: a failure the system passes over without a report. It leaves
// the last-error fields, the trace and the incidents alone, but is not lost: it goes to
// the program's diagnostic log (category "vl.errors") with the identity and line.
void tolerateCurrent(const Identity& id, std::source_location where = std::source_location::current());

// Runs a step whose failure the system passes over without a report (a focus that cannot
// be given, a best-effort query, a step of the shutdown or of the reporter itself).
template <class F>
    requires std::is_void_v<std::invoke_result_t<F&>>
void tolerate(const Identity& id, F&& step, std::source_location where = std::source_location::current())
{
    try {
        std::invoke(step);
    } catch (...) {
        tolerateCurrent(id, where);
    }
}

template <class F, class R = std::decay_t<std::invoke_result_t<F&>>>
    requires(!std::is_void_v<std::invoke_result_t<F&>>)
R tolerate(const Identity& id, F&& step, R neutral = R{},
           std::source_location where = std::source_location::current())
{
    try {
        return std::invoke(step);
    } catch (...) {
        tolerateCurrent(id, where);
    }
    return neutral;
}

}  // namespace vl::core
