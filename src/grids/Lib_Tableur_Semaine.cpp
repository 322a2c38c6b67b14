// The week planning: one grid per kind (clocks, strategies, time slots, optimisation), one
// sheet per day type, a column per weekday and a row per hour; the code grids behind them,
// filled from the database, and the clock tree beside the clock week.
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "grids/TableurOutils.h"
#include "core/forms/Frm_Main.h"
#include "settings/Lib_Settings.h"
#include "platform/ui/DataList.h"

#include <QFont>
#include <cmath>
#include <optional>

namespace vl::grids {

using namespace outils;

namespace {

constexpr int16_t kFichierCodes = 21;
constexpr Color kGris = RGB(128, 128, 128);
constexpr Color kRouge = RGB(255, 0, 0);
constexpr Color kNoir = 0;

const char* const kJours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};

QString heure(int h)
{
    return vl::core::N2S(h, 2, 0, QStringLiteral("0")) + QLatin1Char('H');
}

// The look of the week trees, from the look window's tree settings.
void lookArbre(vl::ui::TreeView& arbre)
{
    const ReglagesLook& look = reglagesLook();
    arbre.Clear();
    arbre.setForeColor(int32_t(look.ColorPickerTexte15));
    arbre.setBackColor(int32_t(look.ColorPickerFond15));
    QFont f(look.ComboLookDivers2);
    f.setPointSizeF(std::max(1.0, look.TexteTaillePolice2.trimmed().toDouble()));
    f.setBold(false);
    arbre.setFont(f);
}

// The number a data field begins with: 0 when it holds none, nothing when it is beyond the
// 32-bit range (the colour it would set then keeps its value).
std::optional<Color> nombreEnTete(const QString& champ)
{
    const QString t = champ.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    int debut = i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i == debut)
        return Color(0);
    bool ok = false;
    const qlonglong v = t.left(i).toLongLong(&ok);
    if (!ok || v > INT32_MAX || v < INT32_MIN)
        return std::nullopt;
    return Color(int32_t(v));
}

// Reads one record of file 21 by its key 0 (kind + code); true when found.
bool lireCode(int16_t base, int16_t station, const QString& genre, const QString& code, const QString& proc,
              QString& cle)
{
    using namespace vl::core;
    cle = genre + code;
    PbIOP = 5;
    PbSCle = cle;
    PbINoCle = 0;
    PbINoFichier = kFichierCodes;
    BTRieve(base, 5, cle, 0, kFichierCodes, station, QStringLiteral("Lib_Tableur:") + proc);
    return PbIStatus == 0;
}

QString donnees()
{
    return vl::core::Current<21>().dataBlock().str();
}
// Character n (from 1) of the data part.
QChar car(const QString& d, int n)
{
    return n >= 1 && n <= d.size() ? d.at(n - 1) : QChar(u' ');
}

// Colours of a clock from its record in the buffer: background (grey for 0), text.
void couleursHorloge(const QString& d, Color& fond, Color& texte)
{
    if (auto f = nombreEnTete(d.mid(59, 10)))
        fond = *f == 0 ? kGris : *f;
    if (auto t = nombreEnTete(d.mid(74, 10)))
        texte = *t;
}

} // namespace

// ---- Layout -------------------------------------------------------------------------------

int32_t InitGeneralTableurMusique_05_Semaine_Couleur(int16_t Valeur)
{
    static constexpr int32_t kCouleurs[] = {0x8D8DDC, 0x238E6B, 0x61D8B1, 0xC7A071, 0x20A5DA,
                                            0xB48246, 0xF0FFF0, 0xFFF8F0, 0xD5EFFF};
    return Valeur >= 1 && Valeur <= 9 ? kCouleurs[Valeur - 1] : 0;
}

void InitGeneralTableurMusique_05_Semaine(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_05_Semaine");
    if (vl::core::PbBQuitter)
        return;
    Spread* pg = nullptr;
    etape(proc, [&] {
        pg = &Grilles::instance().fpSpreadMusique(NoTableur);
        pg->setSheet(Sheet);
        pg->setReDraw(false);
    });
    if (!pg)
        return;
    Spread& g = *pg;
    etape(proc, [&] { g.setSheetName(TexteMusTypeJournee(Sheet - 1)); });
    if (oui(Init)) {
        etape(proc, [&] {
            g.setMaxCols(7);
            g.setMaxRows(24);
            g.setOperationMode(vl::spread::OperationMode::Normal);
        });
        etape(proc, [&] {
            for (int h = 0; h < 24; ++h)
                g.SetText(0, h + 1, heure(h));
            for (int d = 1; d <= 7; ++d)
                entete(g, d, QString::fromUtf8(kJours[d - 1]));
        });
        etape(proc, [&] {
            // Cells are filled by dropping items and by the database, never by typing.
            g.setCol(-1);
            g.setRow(-1);
            g.setLock(true);
        });
        if (NoTableur != 4)
            etape(proc, [&] {
                for (int d = 1; d <= 7; ++d) {
                    g.setCol(d);
                    g.setRow(-1);
                    g.setColMerge(vl::spread::MergeMode::Always);
                }
            });
        if (NoTableur >= 26 && NoTableur <= 28) {
            etape(proc, [&] {
                auto& arbre = Grilles::instance().TreeViewSemaine(NoTableur - 25);
                lookArbre(arbre);
                if (NoTableur == 26) {
                    for (int i = 0; i < NbTexteMusStrategie(); ++i)
                        arbre.Add({}, vl::ui::tvwLast, QStringLiteral("Str:%1").arg(i), TexteMusStrategie(i));
                } else if (NoTableur == 27) {
                    for (int i = 0; i < NbTexteMusTranche(); ++i)
                        arbre.Add({}, vl::ui::tvwLast, QStringLiteral("Tra:%1").arg(i), TexteMusTranche(i));
                } else {
                    arbre.Add({}, vl::ui::tvwLast, QStringLiteral("Opt:1"), QStringLiteral("Active"));
                    arbre.Add({}, vl::ui::tvwLast, QStringLiteral("Opt:0"), QStringLiteral("Non active"));
                }
            });
        }
    }
    if (oui(Fit)) {
        etape(proc, [&] {
            g.setColWidth(0, 4);
            const int w0 = LargeurTwips(g, 0);
            const double unite = LargeurLibre(g, w0) / 120.0;
            g.setRow(-1);
            for (int c = 1; c <= g.MaxCols(); ++c)
                g.setColWidth(c, unite / 7.0);
        });
        etape(proc, [&] {
            const int h0 = g.RowHeightToTwips(g.RowHeight(0));
            int32_t libre = int32_t(std::nearbyint(double(g.Height()) - 350.0 - h0));
            vl::core::CheckValiditeValeurMin(libre, 0, 0);
            const double unite = libre / 22.0;
            g.setCol(-1);
            for (int r = 1; r <= g.MaxRows(); ++r)
                g.setRowHeight(r, unite / 24.0);
        });
    }
    etape(proc, [&] { g.setReDraw(true); });
}

// ---- Code grids -------------------------------------------------------------------------------

void InitGeneralTableurMusique_05_Semaine_Code(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                               int16_t Genre)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_05_Semaine_Code");
    if (vl::core::PbBQuitter)
        return;
    Grilles& G = Grilles::instance();
    Spread* pc = nullptr;
    Spread* pv = nullptr;
    etape(proc, [&] {
        pc = &G.fpSpreadMusSemaineCode(Genre);
        pv = &G.fpSpreadMusique(NoTableur);
        pc->setReDraw(false);
        pc->setSheetCount(16);
    });
    if (!pc || !pv)
        return;
    Spread& code = *pc;
    Spread& vue = *pv;
    const QString id = QStringLiteral("Lib_Tableur:") + proc;

    // One hour of one weekday: the raw value behind, the name and colours on view.
    auto ecrire = [&](int d, int h, const QString& valeur, const QString& texte, Color fond,
                      std::optional<Color> encre) {
        etape(proc, [&] {
            code.SetText(d, h + 1, valeur);
            vue.SetText(d, h + 1, texte);
            vue.setCol(d);
            vue.setRow(h + 1);
            vue.setBackColor(fond);
            if (encre)
                vue.setForeColor(*encre);
        });
    };
    auto signaler = [&](const QString& cle) {
        etape(proc, [&] { vl::core::ErreurBTrieve(NoBase, kFichierCodes, cle, id, false, false); });
    };

    for (int t = 1; t <= code.SheetCount(); ++t) {
        etape(proc, [&] {
            code.setSheet(t);
            code.setMaxCols(7);
            code.setMaxRows(24);
            vue.setSheet(t);
            // A reload of the clocks for another station leaves no clock of the previous one
            // in the hours it does not write. The other kinds write every hour they can read,
            // and keep a sheet whose record cannot be read as it was.
            if (Genre == 0) {
                code.ClearRange(1, 1, 7, 24, true);
                vue.ClearRange(1, 1, 7, 24, true);
            }
        });
        const QString cleJour = vl::core::TypeDeJourneeCle(int16_t(t));
        if (Genre == 0 || Genre == 1) {
            for (int d = 1; d <= 7; ++d) {
                QString cle;
                bool trouve = false;
                etape(proc, [&] {
                    trouve = lireCode(NoBase, NoStation, QStringLiteral("SEMAI"),
                                      cleJour + vl::core::N2S(d, 1, 0, QStringLiteral("0")) +
                                          QStringLiteral("   "),
                                      proc, cle);
                });
                const int16_t statut = vl::core::PbIStatus;
                if (Genre == 0) {
                    if (!trouve)
                        continue;
                    const QString semai = donnees();
                    QString courante, derniere;
                    int debut = -1, debutAffiche = -1;
                    for (int h = 0; h < 24; ++h) {
                        for (int q = 1; q <= 4; ++q) {
                            const QString slot = semai.mid(20 * h + 5 * q - 5, 5);
                            if (slot == QStringLiteral("     ")) {
                                courante.clear();
                            } else if (slot == QStringLiteral("*****")) {
                                courante = derniere;
                            } else {
                                courante = slot;
                                derniere = slot;
                                debut = h * 4 + q;
                            }
                            if (q == 1 && debut != debutAffiche) {
                                Color fond = kRouge, encre = kNoir;
                                QString texte;
                                if (!courante.trimmed().isEmpty()) {
                                    QString cleH;
                                    bool horloge = false;
                                    etape(proc, [&] {
                                        horloge = lireCode(NoBase, NoStation, QStringLiteral("HORLO"),
                                                           courante, proc, cleH);
                                    });
                                    if (horloge) {
                                        couleursHorloge(donnees(), fond, encre);
                                        texte = vl::core::Current<21>().label().trimmed();
                                    } else {
                                        texte = QStringLiteral("Horloge: ") + courante;
                                    }
                                }
                                ecrire(d, h, courante, texte, fond, encre);
                                debutAffiche = debut;
                            }
                        }
                    }
                } else if (trouve || statut == 4) {
                    const QString semai = trouve ? donnees() : QString();
                    for (int h = 0; h < 24; ++h) {
                        QChar c = trouve ? car(semai, 481 + 4 * h) : QChar(u'1');
                        if (c < u'1' || c > u'9')
                            c = u'1';
                        const int v = c.digitValue();
                        QString nom;
                        etape(proc, [&] { nom = TexteMusStrategie(v - 1); });
                        ecrire(d, h, QString(c), nom,
                               Color(InitGeneralTableurMusique_05_Semaine_Couleur(int16_t(v))), std::nullopt);
                    }
                } else {
                    signaler(cle);
                }
            }
            if (Genre == 0)
                etape(proc, [&] {
                    auto& onglets = vl::mainwindow::Frm_Main::instance().SftTabsMusique;
                    const QString marque = QString::number(NoStation);
                    if (onglets.TabTag(4) != marque) {
                        onglets.setTabTag(4, marque);
                        RefreshHorlogesSemaine(NoBase, NoStation, QString());
                    }
                });
        } else if (Genre == 2 || Genre == 3) {
            QString cle;
            bool trouve = false;
            etape(proc, [&] {
                trouve = lireCode(NoBase, NoStation,
                                  Genre == 2 ? QStringLiteral("TRANC") : QStringLiteral("OPTIM"),
                                  cleJour + QStringLiteral("1   "), proc, cle);
            });
            const int16_t statut = vl::core::PbIStatus;
            if (!trouve && statut != 4) {
                signaler(cle);
                continue;
            }
            const QString d168 = trouve ? donnees() : QString();
            for (int h = 0; h < 24; ++h)
                for (int d = 1; d <= 7; ++d) {
                    const QChar c = trouve ? car(d168, 7 * h + d) : QChar();
                    if (Genre == 2) {
                        const int v =
                            (trouve && c.digitValue() >= 1 && c.digitValue() <= 9) ? c.digitValue() : 1;
                        QString nom;
                        etape(proc, [&] { nom = TexteMusTranche(v - 1); });
                        ecrire(d, h, QString::number(v), nom,
                               Color(InitGeneralTableurMusique_05_Semaine_Couleur(int16_t(v))), std::nullopt);
                    } else {
                        const bool actif = !(trouve && c == u'N');
                        ecrire(d, h, actif ? QStringLiteral("O") : QStringLiteral("N"),
                               actif ? QStringLiteral("Active") : QStringLiteral("Non active"),
                               Color(InitGeneralTableurMusique_05_Semaine_Couleur(actif ? 2 : 1)),
                               std::nullopt);
                    }
                }
        }
    }
    etape(proc, [&] { code.setReDraw(true); });
}

// ---- Clock tree -------------------------------------------------------------------------------

void RefreshHorlogesSemaine(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    using namespace vl::core;
    const QString proc = QStringLiteral("RefreshHorlogesSemaine");
    const QString id = QStringLiteral("Lib_Tableur:") + proc;
    if (PbBQuitter)
        return;
    // Clocks by group, then label, then code.
    vl::ui::DataList triee(QStringLiteral("ListeTriee"), true);

    etape(proc, [&] {
        KeyRangeWalk parcours(NoBase, NoStation, kFichierCodes, 1, id);
        parcours.setPrefixe(QStringLiteral("HORLO"), 15);
        parcours.parcourir([&](const QString&) {
            RecordCode& r = Current<21>();
            const QString d = r.dataBlock().str();
            if (car(d, 1) != u'L' || car(d, 7) == u'N' || car(d, 84 + NoStation) == u'N')
                return true;
            const int16_t groupe = vl::settings::DetermineNoGroupe(QString(car(d, 71)), QString(car(d, 74)));
            triee.AddItem(N2S(groupe, 2, 0, QStringLiteral("0")) + r.label().str() + r.code().str());
            return true;
        });
    });

    etape(proc, [&] {
        auto& arbre = Grilles::instance().TreeViewSemaine(0);
        lookArbre(arbre);
        for (int i = 0; i < NbTexteMusGroupeHorloge(); ++i)
            arbre.Add({}, vl::ui::tvwLast, QStringLiteral("Gpe:") + N2S(i, 2, 0, QStringLiteral("0")),
                      TexteMusGroupeHorloge(i));
    });
    for (int i = 0; i < triee.ListCount(); ++i) {
        etape(proc, [&] {
            const QString item = triee.List(i);
            auto& arbre = Grilles::instance().TreeViewSemaine(0);
            arbre.Add(QStringLiteral("Gpe:") + item.left(2), vl::ui::tvwChild,
                      QStringLiteral("A") + item.mid(32, 5), item.mid(2, 30).trimmed());
        });
    }
    triee.Clear();

    if (Code.trimmed().isEmpty())
        return;
    etape(proc, [&] {
        Spread& code = Grilles::instance().fpSpreadMusSemaineCode(0);
        Spread& vue = Grilles::instance().fpSpreadMusique(4);
        for (int s = 1; s <= code.SheetCount(); ++s) {
            code.setSheet(s);
            for (int r = 1; r <= code.MaxRows(); ++r)
                for (int c = 1; c <= code.MaxCols(); ++c) {
                    if (code.GetText(c, r) != Code)
                        continue;
                    QString cle;
                    if (!lireCode(NoBase, NoStation, QStringLiteral("HORLO"), Code, proc, cle))
                        continue;
                    vue.setSheet(s);
                    vue.setCol(c);
                    vue.setRow(r);
                    Color fond = vue.BackColor(), encre = vue.ForeColor();
                    couleursHorloge(donnees(), fond, encre);
                    vue.SetText(c, r, Current<21>().label().trimmed());
                    vue.setBackColor(fond);
                    vue.setForeColor(encre);
                }
        }
    });
}

} // namespace vl::grids
