// Broadcast histories. The history file (47) is written by the on-air side: one record per
// sound code with up to 672 packed stamps of six characters (each character's code minus
// 32 gives year - 2000, month, day, hour, minute, second).
#include "music/Lib_Library_Historique.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "grids/ReglagesTableur.h"
#include "platform/clock/Clock.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup.h"

#include <QSet>
#include <array>
#include <cstdlib>

namespace vl::music {

HistoriqueState historiqueState;

namespace {

using namespace vl::core;
using vl::spread::Spread;

const Module kLibrary{"Lib_Library"};
const Identity kVersions = kLibrary("InitGeneralVersionSons");
const Identity kHisto = kLibrary("AfficherHistorique");

constexpr int16_t kFichierCles = 29;
constexpr int16_t kFichierRenseignements = 32;
constexpr int16_t kFichierEvenements = 35;
constexpr int16_t kFichierHistorique = 47;
constexpr int kCasesVersion = 9;

const vl::reset::Registration kReset("Lib_Library_Historique", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(historiqueState); });

void trace(const QString& texte)
{
    TraceLog(-1, -1, -1, texte);
}

bool versionsGerees()
{
    return vl::grids::reglagesLook().CheckVersionSon0 == 1;
}

bool estMusique(const QString& code)
{
    const QString n = code.left(3);
    return n.size() == 3 && n >= QLatin1String("000") && n <= QLatin1String("999");
}

using vl::spread::Color;
constexpr Color kMarque = vl::grids::RGB(244, 202, 121);
constexpr Color kCompte = vl::grids::RGB(220, 141, 141);

} // namespace

// ---- Sound versions --------------------------------------------------------------------------

void InitGeneralVersionSons(int16_t NoBase, int16_t NoStation)
{
    if (!versionsGerees())
        return;
    vl::ui::DataList* liste = nullptr;
    guard(kVersions, [&] {
        liste = &vl::mainwindow::Frm_MainBis::instance().ListeVersionSonCodes(NoBase);
        liste->Clear();
        PbSCodesVersionSon.clear();
    });
    if (!liste)
        return;
    KeyRangeWalk modele(NoBase, NoStation, kFichierRenseignements, 0, kVersions.text());
    modele.setBornes(QStringLiteral("000") + QString(7, QChar(0)),
                     QStringLiteral("999") + QString(7, QChar(0xFF)));
    QString debut = modele.debut();
    // A deleted record moves the position: the walk then takes up at its key.
    for (int reprise = 0; reprise < 1000000; ++reprise) {
        bool supprime = false;
        KeyRangeWalk parcours(NoBase, NoStation, kFichierRenseignements, 0, kVersions.text());
        parcours.setBornes(debut, modele.fin());
        parcours.parcourir([&](const QString& cleLue) {
            RecordRenseignement& r = Current<kFichierRenseignements>();
            if (r.text().trimmed().isEmpty()) {
                QString cle = cleLue;
                if (AppelBase(NoBase, NoStation, kFichierRenseignements, 4, 0, cle, kVersions.text()) != 0) {
                    ErreurBTrieve(NoBase, kFichierRenseignements, cle, kVersions.text(), false, false);
                    return true;
                }
                debut = cleLue;
                supprime = true;
                return false;
            }
            if (r.kind() != QLatin1String("05"))
                return true;
            guard(kVersions, [&] {
                const QString maitre = r.owner();
                QString ligne = maitre + u',';
                PbSCodesVersionSon += maitre + u',';
                bool corrige = false;
                QString texte = r.text();
                for (int i = 0; i < kCasesVersion; ++i) {
                    const QString v = texte.mid(8 * i, 8);
                    if (v.trimmed().isEmpty())
                        continue;
                    if (v == maitre) {
                        texte.replace(8 * i, 8, QString(8, u' '));
                        corrige = true;
                        continue;
                    }
                    ligne += v + u',';
                    PbSCodesVersionSon += v + u',';
                }
                if (corrige) {
                    r.text() = texte;
                    QString cle = cleLue;
                    if (AppelBase(NoBase, NoStation, kFichierRenseignements, 3, 0, cle, kVersions.text()) !=
                        0)
                        ErreurBTrieve(NoBase, kFichierRenseignements, cle, kVersions.text(), false, false);
                }
                liste->AddItem(ligne);
                trace(QStringLiteral("Version: ") + ligne);
            });
            return true;
        });
        if (!supprime)
            break;
    }
    trace(QStringLiteral("========"));
    trace(QStringLiteral("Version: ") + PbSCodesVersionSon);
    trace(QStringLiteral("========"));
}

// ---- Histories -------------------------------------------------------------------------------

namespace {

// One fill of a history grid.
class Remplissage {
public:
    Remplissage(Spread& g, const QDate& fin) : g_(g), fin_(fin) {}

    Color couleurJour(int ligne) const
    {
        const int jour = fin_.addDays(-(ligne - 1)).dayOfWeek();
        const auto& look = vl::grids::reglagesLook();
        return jour >= 6 ? look.ColorPickerFond20 : look.ColorPickerFond21;
    }

    void preparer()
    {
        for (int i = 1; i <= g_.MaxRows(); ++i) {
            const QDate d = fin_.addDays(-(i - 1));
            const QDateTime dt(d, QTime(0, 0));
            g_.SetText(vl::spread::SpreadHeader, i,
                       Date2StringEx(dt, QStringLiteral("ddd")).left(1).toUpper());
            g_.SetText(vl::spread::SpreadHeader + 1, i, Date2StringEx(dt, QStringLiteral("dd/MM")));
            g_.setCol(-1);
            g_.setRow(i);
            g_.setBackColor(couleurJour(i));
        }
    }

    // Counts one broadcast at t of a record of count letter Lettre for the code Code.
    void compter(const QDateTime& t, const QString& Lettre, const QString& Code)
    {
        const int64_t r = t.date().daysTo(fin_);
        if (r < 0 || r > g_.MaxRows() - 1)
            return;
        const int ligne = static_cast<int>(r) + 1;
        const int heure = t.time().hour();
        const int col = heure + 1;
        int v = 1;
        if (Lettre == QLatin1String("M"))
            v = t.time().minute() + t.time().second();
        else if (Lettre == QLatin1String("S"))
            v = t.time().second();
        const int ancien = vbValLong(g_.GetText(col, ligne));
        if (estMusique(Code)) {
            v = std::min(v, 1);
            if (v > 0 && !g_.GetText(col, ligne).isEmpty())
                g_.SetText(col, ligne, QString());
        }
        const int nouveau = v + vbValLong(g_.GetText(col, ligne));
        g_.SetText(col, ligne, nouveau == 0 ? QString() : QString::number(nouveau));
        g_.setCol(col);
        g_.setRow(ligne);
        g_.setBackColor(nouveau != 0 ? kCompte : couleurJour(ligne));
        if (nouveau == 1) {
            const int minute = t.time().minute();
            g_.setTypeHAlign(minute <= 20   ? vl::spread::HAlign::Left
                             : minute <= 40 ? vl::spread::HAlign::Center
                                            : vl::spread::HAlign::Right);
        } else {
            g_.setTypeHAlign(vl::spread::HAlign::Center);
        }
        totauxLignes_[size_t(ligne)] += nouveau - ancien;
        totauxHeures_[size_t(heure)] += nouveau - ancien;
        total_ += nouveau - ancien;
    }

    void totaux(bool masquerVides)
    {
        const int derniere = g_.MaxCols();
        for (int h = 0; h < 24; ++h)
            g_.SetText(h + 1, vl::spread::SpreadHeader + 1,
                       totauxHeures_[size_t(h)] < 1 ? QString() : QString::number(totauxHeures_[size_t(h)]));
        g_.SetText(derniere, vl::spread::SpreadHeader + 1, QString::number(total_));
        for (int i = 1; i <= g_.MaxRows(); ++i) {
            const int32_t t = i < int(totauxLignes_.size()) ? totauxLignes_[size_t(i)] : 0;
            g_.setRow(i);
            if (t < 1) {
                g_.SetText(derniere, i, QString());
                if (masquerVides)
                    g_.setRowHidden(true);
            } else {
                g_.SetText(derniere, i, QString::number(t));
                g_.setRowHidden(false);
            }
        }
    }

    void dimensionner() { totauxLignes_.assign(size_t(std::max(0, g_.MaxRows()) + 1), 0); }

private:
    Spread& g_;
    QDate fin_;
    std::vector<int32_t> totauxLignes_;
    std::array<int32_t, 24> totauxHeures_{};
    int32_t total_ = 0;
};

// The versions of code C from the base's version lists, into the codes to count.
void ajouterVersions(int16_t NoBase, const QString& C, vl::ui::DataList& codes, QSet<QString>& vus)
{
    vl::ui::DataList& liste = vl::mainwindow::Frm_MainBis::instance().ListeVersionSonCodes(NoBase);
    for (int i = 0; i < liste.ListCount(); ++i) {
        const QString& ligne = liste.List(i);
        if (!ligne.contains(C))
            continue;
        for (int p = 0; p <= 81; p += 9) {
            const QString v = ligne.mid(p, 8);
            if (v.trimmed().isEmpty() || v == C)
                continue;
            if (!vus.contains(v.toUpper())) {
                vus.insert(v.toUpper());
                codes.AddItem(v);
            }
        }
        return;
    }
}

} // namespace

void AfficherHistorique(int16_t NoBase, int16_t NoStation, int16_t NoSheet, int16_t TypeHisto,
                        const QString& IdHisto, const QString& LibHisto, QDateTime DateRepere,
                        int16_t HeureRepere)
{
    if (PbBFermetureEnCours)
        return;
    if (!DateRepere.isValid() || DateRepere.date().year() == 1899)
        DateRepere = vl::clock::Now();
    QDate fin = vl::clock::Now().date().addDays(2);
    guard(kHisto, [&] {
        QString cle(19, QChar(0xFF));
        if (AppelBase(NoBase, NoStation, kFichierEvenements, 11, 0, cle, kHisto.text()) != 0)
            return;
        const QDateTime d = S2D(Current<kFichierEvenements>().date());
        if (d.isValid() && d.date() > fin)
            fin = d.date();
    });
    Spread* pg = nullptr;
    guard(kHisto, [&] { pg = &vl::grids::Grilles::instance().fpSpreadMusMorceauHistorique(TypeHisto); });
    if (!pg)
        return;
    Spread& g = *pg;
    guard(kHisto, [&] {
        if (NoSheet > g.SheetCount() && g.SheetCount() + NoSheet <= 1)
            g.setSheetCount(NoSheet);
    });
    Remplissage remplir(g, fin);
    QString nom = LibHisto;
    if (g.SheetCount() >= NoSheet) {
        guard(kHisto, [&] {
            g.setSheet(NoSheet);
            if (nom.isEmpty())
                nom = (TypeHisto == 0 ? QStringLiteral("Morceau: ") : QStringLiteral("Artiste: ")) + IdHisto;
            g.setSheetName(nom);
            g.setReDraw(false);
        });
        guard(kHisto, [&] { remplir.preparer(); });
        if (!IdHisto.trimmed().isEmpty())
            guard(kHisto, [&] {
                g.setSheetName(nom);
                g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
            });
        guard(kHisto, [&] {
            if (HeureRepere < 0 || HeureRepere > 23)
                return;
            const int64_t r = DateRepere.date().daysTo(fin);
            if (r < 0 || r > g.MaxRows() - 1)
                return;
            g.setCol(HeureRepere + 1);
            g.setRow(static_cast<int>(r) + 1);
            g.setBackColor(kMarque);
        });
        guard(kHisto, [&] { g.setReDraw(true); });
    }
    if (IdHisto.trimmed().isEmpty())
        return;
    auto& principale = vl::mainwindow::Frm_Main::instance();
    guard(kHisto, [&] { SablierOn(principale); });
    if (g.SheetCount() >= NoSheet) {
        guard(kHisto, [&] {
            g.setReDraw(false);
            remplir.dimensionner();
        });
        if (TypeHisto == 0 || TypeHisto == 1) {
            vl::ui::DataList& codes = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
            QSet<QString> vus;
            guard(kHisto, [&] { codes.Clear(); });
            if (TypeHisto == 0) {
                guard(kHisto, [&] {
                    codes.AddItem(IdHisto);
                    vus.insert(IdHisto.toUpper());
                    if (!versionsGerees())
                        return;
                    if (PbSCodesVersionSon.isEmpty())
                        InitGeneralVersionSons(NoBase, NoStation);
                    if (PbSCodesVersionSon.contains(IdHisto.left(8)))
                        ajouterVersions(NoBase, IdHisto.left(8), codes, vus);
                });
            } else {
                guard(kHisto, [&] {
                    KeyRangeWalk parcours(NoBase, NoStation, kFichierCles, 1, kHisto.text());
                    parcours.setPrefixe(QStringLiteral("ARTIS") + IdHisto.leftJustified(5, u' ', true), 30);
                    parcours.parcourir([&](const QString&) {
                        const QString code = Current<kFichierCles>().songCode();
                        if (!estMusique(code) || vus.contains(code.toUpper()))
                            return true;
                        vus.insert(code.toUpper());
                        codes.AddItem(code);
                        if (PbSCodesVersionSon.contains(code))
                            ajouterVersions(NoBase, code, codes, vus);
                        return true;
                    });
                });
            }
            QDateTime precedent = DateZero();
            for (int i = 0; i < codes.ListCount(); ++i) {
                guard(kHisto, [&] {
                    const QString code = codes.List(i);
                    QString cle = QStringLiteral("M") + code.leftJustified(10, u' ', true);
                    const int16_t st =
                        AppelBase(NoBase, NoStation, kFichierHistorique, 5, 0, cle, kHisto.text());
                    if (st == 4)
                        return;
                    if (st != 0) {
                        ErreurBTrieve(NoBase, kFichierHistorique, cle, kHisto.text(), false, false);
                        return;
                    }
                    const RecordHistoDiffusion h = Current<kFichierHistorique>();
                    const QString lettre = h.displayFlag();
                    const QString bloc = h.history();
                    const QString code10 = h.code();
                    for (int m = 0; m < h.stampCount(); ++m) {
                        bool invalide = false;
                        const QString tampon = bloc.mid(6 * m, 6);
                        QDateTime t = ConvertHisto2Date(tampon, invalide);
                        const bool proche = std::llabs(precedent.secsTo(t)) < 900;
                        precedent = t;
                        if (invalide || proche)
                            continue;
                        remplir.compter(t, lettre, code10);
                    }
                });
            }
        }
        guard(kHisto, [&] {
            auto& comportement = vl::settings::FrmSetup::instance().CheckComportement;
            remplir.totaux(comportement && (*comportement)(2).Value() == 1);
            g.setReDraw(true);
        });
    }
    guard(kHisto, [&] { SablierOff(principale); });
}

QDateTime DateAffichee2Date(const QString& DateAffichee, const QDateTime& DateDefaut)
{
    return guard(
        kLibrary("DateAffichee2Date"),
        [&] {
            const QString t = DateAffichee.trimmed();
            const QLocale locale = LocaleNoms();
            const QStringList formats = {
                locale.dateTimeFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::ShortFormat),
                QStringLiteral("dd/MM/yyyy HH:mm:ss"),       QStringLiteral("dd/MM/yyyy"),
                QStringLiteral("yyyy-MM-dd HH:mm:ss"),       QStringLiteral("yyyy-MM-dd")};
            for (const QString& f : formats) {
                const QDateTime d = locale.toDateTime(t, f);
                if (d.isValid())
                    return d;
            }
            return DateDefaut;
        },
        DateDefaut);
}

} // namespace vl::music
