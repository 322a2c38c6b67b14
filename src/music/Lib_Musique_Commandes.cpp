#include "music/Lib_Musique_Commandes.h"

namespace vl::music {

void Supprimer(int16_t /*NoBase*/, int16_t /*NoStation*/, int16_t /*NoTableur*/, const QString& /*Appelant*/)
{
}

void CommandButton_01_Sauvegarder(int16_t /*NoBase*/, int16_t /*NoStation*/, int16_t /*NoTableur*/,
                                  bool& Sortie)
{
    Sortie = false;
}

} // namespace vl::music
