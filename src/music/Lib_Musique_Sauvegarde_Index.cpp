// The songs' secondary-key index (file 29): one small entry per attribute value of a song,
// so that the songs of an artist, a year, a voice... are found by a range read.
#include "music/Lib_Musique_Sauvegarde.h"

#include "core/FrmMsg.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Pointeur.h"
#include "platform/clock/Clock.h"

#include <QSet>

#include <cstring>

namespace vl::music {

using namespace vl::core;

namespace {

const Module kMusique{"Lib_Musique"};
constexpr int16_t kFichierIndex = 29;
// The rebuild's deletion walk meets each entry of the song at most once per pass; a song
// has far fewer entries than this, so the bound only stops a walk that cannot end.
constexpr int kAppelsMaxSuppression = 20000;

QString champ(const QString& s, int largeur)
{
    QString blanc = QStringLiteral(" ");
    return Calibre(s, blanc, largeur);
}

bool estMusique(const QString& code)
{
    const QString n = code.left(3);
    return n >= QLatin1String("000") && n <= QLatin1String("999");
}

QString chiffre(const QString& c)
{
    return N2S(vbValLong(c), 1, 0, QStringLiteral("0")) + QStringLiteral("    ");
}

// The caption of the wait window during the rebuild.
void legende(const QString& titre, int16_t station, const QString& suite)
{
    tolerate(kMusique("CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29"), [&] {
        FrmMsg::instance().LabelMsgInit().setCaption(titre + QLatin1Char(':') + QString::number(station) +
                                                     QStringLiteral(": 05/10: ") + suite);
    });
    vl::clock::doEvents();
}

} // namespace

std::vector<EntreeIndexMorceau> EntreesIndexMorceau(const RecordMorceau& m, int16_t Quota)
{
    std::vector<EntreeIndexMorceau> e;
    const QString code = m.code();
    const bool musique = estMusique(code);
    const bool musiqueOuJingle = musique || code.left(3) == QLatin1String("JIN");
    const auto ajouter = [&](int etape, const QString& genre, const QString& valeur) {
        e.push_back({etape, genre + champ(valeur, 5)});
    };
    // Step 1: the first artist always, blank or not; the second when given.
    ajouter(1, QStringLiteral("ARTIS"), m.artistCodes(0));
    if (!m.artistCodes(1).trimmed().isEmpty())
        ajouter(1, QStringLiteral("ARTIS"), m.artistCodes(1));
    if (musique && vbValLong(m.releaseYear()) != 0)
        ajouter(2, QStringLiteral("ANNEE"), m.releaseYear() + QLatin1Char(' '));
    if (musiqueOuJingle) {
        const int32_t bpm = vbValLong(m.bpm());
        if (bpm != 0)
            ajouter(3, QStringLiteral("BPM  "), QStringLiteral("00") + N2S(bpm, 3, 0, QStringLiteral("0")));
        const QString chiffres[] = {m.colour(), m.power(0), m.power(1), m.power(2), m.style(),
                                    m.type(),   m.tempo(0), m.tempo(1), m.tempo(2)};
        const char* const genres[] = {"COULE", "PUIS1", "PUIS2", "PUIS3", "STYLE",
                                      "TYPES", "TEMP1", "TEMP2", "TEMP3"};
        for (int i = 0; i < 9; ++i)
            if (vbValLong(chiffres[i]) != 0)
                ajouter(4 + i, QString::fromLatin1(genres[i]), chiffre(chiffres[i]));
    }
    // Character fields: one entry per non-blank character, up to the length of the trimmed
    // text (a field stored with leading blanks is walked no further than that).
    const auto caracteres = [&](int etape, const char* genre, const QString& valeur) {
        const QString t = valeur.trimmed();
        for (int p = 0; p < t.size(); ++p)
            if (valeur.at(p) != QLatin1Char(' '))
                ajouter(etape, QString::fromLatin1(genre), QString(valeur.at(p)));
    };
    if (musiqueOuJingle) {
        caracteres(13, "VOIX ", m.voiceCode());
        caracteres(14, "SONOR", m.sonorityCode());
        caracteres(15, "LIB01", m.freeList1Value());
        caracteres(16, "LIB02", m.freeList2Value());
        caracteres(17, "LIB03", m.freeList3Value());
    }
    caracteres(18, "TRANC", m.timeBands());
    if (m.liveRecording() == QLatin1String("O"))
        ajouter(19, QStringLiteral("LIVE "), QStringLiteral("O"));
    if (m.openAirSong() == QLatin1String("O"))
        ajouter(20, QStringLiteral("OPENA"), QStringLiteral("O"));
    if (musique) {
        static const char* const marques[] = {"O", "N", "-", "1"};
        if (Quota >= 1 && Quota <= 4)
            ajouter(21, QStringLiteral("QUOTA"), QString::fromLatin1(marques[Quota - 1]));
        const QString codes[] = {m.startCode(), m.endCode(), m.recordLabelCode(), m.distributorCode()};
        const char* const genres[] = {"CODEI", "CODEO", "LABEL", "DISTR"};
        for (int i = 0; i < 4; ++i)
            if (!codes[i].trimmed().isEmpty())
                ajouter(22 + i, QString::fromLatin1(genres[i]), codes[i]);
        const auto liste = [&](int etape, const char* genre, auto code) {
            for (int i = 0; i < 10; ++i) {
                const QString c = code(i);
                if (!c.trimmed().isEmpty())
                    ajouter(etape, QString::fromLatin1(genre), c);
            }
        };
        liste(26, "AUTEU", [&](int i) { return m.authors(i); });
        liste(27, "COMPO", [&](int i) { return m.composers(i); });
        liste(28, "INTER", [&](int i) { return m.performers(i); });
    }
    const int32_t duree = vbValLong(m.durationHigh() + m.durationLow());
    if (duree >= 1)
        ajouter(29, QStringLiteral("DUREE"), N2S(duree, 5, 0, QStringLiteral("0")));
    return e;
}

bool CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29_Action(int16_t NoBase, int16_t NoStation,
                                                                      const QString& SongId,
                                                                      const QString& Cle,
                                                                      const QString& Titre)
{
    const Identity id = kMusique("CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29_Action");
    const QString appelant = id.text();
    return guard(
        id,
        [&]() -> bool {
            const QString code = champ(SongId, 8);
            const QString cle = champ(Cle, 10) + code;
            QString k = cle;
            const int16_t statut = AppelBase(NoBase, NoStation, kFichierIndex, 5, 0, k, appelant);
            if (statut != 0 && statut != 4)
                ErreurBTrieve(NoBase, kFichierIndex, k, appelant, false, false);
            const bool existe = statut != 4;
            const int16_t lu0 = statut;
            RecordCleMorceau& r = Current<kFichierIndex>();
            // A new entry starts from blanks, never from the entry the buffer held before.
            if (!existe)
                r.clear();
            const RecordCleMorceau lu = r;
            r.attributeKind() = cle.left(5);
            r.attributeValue() = cle.mid(5, 5);
            r.songCode() = code;
            r.title() = Titre;
            // An entry that already holds the same bytes is not written again.
            if (existe && lu0 == 0 && std::memcmp(lu.data(), r.data(), RecordCleMorceau::kLength) == 0)
                return true;
            k = existe ? cle : QString(18, QLatin1Char(' '));
            const int16_t s = AppelBase(NoBase, NoStation, kFichierIndex, existe ? 3 : 2, 0, k, appelant);
            if (s != 0) {
                ErreurBTrieve(NoBase, kFichierIndex, k, appelant, false, false);
                return false;
            }
            return true;
        },
        false);
}

namespace {

bool reconstruire(int16_t NoBase, int16_t NoStation, const QString& SongId, const QString& TitreCaption,
                  const QString& TitreAffiche, const RecordMorceau& Morceau, int16_t Quota)
{
    const Identity id = kMusique("CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29");
    const QString appelant = id.text();
    return guard(
        id,
        [&]() -> bool {
            const QString code = champ(SongId, 8);
            bool ok = true;
            // The current entries first, so that a stop in between leaves extra entries and
            // never a song missing from a range read.
            QSet<QString> ecrites;
            const std::vector<EntreeIndexMorceau> entrees = EntreesIndexMorceau(Morceau, Quota);
            size_t i = 0;
            for (int etape = 1; etape <= 29; ++etape) {
                legende(TitreCaption, NoStation,
                        QString::number(etape).rightJustified(2, QLatin1Char('0')) + QStringLiteral("/29"));
                for (; i < entrees.size() && entrees[i].Etape == etape; ++i) {
                    ecrites.insert(entrees[i].Cle);
                    ok = CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29_Action(
                             NoBase, NoStation, code, entrees[i].Cle, TitreAffiche) &&
                         ok;
                }
            }
            // Then the stale entries, by the song's key; the bank memberships and the kinds
            // kept by others stay and take the new title.
            legende(TitreCaption, NoStation, QStringLiteral("Suppression"));
            const QString titre40 = champ(TitreAffiche, 40);
            int16_t op = 9;
            int echecs = 0;
            QString derniere = code;
            for (int appels = 0; appels < kAppelsMaxSuppression; ++appels) {
                QString k = op == 9 ? code : derniere;
                const int16_t s = AppelBase(NoBase, NoStation, kFichierIndex, op, 2, k, appelant);
                if (s == 9)
                    return ok;
                if (s != 0) {
                    ErreurBTrieve(NoBase, kFichierIndex, k, appelant, false, false);
                    if (++echecs >= KeyRangeWalk::kEchecsMax)
                        return false;
                    op = 9;
                    continue;
                }
                echecs = 0;
                derniere = k;
                if (k.left(8) != code)
                    return ok;
                RecordCleMorceau& r = Current<kFichierIndex>();
                const QString genre = r.attributeKind();
                if (genre == QLatin1String("BANKS") || genre.startsWith(QLatin1String("MUR"))) {
                    if (r.title() != titre40) {
                        r.title() = titre40;
                        QString ku = k;
                        if (AppelBase(NoBase, NoStation, kFichierIndex, 3, 2, ku, appelant) != 0) {
                            ErreurBTrieve(NoBase, kFichierIndex, ku, appelant, false, false);
                            ok = false;
                        }
                    }
                    op = 6;
                    continue;
                }
                if (ecrites.contains(genre + r.attributeValue())) {
                    op = 6;
                    continue;
                }
                QString kd = k;
                if (AppelBase(NoBase, NoStation, kFichierIndex, 4, 2, kd, appelant) != 0) {
                    ErreurBTrieve(NoBase, kFichierIndex, kd, appelant, false, false);
                    ok = false;
                    // The entry stays: go past it rather than meet it again.
                    op = 6;
                    continue;
                }
                op = 9;
            }
            return false;
        },
        false);
}

} // namespace

bool ReconstruireIndexMorceau(int16_t NoBase, int16_t NoStation, const QString& SongId,
                              const QString& TitreCaption, const QString& TitreAffiche,
                              const RecordMorceau& Morceau, int16_t Quota)
{
    return reconstruire(NoBase, NoStation, SongId, TitreCaption, TitreAffiche, Morceau, Quota);
}

void CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29(int16_t NoBase, int16_t NoStation,
                                                               const QString& SongId,
                                                               const QString& TitreCaption,
                                                               const QString& TitreAffiche)
{
    guard(kMusique("CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29"), [&] {
        const vl::grids::DonneesMorceau& d = vl::grids::StructureDataMorceau;
        RecordMorceau m;
        RemplirRecordMorceau(m, d, true, QString(8, QLatin1Char(' ')));
        m.code() = champ(SongId, 8);
        reconstruire(NoBase, NoStation, SongId, TitreCaption, TitreAffiche, m, d.Quota);
    });
}

} // namespace vl::music
