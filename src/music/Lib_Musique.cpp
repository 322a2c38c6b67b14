#include "music/Lib_Musique.h"

#include "core/Globals.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/error/VbError.h"
#include "settings/FrmSetup.h"

namespace vl::music {

int16_t DetermineNoTableur()
{
    int16_t no = 0;
    try {
        no = static_cast<int16_t>(vl::mainwindow::Frm_Main::instance().SftTabsMusique.Current());
        if (no == 2 && vl::mainwindow::ControlesPages::instance().SftTabsMusCatSuj.Current() == 1)
            no = 29;
    } catch (const std::exception& e) {
        // The value read so far stands.
        vl::core::trapError(e, QStringLiteral("Lib_Musique:DetermineNoTableur"));
    }
    return no;
}

QString LibOnglet(int16_t NoTableur)
{
    static const char* const kTitres[] = {"Morceau",
                                          "Artiste",
                                          "Catégorie",
                                          "Horloge",
                                          "Semaine: Horloge",
                                          "Exclusion",
                                          "Groupe",
                                          "Sonorité",
                                          "Voix",
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          "Album",
                                          "Lot",
                                          "Début",
                                          "Fin",
                                          "Auteur",
                                          "Compositeur",
                                          "Interprête",
                                          "Label",
                                          "Distributeur",
                                          "Podcast: Emission",
                                          "Banque",
                                          "Sponsoring",
                                          "GSelector",
                                          "Auto-Promo",
                                          "Semaine: Stratégie",
                                          "Semaine: Tranche",
                                          "Semaine: Optimisation",
                                          "Sujet"};
    if (NoTableur < 0 || NoTableur > 29)
        return QString();
    if (kTitres[NoTableur])
        return QString::fromUtf8(kTitres[NoTableur]);
    try {
        auto& noms = vl::settings::FrmSetup::instance().TexteMusFCN;
        if (!noms)
            vl::raiseVbError(vl::vberr::ObjectVariableNotSet);
        return (*noms)(NoTableur - 9).Text();
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Musique:LibOnglet"));
        return QString();
    }
}

void InitGeneralTVCategories() {}

void InitGeneralTVBanques() {}

} // namespace vl::music
