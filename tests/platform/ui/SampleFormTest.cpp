#include "UiTestSupport.h"

#include "platform/interaction/Interaction.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/SftButton.h"
#include "platform/ui/SftTabs.h"
#include "platform/ui/Timer.h"

#include <QAbstractButton>
#include <QTabBar>
#include <cmath>

namespace vl::ui {
namespace {

using interaction::vbNo;
using interaction::vbQuestion;
using interaction::vbYes;
using interaction::vbYesNo;
using test::UiTest;

// A small window written the way the system's windows are: controls in twips, no
// layout manager, one layout pass run by the resize and tab-switch handlers, a
// question before closing from the close box.
class FrmEssai : public Form {
public:
    FrmEssai() : Form(QStringLiteral("FrmEssai")) {}

    SftTabs SftTabsMain{*this, QStringLiteral("SftTabsMain")};
    TextBox TextRecherche{*this, QStringLiteral("TextRecherche")};
    ControlArray<CommandButton> PushButtonMenu{*this, QStringLiteral("PushButtonMenu"), {0, 1, 2}};
    ComboBox ComboStation{*this, QStringLiteral("ComboStation"), vbComboDropdownList};
    Label LabelStation{SftTabsMain, QStringLiteral("LabelStation")};
    CheckBox CheckCartouchier{SftTabsMain, QStringLiteral("CheckCartouchier"), QStringLiteral("Cartouchier")};
    ListBox ListeIncidents{SftTabsMain, QStringLiteral("ListeIncidents")};
    SftButton SftButtonMagneto{SftTabsMain, QStringLiteral("SftButtonMagneto"), QStringLiteral("Rec"), true};
    Timer TimerFlash{*this, QStringLiteral("TimerFlash"), 500, false};

    QStringList log;
    int layouts = 0;

    void Form_Load() override
    {
        SftTabsMain.addTab(QStringLiteral("Musique"), QStringLiteral("Musique"));
        SftTabsMain.addTab(QStringLiteral("Publicité"), QStringLiteral("Publicite"));
        SftTabsMain.addTab(QStringLiteral("Incidents"), QStringLiteral("Incidents"));
        SftTabsMain.place(LabelStation, 0);
        SftTabsMain.place(CheckCartouchier, 0);
        SftTabsMain.place(SftButtonMagneto, 0);
        SftTabsMain.place(ListeIncidents, 2);
        SftTabsMain.setTop(900);
        SftTabsMain.Switched = [this] { SftTabsMain_Switched(); };
        ComboStation.Click = [this] { LabelStation.setCaption(ComboStation.Text()); };
        LabelStation.Change = [this] { log << "LabelStation_Change:" + LabelStation.Caption(); };
        CheckCartouchier.Click = [this] {
            log << QStringLiteral("Cartouchier:%1").arg(CheckCartouchier.Value());
        };
        TextRecherche.Change = [this] { log << "Recherche:" + TextRecherche.Text(); };
        SftButtonMagneto.Click = [this] {
            log << QStringLiteral("Magneto:%1").arg(SftButtonMagneto.Value());
        };
        TimerFlash.Tick = [this] {
            setCaption(Caption().startsWith(QLatin1String("Err: ")) ? QStringLiteral("Velmora")
                                                                    : QStringLiteral("Err: Velmora"));
        };
        for (const char* s : {"Station A", "Station B"})
            ComboStation.AddItem(QString::fromUtf8(s));
        SftTabsMain.setCurrent(0);
    }

    void Form_Resize() override
    {
        if (WindowState() == vbMinimized)
            return;
        SftTabsMain.setHeight(clamp(std::nearbyint(Height() - 780 - SftTabsMain.Top() + 30)));
        SftTabsMain.setLeft(0);
        SftTabsMain.setWidth(clamp(std::nearbyint(Width() - 150 - SftTabsMain.Left())));
        layout();
    }

    void Form_QueryUnload(bool& Cancel, int UnloadMode) override
    {
        if (UnloadMode != vbFormControlMenu)
            return;
        const int answer = interaction::current().msgBox(QStringLiteral("Voulez-vous quitter le programme ?"),
                                                         vbYesNo + vbQuestion, Caption());
        Cancel = answer != vbYes;
    }

    void Form_Unload(bool&) override { log << "Unload"; }

private:
    static double clamp(double v) { return v < 0 ? 0 : v; }

    void SftTabsMain_Switched()
    {
        layout();
        const QString tag = SftTabsMain.TabTag(SftTabsMain.Current());
        PushButtonMenu(0).setEnabled(tag != QLatin1String("Incidents"));
        PushButtonMenu(1).setEnabled(tag == QLatin1String("Musique"));
        if (tag == QLatin1String("Incidents"))
            TimerFlash.setEnabled(false);
    }

    void layout()
    {
        ++layouts;
        const double lLargeur = clamp(std::nearbyint(SftTabsMain.Width() - 120));
        const double lHauteur = clamp(std::nearbyint(SftTabsMain.Height() - 420));
        LabelStation.Move(60, 360, lLargeur, 300);
        ListeIncidents.Move(60, 360, lLargeur, lHauteur);
        // The right end of the button row.
        PushButtonMenu(2).setLeft(Width() - PushButtonMenu(2).Width() - 180);
    }
};

class SampleFormTest : public UiTest {};

TEST_F(SampleFormTest, TheSampleWindowLoadsLaysOutSwitchesRaisesEventsAsksAndUnloads)
{
    const auto formsBefore = Forms::Count();
    FrmEssai frm;
    frm.Move(0, 0, 20445, 12225);
    frm.PushButtonMenu(2).setWidth(495);
    frm.Show();
    QApplication::processEvents();
    ASSERT_TRUE(frm.IsLoaded());
    EXPECT_EQ(Forms::find(QStringLiteral("FrmEssai")), &frm);

    // Laid out by twips from the window's size, exactly.
    EXPECT_DOUBLE_EQ(frm.Width(), 20445);
    EXPECT_DOUBLE_EQ(frm.SftTabsMain.Width(), 20295);
    EXPECT_DOUBLE_EQ(frm.SftTabsMain.Height(), 12225 - 780 - 900 + 30);
    EXPECT_DOUBLE_EQ(frm.LabelStation.Width(), 20175);
    EXPECT_DOUBLE_EQ(frm.ListeIncidents.Height(), 10575 - 420);
    EXPECT_DOUBLE_EQ(frm.PushButtonMenu(2).Left(), 20445 - 495 - 180);
    EXPECT_EQ(frm.SftTabsMain.widget()->geometry(), QRect(0, 60, 1353, 705));

    // A window smaller than the margins gives empty controls, never an error.
    frm.setWidth(100);
    frm.setHeight(700);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(frm.SftTabsMain.Width(), 0);
    EXPECT_DOUBLE_EQ(frm.SftTabsMain.Height(), 0);
    EXPECT_DOUBLE_EQ(frm.LabelStation.Width(), 0);
    frm.Move(0, 0, 20445, 12225);
    QApplication::processEvents();

    // Tabs switched by code and by the user: the switch handler lays out and sets the buttons.
    EXPECT_TRUE(frm.LabelStation.widget()->isVisible());
    EXPECT_FALSE(frm.ListeIncidents.widget()->isVisible());
    const int layoutsBefore = frm.layouts;
    frm.SftTabsMain.setCurrent(2);
    EXPECT_GT(frm.layouts, layoutsBefore);
    EXPECT_FALSE(frm.PushButtonMenu(0).Enabled());
    EXPECT_TRUE(frm.ListeIncidents.widget()->isVisible());
    EXPECT_FALSE(frm.LabelStation.widget()->isVisible());
    frm.SftTabsMain.widget()->findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(frm.SftTabsMain.TabTag(frm.SftTabsMain.Current()), "Publicite");
    EXPECT_TRUE(frm.PushButtonMenu(0).Enabled());
    EXPECT_FALSE(frm.PushButtonMenu(1).Enabled());
    frm.SftTabsMain.setCurrent(0);

    // Values set by code raise the same events as the user's edits.
    frm.ComboStation.setListIndex(1);
    frm.CheckCartouchier.setValue(vbChecked);
    frm.TextRecherche.setText(QStringLiteral("Beatles"));
    static_cast<QAbstractButton*>(frm.SftButtonMagneto.widget())->click(); // the user
    frm.SftButtonMagneto.setValue(false);                                  // code: no click
    EXPECT_EQ(frm.log, QStringList({"LabelStation_Change:Station B", "Cartouchier:1", "Recherche:Beatles",
                                    "Magneto:1"}));
    EXPECT_FALSE(frm.SftButtonMagneto.Value());

    // The flashing timer, driven by its handler rather than by waiting.
    frm.setCaption(QStringLiteral("Velmora"));
    frm.TimerFlash.setEnabled(true);
    EXPECT_TRUE(frm.TimerFlash.isRunning());
    frm.TimerFlash.fire();
    EXPECT_EQ(frm.Caption(), "Err: Velmora");
    frm.SftTabsMain.setCurrent(2);
    EXPECT_FALSE(frm.TimerFlash.isRunning()) << "showing the incidents stops the flashing";

    // The close box asks first; No keeps the window, Yes unloads it.
    script
        .expectMsgBox(QStringLiteral("Voulez-vous quitter"), vbNo, QStringLiteral("Err: Velmora"),
                      vbYesNo + vbQuestion)
        .expectMsgBox(QStringLiteral("Voulez-vous quitter"), vbYes);
    EXPECT_FALSE(frm.close());
    EXPECT_TRUE(frm.IsLoaded());
    EXPECT_TRUE(frm.isVisible());
    EXPECT_TRUE(frm.close());
    EXPECT_FALSE(frm.IsLoaded());
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.log.last(), "Unload");
    EXPECT_EQ(Forms::Count(), formsBefore);
    EXPECT_EQ(script.transcript().size(), 2);

    // Unloaded from code, it asks nothing.
    frm.Show();
    EXPECT_TRUE(frm.Unload());
}

TEST_F(SampleFormTest, AFlatButtonKeepsItsPushedStateAndShowsItsPicture)
{
    Form form(QStringLiteral("FrmBoutons"));
    SftButton toggle(form, QStringLiteral("SftButtonEcoute"), QStringLiteral("Fade"), true);
    SftButton plain(form, QStringLiteral("SftButtonSavePTX"), QStringLiteral("Sauver"));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    plain.setPicture(red);
    plain.setBackColor(0x00FF00);
    QList<bool> values;
    toggle.Click = [&] { values << toggle.Value(); };
    int plainClicks = 0;
    plain.Click = [&] { ++plainClicks; };
    auto* t = static_cast<QAbstractButton*>(toggle.widget());
    t->click();
    t->click();
    static_cast<QAbstractButton*>(plain.widget())->click();
    EXPECT_EQ(values, QList<bool>({true, false}));
    EXPECT_EQ(plainClicks, 1);
    EXPECT_FALSE(plain.Value()) << "a one-state button does not stay pushed";
    EXPECT_FALSE(static_cast<QAbstractButton*>(plain.widget())->icon().isNull());
    EXPECT_EQ(plain.widget()->palette().color(QPalette::Button), QColor(Qt::green));
    toggle.setValue(true);
    EXPECT_TRUE(t->isChecked());
    EXPECT_EQ(values.size(), 2);
}

} // namespace
} // namespace vl::ui
