#include "core/Lib_Public_Erreur.h"

#include "core/Globals.h"
#include "core/Lib_Public_Trace.h"
#include "core/OutilsSysteme.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"

#include <functional>

namespace vl::core {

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
    trapError(1004, QString::fromLocal8Bit(e.what()), 0, Identite);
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
}  // namespace

void TraceErreur(const QString& Identite)
{
    EtatTraceLog& etat = etatTraceLog();
    if (PbBFermetureEnCours || etat.TraceErreurEnCours)
        return;
    etat.TraceErreurEnCours = true;
    // Each step of the reporter is on its own: a failing one is skipped.
    auto etape = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
        }
    };
    int64_t n = PbLErrNumber;
    QString d = PbSErrDescription;
    bool utilisateur = false;
    etape([&] {
        const int64_t relatif = n - kBaseErreurUtilisateur;
        if (relatif > 0 && relatif < 65535) {
            n = relatif;
            utilisateur = true;
        }
    });
    if (n != 0) {
        QString texte;
        etape([&] {
            if (d.size() > 100)
                d.replace(QLatin1String(". "), QLatin1String("  "));
            texte = QStringLiteral("Err: %1 (%2)").arg(n).arg(d);
        });
        etape([&] {
            if (!Identite.trimmed().isEmpty())
                texte += QStringLiteral("  Source:") + Identite + QLatin1Char(':') + QString::number(PbLErl);
            if (utilisateur && !PbSErrSource.trimmed().isEmpty())
                texte += QStringLiteral(" (Source: ") + PbSErrSource + QLatin1Char(')');
        });
        etape([&] {
            reportedErrors().push_back(texte);
            TraceLogEncadre(-1, -1, -1, texte, QStringLiteral("="), n != vl::vberr::ModalFormFirst);
        });
        if (n == kRpcDeconnecte) {
            etape([&] {
                TraceLog(-1, -1, -1,
                         QStringLiteral("Automation Error |Sub: ") + Identite + QLatin1Char(':')
                             + QString::number(PbLErl),
                         true);
            });
            etape([&] {
                vl::interaction::current().msgBox(
                    QStringLiteral("Automation Error !!!\r\n\r\nSub: ") + Identite + QLatin1Char(':')
                        + QString::number(PbLErl),
                    vl::interaction::vbCritical | vl::interaction::vbOKOnly, outils::captionFrmMain());
            });
        }
    }
    etape([] { vl::clock::doEvents(); });
    etat.TraceErreurEnCours = false;
}

}  // namespace vl::core
