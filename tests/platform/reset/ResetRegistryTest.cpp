#include "platform/reset/ResetRegistry.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A registration that a test takes back when it ends.
class Registered {
public:
    Registered(const QString& name, vl::reset::Stage stage, std::function<void()> reset)
        : id_(vl::reset::add(name, stage, std::move(reset)))
    {
    }
    ~Registered() { vl::reset::remove(id_); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

private:
    int id_;
};

TEST(ResetRegistry, RunsEveryResetStageByStageAndGoesOnPastOneThatThrows)
{
    QStringList order;
    using vl::reset::Stage;
    // Registered out of stage order, as static registrations come in link order.
    Registered services(QStringLiteral("t-services"), Stage::Services, [&] { order << "services"; });
    Registered values1(QStringLiteral("t-values-1"), Stage::Values, [&] { order << "values-1"; });
    Registered broken(QStringLiteral("t-broken"), Stage::Values, [] { throw std::runtime_error("no"); });
    Registered windows(QStringLiteral("t-windows"), Stage::Windows, [&] { order << "windows"; });
    Registered values2(QStringLiteral("t-values-2"), Stage::Values, [&] { order << "values-2"; });

    EXPECT_EQ(vl::reset::resetAll(), QStringList{QStringLiteral("t-broken")});
    EXPECT_EQ(order, QStringList({"windows", "values-1", "values-2", "services"}));

    // A second run inside a test leaves the test's services alone.
    order.clear();
    vl::reset::resetAll(Stage::Values);
    EXPECT_EQ(order, QStringList({"windows", "values-1", "values-2"}));

    const QStringList names = vl::reset::names();
    EXPECT_LT(names.indexOf(QStringLiteral("t-windows")), names.indexOf(QStringLiteral("t-values-1")));
    EXPECT_LT(names.indexOf(QStringLiteral("t-values-2")), names.indexOf(QStringLiteral("t-services")));
}

TEST(ResetRegistry, ARemovedResetRunsNoMore)
{
    int runs = 0;
    {
        Registered r(QStringLiteral("t-counted"), vl::reset::Stage::Values, [&] { ++runs; });
        vl::reset::resetAll();
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(vl::reset::names().contains(QStringLiteral("t-counted")));
    }
    vl::reset::resetAll();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(vl::reset::names().contains(QStringLiteral("t-counted")));
}

TEST(ResetRegistry, RenewGivesTheDefaultMemberInitialisersBack)
{
    struct Etat {
        int n = 7;
        QString texte = QStringLiteral("debut");
        std::array<int, 3> t{1, 2, 3};
    } e;
    e.n = 0;
    e.texte.clear();
    e.t.fill(9);
    vl::reset::renew(e);
    EXPECT_EQ(e.n, 7);
    EXPECT_EQ(e.texte, QStringLiteral("debut"));
    EXPECT_EQ(e.t, (std::array<int, 3>{1, 2, 3}));
}

// ---- Each test starts from a new run --------------------------------------------------------
// Two tests leave a module's value behind; whichever runs second, in any order, must not
// find it.

int valeurDuModule = 0;
const vl::reset::Registration kModule("t-module", vl::reset::Stage::Values, [] { valeurDuModule = 0; });

void laisserDerriere()
{
    EXPECT_EQ(valeurDuModule, 0);
    valeurDuModule = 42;
}

TEST(FreshRun, FirstTestLeavesItsValuesBehind)
{
    laisserDerriere();
}

TEST(FreshRun, SecondTestLeavesItsValuesBehind)
{
    laisserDerriere();
}

} // namespace
