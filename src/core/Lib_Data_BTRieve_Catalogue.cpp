#include "core/Lib_Data_BTRieve_Catalogue.h"

namespace vl::core {

namespace {

void poseU16(std::array<uint8_t, kTailleCreationBTR>& b, int offset, int32_t valeur)
{
    b[offset] = static_cast<uint8_t>(valeur & 0xFF);
    b[offset + 1] = static_cast<uint8_t>((valeur >> 8) & 0xFF);
}

} // namespace

QString catalogueNomFichier(int fichier, int indexStation)
{
    const CatalogueLigne* l = catalogueLigne(fichier);
    if (!l)
        return {};
    QString nom = QString::fromLatin1(l->nom).trimmed() + QStringLiteral(".bt6");
    if (l->parStation == 'O') {
        if (indexStation < 0 || indexStation > 9)
            return {};
        nom[4] = QChar(u'A' + indexStation);
    }
    return nom;
}

std::array<uint8_t, kTailleCreationBTR> catalogueDefinitionCreation(int fichier, bool compression)
{
    std::array<uint8_t, kTailleCreationBTR> b{};
    const CatalogueLigne* l = catalogueLigne(fichier);
    if (!l)
        return b;
    poseU16(b, 0, l->longueurEnreg);
    poseU16(b, 2, l->taillePage);
    poseU16(b, 4, l->nbCles);
    poseU16(b, 10, compression ? kFichierCompression : 0);
    for (int i = 0; i < kNbSegmentsBTR; ++i) {
        const CatalogueSegment& s = l->segments[i];
        const int base = 16 + 16 * i;
        poseU16(b, base, s.position);
        poseU16(b, base + 2, s.longueur);
        poseU16(b, base + 4, s.drapeaux);
    }
    return b;
}

} // namespace vl::core
