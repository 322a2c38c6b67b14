#include "music/Lib_Musique_Commandes.h"

#include "core/Lib_Public_Erreur.h"
#include "grids/StructuresData.h"
#include "music/Lib_Musique_Sauvegarde.h"

namespace vl::music {

void Supprimer(int16_t /*NoBase*/, int16_t /*NoStation*/, int16_t /*NoTableur*/, const QString& /*Appelant*/)
{
}

void CommandButton_01_Sauvegarder(int16_t NoBase, int16_t NoStation, int16_t NoTableur, bool& Sortie)
{
    Sortie = false;
    // The songs are saved here; the other kinds wait for their own writers.
    if (NoTableur != 0)
        return;
    vl::core::guard(vl::core::Module{"Lib_Musique"}("CommandButton_01_Sauvegarder"), [&] {
        vl::grids::DonneesMorceau& m = vl::grids::StructureDataMorceau;
        // A song without title is no record to store: nothing is written (the mandatory
        // fields are told to the user by the command bar's own checks).
        if (m.EnCoursDeSauvegarde || m.Titre.trimmed().isEmpty())
            return;
        QString code = m.SongId;
        int16_t debut = NoStation;
        int16_t fin = NoStation;
        const QString titre = m.Titre;
        const QString version = m.Version;
        Sortie = CommandButton_01_Sauvegarder_01_Action_01_Morceau(NoBase, NoStation, 0, code, titre, version,
                                                                   m.FichierSon, debut, fin);
        if (Sortie) {
            m.Modifie = false;
            m.DureesChanged = false;
        }
    });
}

} // namespace vl::music
