#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// One walk of a key range of a database file through the database call: a get-greater-or-
// equal on the start bound, then get-next from the key last returned, until the end of the
// file, a key outside the bounds, the caller's stop request or the visitor's own end. Every
// scan of the database goes through it.
namespace vl::core {

class KeyRangeWalk {
public:
    // Why a walk ended.
    enum class Fin { FinDeFichier, HorsPlage, Arret, Visiteur, Echecs };

    // A call that keeps failing is made again this many times in all before the walk ends.
    static constexpr int kEchecsMax = 3;

    KeyRangeWalk(int16_t NoBase, int32_t NoStation, int16_t NoFichier, int16_t NoCle, QString Appelant);

    // The key buffer of the first call and the last key the walk takes, as given.
    void setBornes(const QString& Debut, const QString& Fin);
    // Prefixe followed by Chr(0) characters, to Prefixe followed by Chr(255) characters, both
    // Largeur characters long (a longer prefix is cut).
    void setPrefixe(const QString& Prefixe, int Largeur);
    const QString& debut() const { return debut_; }
    const QString& fin() const { return fin_; }

    // Whether a key buffer returned by the engine lies within the bounds. Keys compare as the
    // engine orders them: the bytes of the code page, unsigned, over the key's own length,
    // with the key's case-insensitive segments folded as the engine folds them (a to z only).
    // So the Chr(255) padding of an end bound is never changed by a case mapping, and a key
    // byte above any letter's capital still lies within it.
    bool dansLaPlage(const QString& Cle) const;
    // The key's length in characters, from the catalogue (0 for an unknown key).
    int longueurCle() const { return longueur_; }

    // Asked after every call of the walk, whatever its status: true ends the walk.
    std::function<bool()> Arret;

    // Runs the walk. Visite gets the key buffer as the call returned it, with the record in
    // the file's buffer, and answers false to end the walk. The visitor may make any call
    // meanwhile: the walk sets the call context and puts the kept key back into the key
    // buffer before its next call. A get-next goes on from the file's position, so a visitor
    // that reads the walked file itself puts the position back on the kept record.
    // A failing call (any status but 0 and end of file) is reported once and made again with
    // the same key; after kEchecsMax failures in a row the walk ends.
    Fin parcourir(const std::function<bool(const QString& Cle)>& Visite);

    // The number of records visited by the last walk.
    int visites() const { return visites_; }

private:
    QByteArray plie(const QString& Cle) const;

    int16_t base_;
    int32_t station_;
    int16_t fichier_;
    int16_t cle_;
    QString appelant_;
    QString debut_;
    QString fin_;
    QByteArray debutPlie_;
    QByteArray finPlie_;
    // Per character of the key: whether the engine folds it.
    std::vector<bool> sansCasse_;
    int longueur_ = 0;
    int visites_ = 0;
};

// One call of the database by a key, the shared call context set as every caller sets it
// (operation, key, key number, file); answers the status. Cle comes back as the call leaves
// it: the key of the record read.
int16_t AppelBase(int16_t NoBase, int32_t NoStation, int16_t NoFichier, int16_t Op, int16_t NoCle,
                  QString& Cle, const QString& Appelant);

// The segments of a key of a catalogue file, in key order: length and whether the engine
// folds its letters. Empty for a file or key the catalogue does not hold.
struct SegmentDeCle {
    int longueur = 0;
    bool sansCasse = false;
};
std::vector<SegmentDeCle> segmentsDeCle(int16_t NoFichier, int16_t NoCle);

} // namespace vl::core
