#pragma once
#include <QString>
#include <cstdint>

// The number of songs, their average and their total duration that the artists, categories
// and subjects carry, as their list rows show them.
namespace vl::music {

// The average in whole seconds of Total over Nb items, a half going to the even neighbour;
// 0 when there is no item.
int32_t DureeMoyenneEnSecondes(int32_t Nb, int32_t Total);

// The average as the list grids show it: minutes on at least two digits, a point, seconds
// (215 seconds give "03.35", 6000 give "100.00").
QString TexteDureeMoyenne(int32_t Nb, int32_t Total);

// Rewrite the number, average and total of the first row of the artist (tab 1), category
// (tab 2) or subject (tab 29) list grid whose code is Code; the grid alone changes.
void MAJDureeMoyenneArtisteDansTableur(const QString& Code, int32_t Nb, int32_t Total);
void MAJDureeMoyenneCategorieDansTableur(const QString& Code, int32_t Nb, int32_t Total);
void MAJDureeMoyenneSujetDansTableur(const QString& Code, int32_t Nb, int32_t Total);

// Counts the songs of a category of a station from the song file, each once, with their
// programming durations (the theoretical duration where the song makes it active). Writes
// nothing to the base.
void VerifierDureeMoyenneCategorie(int16_t NoBase, int16_t NoStation, QString Code, int32_t& Nb,
                                   int32_t& Total);

} // namespace vl::music
