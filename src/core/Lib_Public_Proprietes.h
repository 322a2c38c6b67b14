#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

// The properties of one file: name, size, type and dates as a file browser shows them,
// and the names a file-system object gives of its path.
namespace vl::core {

struct StructureInformationsFichier {
    QString Nom;
    int64_t Taille = 0; // bytes; 64 bits, so a file of 2 GiB or more keeps its size
    QString TypeFichier;
    QDateTime DateModification;
    QDateTime DateCreation;
    QDateTime Detail05;
    std::array<QString, 12> Detail06a17;
    int16_t Detail18 = 0;
    int16_t Detail19 = 0;
    std::array<QString, 5> Detail20a24;
    QDateTime Detail25;
    std::array<QString, 9> Detail26a34;
    QString CheminAbsolu;
    QString DossierParent;
    QString NomDeBase;
    QString Extension;
    QString CheminCourt;
    QString NomCourt;
};

// The values of a new run, as start-up finds them.
struct LibPublicProprietesState {
    // The size of the file last examined by DateModificationFichier (0: not read).
    int64_t PbLTailleFichier = 0;
};
extern LibPublicProprietesState libPublicProprietesState;

inline int64_t& PbLTailleFichier = libPublicProprietesState.PbLTailleFichier;

// DateSeule: the modification date alone; else TailleEtDate: the size and that date;
// else everything. A missing file leaves the record at its initial values (empty texts,
// sizes 0, dates at the moment of the call).
void InformationsFichier(const QString& Chemin, StructureInformationsFichier& Infos, const bool& DateSeule,
                         const bool& TailleEtDate);
// The modification date (with LectureComplete, Detail05), answered from memory for the
// same path asked again within 5000 ms; leaves the size in PbLTailleFichier.
QDateTime DateModificationFichier(const QString& Chemin, bool LectureComplete = false);

} // namespace vl::core
