#include "platform/reset/ResetRegistry.h"

#include <algorithm>
#include <vector>

namespace vl::reset {

namespace {

struct Entry {
    int id;
    QString name;
    Stage stage;
    std::function<void()> reset;
};

// Filled during static initialisation, from any translation unit: made on first use.
std::vector<Entry>& entries()
{
    static std::vector<Entry> e;
    return e;
}

int& nextId()
{
    static int id = 1;
    return id;
}

std::vector<const Entry*> inOrder()
{
    std::vector<const Entry*> order;
    for (const Entry& e : entries())
        order.push_back(&e);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->stage < b->stage; });
    return order;
}

} // namespace

int add(const QString& name, Stage stage, std::function<void()> reset)
{
    const int id = nextId()++;
    entries().push_back({id, name, stage, std::move(reset)});
    return id;
}

void remove(int id)
{
    auto& e = entries();
    e.erase(std::remove_if(e.begin(), e.end(), [id](const Entry& x) { return x.id == id; }), e.end());
}

QStringList resetAll(Stage last)
{
    QStringList failed;
    // A reset may register or remove another (a window made or taken down): walk a copy.
    std::vector<Entry> order;
    for (const Entry* e : inOrder())
        if (e->stage <= last)
            order.push_back(*e);
    for (const Entry& e : order) {
        try {
            e.reset();
        } catch (const std::exception& ex) {
            // The caller is told which reset failed; the log says why.
            qWarning("reset %s failed: %s", qPrintable(e.name), ex.what());
            failed << e.name;
        } catch (...) {
            qWarning("reset %s failed", qPrintable(e.name));
            failed << e.name;
        }
    }
    return failed;
}

QStringList names()
{
    QStringList n;
    for (const Entry* e : inOrder())
        n << e->name;
    return n;
}

} // namespace vl::reset
