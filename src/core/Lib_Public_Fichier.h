#pragma once
#include <QString>

namespace vl::ui {
class DataList;
}

namespace vl::core {

// Fills ListeFichiers with the full paths of every file of Dossier (and of all its
// sub-folders when asked) that matches Motif ("*.*", "*.jpg", "AB*.jpg"); ListeDossiers
// serves as the queue of folders still to list and is empty on return.
void RechercheFichier(const QString& Dossier, const QString& Motif, bool AvecSousDossiers,
                      vl::ui::DataList& ListeFichiers, vl::ui::DataList& ListeDossiers,
                      bool NonVidesSeulement);
// One listing of one folder: its files go to ListeFichiers, its sub-folders (when asked)
// to ListeDossiers.
void RechercheFichierBis(const QString& Dossier, const QString& Motif, bool AvecSousDossiers,
                         vl::ui::DataList& ListeFichiers, vl::ui::DataList& ListeDossiers,
                         bool NonVidesSeulement);

} // namespace vl::core
