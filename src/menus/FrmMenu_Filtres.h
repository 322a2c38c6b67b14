#pragma once
#include <cstdint>

// The commands of the lists' filter menus.
namespace vl::menus {

// Switch the song lists' display filters: "Afficher les morceaux de l'artiste",
// "Afficher les morceaux", "Afficher les données sur les sons" and the two "Masquer"
// entries (index 0 or 1). Each turns its entry's check mark over; the lists that follow
// the marks and the storing of the choices come with the menus' commands.
void AfficherMorceauxArtiste();
void AfficherMorceaux();
void Mnu13AfficherDataSons_Click();
void Mnu13Masquer_Click(int16_t Index);
// Opens the multi-criteria search window over the main window. The search window is not
// built yet: nothing opens.
void Mnu13RechercheMC_Click();

} // namespace vl::menus
