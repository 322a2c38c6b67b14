#pragma once
#include <QString>

// Putting paths together, taking them apart and making names safe for the file system.
// Texts only: none of these routines touches a disk.
namespace vl::core {

struct StructureRepFicExt {
    QString Rep; // the folder, with its backslash; the whole trimmed path when it has no dot
    QString Fic; // the name, without folder and extension
    QString Ext; // the extension, with its dot
};

// The values of a new run, as start-up finds them.
struct LibPublicCheminState {
    // The parts of the last path split by EclateRepFicExt; read it right after the call.
    StructureRepFicExt PbRepFicExt;
};
extern LibPublicCheminState libPublicCheminState;

inline StructureRepFicExt& PbRepFicExt = libPublicCheminState.PbRepFicExt;

// The path with exactly one trailing separator (nothing is added to an empty path).
QString CheckRep(const QString& Chemin, const QString& Separateur = QStringLiteral("\\"));
void EclateRepFicExt(const QString& Chemin);
// The extension with its dot (from the last dot of the path), or the empty text.
QString FileExtension(const QString& Chemin);
QString NettoieNomDeFichier(const QString& Nom);
QString NettoieNomDeDossier(const QString& Dossier);
// False when the name holds "*", "?", a double quote or "|".
bool NomFichierCorrect(const QString& Nom);

} // namespace vl::core
