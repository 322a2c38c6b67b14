#include "mainwindow/Frm_MainBis_CiblesUDP.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Conversion.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::mainwindow {

CiblesUDPState ciblesUDPState;

namespace {
const vl::reset::Registration kReset("Frm_MainBis_CiblesUDP", vl::reset::Stage::Values,
                                     [] { resetCiblesUDP(); });

std::array<CibleUDP, kNbCiblesUDP> ciblesInitiales()
{
    std::array<CibleUDP, kNbCiblesUDP> c;
    for (int i = 0; i < kNbCiblesUDP; ++i) {
        c[static_cast<size_t>(i)].Port = QString::number(i < 4 ? 96 + i : 99);
        c[static_cast<size_t>(i)].PortB = QString::number(i < 4 ? 100 + i : 103);
        c[static_cast<size_t>(i)].PortC = QStringLiteral("100");
        c[static_cast<size_t>(i)].PortD = QStringLiteral("100");
    }
    return c;
}

QString source(int32_t ligne)
{
    return QStringLiteral("FrmSetup:SendMessageUDP:") + QString::number(ligne);
}

} // namespace

std::array<CibleUDP, kNbCiblesUDP>& CiblesUDP()
{
    static std::array<CibleUDP, kNbCiblesUDP> cibles = ciblesInitiales();
    return cibles;
}

void MAJCibleUDP()
{
    PbBCibleUDP = false;
    for (const CibleUDP& c : CiblesUDP())
        if (!c.Adresse.trimmed().isEmpty())
            PbBCibleUDP = true;
}

void setAdresseCibleUDP(int NoAdresse, const QString& Adresse)
{
    if (NoAdresse < 0 || NoAdresse >= kNbCiblesUDP)
        return;
    CiblesUDP()[static_cast<size_t>(NoAdresse)].Adresse = Adresse;
    MAJCibleUDP();
}

void SendMessageUDP(int16_t NoAdresse, const QString& Chaine, const QString& SubAppelant)
{
    using vl::core::TraceLog;
    const QString identite = QStringLiteral("FrmSetup:SendMessageUDP");
    try {
        if (NoAdresse < 0 || NoAdresse >= kNbCiblesUDP)
            vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
        const CibleUDP& cible = CiblesUDP()[static_cast<size_t>(NoAdresse)];
        const QString adresse = cible.Adresse;
        int essais = 0;
        bool premier = true;
        for (const QString* texte : {&cible.Port, &cible.PortB, &cible.PortC, &cible.PortD}) {
            const double valeur = vl::core::vbVal(*texte);
            if (valeur <= 0)
                continue;
            const int32_t port = static_cast<int32_t>(valeur);
            for (;;) {
                try {
                    Frm_MainBis_Evenements::instance().envoiDatagramme(0, adresse, port, Chaine);
                    QString ligne = QStringLiteral("UDP: Send: ") + Chaine + QStringLiteral(" |Address:") +
                                    adresse + QLatin1Char(':') + QString::number(port);
                    if (premier)
                        ligne += QStringLiteral(" |Sub: ") + SubAppelant;
                    premier = false;
                    TraceLog(-1, -1, -1, ligne);
                    break;
                } catch (const vl::VbError& e) {
                    if (e.number() == 126) {
                        if (++essais <= 3) {
                            TraceLog(-1, -1, -1,
                                     QStringLiteral("Err: 126: Try # ") + QString::number(essais) +
                                         QStringLiteral("/3 |Waiting... |Source: ") + source(e.line()));
                            vl::core::WaitOnDuration(1000);
                            continue;
                        }
                        TraceLog(-1, -1, -1,
                                 QStringLiteral("Err: 126: Too many tries: Send data canceled |Source: ") +
                                     source(e.line()));
                    } else if (e.number() == 183) {
                        TraceLog(-1, -1, -1, QStringLiteral("Err: 183 |Source: ") + source(e.line()));
                    } else if (e.number() == 10014) {
                        TraceLog(-1, -1, -1,
                                 QStringLiteral("Err: 10014: Invalid argument/Bad address |Source:") +
                                     source(e.line()));
                    } else if (e.number() == 10065) {
                        TraceLog(-1, -1, -1,
                                 QStringLiteral("Err: 10065: The server is unreachable |Source:") +
                                     source(e.line()));
                    } else {
                        vl::core::trapError(e, identite);
                    }
                    break;
                }
            }
            // Let the receiver breathe between two ports of the same target.
            vl::clock::waitYielding(24);
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite);
    }
}

void resetCiblesUDP()
{
    CiblesUDP() = ciblesInitiales();
    vl::reset::renew(ciblesUDPState);
}

} // namespace vl::mainwindow
