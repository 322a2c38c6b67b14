#pragma once
#include "core/Globals.h"
#include "core/Lib_Site.h"
#include "core/Lib_Public_Conversion.h"
#include "music/Lib_Musique_Selection.h"
#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cmath>
#include <limits>

// What the selection of a list row and the detail panes under the lists share to read grid
// cells back into records and to show the songs' pictures.
namespace vl::music::cellules {

// The number a cell's text begins with, rounded half to even; a value beyond the member's
// width is an overflow, which leaves the member at its default.
template <class T> T nombre(const QString& texte)
{
    const double v = std::nearbyint(vl::core::vbVal(texte));
    if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
        v > static_cast<double>(std::numeric_limits<T>::max()))
        vl::raiseVbError(vl::vberr::Overflow);
    return static_cast<T>(v);
}

// A fixed-width text: cut, or completed with blanks on the right.
inline QString ajuste(const QString& texte, int largeur)
{
    return texte.leftJustified(largeur, QLatin1Char(' '), true);
}

// The picture folder of the current base.
inline QString dossierImage()
{
    return vl::core::PbTBase[static_cast<size_t>(vl::core::PbINoBase)].DossierImage;
}

// A picture file decoded under a size limit: a file announcing a huge picture reads as no
// picture instead of exhausting the memory. A null image when it is not a picture.
inline QImage lireImage(const QString& fichier)
{
    QImageReader lecteur(vl::paths::toHost(fichier));
    lecteur.setAllocationLimit(kLimiteImageMo);
    return lecteur.read();
}

} // namespace vl::music::cellules
