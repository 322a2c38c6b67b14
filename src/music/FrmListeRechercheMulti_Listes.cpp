// Searches kept under a name: one "LISTE" record of the station's coded-list file per search,
// its data block holding the answer mode, the nine nature ticks and the rules.
#include "music/FrmListeRechercheMulti.h"

#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "platform/interaction/Interaction.h"

namespace vl::music {

using vl::core::guard;
using vl::core::Identity;
using vl::core::Module;

namespace {

const Module kFrm{"FrmListeRecherche"};
constexpr int16_t kFichierCodes = 21;
const QString kListe = QStringLiteral("LISTE");
constexpr int kCodeMax = 99999;
constexpr int kRegle = 64;

QString chiffres(int valeur, int largeur)
{
    return vl::core::N2S(valeur, static_cast<int16_t>(largeur), 0, QStringLiteral("0"));
}

QString calibre(const QString& texte, int largeur)
{
    QString blanc = QStringLiteral(" ");
    return vl::core::Calibre(texte, blanc, largeur);
}

} // namespace

void FrmListeRechercheMulti::CommandNew_Click()
{
    guard(kFrm("CommandNew_Click"), [&] { LabelCodeListe.setCaption(QString()); });
}

void FrmListeRechercheMulti::CommandSave_Click()
{
    const Identity id = kFrm("CommandSave_Click");
    const QString appelant = id.text();
    QString code;
    guard(id, [&] { code = LabelCodeListe.Caption().trimmed(); });
    if (code.isEmpty()) {
        // The highest code kept so far, by key 0 (kind and code) of the station's file.
        int dernier = 0;
        guard(id, [&] {
            vl::core::KeyRangeWalk parcours(NoBase, NoStation, kFichierCodes, 0, appelant);
            parcours.setPrefixe(kListe, 10);
            parcours.parcourir([&](const QString& cle) {
                dernier = std::max(dernier, vl::core::vbValLong(cle.mid(5, 5)));
                return true;
            });
        });
        if (dernier >= kCodeMax) {
            // The code would not fit its five digits: nothing is written.
            guard(id, [&] {
                namespace ia = vl::interaction;
                ia::current().msgBox(QStringLiteral("Le nombre maximum de listes enregistrées est atteint: "
                                                    "la liste n'est pas enregistrée."),
                                     ia::vbOKOnly | ia::vbExclamation,
                                     vl::mainwindow::Frm_Main::instance().Caption());
            });
            return;
        }
        code = chiffres(dernier + 1, 5);
    }
    guard(id, [&] { ecrireListe(code, appelant); });
}

bool FrmListeRechercheMulti::ecrireListe(const QString& Code, const QString& Appelant)
{
    QString bloc = chiffres(ComboReponses.ListIndex() < 0 ? 0 : ComboReponses.ListIndex(), 2);
    for (int i = 0; i < 9; ++i)
        bloc += CheckNature(i).Value() == vl::ui::vbChecked ? QLatin1Char('1') : QLatin1Char('0');
    bloc += chiffres(NbRegles, 2);
    for (int r = 0; r < NbRegles; ++r) {
        const vl::ui::ComboBox& c = ComboCritere(r);
        const vl::ui::ComboBox& o = ComboOperation(r);
        bloc += chiffres(c.ListIndex() < 0 ? 0 : c.ItemData(c.ListIndex()), 2);
        bloc += chiffres(o.ListIndex() < 0 ? 0 : o.ItemData(o.ListIndex()), 2);
        bloc += calibre(TexteValeur(r).Text(), 30);
        bloc += calibre(TexteValeurSup(r).Text(), 30);
    }
    const QString code = calibre(Code, 5);
    QString cle = kListe + code;
    vl::core::BTRieve(NoBase, 5, cle, 0, kFichierCodes, NoStation, Appelant);
    const bool existe = vl::core::PbIStatus == 0;
    vl::core::RecordCode& r = vl::core::Current<kFichierCodes>();
    r.kind() = kListe;
    r.code() = code;
    r.label() = TexteNomListe.Text();
    r.dataBlock() = bloc;
    // A kept search is changed in place: one write, never a moment without it.
    cle = existe ? kListe + code : QString(10, QLatin1Char(' '));
    vl::core::BTRieve(NoBase, existe ? 3 : 2, cle, 0, kFichierCodes, NoStation, Appelant);
    if (vl::core::PbIStatus != 0) {
        vl::core::ErreurBTrieve(NoBase, kFichierCodes, cle, Appelant, false, false);
        return false;
    }
    return true;
}

void FrmListeRechercheMulti::CommandDelete_Click()
{
    const Identity id = kFrm("CommandDelete_Click");
    const QString appelant = id.text();
    guard(id, [&] {
        const QString code = LabelCodeListe.Caption().trimmed();
        if (code.isEmpty())
            return;
        namespace ia = vl::interaction;
        if (ia::current().msgBox(QStringLiteral("Voulez-vous supprimer cette liste ?"),
                                 ia::vbYesNo | ia::vbQuestion,
                                 vl::mainwindow::Frm_Main::instance().Caption()) != ia::vbYes)
            return;
        QString cle = kListe + calibre(code, 5);
        vl::core::BTRieve(NoBase, 5, cle, 0, kFichierCodes, NoStation, appelant);
        if (vl::core::PbIStatus != 0)
            return;
        vl::core::BTRieve(NoBase, 4, cle, 0, kFichierCodes, NoStation, appelant);
        if (vl::core::PbIStatus != 0)
            vl::core::ErreurBTrieve(NoBase, kFichierCodes, cle, appelant, false, false);
    });
}

void FrmListeRechercheMulti::LabelCodeListe_Change()
{
    const Identity id = kFrm("LabelCodeListe_Change");
    const QString appelant = id.text();
    QString code;
    guard(id, [&] { code = LabelCodeListe.Caption().trimmed(); });
    if (code.isEmpty()) {
        guard(id, [&] {
            TexteNomListe.setText(QStringLiteral("Liste"));
            ComboReponses.setListIndex(0);
        });
        NbRegles = 1;
        InitCritere(0);
        guard(id, [&] {
            TexteValeur(0).setText(QString());
            TexteValeurSup(0).setText(QString());
        });
        AjusterHauteur();
        return;
    }
    guard(id, [&] {
        QString cle = kListe + calibre(code, 5);
        vl::core::BTRieve(NoBase, 5, cle, 0, kFichierCodes, NoStation, appelant);
        if (vl::core::PbIStatus != 0)
            return;
        const vl::core::RecordCode& r = vl::core::Current<kFichierCodes>();
        const QString label = r.label().trimmed();
        const QString bloc = r.dataBlock();
        TexteNomListe.setText(label);
        const int mode = vl::core::vbValLong(bloc.mid(0, 2));
        if (mode >= 0 && mode < ComboReponses.ListCount())
            ComboReponses.setListIndex(mode);
        for (int i = 0; i < 9; ++i)
            CheckNature(i).setValue(bloc.mid(2 + i, 1) == QLatin1String("1") ? vl::ui::vbChecked
                                                                             : vl::ui::vbUnchecked);
        // A stored count outside 1 to 10 cannot be a search of this window.
        const int nb = std::clamp(vl::core::vbValLong(bloc.mid(11, 2)), 1, 10);
        NbRegles = static_cast<int16_t>(nb);
        for (int n = 1; n <= nb; ++n) {
            const int row = n - 1;
            const QString regle = bloc.mid(13 + kRegle * (n - 1), kRegle);
            const int critere = vl::core::vbValLong(regle.mid(0, 2));
            const int operation = vl::core::vbValLong(regle.mid(2, 2));
            guard(id, [&] {
                vl::ui::ComboBox& c = ComboCritere(row);
                if (c.ListCount() == 0)
                    InitCritere(static_cast<int16_t>(row));
                for (int i = 0; i < c.ListCount(); ++i)
                    if (c.ItemData(i) == critere) {
                        c.setListIndex(i);
                        break;
                    }
            });
            guard(id, [&] {
                vl::ui::ComboBox& o = ComboOperation(row);
                for (int i = 0; i < o.ListCount(); ++i)
                    if (o.ItemData(i) == operation) {
                        o.setListIndex(i);
                        break;
                    }
            });
            guard(id, [&] {
                TexteValeur(row).setText(regle.mid(4, 30).trimmed());
                TexteValeurSup(row).setText(regle.mid(34, 30).trimmed());
            });
        }
    });
    AjusterHauteur();
}

} // namespace vl::music
