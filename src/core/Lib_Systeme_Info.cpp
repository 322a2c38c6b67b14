#include "core/Lib_Systeme_Info.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/paths/Paths.h"
#include "platform/process/SystemInfo.h"
#include "platform/registry/Registry.h"
#include "platform/reset/ResetRegistry.h"

#include <QFile>

#include <algorithm>

namespace vl::core {

LibSystemeInfoState libSystemeInfoState;

namespace {
const vl::reset::Registration kReset("Lib_Systeme_Info", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libSystemeInfoState); });

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_Systeme:") + QLatin1String(procedure);
}

const QString kZero = QStringLiteral("0");

} // namespace

namespace {

// Little-endian numbers of a byte image; 0 beyond its end.
uint32_t lu32(const QByteArray& b, qsizetype o)
{
    if (o < 0 || o + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData() + o);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t lu16(const QByteArray& b, qsizetype o)
{
    if (o < 0 || o + 2 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData() + o);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

qsizetype aligne4(qsizetype o)
{
    return (o + 3) & ~qsizetype(3);
}

// A UTF-16 text ending with a zero character, from o; `fin` receives the offset after it.
QString texteUtf16(const QByteArray& b, qsizetype o, qsizetype limite, qsizetype& fin)
{
    QString t;
    while (o + 2 <= limite) {
        const uint16_t c = lu16(b, o);
        o += 2;
        if (c == 0)
            break;
        t += QChar(char16_t(c));
    }
    fin = o;
    return t;
}

// The blocks of a version resource: length, value length, type (1 text), key, value,
// then the child blocks up to the length. Below the root: "StringFileInfo" with one
// table per translation ("040C04E4") of named texts, and "VarFileInfo" with
// "Translation".
void parcourtBloc(const QByteArray& b, qsizetype debut, qsizetype limite, int profondeur,
                  const QString& section, const QString& table, InformationsVersion& info)
{
    const qsizetype longueur = lu16(b, debut);
    const qsizetype fin = std::min(limite, debut + longueur);
    if (longueur < 6 || fin > b.size() || profondeur > 3)
        return;
    const uint16_t longueurValeur = lu16(b, debut + 2);
    const bool texte = lu16(b, debut + 4) == 1;
    qsizetype valeur = 0;
    const QString cle = texteUtf16(b, debut + 6, fin, valeur);
    valeur = aligne4(valeur);
    const qsizetype octetsValeur = texte ? qsizetype(longueurValeur) * 2 : longueurValeur;
    if (profondeur == 0 && octetsValeur >= 52 && lu32(b, valeur) == 0xFEEF04BD) {
        info.FileVersionMS = lu32(b, valeur + 8);
        info.FileVersionLS = lu32(b, valeur + 12);
        info.ProductVersionMS = lu32(b, valeur + 16);
        info.ProductVersionLS = lu32(b, valeur + 20);
    } else if (profondeur == 3 && section == QLatin1String("StringFileInfo")) {
        qsizetype apres = 0;
        // The platform's query names a table without regard to case.
        info.Chaines.insert(QStringLiteral("\\StringFileInfo\\") + table.toUpper() + u'\\' + cle,
                            texteUtf16(b, valeur, std::min(fin, valeur + octetsValeur), apres));
    } else if (profondeur == 2 && section == QLatin1String("VarFileInfo") &&
               cle == QLatin1String("Translation") && octetsValeur >= 4 && info.Traduction.isEmpty()) {
        info.Traduction = b.mid(valeur, 4);
    }
    qsizetype enfant = aligne4(valeur + octetsValeur);
    while (enfant + 6 <= fin) {
        const qsizetype l = lu16(b, enfant);
        if (l < 6)
            break;
        parcourtBloc(b, enfant, fin, profondeur + 1,
                     profondeur == 0 ? QString() : (profondeur == 1 ? cle : section),
                     profondeur == 2 ? cle : table, info);
        enfant = aligne4(enfant + l);
    }
}

// The version resource of a Windows program file (the resource of type 16 of its image).
std::optional<InformationsVersion> ressourceVersion(const QByteArray& b)
{
    if (b.size() < 64 || lu16(b, 0) != 0x5A4D)
        return std::nullopt;
    const qsizetype pe = lu32(b, 0x3C);
    if (lu32(b, pe) != 0x00004550)
        return std::nullopt;
    const uint16_t sections = lu16(b, pe + 6);
    const uint16_t tailleOptionnel = lu16(b, pe + 20);
    const qsizetype optionnel = pe + 24;
    const uint16_t magique = lu16(b, optionnel);
    const qsizetype repertoires = optionnel + (magique == 0x20B ? 112 : 96);
    if (magique != 0x10B && magique != 0x20B)
        return std::nullopt;
    const uint32_t rvaRessources = lu32(b, repertoires + 2 * 8);
    if (rvaRessources == 0)
        return std::nullopt;
    auto position = [&](uint32_t rva) -> qsizetype {
        for (uint16_t i = 0; i < sections; ++i) {
            const qsizetype s = optionnel + tailleOptionnel + qsizetype(i) * 40;
            const uint32_t va = lu32(b, s + 12);
            const uint32_t taille = std::max(lu32(b, s + 8), lu32(b, s + 16));
            if (rva >= va && rva < va + taille)
                return qsizetype(rva - va) + lu32(b, s + 20);
        }
        return -1;
    };
    const qsizetype base = position(rvaRessources);
    if (base < 0)
        return std::nullopt;
    // Type 16, then the first name and the first language below it.
    qsizetype repertoire = base;
    for (int niveau = 0; niveau < 3; ++niveau) {
        const int entrees = lu16(b, repertoire + 12) + lu16(b, repertoire + 14);
        qsizetype trouve = -1;
        for (int e = 0; e < entrees && trouve < 0; ++e) {
            const qsizetype entree = repertoire + 16 + qsizetype(e) * 8;
            if (niveau == 0 && lu32(b, entree) != 16)
                continue;
            trouve = entree;
        }
        if (trouve < 0)
            return std::nullopt;
        const uint32_t decalage = lu32(b, trouve + 4);
        const bool sousRepertoire = decalage & 0x80000000u;
        if (niveau < 2 && !sousRepertoire)
            return std::nullopt;
        repertoire = base + (decalage & 0x7FFFFFFFu);
    }
    const qsizetype donnees = position(lu32(b, repertoire));
    const qsizetype taille = lu32(b, repertoire + 4);
    if (donnees < 0 || taille < 6 || donnees + taille > b.size())
        return std::nullopt;
    InformationsVersion info;
    parcourtBloc(b, donnees, donnees + taille, 0, QString(), QString(), info);
    if (info.FileVersionMS == 0 && info.FileVersionLS == 0 && info.ProductVersionMS == 0 &&
        info.Chaines.isEmpty())
        return std::nullopt;
    return info;
}

} // namespace

std::optional<InformationsVersion> LectureInformationsVersion(const QString& Fichier)
{
    // Our own programs carry their build stamp as their version.
    EclateRepFicExt(Fichier);
    const QString ext = PbRepFicExt.Ext;
    const QString nom = PbRepFicExt.Ext.isEmpty() && PbRepFicExt.Fic.isEmpty()
                            ? PbRepFicExt.Rep.mid(PbRepFicExt.Rep.lastIndexOf(u'\\') + 1)
                            : PbRepFicExt.Fic;
    const bool programme = nom.compare(QLatin1String("VL3_Library"), Qt::CaseInsensitive) == 0 ||
                           nom.compare(QLatin1String("VL3_Library_Sound"), Qt::CaseInsensitive) == 0;
    if (programme && (ext.isEmpty() || ext.compare(QLatin1String(".exe"), Qt::CaseInsensitive) == 0)) {
        InformationsVersion info;
        const auto majeur = static_cast<uint32_t>(buildVersionMajor());
        const auto mineur = static_cast<uint32_t>(buildVersionMinor());
        const auto revision = static_cast<uint32_t>(buildVersionRevision());
        info.FileVersionMS = info.ProductVersionMS = (majeur << 16) | (mineur & 0xFFFF);
        info.FileVersionLS = info.ProductVersionLS = revision & 0xFFFF;
        // French (France), Windows-1252: 0x040C, 0x04E4, stored little-endian.
        info.Traduction = QByteArray::fromHex("0c04e404");
        const QString table = QStringLiteral("\\StringFileInfo\\040C04E4\\");
        info.Chaines.insert(table + QStringLiteral("CompanyName"), QStringLiteral("Brenmark"));
        info.Chaines.insert(table + QStringLiteral("ProductName"), QStringLiteral("Velmora"));
        info.Chaines.insert(table + QStringLiteral("FileDescription"), nom);
        return info;
    }
    // A Windows program file (an outside component, a converter): its resource section.
    const auto hote = vl::paths::tryToHost(Fichier);
    if (!hote)
        return std::nullopt;
    QFile f(*hote);
    if (!f.open(QIODevice::ReadOnly) || f.size() > (int64_t(256) << 20))
        return std::nullopt;
    return ressourceVersion(f.readAll());
}

void VersionFichier_SwapByte(uint8_t& a, uint8_t& b)
{
    std::swap(a, b);
}

QString VersionFichier_FixedHex(int32_t Valeur, int32_t Largeur)
{
    const QString hex =
        QStringLiteral("00000000") + QString::number(static_cast<uint32_t>(Valeur), 16).toUpper();
    return Largeur <= 0 ? QString() : hex.right(Largeur);
}

int32_t LOWORD(int32_t Valeur)
{
    return static_cast<int32_t>(static_cast<uint32_t>(Valeur) & 0xFFFF);
}

int32_t HIWORD(int32_t Valeur)
{
    return static_cast<int32_t>(static_cast<uint32_t>(Valeur) >> 16);
}

void VersionFichierDepuis(const std::optional<InformationsVersion>& Informations)
{
    PbSVersionProduit.clear();
    PbSVersionFichier.clear();
    PbSNomSociete.clear();
    PbSNomProduit.clear();
    if (!Informations)
        return;
    const InformationsVersion& v = *Informations;
    try {
        QString t = N2S(HIWORD(int32_t(v.FileVersionMS)), 2, 0, kZero) + u'.' +
                    N2S(LOWORD(int32_t(v.FileVersionMS)), 2, 0, kZero);
        const int32_t n = HIWORD(int32_t(v.FileVersionLS)) + 65;
        const int32_t w = LOWORD(int32_t(v.FileVersionLS));
        if (n < 255)
            t += u' ' + QString(QChar(char16_t(n))).toLower() + u' ' + N2S(w, 3, 0, kZero);
        else if (w != 0)
            t += u' ' + QString(QChar(char16_t(n % 26 + 65))).toLower() + u' ' + N2S(w, 3, 0, kZero);
        else
            t += QStringLiteral(" a ") + (n <= 999 ? N2S(n, 3, 0, kZero) : QString::number(n));
        PbSVersionFichier = t;
        PbSVersionProduit = N2S(HIWORD(int32_t(v.ProductVersionMS)), 2, 0, kZero) + u'.' +
                            N2S(LOWORD(int32_t(v.ProductVersionMS)), 2, 0, kZero) + u'.' +
                            N2S(LOWORD(int32_t(v.ProductVersionLS)), 3, 0, kZero);
        if (v.Traduction.size() >= 4) {
            auto b = reinterpret_cast<const uint8_t*>(v.Traduction.constData());
            uint8_t o[4] = {b[0], b[1], b[2], b[3]};
            VersionFichier_SwapByte(o[0], o[1]);
            VersionFichier_SwapByte(o[2], o[3]);
            QString langue;
            for (uint8_t x : o)
                langue += VersionFichier_FixedHex(x, 2);
            const QString table = QStringLiteral("\\StringFileInfo\\") + langue + u'\\';
            PbSNomSociete =
                v.Chaines.value(table + QStringLiteral("CompanyName")).section(QChar(u'\0'), 0, 0);
            PbSNomProduit =
                v.Chaines.value(table + QStringLiteral("ProductName")).section(QChar(u'\0'), 0, 0);
        }
    } catch (const std::exception& e) {
        trapError(e, identite("VersionFichier"));
    }
}

void VersionFichier(const QString& Fichier)
{
    try {
        VersionFichierDepuis(LectureInformationsVersion(Fichier));
    } catch (const std::exception& e) {
        trapError(e, identite("VersionFichier"));
    }
}

QDateTime DateApplicationDepuis(int32_t Majeur, int32_t Mineur, int32_t Revision, const QString& Description)
{
    try {
        if (Majeur >= 2000) {
            const QString d = (QStringLiteral("0000") + QString::number(Mineur)).right(4);
            const QString t = (QStringLiteral("0000") + QString::number(Revision)).right(4);
            const auto date = VbDateSerial(Majeur, d.left(2).toInt(), d.right(2).toInt());
            if (!date)
                return DateZero();
            return QDateTime(*date, QTime(0, 0))
                .addSecs(VbTimeSerial(t.left(2).toInt(), t.right(2).toInt(), 0));
        }
        for (const QString& format : {QStringLiteral("dd/MM/yyyy HH:mm:ss"),
                                      QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy"),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
            const QDateTime lue = QDateTime::fromString(vbTrim(Description), format);
            if (lue.isValid())
                return lue;
        }
        return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    } catch (const std::exception& e) {
        trapError(e, identite("DateApplication"));
    }
    return DateZero();
}

QDateTime DateApplication()
{
    return DateApplicationDepuis(buildVersionMajor(), buildVersionMinor(), buildVersionRevision(),
                                 programName());
}

QString VersionApplication()
{
    try {
        const QDateTime d = DateApplication();
        return N2S(d.date().year(), 4, 0, kZero) + u'.' + N2S(d.date().month(), 2, 0, kZero) +
               N2S(d.date().day(), 2, 0, kZero) + u'.' + N2S(d.time().hour(), 2, 0, kZero) +
               N2S(d.time().minute(), 2, 0, kZero);
    } catch (const std::exception& e) {
        trapError(e, identite("VersionApplication"));
    }
    return {};
}

namespace {

QString editionVista(int32_t produit)
{
    switch (produit) {
    case 1:
        return QStringLiteral("Ultimate Edition");
    case 2:
        return QStringLiteral("Home Basic Edition");
    case 3:
        return QStringLiteral("Home Premium Edition");
    case 4:
        return QStringLiteral("Enterprise Edition");
    case 6:
        return QStringLiteral("Business Edition");
    case 7:
        return QStringLiteral("Standard Edition");
    case 8:
        return QStringLiteral("Datacenter Edition");
    case 9:
        return QStringLiteral("Small Business Server");
    case 10:
        return QStringLiteral("Enterprise Edition");
    case 11:
        return QStringLiteral("Starter Edition");
    case 12:
        return QStringLiteral("Datacenter Edition (core installation)");
    case 13:
        return QStringLiteral("Standard Edition (core installation)");
    case 14:
        return QStringLiteral("Enterprise Edition (core installation)");
    case 15:
        return QStringLiteral("Enterprise Edition for Itanium-based Systems");
    case 17:
        return QStringLiteral("Web Server Edition");
    case 18:
        return QStringLiteral("Cluster Server Edition");
    case 25:
        return QStringLiteral("Small Business Server Premium Edition");
    default:
        return {};
    }
}

QString editionServeur2003(const StructureOSDisplay& os)
{
    if (os.ProductType == 1)
        return {};
    const bool datacenter = os.SuiteMask & 128;
    const bool enterprise = os.SuiteMask & 2;
    if (os.Architecture == 6)
        return datacenter   ? QStringLiteral("Datacenter Edition for Itanium-based Systems")
               : enterprise ? QStringLiteral("Enterprise Edition for Itanium-based Systems")
                            : QString();
    if (os.Architecture == 9)
        return datacenter   ? QStringLiteral("Datacenter x64 Edition")
               : enterprise ? QStringLiteral("Enterprise x64 Edition")
                            : QStringLiteral("Standard x64 Edition");
    if (os.SuiteMask & 16384)
        return QStringLiteral("Compute Cluster Edition");
    if (datacenter)
        return QStringLiteral("Datacenter Edition");
    if (enterprise)
        return QStringLiteral("Enterprise Edition");
    if (os.SuiteMask & 1024)
        return QStringLiteral("Web Edition");
    return QStringLiteral("Standard Edition");
}

} // namespace

QString GetOSDisplayStringDepuis(const StructureOSDisplay& os)
{
    QString texte;
    try {
        if (os.PlatformId != 2 || os.MajorVersion < 5)
            return {};
        texte = QStringLiteral("Microsoft ");
        QString suffixe;
        if (os.Architecture == 9)
            suffixe = QStringLiteral(", 64-bit");
        else if (os.Architecture == 0)
            suffixe = QStringLiteral(", 32-bit");
        const bool version6 = os.MajorVersion == 6;
        const auto maison = [&] {
            return (os.SuiteMask & 512) ? QStringLiteral("Home Edition") : QStringLiteral("Professional");
        };
        int32_t generation = 0;
        if (version6 && os.MinorVersion == 2 && os.BuildNumber == 9200) {
            texte += QStringLiteral("Windows 10 ") + suffixe;
            generation = 10;
        } else if (version6 && os.MinorVersion == 3) {
            texte += QStringLiteral("Windows 8.1 ") + suffixe;
            generation = 8;
        } else if (version6 && os.MinorVersion == 2) {
            texte += QStringLiteral("Windows 8 ") + suffixe;
            generation = 8;
        } else if (version6 && os.MinorVersion == 1) {
            texte += QStringLiteral("Windows 7 ") + maison() + suffixe;
            generation = 7;
        } else if (version6 && os.MinorVersion == 0) {
            texte += (os.ProductType == 1 ? QStringLiteral("Windows Vista ")
                                          : QStringLiteral("Windows Server 2008 ")) +
                     editionVista(os.ProductInfo) + suffixe;
            generation = 6;
        } else if (os.MajorVersion == 5 && os.MinorVersion == 2) {
            if (os.ServerR2)
                texte += QStringLiteral("Windows Server 2003 R2, ");
            else if (os.SuiteMask == 8192)
                texte += QStringLiteral("Windows Storage Server 2003");
            else if (os.ProductType == 1 && os.Architecture == 9)
                texte += QStringLiteral("Windows XP Professional x64 Edition");
            else
                texte += QStringLiteral("Windows Server 2003, ");
            texte += editionServeur2003(os);
            generation = 2003;
        } else if (os.MajorVersion == 5 && os.MinorVersion == 1) {
            texte += QStringLiteral("Windows XP ") + maison();
            generation = 5;
        } else if (os.MajorVersion == 5 && os.MinorVersion == 0) {
            texte += QStringLiteral("Windows 2000 ");
            if (os.ProductType == 1)
                texte += QStringLiteral("Professional");
            else if (os.SuiteMask & 128)
                texte += QStringLiteral("Datacenter Server");
            else if (os.SuiteMask & 2)
                texte += QStringLiteral("Advanced Server");
            else
                texte += QStringLiteral("Server");
            generation = 2000;
        }
        if (os.MajorVersion >= 6 && os.Architecture == 9 && generation != 0)
            PbBWindows64Bits = true;
        if (generation != 0)
            PbLVersionWindows = generation;
        texte += u' ' + os.CSDVersion;
        texte = texte.section(QChar(u'\0'), 0, 0);
        texte += QStringLiteral(" (build %1)").arg(os.BuildNumber);
    } catch (const std::exception& e) {
        trapError(e, identite("GetOSDisplayString"));
    }
    return texte;
}

QString GetOSDisplayString()
{
    const vl::process::OsVersion v = vl::process::osVersion();
    StructureOSDisplay os;
    os.MajorVersion = v.majorVersion;
    os.MinorVersion = v.minorVersion;
    os.BuildNumber = v.buildNumber;
    os.PlatformId = v.platformId;
    os.CSDVersion = v.servicePack;
    os.SuiteMask = v.suiteMask;
    os.ProductType = v.productType;
    os.Architecture = v.architecture;
    return GetOSDisplayStringDepuis(os);
}

QString GetWinDir()
{
    return vl::process::windowsFolder();
}

QString GetWinSysDir()
{
    return vl::process::systemFolder();
}

QString GetSpecialFolderLocation(int32_t IdDossier)
{
    try {
        return vl::process::specialFolder(IdDossier);
    } catch (const std::exception& e) {
        trapError(e, identite("GetSpecialFolderLocation"));
    }
    return {};
}

QString ComputerName()
{
    try {
        return vl::process::computerName();
    } catch (const std::exception& e) {
        trapError(e, identite("ComputerName"));
    }
    return {};
}

int16_t TypeDePodcast()
{
    try {
        const auto v = vl::registry::getDword(vl::registry::Root::LocalMachine,
                                              QStringLiteral("Software\\Brenmark\\Velmora"),
                                              QStringLiteral("TypeDePodcast"));
        if (v && *v >= 0 && *v <= 3)
            return static_cast<int16_t>(*v);
    } catch (const std::exception& e) {
        trapError(e, identite("TypeDePodcast"));
    }
    return 0;
}

int16_t ReseauRadio()
{
    try {
        const auto v = vl::registry::getDword(vl::registry::Root::LocalMachine,
                                              QStringLiteral("Software\\Brenmark\\Velmora"),
                                              QStringLiteral("ReseauRadio"));
        if (v && *v >= 0 && *v <= 2)
            return static_cast<int16_t>(*v);
    } catch (const std::exception& e) {
        trapError(e, identite("ReseauRadio"));
    }
    return 0;
}

} // namespace vl::core
