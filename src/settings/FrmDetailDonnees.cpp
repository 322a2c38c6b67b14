#include "settings/FrmDetailDonnees.h"

#include "settings/Lib_Settings.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Pointeur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/FrmMusCategorie.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup.h"
#include "settings/FrmSetup_Outils.h"

namespace vl::settings {

using namespace vl::core;
using outils::nn;
using vl::core::guard;

FrmDetailDonneesState frmDetailDonneesState;

namespace {
const vl::reset::Registration kReset("FrmDetailDonnees", vl::reset::Stage::Windows,
                                     [] { FrmDetailDonnees::resetInstance(); });

FrmDetailDonnees*& instancePtr()
{
    static FrmDetailDonnees* f = nullptr;
    return f;
}

const QString kMus = QStringLiteral("FrmDetailDonnees:InitGeneralMus");
const QString kPub = QStringLiteral("FrmDetailDonnees:InitGeneralPub");

int64_t nombre(const QString& t)
{
    return vbRound(vbVal(t));
}

using Lecteur = std::function<QString(const QString&, const QString&, const QString&)>;

// The rule grids of the music page, strategy by strategy (one sheet each).
void lireGrillesRegles(FrmSetup& s, const Lecteur& lire)
{
    auto strat = [](int st) { return QStringLiteral("STRAT_") + nn(st); };

    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Priority")); });
    for (int st = 1; st <= 9; ++st)
        guard(kMus, [&] {
            vl::spread::Spread& g = *s.fpSpreadMusPrioriteMAM;
            g.setSheet(st);
            for (int h = 12; h <= 23; ++h) {
                const QString v = vbTrim(lire(QStringLiteral("Mus_Protection_Matin_AM"),
                                              strat(st) + QLatin1Char('_') + nn(h), QString()));
                if (v.isEmpty())
                    continue;
                const int64_t creneaux = vbRound(v.size() / 2.0);
                for (int64_t j = 0; j < creneaux; ++j) {
                    const QString c = v.mid(static_cast<int>(2 * j), 2);
                    const double x = vbVal(c);
                    if (vbTrim(c).isEmpty() || x < 0 || x > 11 || x != static_cast<int>(x))
                        continue;
                    g.SetText(h - 11, static_cast<int>(x) + 1, QStringLiteral("1"));
                }
            }
        });

    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: BPM")); });
    for (int st = 1; st <= 9; ++st)
        guard(kMus, [&] {
            vl::spread::Spread& g = *s.fpSpreadMusPrioriteBPM;
            g.setSheet(st);
            const QString v = lire(QStringLiteral("Mus_BPM_Variation"), strat(st), QString());
            for (int k = 1; k <= 5; ++k) {
                const int p = v.indexOf(QLatin1Char('P') + nn(k));
                if (p < 0)
                    continue;
                g.SetText(1, k, v.mid(p + 4, 3));
                g.SetText(2, k, v.mid(p + 8, 3));
            }
        });

    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Links")); });
    const char* tags[5] = {"COU", "PUI", "STY", "TYP", "TEM"};
    for (int st = 1; st <= 9; ++st)
        guard(kMus, [&] {
            vl::spread::Spread& g = *s.fpSpreadMusPrioriteLiaisons;
            g.setSheet(st);
            const QString v = lire(QStringLiteral("Mus_Liaison"), strat(st), QString());
            for (int k = 1; k <= 5; ++k) {
                const int p = v.indexOf(QLatin1String(tags[k - 1]) + QLatin1Char(':'));
                if (p < 0)
                    continue;
                g.SetText(1, k, FrmDetailDonnees::PrioritesLiaisonMinMax(v.mid(p + 4, 2)));
                g.SetText(2, k, FrmDetailDonnees::PrioritesLiaisonMinMax(v.mid(p + 7, 2)));
            }
        });

    guard(kMus,
          [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Day Before")); });
    for (int st = 1; st <= 9; ++st)
        guard(kMus, [&] {
            vl::spread::Spread& g = *s.fpSpreadMusPrioriteJourAvant;
            g.setSheet(st);
            const QString v = lire(QStringLiteral("Mus_Jour_Avant"), strat(st), QString());
            for (int d = 1; d <= 7; ++d) {
                const int p = v.indexOf(AbreviationJour(d) + QLatin1Char(':'));
                if (p < 0)
                    continue;
                const QString choisi = v.mid(p + 4, 3);
                for (int e = 1; e <= 7; ++e) {
                    if (choisi == AbreviationJour(e)) {
                        g.SetText(d, 1, Libelle(QStringLiteral("Jour"), e, 0));
                        break;
                    }
                }
            }
        });

    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Afinity")); });
    for (int t = 0; t < 5; ++t)
        for (int st = 1; st <= 9; ++st)
            guard(kMus, [&] {
                vl::spread::Spread& g = *s.fpSpreadMusPrioriteAffinites[static_cast<size_t>(t)];
                g.setSheet(st);
                const QString v = lire(QStringLiteral("Mus_Affinite"),
                                       strat(st) + QLatin1Char('_') + QLatin1String(tags[t]), QString());
                for (int a = 1; a <= 5; ++a)
                    for (int b = 1; b <= 5; ++b) {
                        const int p = v.indexOf(QStringLiteral("D%1F%2").arg(a).arg(b));
                        if (p >= 0)
                            g.SetText(b, a,
                                      v.mid(p + 5, 1) == QLatin1String("N") ? QStringLiteral("0")
                                                                            : QStringLiteral("1"));
                    }
            });

    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Quota")); });
    const QString sections[2] = {QStringLiteral("Mus_Quotas"), QStringLiteral("Mus_Talents")};
    auto trois = [](int64_t n) {
        return n == 0 ? QStringLiteral("   ") : N2S(static_cast<double>(n), 3, 0, QStringLiteral("0"));
    };
    for (int q = 0; q < 2; ++q) {
        vl::spread::Spread& g = *s.fpSpreadMusPrioriteQuotas[static_cast<size_t>(q)];
        for (int st = 1; st <= 9; ++st) {
            guard(kMus, [&] {
                g.setSheet(st);
                for (int d = 1; d <= 7; ++d) {
                    const QString v =
                        lire(sections[q], strat(st) + QLatin1Char('_') + AbreviationJour(d), QString());
                    for (int h = 0; h < 24; ++h) {
                        int64_t mini = 0, maxi = 100;
                        const int p = v.indexOf(nn(h) + QLatin1Char(':'));
                        if (p >= 0) {
                            mini = vbRound(vbVal(v.mid(p + 3, 3)));
                            maxi = vbRound(vbVal(v.mid(p + 6, 3)));
                        }
                        g.SetText(2 * d - 1, h + 1, trois(mini));
                        g.SetText(2 * d, h + 1, trois(maxi));
                    }
                }
                g.setActiveSheet(st);
                if (s.PrioriteChange)
                    for (int c = 1; c <= g.MaxCols(); ++c)
                        s.PrioriteChange(q, c, 1);
            });
        }
        guard(kMus, [&] { g.setActiveSheet(1); });
    }
}

} // namespace

FrmDetailDonnees& FrmDetailDonnees::instance()
{
    FrmDetailDonnees*& f = instancePtr();
    if (!f)
        f = new FrmDetailDonnees();
    return *f;
}

void FrmDetailDonnees::resetInstance()
{
    FrmDetailDonnees*& f = instancePtr();
    delete f;
    f = nullptr;
    vl::reset::renew(frmDetailDonneesState);
}

FrmDetailDonnees::FrmDetailDonnees() : vl::ui::Form(QStringLiteral("FrmDetailDonnees"))
{
    setCaption(QString::fromUtf8("Détail des données"));
}

void FrmDetailDonnees::Form_Load()
{
    const QString id = QStringLiteral("FrmDetailDonnees:Form_Load");
    guard(id, [&] {
        QString suffixe;
        PositionFeuille(*this, suffixe);
    });
    guard(id, [&] { InitGeneralMus(); });
    guard(id, [&] { InitGeneralPub(); });
}

void FrmDetailDonnees::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    guard(QStringLiteral("FrmDetailDonnees:Form_QueryUnload"), [&] {
        if (UnloadMode == vl::ui::vbFormControlMenu) {
            Hide();
            Cancel = true;
        }
    });
}

void FrmDetailDonnees::Form_Unload(bool& Cancel)
{
    if (Cancel)
        return;
    guard(QStringLiteral("FrmDetailDonnees:Form_Unload"), [&] {
        QString suffixe;
        PositionFeuilleSauvegarde(*this, suffixe);
    });
}

void FrmDetailDonnees::Form_KeyDown(int& /*KeyCode*/, int Shift)
{
    TouchesEnfoncees(static_cast<int16_t>(Shift));
}

void FrmDetailDonnees::MorceauChargerPointeur(
    int16_t NoBase, int16_t NoStation, const QString& SongId, int32_t SoundDuration, int32_t& FadeInPosition,
    int32_t& FadeInDuration, int32_t& IntroPosition, int32_t& FadeOutPosition, int32_t& FadeOutDuration,
    int32_t& StartNextPosition, int32_t& LoopStart, int32_t& LoopEnd, int32_t& HookStart, int32_t& HookEnd,
    int32_t& PlayDuration, float& Level, int16_t& NoPeriph, int32_t& SendOnPosition, int32_t& Pitch,
    int32_t& StartEquiPosition)
{
    const QString id = QStringLiteral("FrmDetailDonnees:MorceauChargerPointeur");
    int32_t inutile = 0;
    using namespace vl::core::pointeur;
    guard(id, [&] { PtxChargerPointeur(NoBase, NoStation, SongId, FadeIn, FadeInPosition, FadeInDuration); });
    guard(id, [&] { PtxChargerPointeur(NoBase, NoStation, SongId, Intro, IntroPosition, inutile); });
    guard(id,
        [&] { PtxChargerPointeur(NoBase, NoStation, SongId, FadeOut, FadeOutPosition, FadeOutDuration); });
    guard(id, [&] { PtxChargerPointeur(NoBase, NoStation, SongId, StartNext, StartNextPosition, inutile); });
    guard(id, [&] { PtxChargerPointeur(NoBase, NoStation, SongId, StartEqui, StartEquiPosition, inutile); });
    guard(id, [&] { PtxChargerPointeur(NoBase, NoStation, SongId, Loop, LoopStart, LoopEnd); });
    guard(id, [&] { PtxChargerPointeur(NoBase, NoStation, SongId, Hook, HookStart, HookEnd); });
    guard(id, [&] { PtxChargerPointeurLevel(NoBase, NoStation, SongId, Level); });
    guard(id, [&] { PtxChargerPointeurSend(NoBase, NoStation, SongId, NoPeriph, SendOnPosition); });
    guard(id, [&] { PtxChargerPointeurPitch(NoBase, NoStation, SongId, Pitch); });
    guard(id, [&] {
        PtxChargerPointeurVerifierCoherence(NoBase, SongId, SoundDuration, FadeInPosition, FadeInDuration,
                                            StartNextPosition, FadeOutPosition, FadeOutDuration);
    });
    LoopEnd = LoopStart + LoopEnd;
    HookEnd = HookStart + HookEnd;
    int64_t duree = SoundDuration;
    if (StartNextPosition > 0 && StartNextPosition < SoundDuration)
        duree = StartNextPosition;
    else if (FadeOutPosition > 0 && FadeOutPosition < SoundDuration)
        duree = FadeOutPosition;
    if (static_cast<int64_t>(FadeInPosition) + FadeInDuration > 0)
        duree -= static_cast<int64_t>(FadeInPosition) + FadeInDuration;
    PlayDuration = static_cast<int32_t>(std::max<int64_t>(duree, 0));
}

QString FrmDetailDonnees::PrioritesLiaisonMinMax(const QString& Texte)
{
    const double v = vbVal(Texte);
    if (v < 3)
        return QStringLiteral("03");
    if (v > 15)
        return QStringLiteral("15");
    return N2S(v, 2, 0, QStringLiteral("0"));
}

// ---- Music reference lists ---------------------------------------------------------------------

void FrmDetailDonnees::InitGeneralMus()
{
    if (vl::core::PbBQuitter)
        return;
    FrmSetup& s = FrmSetup::instance();
    // The music scheduling settings are always those of the site's first base.
    const int16_t base = 0;
    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Copy")); });
    guard(kMus, [&] { RapatrierCopieLocale(base, QStringLiteral("QZ_MUS.ini"), kMus); });
    const bool modifSettings = PbBChangeSettings;
    const bool modifPriorites = PbBChangePriorites;
    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Strategy")); });
    const bool chargement = PbBInModeChargement;
    PbBInModeChargement = true;

    QString f;
    guard(kMus, [&] { f = FichierLocalBase(base, QStringLiteral("QZ_MUS.ini")); });
    const Lecteur lire = [&](const QString& section, const QString& cle, const QString& defaut) {
        return LectureIni(f, section, cle, defaut);
    };
    for (int i = 1; i <= kNbRegles; ++i)
        guard(kMus, [&] {
            const int64_t v = nombre(lire(QStringLiteral("Mus_Priorites"), QStringLiteral("PRIOR_") + nn(i),
                                          QStringLiteral("00")));
            PbIPrioriteParDefaut[static_cast<size_t>(i)] =
                static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
        });
    auto liste = [&](vl::ui::ControlArray<vl::ui::TextBox>& a, const QString& section, const QString& prefixe,
                     int premier, const std::function<QString(int)>& defaut) {
        for (auto& t : a)
            guard(kMus, [&] {
                const int i = t.Index() + premier;
                t.setText(lire(section, prefixe + nn(i), defaut(i)));
            });
    };
    // The default-rule tree shows each rule's value before its name, with its image.
    for (int r = 1; r <= kNbRegles; ++r)
        guard(kMus, [&] {
            vl::ui::TreeView& tv = *s.TreeViewPrioriteParDefaut;
            for (const QString& cle : {N2S(r, 3, 0, QStringLiteral("0")), nn(r), QString::number(r)}) {
                if (!tv.exists(cle))
                    continue;
                vl::ui::TreeNode& n = tv.Nodes(cle);
                const int16_t v = PbIPrioriteParDefaut[static_cast<size_t>(r)];
                n.setText(nn(v) + QLatin1Char(' ') + n.Text().mid(3));
                n.setImage(QString::number(v == 0 ? 2 : (v == 1 ? 4 : 7)));
                break;
            }
        });
    liste(*s.TexteMusStrategie, QStringLiteral("Mus_Strategie"), QStringLiteral("Strat_"), 1,
          [](int i) { return QString::fromUtf8("Stratégie ") + QString::number(i); });

    guard(kMus,
          [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Type of Day")); });
    guard(kMus, [&] {
        vl::ui::ComboBox* combos[] = {&vl::music::FrmMusCategorie::instance().ComboMusCatStatsTypeJournee,
                                      &vl::music::FrmMusSujet::instance().ComboMusSujStatsTypeJournee,
                                      &(*s.ComboTypeJour)(0), &(*s.ComboTypeJour)(1)};
        vl::menus::FrmMenu& menu = vl::menus::FrmMenu::instance();
        for (vl::ui::ComboBox* c : combos)
            c->Clear();
        for (int i = 1; i <= 16; ++i) {
            const QString v = lire(QStringLiteral("Mus_TypeJour"), QStringLiteral("Type_") + nn(i),
                                   QString::fromUtf8("Type de journée ") + QString::number(i));
            for (vl::ui::ComboBox* c : combos)
                c->AddItem(v);
            (*menu.MnuDupliquerSemaine)(i - 1).setCaption(v);
            (*s.TexteMusTypeJournee)(i - 1).setText(v);
        }
        for (vl::ui::ComboBox* c : combos)
            c->setListIndex(0);
        const int64_t defaut = nombre(lire(QStringLiteral("Mus_Programmation"),
                                           QStringLiteral("TYPE_JOURNEE_PAR_DEFAUT"), QStringLiteral("1"))) -
                               1;
        (*s.ComboTypeJour)(0).setListIndex(static_cast<int>(std::clamp<int64_t>(defaut, 0, 15)));
    });
    guard(kMus,
          [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Clock Group")); });
    liste(*s.TexteMusGroupeHorloge, QStringLiteral("Mus_GroupeHorloge"), QStringLiteral("Type_"), 1,
          [](int i) { return QStringLiteral("Groupe d'horloge ") + nn(i); });
    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Bracket")); });
    liste(*s.TexteMusTranche, QStringLiteral("Mus_Tranche"), QStringLiteral("Tranche_"), 1,
          [](int i) { return QStringLiteral("Tranche ") + QString::number(i); });
    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Diverse")); });
    liste(*s.TexteMusSSCat, QStringLiteral("Mus_SSCategorie"), QStringLiteral("SSCategorie_"), 0,
          [](int i) { return QString::fromUtf8("Sous Catégorie ") + QString::number(i + 1); });
    liste(*s.TexteMusFCN, QStringLiteral("Mus_Lib_Divers"), QStringLiteral("Lib_"), 1, [](int i) {
        const char* d[] = {"", "Fréquence", "Climat", "Nature"};
        return QString::fromUtf8(d[i]);
    });
    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: CPSTT")); });
    auto vide = [](int) { return QString(); };
    liste(*s.TexteMusCouleur, QStringLiteral("Mus_Couleur"), QStringLiteral("Couleur_"), 1, vide);
    liste(*s.TexteMusPuissance, QStringLiteral("Mus_Puissance"), QStringLiteral("Puissance_"), 1, vide);
    liste(*s.TexteMusStyle, QStringLiteral("Mus_Style"), QStringLiteral("Style_"), 1, vide);
    liste(*s.TexteMusType, QStringLiteral("Mus_Type"), QStringLiteral("Type_"), 1, vide);
    liste(*s.TexteMusTempo, QStringLiteral("Mus_Tempo"), QStringLiteral("Tempo_"), 1, vide);
    for (auto& box : *s.CheckMusDivers)
        guard(kMus, [&] {
            const QString defaut = box.Index() == 0 ? QStringLiteral("1") : QStringLiteral("0");
            const int64_t v = nombre(
                lire(QStringLiteral("Mus_Divers"), QStringLiteral("Valeur_") + nn(box.Index()), defaut));
            box.setValue(v == 1 ? vl::ui::vbChecked : (v == 2 ? vl::ui::vbGrayed : vl::ui::vbUnchecked));
        });

    lireGrillesRegles(s, lire);

    guard(kMus, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Mus: File Read: Web")); });
    guard(kMus, [&] {
        const QString tressil =
            NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Tressil"));
        const QString tressilFlux = NomFichierSettings(QStringLiteral("_FluxWeb"), QStringLiteral(".Ini"),
                                                       QStringLiteral("VL3_Tressil"));
        const QString commandes = FichierConfigBase(base, QStringLiteral("VL3_Commandes.ini"));
        const QString flux = FichierConfigBase(base, QStringLiteral("VL3_FluxWeb.ini"));
        for (int i = 0; i <= s.TexteLib->UBound(); ++i)
            guard(kMus, [&] {
                const QString fichier = i < 10 ? tressil : commandes;
                (*s.TexteLib)(i).setText(LectureIni(fichier, QStringLiteral("ChaineCommande"),
                                                    QStringLiteral("Lib_") + nn(i),
                                                    QStringLiteral("Commande ") + nn(i + 1)));
                (*s.TexteChaine)(i).setText(LectureIni(fichier, QStringLiteral("ChaineCommande"),
                                                       QStringLiteral("TXT_") + nn(i), QString()));
            });
        for (int i = 0; i <= s.TexteFluxWebLib->UBound(); ++i)
            guard(kMus, [&] {
                const QString fichier = i < 10 ? tressilFlux : flux;
                (*s.TexteFluxWebLib)(i).setText(LectureIni(fichier, QStringLiteral("Flux"),
                                                           QStringLiteral("Libelle_") + QString::number(i),
                                                           QStringLiteral("Flux web ") + nn(i + 1)));
                (*s.TexteFluxWebURL)(i).setText(LectureIni(fichier, QStringLiteral("Flux"),
                                                           QStringLiteral("Adessse_") + QString::number(i),
                                                           QString()));
            });
    });

    PbBChangeSettings = modifSettings;
    PbBChangePriorites = modifPriorites;
    PbBInModeChargement = chargement;
}

// ---- Advertising reference lists ---------------------------------------------------------------

void FrmDetailDonnees::InitGeneralPub()
{
    if (vl::core::PbBQuitter)
        return;
    FrmSetup& s = FrmSetup::instance();
    // Only the bases that exist have folders; a base without any is passed over with one
    // line in the trace and keeps an empty plan.
    const int nbBases = std::min<int>(vl::core::PbINbBase, kNbBasesMax);
    for (int16_t b = 0; b < nbBases; ++b) {
        if (PbTBase[static_cast<size_t>(b)].DossierConfig.trimmed().isEmpty() &&
            PbTBase[static_cast<size_t>(b)].DossierLocalIni.trimmed().isEmpty()) {
            guard(kPub, [&] {
                TraceLog(b, -1, -1, QStringLiteral("FrmDetailDonnees: Base without folders: skipped"), true);
            });
            continue;
        }
        guard(kPub, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Pub: File Copy")); });
        for (const char* nom : {"QZ_SON.ini", "QZ_PUB.ini", "QZ_PUB_2.ini", "QZ_PUB_3.ini"})
            guard(kPub, [&] { RapatrierCopieLocale(b, QLatin1String(nom), kPub); });

        guard(kPub, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Pub: File Read: A")); });
        const size_t ib = static_cast<size_t>(b);
        PbINbEcransMaxHeure[ib].fill(0);
        PbINbEcransJour[ib].fill(0);
        for (int d = 0; d < 8; ++d) {
            PbINbEcransTranche[ib][static_cast<size_t>(d)].fill(0);
            PbINbEcransHeure[ib][static_cast<size_t>(d)].fill(0);
            for (auto& h : PbINbEcransDemiHeure[ib][static_cast<size_t>(d)])
                h.fill(0);
            for (auto& h : PbTPlanEcrans[ib][static_cast<size_t>(d)])
                h.fill(StructureEcran{});
        }

        guard(kPub, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Pub: File Read: B")); });
        const QString pub = FichierLocalBase(b, QStringLiteral("QZ_PUB.ini"));
        const QString pub2 = FichierLocalBase(b, QStringLiteral("QZ_PUB_2.ini"));
        const bool modifSettings = PbBChangeSettings;
        PbSLibVoix[0] = QStringLiteral("Aucune");
        for (int i = 1; i <= kNbVoix; ++i)
            guard(kPub, [&] {
                QString v =
                    LectureIni(pub, QStringLiteral("Pub_Voix"), QStringLiteral("Voix_") + nn(i), QString());
                if (vbTrim(v).isEmpty())
                    v = QStringLiteral("Voix ") + nn(i);
                PbSLibVoix[static_cast<size_t>(i)] = vbTrim(v);
                (*s.TexteVoix)(i - 1).setText(PbSLibVoix[static_cast<size_t>(i)]);
            });
        PbBChangeSettings = modifSettings;

        guard(kPub, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Pub: File Read: C")); });
        guard(kPub, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Pub: File Read: D")); });
        const char* tags[6] = {"POS", "DUR", "REM", "NAT", "COM", "MOD"};
        for (int t = 0; t < 6; ++t) {
            const QString& fichier = t < 2 ? pub : pub2;
            const QString section = t < 2 ? QStringLiteral("Pub_Position_Duree_Ecrans")
                                          : QStringLiteral("Pub_Remplissage_Ecrans");
            for (int d = 1; d <= 7; ++d)
                for (int h = 0; h < 24; ++h)
                    guard(kPub, [&] {
                        const QString cle = AbreviationJour(d) + QLatin1Char('_') + nn(h) + QLatin1Char('_') +
                                            QLatin1String(tags[t]);
                        const QString v =
                            LectureIni(fichier, section, cle, QString()).leftJustified(32, u' ', true);
                        auto& heure = PbTPlanEcrans[ib][static_cast<size_t>(d)][static_cast<size_t>(h)];
                        for (int k = 1; k <= 8; ++k) {
                            const QString champ = v.mid(4 * k - 4, 3);
                            StructureEcran& e = heure[static_cast<size_t>(k)];
                            const int64_t n = nombre(champ);
                            switch (t) {
                            case 0:
                                e.Position =
                                    static_cast<int16_t>(std::clamp<int64_t>(n, INT16_MIN, INT16_MAX));
                                break;
                            case 1:
                                e.Duree = static_cast<float>(vbVal(champ));
                                if (e.Duree > 0) {
                                    ++PbINbEcransJour[ib][static_cast<size_t>(d)];
                                    ++PbINbEcransTranche[ib][static_cast<size_t>(d)][static_cast<size_t>(
                                        DetermineNoTranche(static_cast<int16_t>(h)))];
                                    ++PbINbEcransHeure[ib][static_cast<size_t>(d)][static_cast<size_t>(h)];
                                    const size_t moitie = e.Position >= 0 && e.Position <= 29 ? 0 : 1;
                                    ++PbINbEcransDemiHeure[ib][static_cast<size_t>(d)][static_cast<size_t>(h)]
                                                          [moitie];
                                }
                                break;
                            case 2:
                                e.Ordre = static_cast<int16_t>(std::clamp<int64_t>(n, INT16_MIN, INT16_MAX));
                                break;
                            case 3:
                                e.Nature = static_cast<int32_t>(n);
                                break;
                            case 4:
                                e.Comblage = static_cast<int32_t>(n);
                                break;
                            default:
                                e.Saisie = static_cast<int32_t>(n);
                                break;
                            }
                        }
                    });
        }
        guard(kPub, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Pub: File Read: E")); });
        for (int h = 0; h < 24; ++h)
            for (int d = 1; d <= 7; ++d)
                PbINbEcransMaxHeure[ib][static_cast<size_t>(h)] =
                    std::max(PbINbEcransMaxHeure[ib][static_cast<size_t>(h)],
                             PbINbEcransHeure[ib][static_cast<size_t>(d)][static_cast<size_t>(h)]);
        guard(kPub, [] { AnnonceEtape(QStringLiteral("Library: Init: Detail Data Pub: File Read: F")); });
    }
}

} // namespace vl::settings
