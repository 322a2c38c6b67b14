#include "platform/process/Termination.h"

#include "platform/reset/ResetRegistry.h"

#include <QCoreApplication>
#include <QDebug>
#include <exception>
#include <vector>

namespace vl::process {

namespace {

struct Hook {
    int id;
    QString name;
    std::function<void()> run;
};

std::vector<Hook>& hooks()
{
    static std::vector<Hook> list;
    return list;
}

int g_nextHookId = 1;
Termination* g_current = nullptr;

EventLoopTermination& realService()
{
    static EventLoopTermination real;
    return real;
}

// A new run has not been asked to end, and ends through the event loop again. The
// shutdown hooks belong to the modules that added them: each takes its own back.
const vl::reset::Registration kReset("termination", vl::reset::Stage::Services, [] {
    g_current = nullptr;
    realService() = EventLoopTermination{};
});

} // namespace

void EventLoopTermination::requestTermination(int exitCode)
{
    if (requested_)
        return;
    requested_ = true;
    exitCode_ = exitCode;
    runShutdownHooks();
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return;
    // Posted rather than called: a request made before the main loop starts (while the
    // main window loads) would otherwise be lost, and the loop would then run for ever.
    QMetaObject::invokeMethod(
        app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

Termination& currentTermination()
{
    return g_current != nullptr ? *g_current : realService();
}

Termination* installTermination(Termination* replacement)
{
    Termination* previous = g_current;
    g_current = replacement;
    return previous;
}

void requestTermination(int exitCode)
{
    currentTermination().requestTermination(exitCode);
}

bool terminationRequested()
{
    return currentTermination().requested();
}

int runEventLoop()
{
    const EventLoopTermination& real = realService();
    if (real.requested())
        return real.exitCode();
    return QCoreApplication::exec();
}

int addShutdownHook(const QString& name, std::function<void()> hook)
{
    const int id = g_nextHookId++;
    hooks().push_back(Hook{id, name, std::move(hook)});
    return id;
}

void removeShutdownHook(int id)
{
    auto& list = hooks();
    std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

QStringList runShutdownHooks()
{
    // Taken out first: a hook that registers or removes hooks, or asks again for the
    // end, must not disturb this pass.
    std::vector<Hook> pending;
    pending.swap(hooks());
    // A failing hook does not stop the others. Its failure is answered to the caller and,
    // since the request for the end does not read the answer, written to the log too.
    QStringList failed;
    for (const Hook& h : pending) {
        try {
            if (h.run)
                h.run();
        } catch (const std::exception& e) {
            failed.append(h.name + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
            qWarning().noquote() << QStringLiteral("Shutdown hook failed:") << failed.last();
        } catch (...) {
            failed.append(h.name + QStringLiteral(": unknown error"));
            qWarning().noquote() << QStringLiteral("Shutdown hook failed:") << failed.last();
        }
    }
    return failed;
}

} // namespace vl::process
