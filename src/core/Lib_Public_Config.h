#pragma once
#include <QString>
#include <cstdint>

// Where the site's configuration is: the site file beside the program and the
// configuration folder of each base.
namespace vl::core {

// Full path of the site file; runs the legacy migration and the look warning when due.
QString DetermineDossierConfig();
int16_t DetermineDossierConfig_Bases_Nombre(const QString& FichierSite);
// Configuration folder of base NoBase (from 1), with a trailing backslash.
QString DetermineDossierConfig_Bases_Dossier(const QString& FichierSite, int16_t NoBase,
                                             bool BaseDabord = true);
// The site's global configuration folder, with a trailing backslash.
QString DetermineDossierConfig_Fichier(const QString& FichierSite, int16_t NoBase);

} // namespace vl::core
