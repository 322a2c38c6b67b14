#include "music/Lib_Library.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Titre.h"

// The label lookups of single codes that read without keeping anything.
namespace vl::music {

namespace {
constexpr int16_t kFichierCodes = 21;
constexpr int16_t kFichierMorceaux = 22;
constexpr vl::core::Module kLibLibrary{"Lib_Library"};
} // namespace

QString LibCategorie(int16_t NoBase, int32_t NoStation, const QString& CodeCategorie)
{
    const QString repli = QStringLiteral("Catégorie: ") + CodeCategorie;
    const QString id = QStringLiteral("Lib_Library:LibCategorie");
    return vl::core::guard(
        kLibLibrary("LibCategorie"),
        [&] {
            QString cle = QStringLiteral("CATEG") + CodeCategorie;
            vl::core::BTRieve(NoBase, 5, cle, 0, kFichierCodes, NoStation, id);
            if (vl::core::PbIStatus == 0) {
                const QString libelle = vl::core::Current<kFichierCodes>().label().trimmed();
                return libelle.isEmpty() ? repli : libelle;
            }
            if (vl::core::PbIStatus != 4)
                vl::core::ErreurBTrieve(NoBase, kFichierCodes, QStringLiteral("CATEG") + CodeCategorie, id,
                                        false, false);
            return repli;
        },
        repli);
}

QString LibMorceau(int16_t NoBase, int32_t NoStation, const QString& CodeMorceau, int16_t& AvecVersion)
{
    return vl::core::guard(kLibLibrary("LibMorceau"), [&] {
        if (CodeMorceau.trimmed().isEmpty())
            return QString();
        QString cle = CodeMorceau;
        vl::core::BTRieve(NoBase, 5, cle, 0, kFichierMorceaux, NoStation,
                          QStringLiteral("Lib_Library:LibMorceau"));
        if (vl::core::PbIStatus != 0)
            return QString();
        vl::core::RecordMorceau& m = vl::core::Current<kFichierMorceaux>();
        if (m.title().trimmed().isEmpty())
            m.title() = QStringLiteral("Morceau: ") + CodeMorceau;
        if (AvecVersion == -1)
            return vl::core::TitreDuMorceau(m.title(), m.versionLabel(), true, false).trimmed();
        return m.title().trimmed();
    });
}

} // namespace vl::music
