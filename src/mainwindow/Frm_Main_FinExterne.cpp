// Ends asked from outside the window: the system closing the session or signalling the
// program to end, another copy asking this one to quit.
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_Main_Fermeture.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "mainwindow/Lib_Main.h"
#include "platform/interaction/UnattendedInteraction.h"
#include "platform/process/Termination.h"

#include <utility>

namespace vl::mainwindow {

namespace {

using namespace vl::interaction;

// Passes every prompt on to the service in force and remembers the last box, whose text
// says why the quit checks refused.
class Temoin : public Interaction {
public:
    explicit Temoin(Interaction& suivant) : suivant_(suivant) {}

    QString raison() const
    {
        if (dernier_.isEmpty())
            return QStringLiteral("Fermeture refusée.");
        if (!question_)
            return dernier_;
        // The question's own last sentence is left out: the user's answer was no.
        const qsizetype fin = dernier_.lastIndexOf(QStringLiteral("\r\n\r\n"));
        return QStringLiteral("Fermeture refusée par l'utilisateur : ") +
               (fin > 0 ? dernier_.left(fin) : dernier_);
    }

    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        dernier_ = prompt;
        question_ = (style & 7) == vbYesNo || (style & 7) == vbYesNoCancel;
        return suivant_.msgBox(prompt, style, title);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override
    {
        return suivant_.inputBox(prompt, title, defaultText);
    }
    QString openFileName(const FileDialogRequest& r) override { return suivant_.openFileName(r); }
    QStringList openFileNames(const FileDialogRequest& r) override { return suivant_.openFileNames(r); }
    QString saveFileName(const FileDialogRequest& r) override { return suivant_.saveFileName(r); }
    QString folder(const QString& t, const QString& f) override { return suivant_.folder(t, f); }
    std::optional<QColor> color(const QColor& c, const QString& t) override { return suivant_.color(c, t); }
    std::optional<QFont> font(const QFont& f, const QString& t) override { return suivant_.font(f, t); }
    int showModal(QWidget* w, const QString& n) override { return suivant_.showModal(w, n); }
    int popupMenu(QMenu* m, const QPoint& p, const QString& n) override
    {
        return suivant_.popupMenu(m, p, n);
    }
    bool openUrl(const QString& u) override { return suivant_.openUrl(u); }
    bool openInTextEditor(const QString& h) override { return suivant_.openInTextEditor(h); }

private:
    Interaction& suivant_;
    QString dernier_;
    bool question_ = false;
};

} // namespace

void Frm_Main_Fermeture::FinDeSession(const QString& Raison)
{
    // Once: the end under way, or a quit already closing the window, ends the program.
    if (finDeSession_ || PbBFermetureLancee || PbBQuitter)
        return;
    finDeSession_ = true;
    vl::core::TraceLogEncadre(
        -1, -1, -1, QStringLiteral("Application closed by the system (") + Raison + QLatin1Char(')'),
        QStringLiteral("*"), false);
    // The load stops at its next step and comes back here.
    if (!chargementEnCours_)
        terminerSession();
}

void Frm_Main_Fermeture::terminerSession()
{
    if (!IsLoaded()) {
        vl::process::requestTermination(0);
        return;
    }
    // Nobody may be there to answer: a box of the unload (changed options to save) gets
    // the answer that keeps what is stored as it is, and the end does not wait.
    vl::interaction::UnattendedInteraction sansReponse;
    vl::interaction::ScopedInteraction pendant(sansReponse);
    Unload(vl::ui::vbAppWindows);
}

} // namespace vl::mainwindow

namespace vl::mainwindow {

void Frm_Main_Fermeture::DemandeDeFermeture(vl::core::ReponseFermeture Repondre)
{
    // Closing already: granted.
    if (PbBFermetureLancee || PbBQuitter || finDeSession_) {
        Repondre(true, {});
        return;
    }
    if (chargementEnCours_ || !vl::core::PbBFrmMainCharge) {
        Repondre(false, QStringLiteral("Le programme est en cours de démarrage."));
        return;
    }
    // A request whose checks wait for the user's answer is the one that counts.
    if (reponseDemande_) {
        Repondre(false, QStringLiteral("Une autre demande de fermeture attend la réponse de l'utilisateur."));
        return;
    }
    reponseDemande_ = std::move(Repondre);
    demandeExterne_ = true;
    Temoin temoin(vl::interaction::current());
    {
        vl::interaction::ScopedInteraction pendant(temoin);
        vl::core::guard(QStringLiteral("Frm_Main:DemandeDeFermeture"), [this] { Quitter(); });
    }
    demandeExterne_ = false;
    // Still owed: a check refused, told the user why, and this copy stays.
    if (reponseDemande_) {
        const vl::core::ReponseFermeture r = std::exchange(reponseDemande_, nullptr);
        vl::core::TraceLog(-1, -1, -1, QStringLiteral("Request to quit from another copy refused"));
        r(false, temoin.raison());
    }
}

void Frm_Main_Fermeture::accepterDemandeDeFermeture()
{
    if (!reponseDemande_)
        return;
    const vl::core::ReponseFermeture r = std::exchange(reponseDemande_, nullptr);
    vl::core::TraceLogEncadre(-1, -1, -1, QStringLiteral("Application closed at the request of another copy"),
                              QStringLiteral("*"), false);
    r(true, {});
}

} // namespace vl::mainwindow
