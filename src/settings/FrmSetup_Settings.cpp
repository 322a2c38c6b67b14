// The general group of settings: loaded from the workstation's settings file into the
// window's controls, and written back with the base's shared files and the outside
// scheduler's files.
#include "settings/FrmSetup.h"
#include "settings/FrmSetup_Outils.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/Globals.h"

namespace vl::settings {

using namespace vl::core;
using outils::nn;
using vl::core::guard;
using vl::ui::vbChecked;
using vl::ui::vbUnchecked;

namespace {

const QString kId = QStringLiteral("FrmSetup:InitSettings");
const QString kIdSave = QStringLiteral("FrmSetup:SaveSettings");

// A whole number read from a setting: its leading number, rounded half to even, kept
// within 16 bits.
int16_t entier16(const QString& texte)
{
    const int64_t v = vbRound(vbVal(texte));
    return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

QString case01(const vl::ui::CheckBox& b)
{
    return b.Value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0");
}

struct Comportement {
    const char* cle;
    const char* defaut;
    bool regleA; // on only for "1"; rule B: off only for "0"
};
constexpr Comportement kComportement[11] = {
    {"DbleClick", "0", true},
    {"SautDePage", "0", true},
    {"MorceauHistorique", "0", true},
    {"VoirCategoriesActives", "1", true},
    {"QuestionMemorisationSteps", "0", true},
    {"AvertirSiCampagneNonActiveSurStation", "1", true},
    {"NePasMAJLibelleArticlePodcast", "0", false},
    {"AfficherEquivalences", "0", false},
    {"AccesVPN", "0", false},
    {"LastStation", "0", false},
    {"CartTpsRestant", "1", true},
};

// Sets a list's position when the list has it; answers whether it did.
bool choisir(vl::ui::ComboBox& c, int position)
{
    if (position < -1 || position >= c.ListCount())
        return false;
    c.setListIndex(position);
    return true;
}

} // namespace

void FrmSetup::InitSettings()
{
    const QString f = FichierSettingsPoste();
    auto lire = [&](const QString& section, const QString& cle, const QString& defaut) {
        return LectureIni(f, section, cle, defaut);
    };
    int16_t base = 0;
    guard(kId, [&] { base = PbINoBase >= 0 && PbINoBase < kNbBasesMax ? PbINoBase : 0; });
    const StructureBase& b = PbTBase[static_cast<size_t>(base)];

    guard(kId, [&] {
        ListeGIEActif->Clear();
        for (int i = 0; i < 10; ++i) {
            const QString lib = b.Station[static_cast<size_t>(i)].Lib;
            ListeGIEActif->AddItem(vbTrim(lib).isEmpty() ? LibelleStationParDefaut(i) : lib);
        }
    });
    for (int i = 0; i < 10; ++i) {
        guard(kId, [&] {
            const QString v = lire(QStringLiteral("LibelleStation"), QString::number(i),
                                   b.Station[static_cast<size_t>(i)].Lib);
            (*TexteLibelleStation)(i).setText(vbTrim(v).isEmpty() ? LibelleStationParDefaut(i) : v);
        });
    }

    // Campaign entry: a stored value below its floor (a text without a number included)
    // loads as the floor.
    const QString pub = QStringLiteral("PubCampagnes");
    const struct {
        const char* cle;
        const char* defaut;
        int plancher;
    } planchers[3] = {{"NbJoursHistorique", "365", PbBModeDeveloppement ? 90 : 180},
                      {"LargeurColonneSaisieGlobale", "14", 14},
                      {"LargeurColonneSaisieSimplifiee", "22", 22}};
    for (int i = 0; i < 3; ++i) {
        guard(kId, [&] {
            QString v = lire(pub, QLatin1String(planchers[i].cle), QLatin1String(planchers[i].defaut));
            if (vbVal(v) < planchers[i].plancher)
                v = QString::number(planchers[i].plancher);
            (*TextePubCampagnes)(i).setText(v);
        });
    }
    guard(kId, [&] {
        const bool on = lire(pub, QStringLiteral("Check_00"), QStringLiteral("0")) == QLatin1String("1");
        (*CheckPubCampagnes)(0).setValue(on ? vbChecked : vbUnchecked);
    });
    guard(kId, [&] {
        const QString modes = lire(pub, QStringLiteral("ModeDeSaisie"), QStringLiteral("1111111"));
        for (auto& box : *CheckSaisieOrdresDePassage) {
            const int k = box.Index();
            box.setValue(modes.mid(k, 1) == QLatin1String("1") ? vbChecked : vbUnchecked);
        }
    });

    const QString ptx = QStringLiteral("Pointeurs");
    guard(kId, [&] {
        const QString defaut = PbSDossierProgramme + QStringLiteral("Local\\VL3_Library\\Pointeurs\\");
        const QString dossier = CheckRep(lire(ptx, QStringLiteral("DossierLocal"), defaut));
        (*TextePtx)(0).setText(dossier);
        VerificationEtCreationRepertoire(dossier, true);
    });
    guard(kId,
        [&] { (*TextePtx)(1).setText(lire(ptx, QStringLiteral("DureeEcouteOut"), QStringLiteral("3"))); });
    guard(kId, [&] {
        (*TextePtx)(2).setText(lire(ptx, QStringLiteral("DureeEcouteOutAfter"), QStringLiteral("3")));
    });

    guard(kId, [&] {
        const QString zones =
            lire(QStringLiteral("Zones"), QStringLiteral("Actif"), QStringLiteral("1111111111"));
        for (auto& box : *CheckZoneActive)
            box.setValue(zones.mid(box.Index(), 1) == QLatin1String("1") ? vbChecked : vbUnchecked);
    });
    guard(kId, [&] {
        const QString gie =
            lire(QStringLiteral("GIE"), QStringLiteral("Actif"), QStringLiteral("1111111111"));
        for (int k = 0; k < 10 && k < ListeGIEActif->ListCount(); ++k)
            ListeGIEActif->setSelected(k, gie.mid(k, 1) == QLatin1String("1"));
    });

    const QString dx = QStringLiteral("DirectX_Recorder_00");
    guard(kId, [&] {
        PbTDirectXRecorder.Device = entier16(lire(dx, QStringLiteral("Device"), QStringLiteral("0")));
        PbTDirectXRecorder.Channel = entier16(lire(dx, QStringLiteral("Channel"), QStringLiteral("0")));
        PbTDirectXRecorder.Format = entier16(lire(dx, QStringLiteral("Format"), QStringLiteral("1")));
        PbTDirectXRecorder.Quality = entier16(lire(dx, QStringLiteral("Quality"), QStringLiteral("0")));
        PbTDirectXRecorder.LibQuality = lire(dx, QStringLiteral("LibQuality"), QString());
        PbTDirectXRecorder.Characteristic =
            entier16(lire(dx, QStringLiteral("Characteristic"), QStringLiteral("0")));
    });
    guard(kId, [&] {
        const QString niveaux = QStringLiteral("LevelOut_00");
        PbTSortie0.DeviceDirectX =
            entier16(lire(QStringLiteral("DirectX_Player_00"), QStringLiteral("Device"), QStringLiteral("0")));
        PbTSortie0.NiveauNumerique =
            static_cast<float>(vbVal(lire(niveaux, QStringLiteral("Digital"), QStringLiteral("0"))));
        PbTSortie0.NiveauAnalogique =
            static_cast<float>(vbVal(lire(niveaux, QStringLiteral("Analog"), QStringLiteral("-24"))));
        if (moteurSonPage().NiveauxSortie)
            moteurSonPage().NiveauxSortie(0, PbTSortie0.NiveauAnalogique, PbTSortie0.NiveauNumerique, false);
        TexteTailleBuffer->setText(
            lire(QStringLiteral("DirectX"), QStringLiteral("BufferSize"), QStringLiteral("500")));
    });
    guard(kId, [&] {
        // Choosing the kind sets the output up, as the user's choice does.
        const QString nature =
            lire(QStringLiteral("General_Out"), QStringLiteral("Pipe_00_Nature"), QStringLiteral("1"));
        choisir((*ComboNatureTrancheOut)(0), entier16(nature));
    });
    guard(kId, [&] {
        vl::ui::ComboBox& nature = (*ComboNatureTrancheIn)(0);
        choisir(nature, entier16(lire(QStringLiteral("General_In"), QStringLiteral("Pipe_00_Nature"),
                                      QStringLiteral("0"))));
        if (nature.ListIndex() < 0 && nature.ListCount() > 0)
            nature.setListIndex(0);
    });
    guard(kId, [&] {
        // The PCX recorder's device when the tools library is loaded, else the DirectX one.
        const int device =
            vl::core::PbLHandlePCXTools != 0 ? PbTEntree0.DevicePCX : PbTDirectXRecorder.Device;
        choisir((*ComboPeripheriqueIn)(0), device);
    });

    for (int i = 0; i < 11; ++i) {
        guard(kId, [&] {
            const Comportement& c = kComportement[i];
            const QString v =
                lire(QStringLiteral("Comportement"), QLatin1String(c.cle), QLatin1String(c.defaut));
            const bool on = c.regleA ? v == QLatin1String("1") : v != QLatin1String("0");
            vl::ui::CheckBox& box = (*CheckComportement)(i);
            box.setValue(on ? vbChecked : vbUnchecked);
            // A box whose value did not change raises no click: box 8 still drives the flag.
            if (i == 8)
                CheckComportement_Click(8);
        });
    }
    PbBChangeSettings = false;
}

void FrmSetup::SaveSettings()
{
    auto ecrire = [&](const QString& section, const QString& cle, const QString& valeur) {
        EcritureIni(FichierSettingsPoste(), section, cle, valeur);
    };
    // After an import the workstation's file is the imported one until the next start.
    const bool poste = !importEffectue_;
    int16_t base = 0;
    guard(kIdSave, [&] { base = PbINoBase >= 0 && PbINoBase < kNbBasesMax ? PbINoBase : 0; });

    if (poste) {
        for (int i = 0; i < 10; ++i)
            guard(kIdSave, [&] {
                ecrire(QStringLiteral("LibelleStation"), QString::number(i),
                       (*TexteLibelleStation)(i).Text());
            });
        const QString pub = QStringLiteral("PubCampagnes");
        guard(kIdSave, [&] {
            ecrire(pub, QStringLiteral("NbJoursHistorique"), (*TextePubCampagnes)(0).Text());
            ecrire(pub, QStringLiteral("LargeurColonneSaisieGlobale"), (*TextePubCampagnes)(1).Text());
            ecrire(pub, QStringLiteral("LargeurColonneSaisieSimplifiee"), (*TextePubCampagnes)(2).Text());
            ecrire(pub, QStringLiteral("Check_00"), case01((*CheckPubCampagnes)(0)));
            QString modes;
            for (auto& box : *CheckSaisieOrdresDePassage)
                modes += case01(box);
            ecrire(pub, QStringLiteral("ModeDeSaisie"), modes);
        });
        guard(kIdSave, [&] {
            ecrire(QStringLiteral("Pointeurs"), QStringLiteral("DossierLocal"), (*TextePtx)(0).Text());
            ecrire(QStringLiteral("Pointeurs"), QStringLiteral("DureeEcouteOut"), (*TextePtx)(1).Text());
            ecrire(QStringLiteral("Pointeurs"), QStringLiteral("DureeEcouteOutAfter"), (*TextePtx)(2).Text());
        });
        guard(kIdSave, [&] {
            QString zones, gie;
            for (auto& box : *CheckZoneActive)
                zones += case01(box);
            for (int k = 0; k < ListeGIEActif->ListCount(); ++k)
                gie += ListeGIEActif->Selected(k) ? QLatin1Char('1') : QLatin1Char('0');
            ecrire(QStringLiteral("Zones"), QStringLiteral("Actif"), zones);
            ecrire(QStringLiteral("GIE"), QStringLiteral("Actif"), gie);
        });
        guard(kIdSave, [&] {
            ecrire(QStringLiteral("General_Out"), QStringLiteral("Pipe_00_Nature"),
                   QString::number((*ComboNatureTrancheOut)(0).ListIndex()));
            ecrire(QStringLiteral("DirectX"), QStringLiteral("BufferSize"), TexteTailleBuffer->Text());
            ecrire(QStringLiteral("DirectX_Player_00"), QStringLiteral("Device"),
                   QString::number(PbTSortie0.DeviceDirectX));
            ecrire(QStringLiteral("PCXTools_Player_00"), QStringLiteral("Device"),
                   QString::number(PbTSortie0.DevicePCX));
            ecrire(QStringLiteral("PCXTools_Player_00"), QStringLiteral("ForcerCarte"),
                   QString::number((*ComboForcerCarteOut)(0).ListIndex()));
            ecrire(QStringLiteral("LevelOut_00"), QStringLiteral("Digital"),
                   QString::number(static_cast<double>(PbTSortie0.NiveauNumerique)));
            ecrire(QStringLiteral("LevelOut_00"), QStringLiteral("Analog"),
                   QString::number(static_cast<double>(PbTSortie0.NiveauAnalogique)));
        });
        guard(kIdSave, [&] {
            ecrire(QStringLiteral("General_In"), QStringLiteral("Pipe_00_Nature"),
                   QString::number((*ComboNatureTrancheIn)(0).ListIndex()));
            ecrire(QStringLiteral("PCXTools_Recorder_00"), QStringLiteral("Device"),
                   QString::number(PbTEntree0.DevicePCX));
            ecrire(QStringLiteral("PCXTools_Recorder_00"), QStringLiteral("ForcerCarte"),
                   QString::number((*ComboForcerCarteIn)(0).ListIndex()));
            const QString dx = QStringLiteral("DirectX_Recorder_00");
            ecrire(dx, QStringLiteral("Device"), QString::number(PbTDirectXRecorder.Device));
            ecrire(dx, QStringLiteral("Channel"), QString::number(PbTDirectXRecorder.Channel));
            ecrire(dx, QStringLiteral("Format"), QString::number(PbTDirectXRecorder.Format));
            ecrire(dx, QStringLiteral("Quality"), QString::number(PbTDirectXRecorder.Quality));
            ecrire(dx, QStringLiteral("LibQuality"), PbTDirectXRecorder.LibQuality);
            ecrire(dx, QStringLiteral("Characteristic"), QString::number(PbTDirectXRecorder.Characteristic));
            ecrire(QStringLiteral("LevelIn_00"), QStringLiteral("Digital"),
                   QString::number(static_cast<double>(PbTEntree0.NiveauNumerique)));
            ecrire(QStringLiteral("LevelIn_00"), QStringLiteral("Analog"),
                   QString::number(static_cast<double>(PbTEntree0.NiveauAnalogique)));
            const QString di = QStringLiteral("DigitalIn");
            ecrire(di, QStringLiteral("Active_00"), case01(*CheckNumeriqueIn));
            ecrire(di, QStringLiteral("Value_00"), QString::number(ComboDigitalInputSource->ListIndex()));
            ecrire(di, QStringLiteral("Clock_00"), QString::number(ComboEntreeeNumeriqueClock->ListIndex()));
            ecrire(di, QStringLiteral("NoBoard_00"), QString::number(ComboClockNoBoardIn->ListIndex()));
            ecrire(di, QStringLiteral("NoInput_00"), QString::number(ComboClockUERIn->ListIndex()));
        });
        guard(kIdSave, [&] {
            if (SaveSettingsRecorder)
                SaveSettingsRecorder();
        });
        for (int i = 0; i < 11; ++i)
            guard(kIdSave, [&] {
                ecrire(QStringLiteral("Comportement"), QLatin1String(kComportement[i].cle),
                       case01((*CheckComportement)(i)));
            });
    }

    // The music settings, written in place in the configuration folder of the site's first
    // base: the music scheduling settings are always that base's, and the reference-list
    // loader reads them, the commands and the web streams back from there whatever base
    // the workstation works on.
    const int16_t baseMusique = 0;
    guard(kIdSave, [&] {
        const QString mus = FichierConfigBase(baseMusique, QStringLiteral("QZ_MUS.ini"));
        auto liste = [&](const QString& section, const QString& prefixe,
                         vl::ui::ControlArray<vl::ui::TextBox>& a, int premier) {
            for (auto& t : a)
                guard(kIdSave,
                      [&] { EcritureIni(mus, section, prefixe + nn(t.Index() + premier), t.Text()); });
        };
        for (int r = 1; r <= kNbRegles; ++r)
            guard(kIdSave, [&] {
                EcritureIni(mus, QStringLiteral("Mus_Priorites"), QStringLiteral("PRIOR_") + nn(r),
                            nn(PbIPrioriteParDefaut[static_cast<size_t>(r)]));
            });
        liste(QStringLiteral("Mus_Strategie"), QStringLiteral("Strat_"), *TexteMusStrategie, 1);
        liste(QStringLiteral("Mus_TypeJour"), QStringLiteral("Type_"), *TexteMusTypeJournee, 1);
        guard(kIdSave, [&] {
            EcritureIni(mus, QStringLiteral("Mus_Programmation"), QStringLiteral("TYPE_JOURNEE_PAR_DEFAUT"),
                        QString::number((*ComboTypeJour)(0).ListIndex() + 1));
        });
        liste(QStringLiteral("Mus_GroupeHorloge"), QStringLiteral("Type_"), *TexteMusGroupeHorloge, 1);
        liste(QStringLiteral("Mus_Tranche"), QStringLiteral("Tranche_"), *TexteMusTranche, 1);
        liste(QStringLiteral("Mus_SSCategorie"), QStringLiteral("SSCategorie_"), *TexteMusSSCat, 0);
        liste(QStringLiteral("Mus_Lib_Divers"), QStringLiteral("Lib_"), *TexteMusFCN, 1);
        liste(QStringLiteral("Mus_Couleur"), QStringLiteral("Couleur_"), *TexteMusCouleur, 1);
        liste(QStringLiteral("Mus_Puissance"), QStringLiteral("Puissance_"), *TexteMusPuissance, 1);
        liste(QStringLiteral("Mus_Style"), QStringLiteral("Style_"), *TexteMusStyle, 1);
        liste(QStringLiteral("Mus_Type"), QStringLiteral("Type_"), *TexteMusType, 1);
        liste(QStringLiteral("Mus_Tempo"), QStringLiteral("Tempo_"), *TexteMusTempo, 1);
        for (auto& box : *CheckMusDivers)
            guard(kIdSave, [&] {
                EcritureIni(mus, QStringLiteral("Mus_Divers"), QStringLiteral("Valeur_") + nn(box.Index()),
                            case01(box));
            });
    });

    // Commands and web streams: the first ten in the scheduler's files on this workstation,
    // the others in the base's shared files.
    guard(kIdSave, [&] {
        const QString tressil =
            NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Tressil"));
        const QString tressilFlux = NomFichierSettings(QStringLiteral("_FluxWeb"), QStringLiteral(".Ini"),
                                                       QStringLiteral("VL3_Tressil"));
        const QString commandes = FichierConfigBase(baseMusique, QStringLiteral("VL3_Commandes.ini"));
        const QString flux = FichierConfigBase(baseMusique, QStringLiteral("VL3_FluxWeb.ini"));
        for (int i = 0; i <= TexteLib->UBound(); ++i)
            guard(kIdSave, [&] {
                const QString fichier = i < 10 ? tressil : commandes;
                EcritureIni(fichier, QStringLiteral("ChaineCommande"), QStringLiteral("Lib_") + nn(i),
                            (*TexteLib)(i).Text());
                EcritureIni(fichier, QStringLiteral("ChaineCommande"), QStringLiteral("TXT_") + nn(i),
                            (*TexteChaine)(i).Text());
            });
        for (int i = 0; i <= TexteFluxWebLib->UBound(); ++i)
            guard(kIdSave, [&] {
                const QString fichier = i < 10 ? tressilFlux : flux;
                EcritureIni(fichier, QStringLiteral("Flux"), QStringLiteral("Libelle_") + QString::number(i),
                            (*TexteFluxWebLib)(i).Text());
                EcritureIni(fichier, QStringLiteral("Flux"), QStringLiteral("Adessse_") + QString::number(i),
                            (*TexteFluxWebURL)(i).Text());
            });
    });

    // Optimisation settings, through the local copy of the base's "QZ_SON.ini".
    const QString son = QStringLiteral("QZ_SON.ini");
    guard(kIdSave, [&] { RapatrierCopieLocale(base, son, kIdSave); });
    guard(kIdSave, [&] {
        const QString f = FichierLocalBase(base, son);
        for (int i = 0; i < 5; ++i)
            guard(kIdSave, [&] {
                const QString lib = vbTrim((*TexteMusOptimisationCategorieLibelle)(i).Text());
                if (lib.isEmpty())
                    return;
                const QString k = QStringLiteral("OPTIM_ALGO_") + nn(i);
                const QString s = QStringLiteral("Diffusion_Optimisation_Algorithme");
                const double ecart = vbVal((*TexteMusOptimisationCategorieEcart)(i).Text());
                EcritureIni(f, s, k,
                            QLatin1Char('"') + lib + QStringLiteral("\",") +
                                N2S(ecart, 3, 0, QStringLiteral("0")));
                EcritureIni(f, s, k + QStringLiteral("_Avant"),
                            (*TexteMusOptimisationCategorieEcartAvant)(i).Text());
                EcritureIni(f, s, k + QStringLiteral("_Apres"),
                            (*TexteMusOptimisationCategorieEcartApres)(i).Text());
            });
        for (int i = 0; i < 5; ++i)
            guard(kIdSave, [&] {
                vl::ui::ComboBox& id = (*ComboMusOptCatAInsId)(i);
                const int p = (*ComboMusOptCatAInsLib)(i).ListIndex();
                if (p < id.ListCount())
                    id.setListIndex(p);
                QString blanc = QStringLiteral(" ");
                EcritureIni(f, QStringLiteral("Diffusion_Optimisation_Categorie"),
                            QStringLiteral("INS_") + nn(i + 1),
                            Calibre(id.ListIndex() >= 0 ? id.Text() : QString(), blanc, 5));
            });
        for (int m = 0; m < kNbMethodes; ++m)
            guard(kIdSave, [&] {
                auto& plage = PvIMethodePlageFin[static_cast<size_t>(m)];
                plage[4] = 3600;
                QString valeur, code, ordre;
                for (int r = 0; r < 5; ++r) {
                    valeur += N2S(plage[static_cast<size_t>(r)], 5, 0, QStringLiteral("0"));
                    QString blanc = QStringLiteral(" ");
                    code += Calibre(PvSMethodeCode[static_cast<size_t>(m)][static_cast<size_t>(r)], blanc, 5);
                    ordre += QString::number(PvIMethodeOrdre[static_cast<size_t>(m)][static_cast<size_t>(r)]);
                }
                const QString s = QStringLiteral("Diffusion_Optimisation_Methode");
                EcritureIni(f, s, QStringLiteral("Lib_") + nn(m), PbSLibMethode[static_cast<size_t>(m)]);
                EcritureIni(f, s, QStringLiteral("Valeur_") + nn(m), valeur);
                // The settings reader drops the blanks at the start of a value and one pair of
                // quotes: quoting keeps a blank first code in its place.
                if (code.startsWith(u' '))
                    code = QLatin1Char('"') + code + QLatin1Char('"');
                EcritureIni(f, s, QStringLiteral("Code_") + nn(m), code);
                EcritureIni(f, s, QStringLiteral("Ordre_") + nn(m), ordre);
            });
    });
    guard(kIdSave, [&] { RenvoyerCopieLocale(base, son); });

    // The base's automation peripherals, through the local copy of "QZ_PER.ini".
    const QString per = QStringLiteral("QZ_PER.ini");
    guard(kIdSave, [&] { RapatrierCopieLocale(base, per, kIdSave); });
    guard(kIdSave, [&] {
        const QString f = FichierLocalBase(base, per);
        const StructurePeripheriquesBase& t = PbTPeripheriquesVL3[static_cast<size_t>(base)];
        auto ecrirePer = [&](const QString& prefixe, const auto& table) {
            for (int i = 0; i < kNbPeripheriquesVL3; ++i)
                guard(kIdSave, [&] {
                    const StructurePeripheriqueVL3& p = table[static_cast<size_t>(i)];
                    const QString s = prefixe + N2S(i, 3, 0, QStringLiteral("0"));
                    EcritureIni(f, s, QStringLiteral("Libelle"), p.Libelle);
                    EcritureIni(f, s, QStringLiteral("Par"),
                                N2S(p.Nature, 3, 0, QStringLiteral("0")) +
                                    N2S(p.Connecteur + 1, 3, 0, QStringLiteral("0")));
                    if (p.Nature == 4) {
                        EcritureIni(f, s, QStringLiteral("UDP_Adresse"), p.UDPAdresse);
                        EcritureIni(f, s, QStringLiteral("UDP_NoPort"), p.UDPPort);
                        EcritureIni(f, s, QStringLiteral("UDP_Commande"), p.UDPCommande);
                    }
                });
        };
        ecrirePer(QStringLiteral("IN_"), t.In);
        ecrirePer(QStringLiteral("OUT_"), t.Out);
    });
    guard(kIdSave, [&] { RenvoyerCopieLocale(base, per); });

    // Voices, day parts and certificate printing, through the local copy of "QZ_PUB.ini".
    const QString qzpub = QStringLiteral("QZ_PUB.ini");
    guard(kIdSave, [&] { RapatrierCopieLocale(base, qzpub, kIdSave); });
    guard(kIdSave, [&] {
        const QString f = FichierLocalBase(base, qzpub);
        for (auto& t : *TexteVoix)
            guard(kIdSave, [&] {
                EcritureIni(f, QStringLiteral("Pub_Voix"), QStringLiteral("Voix_") + nn(t.Index() + 1),
                            t.Text());
            });
        for (int i = 0; i <= ComboTrancheFin->UBound(); ++i)
            guard(kIdSave, [&] {
                const int p = (*ComboTrancheDeb)(i).ListIndex();
                EcritureIni(f, QStringLiteral("Pub_Heures_Des_Tranches"),
                            QStringLiteral("Debut_Tranche_") + nn(i), p < 0 ? QString::number(p) : nn(p));
            });
        for (auto& t : *TextePubImpressionAdresse)
            guard(kIdSave, [&] {
                EcritureIni(f, QStringLiteral("Pub_Impression"),
                            QStringLiteral("Impression_") + nn(t.Index()), t.Text());
            });
        guard(kIdSave, [&] {
            EcritureIni(f, QStringLiteral("Pub_Impression"), QStringLiteral("Logo_Certificat_Inclure"),
                        case01((*CheckPubImpression)(0)));
            EcritureIni(f, QStringLiteral("Pub_Impression"), QStringLiteral("Logo_Certificat_Stretcher"),
                        case01((*CheckPubImpression)(1)));
        });
    });
    guard(kIdSave, [&] { RenvoyerCopieLocale(base, qzpub); });

    PbBChangeSettings = false;
}

} // namespace vl::settings
