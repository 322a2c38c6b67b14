#pragma once
#include <QString>
#include <cstdint>
#include <functional>

// The property sheets of the advertising tab: campaigns and their messages, clients,
// products, sectors, salespeople, promotions and templates, and the parameter sheets of the
// fill rate and the certificate. Each builder empties its sheet and adds every item again
// from its sheet record; none writes a record, except the message sheet, which sets the
// path of the message's picture.
namespace vl::grids {

void InitGeneralPropertyGridPublicite_01_Campagne();
void InitGeneralPropertyGridPublicite_01_Campagne_Message();
void InitGeneralPropertyGridPublicite_02_Client();
void InitGeneralPropertyGridPublicite_03_Produit();
void InitGeneralPropertyGridPublicite_04_Secteur();
void InitGeneralPropertyGridPublicite_05_Commercial();
void InitGeneralPropertyGridPublicite_06_Promotion();
void InitGeneralPropertyGridPublicite_07_Canevas();
void InitGeneralPropertyGridPublicite_08_Remplissage();
void InitGeneralPropertyGridPublicite_09_Certificat();

// The builder of advertising tab 0 to 8 (tab 0: the campaign), empty for any other tab.
std::function<void()> constructeurPublicite(int16_t NoTableurPub);

// The advertising exchange's nomenclature, looked for in the program's folder.
inline constexpr const char* kFichierNomenclature = "VL3_Carvane_CodeConcurrence.xml";

// The two-digit record type of the web-sync journal's keys, per kind of record: the
// database file of the record, so that two kinds never share an entry.
inline constexpr const char* kJournalCommercial = "01";
inline constexpr const char* kJournalSecteur = "02";
inline constexpr const char* kJournalClient = "03";
inline constexpr const char* kJournalProduit = "04";
inline constexpr const char* kJournalCanevas = "05";

// The key of a record's synchronisation entry in the web-sync journal: "S", the type, the
// station on two digits and the id padded to 10 characters.
QString CleJournalSynchro(const QString& Type, int NoStation, const QString& Id);

// The file of a message's picture in the base's image folder ("Message\" + campaign "_"
// message + ".jpg"), or an empty text when the ids would not make a plain file name.
QString CheminImageMessage(const QString& DossierImage, const QString& IdCampagne, const QString& IdMessage);

// What the sheets ask of the layers above them, which install these routines when the
// program starts. Until then a label reads empty, no picture editor follows the message and
// pre-listening is left as it is.
struct ServicesPublicite {
    // The salesperson's label (a blank id gives an empty text).
    std::function<QString(int16_t NoBase, int16_t NoStation, const QString& Id)> LibCommercial;
    // The text of a spot's position in its break.
    std::function<QString(int16_t Position)> LibPosition;
    // An open picture editor follows the picture of the record just built; a closed one
    // stays closed.
    std::function<void(const QString& Chemin, int16_t TypeImage, const QString& Appelant)> SuivreImage;
    // The promotion's sound becomes the pre-listening sound; a running pre-listening goes
    // on with it.
    std::function<void(const QString& Code, const QString& Titre, const QString& Fichier, int32_t DureeMs)>
        PreparerPreEcoute;
};
ServicesPublicite& servicesPublicite();

} // namespace vl::grids
