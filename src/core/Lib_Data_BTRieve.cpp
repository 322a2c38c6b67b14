#include "core/Lib_Data_BTRieve.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/Edition.h"
#include "core/FrmMsg.h"
#include "core/LIB_KWS.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Instance.h"
#include "core/Lib_Public_Texte.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/OutilsSysteme.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/recordengine/RecordEngine.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

namespace vl::core {

LibDataBTRieveState libDataBTRieveState;

TableBlocsPosition blocsPositionBlancs()
{
    TableBlocsPosition t;
    for (auto& b : t)
        for (auto& s : b)
            for (BlocPosition& f : s)
                f.fill(' ');
    return t;
}

namespace {

const QString kModule = QStringLiteral("Lib_Data_Pervasive");

QString identite(const char* procedure)
{
    return kModule + QLatin1Char(':') + QLatin1String(procedure);
}

// The layer's own state for the run, beside the shared values.
struct EtatPrive {
    // The engine call and the waits a test installed in place of the real ones.
    AppelMoteur appelMoteur;
    Attente attente;
    // The base and station of the call in progress, for the recovery after a lost connection.
    int16_t baseAppel = 0;
    int32_t stationAppel = 1;
    // The end of the program has been asked for (Abort in the error report): a call that
    // keeps repeating on a lock stops there instead of reaching the files being closed.
    bool finDemandee = false;
    // The tick of the last time the local time was asked for the last engine call.
    uint64_t dernierTop = 0;
    // The shutdown hook that closes the open bases, added by the first opening; 0 before.
    int crochetFermeture = 0;
};
EtatPrive etat;

AppelMoteur& appelMoteur()
{
    return etat.appelMoteur;
}

Attente& attente()
{
    return etat.attente;
}

const vl::reset::Registration kReset("Lib_Data_BTRieve", vl::reset::Stage::Values, [] {
    vl::process::removeShutdownHook(etat.crochetFermeture);
    vl::reset::renew(etat);
    vl::reset::renew(libDataBTRieveState);
});

void attendre(int32_t ms)
{
    if (attente())
        attente()(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

BlocPosition blocBlanc()
{
    BlocPosition b;
    b.fill(' ');
    return b;
}

bool stationValide(int station)
{
    return station >= 1 && station <= kNbStationsBTR;
}

bool baseValide(int base)
{
    return base >= 0 && base < kNbBasesMax;
}

// The engine reaches the files of the host: a logical path is mapped at this boundary. A
// path the mapping refuses (a host or relative path, a drive that is not mapped) reaches
// no file at all: nothing is opened or made outside the run root's mappings.
std::optional<QByteArray> cheminMoteur(const QString& chemin)
{
    const std::optional<QString> h = vl::paths::tryToHost(chemin);
    if (!h)
        return std::nullopt;
    return QFile::encodeName(*h);
}

// The status the engine gives for a file it cannot find.
constexpr int16_t kStatusCheminIntrouvable = 12;

QString n2(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

// Appends the number with at least `largeur` digits, zeros in front (a sign counts as a
// digit, as with a right-justified text). Written in place: every database call writes
// several of them.
QString& ajouteChiffres(QString& texte, int v, int largeur)
{
    int puissance = 1;
    for (int i = 1; i < largeur; ++i)
        puissance *= 10;
    if (v < 0 || v >= puissance * 10)
        return texte.append(QString::number(v).rightJustified(largeur, QLatin1Char('0')));
    char chiffres[10];
    int n = 0;
    for (; puissance > 0 && n < 10; puissance /= 10)
        chiffres[n++] = static_cast<char>('0' + (v / puissance) % 10);
    return texte.append(QLatin1String(chiffres, n));
}

void pousseOperation(int16_t base, QString ligne)
{
    if (!baseValide(base))
        return;
    auto& liste = PbSDernieresOperations[base];
    for (int i = kNbDernieresOperations - 1; i > 0; --i)
        liste[i] = std::move(liste[i - 1]);
    liste[0] = std::move(ligne);
}

// One engine call on the file's current record, in its stored form (the engine-call
// routines by file range all work this way).
int16_t appelSurEnregistrement(int16_t fichier, int16_t op, BlocPosition& bloc, int32_t& longueur,
                               QString& cle, int16_t noCle)
{
    rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
    if (!r)
        return 0;
    std::array<uint8_t, 255> tampon{};
    const QByteArray cleAnsi = vl::text::toCp1252(cle);
    const int n = std::min<int>(static_cast<int>(cleAnsi.size()), 255);
    std::memcpy(tampon.data(), cleAnsi.constData(), n);
    const std::size_t taille =
        std::max<std::size_t>({std::size_t(r->length()), std::size_t(catalogueLongueurEnreg(fichier)),
                               std::size_t(std::max<int32_t>(longueur, 0))});
    // One buffer for every call: a scan makes one call per record.
    static std::vector<uint8_t> donnees;
    if (donnees.size() < taille)
        donnees.resize(taille);
    r->writeStored(donnees.data(), taille);
    BlocPosition b = bloc;
    int32_t lg = longueur;
    const int16_t status = BTRCALL(op, b.data(), donnees.data(), &lg, tampon.data(), 255, noCle);
    r->readStored(donnees.data(), taille);
    bloc = b;
    longueur = lg;
    if (!cle.isEmpty())
        cle = vl::text::fromCp1252(reinterpret_cast<const char*>(tampon.data()),
                                   std::min<int>(static_cast<int>(cle.size()), 255));
    return status;
}

int16_t routineParPlage(int bas, int haut, const char* nom, int16_t fichier, int16_t op, BlocPosition& bloc,
                        int32_t& longueur, QString& cle, int16_t noCle)
{
    try {
        if (fichier < bas || fichier > haut)
            return 0;
        return appelSurEnregistrement(fichier, op, bloc, longueur, cle, noCle);
    } catch (const std::exception& e) {
        trapError(e, identite(nom));
    }
    return 0;
}

// ---- Web-sync fields and the read fix-ups ------------------------------------------------------

struct ChampsWeb {
    int16_t fichier;
    int etat;
    int webId;
    int synchro; // -1: none
    char repli;  // what a synchronise flag falls back to
};

constexpr ChampsWeb kChampsWeb[] = {
    {1, 213, 214, 218, 'O'}, {2, 40, 41, 45, 'O'},    {3, 744, 745, 749, 'N'}, {4, 84, 85, 89, 'O'},
    {5, 138, 139, 143, 'O'}, {6, 372, 373, 377, 'O'}, {20, 180, 181, -1, ' '}, {22, 236, 237, -1, ' '},
};

const ChampsWeb* champsWeb(int16_t fichier)
{
    for (const ChampsWeb& c : kChampsWeb)
        if (c.fichier == fichier)
            return &c;
    return nullptr;
}

bool webIdNul(const uint8_t* p)
{
    return CVL(rec::fromAnsi(p, 4)) == 0;
}

void etatAvantEcriture(int16_t fichier, int16_t op)
{
    const ChampsWeb* c = champsWeb(fichier);
    rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
    if (!c || !r || fichier > 6)
        return;
    uint8_t* p = r->data();
    if (op == 2 || p[c->etat] == 'N') {
        p[c->etat] = 'N';
        std::memset(p + c->webId, 0, 4);
    } else {
        p[c->etat] = webIdNul(p + c->webId) ? 'C' : 'M';
    }
}

void repareEtat(uint8_t* p, const ChampsWeb& c)
{
    const uint8_t e = p[c.etat];
    if (e != 'C' && e != 'M' && e != 'S' && e != 'O' && e != 'N') {
        p[c.etat] = 'N';
        std::memset(p + c.webId, 0, 4);
    }
}

bool estCodeSon(const uint8_t* p)
{
    static const char* natures[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE", "PRE", "   "};
    if (std::memcmp(p, "000", 3) >= 0 && std::memcmp(p, "999", 3) <= 0)
        return true;
    for (const char* n : natures)
        if (std::memcmp(p, n, 3) == 0)
            return true;
    return false;
}

void repareMorceau(uint8_t* p)
{
    bool lettre = false;
    for (int i = 453; i < 458; ++i) {
        const uint8_t c = p[i];
        lettre = lettre || c == 'O' || c == 'o' || c == 'N' || c == 'n' || c == '1' || c == '2';
    }
    if (!lettre)
        std::memcpy(p + 453, "22222", 5);
    // Two digits read as their number; anything else as the text's value.
    const auto chiffre = [](uint8_t c) { return c >= '0' && c <= '9'; };
    const bool chiffres = chiffre(p[465]) && chiffre(p[466]);
    if (chiffres ? p[465] == '0' && p[466] == '0' : vbVal(rec::fromAnsi(p + 465, 2)) == 0)
        std::memcpy(p + 465, "00", 2);
    if (p[856] == 'O')
        p[107] = '1';
    p[856] = ' ';
    if (p[107] != 'O' && p[107] != '1' && p[107] != 'N' && p[107] != '-')
        p[107] = 'N';
    if (p[536] == '.' && (p[537] == 'S' || p[537] == 's') && p[538] == '4')
        std::memcpy(p + 536, "N00", 3);
    if (p[229] != 'O' && p[229] != 'N') {
        p[229] = 'N';
        std::memcpy(p + 230, "00", 2);
        std::memcpy(p + 232, "00", 2);
        std::memcpy(p + 234, "00", 2);
    }
    for (int k = 0; k < 5; ++k) {
        uint8_t* code = p + 645 + 8 * k;
        if (!estCodeSon(code))
            std::memset(code, ' ', 8);
    }
    for (int i = 437; i < 442; ++i)
        if (p[i] != 'N')
            p[i] = 'O';
}

void repareHistoDiffusion(uint8_t* p)
{
    int16_t n;
    std::memcpy(&n, p + 14, 2);
    int16_t max = 672;
    if (p[0] == 'M' && (std::memcmp(p + 1, "JIN", 3) == 0 || std::memcmp(p + 1, "LIN", 3) == 0))
        max = 200;
    n = std::clamp<int16_t>(n, 0, max);
    std::memcpy(p + 14, &n, 2);
}

void reparationsApresLecture(int16_t fichier)
{
    rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
    if (!r)
        return;
    uint8_t* p = r->data();
    const ChampsWeb* c = champsWeb(fichier);
    if (fichier >= 1 && fichier <= 6) {
        repareEtat(p, *c);
        if (fichier == 3) {
            if (p[c->synchro] != 'O')
                p[c->synchro] = 'N';
        } else if (p[c->synchro] != 'N') {
            p[c->synchro] = 'O';
        }
    } else if (fichier == 20) {
        if (p[145] == '1')
            p[264] = '1';
        else if (p[145] == '2')
            p[264] = 'O';
        p[145] = ' ';
        repareEtat(p, *c);
    } else if (fichier == 22) {
        repareMorceau(p);
        repareEtat(p, *c);
    } else if (fichier == 47) {
        repareHistoDiffusion(p);
    }
}

void ligneSuppression(int16_t base, int32_t station, const QString& cle)
{
    const QDateTime maintenant = vl::clock::Now();
    const RecordMorceau& m = Current<22>();
    const QString ligne = maintenant.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) +
                          QStringLiteral(" |Station: ") + QString::number(station) + QStringLiteral(" |") +
                          vl::programName() + QLatin1Char(':') + VersionApplication() +
                          QStringLiteral(" |Computer: ") + ComputerName() + QStringLiteral(" |SongId: ") +
                          cle + QStringLiteral(": ") + m.title().trimmed() + QStringLiteral("\r\n");
    const QString chemin = CheckRep(PbTBase.at(base).DossierData) + QStringLiteral("Delete_") +
                           maintenant.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".Log");
    const std::optional<QString> h = vl::paths::tryToHost(chemin);
    if (!h)
        raiseVbError(vberr::PathNotFound);
    QFile f(*h);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        raiseVbError(vberr::PathFileAccessError, f.errorString());
    if (f.write(vl::text::toCp1252(ligne)) < 0)
        raiseVbError(vberr::DeviceIoError, f.errorString());
}

// The moment of the last engine call, as the system's clock gives it: to the second, so
// the local time is asked at most once a second however many calls a scan makes.
void noteDernierAppel()
{
    const uint64_t top = vl::clock::GetTickCount64();
    if (!PbDDernierAppelBase.isValid() || top < etat.dernierTop || top - etat.dernierTop >= 1000) {
        PbDDernierAppelBase = vl::clock::Now();
        etat.dernierTop = top;
    }
}

} // namespace

AppelMoteur installeAppelMoteur(AppelMoteur appel)
{
    AppelMoteur avant = std::move(appelMoteur());
    appelMoteur() = std::move(appel);
    return avant;
}

int16_t BTRCALL(int16_t Operation, void* Bloc, void* Donnees, int32_t* Longueur, void* Cle,
                int16_t LongueurCle, int16_t NoCle)
{
    if (appelMoteur())
        return appelMoteur()(Operation, Bloc, Donnees, Longueur, Cle, LongueurCle, NoCle);
    return vl::recordengine::BTRCALL(Operation, Bloc, Donnees, Longueur, Cle, LongueurCle, NoCle);
}

LecturesGroupees::LecturesGroupees()
{
    vl::recordengine::RecordEngine::process().beginReadBatch();
}

LecturesGroupees::~LecturesGroupees()
{
    vl::recordengine::RecordEngine::process().endReadBatch();
}

Attente installeAttente(Attente a)
{
    Attente avant = std::move(attente());
    attente() = std::move(a);
    return avant;
}

void TerminerProgramme(const QString& Raison)
{
    TraceLog(-1, -1, -1, QStringLiteral("Err: End of program: ") + Raison, false, true, {}, true, {});
    // The other copies of the workstation end too, each through its own quit; then the
    // lines kept in memory reach the day's file before anything here closes.
    DemanderFermetureAutresCopies();
    TraceLogForce(identite("TerminerProgramme"));
    etat.finDemandee = true;
    vl::process::requestTermination(1);
}

// ---- Catalogue procedures ---------------------------------------------------------------------

QString NomFichierBTR(int16_t NoFichier, int16_t NoStation)
{
    QString nom;
    try {
        if (NoFichier < 0 || NoFichier >= kNbFichiersBTR)
            raiseVbError(vberr::SubscriptOutOfRange);
        const StructureFichierBTR& e = PbTStructureFichierBTR[NoFichier];
        nom = e.NomFichier.trimmed() + QStringLiteral(".bt6");
        if (e.ParStation == QLatin1String("O") && nom.size() >= 5)
            nom[4] = QChar(65 + NoStation);
    } catch (const std::exception& e) {
        trapError(e, identite("NomFichierBTR"));
    }
    return nom;
}

void InitStructureFichierBTR(int16_t NoFichier, bool Compression)
{
    try {
        if (NoFichier < 0 || NoFichier >= kNbFichiersBTR)
            raiseVbError(vberr::SubscriptOutOfRange);
        const StructureFichierBTR& e = PbTStructureFichierBTR[NoFichier];
        auto pose = [](int offset, int32_t v) {
            if (v < -32768 || v > 65535)
                raiseVbError(vberr::Overflow);
            PbTStructureCreationBTR[offset] = static_cast<uint8_t>(v & 0xFF);
            PbTStructureCreationBTR[offset + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
        };
        PbTStructureCreationBTR.fill(0);
        pose(0, e.LongueurEnreg);
        pose(2, e.TaillePage);
        pose(4, e.NbCles);
        pose(10, Compression ? kFichierCompression : 0);
        for (int i = 0; i < kNbSegmentsBTR; ++i) {
            pose(16 + 16 * i, e.Segments[i].Position);
            pose(18 + 16 * i, e.Segments[i].Longueur);
            pose(20 + 16 * i, e.Segments[i].Drapeaux);
        }
    } catch (const std::exception& e) {
        trapError(e, identite("InitStructureFichierBTR"));
    }
}

bool UseGSelector()
{
    return false;
}

// ---- Engine calls by file range -------------------------------------------------------------

int16_t BTRieve_Reel0019(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData,
                         QString& Cle, int16_t NoCle)
{
    return routineParPlage(0, 19, "BTRieve_Reel0019", NoFichier, OP, Bloc, LongueurData, Cle, NoCle);
}

int16_t BTRieve_Reel2049(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData,
                         QString& Cle, int16_t NoCle)
{
    return routineParPlage(20, 49, "BTRieve_Reel2049", NoFichier, OP, Bloc, LongueurData, Cle, NoCle);
}

int16_t BTRieve_Reel5079(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData,
                         QString& Cle, int16_t NoCle)
{
    return routineParPlage(50, 79, "BTRieve_Reel5079", NoFichier, OP, Bloc, LongueurData, Cle, NoCle);
}

namespace {

int16_t routeParPlage(int16_t fichier, int16_t op, BlocPosition& bloc, int32_t& longueur, QString& cle,
                      int16_t noCle)
{
    if (fichier >= 0 && fichier <= 19)
        return BTRieve_Reel0019(fichier, op, bloc, longueur, cle, noCle);
    if (fichier >= 20 && fichier <= 49)
        return BTRieve_Reel2049(fichier, op, bloc, longueur, cle, noCle);
    if (fichier >= 50 && fichier <= 79)
        return BTRieve_Reel5079(fichier, op, bloc, longueur, cle, noCle);
    return 0;
}

} // namespace

int16_t BTRieve_Reel(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData, QString& Cle,
                     int16_t NoCle)
{
    int16_t status = 0;
    try {
        status = routeParPlage(NoFichier, OP, Bloc, LongueurData, Cle, NoCle);
        if (status == 3111 && PbBPosteVPN) {
            const int16_t base = PbINoBase;
            const int16_t nb = baseValide(base) ? PbTBase[base].NbStation : 1;
            vl::interaction::current().msgBox(
                QStringLiteral("Erreur Pervasive 3111: Fermeture et ouverture de la base. Current OP: ") +
                    QString::number(OP),
                vl::interaction::vbCritical, outils::captionFrmMain());
            TraceLog(-1, -1, -1, QStringLiteral("Err: Pervasive 3111: PervasiveFermetureFichiers"), false,
                     true, {}, true, {});
            PervasiveFermetureFichiers(base, 1, nb);
            const uint64_t debut = vl::clock::GetTickCount64();
            while (vl::clock::GetTickCount64() - debut <= 2000)
                vl::clock::current().idle(50);
            TraceLog(-1, -1, -1, QStringLiteral("Err: Pervasive 3111: PervasiveOuvertureFichiers"), false,
                     true, {}, true, {});
            PervasiveOuvertureFichiers(base, 1, nb);
            TraceLog(-1, -1, -1, QStringLiteral("Err: Pervasive 3111: Nouvel appel"), false, true, {}, true,
                     {});
            // The old block names the handle that the reopen replaced: the repeated call
            // goes through the fresh handle of the call's own base and station.
            if (baseValide(etat.baseAppel) && stationValide(etat.stationAppel) && NoFichier >= 0 &&
                NoFichier < kNbFichiersBTR)
                Bloc = PbSBlocPosition[etat.baseAppel][etat.stationAppel][NoFichier];
            status = routeParPlage(NoFichier, OP, Bloc, LongueurData, Cle, NoCle);
            TraceLog(-1, -1, -1,
                     QStringLiteral("Err: Pervasive 3111: Nouveau status: ") + QString::number(status), false,
                     true, {}, true, {});
            vl::interaction::current().msgBox(QStringLiteral("Erreur Pervasive 3111: Status: ") +
                                                  QString::number(status),
                                              vl::interaction::vbInformation, outils::captionFrmMain());
        }
    } catch (const std::exception& e) {
        trapError(e, identite("BTRieve_Reel"));
    }
    noteDernierAppel();
    return status;
}

// ---- The database call ----------------------------------------------------------------------

void BTRieve(int16_t NoBase, int16_t OP, QString& Cle, int16_t NoCle, int16_t NoFichier, int32_t NoStation,
             const QString& Appelant)
{
    // Made once: the call is made for every record a scan reads.
    static const QString ident = identite("BTRieve");
    const bool ecriture = OP == 2 || OP == 3 || OP == 4;
    // 1. Change journal and web-sync state of the mirrored records.
    if (ecriture && !PbBUtilitairesEnCours) {
        try {
            if ((NoFichier >= 1 && NoFichier <= 6) || NoFichier == 20 || NoFichier == 22) {
                if (!PbBSauvegardeCanevas || NoStation == 1)
                    CreateRecord(NoBase, NoStation, NoFichier, OP);
                etatAvantEcriture(NoFichier, OP);
            }
        } catch (const std::exception& e) {
            trapError(e, ident);
        }
    }
    // 2. The monthly log of deleted songs, written whatever the delete's outcome.
    if (OP == 4 && NoFichier == 22) {
        try {
            ligneSuppression(NoBase, NoStation, Cle);
        } catch (const std::exception& e) {
            trapError(e, ident);
        }
    }
    // 3. Ending or aborting a transaction that is not open.
    if ((OP == 20 || OP == 21) && !PbBTransactionEnCours)
        return;
    try {
        if (OP == 10 || OP == 11)
            Cle.replace(QChar(0xFF), QLatin1Char('z'));
        if (NoStation < 1)
            NoStation = 1;
        if (!Appelant.trimmed().isEmpty()) {
            ClearChaine(Cle);
            QString ligne;
            ligne.reserve(48 + Cle.size() + Appelant.size());
            ajouteChiffres(ligne.append(QLatin1String("File:")), NoFichier, 2);
            ajouteChiffres(ligne.append(QLatin1String(" Station:")), NoStation, 1);
            ajouteChiffres(ligne.append(QLatin1String(" OP:")), OP, 2).append(QLatin1String(" K:"));
            ajouteChiffres(ligne, NoCle, 2).append(QLatin1String(" [")).append(Cle);
            ligne.append(QLatin1String("] [")).append(Appelant).append(QLatin1Char(']'));
            pousseOperation(NoBase, std::move(ligne));
        }
        BTrieveTestCle(OP, Cle, NoCle, NoFichier, Appelant);
    } catch (const std::exception& e) {
        trapError(e, ident);
    }
    bool appelMoteurFait = false;
    if (NoStation > kNbStationsBTR) {
        vl::interaction::current().msgBox(QStringLiteral("N° station hors limite: ") +
                                              QString::number(NoStation) + QStringLiteral("\n\n Sub: ") +
                                              Appelant,
                                          vl::interaction::vbCritical, outils::captionFrmMain());
        PbIStatus = OP == 5 ? 4 : 9;
    } else {
        try {
            if (!baseValide(NoBase) || NoFichier < 0 || NoFichier >= kNbFichiersBTR ||
                !PbBFichierOuvert[NoBase][NoStation][NoFichier]) {
                QString libelle = baseValide(NoBase) && NoFichier >= 0 && NoFichier < kNbFichiersBTR
                                      ? PbSLibelleFichier[NoBase][NoFichier]
                                      : QString();
                if (libelle.trimmed().isEmpty())
                    libelle = QString::number(NoFichier);
                vl::interaction::current().msgBox(QStringLiteral("Fichier ") + libelle +
                                                      QStringLiteral(" non ouvert\n\n Sub: ") + Appelant,
                                                  vl::interaction::vbCritical, outils::captionFrmMain());
                PbIStatus = 20;
                ErreurBTrieve(NoBase, NoFichier, Cle, ident, false, false);
                TerminerProgramme(QStringLiteral("Fichier ") + libelle + QStringLiteral(" non ouvert"));
                return;
            }
            appelMoteurFait = true;
            etat.baseAppel = NoBase;
            etat.stationAppel = NoStation;
            BlocPosition& bloc = PbSBlocPosition[NoBase][NoStation][NoFichier];
            int compteur = 0;
            for (;;) {
                int32_t longueur = PbILongueurData[NoFichier];
                if (Cle.isEmpty())
                    Cle = QString(100, QLatin1Char(' '));
                PbIStatus = BTRieve_Reel(NoFichier, OP, bloc, longueur, Cle, NoCle);
                // A failed call may hand back no length: the next write must still send the
                // whole record.
                PbILongueurData[NoFichier] =
                    static_cast<int16_t>(longueur > 0 ? longueur : catalogueLongueurEnreg(NoFichier));
                const int16_t s = PbIStatus;
                if (s == 0) {
                    if (OP == 19 || OP == 1019)
                        PbBTransactionEnCours = true;
                    if (OP == 20 || OP == 21)
                        PbBTransactionEnCours = false;
                    break;
                }
                if (s == 6 && NoFichier == 5)
                    break;
                const auto rapport = [&] { ErreurBTrieve(NoBase, NoFichier, Cle, ident, false, false); };
                if (s == 7) {
                    if (!((OP == 3 && NoFichier == 35) || OP == 6 || OP == 7))
                        rapport();
                    break;
                }
                if ((s >= 36 && s <= 39) || s == 83 || s == 92 || s == 81 || s == 84 || s == 85) {
                    if (++compteur > 10) {
                        rapport();
                        if (etat.finDemandee)
                            break;
                    }
                    attendre(1000);
                    continue;
                }
                if (s == 54) {
                    if (OP == 3 && NoFichier == 35)
                        PbIStatus = 0;
                    else
                        rapport();
                    break;
                }
                if (s == 80) {
                    // Another workstation changed or deleted the record since it was read.
                    // What it stored stays: the current record is read again, so that it
                    // holds the stored version (and the handle stands on it), and the call
                    // ends with 80, so that the caller knows its change was not stored.
                    if (OP == 3 || OP == 4) {
                        QString cleRelue = Cle;
                        int32_t lg = PbILongueurData[NoFichier];
                        routeParPlage(NoFichier, 5, bloc, lg, cleRelue, NoCle);
                    }
                    PbIStatus = 80;
                    break;
                }
                if (OP == 2 || OP == 3) {
                    if (s != 5)
                        rapport();
                } else if (s != 4 && s != 5 && s != 9) {
                    rapport();
                }
                break;
            }
            if (baseValide(NoBase)) {
                QString& tete = PbSDernieresOperations[NoBase][0];
                if (!tete.startsWith(QLatin1String("S:"))) {
                    QString ligne;
                    ligne.reserve(8 + tete.size());
                    ajouteChiffres(ligne.append(QLatin1String("S:")), PbIStatus, 5)
                        .append(QLatin1Char(' '))
                        .append(tete);
                    tete = std::move(ligne);
                }
            }
        } catch (const std::exception& e) {
            trapError(e, ident);
        }
    }
    (void)appelMoteurFait;
    // 12. Fix-ups of values that older records may hold, after any read.
    if (OP < 0 || OP > 4) {
        try {
            reparationsApresLecture(NoFichier);
        } catch (const std::exception& e) {
            trapError(e, ident);
        }
    }
}

// ---- Key length check -----------------------------------------------------------------------

int16_t LongueurMinimaleCle(int16_t NoFichier, int16_t NoCle)
{
    // clang-format off
    static constexpr int8_t kNone = -1;
    static constexpr int16_t kTable[52][7] = {
        /* 0 */ {10, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 1 */ {8, 10, kNone, kNone, kNone, kNone, kNone},
        /* 2 */ {10, 10, kNone, kNone, kNone, kNone, kNone},
        /* 3 */ {8, 10, kNone, kNone, kNone, kNone, kNone},
        /* 4 */ {10, 10, kNone, kNone, kNone, kNone, kNone},
        /* 5 */ {16, 14, 6, kNone, kNone, kNone, kNone},
        /* 6 */ {8, 10, kNone, kNone, kNone, kNone, kNone},
        /* 7 */ {21, 13, 23, 21, kNone, kNone, kNone},
        /* 8 */ {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 9 */ {10, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 10 */ {14, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 11 */ {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 12 */ {18, 50, 8, 8, 1, 7, 6},
        /* 13 */ {33, 12, 18, 48, 15, kNone, kNone},
        /* 14 */ {18, 1, 9, kNone, kNone, kNone, kNone},
        /* 15 */ {53, 10, kNone, kNone, kNone, kNone, kNone},
        /* 16 */ {53, 8, kNone, kNone, kNone, kNone, kNone},
        /* 17 */ {14, 8, kNone, kNone, kNone, kNone, kNone},
        /* 18 */ {14, 16, 16, kNone, kNone, kNone, kNone},
        /* 19 */ {8, 10, 50, kNone, kNone, kNone, kNone},
        /* 20 */ {5, 3, 20, 21, kNone, kNone, kNone},
        /* 21 */ {10, 15, kNone, kNone, kNone, kNone, kNone},
        /* 22 */ {8, 5, 5, 5, 5, 20, kNone},
        /* 23 */ {8, 11, 25, kNone, kNone, kNone, kNone},
        /* 24 */ {8, 11, 25, kNone, kNone, kNone, kNone},
        /* 25 */ {10, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 26 */ {8, 19, 14, 39, kNone, kNone, kNone},
        /* 27 */ {14, 8, kNone, kNone, kNone, kNone, kNone},
        /* 28 */ {16, 8, 14, kNone, kNone, kNone, kNone},
        /* 29 */ {18, 30, 8, kNone, kNone, kNone, kNone},
        /* 30 */ {8, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 31 */ {11, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 32 */ {10, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 33 */ {16, 19, 19, kNone, kNone, kNone, kNone},
        /* 34 */ {14, 22, 54, 19, 19, 14, kNone},
        /* 35 */ {19, 6, 16, kNone, kNone, kNone, kNone},
        /* 36 */ {5, 10, 8, kNone, kNone, kNone, kNone},
        /* 37 */ {8, 12, 12, kNone, kNone, kNone, kNone},
        /* 38 */ {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 39 */ {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 40 */ {8, 14, kNone, kNone, kNone, kNone, kNone},
        /* 41 */ {10, 50, 14, kNone, kNone, kNone, kNone},
        /* 42 */ {20, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 43 */ {8, 60, kNone, kNone, kNone, kNone, kNone},
        /* 44 */ {8, 21, 60, kNone, kNone, kNone, kNone},
        /* 45 */ {8, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 46 */ {5, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 47 */ {11, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 48 */ {8, 43, kNone, kNone, kNone, kNone, kNone},
        /* 49 */ {8, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 50 */ {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
        /* 51 */ {17, 8, 36, kNone, kNone, kNone, kNone},
    };
    // clang-format on
    if (NoFichier < 0 || NoFichier > 51 || NoCle < 0 || NoCle > 6)
        return -1;
    return kTable[NoFichier][NoCle];
}

void BTrieveTestCle(int16_t OP, const QString& Cle, int16_t NoCle, int16_t NoFichier, const QString& Appelant)
{
    try {
        if (PbBQuitter)
            return;
        if (OP == 19 || OP == 20 || OP == 21 || OP == 1019)
            return;
        const int16_t minimum = LongueurMinimaleCle(NoFichier, NoCle);
        if (minimum < 0 || Cle.size() >= minimum)
            return;
        TraceLog(-1, -1, -1,
                 QStringLiteral("Err: Key too short: NoFile: ") + QString::number(NoFichier) +
                     QStringLiteral(" Key: ") + QString::number(NoCle) + QStringLiteral(" Lng: ") +
                     QString::number(Cle.size()) + QStringLiteral(" OP: ") + QString::number(OP) +
                     QLatin1Char('\n') + QStringLiteral(" Key:") + Cle + QStringLiteral(" Sub: ") + Appelant,
                 true, true, {}, true, {});
        TraceLogForce(identite("BTrieveTestCle"));
    } catch (const std::exception& e) {
        trapError(e, identite("BTrieveTestCle"));
    }
}

// ---- Opening and closing the files of a base --------------------------------------------------

namespace {

bool estCree(int16_t fichier)
{
    return (fichier >= 12 && fichier <= 17) || fichier == 36 || fichier == 37 ||
           (fichier >= 40 && fichier <= 49);
}

bool fichierExiste(const QString& chemin)
{
    const QString connus = PbSFichiersConnus;
    if (connus.contains(chemin + QStringLiteral("::"), Qt::CaseInsensitive))
        return true;
    return File_Exist(chemin, identite("FichierPervasiveOuvrir"), true);
}

void traceBase(int16_t base, const QString& texte)
{
    TraceLog(base, -1, -1, texte, false, true, {}, true, {});
}

// One engine call of an open or a close of the files bas to haut, made on the bytes of
// the file's current record (at least `longueur` of them) and read back into it.
template <typename Appel>
int16_t appelParPlage(int bas, int haut, const char* nom, int16_t fichier, int32_t longueur, Appel&& appel)
{
    return guard(identite(nom), [&]() -> int16_t {
        if (fichier < bas || fichier > haut)
            return 0;
        rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
        if (!r)
            return 0;
        const std::size_t taille =
            std::max<std::size_t>(r->length(), std::size_t(std::max<int32_t>(longueur, 0)));
        std::vector<uint8_t> donnees(taille);
        r->writeStored(donnees.data(), taille);
        std::array<uint8_t, 255> cle{};
        const int16_t status = appel(donnees.data(), cle);
        r->readStored(donnees.data(), taille);
        return status;
    });
}

int16_t ouvertureParPlage(int bas, int haut, const char* nom, int16_t fichier, BlocPosition& bloc,
                          int32_t longueur, const QString& chemin, int16_t mode)
{
    const auto appel = [&](uint8_t* donnees, std::array<uint8_t, 255>& cle) {
        const std::optional<QByteArray> c = cheminMoteur(chemin);
        if (!c)
            return kStatusCheminIntrouvable;
        std::memcpy(cle.data(), c->constData(), std::min<qsizetype>(c->size(), 254));
        int32_t lg = longueur; // the engine's change to it is not kept
        return BTRCALL(0, bloc.data(), donnees, &lg, cle.data(), 255, mode);
    };
    return appelParPlage(bas, haut, nom, fichier, longueur, appel);
}

int16_t fermetureParPlage(int bas, int haut, const char* nom, int16_t fichier, int32_t& longueur)
{
    const auto appel = [&](uint8_t* donnees, std::array<uint8_t, 255>& cle) {
        BlocPosition vide{};
        return BTRCALL(25, vide.data(), donnees, &longueur, cle.data(), 255, 0);
    };
    return appelParPlage(bas, haut, nom, fichier, longueur, appel);
}

} // namespace

int16_t OuvertureFichierBTrieve0019(int16_t NoFichier, BlocPosition& Bloc, int32_t LongueurData,
                                    const QString& Chemin, int16_t Mode)
{
    return ouvertureParPlage(0, 19, "OuvertureFichierBTrieve0019", NoFichier, Bloc, LongueurData, Chemin,
                             Mode);
}
int16_t OuvertureFichierBTrieve2049(int16_t NoFichier, BlocPosition& Bloc, int32_t LongueurData,
                                    const QString& Chemin, int16_t Mode)
{
    return ouvertureParPlage(20, 49, "OuvertureFichierBTrieve2049", NoFichier, Bloc, LongueurData, Chemin,
                             Mode);
}
int16_t OuvertureFichierBTrieve5079(int16_t NoFichier, BlocPosition& Bloc, int32_t LongueurData,
                                    const QString& Chemin, int16_t Mode)
{
    return ouvertureParPlage(50, 79, "OuvertureFichierBTrieve5079", NoFichier, Bloc, LongueurData, Chemin,
                             Mode);
}
int16_t FermetureFichierBTrieve0019(int16_t NoFichier, int32_t& LongueurData)
{
    return fermetureParPlage(0, 19, "FermetureFichierBTrieve0019", NoFichier, LongueurData);
}
int16_t FermetureFichierBTrieve2049(int16_t NoFichier, int32_t& LongueurData)
{
    return fermetureParPlage(20, 49, "FermetureFichierBTrieve2049", NoFichier, LongueurData);
}
int16_t FermetureFichierBTrieve5079(int16_t NoFichier, int32_t& LongueurData)
{
    return fermetureParPlage(50, 79, "FermetureFichierBTrieve5079", NoFichier, LongueurData);
}

int16_t CreationStructureVide(const QString& Chemin)
{
    try {
        BlocPosition bloc = blocBlanc();
        int32_t longueur = kTailleCreationBTR;
        const std::optional<QByteArray> c = cheminMoteur(Chemin);
        if (!c) {
            PbIStatus = kStatusCheminIntrouvable;
            return PbIStatus;
        }
        QByteArray cle = *c;
        const int16_t lgCle = static_cast<int16_t>(std::min<qsizetype>(cle.size(), 255));
        cle.append('\0');
        PbIStatus = BTRCALL(14, bloc.data(), PbTStructureCreationBTR.data(), &longueur, cle.data(), lgCle, 0);
        return PbIStatus;
    } catch (const std::exception& e) {
        trapError(e, identite("CreationStructureVide"));
    }
    return PbIStatus;
}

bool OuvertureFichierBTrieve(int16_t NoBase, int16_t NoFichier, const QString& Chemin, int32_t& LongueurData,
                             int16_t NoStation, int16_t ModeOuverture)
{
    try {
        const std::optional<QString> h = vl::paths::tryToHost(Chemin);
        if (!h || !QFileInfo(*h).isFile()) {
            PbIStatus = 12;
        } else {
            BlocPosition bloc = blocBlanc();
            if (NoFichier <= 19)
                PbIStatus = OuvertureFichierBTrieve0019(NoFichier, bloc, LongueurData, Chemin, ModeOuverture);
            else if (NoFichier <= 49)
                PbIStatus = OuvertureFichierBTrieve2049(NoFichier, bloc, LongueurData, Chemin, ModeOuverture);
            else
                PbIStatus = OuvertureFichierBTrieve5079(NoFichier, bloc, LongueurData, Chemin, ModeOuverture);
            if (PbIStatus == 0) {
                PbSBlocPosition[NoBase][NoStation][NoFichier] = bloc;
                PbILongueurData[NoFichier] = static_cast<int16_t>(LongueurData);
                return true;
            }
        }
        QString cheminNet = Chemin;
        pousseOperation(NoBase,
                        QStringLiteral("File:") + n2(NoFichier) +
                            (PbIStatus == 12 ? QStringLiteral(" (") + Chemin + QLatin1Char(')') : QString()) +
                            QStringLiteral(" Station:") + QString::number(NoStation) +
                            QStringLiteral(" OP:00 K:00 [") + ClearChaine(cheminNet) + QLatin1Char(']'));
        ErreurBTrieve(NoBase, NoFichier, Chemin, identite("OuvertureFichierBTrieve"), false, false);
    } catch (const std::exception& e) {
        trapError(e, identite("OuvertureFichierBTrieve"));
    }
    return false;
}

bool FermetureFichierBTrieve(int16_t NoBase, int16_t NoFichier, const QString& Chemin, int32_t& LongueurData,
                             int16_t NoStation)
{
    try {
        if (NoFichier <= 19)
            PbIStatus = FermetureFichierBTrieve0019(NoFichier, LongueurData);
        else if (NoFichier <= 49)
            PbIStatus = FermetureFichierBTrieve2049(NoFichier, LongueurData);
        else
            PbIStatus = FermetureFichierBTrieve5079(NoFichier, LongueurData);
        if (PbIStatus == 0) {
            PbSBlocPosition[NoBase][NoStation][NoFichier] = blocBlanc();
            return true;
        }
        ErreurBTrieve(NoBase, NoFichier, Chemin, identite("FermetureFichierBTrieve"), false, false);
    } catch (const std::exception& e) {
        trapError(e, identite("FermetureFichierBTrieve"));
    }
    return false;
}

void FichierPervasiveOuvrir(int16_t NoBase, int16_t StationDebut, int16_t StationFin, int16_t NoFichier,
                            const int16_t& ModeOuverture)
{
    try {
        InitStructureFichierBTR(NoFichier, true);
        const QString dossier = CheckRep(PbTBase.at(NoBase).DossierData);
        for (int s = std::max<int>(StationDebut, 1); s <= std::min<int>(StationFin, kNbStationsBTR); ++s) {
            try {
                const QString chemin = dossier + NomFichierBTR(NoFichier, static_cast<int16_t>(s - 1));
                PbSCheminFichier[NoBase][NoFichier][s] = chemin;
                PbBFichierOuvert[NoBase][s][NoFichier] = false;
                if (!fichierExiste(chemin) && estCree(NoFichier)) {
                    traceBase(NoBase, QStringLiteral("File: ") + chemin +
                                          QStringLiteral(" not found |Create empty structure"));
                    CreationStructureVide(chemin);
                }
                if (fichierExiste(chemin)) {
                    int32_t longueur = PbTStructureCreationBTR[0] | (PbTStructureCreationBTR[1] << 8);
                    if (OuvertureFichierBTrieve(NoBase, NoFichier, chemin, longueur, static_cast<int16_t>(s),
                                                ModeOuverture)) {
                        PbBFichierOuvert[NoBase][s][NoFichier] = true;
                        PbSFichiersConnus += chemin + QStringLiteral("::");
                    }
                }
            } catch (const std::exception& e) {
                trapError(e, identite("FichierPervasiveOuvrir"));
            }
        }
    } catch (const std::exception& e) {
        trapError(e, identite("FichierPervasiveOuvrir"));
    }
}

void FichierPervasiveFermer(int16_t NoBase, int16_t StationDebut, int16_t StationFin, int16_t NoFichier)
{
    for (int s = std::max<int>(StationDebut, 1); s <= std::min<int>(StationFin, kNbStationsBTR); ++s) {
        try {
            if (!PbBFichierOuvert.at(NoBase)[s][NoFichier])
                continue;
            const QString& chemin = PbSCheminFichier[NoBase][NoFichier][s];
            int32_t longueur = PbTStructureCreationBTR[0] | (PbTStructureCreationBTR[1] << 8);
            if (FermetureFichierBTrieve(NoBase, NoFichier, chemin, longueur, static_cast<int16_t>(s)))
                PbBFichierOuvert[NoBase][s][NoFichier] = false;
            else
                traceBase(NoBase, QStringLiteral("Unable to close: ") + chemin);
        } catch (const std::exception& e) {
            trapError(e, identite("FichierPervasiveFermer"));
        }
    }
}

namespace {

// While the main window starts, each file is announced on the wait window before it opens.
void annonceOuverture(const QString& etape)
{
    if (!vl::core::PbBInitEnCours)
        return;
    if (PbBFrmMsgCharge)
        FrmMsg::instance().LabelMsgInit().setCaption(QStringLiteral("Library: Pervasive: Open: ") + etape);
    vl::clock::doEvents();
}

constexpr int16_t kOrdreOuverture[] = {1,  2,  3,  4,  5,  6,  7,  8,  10, 12, 13, 14,
                                       15, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 29,
                                       30, 31, 32, 35, 36, 37, 43, 44, 45, 46, 47, 48};

} // namespace

void PervasiveOuvertureFichiers(int16_t NoBase, int16_t StationDebut, int16_t StationFin)
{
    try {
        if (!baseValide(NoBase))
            raiseVbError(vberr::SubscriptOutOfRange);
        traceBase(NoBase, QStringLiteral("----- Library: Pervasive files Open: Start"));
        if (etat.crochetFermeture == 0) {
            etat.crochetFermeture = vl::process::addShutdownHook(QStringLiteral("Database files"), [] {
                // A base still opening (the end asked during its opening) has files open too.
                for (int b = 0; b < kNbBasesMax; ++b) {
                    bool ouvert = PbBBaseOuverte[b];
                    for (const auto& station : PbBFichierOuvert[b])
                        for (bool f : station)
                            ouvert = ouvert || f;
                    if (ouvert)
                        PervasiveFermetureFichiers(static_cast<int16_t>(b), 1, kNbStationsBTR);
                }
            });
        }
        if (!PbBCatalogueCharge) {
            InitGeneralData();
            PbBCatalogueCharge = true;
        }
        if (PbBBaseOuverte[NoBase]) {
            annonceOuverture(QStringLiteral("Close previous files"));
            PervasiveFermetureFichiers(NoBase, StationDebut, StationFin);
        }
        for (int16_t n : kOrdreOuverture) {
            // Abort on a file's error ends the program: the next files are not opened.
            if (vl::process::terminationRequested())
                return;
            annonceOuverture(QString::number(n));
            FichierPervasiveOuvrir(NoBase, StationDebut, StationFin, n, 0);
        }
        // The optional files are recognised by the name the catalogue gives station A's copy.
        const QString dossier = PbTBase[NoBase].DossierData;
        if (File_Exist(dossier + NomFichierBTR(53, 0), identite("PervasiveOuvertureFichiers"), false)) {
            PbBFichier53Present = true;
            annonceOuverture(QStringLiteral("53"));
            FichierPervasiveOuvrir(NoBase, StationDebut, StationFin, 53, 0);
            annonceOuverture(QStringLiteral("54"));
            FichierPervasiveOuvrir(NoBase, StationDebut, StationFin, 54, 0);
        }
        if (File_Exist(dossier + NomFichierBTR(60, 0), identite("PervasiveOuvertureFichiers"), false)) {
            PbBFichier60Present = true;
            annonceOuverture(QStringLiteral("60"));
            FichierPervasiveOuvrir(NoBase, StationDebut, StationFin, 60, 0);
        }
        PbBBaseOuverte[NoBase] = true;
        PbBFichier37Present =
            File_Exist(dossier + NomFichierBTR(37, 0), identite("PervasiveOuvertureFichiers"), false);
        if (!PbBFichier37Present)
            vl::interaction::current().msgBox(
                QStringLiteral("Le fichier ZERE037.bt6 n'existe pas dans votre base\r\n\r\n"
                               "Veuillez quitter le programme, le créer à partir du Morlant et relancez le "
                               "programme"),
                vl::interaction::vbCritical, outils::captionFrmMain());
        traceBase(NoBase, QStringLiteral("----- Library: Pervasive files Open: End"));
    } catch (const std::exception& e) {
        trapError(e, identite("PervasiveOuvertureFichiers"));
    }
}

void PervasiveFermetureFichiers(int16_t NoBase, int16_t StationDebut, int16_t StationFin)
{
    try {
        if (!baseValide(NoBase))
            raiseVbError(vberr::SubscriptOutOfRange);
        if (PbBFichier60Present)
            FichierPervasiveFermer(NoBase, StationDebut, StationFin, 60);
        if (PbBFichier53Present) {
            FichierPervasiveFermer(NoBase, StationDebut, StationFin, 54);
            FichierPervasiveFermer(NoBase, StationDebut, StationFin, 53);
        }
        for (auto it = std::rbegin(kOrdreOuverture); it != std::rend(kOrdreOuverture); ++it)
            FichierPervasiveFermer(NoBase, StationDebut, StationFin, *it);
        traceBase(NoBase, QStringLiteral("Pervasive files closed"));
        PbBBaseOuverte[NoBase] = false;
    } catch (const std::exception& e) {
        trapError(e, identite("PervasiveFermetureFichiers"));
    }
}

void ResetDataLayer()
{
    etat.finDemandee = false;
    vl::reset::renew(libDataBTRieveState);
    PbBUtilitairesEnCours = false;
    PbBCatalogueCharge = false;
    for (auto& e : PbTStructureFichierBTR)
        e = StructureFichierBTR{};
    ResetCurrentRecords();
}

} // namespace vl::core
