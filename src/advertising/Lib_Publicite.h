#pragma once
#include "settings/Lib_Settings.h"

#include <QString>
#include <cstdint>

// Routines of the advertising side that other windows call.
namespace vl::advertising {

// The day part of an hour: the settings' day parts give it.
using vl::settings::DetermineNoTranche;

// Deletes the records of the ticked lines of an advertising tab's list, one by one,
// stopping before the next one once the user asked to stop. The advertising record
// actions are not built yet: nothing is deleted.
void Supprimer(int16_t NoTableurPub);

// The search of an advertising tab with the search bar's criteria, which the search command
// runs on the advertising side. The advertising browser is not built yet: nothing is
// searched.
void RechercheDansLaBase(int16_t NoBase, int16_t NoStation, int16_t NoTableurPub, int16_t Champ, int16_t Mode,
                         const QString& Texte);

// Starts the advertising-exchange import link when its option is on. The exchange's
// import is not built yet: no link starts.
void InitGIE();

} // namespace vl::advertising
