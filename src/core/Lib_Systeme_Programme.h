#pragma once
#include <QString>
#include <cstdint>

namespace vl::ui {
class Form;
}

// Handing work to other programs: opening a document or a web address with the
// desktop's handler, and waiting for a started program to end.
namespace vl::core {

// Opens a document (a logical path) or an http/https address; answers more than 32 on
// success, else the shell's failure code, whose French message is reported. Other
// addresses and program files are refused (31): this routine opens documents and web
// pages only, and never runs a program named by a file or an address.
int32_t ExecuterProgrammeExterne(vl::ui::Form* Fenetre, const QString& Operation, const QString& Fichier,
                                 const QString& Parametres, const QString& Dossier, int32_t Affichage);
// The message and error number reported for a shell failure code (0 to 32).
struct ErreurShell {
    int32_t Numero;
    QString Message;
};
ErreurShell ErreurExecuterProgrammeExterne(int32_t Resultat);

// Waits while windows and timers keep running until the process ends, or for at most
// Limite ms (0 or less: no limit). Answers its exit code, 259 when it was still running
// at the limit (it is left running), -1 when it cannot be waited for.
int32_t AttenteFinProcessusExterne(int64_t IdProcessus, const int32_t& Limite);

} // namespace vl::core
