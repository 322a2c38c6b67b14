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

namespace vl::core {

std::array<StructureFichierBTR, kNbFichiersBTR> PbTStructureFichierBTR;
bool PbBCatalogueCharge = false;

namespace {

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
        ia::current().msgBox(texte, ia::vbInformation, outils::captionFrmMain());
    } else {
        const int r =
            ia::current().msgBox(texte, ia::vbAbortRetryIgnore | ia::vbCritical, outils::captionFrmMain());
        if (r == ia::vbAbort)
            finir = true;
    }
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

} // namespace vl::core
