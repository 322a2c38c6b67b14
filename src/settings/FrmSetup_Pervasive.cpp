// The settings of the music and advertising pages that can only show once the database of
// the base is open: categories offered to the optimisation, methods, filling subjects and
// the default signature songs.
#include "settings/FrmSetup.h"
#include "settings/FrmSetup_Outils.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Titre.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "platform/error/VbError.h"
#include "platform/ui/DataList.h"

namespace vl::settings {

using namespace vl::core;
using outils::nn;
using vl::core::guard;
using vl::ui::ComboBox;

namespace {

const QString kId = QStringLiteral("FrmSetup:InitSettingsVL3AvecPervasive");

const char* const kNatures[] = {"LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};

bool natureAutre(const QString& code)
{
    for (const char* n : kNatures)
        if (code.startsWith(QLatin1String(n)))
            return true;
    return false;
}

// Walks the coded-list records of one kind in key order. The scan ends at the end of the
// file, past the kind, or on a database error: a failure that persists would otherwise
// ask for the same record again and again.
void parcourir(int16_t base, int16_t station, const QString& genre, int16_t noCle, int longueurSuite,
               const std::function<void(RecordCode&)>& traiter)
{
    // The start key is the kind followed by the lowest characters over the whole rest of
    // the key: shorter, and the engine would read past the text it was given.
    QString cle = genre + QString(longueurSuite, QChar(0));
    int16_t op = 9;
    for (;;) {
        BTRieve(base, op, cle, noCle, 21, station, kId);
        op = 6;
        if (PbIStatus == 9)
            return;
        if (PbIStatus != 0) {
            TraceLog(base, station, -1,
                     QStringLiteral("FrmSetup: ") + genre + QStringLiteral(" scan ended on status ") +
                         QString::number(PbIStatus),
                     true);
            return;
        }
        if (cle.left(5).compare(genre, Qt::CaseInsensitive) != 0)
            return;
        traiter(Current<21>());
    }
}

} // namespace

void FrmSetup::InitSettingsVL3AvecPervasive(int16_t NoBase)
{
    const bool modifSettings = PbBChangeSettings;
    int16_t station = 1;
    guard(kId, [&] {
        station =
            static_cast<int16_t>(vl::mainwindow::Frm_Main::instance().ComboRecherche(2).ListIndex() + 1);
    });
    if (station < 1)
        station = 1;
    const int16_t base = NoBase >= 0 && NoBase < kNbBasesMax ? NoBase : 0;

    for (const char* nom : {"QZ_SON.ini", "QZ_PUB_3.ini", "QZ_PUB_5.ini"})
        guard(kId, [&] { RapatrierCopieLocale(base, QLatin1String(nom), kId); });
    QString son, pub5;
    guard(kId, [&] {
        son = FichierLocalBase(base, QStringLiteral("QZ_SON.ini"));
        pub5 = FichierLocalBase(base, QStringLiteral("QZ_PUB_5.ini"));
    });

    // Categories, jingles first, each group by label then code.
    vl::ui::DataList triee(QStringLiteral("ListeTriee"), true);
    guard(kId, [&] {
        parcourir(base, station, QStringLiteral("CATEG"), 1, 10, [&](RecordCode& r) {
            if (r.kind() != QLatin1String("CATEG"))
                return;
            const QString code = r.code();
            if (code.startsWith(QLatin1String("JIN")))
                triee.AddItem(QStringLiteral("J") + r.label().str() + code);
            else if (!natureAutre(code))
                triee.AddItem(QStringLiteral("M") + r.label().str() + code);
        });
    });
    guard(kId, [&] {
        for (auto* a : {ComboMusOptCatAInsLib.get(), ComboMusOptCatAInsId.get(), ComboMethodeLib.get(),
                        ComboMethodeCode.get()})
            for (auto& c : *a)
                c.Clear();
        auto ajouter = [](vl::ui::ControlArray<ComboBox>& a, const QString& t) {
            for (auto& c : a)
                c.AddItem(t);
        };
        QChar precedent;
        for (int i = 0; i < triee.ListCount(); ++i) {
            const QString item = triee.List(i);
            if (item.at(0) != precedent) {
                ajouter(*ComboMethodeLib, item.at(0) == u'J' ? QStringLiteral("=== Jingle ===")
                                                             : QStringLiteral("=== Musique ==="));
                ajouter(*ComboMethodeCode, QString(5, u' '));
                precedent = item.at(0);
            }
            const QString lib = item.mid(1, 30).trimmed();
            const QString code = item.mid(31, 5);
            if (!code.startsWith(QLatin1String("JIN"))) {
                ajouter(*ComboMusOptCatAInsLib, lib);
                ajouter(*ComboMusOptCatAInsId, code);
            }
            ajouter(*ComboMethodeLib, QString(5, u' ') + lib);
            ajouter(*ComboMethodeCode, code);
        }
    });

    // Optimisation by gap.
    const QString algo = QStringLiteral("Diffusion_Optimisation_Algorithme");
    for (int r = 0; r < 5; ++r)
        guard(kId, [&] {
            const QString k = QStringLiteral("OPTIM_ALGO_") + nn(r);
            const QString principal = LectureIni(son, algo, k, QString());
            const QString avant = LectureIni(son, algo, k + QStringLiteral("_Avant"), QStringLiteral("-1"));
            const QString apres = LectureIni(son, algo, k + QStringLiteral("_Apres"), QStringLiteral("-1"));
            if (vbTrim(principal).isEmpty()) {
                static const int kEcarts[5] = {30, 60, 90, 120, 180};
                (*TexteMusOptimisationCategorieLibelle)(r).setText(
                    QStringLiteral("Ecart max %1 s").arg(kEcarts[r], 3, 10, QLatin1Char('0')));
                (*TexteMusOptimisationCategorieEcart)(r).setText(QString::number(kEcarts[r]));
                (*TexteMusOptimisationCategorieEcartAvant)(r).setText(QString());
                (*TexteMusOptimisationCategorieEcartApres)(r).setText(QString());
                return;
            }
            const int p = principal.indexOf(QStringLiteral("\","));
            if (p < 0)
                return;
            (*TexteMusOptimisationCategorieLibelle)(r).setText(principal.mid(1, p - 1));
            (*TexteMusOptimisationCategorieEcart)(r).setText(QString::number(vbVal(principal.mid(p + 2))));
            (*TexteMusOptimisationCategorieEcartAvant)(r).setText(avant);
            (*TexteMusOptimisationCategorieEcartApres)(r).setText(apres);
        });

    // Categories to insert: a code the list does not have leaves the row as it was; a
    // failure here is passed over without a report.
    for (int r = 0; r < 5; ++r) {
        try {
            const QString v = LectureIni(son, QStringLiteral("Diffusion_Optimisation_Categorie"),
                                         QStringLiteral("INS_") + nn(r + 1), QString());
            if (!vbTrim(v).isEmpty()) {
                QString blanc = QStringLiteral(" ");
                const int p = (*ComboMusOptCatAInsId)(r).data().find(Calibre(v, blanc, 5), Qt::CaseSensitive);
                if (p >= 0)
                    (*ComboMusOptCatAInsId)(r).setListIndex(p);
            }
        } catch (...) {
            vl::core::tolerateCurrent(kId);
        }
    }

    guard(kId, [&] {
        for (auto& c : *ComboMethodeOrdre) {
            c.Clear();
            for (int o = 0; o <= 5; ++o)
                c.AddItem(QString::number(o));
            c.setListIndex(0);
        }
    });

    // Methods.
    const QString meth = QStringLiteral("Diffusion_Optimisation_Methode");
    guard(kId, [&] { ComboMethode->Clear(); });
    for (int m = 0; m < kNbMethodes; ++m) {
        const size_t im = static_cast<size_t>(m);
        QString valeur, code, ordre;
        guard(kId, [&] {
            PbSLibMethode[im] = LectureIni(son, meth, QStringLiteral("Lib_") + nn(m),
                                           QString::fromUtf8("Méthode d'optimisation ") + nn(m));
            valeur = vbTrim(LectureIni(son, meth, QStringLiteral("Valeur_") + nn(m), QString()));
            // The codes are positional: a blank first code must not shift the others, so
            // only the blanks at the end go (the save quotes a value that starts blank).
            code = LectureIni(son, meth, QStringLiteral("Code_") + nn(m), QString());
            ordre = vbTrim(LectureIni(son, meth, QStringLiteral("Ordre_") + nn(m), QStringLiteral("00000")));
            ComboMethode->AddItem(PbSLibMethode[im]);
        });
        int remplissage = 10;
        for (int r = 0; r < 5; ++r) {
            const size_t ir = static_cast<size_t>(r);
            guard(kId, [&] {
                const int64_t v = vbRound(vbVal(valeur.mid(5 * r, 5)));
                if (v > INT16_MAX)
                    raiseVbError(6, QStringLiteral("Overflow"));
                PvIMethodePlageFin[im][ir] = static_cast<int16_t>(v);
            });
            if (PvIMethodePlageFin[im][ir] == 0) {
                PvIMethodePlageFin[im][ir] = static_cast<int16_t>(remplissage);
                remplissage += 10;
            }
            guard(kId, [&] {
                QString c = vbTrim(code.mid(5 * r, 5));
                if (c.isEmpty())
                    c = (*ComboMusOptCatAInsId)(0).Text();
                PvSMethodeCode[im][ir] = c;
            });
            const QChar chiffre = r < ordre.size() ? ordre.at(r) : QChar(u'0');
            PvIMethodeOrdre[im][ir] = static_cast<int16_t>(chiffre.isDigit() ? chiffre.digitValue() : 0);
        }
    }
    guard(kId, [&] { ComboMethode->setListIndex(0); });

    // Default signature songs: a song that is not found leaves its labels as they were.
    const QString diff = QStringLiteral("Diffusion_Publicite");
    const char* cles[2] = {"PRE_SIGNATURE", "POST_SIGNATURE"};
    for (int i = 0; i < 2; ++i)
        guard(kId, [&] {
            QString cle = LectureIni(son, diff, QLatin1String(cles[i]), QString());
            if (vbTrim(cle).isEmpty())
                return;
            BTRieve(base, 5, cle, 0, 22, station, kId);
            if (PbIStatus != 0)
                return;
            RecordMorceau& m = Current<22>();
            (*LabelPrePostSignatureSongId)(i).setCaption(m.code());
            (*LabelPrePostSignatureTitre)(i).setCaption(
                TitreDuMorceau(m.title(), m.versionLabel(), true).trimmed());
        });

    // Subjects offered for filling the breaks, "Aucun" first.
    triee.Clear();
    guard(kId, [&] {
        parcourir(base, station, QStringLiteral("THEME"), 0, 40, [&](RecordCode& r) {
            QString lib = r.label();
            if (vbTrim(lib).isEmpty())
                lib = (QStringLiteral("Sujet: ") + r.code().str()).leftJustified(30, u' ', true);
            triee.AddItem(lib + r.code().str());
        });
    });
    guard(kId, [&] {
        ComboBox& libs = (*ComboEcranParSujet)(0);
        ComboBox& codes = (*ComboEcranParSujet)(1);
        libs.Clear();
        codes.Clear();
        libs.AddItem(QStringLiteral("Aucun"));
        codes.AddItem(QString(5, u' '));
        for (int i = 0; i < triee.ListCount(); ++i) {
            libs.AddItem(triee.List(i).left(30).trimmed());
            codes.AddItem(triee.List(i).mid(30, 5));
        }
        libs.setListIndex(0);
    });
    guard(kId, [&] {
        QString blanc = QStringLiteral(" ");
        PvSComblageParSujet =
            Calibre(LectureIni(son, diff, QStringLiteral("ComblageParSujet"), QString()), blanc, 5);
        if (vbTrim(PvSComblageParSujet).isEmpty())
            return;
        const int p = (*ComboEcranParSujet)(1).data().find(PvSComblageParSujet, Qt::CaseInsensitive);
        if (p >= 0 && (*ComboEcranParSujet)(1).List(p).compare(PvSComblageParSujet, Qt::CaseInsensitive) == 0)
            (*ComboEcranParSujet)(0).setListIndex(p);
    });
    guard(kId, [&] {
        TexteDureePrePostSignature->setText(
            LectureIni(son, diff, QStringLiteral("DUREE_SIGNATURES"), QStringLiteral("0")));
    });

    // Signature grids, hour by hour. Rows whose entry is empty keep what they showed.
    QString pub3;
    guard(kId, [&] { pub3 = FichierLocalBase(base, QStringLiteral("QZ_PUB_3.ini")); });
    auto remplir = [&](int grille, const QString& fichier, const QString& section) {
        int32_t ligne = 0;
        for (int j = 1; j <= 7; ++j)
            for (int h = 0; h < 24; ++h)
                guard(kId, [&] {
                    const QString v = LectureIni(fichier, section,
                                                 AbreviationJour(j) + QLatin1Char('_') + nn(h), QString());
                    PrePostTetePiedLoad(*fpSpreadEcranPrePostSignature[static_cast<size_t>(grille)], ligne, v,
                                        base, station);
                });
    };
    remplir(0, pub3, QStringLiteral("Pub_Pre_Signature_Specifique"));
    remplir(1, pub3, QStringLiteral("Pub_Post_Signature_Specifique"));

    // Break head and foot: their grids fill only while they are in use.
    const char* sections[2] = {"Pub_Tete_Ecran", "Pub_Pied_Ecran"};
    for (int i = 0; i < 2; ++i) {
        guard(kId, [&] {
            const int64_t v = vbRound(vbVal(
                LectureIni(pub5, QLatin1String(sections[i]), QStringLiteral("Actif"), QStringLiteral("0"))));
            (*CheckTetePiedEcran)(i).setValue(v == 1 ? vl::ui::vbChecked : vl::ui::vbUnchecked);
        });
        if ((*CheckTetePiedEcran)(i).Value() == vl::ui::vbChecked)
            remplir(2 + i, pub5, QLatin1String(sections[i]));
    }

    PbBChangeSignatures = false;
    PbBChangeSettings = modifSettings;
}

void FrmSetup::PrePostTetePiedLoad(vl::spread::Spread& Grille, int32_t& RowCounter, const QString& Texte,
                                   int16_t NoBase, int16_t NoStation)
{
    const QString id = QStringLiteral("FrmSetup:PrePostTetePiedLoad");
    const QString t = Texte.leftJustified(80, u' ', true);
    for (int k = 0; k < 8; ++k) {
        ++RowCounter;
        guard(id, [&] {
            Grille.setRow(RowCounter);
            const QString entree = t.mid(10 * k, 10);
            if (entree.at(0) != u'S')
                return;
            if (entree.at(1) == u'M') {
                QString cle = entree.mid(2, 8);
                QString titre = QStringLiteral("Morceau: ") + cle;
                BTRieve(NoBase, 5, cle, 0, 22, NoStation, id);
                if (PbIStatus == 0) {
                    RecordMorceau& m = Current<22>();
                    titre = TitreDuMorceau(m.title(), m.versionLabel(), true).trimmed();
                }
                Grille.SetText(2, RowCounter, QStringLiteral("M"));
                Grille.SetText(3, RowCounter, entree.mid(2, 8));
                Grille.SetText(4, RowCounter, titre);
            } else if (entree.at(1) == u'C') {
                const QString code = entree.mid(2, 5);
                QString cle = QStringLiteral("CATEG") + code;
                QString libelle = QString::fromUtf8("Catégorie: ") + code;
                BTRieve(NoBase, 5, cle, 0, 21, NoStation, id);
                if (PbIStatus == 0)
                    libelle = Current<21>().label().trimmed();
                Grille.SetText(2, RowCounter, QStringLiteral("C"));
                Grille.SetText(3, RowCounter, code);
                Grille.SetText(4, RowCounter, libelle);
            }
        });
    }
}

void FrmSetup::SaveSettingsSignatures()
{
    const QString id = QStringLiteral("FrmSetup:SaveSettingsSignatures");
    const int16_t base = PbINoBase >= 0 && PbINoBase < kNbBasesMax ? PbINoBase : 0;
    const QString noms[3] = {QStringLiteral("QZ_SON.ini"), QStringLiteral("QZ_PUB_3.ini"),
                             QStringLiteral("QZ_PUB_5.ini")};
    for (const QString& n : noms)
        guard(id, [&] { RapatrierCopieLocale(base, n, id); });

    guard(id, [&] {
        const QString son = FichierLocalBase(base, noms[0]);
        const QString diff = QStringLiteral("Diffusion_Publicite");
        EcritureIni(son, diff, QStringLiteral("PRE_SIGNATURE"), (*LabelPrePostSignatureSongId)(0).Caption());
        EcritureIni(son, diff, QStringLiteral("POST_SIGNATURE"), (*LabelPrePostSignatureSongId)(1).Caption());
        EcritureIni(son, diff, QStringLiteral("ComblageParSujet"), PvSComblageParSujet);
        EcritureIni(son, diff, QStringLiteral("DUREE_SIGNATURES"), TexteDureePrePostSignature->Text());
    });

    // One text per day and hour: 8 entries of 10 characters, "S", the kind and the code
    // for a used break, blanks for the others.
    auto ecrireGrille = [&](int grille, const QString& fichier, const QString& section) {
        vl::spread::Spread& g = *fpSpreadEcranPrePostSignature[static_cast<size_t>(grille)];
        int ligne = 0;
        for (int j = 1; j <= 7; ++j)
            for (int h = 0; h < 24; ++h)
                guard(id, [&] {
                    QString texte;
                    for (int e = 1; e <= 8; ++e) {
                        ++ligne;
                        const QString genre = g.GetText(2, ligne).trimmed();
                        texte += genre.isEmpty() ? QString(10, u' ')
                                                 : (QLatin1Char('S') + genre.left(1) + g.GetText(3, ligne))
                                                       .leftJustified(10, u' ', true);
                    }
                    EcritureIni(fichier, section, AbreviationJour(j) + QLatin1Char('_') + nn(h), texte);
                });
    };
    guard(id, [&] {
        const QString pub3 = FichierLocalBase(base, noms[1]);
        ecrireGrille(0, pub3, QStringLiteral("Pub_Pre_Signature_Specifique"));
        ecrireGrille(1, pub3, QStringLiteral("Pub_Post_Signature_Specifique"));
    });
    // The head and foot grids are only loaded while in use: one not in use keeps its
    // stored hours instead of being overwritten with blanks.
    guard(id, [&] {
        const QString pub5 = FichierLocalBase(base, noms[2]);
        const QString sections[2] = {QStringLiteral("Pub_Tete_Ecran"), QStringLiteral("Pub_Pied_Ecran")};
        for (int i = 0; i < 2; ++i) {
            const bool actif = (*CheckTetePiedEcran)(i).Value() == vl::ui::vbChecked;
            EcritureIni(pub5, sections[i], QStringLiteral("Actif"),
                        actif ? QStringLiteral("1") : QStringLiteral("0"));
            if (actif)
                ecrireGrille(2 + i, pub5, sections[i]);
        }
    });
    for (const QString& n : noms)
        guard(id, [&] { RenvoyerCopieLocale(base, n); });
    PbBChangeSignatures = false;
}

void FrmSetup::ComboPrePostPubNbEcran_Click(int Index)
{
    // The grid each combo filters, and the combos that give its number of breaks and its day.
    static const int kGrille[8] = {0, 1, 0, 1, 2, 2, 3, 3};
    static const int kNombre[4] = {0, 1, 5, 7};
    static const int kJour[4] = {2, 3, 4, 6};
    if (Index < 0 || Index > 7)
        return;
    guard(QStringLiteral("FrmSetup:ComboPrePostPubNbEcran_Click"), [&] {
        const int g = kGrille[Index];
        vl::spread::Spread& grille = *fpSpreadEcranPrePostSignature[static_cast<size_t>(g)];
        if (grille.MaxRows() < 7 * 24 * 8)
            return;
        const int nombre = (*ComboPrePostPubNbEcran)(kNombre[g]).ListIndex() + 1;
        const int jour = (*ComboPrePostPubNbEcran)(kJour[g]).ListIndex() + 1;
        grille.setReDraw(false);
        for (int ligne = 1; ligne <= 7 * 24 * 8; ++ligne) {
            const QString cle = grille.GetText(1, ligne);
            const bool visible =
                (nombre < 1 || cle.mid(4, 2).toInt() <= nombre) && (jour < 1 || cle.left(2).toInt() == jour);
            grille.setRow(ligne);
            grille.setRowHidden(!visible);
        }
        grille.setReDraw(true);
    });
}

void FrmSetup::ComboMethode_Click()
{
    const int m = ComboMethode->ListIndex();
    if (m < 0 || m >= kNbMethodes)
        return;
    const size_t im = static_cast<size_t>(m);
    guard(QStringLiteral("FrmSetup:ComboMethode_Click"),
          [&] { TexteLibMethode->setText(PbSLibMethode[im]); });
    for (int r = 0; r < 5; ++r) {
        // A row that cannot show its values keeps what it showed.
        try {
            const size_t ir = static_cast<size_t>(r);
            if (r < 4)
                (*TextePlageFin)(r).setText(QString::number(PvIMethodePlageFin[im][ir]));
            ComboBox& code = (*ComboMethodeCode)(r);
            const int p = code.data().find(PvSMethodeCode[im][ir].leftJustified(5, u' '), Qt::CaseSensitive);
            if (p >= 0)
                code.setListIndex(p);
            const int o = PvIMethodeOrdre[im][ir];
            if (o >= 0 && o < (*ComboMethodeOrdre)(r).ListCount())
                (*ComboMethodeOrdre)(r).setListIndex(o);
        } catch (...) {
            vl::core::tolerateCurrent(QStringLiteral("FrmSetup:ComboMethode_Click"));
        }
    }
}

void FrmSetup::ComboEcranParSujet_Click(int Index)
{
    if (Index != 0)
        return;
    guard(QStringLiteral("FrmSetup:ComboEcranParSujet_Click"), [&] {
        ComboBox& codes = (*ComboEcranParSujet)(1);
        const int p = (*ComboEcranParSujet)(0).ListIndex();
        if (p < codes.ListCount())
            codes.setListIndex(p);
        PvSComblageParSujet = codes.Text();
        if (!PbBInModeChargement)
            PbBChangeSignatures = true;
    });
}

} // namespace vl::settings
