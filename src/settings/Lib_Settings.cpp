#include "settings/Lib_Settings.h"

#include "core/Lib_Public_Conversion.h"
#include "settings/FrmSetup.h"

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

} // namespace vl::settings
