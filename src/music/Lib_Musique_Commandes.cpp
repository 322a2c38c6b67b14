#include "music/Lib_Musique_Commandes.h"

namespace vl::music {

void Supprimer(int16_t /*NoBase*/, int16_t /*NoStation*/, int16_t /*NoTableur*/, const QString& /*Appelant*/)
{
}

} // namespace vl::music
