#include "core/FrmSelectBase.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/reset/ResetRegistry.h"

#include <QSignalBlocker>
#include <utility>

namespace vl::core {

namespace {
FrmSelectBase*& instanceFrmSelectBase()
{
    static FrmSelectBase* form = nullptr;
    return form;
}

// A new run starts without the window: the next use makes it as designed.
const vl::reset::Registration kResetFrmSelectBase("FrmSelectBase", vl::reset::Stage::Windows, [] {
    delete std::exchange(instanceFrmSelectBase(), nullptr);
});
} // namespace

FrmSelectBase& FrmSelectBase::instance()
{
    FrmSelectBase*& form = instanceFrmSelectBase();
    if (!form)
        form = new FrmSelectBase();
    return *form;
}

FrmSelectBase::FrmSelectBase() : vl::ui::Form(QStringLiteral("FrmSelectBase"))
{
    setCaption(QStringLiteral("Choix de la base"));
    const double echelle = PbFEchelleEcran > 0 ? PbFEchelleEcran : 1.0;
    Move(0, 0, 4800 / echelle, 2400 / echelle);
    labelTitre_ = std::make_unique<vl::ui::Label>(*this, QStringLiteral("Label1"),
                                                  QStringLiteral("Sélectionnez la base"));
    labelTitre_->Move(240, 120, 4200, 300);
    labelBase_ = std::make_unique<vl::ui::Label>(*this, QStringLiteral("Label2"), QStringLiteral("Base:"));
    labelBase_->Move(240, 600, 700, 300);
    combo_ = new QComboBox(containerWidget());
    combo_->setObjectName(QStringLiteral("ComboBase"));
    combo_->setGeometry(66, 38, 230, 24);
    QObject::connect(combo_, qOverload<int>(&QComboBox::activated), combo_, [this](int i) {
        ComboBase.setListIndex(i);
        ComboBase_Click();
    });
    valider_ = std::make_unique<vl::ui::CommandButton>(*this, QStringLiteral("CommandFermer"),
                                                       QStringLiteral("Valider"));
    valider_->setIndex(0);
    valider_->Move(1200, 1320, 1500, 420);
    valider_->Click = [this] { CommandFermer_Click(0); };
    quitter_ = std::make_unique<vl::ui::CommandButton>(*this, QStringLiteral("CommandFermer"),
                                                       QStringLiteral("Quitter"));
    quitter_->setIndex(1);
    quitter_->Move(2880, 1320, 1500, 420);
    quitter_->Click = [this] { CommandFermer_Click(1); };
}

void FrmSelectBase::Form_Load()
{
    choixFait_ = false;
}

void FrmSelectBase::vider()
{
    ComboBase.Clear();
    rafraichir();
}

void FrmSelectBase::ajouterBase(const QString& lib, int16_t noBase)
{
    ComboBase.AddItem(lib);
    ComboBase.setItemData(ComboBase.NewIndex(), noBase);
    rafraichir();
}

void FrmSelectBase::selectionner(int index)
{
    try {
        if (index >= ComboBase.ListCount())
            index = ComboBase.ListCount() - 1;
        ComboBase.setListIndex(index);
        rafraichir();
        ComboBase_Click();
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSelectBase:ComboBase_Click"));
    }
}

void FrmSelectBase::rafraichir()
{
    if (!combo_)
        return;
    const QSignalBlocker bloque(combo_);
    combo_->clear();
    for (int i = 0; i < ComboBase.ListCount(); ++i)
        combo_->addItem(ComboBase.List(i));
    combo_->setCurrentIndex(ComboBase.ListIndex());
}

void FrmSelectBase::ComboBase_Click()
{
    try {
        const int i = ComboBase.ListIndex();
        if (i < 0)
            return;
        const int16_t n = static_cast<int16_t>(ComboBase.ItemData(i));
        if (n < 0 || n >= kNbBasesMax)
            return;
        PbTBase[static_cast<size_t>(n)].Lib = LectureIni(
            DetermineFichierSysteme(n), QStringLiteral("Base_%1").arg(n + 1, 2, 10, QLatin1Char('0')),
            QStringLiteral("Lib"), QStringLiteral("Base %1").arg(n + 1));
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSelectBase:ComboBase_Click"));
    }
}

void FrmSelectBase::CommandFermer_Click(int index)
{
    try {
        if (index == 0) {
            const int i = ComboBase.ListIndex();
            PbINoBase = i < 0 ? int16_t(-1) : static_cast<int16_t>(ComboBase.ItemData(i));
        } else {
            PbINoBase = -1;
        }
        choixFait_ = true;
        setModalResult(index == 0 ? 1 : 2);
        Unload();
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSelectBase:CommandFermer_Click"));
    }
}

void FrmSelectBase::Form_QueryUnload(bool& /*Cancel*/, int UnloadMode)
{
    // Closing the window with its control box refuses the choice.
    if (UnloadMode == vl::ui::vbFormControlMenu && !choixFait_)
        PbINoBase = -1;
}

} // namespace vl::core
