#include "sound/conversion/Lib_Convert.h"

#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Proprietes.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "platform/clock/Clock.h"
#include "platform/converter/Converter.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"
#include "sound/conversion/Lib_Convert_V09.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace vl::sound {

LibConvertState libConvertState;

using namespace vl::core;

namespace {

const vl::reset::Registration kReset("Lib_Convert", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libConvertState); });

constexpr Module kConvert{"Lib_Convert"};

// The longest wait for the converter, as the converter's own command-line generation had.
constexpr uint64_t kAttenteMaxMs = 900000;
// The converter's error output kept in the error file: its last lines, where the reason is.
constexpr int kLignesErreurGardees = 20;

QString entre(const QString& texte)
{
    return QLatin1Char('"') + texte + QLatin1Char('"');
}

QString interrupteur(const char* nom, const QString& valeur)
{
    return QStringLiteral(" -") + QLatin1String(nom) + QLatin1Char('=') + entre(valeur);
}

QString qt(const QString& valeur)
{
    return QStringLiteral("{qt}") + valeur + QStringLiteral("{qt}");
}

// A typed value as a number within its range: a sign, digits and a decimal part only.
std::optional<double> nombreDansPlage(const QString& texte, double min, double max)
{
    static const QRegularExpression forme(QStringLiteral(R"(^[-+]?\d{1,6}([.,]\d{1,6})?$)"));
    const QString t = texte.trimmed();
    if (!forme.match(t).hasMatch())
        return std::nullopt;
    QString point = t;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = point.toDouble(&ok);
    if (!ok || v < min || v > max)
        return std::nullopt;
    return v;
}

QString figure(double v)
{
    return QString::number(v, 'g', 10);
}

// Lines of a text file of the trace's encoding.
QStringList lignesDuFichier(const QString& fichier)
{
    QFile f(vl::paths::toHost(fichier));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lignes;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QString t = vl::text::fromCp1252(l).trimmed();
        if (!t.isEmpty())
            lignes << t;
    }
    return lignes;
}

// Writes the reason of a failure and the converter's last error lines into the error file,
// as the converter writes its own messages there: one per line.
void ecrireFichierErreur(const QString& fichier, const QString& raison, const QString& sortieErreur)
{
    QStringList lignes{raison};
    QStringList erreur;
    for (const QString& l : sortieErreur.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            erreur << l.trimmed();
    lignes += erreur.mid(std::max<qsizetype>(0, erreur.size() - kLignesErreurGardees));
    const QString hote = vl::paths::toHost(fichier);
    QDir().mkpath(QFileInfo(hote).absolutePath());
    QFile f(hote);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + hote).toStdString());
    f.write(vl::text::toCp1252(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

vl::converter::Normalisation modeNormalisation(int16_t nature)
{
    switch (nature) {
    case 0:
        return vl::converter::Normalisation::Peak;
    case 1:
        return vl::converter::Normalisation::Average;
    case 2:
        return vl::converter::Normalisation::Adaptive;
    case 3:
        return vl::converter::Normalisation::Fixed;
    default:
        return vl::converter::Normalisation::None;
    }
}

} // namespace

ReglagesEffets LireReglagesEffets()
{
    ReglagesEffets r;
    guard(kConvert("LireReglagesEffets"), [&] {
        const QString ini =
            NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
        const auto lire = [&](const char* section, const char* cle, const char* defaut) {
            return LectureIni(ini, QLatin1String(section), QLatin1String(cle), QLatin1String(defaut))
                .trimmed();
        };
        const auto entier = [](const QString& t) { return static_cast<int32_t>(std::lround(t.toDouble())); };
        r.CoupeActive = lire("Effet_Cut", "Active", "0") == QLatin1String("1");
        r.CoupeDebut = lire("Effet_Cut", "Debut", "0") == QLatin1String("1");
        r.CoupeFin = lire("Effet_Cut", "Fin", "0") == QLatin1String("1");
        r.SilenceDigital = lire("Effet_Cut", "Silence", "0") == QLatin1String("0");
        r.SeuildB = lire("Effet_Cut", "SeuildB", "-50");
        r.SeuilDuree = lire("Effet_Cut", "SeuilDuree", "100");
        r.NormalisationActive = lire("Effet_Normalisation", "Active", "0") == QLatin1String("1");
        r.NatureNormalisation = static_cast<int16_t>(entier(lire("Effet_Normalisation", "Nature", "0")));
        r.ValeurMax = lire("Effet_Normalisation", "ValeurMax", "8");
        r.ValeurDesiree = entier(lire("Effet_Normalisation", "ValeurDesiree", "0"));
        r.ValeurFixe = entier(lire("Effet_Normalisation", "ValeurFixe", "0"));
        r.AfficherProgression = lire("Convert", "AfficherProgresson", "0") == QLatin1String("1");
    });
    return r;
}

std::optional<vl::converter::Effects> EffetsValides(const ReglagesEffets& r, QString& Refus)
{
    vl::converter::Effects e;
    const auto refuser = [&](const QString& quoi, const QString& texte) {
        Refus = QStringLiteral("Réglage de l'effet incorrect: ") + quoi + QStringLiteral(" = '") + texte +
                QStringLiteral("'");
        return std::nullopt;
    };
    if (r.CoupeActive) {
        const auto niveau = nombreDansPlage(r.SeuildB, -120, 0);
        if (!niveau)
            return refuser(QStringLiteral("seuil du silence (dB, de -120 à 0)"), r.SeuildB);
        const auto duree = nombreDansPlage(r.SeuilDuree, 0, 600000);
        if (!duree)
            return refuser(QStringLiteral("durée du silence (ms, de 0 à 600000)"), r.SeuilDuree);
        e.trim.active = true;
        e.trim.atStart = r.CoupeDebut;
        e.trim.atEnd = r.CoupeFin;
        e.trim.digitalOnly = r.SilenceDigital;
        e.trim.levelDb = figure(*niveau);
        e.trim.minimumMs = figure(*duree);
    }
    if (r.NormalisationActive) {
        const auto maximum = nombreDansPlage(r.ValeurMax, 0, 40);
        if (!maximum)
            return refuser(QStringLiteral("amplification maximale (dB, de 0 à 40)"), r.ValeurMax);
        if (r.ValeurDesiree < -60 || r.ValeurDesiree > 0)
            return refuser(QStringLiteral("valeur désirée (dB, de -60 à 0)"),
                           QString::number(r.ValeurDesiree));
        if (r.ValeurFixe < -12 || r.ValeurFixe > 12)
            return refuser(QStringLiteral("amplification fixe (dB, de -12 à 12)"),
                           QString::number(r.ValeurFixe));
        e.normalise.active = true;
        e.normalise.mode = modeNormalisation(r.NatureNormalisation);
        e.normalise.maximumGainDb = figure(*maximum);
        e.normalise.desiredDb = r.ValeurDesiree;
        e.normalise.fixedDb = r.ValeurFixe;
    }
    return e;
}

QString FichierErreurConvert(const QString& Cible)
{
    EclateRepFicExt(Cible);
    const QString nom = PbRepFicExt.Fic;
    return CheckRep(PbTBase[static_cast<size_t>(PbINoBase)].DossierLog) + nom +
           QStringLiteral("_Err_Convert.Log");
}

LigneConvertisseur LigneDeCommandeConvertisseur(const QString& Convertisseur, const QString& Source,
                                                const QString& Cible, const QString& FichierErreur,
                                                const ParametresSon& p, const ReglagesEffets& r)
{
    LigneConvertisseur l;
    if (r.CoupeActive) {
        QString a = QStringLiteral("-dspeffect%1=\"Trim Silence=").arg(l.Effets.size() + 1);
        if (!r.CoupeDebut)
            a += QStringLiteral(" -nobegin");
        if (!r.CoupeFin)
            a += QStringLiteral(" -noend");
        if (r.SilenceDigital)
            a += QStringLiteral(" -digsilence");
        a += QStringLiteral(" -dbsilence=") + qt(r.SeuildB) + QStringLiteral(" -threshold=") +
             qt(r.SeuilDuree) + QLatin1Char('"');
        l.Effets << a;
    }
    if (r.NormalisationActive) {
        static const char* const kModes[] = {"peak", "rg", "adapt", "fixed"};
        QString a = QStringLiteral("-dspeffect%1=\"Volume Normalize=").arg(l.Effets.size() + 1);
        if (r.NatureNormalisation >= 0 && r.NatureNormalisation <= 3)
            a += QStringLiteral(" -mode=") + qt(QLatin1String(kModes[r.NatureNormalisation]));
        a += QStringLiteral(" -maxamp=") + qt(r.ValeurMax) + QStringLiteral(" -desiredb=") +
             qt(QString::number(r.ValeurDesiree)) + QStringLiteral(" -adapt_wnd=") +
             qt(QStringLiteral("6000")) + QStringLiteral(" -fixed=") + qt(QString::number(r.ValeurFixe)) +
             QLatin1Char('"');
        l.Effets << a;
    }
    const auto v = vl::converter::Parameters::fromTexts(p[0], p[1], p[2], p[3], p[4]);
    const QString frequence = QString::number(v.frequency);
    const QString debit = QString::number(v.bitRate);
    const QString canaux = QString::number(v.channels == 0 ? 2 : v.channels);
    const auto encodeur = [&](const char* nom) {
        l.Encodeur = QStringLiteral(" -convert_to=") + entre(QLatin1String(nom));
    };
    switch (v.formatCode) {
    case 0:
    case 1:
    case 2:
        encodeur(v.formatCode == 2 ? "mp3 (Lame)" : "mp2");
        l.Interrupteurs = interrupteur("s", frequence) + interrupteur("b", debit) + interrupteur("c", canaux);
        break;
    case 3:
    case 6:
    case 7:
        encodeur("wave");
        l.Interrupteurs = interrupteur("compression", QStringLiteral("PCM")) + interrupteur("bits", debit) +
                          interrupteur("freq", frequence);
        break;
    case 4:
        encodeur("Aiff");
        l.Interrupteurs =
            interrupteur("bits", debit) + interrupteur("freq", frequence) + interrupteur("channels", canaux);
        break;
    case 5: {
        encodeur("Ogg Vorbis");
        static const std::pair<int, const char*> kQualites[] = {
            {48, "-0.1"}, {64, "0.0"},  {80, "0.1"},  {96, "0.2"},  {112, "0.3"}, {128, "0.4"},
            {160, "0.5"}, {192, "0.6"}, {224, "0.7"}, {256, "0.8"}, {350, "0.9"}, {500, "1.0"}};
        for (const auto& [debitOgg, qualite] : kQualites)
            if (v.bitRate == debitOgg)
                l.Interrupteurs = interrupteur("q", QLatin1String(qualite));
        l.Interrupteurs += interrupteur("b", debit) + QStringLiteral(" --managed");
        break;
    }
    default:
        break;
    }
    QString ligne = Convertisseur + QLatin1Char(' ') + QStringLiteral("-infile=") + entre(Source) +
                    QStringLiteral(" -outfile=") + entre(Cible) + QStringLiteral(" -errorfile=") +
                    entre(FichierErreur);
    for (const QString& e : l.Effets)
        ligne += QLatin1Char(' ') + e;
    ligne += l.Encodeur + QLatin1Char(' ') + l.Interrupteurs.mid(l.Interrupteurs.startsWith(u' ') ? 1 : 0);
    l.Ligne = ligne;
    return l;
}

bool ConvertSonDetermineVersion(bool& LigneDeCommande, QString& Chemin, bool AfficherMessage)
{
    const Identity id = kConvert("ConvertSonDetermineVersion");
    return guard(id, [&] {
        const vl::converter::Located trouve = vl::converter::locate();
        if (trouve.ok()) {
            LigneDeCommande = true;
            Chemin = trouve.path;
            return true;
        }
        TraceLog(-1, -1, -1, QStringLiteral("Convert: ") + trouve.reason);
        const QString programmes = CheckRep(GetSpecialFolderLocation(38));
        QString dossier;
        Reg_GetValue(
            HKEY_LOCAL_MACHINE,
            QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\MusicConverter.exe"),
            QStringLiteral("Path"), dossier);
        if (dossier.trimmed().isEmpty())
            dossier = programmes + QStringLiteral("Illustrate\\dBpowerAMP\\");
        Chemin = CheckRep(dossier) + QStringLiteral("MusicConverter.exe");
        if (File_Exist(Chemin, id.text(), false)) {
            LigneDeCommande = false;
            return true;
        }
        if (AfficherMessage)
            vl::interaction::current().msgBox(
                QStringLiteral(
                    "dBPowerAmp n'est pas installé sur ce poste. Le Converter ne peut fonctionner."),
                vl::interaction::vbCritical, vl::mainwindow::Frm_Main::instance().Caption());
        return false;
    });
}

bool ConvertSonV13V14(const QString& Convertisseur, const QString& Source, const QString& Cible,
                      const QString& Param1, const QString& Param2, const QString& Param3,
                      const QString& Param4, const QString& Param5)
{
    const Identity id = kConvert("ConvertSonV13V14");
    const QString fichierErreur = guard(id, [&] { return FichierErreurConvert(Cible); });
    if (PbBFermetureEnCours) {
        PbSConvertErreur = QStringLiteral("Conversion interrompue: le programme se ferme");
        guard(id, [&] { ecrireFichierErreur(fichierErreur, PbSConvertErreur, {}); });
        return false;
    }
    bool resultat = false;
    guard(id, [&] {
        // An error file of an earlier conversion of the same name would be read as this one's.
        int32_t fenetre = 0;
        if (File_Exist(fichierErreur, id.text(), false))
            File_Delete(fichierErreur, id.text(), 0, fenetre);
        const ReglagesEffets reglages = LireReglagesEffets();
        const ParametresSon p{Param1, Param2, Param3, Param4, Param5};
        const LigneConvertisseur ligne =
            LigneDeCommandeConvertisseur(Convertisseur, Source, Cible, fichierErreur, p, reglages);
        const QString effetsEtEncodeur = ligne.Effets.join(QLatin1Char(' ')) + ligne.Encodeur;
        if (!effetsEtEncodeur.trimmed().isEmpty()) {
            TraceLogEncadre(-1, -1, -1, QStringLiteral("Convert: ") + effetsEtEncodeur, QStringLiteral("="),
                            false);
            TraceLogEncadre(-1, -1, -1, QStringLiteral("Convert: ") + ligne.Interrupteurs,
                            QStringLiteral("="), false);
        }
        TraceLog(-1, -1, -1, QStringLiteral("Convert: ") + ligne.Ligne);

        QString refus;
        const std::optional<vl::converter::Effects> effets = EffetsValides(reglages, refus);
        const auto encodage = vl::converter::encodingOf(
            vl::converter::Parameters::fromTexts(Param1, Param2, Param3, Param4, Param5));
        // Why the conversion failed, when it did, and what the converter said.
        std::optional<QString> raison;
        QString sortieErreur;
        if (!effets) {
            raison = refus;
        } else if (!encodage) {
            raison = QStringLiteral("Format de conversion inconnu: ") + Param1.trimmed();
        } else {
            vl::converter::Options options;
            options.timeoutMs = kAttenteMaxMs;
            options.quitting = [] { return PbBFermetureEnCours; };
            const vl::converter::Outcome fin =
                vl::converter::convertWith(Convertisseur, {Source, Cible, *encodage, *effets}, options);
            if (!fin.ok()) {
                raison = fin.reason;
                sortieErreur = fin.errorOutput;
            }
        }
        if (raison)
            guard(id, [&] { ecrireFichierErreur(fichierErreur, *raison, sortieErreur); });
        // The verdict is the error file's: none or an empty one is a success. A failure
        // whose error file could not be written is a failure all the same.
        const bool fichier = File_Exist(fichierErreur, id.text(), false);
        // Its size read now: an answer kept from an earlier look would be another run's.
        if (!raison && (!fichier || TailleDuFichier(fichierErreur) <= 0)) {
            if (fichier)
                File_Delete(fichierErreur, id.text(), 0, fenetre);
            resultat = true;
            return;
        }
        QStringList lignes = fichier ? lignesDuFichier(fichierErreur) : QStringList();
        if (lignes.isEmpty())
            lignes << raison.value_or(QStringLiteral("Erreur de conversion: ") + fichierErreur);
        for (const QString& l : lignes)
            TraceLog(-1, -1, -1, QStringLiteral("Err: Convert (V13/V14): ") + l);
        PbSConvertErreur = lignes.join(QStringLiteral(" |"));
    });
    return resultat;
}

bool ConvertSon(const QString& Source, const QString& Cible, const QString& Param1, const QString& Param2,
                const QString& Param3, const QString& Param4, const QString& Param5, bool Remplacer)
{
    const Identity id = kConvert("ConvertSon");
    bool masquer = false;
    guard(id, [&] {
        if (!PbBFrmMsgCharge) {
            AfficherFrmMsg(-1, id.text());
            masquer = true;
        }
    });
    bool resultat = false;
    TraceLog(-1, -1, -1,
             QStringLiteral("Convert: ") + Source + QStringLiteral(" to ") + Cible +
                 QStringLiteral(" |Start"));
    PbBConvertEnCours = true;
    guard(id, [&] {
        EclateRepFicExt(Cible);
        const StructureRepFicExt cible = PbRepFicExt;
        if (cible.Fic.trimmed().isEmpty()) {
            PbSConvertErreur = QStringLiteral("Pas de nom de fichier cible");
            return;
        }
        const QString ext = cible.Ext.toLower();
        if (Remplacer &&
            (ext == QLatin1String(".wav") || ext == QLatin1String(".wave") || ext == QLatin1String(".w48") ||
             ext == QLatin1String(".w44") || ext == QLatin1String(".w32")) &&
            File_Exist(Cible, id.text(), false))
            // The old sound stays until the new one replaces it whole: players on air
            // never meet a missing or half-written file.
            TraceLog(-1, -1, -1, QStringLiteral("Convert: Target file found: ") + Cible);
        bool ligneDeCommande = false;
        QString convertisseur;
        if (!ConvertSonDetermineVersion(ligneDeCommande, convertisseur, true)) {
            PbSConvertErreur = QStringLiteral("dBPowerAmp n'est pas installé sur ce poste");
            ecrireFichierErreur(FichierErreurConvert(Cible), PbSConvertErreur,
                                vl::converter::locate().reason);
            return;
        }
        if (ligneDeCommande) {
            resultat = ConvertSonV13V14(convertisseur, Source, Cible, Param1, Param2, Param3, Param4, Param5);
            return;
        }
        QString ecrit = Cible;
        resultat = ConvertSonV09(Source, ecrit, Param1, Param2, Param3, Param4, Param5);
        if (!resultat || ecrit == Cible)
            return;
        TraceLog(-1, -1, -1, QStringLiteral("Convert: Created Temp File: ") + ecrit);
        int32_t fenetre = 0;
        if (!File_Exist(ecrit, id.text(), false)) {
            PbSConvertErreur = QStringLiteral("Impossible de trouver le fichier temporaire: ") + ecrit +
                               QStringLiteral(" |Fichier Cible: ") + Cible;
            resultat = false;
        } else if (!File_Rename(ecrit, Cible, 1024, 0, id.text()) || !File_Exist(Cible, id.text(), false)) {
            // Moved over the target in one step: the old sound stays whole until then.
            PbSConvertErreur = QStringLiteral("Impossible de copier le fichier: ") + ecrit +
                               QStringLiteral(" vers ") + Cible;
            File_Delete(ecrit, id.text(), 0, fenetre);
            resultat = false;
        }
    });
    PbBConvertEnCours = false;
    if (resultat)
        TraceLog(-1, -1, -1,
                 QStringLiteral("Convert: ") + Source + QStringLiteral(" to ") + Cible +
                     QStringLiteral(" |End"));
    else {
        TraceLog(-1, -1, -1, QStringLiteral("Err: Convert: ") + PbSConvertErreur);
        TraceLog(-1, -1, -1, QStringLiteral("Err: Convert: ") + Source + QStringLiteral(" to ") + Cible);
    }
    if (masquer)
        guard(id, [&] { AfficherFrmMsg(0, id.text()); });
    return resultat;
}

namespace {

// The five texts that describe a file, from the conversion output's probing player;
// all empty when it cannot be loaded.
ParametresSon decrire(const QString& fichier, int32_t& nature)
{
    ParametresSon p;
    nature = 0;
    Amp3dj& c = Amp3dj1(PbINoTrancheConvert);
    constexpr int16_t kPlayer = 3;
    if (c.LoadSoundFast(kPlayer, fichier) == 0) {
        nature = c.GetSoundFormat(kPlayer);
        if (nature == 2) {
            StructureInformationsFichier infos;
            InformationsFichier(fichier, infos, false, false);
            const double duree = c.GetSoundDuration(kPlayer);
            p[0] = QStringLiteral("0");
            p[1] = QStringLiteral("48000");
            p[2] = infos.Taille > 0 && std::abs(duree - double(infos.Taille) / 32.0) < 10
                       ? QStringLiteral("256")
                       : QStringLiteral("0");
            p[3] = QStringLiteral("0");
        } else if (nature == 1) {
            const int32_t frequence = c.GetSoundSampleRate(kPlayer);
            p[0] = frequence == 32000   ? QStringLiteral("7")
                   : frequence == 44100 ? QStringLiteral("3")
                                        : QStringLiteral("6");
            p[1] = frequence == 32000 || frequence == 44100 ? QString::number(frequence)
                                                            : QStringLiteral("48000");
            p[2] = QString::number(c.GetSoundBitsPerSample(kPlayer));
            p[3] = QString::number(c.GetSoundChannels(kPlayer));
        }
        p[4] = QStringLiteral("0");
    }
    c.CloseSound(kPlayer);
    return p;
}

} // namespace

QString CompareFichiersSon(const QString& FichierSon, const QString& FichierPartie)
{
    const Identity id = kConvert("CompareFichiersSon");
    QString reponse = FichierPartie;
    guard(id, [&] {
        int32_t natureSon = 0;
        int32_t naturePartie = 0;
        const ParametresSon son = decrire(FichierSon, natureSon);
        const ParametresSon partie = decrire(FichierPartie, naturePartie);
        if (son == partie)
            return;
        QString temporaire;
        if (natureSon == 1 || natureSon == 2) {
            // A unique name, made at once, so that two pastes in one second never share it.
            const QString dossier = PbSDossierProgramme + QStringLiteral("Local\\VL3_Library\\");
            QDir().mkpath(vl::paths::toHost(dossier));
            const QString base = dossier + vl::clock::Now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
            const QString ext = natureSon == 2 ? QStringLiteral(".mp2") : QStringLiteral(".wav");
            for (int n = 0; temporaire.isEmpty(); ++n) {
                const QString essai = base + (n ? QStringLiteral("_%1").arg(n) : QString()) + ext;
                QFile f(vl::paths::toHost(essai));
                if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                    temporaire = essai;
                else if (n > 1000)
                    throw std::runtime_error("no free name for the paste part");
            }
        }
        if (ConvertSon(FichierPartie, temporaire, son[0], son[1], son[2], son[3], son[4], false))
            reponse = temporaire;
        else if (!temporaire.isEmpty())
            QFile::remove(vl::paths::toHost(temporaire));
    });
    return reponse;
}

} // namespace vl::sound
