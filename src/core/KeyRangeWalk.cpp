#include "core/KeyRangeWalk.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_BTRieve_Catalogue.h"
#include "core/Lib_Public_Conversion.h"
#include "platform/text/Cp1252.h"

#include <algorithm>

namespace vl::core {

int16_t AppelBase(int16_t NoBase, int32_t NoStation, int16_t NoFichier, int16_t Op, int16_t NoCle,
                  QString& Cle, const QString& Appelant)
{
    PbIOP = Op;
    PbSCle = Cle;
    PbINoCle = NoCle;
    PbINoFichier = NoFichier;
    BTRieve(NoBase, Op, Cle, NoCle, NoFichier, NoStation, Appelant);
    return PbIStatus;
}

std::vector<SegmentDeCle> segmentsDeCle(int16_t NoFichier, int16_t NoCle)
{
    std::vector<SegmentDeCle> segments;
    for (const CatalogueLigne& ligne : kCatalogueBTR) {
        if (ligne.fichier != NoFichier)
            continue;
        int cle = 0;
        for (const CatalogueSegment& s : ligne.segments) {
            if (s.longueur <= 0 || cle > NoCle)
                break;
            if (cle == NoCle)
                segments.push_back({s.longueur, (s.drapeaux & kCleSansCasse) != 0});
            // A segmented key goes on in the next segment.
            if ((s.drapeaux & kCleSegmentee) == 0)
                ++cle;
        }
        break;
    }
    return segments;
}

KeyRangeWalk::KeyRangeWalk(int16_t NoBase, int32_t NoStation, int16_t NoFichier, int16_t NoCle,
                           QString Appelant)
    : base_(NoBase), station_(NoStation), fichier_(NoFichier), cle_(NoCle), appelant_(std::move(Appelant))
{
    for (const SegmentDeCle& s : segmentsDeCle(NoFichier, NoCle)) {
        longueur_ += s.longueur;
        sansCasse_.insert(sansCasse_.end(), static_cast<size_t>(s.longueur), s.sansCasse);
    }
}

QByteArray KeyRangeWalk::plie(const QString& Cle) const
{
    // Missing characters count as Chr(0), as in a key buffer shorter than its key.
    QByteArray b(longueur_, '\0');
    const qsizetype n = std::min<qsizetype>(Cle.size(), longueur_);
    for (qsizetype i = 0; i < n; ++i) {
        uint8_t c = vl::text::cp1252Code(Cle.at(i));
        if (sansCasse_[static_cast<size_t>(i)] && c >= 'a' && c <= 'z')
            c = static_cast<uint8_t>(c - ('a' - 'A'));
        b[i] = static_cast<char>(c);
    }
    return b;
}

void KeyRangeWalk::setBornes(const QString& Debut, const QString& Fin)
{
    debut_ = Debut;
    fin_ = Fin;
    debutPlie_ = plie(Debut);
    finPlie_ = plie(Fin);
}

void KeyRangeWalk::setPrefixe(const QString& Prefixe, int Largeur)
{
    QString zero(1, QChar(0));
    QString ff(1, QChar(0xFF));
    setBornes(Calibre(Prefixe, zero, Largeur), Calibre(Prefixe, ff, Largeur));
}

bool KeyRangeWalk::dansLaPlage(const QString& Cle) const
{
    const QByteArray k = plie(Cle);
    // Unsigned byte order, as the engine keeps its keys.
    const auto compare = [](const QByteArray& a, const QByteArray& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<uint8_t>(x) < static_cast<uint8_t>(y);
        });
    };
    return !compare(k, debutPlie_) && !compare(finPlie_, k);
}

KeyRangeWalk::Fin KeyRangeWalk::parcourir(const std::function<bool(const QString& Cle)>& Visite)
{
    visites_ = 0;
    QString gardee = debut_;
    int16_t op = 9;
    int echecs = 0;
    for (;;) {
        QString cle = gardee;
        const int16_t status = AppelBase(base_, station_, fichier_, op, cle_, cle, appelant_);
        if (status == 9)
            return Fin::FinDeFichier;
        if (status != 0) {
            // The same call again with the same key; reported once, and a status that
            // persists ends the walk rather than holding the window in a loop.
            if (echecs == 0)
                ErreurBTrieve(base_, fichier_, cle, appelant_, false, false);
            if (++echecs >= kEchecsMax)
                return Fin::Echecs;
        } else {
            echecs = 0;
            if (!dansLaPlage(cle))
                return Fin::HorsPlage;
            gardee = cle;
            op = 6;
            ++visites_;
            if (!Visite(cle))
                return Fin::Visiteur;
        }
        if (Arret && Arret())
            return Fin::Arret;
    }
}

} // namespace vl::core
