#pragma once
#include "core/Lib_Public_Erreur.h"
#include "platform/text/Cp1252.h"

#include <QString>

#include <source_location>

namespace vl::ui {
class Form;
class Timer;
class TextBox;
} // namespace vl::ui

// What the picker windows do alike: their look and place on loading, their place kept on
// unloading, the search box that brings a list to the typed text, and the focus given to that
// box once the window shows.
namespace vl::music {

// The window's look, then its place as the user left it; each step reports its own error.
void LookEtPosition(vl::ui::Form& Feuille, const vl::core::Identity& Id,
                    std::source_location Ou = std::source_location::current());

// Keeps the window's place for its next load; an error is reported, never thrown.
void SauverPosition(vl::ui::Form& Feuille, const vl::core::Identity& Id,
                    std::source_location Ou = std::source_location::current());

// Once the window shows, hands the focus to its search box and stops the timer; a closing
// program only stops the timer.
void FocusRecherche(vl::ui::Form& Feuille, vl::ui::Timer& Minuterie, vl::ui::TextBox& Recherche);

// Brings to the top of `Visible` the first entry of `Recherche` (row for row with it) whose
// upper-cased text sorts at or after the typed text, in character-code order; an empty text
// goes back to the top. The typed text is only trimmed.
template <class ListeVisible, class ListeRecherche>
void PlacerSurTexte(ListeVisible& Visible, const ListeRecherche& Recherche, const QString& Tape)
{
    const QString texte = Tape.trimmed();
    if (Visible.ListCount() == 0)
        return;
    if (texte.isEmpty()) {
        Visible.setTopIndex(0);
        return;
    }
    const QString cherche = vl::text::upper1252(texte);
    for (int i = 0; i < Recherche.ListCount(); ++i)
        if (vl::text::upper1252(Recherche.List(i)) >= cherche) {
            Visible.setTopIndex(i);
            return;
        }
}

} // namespace vl::music
