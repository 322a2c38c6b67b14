#include "core/Lib_Public_Messages.h"

#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/OutilsSysteme.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/ui/Form.h"

#include <vector>

namespace vl::core {

namespace {
// The platform's flag that makes a box the foreground window.
constexpr int32_t vbMsgBoxSetForeground = 65536;
} // namespace

void AfficherFrmMsg(int16_t Afficher, const QString& Appelant)
{
    const QString identite = Appelant + QStringLiteral(">Lib_Main:AfficherFrmMsg");
    // The procedure's own handler: 401 and 50003 are traced in its own words, 50003 also
    // ends it; any other failure is reported and the next step runs.
    auto etape = [&](const std::function<void()>& f,
                     std::source_location ou = std::source_location::current()) -> bool {
        try {
            f();
        } catch (const vl::VbError& e) {
            if (e.number() == 401) {
                TraceLog(PbINoBase, -1, -1,
                         QStringLiteral("Err: 401: Impossible d'afficher une feuille non modale lorsqu'une "
                                        "feuille modale est affichée |Sub: ") +
                             identite + QLatin1Char(':') + QString::number(e.line()));
                return true;
            }
            if (e.number() == 50003) {
                TraceLog(PbINoBase, -1, -1,
                         QStringLiteral("Err: 50003: Erreur inattendue |Sub: ") + identite +
                             QLatin1Char(':') + QString::number(e.line()));
                vl::interaction::current().msgBox(
                    QStringLiteral("Erreur inattendue: Probablement un problème de mémoire.\r\n\r\n"
                                   "Veuillez quitter et relancer l'application."),
                    vl::interaction::vbCritical | vl::interaction::vbOKOnly | vbMsgBoxSetForeground,
                    outils::captionFrmMain());
                return false;
            }
            trapCurrent(identite, ou);
        } catch (...) {
            trapCurrent(identite, ou);
        }
        return true;
    };

    if (Afficher == -1) {
        if (PbBFrmMsgCharge)
            return;
        if (!etape([] { FrmMsg::instance().Load(); }))
            return;
        if (!etape([] { FrmMsg::instance().Show(vl::ui::vbModeless); }))
            return;
        etape([] { vl::clock::doEvents(); });
    } else {
        if (PbBUtilitaireEnCours || !PbBFrmMsgCharge)
            return;
        etape([] { FrmMsg::instance().Unload(); });
    }
}

int32_t Question(const QString& Message, int32_t Boutons, const QString& Titre)
{
    try {
        return vl::interaction::current().msgBox(Message.trimmed(), Boutons + vbMsgBoxSetForeground,
                                                 Titre.trimmed());
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:Question"));
    }
    return 0;
}

void AfficherAuDessus(vl::ui::Form& Feuille, int16_t AuDessus)
{
    try {
        if (AuDessus != -1 && AuDessus != 0)
            return;
        const bool dessus = AuDessus == -1;
        // Changing a window's flags hides it: show it again where it was.
        const bool visible = Feuille.isVisible();
        Feuille.setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
        if (visible)
            Feuille.show();
        Feuille.setTag(dessus ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:AfficherAuDessus"));
    }
}

void AfficherMessageBoxOuInputBox(int16_t Avant)
{
    try {
        // A copy: raising or lowering a window must not disturb the walk.
        const std::vector<vl::ui::Form*> feuilles = vl::ui::Forms::loaded();
        for (auto it = feuilles.rbegin(); it != feuilles.rend(); ++it) {
            vl::ui::Form& f = **it;
            if (Avant == -1) {
                if (f.Tag() == QLatin1String("1") && f.isVisible()) {
                    AfficherAuDessus(f, 0);
                    f.setTag(QStringLiteral("-1"));
                }
            } else if (f.Tag() == QLatin1String("-1")) {
                AfficherAuDessus(f, -1);
            }
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:AfficherMessageBoxOuInputBox"));
    }
}

} // namespace vl::core
