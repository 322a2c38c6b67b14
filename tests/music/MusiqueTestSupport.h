#pragma once
#include "core/FrmMsg.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur.h"
#include "music/Lib_Equivalence.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "support/Bibliotheque.h"

#include <functional>
#include <tuple>
#include <vector>

namespace vl::test {

// A selection of a row of a music list, as the song search asks for it.
using DemandeSelection = std::tuple<int, int, int, bool, bool>;

// The fixture library opened with the song grid laid out, the equivalences loaded, and the
// row selection recorded instead of done.
class Musique : public Bibliotheque {
protected:
    void SetUp() override
    {
        Bibliotheque::SetUp();
        vl::grids::InitGeneralTableur(0, 0);
        vl::music::InitEquivalences();
        vl::music::libMusiqueState.SelectLigneMusMaster = [this](int16_t t, int32_t r, int32_t c, bool f,
                                                                 bool a) {
            selections_.emplace_back(t, r, c, f, a);
        };
        vl::core::reportedErrors().clear();
    }

    static vl::spread::Spread& grille() { return vl::grids::Grilles::instance().fpSpreadMusique(0); }
    // The texts of a column of a sheet of the song grid, row by row.
    static QStringList colonne(int col, int feuille = 1)
    {
        vl::spread::Spread& g = grille();
        const int avant = g.Sheet();
        g.setSheet(feuille);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            l << g.GetText(col, r);
        g.setSheet(avant);
        return l;
    }
    static QStringList codes() { return colonne(1); }
    // A search from the search bar of station 1.
    static void rechercher(int16_t champ, int16_t mode, const QString& texte)
    {
        vl::music::RechercheDansLaBase_01_Morceau(0, 1, 0, champ, mode, texte, 0);
    }
    static vl::ui::Menu& menu(const char* nom, int index)
    {
        return vl::menus::FrmMenu::instance().Mnu(QString::fromLatin1(nom), index);
    }
    // The box of a song whose sound-data record is still missing once the song was saved.
    void boiteIncoherente(const QString& code, const QString& titre)
    {
        user_.expectMsgBox(QStringLiteral("La base est incohérente: Enr. ZEREA26 manquant:\r\nMorceau: ") +
                               code + QStringLiteral(": ") + titre +
                               QStringLiteral("\r\n\r\nVeuillez revalider les données pour ce morceau."),
                           vl::interaction::vbOK, vl::mainwindow::Frm_Main::instance().Caption(),
                           vl::interaction::vbCritical);
    }

    // An entry of the code file of a station.
    static void code(int16_t station, const char* genre, const char* code, const char* libelle)
    {
        vl::core::RecordCode& r = vl::core::Current<21>();
        r.clear();
        r.kind() = QString::fromLatin1(genre);
        r.code() = QString::fromLatin1(code);
        r.label() = QString::fromUtf8(libelle);
        inserer(21, station, QString());
    }
    // The texts of a list, entry by entry.
    template <class Liste> static QStringList textes(const Liste& liste)
    {
        QStringList l;
        for (int i = 0; i < liste.ListCount(); ++i)
            l << liste.List(i);
        return l;
    }
    // The entries of `codes`, row for row with `liste`, at the rows ticked in `liste`.
    template <class Liste, class Codes>
    static QStringList codesCoches(const Liste& liste, const Codes& codes)
    {
        QStringList l;
        for (int i = 0; i < liste.ListCount(); ++i)
            if (liste.Selected(i))
                l << codes.List(i);
        return l;
    }
    // One modal use of the window `nom`: the script plays the user's part on it, the answer
    // comes back.
    template <class Fenetre>
    int utiliserModal(const QString& nom, const std::function<void(Fenetre&)>& geste)
    {
        user_.expectModal(nom, [geste](QWidget*) {
            geste(Fenetre::instance());
            return Fenetre::instance().ModalResult();
        });
        return Fenetre::instance().Show(vl::ui::vbModal, &vl::mainwindow::Frm_Main::instance());
    }

    std::vector<DemandeSelection> selections_;
};

} // namespace vl::test
