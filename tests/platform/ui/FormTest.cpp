#include "UiTestSupport.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStringList>

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

// A form that records its events and can be told to refuse its unload.
class RecordingForm : public Form {
public:
    explicit RecordingForm(const QString& name, QStringList& log) : Form(name), log_(log) {}

    bool refuseInQueryUnload = false;
    bool refuseInUnload = false;

    void Form_Initialize() override { log_ << Name() + QStringLiteral(":Initialize"); }
    void Form_Load() override { log_ << Name() + QStringLiteral(":Load"); }
    void Form_Activate() override { log_ << Name() + QStringLiteral(":Activate"); }
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override
    {
        log_ << Name() + QStringLiteral(":QueryUnload(%1)").arg(UnloadMode);
        Cancel = refuseInQueryUnload;
    }
    void Form_Unload(bool& Cancel) override
    {
        log_ << Name() + QStringLiteral(":Unload");
        Cancel = refuseInUnload;
    }

private:
    QStringList& log_;
};

class FormTest : public UiTest {
protected:
    QStringList log;
};

TEST_F(FormTest, LoadsOnceShowsHidesAndUnloadsInTheSystemsOrder)
{
    RecordingForm form(QStringLiteral("FrmA"), log);
    EXPECT_FALSE(form.IsLoaded());
    form.Load();
    form.Load();
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_FALSE(form.isVisible()) << "a loaded form stays hidden until shown";
    form.Show();
    EXPECT_TRUE(form.isVisible());
    form.Hide();
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.IsLoaded());
    // Loading again runs Load but not Initialize: the object was never destroyed.
    form.Show();
    EXPECT_EQ(log, QStringList({"FrmA:Initialize", "FrmA:Load", "FrmA:Activate", "FrmA:QueryUnload(1)",
                                "FrmA:Unload", "FrmA:Load", "FrmA:Activate"}));
    form.Unload();
}

TEST_F(FormTest, MakingAnUnloadedFormVisibleLoadsItFirst)
{
    RecordingForm form(QStringLiteral("FrmMusCategorie"), log);
    form.setVisible(false);
    EXPECT_FALSE(form.IsLoaded());
    form.setVisible(true);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.Visible());
    form.setVisible(false);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_EQ(
        log, QStringList({"FrmMusCategorie:Initialize", "FrmMusCategorie:Load", "FrmMusCategorie:Activate"}));
    form.Unload();
}

TEST_F(FormTest, EitherUnloadEventCanCancelAndTheFormStaysAsItWas)
{
    struct Case {
        bool queryRefuses, unloadRefuses;
        QStringList events;
    };
    const Case cases[] = {
        {true, false, {"FrmA:QueryUnload(1)"}},
        {false, true, {"FrmA:QueryUnload(1)", "FrmA:Unload"}},
    };
    for (const Case& c : cases) {
        RecordingForm form(QStringLiteral("FrmA"), log);
        form.Show();
        log.clear();
        form.refuseInQueryUnload = c.queryRefuses;
        form.refuseInUnload = c.unloadRefuses;
        EXPECT_FALSE(form.Unload());
        EXPECT_EQ(log, c.events);
        EXPECT_TRUE(form.IsLoaded());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Forms::find(QStringLiteral("FrmA")), &form);
        form.refuseInQueryUnload = form.refuseInUnload = false;
        EXPECT_TRUE(form.Unload());
    }
}

TEST_F(FormTest, TheCloseBoxArrivesAsQueryUnloadFromTheControlMenuAndCanBeRefused)
{
    RecordingForm form(QStringLiteral("FrmA"), log);
    form.Show();
    log.clear();
    form.refuseInQueryUnload = true;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.IsLoaded());
    form.refuseInQueryUnload = false;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(log, QStringList({"FrmA:QueryUnload(0)", "FrmA:QueryUnload(0)", "FrmA:Unload"}));
}

TEST_F(FormTest, TheRegistryKeepsLoadOrderFindsByNameAndUnloadsAllButTheGivenForms)
{
    RecordingForm main(QStringLiteral("Frm_Main"), log), bis(QStringLiteral("Frm_MainBis"), log),
        setup(QStringLiteral("FrmSetup"), log), msg(QStringLiteral("FrmMsg"), log);
    const auto base = Forms::Count();
    main.Load();
    bis.Load();
    setup.Load();
    msg.Load();
    ASSERT_EQ(Forms::Count(), base + 4);
    EXPECT_EQ(Forms::loaded()[size_t(base)], &main);
    EXPECT_EQ(Forms::loaded().back(), &msg);
    EXPECT_EQ(Forms::find(QStringLiteral("frmsetup")), &setup) << "form names are case-insensitive";
    EXPECT_EQ(Forms::find(QStringLiteral("FrmAbsent")), nullptr);

    // The settings window refuses (it asks to save first): the others still go.
    setup.refuseInQueryUnload = true;
    log.clear();
    EXPECT_FALSE(Forms::unloadAllExcept({&main}));
    EXPECT_EQ(log, QStringList({"FrmMsg:QueryUnload(1)", "FrmMsg:Unload", "FrmSetup:QueryUnload(1)",
                                "Frm_MainBis:QueryUnload(1)", "Frm_MainBis:Unload"}));
    EXPECT_EQ(Forms::Count(), base + 2);
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_TRUE(setup.IsLoaded());
    EXPECT_FALSE(bis.IsLoaded());
    setup.refuseInQueryUnload = false;
    EXPECT_TRUE(Forms::unloadAllExcept({}, vbAppWindows));
    EXPECT_EQ(Forms::Count(), base);
    EXPECT_EQ(log.last(), "Frm_Main:Unload");
    EXPECT_TRUE(log.contains("Frm_Main:QueryUnload(2)"));
}

TEST_F(FormTest, ADestroyedFormLeavesTheRegistry)
{
    const auto base = Forms::Count();
    {
        RecordingForm form(QStringLiteral("FrmShort"), log);
        form.Load();
        EXPECT_EQ(Forms::Count(), base + 1);
    }
    EXPECT_EQ(Forms::Count(), base);
    EXPECT_EQ(Forms::find(QStringLiteral("FrmShort")), nullptr);
}

TEST_F(FormTest, ModalShowGoesThroughTheInteractionAndAnswersTheFormsResult)
{
    RecordingForm owner(QStringLiteral("Frm_Main"), log);
    RecordingForm picker(QStringLiteral("FrmChoix"), log);
    owner.Show();
    script.expectModal(QStringLiteral("FrmChoix"), [&](QWidget* w) {
        EXPECT_EQ(w, &picker);
        EXPECT_TRUE(picker.IsLoaded()) << "a modal form is loaded before it shows";
        picker.setModalResult(1);
        picker.Unload();
        return picker.ModalResult();
    });
    log.clear();
    EXPECT_EQ(picker.Show(vbModal, &owner), 1);
    EXPECT_EQ(picker.Owner(), &owner);
    EXPECT_FALSE(picker.IsLoaded());
    EXPECT_EQ(log, QStringList({"FrmChoix:Initialize", "FrmChoix:Load", "FrmChoix:Activate",
                                "FrmChoix:QueryUnload(1)", "FrmChoix:Unload"}));
    EXPECT_EQ(script.transcript(), QStringList({"Modal FrmChoix -> 1"}));

    // A form shown modeless cannot be shown modally on top of that.
    picker.Show();
    EXPECT_EQ(vbErrorOf([&] { picker.Show(vbModal); }), err::FormAlreadyDisplayed);
    picker.Unload();
    owner.Unload();
}

TEST_F(FormTest, ResizeComesWithSizeChangesOfALoadedForm)
{
    struct Sized : Form {
        using Form::Form;
        int resizes = 0;
        void Form_Resize() override { ++resizes; }
    } form(QStringLiteral("FrmSized"));
    form.Move(0, 0, 6000, 4500);
    form.Show();
    QApplication::processEvents();
    const int afterShow = form.resizes;
    EXPECT_GE(afterShow, 1);
    form.setWidth(9000);
    QApplication::processEvents();
    EXPECT_GT(form.resizes, afterShow);
    EXPECT_DOUBLE_EQ(form.Width(), 9000);
    form.Unload();
}

TEST_F(FormTest, WindowStateIsTheSystemsNumberAndItsChangesComeAsResize)
{
    struct Sized : Form {
        using Form::Form;
        QList<int> states;
        void Form_Resize() override { states << WindowState(); }
    } form(QStringLiteral("Frm_Main"));
    form.setWindowState(vbMaximized);
    EXPECT_EQ(form.WindowState(), vbMaximized);
    form.Show();
    QApplication::processEvents();
    form.states.clear();
    form.setWindowState(vbMinimized);
    QApplication::processEvents();
    EXPECT_EQ(form.WindowState(), vbMinimized);
    form.setWindowState(vbNormal);
    QApplication::processEvents();
    EXPECT_EQ(form.WindowState(), vbNormal);
    ASSERT_FALSE(form.states.isEmpty());
    EXPECT_TRUE(form.states.contains(vbMinimized));
    EXPECT_EQ(form.states.last(), vbNormal);
    EXPECT_EQ(vbErrorOf([&] { form.setWindowState(3); }), vberr::InvalidPropertyValue);
    form.Unload();
}

TEST_F(FormTest, TimersRunOnlyWhileTheirFormIsLoadedAndStopAllAtOnce)
{
    RecordingForm a(QStringLiteral("FrmA"), log), b(QStringLiteral("FrmB"), log);
    Timer poll(a, QStringLiteral("TimerPoll"), 100, true);
    Timer idle(b, QStringLiteral("TimerIdle"), 10000, true);
    Timer off(b, QStringLiteral("TimerOff"), 500, false);
    int ticks = 0;
    poll.Tick = [&] { ++ticks; };
    EXPECT_FALSE(poll.isRunning()) << "the form is not loaded yet";
    a.Load();
    b.Load();
    EXPECT_TRUE(poll.isRunning());
    EXPECT_TRUE(idle.isRunning());
    EXPECT_FALSE(off.isRunning());
    poll.fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(a.timers().size(), 1u);
    EXPECT_EQ(b.timers().size(), 2u);

    Forms::disableAllTimers();
    for (const Timer* t : {&poll, &idle, &off}) {
        EXPECT_FALSE(t->Enabled()) << t->Name().toStdString();
        EXPECT_FALSE(t->isRunning()) << t->Name().toStdString();
    }
    // Interval 0 stops a timer even when enabled; out of range is refused.
    poll.setEnabled(true);
    poll.setInterval(0);
    EXPECT_FALSE(poll.isRunning());
    EXPECT_EQ(vbErrorOf([&] { poll.setInterval(65536); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { poll.setInterval(-1); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(poll.Interval(), 0);

    // Unloaded, the form's timers stop; loaded again, they start as designed.
    b.Unload();
    EXPECT_FALSE(idle.isRunning());
    b.Load();
    EXPECT_TRUE(idle.isRunning());
    EXPECT_EQ(idle.Interval(), 10000);
    EXPECT_FALSE(off.isRunning());
    a.Unload();
    b.Unload();
}

TEST_F(FormTest, ATimerReallyTicksOnTheEventLoop)
{
    RecordingForm form(QStringLiteral("FrmA"), log);
    Timer t(form, QStringLiteral("Timer1"), 5, true);
    int ticks = 0;
    t.Tick = [&] {
        if (++ticks == 3)
            t.setEnabled(false);
    };
    form.Load();
    QElapsedTimer clock;
    clock.start();
    while (ticks < 3 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(t.isRunning());
    form.Unload();
}

TEST_F(FormTest, KeyPreviewGivesTheFormEveryKeyFirstAndCanSwallowIt)
{
    struct Keyed : Form {
        using Form::Form;
        QList<int> seen;
        void Form_KeyDown(int& KeyCode, int Shift) override
        {
            seen << KeyCode << Shift;
            if (KeyCode == 116) // F5 is the form's own command
                KeyCode = 0;
        }
    } form(QStringLiteral("Frm_Main"));
    TextBox text(form, QStringLiteral("TextRecherche"));
    QList<int> textSaw;
    text.KeyDown = [&](int& KeyCode, int) { textSaw << KeyCode; };
    form.Show();
    auto press = [&](int key, Qt::KeyboardModifiers mods, const QString& chars) {
        QKeyEvent e(QEvent::KeyPress, key, mods, chars);
        QApplication::sendEvent(text.widget(), &e);
    };
    press(Qt::Key_F5, Qt::NoModifier, {});
    press(Qt::Key_A, Qt::ControlModifier, {});
    EXPECT_TRUE(form.seen.isEmpty()) << "without KeyPreview the form hears nothing of its controls' keys";
    // A key that reaches the form itself is the form's, whatever came before.
    QKeyEvent own(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(&form, &own);
    EXPECT_EQ(form.seen, QList<int>({117, 0}));
    form.seen.clear();
    EXPECT_EQ(textSaw, QList<int>({116, 65}));
    form.setKeyPreview(true);
    textSaw.clear();
    press(Qt::Key_F5, Qt::NoModifier, {});
    press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, {});
    EXPECT_EQ(form.seen, QList<int>({116, 0, 65, 3}));
    EXPECT_EQ(textSaw, QList<int>({65})) << "F5 was swallowed by the form";
    form.Unload();
}

} // namespace
} // namespace vl::ui
