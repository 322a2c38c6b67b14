#pragma once
#include <QString>
#include <cstdint>

namespace vl::ui {
class Form;
}

// The wait window, questions and the layering of always-on-top windows around boxes.
namespace vl::core {

// -1 shows the wait window (once), any other value hides it, unless a maintenance
// utility runs. Appelant is the caller's identity.
void AfficherFrmMsg(int16_t Afficher, const QString& Appelant);
// A box brought to the foreground; answers the button pressed (0 on failure).
int32_t Question(const QString& Message, int32_t Boutons, const QString& Titre);
// -1 puts the window always on top (Tag "1"), 0 back to normal (Tag "0").
void AfficherAuDessus(vl::ui::Form& Feuille, int16_t AuDessus);
// -1 before a box: lowers the visible always-on-top windows (Tag "-1"); any other value
// after it: raises them again.
void AfficherMessageBoxOuInputBox(int16_t Avant);

} // namespace vl::core
