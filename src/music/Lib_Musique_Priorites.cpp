#include "music/Lib_Musique_Priorites.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Conversion.h"
#include "grids/Lib_PropertyGrid_Donnees.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <algorithm>

namespace vl::music {

LibMusiquePrioritesState libMusiquePrioritesState;

namespace {

constexpr vl::core::Module kMusique{"Lib_Musique"};

const vl::reset::Registration kReset("Lib_Musique_Priorites", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libMusiquePrioritesState); });

// The new-record defaults of the categories and subjects build their rule blocks with these.
const bool kInstalle = [] {
    vl::grids::ReglesPriorites& r = vl::grids::reglesPriorites();
    r.SelectLigneMusMasterPrioritesCategorieRAZData = &SelectLigneMusMasterPrioritesCategorieRAZData;
    r.SelectLigneMusMasterPrioritesSujetRAZData = &SelectLigneMusMasterPrioritesSujetRAZData;
    r.ChaineParametresPriorites = [](int section, int16_t nature) {
        static QString (*const sections[])(int16_t) = {
            ChaineParametresPriorites_1, ChaineParametresPriorites_2, ChaineParametresPriorites_3,
            ChaineParametresPriorites_4, ChaineParametresPriorites_5, ChaineParametresPriorites_6,
            ChaineParametresPriorites_7, ChaineParametresPriorites_8, ChaineParametresPriorites_9};
        return section >= 1 && section <= 9 ? sections[section - 1](nature) : QString();
    };
    return true;
}();

// A number field of width w: the value in decimal, right-aligned, filled with "0". A value
// the field cannot hold is held to 0 or to the largest the width allows: a longer or signed
// text would shift every field after it.
QString nombre(int v, int16_t largeur)
{
    int plafond = 1;
    for (int i = 0; i < largeur; ++i)
        plafond *= 10;
    return vl::core::N2S(std::clamp(v, 0, plafond - 1), largeur, 0, QStringLiteral("0"));
}

// A code field: the one character whose code is the value, held to 0 to 255.
QString code(int v)
{
    return QString(QChar(vl::text::cp1252ToUnicode(static_cast<uint8_t>(std::clamp(v, 0, 255)))));
}

void ajouter(QString& t, const DelaiJourHeureMinute& d)
{
    t += nombre(d.Jour, 2) + nombre(d.Heure, 2) + nombre(d.Minute, 2);
}

void ajouter(QString& t, const DelaiHeureMinute& d)
{
    t += nombre(d.Heure, 2) + nombre(d.Minute, 2);
}

const std::array<StructurePriorites, kNbStrategies + 1>* jeu(int16_t nature)
{
    if (nature == 0)
        return &PbPrioritesCategorie;
    if (nature == 1)
        return &PbPrioritesSujet;
    return nullptr;
}

// Builds a section under its procedure's name: a failure is reported and the text built so
// far is given.
template <class F> QString construire(const char* procedure, F&& pas)
{
    QString t;
    vl::core::guard(kMusique(procedure), [&] { pas(t); });
    return t;
}

void remettre(std::array<StructurePriorites, kNbStrategies + 1>& jeu, bool valeursParDefaut)
{
    for (int s = 1; s <= kNbStrategies; ++s) {
        StructurePriorites p;
        for (int r = 1; r <= kNbRegles; ++r)
            p.Valeur[size_t(r)] = valeursParDefaut ? PbIPrioriteDefaut[size_t(r)] : 0;
        p.PourcentagePile = 100;
        for (int c = 1; c <= kNbCriteres; ++c) {
            p.LiaisonMin[size_t(c)] = 3;
            p.LiaisonMax[size_t(c)] = 15;
            for (int a = 1; a <= kNbCriteres; ++a)
                for (int b = 1; b <= kNbCriteres; ++b)
                    p.Affinite[size_t(c)][size_t(a)][size_t(b)] = 'O';
        }
        jeu[size_t(s)] = p;
    }
}

} // namespace

void SelectLigneMusMasterPrioritesCategorieRAZData()
{
    vl::core::guard(kMusique("SelectLigneMusMasterPrioritesCategorieRAZData"),
                    [] { remettre(PbPrioritesCategorie, true); });
}

void SelectLigneMusMasterPrioritesSujetRAZData()
{
    vl::core::guard(kMusique("SelectLigneMusMasterPrioritesSujetRAZData"),
                    [] { remettre(PbPrioritesSujet, false); });
}

QString ChaineParametresPriorites_1(int16_t Nature)
{
    return construire("ChaineParametresPriorites_1", [Nature](QString& t) {
        const auto* j = jeu(Nature);
        if (!j)
            return;
        for (int s = 1; s <= kNbStrategies; ++s) {
            const StructurePriorites& p = (*j)[size_t(s)];
            t += nombre(p.PourcentagePile, 3);
            for (const auto* d : {&p.SeparationMorceau, &p.SeparationReserve, &p.SeparationArtiste,
                                  &p.SeparationAlbum, &p.SeparationTitre})
                ajouter(t, *d);
            for (const auto* d : {&p.VerifHierArtiste, &p.VerifHierMorceau, &p.VerifHierTitre,
                                  &p.VerifJourAvantArtiste, &p.VerifJourAvantMorceau, &p.VerifJourAvantTitre,
                                  &p.PassagesApres, &p.PassagesAvant})
                ajouter(t, *d);
            t += nombre(p.PassagesNombre, 2);
            t += QStringLiteral("00");
        }
    });
}

QString ChaineParametresPriorites_2(int16_t Nature)
{
    return construire("ChaineParametresPriorites_2", [Nature](QString& t) {
        const auto* j = jeu(Nature);
        if (!j)
            return;
        t += QStringLiteral("O");
        for (int s = 1; s <= kNbStrategies; ++s) {
            const StructurePriorites& p = (*j)[size_t(s)];
            for (size_t c = 1; c <= kNbCriteres; ++c)
                t += code(p.LiaisonMin[c]) + code(p.LiaisonMax[c]);
        }
    });
}

QString ChaineParametresPriorites_3(int16_t Nature)
{
    return construire("ChaineParametresPriorites_3", [Nature](QString& t) {
        const auto* j = jeu(Nature);
        if (!j)
            return;
        for (int s = 1; s <= kNbStrategies; ++s)
            for (int c = 1; c <= kNbCriteres; ++c) {
                int32_t masque = 0;
                int32_t poids = 1;
                for (int a = 1; a <= kNbCriteres; ++a)
                    for (int b = 1; b <= kNbCriteres; ++b) {
                        if ((*j)[size_t(s)].Affinite[size_t(c)][size_t(a)][size_t(b)] == 'O')
                            masque += poids;
                        poids *= 2;
                    }
                t += vl::core::MKL(masque);
            }
    });
}

QString ChaineParametresPriorites_4(int16_t Nature)
{
    return construire("ChaineParametresPriorites_4", [Nature](QString& t) {
        const auto* j = jeu(Nature);
        if (!j)
            return;
        for (int s = 1; s <= kNbStrategies; ++s) {
            const StructurePriorites& p = (*j)[size_t(s)];
            for (size_t i = 0; i <= 5; ++i)
                for (const auto* v : {&p.VerifSemaineTitreHeure, &p.VerifSemaineTitreMinute,
                                      &p.VerifSemaineArtisteHeure, &p.VerifSemaineArtisteMinute,
                                      &p.VerifSemaineMorceauHeure, &p.VerifSemaineMorceauMinute})
                    t += nombre((*v)[i], 2);
        }
    });
}

QString ChaineParametresPriorites_5(int16_t Nature)
{
    return construire("ChaineParametresPriorites_5", [Nature](QString& t) {
        for (size_t d = 1; d <= 7; ++d) {
            if (Nature == 0)
                t += nombre(PbIOrdreJourDurees[d], 2);
            else if (Nature == 1)
                t += QStringLiteral("00");
        }
    });
}

QString ChaineParametresPriorites_6(int16_t Nature)
{
    return construire("ChaineParametresPriorites_6", [Nature](QString& t) {
        for (size_t d = 1; d <= 7; ++d) {
            if (Nature == 0)
                t += code(PbINbPassagesJour[d] + 32);
            else if (Nature == 1)
                t += QStringLiteral(" ");
        }
    });
}

QString ChaineParametresPriorites_7(int16_t Nature)
{
    return construire("ChaineParametresPriorites_7", [Nature](QString& t) {
        for (size_t d = 1; d <= 7; ++d) {
            if (Nature == 0)
                t += nombre(PbIOrdreJourNormale[d], 2);
            else if (Nature == 1)
                t += QStringLiteral("00");
        }
    });
}

QString ChaineParametresPriorites_8(int16_t Nature)
{
    return construire("ChaineParametresPriorites_8", [Nature](QString& t) {
        if (Nature != 0)
            return;
        for (int s = 1; s <= kNbStrategies; ++s) {
            const StructurePriorites& p = PbPrioritesCategorie[size_t(s)];
            for (const auto* d : {&p.OptDureeMorceau, &p.OptDureeArtiste, &p.OptDureeAlbum, &p.OptDureeTitre})
                ajouter(t, *d);
        }
    });
}

QString ChaineParametresPriorites_9(int16_t Nature)
{
    return construire("ChaineParametresPriorites_9", [Nature](QString& t) {
        if (Nature != 0)
            return;
        for (size_t d = 1; d <= 7; ++d)
            t += nombre(PbIOrdreJourQuotas[d], 2);
    });
}

} // namespace vl::music
