#pragma once
#include <QString>
#include <cstdint>

// The library data tools: labels of stored codes.
namespace vl::music {

// The artists' names of a song: the trimmed name of the first artist (artist file, key 0),
// then " + " and the second one's when its code is given; an artist without a record reads
// "Artiste: " followed by its code, another status is reported; blank codes give nothing.
// With Esperluette, " && " in the result becomes " & ". SecondNom asks for the artists'
// second names, which the artist record does not hold: their names are given.
// The artist record read last stays in the artist file's buffer.
QString LibArtiste(int16_t NoBase, int32_t NoStation, const QString& CodeArtiste, const QString& CodeArtiste2,
                   bool& Esperluette, bool& SecondNom);

// The trimmed label of the category (coded list "CATEG" followed by the code, file 21); a
// missing category, a blank label or another status (reported) give "Catégorie: "
// followed by the code as passed.
QString LibCategorie(int16_t NoBase, int32_t NoStation, const QString& CodeCategorie);

// The trimmed title of a song (file 22, key 0), the display title with its version text
// when AvecVersion is -1; the empty text for a blank code or a song that cannot be read
// (nothing is reported). A song with a blank title gets "Morceau: " and its code as title
// in the song buffer, and that text is returned.
QString LibMorceau(int16_t NoBase, int32_t NoStation, const QString& CodeMorceau, int16_t& AvecVersion);

// Puts back into the search field the text last typed on the current music or advertising
// sub-tab (nothing on the incidents tab), then gives the field the focus.
void AfficherTexteRecherche();

// Searches the list of the current main tab with the search bar's text, field and match.
// The music browser's search is not built yet: nothing is searched.
void RechercheDansLaBase();

// Waits for the background saves and deletions of the library to end. None runs in the
// background yet: it returns at once.
void AttenteFinMAJBase();

// Loads the song equivalences into the hidden lists of the background form. The
// equivalence tables are not built yet: nothing is loaded.
void InitEquivalences();

} // namespace vl::music
