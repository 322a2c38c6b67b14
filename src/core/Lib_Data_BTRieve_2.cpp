#include "core/Lib_Data_BTRieve_2.h"

#include <QDateTime>

#include "core/Edition.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/OutilsSysteme.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "core/Globals.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::core {

LibDataBTRieve2State libDataBTRieve2State;

namespace {
const vl::reset::Registration kReset("Lib_Data_BTRieve_2", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libDataBTRieve2State); });

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_Data_Pervasive_2:") + QLatin1String(procedure);
}

void remplitEntree(const CatalogueLigne& l)
{
    StructureFichierBTR& e = PbTStructureFichierBTR.at(l.fichier);
    e.DescriptionFichier = QString::fromUtf8(l.description);
    e.NomFichier = QString::fromLatin1(l.nom).leftJustified(8, QLatin1Char(' '), true);
    e.ParStation = QString(QLatin1Char(l.parStation));
    e.Indicateur2 = QString(QLatin1Char(l.indicateur2));
    e.LongueurEnreg = l.longueurEnreg;
    e.TaillePage = l.taillePage;
    e.NbCles = l.nbCles;
    for (int i = 0; i < kNbSegmentsBTR; ++i) {
        const CatalogueSegment& s = l.segments[i];
        e.Segments[i] = SegmentCleBTR{s.position, s.longueur, s.drapeaux, (s.drapeaux & kCleSegmentee) != 0};
    }
}

} // namespace

void InitGeneralData()
{
    bool gSelector = false;
    for (const CatalogueLigne& l : kCatalogueBTR) {
        try {
            if (l.fichier == 51)
                gSelector = isSoundEdition() || UseGSelector();
            if ((l.fichier == 51 || l.fichier == 52) && !gSelector)
                continue;
            remplitEntree(l);
        } catch (const std::exception& e) {
            trapError(e, identite("InitGeneralData"));
        }
    }
}

QString ErreurBTrieveLibelle(int16_t Status, const QString& Nom)
{
    QString t;
    try {
        const QString n = QString::number(Status);
        switch (Status) {
        case 1:
            t = QStringLiteral("Err: 1: The operation parameter is invalid");
            break;
        case 2:
            t = QStringLiteral("Err: 2: The application encountered an I/O error");
            break;
        case 3:
            t = QStringLiteral("Err: 3: The file is not open");
            break;
        case 4:
            t = QStringLiteral("Err: 4: The application cannot find the key value");
            break;
        case 5:
            t = QStringLiteral("Err: 5: The record has a key field containing a duplicate key value");
            break;
        case 6:
            t = QStringLiteral("Err: 6: The key number parameter is invalid");
            break;
        case 7:
            t = QStringLiteral("Err: 7: The key number has changed");
            break;
        case 8:
            t = QStringLiteral("Err: 8: The current positioning is invalid");
            break;
        case 11:
            t = QStringLiteral("Err: 11: The specified filename is invalid (") + Nom + QLatin1Char(')');
            break;
        case 12:
            t = QStringLiteral("Err: 12: The MicroKernel cannot find the specified file (") + Nom +
                QLatin1Char(')');
            break;
        case 18:
            t = QStringLiteral("Err: 18: The disk is full");
            break;
        case 19:
            t = QStringLiteral("Err: 19: The application encountered an unrecoverable error");
            break;
        case 30:
            t = QStringLiteral("Err: 30: The file specified is not a MicroKernel file");
            break;
        case 46:
            t = QStringLiteral("Err: 46: Access to the requested file is denied (File locked ?)");
            break;
        case 161:
            t = QStringLiteral("Err: 161: The maximum number of user count licenses has been reached");
            break;
        case 2007:
            t = QStringLiteral("Err: 2007: A pointer parameter is invalid");
            break;
        default:
            t = QStringLiteral("Err: ") + n;
            if (Status >= 3103 && Status <= 3132)
                t += QStringLiteral(": Network error");
        }
    } catch (const std::exception& e) {
        trapError(e, identite("ErreurBTrieveLibelle"));
    }
    return t + QLatin1Char('\n');
}

void ErreurBTrieve(int16_t NoBase, int16_t NoFichier, QString Cle, QString Appelant, const bool& OptionA,
                   const bool& OptionB)
{
    (void)Appelant; // the list of last operations already names the callers
    if (PbBQuitter || PbIStatus == 0)
        return;
    const int16_t status = PbIStatus;
    QString texte;
    bool finir = false;
    const QString maintenant = vl::clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    try {
        if (NoFichier >= 0) {
            const QString libelle =
                QStringLiteral("Zerex") + QString::number(NoFichier).rightJustified(2, u'0');
            if (NoBase >= 0 && NoBase < kNbBasesMax && NoFichier < kNbFichiersBTR)
                PbSLibelleFichier[NoBase][NoFichier] = libelle;
            texte = QStringLiteral("Fichier: ") + libelle + QStringLiteral("  (") + vl::programName() +
                    QStringLiteral(")  (") + maintenant + QStringLiteral(")\n");
        } else {
            texte = maintenant + QLatin1Char('\n');
        }
        texte += ErreurBTrieveLibelle(status, Cle) + QLatin1Char('\n');
        if (!OptionA) {
            if (status != 161 && NoBase >= 0 && NoBase < kNbBasesMax) {
                auto& liste = PbSDernieresOperations[NoBase];
                if (!liste[0].startsWith(QLatin1String("S:")))
                    liste[0] = QStringLiteral("S:") + QString::number(status).rightJustified(5, u'0') +
                               QLatin1Char(' ') + liste[0];
                for (int i = 0; i < kNbDernieresOperations; ++i)
                    if (!liste[i].trimmed().isEmpty())
                        texte += QLatin1Char(' ') + QString::number(i) + QLatin1Char('>') + liste[i] +
                                 QLatin1Char('\n');
            }
            if (status == 2 || status == 14 || status == 15 || status == 19 || status == 30 ||
                (status == 4 && PbIOP == 4))
                texte += QStringLiteral("\nFaîtes une restauration de ce fichier\n");
        }
    } catch (const std::exception& e) {
        trapError(e, identite("ErreurBTrieve"));
    }
    if (status == 80)
        return;
    try {
        if (status >= 3000 && status <= 3132) {
            if (static_cast<int64_t>(vl::clock::GetTickCount64()) - PbCDerniereActivite > 300000)
                finir = true;
            else
                TraceLogEncadre(NoBase, -1, -1,
                                QStringLiteral("Err: Network Pervasive errors: ") + QString::number(status),
                                QStringLiteral("="), true);
        }
        TraceLog(-1, -1, -1, QStringLiteral("Err: ") + texte, false, true, {}, true, {});
        TraceLogForce(identite("ErreurBTrieve"));
    } catch (const std::exception& e) {
        trapError(e, identite("ErreurBTrieve"));
    }
    namespace ia = vl::interaction;
    if (OptionB) {
        // An information box: the program goes on, even after a network status with nobody
        // at the workstation.
        ia::current().msgBox(texte, ia::vbInformation, outils::captionFrmMain());
        finir = false;
    } else {
        const int r =
            ia::current().msgBox(texte, ia::vbAbortRetryIgnore | ia::vbCritical, outils::captionFrmMain());
        if (r == ia::vbAbort)
            finir = true;
    }
    // Every copy of the workstation ends: the others are asked to quit through their
    // sockets, this one ends through the termination service, which closes the database
    // files first. No process is ended by name.
    if (finir)
        TerminerProgramme(QStringLiteral("Pervasive status ") + QString::number(status));
}

// ---- New record codes -----------------------------------------------------------------------

QString DetermineNouveauCodePlusA(const QString& Code, const QString& Prefixe)
{
    QString copie = Code;
    try {
        copie.replace(QLatin1Char(' '), QLatin1Char('0'));
        for (qsizetype i = copie.size() - 1; i >= 0; --i) {
            const char16_t c = copie[i].unicode();
            if (c >= u'0' && c <= u'8') {
                copie[i] = QChar(c + 1);
                break;
            }
            if (c == u'9') {
                copie[i] = QLatin1Char('A');
                break;
            }
            if ((c >= u'A' && c <= u'Y') || (c >= u'a' && c <= u'y')) {
                copie[i] = QChar(c + 1);
                break;
            }
            if (c == u'Z' || c == u'z') {
                copie[i] = QLatin1Char('0');
                continue;
            }
            break;
        }
    } catch (const std::exception& e) {
        trapError(e, identite("DetermineNouveauCodePlusA"));
    }
    return Prefixe + copie;
}

namespace {

bool estNatureCategorie(const QString& debut)
{
    static const QStringList natures = {QStringLiteral("JIN"), QStringLiteral("LIN"), QStringLiteral("RUB"),
                                        QStringLiteral("INF"), QStringLiteral("EMI"), QStringLiteral("ANN"),
                                        QStringLiteral("CHR"), QStringLiteral("SPE"), QStringLiteral("PRE")};
    return natures.contains(debut);
}

QString successeur(const QString& partie, int largeur)
{
    const int64_t n = static_cast<int64_t>(vbVal(partie)) + 1;
    return N2S(static_cast<double>(n), static_cast<int16_t>(largeur), 0, QStringLiteral("0"));
}

} // namespace

QString DetermineNouveauCodePlusUn(const QString& Famille, const QString& CodeMin, int16_t NoFichier)
{
    try {
        switch (NoFichier) {
        case 1:
            return successeur(Current<1>().code().trimmed(), 8);
        case 3:
            return successeur(Current<3>().code().trimmed(), 8);
        case 2:
            return successeur(Current<2>().code().trimmed(), 10);
        case 4:
            return successeur(Current<4>().code().trimmed(), 10);
        case 20:
            return successeur(Current<20>().code().trimmed(), 5);
        case 36:
            return successeur(Current<36>().detailId().trimmed(), 5);
        case 22:
        case 43:
        case 44: {
            const QString code = NoFichier == 22   ? Current<22>().code()
                                 : NoFichier == 43 ? Current<43>().code()
                                                   : Current<44>().code();
            if (!Famille.isEmpty())
                return successeur(code.mid(3, 5), 5);
            return successeur(code, 8);
        }
        case 21: {
            const QString code = Current<21>().code();
            if (Famille == QLatin1String("CATEG") && estNatureCategorie(CodeMin.left(3)))
                return CodeMin.left(3) + successeur(code.mid(3, 2), 2);
            return successeur(code.trimmed(), 5);
        }
        default:
            return {};
        }
    } catch (const std::exception& e) {
        trapError(e, identite("DetermineNouveauCodePlusUn"));
    }
    return {};
}

namespace {

bool numerique(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool toutNeuf(const QString& t)
{
    return numerique(t) && t.count(QLatin1Char('9')) == t.size();
}

bool entre000et999(const QString& t)
{
    return t >= QLatin1String("000") && t <= QLatin1String("999");
}

// The code field of the file's current record.
QString champCode(int16_t fichier)
{
    switch (fichier) {
    case 1:
        return Current<1>().code();
    case 2:
        return Current<2>().code();
    case 3:
        return Current<3>().code();
    case 4:
        return Current<4>().code();
    case 20:
        return Current<20>().code();
    case 21:
        return Current<21>().code();
    case 22:
        return Current<22>().code();
    case 36:
        return Current<36>().detailId();
    case 43:
        return Current<43>().code();
    case 44:
        return Current<44>().code();
    default:
        return {};
    }
}

// The settings slot of a family, -1 when it has none.
int slotFamille(const QString& f, const QString& codeMin, int16_t fichier)
{
    if (f.isEmpty())
        return fichier == 20 ? 0 : fichier == 36 ? 27 : -1;
    if (f == QLatin1String("CATEG")) {
        const QString n = codeMin.left(3);
        if (entre000et999(n))
            return 1;
        const char* natures[] = {"JIN", "LIN", "RUB", "INF"};
        for (int i = 0; i < 4; ++i)
            if (n == QLatin1String(natures[i]))
                return 2 + i;
        const char* autres[] = {"EMI", "ANN", "CHR", "SPE"};
        for (int i = 0; i < 4; ++i)
            if (n == QLatin1String(autres[i]))
                return 32 + i;
        return -1;
    }
    static const std::pair<const char*, int> fixes[] = {
        {"HORLO", 6},  {"EXCLU", 7},  {"PRE", 8},    {"JIN", 10},   {"LIN", 11},   {"RUB", 12},
        {"INF", 13},   {"GROUP", 14}, {"AUTEU", 15}, {"COMPO", 16}, {"INTER", 17}, {"BANKS", 18},
        {"THEME", 19}, {"ALBUM", 20}, {"DISTR", 21}, {"PAQUE", 22}, {"CODEI", 23}, {"CODEO", 24},
        {"BKN", 25},   {"LABEL", 26}, {"EMI", 28},   {"ANN", 29},   {"CHR", 30},   {"SPE", 31},
    };
    for (const auto& [nom, slot] : fixes)
        if (f == QLatin1String(nom))
            return slot;
    if (entre000et999(f))
        return 9;
    return -1;
}

struct Recherche {
    int16_t base;
    int16_t station;
    int16_t fichier;
    QString f;
    QString lo;
    QString hi;
    QString p;        // the nature of a category, empty otherwise
    QString c;        // the code on which the search ended
    QString derniere; // the last key found
    QString ident = QStringLiteral("Lib_Data_Pervasive_2:DetermineNouveauCode");

    int16_t lit(int16_t op, QString& cle)
    {
        PbIOP = op;
        BTRieve(base, op, cle, 0, fichier, station, ident);
        return PbIStatus;
    }
    void rapporte(const QString& cle) { ErreurBTrieve(base, fichier, cle, ident, false, false); }

    // Cuts the record's code as the rules read it; for a category, its nature becomes P and
    // the lower bound is compared without it.
    QString coupe(QString& loCompare)
    {
        const QString champ = champCode(fichier);
        loCompare = lo;
        if ((fichier == 22 || fichier == 43 || fichier == 44) && !f.trimmed().isEmpty())
            return champ.mid(f.size());
        if (f == QLatin1String("CATEG") && (entre000et999(lo.left(3)) || estNatureCategorie(lo.left(3)))) {
            p = champ.left(3);
            loCompare = lo.mid(3);
            return champ.mid(3);
        }
        return champ;
    }
    // The family has used up its numeric codes: on to alphanumeric ones.
    QString bascule()
    {
        hi = QString(hi.size(), QLatin1Char('z'));
        return p + DetermineNouveauCodePlusA(QString(hi.size(), QLatin1Char('A')), QString());
    }

    // Walks back from the top of the range until a record decides; empty when none does.
    QString recule(const QString& haut)
    {
        QString cle = haut;
        int16_t s = lit(11, cle);
        for (;;) {
            derniere = cle;
            if (s == 9)
                return {};
            if (s != 0) {
                rapporte(cle);
                return {};
            }
            if (cle < f + lo)
                return lo;
            QString loC;
            c = coupe(loC);
            if (numerique(c))
                return toutNeuf(c) ? bascule() : DetermineNouveauCodePlusUn(f, lo, fichier);
            if (!c.isEmpty() && !c[0].isDigit()) {
                hi = QString(hi.size(), QLatin1Char('z'));
                return p + DetermineNouveauCodePlusA(c, QString());
            }
            s = lit(7, cle);
        }
    }

    // One pass of the search; empty when it ends without a code.
    QString passe(bool numeriqueSeul)
    {
        const QString haut = f + (numeriqueSeul ? QString(lo.size(), QLatin1Char('9')) : hi);
        QString cle = haut;
        int lectures = 1;
        bool repris = false;
        int16_t s = lit(11, cle);
        for (;;) {
            derniere = cle;
            if (s == 9)
                return lo;
            if (s != 0) {
                rapporte(cle);
                return {};
            }
            if (cle < f + lo)
                return lo;
            QString loC;
            c = coupe(loC);
            if (numerique(c)) {
                if (toutNeuf(c))
                    return bascule();
                if (c.size() >= loC.size())
                    return DetermineNouveauCodePlusUn(f, lo, fichier);
            } else if (lectures == 1 && !c.isEmpty() && c[0].isDigit()) {
                return recule(haut);
            } else {
                hi = QString(hi.size(), QLatin1Char('z'));
                return p + DetermineNouveauCodePlusA(c, QString());
            }
            // Step back; once per pass, after 99 undecided reads, start again from the top.
            ++lectures;
            if (lectures == 100 && !repris) {
                repris = true;
                cle = f + hi;
                s = lit(11, cle);
            } else {
                s = lit(7, cle);
            }
        }
    }

    // Checks the proposal; false when no code is left, with `balayer` set when the successor
    // rule keeps proposing the same taken code.
    bool verifie(QString& code, bool& balayer)
    {
        const QString k = f + hi;
        QString precedent = code;
        int pris = 0;
        int rapports = 0;
        for (;;) {
            if (f + code > k || pris > 500) {
                code.clear();
                return false;
            }
            QString cle = f + code;
            const int16_t s = lit(5, cle);
            if (s == 4)
                return true;
            if (s != 0) {
                rapporte(f + code);
                if (++rapports >= kRapportsMaxBalayage) {
                    code.clear();
                    return false;
                }
                continue;
            }
            if (toutNeuf(c)) {
                hi = QString(hi.size(), QLatin1Char('z'));
                code = DetermineNouveauCodePlusA(QString(hi.size(), QLatin1Char('A')), QString());
            } else if (numerique(c)) {
                code = DetermineNouveauCodePlusUn(f, lo, fichier);
            } else {
                hi = QString(hi.size(), QLatin1Char('z'));
                code = p + DetermineNouveauCodePlusA(c, QString());
                if (code == precedent) {
                    balayer = true;
                    code.clear();
                    return false;
                }
            }
            precedent = code;
            ++pris;
        }
    }

    // The lowest free code from the caller's lower bound upwards.
    QString trou(const QString& lo0, const QString& hi0)
    {
        lo = lo0;
        hi = hi0;
        QString candidat = lo0;
        int rapports = 0;
        for (;;) {
            QString cle = f + candidat;
            const int16_t s = lit(5, cle);
            if (s == 9)
                return {};
            if (s == 4)
                return candidat;
            if (s != 0) {
                rapporte(f + candidat);
                if (++rapports >= kRapportsMaxBalayage)
                    return {};
                continue;
            }
            if (cle > f + hi0)
                return {};
            QString t = cle;
            if (!f.isEmpty()) {
                const qsizetype i = t.indexOf(f, 0, Qt::CaseInsensitive);
                if (i >= 0)
                    t.remove(i, f.size());
            }
            if (!p.isEmpty()) {
                const qsizetype i = t.indexOf(p, 0, Qt::CaseInsensitive);
                if (i >= 0)
                    t.remove(i, p.size());
            }
            if (toutNeuf(t))
                t = QString(t.size(), QLatin1Char('A'));
            else if (numerique(t))
                t = QString::number(t.toLongLong() + 1).rightJustified(t.size(), QLatin1Char('0'));
            else
                t = DetermineNouveauCodePlusA(t, QString());
            candidat = p + t;
        }
    }
};

} // namespace

QString DetermineNouveauCode(int16_t NoBase, int16_t NoStation, QString Famille, QString CodeMin,
                             QString CodeMax, int16_t NoFichier)
{
    QString code;
    try {
        if (PbBQuitter)
            return {};
        const QString lo0 = CodeMin;
        const QString hi0 = CodeMax;
        Recherche r{NoBase, NoStation, NoFichier, Famille, CodeMin, CodeMax, {}, {}, {}};
        const int slot = slotFamille(Famille, CodeMin, NoFichier);
        bool unePasseForcee = false;
        for (;;) {
            if (slot >= 0) {
                const bool categorie = slot == 1 || (slot >= 2 && slot <= 5) || slot >= 32;
                const QString nature = categorie ? CodeMin.left(3) : QString();
                r.lo = nature + vl::core::TexteMusCodeMin[slot];
                r.hi = nature + vl::core::TexteMusCodeMax[slot];
            }
            const bool deuxPasses = !unePasseForcee && numerique(r.lo) && !numerique(r.hi) &&
                                    Famille != QLatin1String("PRE") && Famille != QLatin1String("CATEG") &&
                                    r.lo < QString(r.lo.size(), QLatin1Char('9'));
            bool premiereDeDeux = false;
            code.clear();
            for (int passe = 1; passe <= (deuxPasses ? 2 : 1); ++passe) {
                premiereDeDeux = deuxPasses && passe == 1;
                code = r.passe(premiereDeDeux);
                if (!code.isEmpty())
                    break;
            }
            if (!code.isEmpty()) {
                bool balayer = false;
                if (!r.verifie(code, balayer) && balayer)
                    code = r.trou(lo0, hi0);
            }
            if (!code.trimmed().isEmpty())
                break;
            if (premiereDeDeux) {
                unePasseForcee = true;
                continue;
            }
            namespace ia = vl::interaction;
            const QString borne = slot >= 0 ? vl::core::TexteMusCodeMax[slot] : hi0;
            ia::current().msgBox(QStringLiteral("Attention la numérotation reste limitée à ") + Famille +
                                     borne + QStringLiteral("\r\n\r\nEt ce code existe déjà."),
                                 ia::vbCritical, outils::captionFrmMain());
            const int reponse = ia::current().msgBox(
                QStringLiteral(
                    "Voulez-vous saisir manuellement un code ?\r\n\r\nAttention, ce sera à vous de "
                    "vérifier que le nouveau code est unique et répond aux règles sur les codes."),
                ia::vbYesNo | ia::vbQuestion, outils::captionFrmMain());
            if (reponse == ia::vbYes) {
                code = ia::current()
                           .inputBox(QStringLiteral("Nouvel Id"), outils::captionFrmMain(), Famille + code)
                           .value_or(QString());
                if (!Famille.trimmed().isEmpty() && code.startsWith(Famille, Qt::CaseInsensitive))
                    code.remove(0, Famille.size());
            }
            break;
        }
    } catch (const std::exception& e) {
        trapError(e, identite("DetermineNouveauCode"));
    }
    return code;
}

} // namespace vl::core
