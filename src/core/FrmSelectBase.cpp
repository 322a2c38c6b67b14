#include "core/FrmSelectBase.h"

#include "core/Globals.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Screen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <utility>

namespace vl::core {

namespace {

const Module kFrm{"FrmSelectBase"};

FrmSelectBase*& instanceFrmSelectBase()
{
    static FrmSelectBase* form = nullptr;
    return form;
}

// A new run starts without the window: the next use makes it as designed.
const vl::reset::Registration kResetFrmSelectBase("FrmSelectBase", vl::reset::Stage::Windows, [] {
    delete std::exchange(instanceFrmSelectBase(), nullptr);
});

// The design in twips: the window, then the place of each control.
constexpr double kHauteur = 5895;
constexpr double kLargeur = 7560;
constexpr int32_t kClair = 0xFFFFFF;

// The window's picture: a deep blue fading to night, with a lighter band under the title.
QPixmap fond(int w, int h)
{
    QPixmap p(std::max(w, 1), std::max(h, 1));
    QPainter painter(&p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(28, 58, 110));
    g.setColorAt(1, QColor(8, 16, 36));
    painter.fillRect(p.rect(), g);
    QLinearGradient bande(0, 0, w, 0);
    bande.setColorAt(0, QColor(255, 255, 255, 40));
    bande.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(0, h * 18 / 100, w, h / 60 + 1), bande);
    return p;
}

QFont police(const char* famille, double points)
{
    QFont f(QString::fromLatin1(famille));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace

FrmSelectBase& FrmSelectBase::instance()
{
    FrmSelectBase*& form = instanceFrmSelectBase();
    if (!form)
        form = new FrmSelectBase();
    return *form;
}

FrmSelectBase::FrmSelectBase()
    : vl::ui::Form(QStringLiteral("FrmSelectBase")), Label(*this, QStringLiteral("Label"), {0, 1, 2}),
      ComboBase(*this, QStringLiteral("ComboBase"), vl::ui::vbComboDropdownList),
      CommandFermer(*this, QStringLiteral("CommandFermer"), {0, 1})
{
    setCaption(QStringLiteral("Choix de la base"));
    // Borderless, over its owner, without a task-bar entry of its own.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setKeyPreview(true);
    Label(1).setCaption(QStringLiteral("Velmora"));
    Label(1).setFont(police("Arial", 24));
    Label(2).setCaption(QStringLiteral("Sélectionnez la base"));
    Label(2).setFont(police("Arial", 15.75));
    Label(0).setCaption(QStringLiteral("Base:"));
    Label(0).setFont(police("MS Sans Serif", 9.75));
    for (int i = 0; i < 3; ++i) {
        Label(i).setBackStyle(0);
        Label(i).setForeColor(kClair);
    }
    CommandFermer(0).setCaption(QStringLiteral("Valider"));
    CommandFermer(0).setDefault(true);
    CommandFermer(1).setCaption(QStringLiteral("Quitter"));
    CommandFermer.on(&vl::ui::Control::Click, [this](int i) { CommandFermer_Click(i); });
    ComboBase.Click = [this] { ComboBase_Click(); };
    disposer();
}

void FrmSelectBase::disposer()
{
    const double f = PbFEchelleEcran;
    const bool echelle = f != 1.0f && f != 0.0f;
    const auto d = [&](double twips) { return echelle ? twips / f : twips; };
    Label(0).Move(d(960), d(2160), 1215, 300);
    Label(1).Move(d(960), d(360), 6000, 615);
    Label(2).Move(d(960), d(1200), 6000, 450);
    ComboBase.Move(d(2220), d(2580), d(4335), 315);
    // The design's "Valider" is narrower than the width the scaled layout gives it.
    CommandFermer(0).Move(d(6300), d(5340), echelle ? d(1155) : 1095, 375);
    CommandFermer(1).Move(d(5040), d(5340), d(1155), 375);
    const double largeur = d(kLargeur);
    const double hauteur = d(kHauteur);
    Move((vl::ui::Screen::Width() - largeur) / 2, (vl::ui::Screen::Height() - hauteur) / 2, largeur, hauteur);
    QPalette p = palette();
    p.setBrush(QPalette::Window,
               QBrush(fond(vl::ui::Screen::toPixelsX(largeur), vl::ui::Screen::toPixelsY(hauteur))));
    setPalette(p);
    setAutoFillBackground(true);
}

void FrmSelectBase::Form_Load()
{
    choixFait_ = false;
    guard(kFrm("Form_Load"), [&] { LookFenetre(*this); });
    guard(kFrm("Form_Load"), [&] { disposer(); });
}

void FrmSelectBase::vider()
{
    ComboBase.Clear();
}

void FrmSelectBase::ajouterBase(const QString& lib, int16_t noBase)
{
    ComboBase.AddItem(lib);
    ComboBase.setItemData(ComboBase.NewIndex(), noBase);
}

void FrmSelectBase::selectionner(int index)
{
    guard(kFrm("ComboBase_Click"), [&] {
        if (index >= ComboBase.ListCount())
            index = ComboBase.ListCount() - 1;
        // Choosing the entry raises its click, as the user's choice does.
        ComboBase.setListIndex(index);
    });
}

void FrmSelectBase::ComboBase_Click()
{
    guard(kFrm("ComboBase_Click"), [&] {
        const int i = ComboBase.ListIndex();
        if (i < 0)
            return;
        const int16_t n = static_cast<int16_t>(ComboBase.ItemData(i));
        if (n < 0 || n >= kNbBasesMax)
            raiseVbError(vberr::SubscriptOutOfRange);
        const QString fichier = DetermineFichierSysteme(n);
        const QString section = QStringLiteral("Base_%1").arg(n + 1, 2, 10, QLatin1Char('0'));
        StructureBase& base = PbTBase[static_cast<size_t>(n)];
        base.Lib = LectureIni(fichier, section, QStringLiteral("Lib"), QStringLiteral("Base %1").arg(n + 1));
        base.NbStation = static_cast<int16_t>(
            vbValLong(LectureIni(fichier, section, QStringLiteral("NbStation"), QStringLiteral("1"))));
    });
}

void FrmSelectBase::CommandFermer_Click(int index)
{
    guard(kFrm("CommandFermer_Click"), [&] {
        if (index == 0) {
            const int i = ComboBase.ListIndex();
            PbINoBase = i < 0 ? int16_t(-1) : static_cast<int16_t>(ComboBase.ItemData(i));
        } else {
            PbINoBase = -1;
        }
        choixFait_ = true;
        setModalResult(index == 0 ? 1 : 2);
        Unload();
    });
}

void FrmSelectBase::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    if (KeyCode == vl::ui::vbKeyReturn) {
        KeyCode = 0;
        CommandFermer_Click(0);
    } else if (KeyCode == vl::ui::vbKeyEscape) {
        KeyCode = 0;
        CommandFermer_Click(1);
    }
}

void FrmSelectBase::Form_QueryUnload(bool& /*Cancel*/, int UnloadMode)
{
    // Closing the window from the system refuses the choice.
    if (UnloadMode == vl::ui::vbFormControlMenu && !choixFait_)
        PbINoBase = -1;
}

} // namespace vl::core
