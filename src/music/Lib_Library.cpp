#include "music/Lib_Library.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"

namespace vl::music {

namespace {

constexpr int16_t kFichierArtistes = 20;

QString nomArtiste(int16_t NoBase, int32_t NoStation, const QString& Code, const QString& Appelant)
{
    QString cle = Code;
    vl::core::BTRieve(NoBase, 5, cle, 0, kFichierArtistes, NoStation, Appelant);
    if (vl::core::PbIStatus == 0)
        return vl::core::Current<kFichierArtistes>().name().trimmed();
    if (vl::core::PbIStatus != 4)
        vl::core::ErreurBTrieve(NoBase, kFichierArtistes, Code, Appelant, false, false);
    return QStringLiteral("Artiste: ") + Code;
}

} // namespace

QString LibArtiste(int16_t NoBase, int32_t NoStation, const QString& CodeArtiste, const QString& CodeArtiste2,
                   bool& Esperluette, bool& SecondNom)
{
    (void)SecondNom;
    const QString id = QStringLiteral("Lib_Library:LibArtiste");
    QString libelle;
    try {
        if (!CodeArtiste.trimmed().isEmpty())
            libelle = nomArtiste(NoBase, NoStation, CodeArtiste, id);
        if (!CodeArtiste2.trimmed().isEmpty())
            libelle += QStringLiteral(" + ") + nomArtiste(NoBase, NoStation, CodeArtiste2, id);
        if (Esperluette)
            libelle.replace(QStringLiteral(" && "), QStringLiteral(" & "));
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
    return libelle;
}

void AfficherTexteRecherche()
{
    using vl::mainwindow::Frm_Main;
    using vl::mainwindow::PbTRecherche;
    try {
        Frm_Main& f = Frm_Main::instance();
        const QString tag = f.TagOngletCourant();
        if (tag == QLatin1String("Musique")) {
            const int n = f.SftTabsMusique.Current();
            if (n >= 0 && n < static_cast<int>(PbTRecherche.size()))
                f.TexteRecherche.setText(PbTRecherche[static_cast<size_t>(n)].TexteMusique);
        } else if (tag == QLatin1String("Publicite")) {
            const int n = f.SftTabsPublicite.Current();
            if (n >= 0 && n < static_cast<int>(PbTRecherche.size()))
                f.TexteRecherche.setText(PbTRecherche[static_cast<size_t>(n)].TextePublicite);
        }
        // A failure to take the focus is passed over without a report.
        vl::core::tolerate(QStringLiteral("Lib_Library:AfficherTexteRecherche"),
                           [&] { f.TexteRecherche.SetFocus(); });
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Library:AfficherTexteRecherche"));
    }
}

void RechercheDansLaBase()
{
}

void AttenteFinMAJBase()
{
}

void InitEquivalences() {}

} // namespace vl::music
