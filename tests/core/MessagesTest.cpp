#include "ConfigTestSupport.h"

#include "core/FrmMsg.h"
#include "core/Lib_Public_Messages.h"
#include "platform/ui/Form.h"

using namespace vl::core;

namespace {

class MessagesTest : public vl::test::RunTest {};

TEST_F(MessagesTest, WaitWindowLoadsOnceAndStaysUpDuringAUtility)
{
    AfficherFrmMsg(0, QStringLiteral("Test")); // not loaded: nothing
    EXPECT_FALSE(PbBFrmMsgCharge);
    AfficherFrmMsg(-1, QStringLiteral("Test"));
    EXPECT_TRUE(PbBFrmMsgCharge);
    EXPECT_TRUE(FrmMsg::instance().IsLoaded());
    EXPECT_TRUE(FrmMsg::instance().isVisible());
    const auto chargees = vl::ui::Forms::Count();
    AfficherFrmMsg(-1, QStringLiteral("Test"));
    EXPECT_EQ(vl::ui::Forms::Count(), chargees);

    PbBUtilitaireEnCours = true;
    AfficherFrmMsg(0, QStringLiteral("Test"));
    EXPECT_TRUE(FrmMsg::instance().IsLoaded());
    PbBUtilitaireEnCours = false;
    AfficherFrmMsg(0, QStringLiteral("Test"));
    EXPECT_FALSE(FrmMsg::instance().IsLoaded());
    EXPECT_FALSE(PbBFrmMsgCharge);
}

TEST_F(MessagesTest, QuestionIsTrimmedAndBroughtToTheForeground)
{
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vl::interaction::vbYes,
                       QStringLiteral("Velmora"), 4 + 32 + 65536);
    EXPECT_EQ(Question(QStringLiteral("  Voulez-vous quitter le programme ?  "), 4 + 32,
                       QStringLiteral(" Velmora ")),
              vl::interaction::vbYes);
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(user_.transcript().value(0),
              QStringLiteral("MsgBox [Velmora] Voulez-vous quitter le programme ? -> 6"));
}

class Fenetre : public vl::ui::Form {
public:
    explicit Fenetre(const QString& nom) : vl::ui::Form(nom) {}
};

TEST_F(MessagesTest, OnTopWindowsStepAsideForABox)
{
    Fenetre visible(QStringLiteral("FrmDessus"));
    Fenetre cachee(QStringLiteral("FrmCachee"));
    Fenetre normale(QStringLiteral("FrmNormale"));
    visible.Show();
    cachee.Load();
    normale.Show();
    AfficherAuDessus(visible, -1);
    AfficherAuDessus(cachee, -1);
    EXPECT_EQ(visible.Tag(), QStringLiteral("1"));
    EXPECT_TRUE(visible.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(visible.isVisible());

    AfficherMessageBoxOuInputBox(-1);
    EXPECT_EQ(visible.Tag(), QStringLiteral("-1"));
    EXPECT_FALSE(visible.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(visible.isVisible());
    EXPECT_EQ(cachee.Tag(), QStringLiteral("1")); // hidden: keeps its layering
    EXPECT_TRUE(cachee.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(normale.Tag(), QString());

    AfficherMessageBoxOuInputBox(0);
    EXPECT_EQ(visible.Tag(), QStringLiteral("1"));
    EXPECT_TRUE(visible.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(normale.Tag(), QString());

    AfficherAuDessus(visible, 5);
    EXPECT_EQ(visible.Tag(), QStringLiteral("1"));
    EXPECT_TRUE(visible.windowFlags() & Qt::WindowStaysOnTopHint);
    AfficherAuDessus(visible, 0);
    EXPECT_EQ(visible.Tag(), QStringLiteral("0"));
    visible.Unload();
    cachee.Unload();
    normale.Unload();
}

} // namespace
