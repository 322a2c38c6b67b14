#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>

// Where a sound's file lies and the two records that describe it: the sound-data record of
// each station (file 26: duration, stored format, search keys) and the sound-information
// record of the base (file 37: the file's dates, size and duration), and the loading of a
// sound into a DirectX player.
namespace vl::sound {

// The full path of a sound's file on the sound server of the current base (the station
// chosen in the search bar gives the record read): the series-0 folder of its nature, the
// trimmed code, the extension its stored format gives ("EXT", "PRE" and "PUB" sounds, and
// a sound without record, take the default extension). Empty when the record cannot be
// read for another reason than its absence.
QString DetermineFichierSonServeur(const QString& SongId);

// A sound's sound-data record: True when it is there (its file and duration given; a
// stored duration of 0 is repaired from the file when that measures more than 48 ms), for
// an "EXT" or "PRE" sound (the duration left as the caller gave it), and when a song that
// had none gets one now (one per artist, unless NePasCreer; only songs of file 22 of the
// natures that have sound folders). False otherwise, with a duration of 0.
bool ChargerDonneesSonMorceau(int16_t NoBase, int32_t NoStation, const QString& SongId, QString& FichierSon,
                              int32_t& DureeMs, bool NePasCreer, const QString& SubAppelant);

// A sound's file, dates, size and duration, from its sound-information record, which is
// made for a file that exists and kept up to date with it: always with Rafraichir, else only
// while a date is still unknown. The duration falls back to DureeParDefaut when the
// sound-data record holds none. Dates of 1 January 1899 stand for unknown ones. SonLu: the
// caller has just read the song's sound-data record of this base and station, which is the
// one in the buffer: it is not read again.
void InfoFichierSon(int16_t NoBase, int16_t NoStation, const QString& SongId, int32_t DureeParDefaut,
                    QString& FichierSon, QDateTime& DateCreation, QDateTime& DateModification,
                    int32_t& TailleFichier, int32_t& DureeMs, bool Rafraichir, bool SonLu = false);

} // namespace vl::sound
