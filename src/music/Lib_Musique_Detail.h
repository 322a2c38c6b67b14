#pragma once
#include <QString>
#include <cstdint>

// The detail panes under the music lists: what is tied to the record selected in a list
// (the songs of an artist or of a list entry, the articles of a podcast show, the periods
// of a sponsor, the songs of an auto-promotion), the sound side of a song list, the row
// chosen in a detail list and the pictures of an artist's songs.
namespace vl::music {

// Fills the detail grid of tab NoTableur for the record of kind Genre ("ARTIS", "GROUP",
// "EXCLU"...; empty for podcast shows) and code Code, and the hidden list ListeDoubleClick
// with its songs. Every record shown is read here, on station NoStation.
void SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                                     const QString& Genre, const QString& Code);

// Rewrites the sheet "Son" of a song detail grid from its sheet "Morceau": with the sound
// data shown, each song's sound duration, file dates and path.
void SelectLigneMusMasterDetail_Son(int16_t NoBase, int16_t NoStation, int16_t NoTableur);

// The row NoLig (from 1) of the detail grid of tab NoTableur becomes the chosen one: the song
// to pre-listen on song lists, the current article, sponsor period or promotion line on
// tabs 21, 23 and 25. Reads the cells only.
void SelectLigneMusMasterDetail(int16_t NoTableur, int32_t NoLig);

// The picture grid of the artist tab, one row per song of the artist's detail grid.
void SelectLigneMusMasterDetail_Artistes_ImageMorceaux();

// What the last song list counted: its songs and their total programming duration in
// seconds (meaningful after the artist and coded-list walks only).
struct DetailMusiqueState {
    int32_t NbMorceaux = 0;
    int32_t DureeTotale = 0;
};
extern DetailMusiqueState detailMusiqueState;

// A stored count or total wider than its digits keeps its largest value instead of its
// last digits.
int64_t SatureChiffres(int64_t Valeur, int Chiffres);

} // namespace vl::music
