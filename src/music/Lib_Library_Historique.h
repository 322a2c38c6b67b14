#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>

// The broadcast histories of a song or an artist, as a grid of days by hours, and the sound
// versions of the songs, which count with them.
namespace vl::music {

// Rebuilds, when sound versions are managed, the version lists of the base from the
// additional information of kind "05" of station NoStation, tidying the stored lists on
// the way (blank records deleted, a master listed as its own version blanked).
void InitGeneralVersionSons(int16_t NoBase, int16_t NoStation);

// Fills sheet NoSheet of the history grid TypeHisto (0 song, 1 artist) with the broadcasts,
// on station NoStation, of the song IdHisto and its versions or of the music songs of the
// artist IdHisto and their versions; marks the day DateRepere at the hour HeureRepere.
void AfficherHistorique(int16_t NoBase, int16_t NoStation, int16_t NoSheet, int16_t TypeHisto,
                        const QString& IdHisto, const QString& LibHisto, QDateTime DateRepere,
                        int16_t HeureRepere);

// A date shown as text, or DateDefaut when the text is no date.
QDateTime DateAffichee2Date(const QString& DateAffichee, const QDateTime& DateDefaut);

struct HistoriqueState {
    // Every code met as a master or a version, each followed by ","; empty until built.
    QString PbSCodesVersionSon;
};
extern HistoriqueState historiqueState;
inline QString& PbSCodesVersionSon = historiqueState.PbSCodesVersionSon;

} // namespace vl::music
