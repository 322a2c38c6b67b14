#pragma once
#include <QString>

namespace vl::ui {
class Form;
}

// The workstation's settings folder of the program, its settings file names and the
// window positions kept in them.
namespace vl::core {

// Sets PbSDossierSettings, makes the folders, moves a settings file of the older layout.
void NomDossierSettings();
// Full path of a settings file: folder + program name + suffix + extension.
QString NomFichierSettings(const QString& Suffixe, const QString& Extension, const QString& Programme);
// Restores / saves the window's left and top edges (section "FrmPos" of the positions file).
void PositionFeuille(vl::ui::Form& Feuille, QString& Suffixe);
void PositionFeuilleSauvegarde(vl::ui::Form& Feuille, QString& Suffixe);

} // namespace vl::core
