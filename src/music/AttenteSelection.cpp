#include "music/AttenteSelection.h"

#include "platform/reset/ResetRegistry.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace vl::music {

SelectionsState selectionsState;

namespace {

const vl::reset::Registration kReset("SelectionsState", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(selectionsState); });

// The nested loops now waiting, innermost last.
std::vector<QPointer<QEventLoop>>& boucles()
{
    static std::vector<QPointer<QEventLoop>> b;
    return b;
}

} // namespace

void AttendreFinSelection(const bool& Attente)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!Attente || !app || QCoreApplication::closingDown())
        return;
    QEventLoop boucle;
    bool quitte = false;
    const QMetaObject::Connection c = QObject::connect(app, &QCoreApplication::aboutToQuit, &boucle, [&] {
        quitte = true;
        boucle.quit();
    });
    boucles().emplace_back(&boucle);
    while (Attente && !quitte)
        boucle.exec();
    QObject::disconnect(c);
    auto& b = boucles();
    std::erase_if(b, [&](const QPointer<QEventLoop>& p) { return !p || p == &boucle; });
}

void SignalerFinSelection()
{
    for (const QPointer<QEventLoop>& b : boucles())
        if (b)
            b->quit();
}

QString CodesVoulus(const QString& CodesConcatenes, int32_t NbMaxCode, int Largeur)
{
    const int total = std::max<int32_t>(NbMaxCode, 0) * Largeur;
    const QString tous = CodesConcatenes.leftJustified(total, QLatin1Char(' '), true);
    const QString blanc = QString(Largeur, QLatin1Char(' ')) + QLatin1Char(',');
    QString voulus;
    for (int i = 0; i + Largeur <= tous.size(); i += Largeur) {
        const QString code = tous.mid(i, Largeur) + QLatin1Char(',');
        if (code.compare(blanc, Qt::CaseInsensitive) != 0)
            voulus += code;
    }
    return voulus;
}

void CocherCodesVoulus(vl::ui::ListBox& Liste, const vl::ui::DataList& Codes, QString Voulus)
{
    int cochees = Liste.SelCount();
    for (int i = 0; i < Liste.ListCount() && cochees > 0; ++i)
        if (Liste.Selected(i)) {
            Liste.setSelected(i, false);
            --cochees;
        }
    for (int i = 0; i < Liste.ListCount() && i < Codes.ListCount() && !Voulus.isEmpty(); ++i) {
        const QString code = Codes.List(i);
        if (!Voulus.contains(code, Qt::CaseInsensitive))
            continue;
        Liste.setSelected(i, true);
        Voulus.replace(code + QLatin1Char(','), QString());
    }
}

void MontrerEtAttendre(vl::ui::Form& Picker, bool& Attente, vl::ui::Form* Proprietaire)
{
    Attente = true;
    Picker.Show(vl::ui::vbModeless, Proprietaire);
    AttendreFinSelection(Attente);
}

} // namespace vl::music
