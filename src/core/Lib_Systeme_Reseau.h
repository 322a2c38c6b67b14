#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// This computer's network shares, and network sound folders turned back into local ones.
namespace vl::core {

struct StructurePartageReseau {
    QString Nom;
    int32_t TypePartage = 0; // 0: a disk share
    QString Remarque;
    int32_t Permissions = 0;
    int32_t UtilisationsMax = 0;
    int32_t UtilisationsEnCours = 0;
    QString Chemin; // the share's local folder
    QString MotDePasse;
};

// The shares of this computer (Serveur empty or this computer's name): their count, 0
// when there are none. Other computers are not enumerated. The shares are those the
// run root's drives.ini lists in its [Shares] section, one "Share=local folder" a line.
int32_t ListePartagesReseau(std::vector<StructurePartageReseau>& Partages, const QString& Serveur);
int32_t ListePartagesReseauNT(std::vector<StructurePartageReseau>& Partages, const QString& Serveur);
// "\\Ordinateur\Share\rest" becomes the share's local folder + rest when that folder exists.
QString ChangeUNCFolder2LocalFolder(int16_t NoBase, const QString& Chemin, const QString& Ordinateur);

} // namespace vl::core
