// First step of the settings window's load: number of bases, sound folders of every base,
// fixed lists of the advertising and sound pages, day parts and certificate printing.
#include "settings/FrmSetup.h"
#include "settings/FrmSetup_Outils.h"

#include "core/FrmMsg.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Config.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Reseau.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "platform/clock/Clock.h"

namespace vl::settings {

using namespace vl::core;

namespace {

const QString kId = QStringLiteral("FrmSetup:InitGeneral");

using outils::nn;

void etape(const QString& lettre)
{
    AnnonceEtape(QStringLiteral("Library: Setup: Init: General: ") + lettre);
}

constexpr const char* kPrefixes[kNbTypesSon] = {"000", "JIN", "LIN", "RUB", "INF", "EMI",
                                                "ANN", "CHR", "SPE", "PRE", "PUB", "000"};

// One signature grid: a row per day, hour and break, its key in the first column.
void preparerGrilleSignatures(vl::spread::Spread& g)
{
    using vl::spread::SpreadHeader;
    g.setReDraw(false);
    g.Reset();
    g.setMaxCols(4);
    g.setMaxRows(7 * 24 * 8);
    g.setRowHeaderCols(3);
    const char* entetes[3] = {"Jour", "Heure", "Ecran"};
    const double largeurs[3] = {10, 5, 5};
    for (int k = 0; k < 3; ++k) {
        g.SetText(SpreadHeader + k, 0, QLatin1String(entetes[k]));
        g.setColWidth(SpreadHeader + k, largeurs[k]);
    }
    const char* colonnes[4] = {"Clé", "Code", "SongId", "Titre"};
    for (int c = 1; c <= 4; ++c)
        g.SetText(c, 0, QString::fromUtf8(colonnes[c - 1]));
    g.setColWidth(4, 30);
    g.setCol(3);
    g.setColHidden(true);
    int ligne = 0;
    for (int j = 1; j <= 7; ++j) {
        const QString jour = Libelle(QStringLiteral("Jour"), j, 0);
        for (int h = 0; h < 24; ++h) {
            for (int e = 1; e <= 8; ++e) {
                ++ligne;
                g.SetText(SpreadHeader + 0, ligne, jour);
                g.SetText(SpreadHeader + 1, ligne, nn(h) + QStringLiteral("H"));
                g.SetText(SpreadHeader + 2, ligne, nn(e));
                g.SetText(1, ligne, nn(j) + nn(h) + nn(e));
            }
        }
    }
    g.setCol(1);
    g.setRow(1);
    g.setCol2(4);
    g.setRow2(ligne);
    g.setBlockMode(true);
    g.setCellType(vl::spread::CellType::StaticText);
    g.setLock(true);
    g.setBlockMode(false);
    g.setProtect(true);
    g.setReDraw(true);
}

} // namespace

void FrmSetup::InitGeneral()
{
    guard(kId, [] { TraceLog(-1, -1, -1, QStringLiteral("FrmSetup: Init General: Start")); });

    // A: settings folder, day lists, site.
    guard(kId, [] { etape(QStringLiteral("A")); });
    guard(kId, [] {
        if (vbTrim(PbSDossierSettings).isEmpty())
            NomDossierSettings();
    });
    guard(kId, [&] {
        (*ComboEcransJours)(0).Clear();
        ListePubDuplicationJour->Clear();
        for (int j = 1; j <= 7; ++j) {
            const QString jour = Libelle(QStringLiteral("Jour"), j, 0);
            (*ComboEcransJours)(0).AddItem(jour);
            ListePubDuplicationJour->AddItem(jour);
        }
        (*ComboEcransJours)(0).setListIndex(0);
    });
    guard(kId, [] {
        const QString site = DetermineDossierConfig();
        const int16_t n = DetermineDossierConfig_Bases_Nombre(site);
        TraceLog(-1, -1, -1,
                 QStringLiteral("VL3_Config.ini: ") + site + QStringLiteral(" |Nb Base: ") +
                     QString::number(n));
        PbTBase[0].DossierConfig = DetermineDossierConfig_Fichier(site, 1);
    });

    // B: number of bases, from a key this program reads and never writes.
    guard(kId, [] { etape(QStringLiteral("B")); });
    const int16_t base = PbINoBase >= 0 && PbINoBase < kNbBasesMax ? PbINoBase : 0;
    guard(kId, [] {
        int16_t& nb = vl::core::PbINbBase;
        nb = 10;
        const double v = vbVal(LectureIni(FichierSettingsPoste(), QStringLiteral("General_Out"),
                                          QStringLiteral("NbZones"), QStringLiteral("1")));
        if (v > INT16_MAX || v < INT16_MIN)
            return; // too large for the table: the ten set before the read stay
        const int64_t n = vbRound(v);
        nb = static_cast<int16_t>(n < 1 ? 1 : (n > 10 ? 10 : n));
    });
    guard(kId, [] {
        TraceLog(-1, -1, -1,
                 QStringLiteral("PbINbBase: ") + QString::number(vl::core::PbINbBase) +
                     QStringLiteral("/A"));
    });
    guard(kId, [] { etape(QStringLiteral("C")); });

    // D: the sound folders of every base, from the working base's legacy settings file.
    guard(kId, [] { etape(QStringLiteral("D")); });
    guard(kId, [&] {
        const QString legacy = FichierConfigBase(base, QStringLiteral("QZ_SYS.ini"));
        TraceLog(base, -1, -1, QStringLiteral("Sound Folder: Settings File: ") + legacy);
        TraceLog(base, -1, -1, QString(28, QLatin1Char('=')));
        const QString ordinateur = ComputerName();
        // Only the bases that exist have folders; a base without any is passed over with
        // one line in the trace.
        const int nbBases = std::min<int>(vl::core::PbINbBase, kNbBasesMax);
        for (int16_t b = 0; b < nbBases; ++b) {
            const StructureBase& sb = PbTBase[static_cast<size_t>(b)];
            if (vbTrim(sb.DossierLocal).isEmpty() && vbTrim(sb.DossierConfig).isEmpty()) {
                guard(kId, [&] {
                    TraceLog(b, -1, -1, QStringLiteral("Sound Folder: Base without folders: skipped"), true);
                });
                continue;
            }
            for (int t = 0; t < kNbTypesSon; ++t) {
                auto& series = PbSDossierSon[static_cast<size_t>(b)][static_cast<size_t>(t)];
                series.fill(QString());
                int libre = 0;
                const QString p = QLatin1String(kPrefixes[t]);
                for (int s = 0; s < kNbSeries; ++s) {
                    guard(kId, [&] {
                        const QString k = p + QLatin1Char('_') + nn(s);
                        const bool unc = LectureIni(legacy, QStringLiteral("UNC_Actif001"), k,
                                                    QStringLiteral("0FF")) == QLatin1String("ON");
                        const QString section = unc ? QStringLiteral("Repertoire_Station_UNC_001")
                                                    : QStringLiteral("Repertoire_Station_001");
                        QString v = LectureIni(legacy, section, k, QString());
                        if (s == 0 && vbTrim(v).isEmpty()) {
                            const QString infos = PbSDossierSon[static_cast<size_t>(b)][4][0];
                            if (t == 11) {
                                v = QStringLiteral("O,") + CheckRep(sb.DossierLocal) +
                                    QStringLiteral("Sons_Recorder\\");
                            } else if (t >= 5 && t <= 8 && !vbTrim(infos).isEmpty()) {
                                v = QStringLiteral("O,") + infos;
                                EcritureIni(legacy, section, k, v);
                            } else {
                                v = QStringLiteral("O,") + sb.DossierLocal;
                            }
                        }
                        if (vbTrim(v).isEmpty() || v.indexOf(QLatin1Char(',')) != 1 ||
                            !v.startsWith(QLatin1Char('O')))
                            return;
                        QString dossier = CheckRep(v.mid(2));
                        if (dossier.startsWith(QStringLiteral("\\\\") + ordinateur, Qt::CaseInsensitive))
                            dossier = CheckRep(ChangeUNCFolder2LocalFolder(b, dossier, ordinateur));
                        series[static_cast<size_t>(libre++)] = dossier;
                        TraceLog(b, -1, -1,
                                 QStringLiteral("Sound Folder: ") + p + QStringLiteral(": ") + dossier);
                    });
                }
            }
        }
    });

    // E: recording formats and the break grids.
    guard(kId, [] { etape(QStringLiteral("E")); });
    guard(kId, [&] {
        ComboInputFormats->Clear();
        for (const char* f : {"Mémoire", "wave", "mp3", "wma", "ogg vorbis", "aac"})
            ComboInputFormats->AddItem(QString::fromUtf8(f));
    });
    auto nombres = [](int fin, int largeur) {
        QString t;
        for (int n = 0; n <= fin; ++n)
            t += N2S(n, static_cast<int16_t>(largeur), 0, QStringLiteral("0")) + QLatin1Char('\t');
        return t;
    };
    auto textes = [](std::initializer_list<const char*> l) {
        QString t;
        for (const char* c : l)
            t += QString::fromUtf8(c) + QLatin1Char('\t');
        return t;
    };
    guard(kId, [&] { InitGeneralTableursEcran(*fpSpreadEcransLignes, nombres(25, 2)); });
    guard(kId, [&] { InitGeneralTableursEcran(*fpSpreadEcransPosition, nombres(59, 2)); });
    guard(kId, [&] { InitGeneralTableursEcran(*fpSpreadEcransDuree, nombres(600, 3)); });
    guard(kId, [&] { InitGeneralTableursEcran(*fpSpreadEcransOrdre, nombres(8, 2)); });
    guard(kId, [&] {
        InitGeneralTableursEcran(*fpSpreadEcransNature, textes({"Ecran mixte", "Ecran national",
                                                                "Ecran local", "Emission", "Ecran écrin"}));
    });
    guard(kId, [&] {
        InitGeneralTableursEcran(*fpSpreadEcransComblage,
                                 textes({"Aucun", "Théorique", "Ecran le plus long"}));
    });
    guard(kId, [&] { InitGeneralTableursEcran(*fpSpreadEcransSaisie, textes({"Mixte", "Auto", "Manuel"})); });

    // F and G: signature application choices.
    guard(kId, [] { etape(QStringLiteral("F")); });
    guard(kId, [] { TraceLog(-1, -1, -1, QStringLiteral("FrmSetup: Init General: Pre/Post Signatures")); });
    for (auto& g : fpSpreadEcranPrePostSignature)
        guard(kId, [&] { preparerGrilleSignatures(*g); });
    guard(kId, [] { etape(QStringLiteral("G")); });
    for (int i = 0; i < 8; ++i) {
        guard(kId, [&] {
            vl::ui::ComboBox& c = (*ComboPrePostPubNbEcran)(i);
            c.Clear();
            if (i == 0 || i == 1 || i == 5 || i == 7) {
                for (int n = 1; n <= 8; ++n)
                    c.AddItem(nn(n));
                c.setListIndex(3);
            } else {
                for (int j = 1; j <= 7; ++j)
                    c.AddItem(Libelle(QStringLiteral("Jour"), j, 0));
                c.setListIndex(0);
            }
        });
    }
    guard(kId, [] { TraceLog(-1, -1, -1, QStringLiteral("FrmSetup: Init General: Pub: Tranches")); });

    // H: the 18 day parts of the current base.
    guard(kId, [] { etape(QStringLiteral("H")); });
    const int nbTranches = ComboTrancheDeb->UBound() + 1;
    for (int i = 0; i < nbTranches; ++i) {
        guard(kId, [&] {
            vl::ui::ComboBox& deb = (*ComboTrancheDeb)(i);
            vl::ui::ComboBox& fin = (*ComboTrancheFin)(i);
            deb.Clear();
            fin.Clear();
            for (int h = 0; h < 24; ++h) {
                deb.AddItem(nn(h) + QStringLiteral("H00"));
                fin.AddItem(nn(h) + QStringLiteral("H59"));
            }
            deb.AddItem(QStringLiteral("End"));
            fin.AddItem(QStringLiteral("End"));
            deb.setListIndex(0);
            fin.setListIndex(0);
        });
    }
    guard(kId, [&] {
        const QString pub = FichierLocalBase(base, QStringLiteral("QZ_PUB.ini"));
        for (int i = 0; i < nbTranches; ++i) {
            guard(kId, [&] {
                const int64_t stocke =
                    vbRound(vbVal(LectureIni(pub, QStringLiteral("Pub_Heures_Des_Tranches"),
                                             QStringLiteral("Debut_Tranche_") + nn(i), nn(i))));
                if (i == 0) {
                    (*ComboTrancheDeb)(0).setListIndex(0);
                    (*ComboTrancheDeb)(0).setEnabled(false);
                } else {
                    const int debut = static_cast<int>(std::clamp<int64_t>(stocke, 0, 24));
                    (*ComboTrancheDeb)(i).setListIndex(debut);
                    (*ComboTrancheFin)(i - 1).setListIndex(debut - 1);
                    if (i > 1 &&
                        (*ComboTrancheFin)(i - 1).ListIndex() < (*ComboTrancheFin)(i - 2).ListIndex())
                        (*ComboTrancheFin)(i - 1).setListIndex((*ComboTrancheFin)(i - 2).ListIndex());
                }
                if (i == nbTranches - 1) {
                    (*ComboTrancheFin)(i).setListIndex(24);
                    (*ComboTrancheFin)(i).setEnabled(false);
                }
            });
        }
    });
    guard(kId, [] { TraceLog(-1, -1, -1, QStringLiteral("FrmSetup: Init General: Pub: Tranches 2")); });

    // I: certificate printing, then day parts made consistent.
    guard(kId, [] { etape(QStringLiteral("I")); });
    guard(kId, [&] {
        const QString pub = FichierLocalBase(base, QStringLiteral("QZ_PUB.ini"));
        for (auto& t : *TextePubImpressionAdresse)
            guard(kId, [&] {
                t.setText(LectureIni(pub, QStringLiteral("Pub_Impression"),
                                     QStringLiteral("Impression_") + nn(t.Index()), QString()));
            });
        const QString cles[2] = {QStringLiteral("Logo_Certificat_Inclure"),
                                 QStringLiteral("Logo_Certificat_Stretcher")};
        for (int i = 0; i < 2; ++i)
            guard(kId, [&] {
                const int64_t v = vbRound(
                    vbVal(LectureIni(pub, QStringLiteral("Pub_Impression"), cles[i], QStringLiteral("0"))));
                (*CheckPubImpression)(i).setValue(v == 1 ? vl::ui::vbChecked : vl::ui::vbUnchecked);
            });
    });
    for (int i = 0; i < nbTranches; ++i) {
        guard(kId, [&] {
            vl::ui::ComboBox& deb = (*ComboTrancheDeb)(i);
            vl::ui::ComboBox& fin = (*ComboTrancheFin)(i);
            if (i > 0 && deb.ListIndex() < (*ComboTrancheDeb)(i - 1).ListIndex())
                deb.setListIndex((*ComboTrancheDeb)(i - 1).ListIndex());
            if (fin.ListIndex() < deb.ListIndex())
                fin.setListIndex(deb.ListIndex());
        });
    }
    guard(kId, [&] {
        ComboTypeJourneeStation->Clear();
        ComboTypeJourneeStation->AddItem(QStringLiteral("Sur toutes les stations"));
        ComboTypeJourneeStation->AddItem(QStringLiteral("Sur la station en cours"));
        ComboTypeJourneeStation->setListIndex(0);
    });
    guard(kId, [&] {
        const QDate aujourdhui = vl::clock::Now().date();
        for (auto& d : *DTPickerDateTypeJour)
            d.setValue(aujourdhui);
    });

    guard(kId, [] { etape(QStringLiteral("J")); });
    guard(kId, [] { TraceLog(-1, -1, -1, QStringLiteral("FrmSetup: Init General: End")); });
}

void FrmSetup::InitGeneralTableursEcran(vl::spread::Spread& Grille, const QString& Choix)
{
    guard(QStringLiteral("FrmSetup:InitGeneralTableursEcran"), [&] {
        using vl::spread::SpreadHeader;
        Grille.setReDraw(false);
        Grille.Reset();
        Grille.setMaxCols(8);
        Grille.setMaxRows(24);
        for (int e = 1; e <= 8; ++e)
            Grille.SetText(e, SpreadHeader + 0, QStringLiteral("Ecran ") + nn(e));
        ComboEcransHeure->Clear();
        ListeEcransHeuresDuplication->Clear();
        for (int h = 0; h < 24; ++h) {
            const QString heure = nn(h) + QStringLiteral(" H");
            Grille.SetText(SpreadHeader + 0, h + 1, heure);
            ComboEcransHeure->AddItem(heure);
            ListeEcransHeuresDuplication->AddItem(heure);
        }
        ComboEcransHeure->setListIndex(0);
        Grille.setCol(1);
        Grille.setRow(1);
        Grille.setCol2(8);
        Grille.setRow2(24);
        Grille.setBlockMode(true);
        Grille.setCellType(vl::spread::CellType::ComboBox);
        Grille.setTypeComboBoxList(Choix);
        Grille.setTypeComboBoxEditable(false);
        Grille.setBlockMode(false);
        Grille.setReDraw(true);
    });
}

void FrmSetup::EcransChangeBaseJour() {}

void FrmSetup::AffichePositionNiveauAnalogiqueDeLaCarte() {}

} // namespace vl::settings
