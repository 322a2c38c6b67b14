#pragma once

class QCoreApplication;

namespace vl::interaction {

// The system speaks French whatever the host's locale: loads Qt's own French
// translations so the standard buttons and dialogs read "Oui", "Non", "Annuler".
// Answers false when the translations are not installed.
bool installFrenchTranslations(QCoreApplication& app);

}  // namespace vl::interaction
