#include "core/Lib_Public_Erreur.h"

#include "core/Globals.h"
#include "core/Lib_Public_Trace.h"
#include "core/OutilsSysteme.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"

#include <QLoggingCategory>
#include <new>

namespace vl::core {

namespace {

// The number of a failure that is not one of ours: an application-defined error.
constexpr int32_t kErreurApplication = 1004;

Q_LOGGING_CATEGORY(lcErreurs, "vl.errors")

}  // namespace

LibPublicErreurState libPublicErreurState;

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
    trapError(kErreurApplication, QString::fromLocal8Bit(e.what()), 0, Identite);
}

QString Identity::text() const
{
    if (module_.empty())
        return text_;
    const auto texte = [](std::string_view v) {
        return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
    };
    return texte(module_) + QLatin1Char(':') + (procedure_.empty() ? text_ : texte(procedure_));
}

Failure currentFailure(std::source_location where)
{
    const auto ligne = static_cast<int32_t>(where.line());
    if (!std::current_exception())
        return {kErreurApplication, vl::vbErrorDescription(kErreurApplication), ligne, {}};
    try {
        throw;
    } catch (const vl::VbError& e) {
        return {e.number(), e.description(), e.line(), e.source()};
    } catch (const std::bad_alloc&) {
        return {vl::vberr::OutOfMemory, vl::vbErrorDescription(vl::vberr::OutOfMemory), ligne, {}};
    } catch (const std::exception& e) {
        return {kErreurApplication, QString::fromLocal8Bit(e.what()), ligne, {}};
    } catch (...) {
        return {kErreurApplication, vl::vbErrorDescription(kErreurApplication), ligne, {}};
    }
}

void trapCurrent(const Identity& id, std::source_location where)
{
    const Failure f = currentFailure(where);
    trapError(f.number, f.description, f.line, id.text(), f.source);
}

void tolerateCurrent(const Identity& id, std::source_location where)
{
    const Failure f = currentFailure(where);
    qCWarning(lcErreurs).noquote() << QStringLiteral("Passed over: Err: %1 (%2)  Source:%3:%4")
                                          .arg(f.number)
                                          .arg(f.description, id.text())
                                          .arg(f.line);
}

}  // namespace vl::core

namespace vl::core {

// Every report of the run, as written in the trace (callers' tests read them).
QStringList& reportedErrors()
{
    static QStringList reports;
    return reports;
}

namespace {
const vl::reset::Registration kReset("Lib_Public_Erreur", vl::reset::Stage::Values, [] {
    vl::reset::renew(libPublicErreurState);
    reportedErrors().clear();
});
} // namespace

namespace {
constexpr int64_t kBaseErreurUtilisateur = -2147221504;  // 0x80040000
constexpr int32_t kRpcDeconnecte = -2147417848;          // 0x80010108
constexpr Module kLibPublic{"Lib_Public"};
}  // namespace

void TraceErreur(const QString& Identite)
{
    EtatTraceLog& etat = etatTraceLog();
    if (PbBFermetureEnCours || etat.TraceErreurEnCours)
        return;
    etat.TraceErreurEnCours = true;
    // Each step of the reporter is on its own: a failing one is skipped, since reporting
    // it would come back here.
    const Identity soi = kLibPublic("TraceErreur");
    int64_t n = PbLErrNumber;
    QString d = PbSErrDescription;
    bool utilisateur = false;
    tolerate(soi, [&] {
        const int64_t relatif = n - kBaseErreurUtilisateur;
        if (relatif > 0 && relatif < 65535) {
            n = relatif;
            utilisateur = true;
        }
    });
    if (n != 0) {
        QString texte;
        tolerate(soi, [&] {
            if (d.size() > 100)
                d.replace(QLatin1String(". "), QLatin1String("  "));
            texte = QStringLiteral("Err: %1 (%2)").arg(n).arg(d);
        });
        tolerate(soi, [&] {
            if (!Identite.trimmed().isEmpty())
                texte += QStringLiteral("  Source:") + Identite + QLatin1Char(':') + QString::number(PbLErl);
            if (utilisateur && !PbSErrSource.trimmed().isEmpty())
                texte += QStringLiteral(" (Source: ") + PbSErrSource + QLatin1Char(')');
        });
        tolerate(soi, [&] {
            reportedErrors().push_back(texte);
            TraceLogEncadre(-1, -1, -1, texte, QStringLiteral("="), n != vl::vberr::ModalFormFirst);
        });
        if (n == kRpcDeconnecte) {
            tolerate(soi, [&] {
                TraceLog(-1, -1, -1,
                         QStringLiteral("Automation Error |Sub: ") + Identite + QLatin1Char(':')
                             + QString::number(PbLErl),
                         true);
            });
            tolerate(soi, [&] {
                vl::interaction::current().msgBox(
                    QStringLiteral("Automation Error !!!\r\n\r\nSub: ") + Identite + QLatin1Char(':')
                        + QString::number(PbLErl),
                    vl::interaction::vbCritical | vl::interaction::vbOKOnly, outils::captionFrmMain());
            });
        }
    }
    tolerate(soi, [] { vl::clock::doEvents(); });
    etat.TraceErreurEnCours = false;
}

}  // namespace vl::core
