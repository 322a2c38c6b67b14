#include "sound/wave/Lib_Wave.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Instance.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/diffuseur/FichierEnergie.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vl::sound {

LibWaveState libWaveState;

namespace {

const vl::reset::Registration kReset("Lib_Wave", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libWaveState); });

constexpr vl::core::Module kWave{"Lib_Wave"};
constexpr qint64 kEntete = 44;
constexpr qint64 kOctetsLecture = 1 << 20; // the energy builder reads the samples by the megabyte

int64_t arrondi(double v)
{
    return static_cast<int64_t>(std::nearbyint(v));
}

// The frame number of a time in ms, counted from 1.
int64_t trame(int32_t Frequence, int64_t Ms)
{
    return arrondi(Frequence / 1000.0 * static_cast<double>(Ms));
}

void ouvrirLecture(QFile& f, const QString& logique)
{
    f.setFileName(vl::paths::toHost(logique));
    if (f.open(QIODevice::ReadOnly))
        return;
    if (!QFileInfo(QFileInfo(f.fileName()).path()).isDir())
        vl::raiseVbError(76);
    vl::raiseVbError(f.exists() ? 75 : 53);
}

QString texteRefus(const QString& Fichier)
{
    return QStringLiteral("Le fichier n'est pas un fichier Wave:\r\n\r\n") + Fichier;
}

// The editing procedures name no title of their own: the application's shows.
void refuser(const QString& Fichier)
{
    vl::interaction::current().msgBox(texteRefus(Fichier), vl::interaction::vbCritical,
                                      vl::core::TitreApplication());
}

// What the chunk walk found in one file.
struct Marche {
    RecordWaveEntete Entete;
    RecordWaveBloc Bloc;
    RecordWaveFormat Format;
    bool FormatLu = false;
    bool Data = false;
    qint64 DebutData = 0;
    qint64 TailleData = 0; // clamped to what the file holds
};

enum class Issue { Ok, Refuse };

uint32_t u32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}
uint16_t u16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

// Walks the chunks from the RIFF header to the data chunk. Sizes are unsigned and clamped to
// the file: a chunk that runs past the end is the last one walked, so a size of 2^31 or more
// can neither step backwards nor loop. A data chunk met before a usable "fmt " chunk, like a
// file that is not RIFF/WAVE, refuses the file.
Issue marcher(QFile& f, Marche& m)
{
    const qint64 taille = f.size();
    const QByteArray riff = f.read(12);
    if (riff.size() == 12) {
        m.Entete.Id = riff.left(4);
        m.Entete.Taille = u32(riff.constData() + 4);
        m.Entete.TypeForme = riff.mid(8, 4);
    }
    if (riff.size() < 12 || m.Entete.Id != "RIFF" || m.Entete.TypeForme != "WAVE")
        return Issue::Refuse;
    qint64 h = 12;
    while (h + 8 <= taille) {
        f.seek(h);
        const QByteArray bloc = f.read(8);
        if (bloc.size() < 8)
            break;
        m.Bloc.Id = bloc.left(4);
        m.Bloc.Taille = u32(bloc.constData() + 4);
        const qint64 corps = h + 8;
        const qint64 dispo = taille - corps;
        const qint64 s = std::min<qint64>(m.Bloc.Taille, dispo);
        if (m.Bloc.Id == "fmt ") {
            if (s >= 16) {
                const QByteArray b = f.read(16);
                const char* p = b.constData();
                m.Format.CodeFormat = u16(p);
                m.Format.Canaux = static_cast<int16_t>(u16(p + 2));
                m.Format.Frequence = static_cast<int32_t>(u32(p + 4));
                m.Format.OctetsParSeconde = static_cast<int32_t>(u32(p + 8));
                m.Format.AlignementBloc = static_cast<int16_t>(u16(p + 12));
                m.Format.BitsParEchantillon = static_cast<int16_t>(u16(p + 14));
                m.FormatLu = m.Format.Canaux > 0 && m.Format.Frequence > 0;
            }
        } else if (m.Bloc.Id == "data") {
            if (!m.FormatLu)
                return Issue::Refuse;
            m.Data = true;
            m.DebutData = corps;
            m.TailleData = s;
            return Issue::Ok;
        }
        if (static_cast<qint64>(m.Bloc.Taille) > dispo)
            break;
        h = corps + static_cast<qint64>(m.Bloc.Taille);
    }
    return Issue::Ok;
}

// The module's records take what the walk read.
void retenir(const Marche& m)
{
    WaveEntete = m.Entete;
    WaveBloc = m.Bloc;
    WaveFormat = m.Format;
}

bool largeurTraitee(const RecordWaveFormat& f)
{
    return f.BitsParEchantillon == 8 || f.BitsParEchantillon == 16;
}

// Bytes of one frame: one sample of every channel.
int64_t alignement(const RecordWaveFormat& f)
{
    return static_cast<int64_t>(f.Canaux) * f.BitsParEchantillon / 8;
}

// The samples of a walked data chunk, as the file holds them, in the module's table of their
// width; frames the file lacks stay zero. Answers the table's bytes.
uint8_t* lireTable(QFile& f, const Marche& m, int64_t& NbTrames)
{
    const int64_t ba = alignement(m.Format);
    NbTrames = arrondi(static_cast<double>(m.TailleData) / static_cast<double>(ba));
    const auto nb = static_cast<size_t>(NbTrames * m.Format.Canaux);
    uint8_t* octets = nullptr;
    if (m.Format.BitsParEchantillon == 8) {
        TabEchantillons08.assign(nb, 0);
        octets = TabEchantillons08.data();
    } else {
        TabEchantillons16.assign(nb, 0);
        octets = reinterpret_cast<uint8_t*>(TabEchantillons16.data());
    }
    f.seek(m.DebutData);
    const qint64 voulus = std::min<qint64>(m.TailleData, NbTrames * ba);
    if (voulus > 0 && f.read(reinterpret_cast<char*>(octets), voulus) < 0)
        vl::raiseVbError(75);
    if (m.Format.BitsParEchantillon == 16 && QSysInfo::ByteOrder == QSysInfo::BigEndian)
        qFromLittleEndian<qint16>(octets, static_cast<qsizetype>(nb), octets);
    return octets;
}

// The plain header and the samples, written in one go. Only now is the file made, so that
// a refusal earlier leaves no file behind.
void ecrireWave(const QString& Cible, const RecordWaveFormat& Format, const std::vector<uint8_t>& Donnees)
{
    const auto canaux = static_cast<quint16>(Format.Canaux);
    const auto bits = static_cast<quint16>(Format.BitsParEchantillon);
    const auto frequence = static_cast<quint32>(Format.Frequence);
    const auto taille = static_cast<quint32>(Donnees.size());
    QByteArray e(kEntete, '\0');
    char* p = e.data();
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(taille + 36, p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);
    qToLittleEndian<quint16>(canaux, p + 22);
    qToLittleEndian<quint32>(frequence, p + 24);
    qToLittleEndian<quint32>(frequence * canaux * bits / 8, p + 28);
    qToLittleEndian<quint16>(static_cast<quint16>(canaux * bits / 8), p + 32);
    qToLittleEndian<quint16>(bits, p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(taille, p + 40);
    QFile f(vl::paths::toHost(Cible));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        vl::raiseVbError(QFileInfo(QFileInfo(f.fileName()).path()).isDir() ? 75 : 76);
    if (f.write(e) != e.size())
        vl::raiseVbError(75);
    if (!Donnees.empty() &&
        f.write(reinterpret_cast<const char*>(Donnees.data()), static_cast<qint64>(Donnees.size())) !=
            static_cast<qint64>(Donnees.size()))
        vl::raiseVbError(75);
}

// The ranges of a call: from index 0 up to the first of length 0.
struct Plage {
    int64_t Premier;
    int64_t Dernier;
};

std::vector<Plage> plages(const std::vector<int32_t>& Debuts, const std::vector<int32_t>& Longueurs,
                          int32_t Frequence, int64_t& Total)
{
    std::vector<Plage> p;
    Total = 0;
    for (size_t i = 0; i < Debuts.size(); ++i) {
        const int32_t longueur = i < Longueurs.size() ? Longueurs[i] : 0;
        if (longueur == 0)
            break;
        Total += longueur;
        p.push_back({trame(Frequence, Debuts[i]), trame(Frequence, int64_t{Debuts[i]} + longueur)});
    }
    return p;
}

// The first range of the list that holds frame f.
std::vector<Plage>::iterator plageDe(std::vector<Plage>& p, int64_t f)
{
    return std::find_if(p.begin(), p.end(), [f](const Plage& r) { return r.Premier <= f && f <= r.Dernier; });
}

// Writes a frame of `ba` bytes at the next frame of the result while it has room; the next
// frame moves on in any case.
void ajouterTrame(std::vector<uint8_t>& resultat, int64_t& suivante, int64_t nbResultat, const uint8_t* octets,
                  int64_t ba)
{
    if (suivante < nbResultat)
        std::memcpy(resultat.data() + suivante * ba, octets, static_cast<size_t>(ba));
    ++suivante;
}

// A sound read whole for a cut or a copy of its ranges.
struct SonLu {
    Marche m;
    std::vector<Plage> liste; // the ranges, in frames
    int64_t total = 0;        // their length, ms
    int64_t nbTrames = 0;
    int64_t ba = 0; // bytes of a frame
    const uint8_t* octets = nullptr;

    // The bytes the ranges cover.
    int64_t octetsDesPlages() const
    {
        return arrondi(m.Format.Frequence / 1000.0 * static_cast<double>(total) * ba);
    }
    // The whole frames of a length in bytes, none below zero.
    int64_t trames(int64_t longueur) const
    {
        return std::max<int64_t>(0, arrondi(static_cast<double>(longueur) / ba));
    }
};

// Walks the sound (the module's records take what the walk read) and reads its samples; a file
// that is refused is reported, one of a width we do not handle is passed over.
bool lireSource(const QString& Source, const std::vector<int32_t>& Debuts,
                const std::vector<int32_t>& Longueurs, SonLu& l)
{
    QFile f;
    ouvrirLecture(f, Source);
    const Issue issue = marcher(f, l.m);
    retenir(l.m);
    if (issue == Issue::Refuse) {
        f.close();
        refuser(Source);
        return false;
    }
    if (!l.m.Data || !largeurTraitee(l.m.Format))
        return false;
    l.liste = plages(Debuts, Longueurs, l.m.Format.Frequence, l.total);
    l.octets = lireTable(f, l.m, l.nbTrames);
    f.close();
    l.ba = alignement(l.m.Format);
    return true;
}

// One 24 ms block after another, each reduced to one byte from its channel-1 samples.
class MesureEnergie {
public:
    MesureEnergie(int16_t Bits, int32_t Frequence, int64_t NbTrames)
        : seize_(Bits == 16), longueur_(GetWaveSamplesToS48Samples(Frequence))
    {
        valeurs_.reserve(static_cast<size_t>(NbTrames / longueur_ + 2));
        valeurs_.push_back(0); // index 0 is not a value
    }

    void ajouter(int32_t Echantillon)
    {
        somme_ += seize_ ? valeur16(Echantillon) : valeur08(Echantillon);
        if (++compte_ == longueur_)
            clore(true);
    }

    // The frames of a buffer read from the file: channel 1 of each, `ba` bytes apart.
    void ajouterTrames(const uint8_t* p, int64_t nb, int64_t ba)
    {
        while (nb > 0) {
            const int64_t k = std::min<int64_t>(nb, longueur_ - compte_);
            int64_t somme = 0;
            if (seize_) {
                for (int64_t t = 0; t < k; ++t, p += ba)
                    somme += valeur16(static_cast<int16_t>(p[0] | (p[1] << 8)));
            } else {
                for (int64_t t = 0; t < k; ++t, p += ba)
                    somme += valeur08(p[0]);
            }
            somme_ += somme;
            compte_ += static_cast<int32_t>(k);
            nb -= k;
            if (compte_ == longueur_)
                clore(true);
        }
    }

    // The frames left after the last full block make a value of their own.
    std::vector<uint8_t>& terminer()
    {
        if (compte_ > 0)
            clore(false);
        return valeurs_;
    }

private:
    // |s| x 4 / 128 to the nearest, halves to even, at most 255: |s| / 32 is exact, so whole
    // numbers give it (an odd quotient takes its half up).
    static int32_t valeur16(int32_t s)
    {
        const int32_t a = std::abs(s);
        return std::min((a + 15 + ((a >> 5) & 1)) >> 5, 255);
    }
    static int32_t valeur08(int32_t b) { return std::min(std::abs(b - 128) * 4, 255); }

    void clore(bool Ceder)
    {
        double v = static_cast<double>(somme_) / compte_;
        if (seize_)
            v /= 4;
        valeurs_.push_back(static_cast<uint8_t>(std::min<int64_t>(arrondi(v), 255)));
        somme_ = 0;
        compte_ = 0;
        if (Ceder)
            vl::clock::doEvents();
    }

    bool seize_;
    int32_t longueur_;
    int64_t somme_ = 0;
    int32_t compte_ = 0;
    std::vector<uint8_t> valeurs_;
};

} // namespace

double Bytes2NumEx(const std::vector<uint8_t>& Octets, int32_t& Premier, int32_t& Dernier, bool& NonSigne)
{
    return vl::core::guard(kWave("Bytes2NumEx"), [&]() -> double {
        if (Dernier < 1)
            Dernier = static_cast<int32_t>(Octets.size()) - 1;
        if (Premier > Dernier || Premier < 0)
            return 0.0;
        // The positions are counted in 16 bits.
        if (Dernier > 32767 || static_cast<size_t>(Dernier) >= Octets.size())
            vl::raiseVbError(Dernier > 32767 ? 6 : 9);
        double multiplicateur = 1;
        double resultat = Octets[static_cast<size_t>(Premier)];
        for (int32_t i = Premier + 1; i <= Dernier; ++i) {
            multiplicateur *= 256;
            const int b = Octets[static_cast<size_t>(i)];
            if (i == Dernier && b > 127 && !NonSigne)
                resultat += (b - 256) * multiplicateur;
            else
                resultat += b * multiplicateur;
        }
        return resultat;
    });
}

int16_t GetWaveSamplesToS48Samples(int32_t Frequence)
{
    switch (Frequence) {
    case 6000:
        return 144;
    case 8000:
        return 192;
    case 11025:
        return 265;
    case 16000:
        return 384;
    case 22050:
        return 529;
    case 32000:
        return 768;
    case 44100:
        return 1058;
    case 48000:
        return 1152;
    case 64000:
        return 1536;
    case 88200:
        return 2117;
    case 96000:
        return 2304;
    default:
        return 1058;
    }
}

bool WaveFileCut(const QString& Source, const QString& Cible, const std::vector<int32_t>& Debuts,
                 const std::vector<int32_t>& Longueurs)
{
    return vl::core::guard(kWave("WaveFileCut"), [&] {
        if (Source.trimmed().isEmpty() || Cible.trimmed().isEmpty())
            return false;
        SonLu l;
        if (!lireSource(Source, Debuts, Longueurs, l))
            return false;
        std::vector<Plage>& liste = l.liste;
        const int64_t ba = l.ba;
        const int64_t nbResultat = l.trames(l.m.TailleData - l.octetsDesPlages());
        std::vector<uint8_t> resultat(static_cast<size_t>(nbResultat * ba), 0);
        int64_t suivante = 0;
        for (int64_t t = 1; t <= l.nbTrames; ++t) {
            if (!liste.empty()) {
                const auto p = plageDe(liste, t);
                if (p != liste.end()) {
                    t = std::max(t, p->Dernier);
                    liste.erase(p);
                    continue;
                }
            }
            ajouterTrame(resultat, suivante, nbResultat, l.octets + (t - 1) * ba, ba);
        }
        ecrireWave(Cible, l.m.Format, resultat);
        return true;
    });
}

bool WaveFileInsert(const QString& Cible, const QString& Partie, const QString& Resultat, int32_t Position,
                    int32_t PartDebut, int32_t PartLongueur)
{
    return vl::core::guard(kWave("WaveFileInsert"), [&] {
        if (Cible.trimmed().isEmpty() || Partie.trimmed().isEmpty() || Resultat.trimmed().isEmpty())
            return false;
        Position = std::max(Position, 1);
        QFile fc;
        QFile fp;
        ouvrirLecture(fc, Cible);
        ouvrirLecture(fp, Partie);
        Marche mc;
        Marche mp;
        if (marcher(fc, mc) == Issue::Refuse) {
            retenir(mc);
            refuser(Cible);
            return false;
        }
        if (marcher(fp, mp) == Issue::Refuse) {
            retenir(mc);
            refuser(Partie);
            return false;
        }
        // The part's range, with the part's own rate and frame.
        std::vector<uint8_t> extrait;
        int64_t nbExtrait = 0;
        const int64_t bap = mp.FormatLu ? alignement(mp.Format) : 0;
        if (mp.Data && largeurTraitee(mp.Format)) {
            int64_t nbPartie = 0;
            const uint8_t* partie = lireTable(fp, mp, nbPartie);
            const double fpms = mp.Format.Frequence / 1000.0;
            const int64_t l = mp.Format.BitsParEchantillon == 8
                                  ? arrondi(PartLongueur * fpms * static_cast<double>(bap))
                                  : arrondi(fpms * PartLongueur * static_cast<double>(bap));
            nbExtrait = std::max<int64_t>(0, arrondi(static_cast<double>(l) / bap + 1));
            extrait.assign(static_cast<size_t>(nbExtrait * bap), 0);
            const int64_t a = std::max<int64_t>(1, arrondi(PartDebut * fpms));
            const int64_t b =
                std::max<int64_t>(1, arrondi(static_cast<double>(int64_t{PartDebut} + PartLongueur) * fpms));
            for (int64_t t = a, e = 0; t <= b && t <= nbPartie && e < nbExtrait; ++t, ++e)
                std::memcpy(extrait.data() + e * bap, partie + (t - 1) * bap, static_cast<size_t>(bap));
        }
        fp.close();
        retenir(mc);
        std::vector<uint8_t> resultat;
        const bool memeLargeur = mc.Data && mp.Data && largeurTraitee(mc.Format) &&
                                 mc.Format.BitsParEchantillon == mp.Format.BitsParEchantillon;
        if (memeLargeur) {
            int64_t nbCible = 0;
            const uint8_t* cible = lireTable(fc, mc, nbCible);
            const int64_t ba = alignement(mc.Format);
            const double fcms = mc.Format.Frequence / 1000.0;
            const int64_t taille = mc.TailleData + arrondi(PartLongueur * fcms * static_cast<double>(ba));
            const int64_t nbResultat = std::max<int64_t>(0, arrondi(static_cast<double>(taille) / ba + 1));
            resultat.assign(static_cast<size_t>(nbResultat * ba), 0);
            const int64_t insertion = std::max<int64_t>(1, trame(mc.Format.Frequence, Position));
            const int64_t octetsEchantillon = mc.Format.BitsParEchantillon / 8;
            const int64_t communs = std::min(mc.Format.Canaux, mp.Format.Canaux) * octetsEchantillon;
            int64_t suivante = 0;
            auto placerExtrait = [&] {
                for (int64_t e = 0; e < nbExtrait && suivante < nbResultat; ++e, ++suivante)
                    std::memcpy(resultat.data() + suivante * ba, extrait.data() + e * bap,
                                static_cast<size_t>(communs));
            };
            for (int64_t t = 1; t <= nbCible; ++t) {
                if (t == insertion)
                    placerExtrait();
                ajouterTrame(resultat, suivante, nbResultat, cible + (t - 1) * ba, ba);
            }
            // A position past the end of the sound puts the part at its end.
            if (insertion > nbCible)
                placerExtrait();
        }
        fc.close();
        ecrireWave(Resultat, mc.Format, resultat);
        return memeLargeur;
    });
}

bool WaveFileCreate(const QString& Source, const QString& Cible, const std::vector<int32_t>& Debuts,
                    const std::vector<int32_t>& Longueurs)
{
    return vl::core::guard(kWave("WaveFileCreate"), [&] {
        if (Source.trimmed().isEmpty() || Cible.trimmed().isEmpty())
            return false;
        SonLu l;
        if (!lireSource(Source, Debuts, Longueurs, l))
            return false;
        std::vector<Plage>& liste = l.liste;
        const int64_t ba = l.ba;
        const int64_t nbResultat = l.trames(l.octetsDesPlages());
        std::vector<uint8_t> resultat(static_cast<size_t>(nbResultat * ba), 0);
        int64_t suivante = 0;
        for (int64_t t = 1; t <= l.nbTrames && !liste.empty(); ++t) {
            const auto p = plageDe(liste, t);
            if (p == liste.end())
                continue;
            if (t == p->Dernier) {
                liste.erase(p);
                continue;
            }
            ajouterTrame(resultat, suivante, nbResultat, l.octets + (t - 1) * ba, ba);
        }
        ecrireWave(Cible, l.m.Format, resultat);
        return true;
    });
}

int32_t WaveFileFrequence(const QString& Fichier)
{
    return vl::core::guard(
        vl::core::Identity(QStringLiteral("Lib_Wave:WaveFileFrequence")),
        [&]() -> int32_t {
            QFile f(vl::paths::toHost(Fichier));
            if (!f.open(QIODevice::ReadOnly))
                return 0;
            Marche m;
            if (marcher(f, m) != Issue::Ok || !m.FormatLu)
                return 0;
            return m.Format.Frequence;
        },
        int32_t{0});
}

void WaveFileCreateGPX(const QString& FichierSon, int32_t Duree)
{
    const vl::core::Identity id = kWave("WaveFileCreateGPX");
    vl::core::guard(id, [&] {
        if (!vl::core::File_Exist(FichierSon, QStringLiteral("Lib_Wave:WaveFileCreateGPX"), true))
            return;
        vl::clock::doEvents();
        QFile f;
        ouvrirLecture(f, FichierSon);
        Marche m;
        const Issue issue = marcher(f, m);
        retenir(m);
        if (issue == Issue::Refuse) {
            f.close();
            vl::interaction::current().msgBox(texteRefus(FichierSon), vl::interaction::vbCritical,
                                              vl::mainwindow::Frm_Main::instance().Caption());
            return;
        }
        if (!m.Data || !largeurTraitee(m.Format))
            return;
        // The samples are streamed by the megabyte rather than held whole: the values are the
        // same, and a long sound needs no table of its size.
        const int64_t ba = alignement(m.Format);
        const int64_t nbTrames = arrondi(static_cast<double>(m.TailleData) / static_cast<double>(ba));
        MesureEnergie mesure(m.Format.BitsParEchantillon, m.Format.Frequence, nbTrames);
        const int64_t tramesParLecture = std::max<int64_t>(1, kOctetsLecture / ba);
        std::vector<uint8_t> tampon(static_cast<size_t>(tramesParLecture * ba));
        f.seek(m.DebutData);
        int64_t restantes = nbTrames;
        int64_t octetsRestants = m.TailleData;
        while (restantes > 0) {
            const int64_t n = std::min(restantes, tramesParLecture);
            std::fill(tampon.begin(), tampon.begin() + n * ba, uint8_t{0});
            const int64_t voulus = std::min(octetsRestants, n * ba);
            if (voulus > 0 && f.read(reinterpret_cast<char*>(tampon.data()), voulus) < 0)
                vl::raiseVbError(75);
            octetsRestants -= std::max<int64_t>(0, voulus);
            mesure.ajouterTrames(tampon.data(), n, ba);
            restantes -= n;
        }
        f.close();
        std::vector<uint8_t>& valeurs = mesure.terminer();
        CreateGPX(FichierSon, Duree, static_cast<int32_t>(valeurs.size() - 1), valeurs);
    });
}

namespace {

// The energy file of samples held in a table of their width, from channel 1 of each frame (the
// channels of the module's format).
template <class Echantillon>
void energieDeTable(const std::vector<Echantillon>& Echantillons, int16_t Bits, int32_t Frequence,
                    const QString& FichierSon, int32_t Duree)
{
    const int canaux = std::max<int>(1, WaveFormat.Canaux);
    const int64_t nbTrames = static_cast<int64_t>(Echantillons.size()) / canaux;
    MesureEnergie mesure(Bits, Frequence, nbTrames);
    for (int64_t t = 0; t < nbTrames; ++t)
        mesure.ajouter(Echantillons[static_cast<size_t>(t * canaux)]);
    std::vector<uint8_t>& valeurs = mesure.terminer();
    CreateGPX(FichierSon, Duree, static_cast<int32_t>(valeurs.size() - 1), valeurs);
}

} // namespace

void GetWave16Value(const std::vector<int16_t>& Echantillons, uint8_t Bits, int32_t Frequence,
                    const QString& FichierSon, int32_t Duree)
{
    (void)Bits;
    vl::core::guard(kWave("GetWave16Value"),
                    [&] { energieDeTable(Echantillons, 16, Frequence, FichierSon, Duree); });
}

void GetWave08Value(const std::vector<uint8_t>& Echantillons, uint8_t Bits, int32_t Frequence,
                    const QString& FichierSon, int32_t Duree)
{
    (void)Bits;
    vl::core::guard(kWave("GetWave08Value"),
                    [&] { energieDeTable(Echantillons, 8, Frequence, FichierSon, Duree); });
}

void CreateGPX(const QString& FichierSon, int32_t Duree, int32_t NbValeurs,
               const std::vector<uint8_t>& Valeurs)
{
    vl::core::guard(kWave("CreateGPX"),
                    [&] { EcrireFichierEnergie(NomFichierEnergie(FichierSon), Duree, NbValeurs, Valeurs); });
}

} // namespace vl::sound
