#pragma once
#include <cstdint>

// The commands of the lists' filter menus.
namespace vl::menus {

// Switch the song lists' display filters "Afficher les morceaux de l'artiste" and "Afficher
// les morceaux": each turns its entry's check mark over; the lists that follow the marks
// come with the menus' commands.
void AfficherMorceauxArtiste();
void AfficherMorceaux();

// The song list's filters (menu "Mnu13Main"):
// the nature of the songs listed (0 "Toutes", 1 "Musique", 2 "Jingle" ... 9 "Speak"); the
// category list, when shown, is searched again at once;
void Mnu13Nature_Click(int16_t Index);
// the sound filter (0 "Tous", 1 "Sans Son", 2 "Avec Son");
void Mnu13FiltreSons_Click(int16_t Index);
// the text searched (0 the title, 1 the title complement, 2 both);
void Mnu13TV_Click(int16_t Index);
// the two hiding switches (0 the songs not active on the station, 1 the songs whose category
// is not), and the fill of the sound sheet: each turns its check mark over, sets its value
// and stores it in the program's settings file, section "Filtres";
void Mnu13Masquer_Click(int16_t Index);
void Mnu13AfficherDataSons_Click();
// the sub-categories: items 1 to 9 turn over one by one, item 0 "Toutes" gives them all its
// own new mark.
void Mnu13FiltreSSCategorie_Click(int16_t Index);
// Opens the multi-criteria search window, modeless over the main window, on the current base
// and the search bar's station; nothing while the window is loaded.
void Mnu13RechercheMC_Click();
// The artist list's filter: 0 "Tous", 1 "Au moins un Titre", 2 "Aucun Titre"; the item alone
// is ticked. No search starts.
void Mnu15FiltreArtiste_Click(int16_t Index);
// The clock list's filters: the type (0 "Toutes", 1 linear, 2 random, 3 cyclic, 4 shows) and
// the group (0 "Tous", then the groups); the item alone is ticked. No search starts.
void MnuHorlogeType_Click(int16_t Index);
void MnuHorlogeGroupe_Click(int16_t Index);

} // namespace vl::menus
