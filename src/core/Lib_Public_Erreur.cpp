#include "core/Lib_Public_Erreur.h"

#include "platform/error/VbError.h"

namespace vl::core {

int32_t PbLErrNumber = 0;
QString PbSErrSource;
QString PbSErrDescription;
int32_t PbLErl = 0;

void trapError(int32_t number, const QString& description, int32_t line, const QString& Identite,
               const QString& source)
{
    PbLErrNumber = number;
    PbSErrSource = source.isEmpty() ? QStringLiteral("Velmora") : source;
    PbSErrDescription = description;
    PbLErl = line;
    TraceErreur(Identite);
}

void trapError(const std::exception& e, const QString& Identite)
{
    if (const auto* vb = dynamic_cast<const vl::VbError*>(&e)) {
        trapError(vb->number(), vb->description(), vb->line(), Identite, vb->source());
        return;
    }
    // 7 for an allocation failure, as the run time reports it; everything else is
    // an application-defined error.
    if (dynamic_cast<const std::bad_alloc*>(&e)) {
        trapError(vl::vberr::OutOfMemory, vl::vbErrorDescription(vl::vberr::OutOfMemory), 0, Identite);
        return;
    }
    trapError(1004, QString::fromLocal8Bit(e.what()), 0, Identite);
}

}  // namespace vl::core

namespace vl::core {

// First version: the reports are kept so that callers can be tested; the framed trace
// entry and the incident list come with the trace log.
QStringList& reportedErrors()
{
    static QStringList reports;
    return reports;
}

void TraceErreur(const QString& Identite)
{
    if (PbLErrNumber == 0)
        return;
    reportedErrors().push_back(QStringLiteral("Err: %1 (%2)  Source:%3:%4")
                                   .arg(PbLErrNumber)
                                   .arg(PbSErrDescription, Identite)
                                   .arg(PbLErl));
}

}  // namespace vl::core
