#include "sound/diffuseur/Lib_Diffuseur.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Proprietes.h"
#include "core/Lib_Public_Son.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/VbColor.h"
#include "settings/FrmSetup.h"
#include "sound/diffuseur/FichierEnergie.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/wave/Lib_Wave.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <cmath>

namespace vl::sound {

LibDiffuseurState libDiffuseurState;

namespace {

const vl::reset::Registration kReset("Lib_Diffuseur", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libDiffuseurState); });

constexpr vl::core::Module kDiffuseur{"Lib_Diffuseur"};
constexpr int32_t kEcartTolereMs = 96; // four frames
constexpr int64_t kTrameMaison = 768;  // 256 kbit/s
constexpr int64_t kTrame192 = 576;     // 192 kbit/s
constexpr int kTwipsParPixel = 15;
constexpr qint64 kOctetsLecture = 1 << 20;

void trace(const QString& texte)
{
    vl::core::TraceLog(-1, -1, -1, texte);
}

bool reseau(const QString& chemin)
{
    return chemin.startsWith(QStringLiteral("\\\\"));
}

QString dossierLocal()
{
    return vl::core::CheckRep((*vl::settings::FrmSetup::instance().TextePtx)(0).Text());
}

// Copies a network file to the local folder; the copy's path, or the empty text.
QString copieLocale(const QString& source, const QString& cible)
{
    trace(QStringLiteral("File_Copy: ") + source + QStringLiteral(" to ") + cible);
    int32_t fenetre = 0;
    if (!vl::core::File_Copy(source, cible, 0, fenetre))
        return {};
    vl::clock::doEvents();
    trace(QStringLiteral("File_Copy: Ok"));
    return cible;
}

// The duration of the sound on the editor's player. Should the player not measure it (not set
// up, or the sound refused), the system's own measurement stands in, so that the duration
// stored in the energy file is never a failure code.
int32_t mesurer(const QString& son)
{
    Amp3dj& c = Amp3dj1(PbINoSortieEditeur);
    c.LoadSoundFast(kNoPlayerEditeur, son);
    int32_t duree = c.GetSoundDuration(kNoPlayerEditeur);
    c.CloseSound(kNoPlayerEditeur);
    if (duree <= 0) {
        int32_t frequence = 0;
        duree = std::max(0, VerificationDureeSon(son, frequence, false));
    }
    return duree;
}

int64_t tailleTrame(const QString& son, int32_t duree)
{
    vl::core::StructureInformationsFichier infos;
    vl::core::InformationsFichier(son, infos, false, true);
    const double taille = static_cast<double>(infos.Taille);
    if (taille <= 0)
        return kTrameMaison;
    if (std::abs(duree - taille / 32) < 10)
        return kTrameMaison;
    if (std::abs(duree - taille / 24) < 10)
        return kTrame192;
    return kTrameMaison;
}

// The value of one frame: the mean of its two level words, in percent of full scale.
uint8_t valeurTrame(const uint8_t* fin)
{
    const int a = (fin[0] << 8) | fin[1];
    const int b = (fin[3] << 8) | fin[4];
    return static_cast<uint8_t>(std::nearbyint((a + b) / 2.0 * 100 / 65535));
}

// The energy of a house-format sound from the level words at the end of each frame. A last
// frame longer than half a frame counts; the bytes it lacks read as zero.
void construireMaison(const QString& son, const QString& energie, int32_t DureeAttendue, int64_t trame,
                      int32_t& NbValeurs)
{
    int64_t taille = 0;
    QFile f;
    if (vl::core::File_Exist(son, QStringLiteral("Lib_Diffuseur:EnergieLit:B"), true)) {
        f.setFileName(vl::paths::toHost(son));
        if (!f.open(QIODevice::ReadOnly))
            vl::raiseVbError(75);
        taille = f.size();
    }
    const auto n =
        static_cast<int32_t>(std::nearbyint(static_cast<double>(taille) / static_cast<double>(trame)));
    NbValeurs = n;
    int32_t fenetre = 0;
    vl::core::File_Delete(energie, QStringLiteral("Lib_Diffuseur:EnergieLit"), 0, fenetre);
    trace(QStringLiteral("Create Gpx Start: ") + son);
    std::vector<uint8_t> valeurs(static_cast<size_t>(n) + 1, 0);
    const int64_t parLecture = std::max<int64_t>(1, kOctetsLecture / trame);
    std::vector<uint8_t> tampon(static_cast<size_t>(parLecture * trame));
    for (int64_t premiere = 0; premiere < n; premiere += parLecture) {
        const int64_t nb = std::min<int64_t>(parLecture, n - premiere);
        std::fill(tampon.begin(), tampon.begin() + nb * trame, uint8_t{0});
        if (f.read(reinterpret_cast<char*>(tampon.data()), nb * trame) < 0)
            vl::raiseVbError(75);
        for (int64_t k = 0; k < nb; ++k)
            valeurs[static_cast<size_t>(premiere + k + 1)] = valeurTrame(tampon.data() + (k + 1) * trame - 5);
    }
    EcrireFichierEnergie(energie, DureeAttendue, n, valeurs);
    trace(QStringLiteral("Create Gpx End"));
}

// A picture's image could not be made: reported on the 1st, 101st, 201st... time.
void imageImpossible()
{
    int32_t& n = libDiffuseurState.NbErreursImage;
    if (n % 100 == 0) {
        vl::core::trapError(480, vl::vbErrorDescription(480), 0,
                            QStringLiteral("Lib_Diffuseur:EnergieAffiche"));
        n = 0;
    }
    ++n;
}

} // namespace

void EnergieLit(int32_t& NbValeurs, const QString& FichierSon, int32_t DureeAttendue,
                std::vector<uint8_t>& Energies)
{
    if (FichierSon.trimmed().isEmpty())
        return;
    const vl::core::Identity id(QStringLiteral("Lib_Diffuseur:EnergieLit |File: ") + FichierSon);
    QString son = FichierSon;
    bool abandon = false;
    // A folder error ends the work and goes straight to the copy back; any other error is
    // reported and the next step goes on.
    auto etape = [&](auto&& f) {
        if (abandon)
            return;
        try {
            f();
        } catch (...) {
            const vl::core::Failure e = vl::core::currentFailure();
            if (e.number == 52 || e.number == 75 || e.number == 76) {
                trace(QStringLiteral("Err: Folder not found: ") + son);
                abandon = true;
                return;
            }
            vl::core::trapCurrent(id);
        }
    };

    QString energie;
    QString energie0;
    QString nom;
    QString extension;
    bool wav = false;
    etape([&] {
        vl::core::EclateRepFicExt(son);
        const vl::core::StructureRepFicExt p = vl::core::PbRepFicExt;
        nom = p.Fic;
        extension = p.Ext;
        energie = p.Rep + p.Fic + QStringLiteral(".gpx");
        energie0 = energie;
        const QString ext = vl::core::FileExtension(son).toLower();
        wav = ext == QStringLiteral(".wav") || ext == QStringLiteral(".wave");
    });
    bool energieCopiee = false;
    etape([&] {
        if (!vl::core::PbBPosteVPN || !reseau(energie))
            return;
        const QString local = copieLocale(energie, dossierLocal() + nom + QStringLiteral(".gpx"));
        if (local.isEmpty()) {
            trace(QStringLiteral("Err: File_Copy"));
            return;
        }
        energie = local;
        energieCopiee = true;
    });
    bool aConstruire = false;
    etape([&] {
        aConstruire = std::abs(int64_t{DureeFichierEnergie(energie)} - DureeAttendue) > kEcartTolereMs;
    });
    bool construit = false;
    if (aConstruire) {
        auto copierSon = [&] {
            if (!vl::core::PbBPosteVPN || !reseau(son))
                return;
            const QString local = copieLocale(son, dossierLocal() + nom + extension);
            if (!local.isEmpty())
                son = local;
        };
        etape(copierSon);
        int32_t duree = 0;
        etape([&] { duree = mesurer(son); });
        if (wav) {
            // The WAV build writes beside the sound it is given; the values are read from the
            // working energy file, so it is moved there when the two differ.
            etape([&] {
                WaveFileCreateGPX(son, duree);
                const QString ecrit = NomFichierEnergie(son);
                if (ecrit.compare(energie, Qt::CaseInsensitive) != 0 &&
                    vl::core::File_Exist(ecrit, QStringLiteral("Lib_Diffuseur:EnergieLit:D"), false)) {
                    int32_t fenetre = 0;
                    vl::core::File_Copy(ecrit, energie, 0, fenetre);
                }
                construit = true;
            });
        } else {
            int64_t trame = kTrameMaison;
            etape([&] { trame = tailleTrame(son, duree); });
            etape([&] {
                if (reseau(son))
                    copierSon();
            });
            etape([&] {
                construireMaison(son, energie, DureeAttendue, trame, NbValeurs);
                construit = true;
            });
        }
    }
    etape([&] {
        if (!vl::core::File_Exist(energie, QStringLiteral("Lib_Diffuseur:EnergieLit:C"), false)) {
            NbValeurs = 0;
            Energies.assign(1, 0);
            return;
        }
        LireFichierEnergie(energie, NbValeurs, Energies);
    });
    vl::core::guard(id, [&] {
        if (!construit || !energieCopiee)
            return;
        int32_t fenetre = 0;
        if (vl::core::File_Copy(energie, energie0, 0, fenetre)) {
            vl::clock::doEvents();
            trace(QStringLiteral("File_Copy: Ok"));
        }
    });
}

void EnergieAffiche(vl::ui::PictureBox& Image, int32_t NbValeurs, float& Echelle, int32_t Decalage,
                    const std::vector<uint8_t>& Energies, const int32_t& Couleur, const float& Level)
{
    vl::core::guard(kDiffuseur("EnergieAffiche"), [&] {
        const float coef = Level != 0 ? vl::core::EnergieCoefCorrectionLevel(Level) : 1.0f;
        if (NbValeurs < 1)
            return;
        const int largeur = static_cast<int>(std::nearbyint(Image.Width() / kTwipsParPixel));
        const int hauteur = static_cast<int>(std::nearbyint(Image.Height() / kTwipsParPixel));
        const auto milieu = static_cast<int>(std::nearbyint(hauteur / 2.0));
        const auto f = static_cast<int16_t>(std::nearbyint(Image.Height() / 650.0));
        const float gain = static_cast<float>(f - 1) * 0.15f + 1.0f;
        Echelle = static_cast<float>(largeur) / static_cast<float>(NbValeurs);
        QImage dessin(std::max(largeur, 1), std::max(hauteur, 1), QImage::Format_RGB32);
        if (dessin.isNull()) {
            imageImpossible();
            return;
        }
        dessin.fill(vl::ui::colorFromVb(Image.BackColor()));
        int64_t b = std::llround(static_cast<double>(largeur) + Decalage);
        int64_t a = 1;
        if (b > NbValeurs) {
            a = std::max<int64_t>(1, b - largeur);
            b = std::max(b, a);
        }
        if (Echelle == 0)
            Echelle = 1;
        QPainter p(&dessin);
        p.setPen(vl::ui::colorFromVb(Couleur));
        std::array<int32_t, 3> fenetre{};
        int nbFenetre = 0;
        int colonne = 0;
        const auto haut = static_cast<int64_t>(Energies.size()) - 1;
        for (int64_t x = a; x <= b; ++x) {
            const auto i = static_cast<int64_t>(std::nearbyint(static_cast<double>(x) / Echelle));
            if (i > NbValeurs || i > haut)
                break;
            const int v = Energies[static_cast<size_t>(i)];
            int32_t h = 0;
            if (v == 1) {
                h = 1;
            } else if (gain > 0) {
                h = static_cast<int32_t>(std::nearbyint(hauteur * v / (100.0 / gain)));
                h = static_cast<int32_t>(std::floor(coef * static_cast<float>(h)));
            }
            if (nbFenetre == 3) {
                fenetre[0] = fenetre[1];
                fenetre[1] = fenetre[2];
                fenetre[2] = h;
            } else {
                fenetre[static_cast<size_t>(nbFenetre++)] = h;
            }
            int32_t somme = 0;
            for (int k = 0; k < nbFenetre; ++k)
                somme += fenetre[static_cast<size_t>(k)];
            const int32_t d = somme / nbFenetre;
            ++colonne;
            if (d == 0)
                p.drawPoint(colonne, milieu);
            else
                p.drawLine(colonne, milieu + d, colonne, milieu - d);
        }
        p.end();
        Image.setPicture(QPixmap::fromImage(dessin));
    });
}

QString LibTrigger(int16_t NoTrigger)
{
    static constexpr std::array<const char*, 9> kNoms{
        "TRIGGER_POS_INTRO", "TRIGGER_START_NEXT",
        "TRIGGER_FADE_OUT",  "TRIGGER_FADE_OUT_AND_SART_NEXT",
        "TRIGGER_SEND_ON",   "TRIGGER_START_NEXT_WITH_FADE_IN_ON_SAME_SOUND",
        "TRIGGER_POS_BED",   "TRIGGER_STOP",
        "TRIGGER_STEP"};
    if (NoTrigger >= 0 && NoTrigger < static_cast<int16_t>(kNoms.size()))
        return QString::fromLatin1(kNoms[static_cast<size_t>(NoTrigger)]);
    return QString::number(NoTrigger);
}

} // namespace vl::sound
