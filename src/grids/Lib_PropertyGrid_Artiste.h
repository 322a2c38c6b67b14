#pragma once
#include <QString>
#include <cstdint>
#include <functional>

// The artist sheet (music tab 1): built whole from the current artist `FicheArtiste` each
// time the artist changes as a whole. The build writes into the record only the play count
// it shows (0 while the stored count is not valid) and the paths of the artist's picture and
// note. Every category's expanded state is set again at each build.
namespace vl::grids {

void InitGeneralPropertyGridMusique_02_Artiste();

// The labels of a text of five-character codes (five codes read): `Ids` receives the codes
// found, as they stand, and `Libelles` their trimmed labels joined by ", ". Artists are read
// in the station's artist file, groups in the coded lists under "GROUP".
void InitGeneralPropertyGridMusique_02_Artiste_Artistes_Interdits(int16_t NoBase, int16_t NoStation,
                                                                  const QString& Codes, QString& Ids,
                                                                  QString& Libelles);
void InitGeneralPropertyGridMusique_02_Artiste_Groupes(int16_t NoBase, int16_t NoStation,
                                                       const QString& Codes, QString& Ids, QString& Libelles);

// What the artist sheet asks of the layers above it. Until it is installed, the metadata
// window is closed.
struct ServicesArtiste {
    // The metadata service's window is open: the artist's id there is always shown.
    std::function<bool()> FenetreMSOuverte;
};
ServicesArtiste& servicesArtiste();

} // namespace vl::grids
