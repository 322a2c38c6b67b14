#include "settings/Lib_Settings.h"

#include "core/Lib_Public_Conversion.h"
#include "settings/FrmSetup.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/error/VbError.h"

namespace vl::settings {

namespace {

FrmSetup& f()
{
    return FrmSetup::instance();
}

bool coche(vl::ui::ControlArray<vl::ui::CheckBox>& a, int i)
{
    return a.exists(i) && a(i).Value() == vl::ui::vbChecked;
}

int32_t nombre(vl::ui::ControlArray<vl::ui::TextBox>& a, int i)
{
    return a.exists(i) ? static_cast<int32_t>(vl::core::vbRound(vl::core::vbVal(a(i).Text()))) : 0;
}

} // namespace

bool OptionComportement(Comportement Option)
{
    return coche(*f().CheckComportement, static_cast<int>(Option));
}

QString LibelleStationPoste(int Index)
{
    return f().TexteLibelleStation->exists(Index) ? (*f().TexteLibelleStation)(Index).Text() : QString();
}

bool StationActivePoste(int Index)
{
    return coche(*f().CheckZoneActive, Index);
}

bool StationGIE(int Index)
{
    return Index >= 0 && Index < f().ListeGIEActif->ListCount() && f().ListeGIEActif->Selected(Index);
}

int32_t NbJoursHistorique()
{
    return nombre(*f().TextePubCampagnes, 0);
}

int32_t LargeurColonneSaisieGlobale()
{
    return nombre(*f().TextePubCampagnes, 1);
}

int32_t LargeurColonneSaisieSimplifiee()
{
    return nombre(*f().TextePubCampagnes, 2);
}

bool CampagneStationEnCoursSeulement()
{
    return coche(*f().CheckPubCampagnes, 0);
}

bool ModeDeSaisieOffert(int Mode)
{
    return coche(*f().CheckSaisieOrdresDePassage, Mode - 1);
}

QString DossierLocalPointeurs()
{
    return (*f().TextePtx)(0).Text();
}

int32_t DureeEcouteAvant()
{
    return nombre(*f().TextePtx, 1);
}

int32_t DureeEcouteApres()
{
    return nombre(*f().TextePtx, 2);
}

int16_t DetermineNoGroupe(const QString& Nature, const QString& Format)
{
    int16_t groupe = 0;
    try {
        if (vl::core::PbBFermetureEnCours)
            return 0;
        if (Nature != QLatin1String("G"))
            return 0;
        // The digits are read from the record in the buffer, not from the arguments.
        const QString d = vl::core::Current<21>().dataBlock().str();
        const int16_t unChiffre = static_cast<int16_t>(vl::core::vbVal(d.mid(71, 1)));
        if (Format == QLatin1String("G")) {
            const double deux = vl::core::vbVal(d.mid(71, 2));
            auto& libelles = FrmSetup::instance().TexteMusGroupeHorloge;
            const int nbLibelles = libelles ? libelles->Count() : 18;
            groupe = deux > nbLibelles - 1 ? unChiffre : static_cast<int16_t>(deux);
        } else {
            groupe = unChiffre;
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Musique:DetermineNoGroupe"));
    }
    return groupe;
}

int16_t DetermineNoTranche(int16_t Heure)
{
    if (vl::core::PbBQuitter)
        return 0;
    try {
        FrmSetup& f = FrmSetup::instance();
        for (int i = 0; i <= f.ComboTrancheDeb->UBound(); ++i) {
            // A part whose start stands on "End" holds no hour.
            if ((*f.ComboTrancheDeb)(i).ListIndex() <= Heure && (*f.ComboTrancheFin)(i).ListIndex() >= Heure)
                return static_cast<int16_t>(i);
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Publicite:DetermineNoTranche"));
    }
    return 0;
}

} // namespace vl::settings
