// The duration cell of a row, the timing of a sheet and the clock's duration, from the
// rows' hidden time columns alone.
#include "skeleton/FrmMusSquelette.h"

#include "core/Lib_Public_Conversion.h"
#include "core/forms/Frm_MainBis.h"
#include "platform/error/VbError.h"
#include "skeleton/FrmMusSquelette_Outils.h"

#include <limits>

namespace vl::skeleton {

using namespace outils;

namespace {

int32_t enLong(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        vl::raiseVbError(vl::vberr::Overflow);
    return int32_t(v);
}

} // namespace

void FrmMusSquelette::ChargerSqueletteLigne_90_Afficher_Duree(int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_90_Afficher_Duree";
    const TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] {
        g.setCol(col::Duree);
        if (pt->Duree == 0) {
            g.SetText(col::Duree, NoLig, QString());
        } else if (pt->Duree > 0) {
            const QString d = texteTempsGrille(pt->Duree).replace(u':', u'.');
            g.SetText(col::Duree, NoLig, pt->MarqueTiming ? QStringLiteral("[T] ") + d.trimmed() : d);
        }
    });
}

int32_t FrmMusSquelette::ChargerSqueletteLigne_00_Chaine2DureeEnSeconde(const QString& Texte)
{
    return vl::core::guard(kFrmMusSquelette("ChargerSqueletteLigne_00_Chaine2DureeEnSeconde"), [&] {
        // Older records separate the minutes with ":".
        const qsizetype p = [&] {
            for (qsizetype i = 0; i < Texte.size(); ++i)
                if (Texte.at(i) == u'.' || Texte.at(i) == u':')
                    return i;
            return qsizetype(-1);
        }();
        const auto nombre = [](const QString& t) {
            const int64_t v = vl::core::vbRound(vl::core::vbVal(t));
            return (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) ? 0
                                                                                                        : v;
        };
        int64_t minutes = 0;
        int64_t secondes = 0;
        if (p < 0) {
            secondes = nombre(Texte);
        } else {
            minutes = p == 0 ? 0 : nombre(Texte.left(p));
            secondes = nombre(Texte.mid(p + 1));
        }
        const int64_t total = minutes * 60 + secondes;
        return (total > std::numeric_limits<int32_t>::max() || total < std::numeric_limits<int32_t>::min())
                   ? int32_t(0)
                   : int32_t(total);
    });
}

int16_t FrmMusSquelette::ChargerSqueletteResume_99_DetermineNoIconeTiming(int32_t Secondes)
{
    // Every picture but the first and the last covers 300 seconds; the first ends 150
    // seconds into the hour, so that a picture stands for the five minutes around its time.
    if (Secondes < 0 || Secondes >= 3750)
        return 14;
    if (Secondes < 150)
        return 1;
    return int16_t(2 + (Secondes - 150) / 300);
}

void FrmMusSquelette::ChargerSqueletteResume_99_CalculerTiming(int16_t NoSheet)
{
    const char* const proc = "ChargerSqueletteResume_99_CalculerTiming";
    vl::spread::Spread& g = fpSpreadSquelette;
    const TypeTamponLigne* pt = nullptr;
    // A sheet the grid does not have is reported, and no other sheet is touched.
    if (!etape(proc, [&] {
            pt = &TamponSheet(NoSheet);
            if (NoSheet > g.SheetCount())
                vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
            g.setSheet(NoSheet);
        }))
        return;
    const int16_t nature = pt->NatureHorloge;
    int32_t R = 0; // start of the current line, from the top of the hour
    int32_t E = 0; // end of the last line that has a duration
    int32_t O = 0; // end of the optimisation on a duration met last
    bool S = false;
    int derniere = 0;
    etape(proc, [&] { derniere = g.DataRowCnt(); });
    if (nature == 0)
        PreparerImagesSquelette();

    for (int r = 1; r <= derniere; ++r) {
        bool G = false;
        etape(proc, [&] {
            g.setRow(r);
            G = g.GetText(col::TexteComblage, r) == QLatin1String("O");
        });
        QString genre;
        etape(proc, [&] { genre = g.GetText(col::NatureDuree, r); });
        const bool compte = genre == QLatin1String("U") || genre == QLatin1String("D") ||
                            genre == QLatin1String("T") || genre == QLatin1String("F");
        if (compte)
            etape(proc, [&] {
                g.SetText(col::Timing, r, texteTempsGrille(R));
                g.SetText(col::CumulTiming, r, QString::number(R));
            });
        // Where in the hour the line starts, on a linear clock.
        if (nature == 0)
            etape(proc, [&] {
                if (g.GetText(col::DureeEstimee, r) == QLatin1String("O")) {
                    ChargerSqueletteLigne_00_AfficherIcone(r, NoSheet, 19);
                    g.setSheet(NoSheet);
                } else if (g.GetText(col::IconeTiming, r) == QLatin1String("O")) {
                    const int16_t n = ChargerSqueletteResume_99_DetermineNoIconeTiming(R);
                    g.setCol(col::Icone);
                    g.setRow(r);
                    g.setTypePictPicture(vl::mainwindow::Frm_MainBis::instance().ImageListTiming.Picture(n));
                }
            });
        if (genre == QLatin1String("D")) {
            etape(proc, [&] {
                float c = reel(g.GetText(col::Coeff, r));
                if (c == 0)
                    c = 1;
                const int32_t d = entier32(g.GetText(col::DureeSecondes, r));
                R = enLong(vl::core::vbRound(double(c) * double(d) + double(R)));
                E = R;
            });
        } else if (genre == QLatin1String("T")) {
            etape(proc, [&] {
                int32_t heure = 0;
                if (S) {
                    G = false;
                    heure = O;
                } else {
                    heure = entier32(g.GetText(col::TimingSecondes, r));
                }
                R = heure;
                g.SetText(col::Timing, r, texteTempsGrille(R));
            });
        }
        // How far the lines before end from the row's time of the hour.
        if (G)
            etape(proc, [&] {
                const int64_t ecart = int64_t(E) - R;
                QString texte;
                if (ecart > 0)
                    texte = texteTempsGrille(enLong(ecart)) + u'+';
                else if (ecart < 0)
                    texte = texteTempsGrille(enLong(-ecart)) + u'-';
                else
                    texte = texteTempsGrille(0);
                g.SetText(col::Duree, r, texte);
            });
        etape(proc, [&] {
            if (g.GetText(col::TypeLigne, r) == QLatin1String("Evt") &&
                g.GetText(col::SousType, r) == QLatin1String("OpD")) {
                O = enLong(int64_t(entier32(g.GetText(col::CumulTiming, r))) +
                           entier32(g.GetText(col::DureeUtile, r)));
                S = true;
            }
        });
    }

    // The clock's duration, without the optimisations.
    etape(proc, [&] {
        const QString duree = texteTempsGrille(E).remove(u' ');
        vl::ui::Label& label = LabelDureeHorloge(NoSheet - 1);
        switch (nature) {
        case 0:
            label.setCaption(QStringLiteral("Durée de l'horloge (hors optimisation): ") + duree);
            break;
        case 3:
            label.setCaption(QStringLiteral("Durée de l'horloge: ") + duree);
            break;
        case 1:
        case 2:
            label.setCaption(QString());
            return;
        default:
            return;
        }
        if (derniere > 0)
            g.SetText(col::CumulTiming, derniere, QString::number(E));
    });
}

} // namespace vl::skeleton
