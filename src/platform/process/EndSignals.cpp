#include "platform/process/EndSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vl::process {

namespace {

constexpr int kSignaux[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; the handler reads only the writing one, an int it may read at any time.
volatile sig_atomic_t g_ecriture = -1;
int g_lecture = -1;
QPointer<QSocketNotifier> g_veilleur;
std::function<void(int)> g_rappel;

extern "C" void surSignalDeFin(int numero)
{
    // Only what a signal handler may do: one write. A full pipe drops the byte, and the
    // bytes already there bring the program's answer all the same.
    const int sauve = errno;
    const auto octet = static_cast<unsigned char>(numero);
    [[maybe_unused]] const ssize_t n = ::write(g_ecriture, &octet, 1);
    errno = sauve;
}

void lirePipe()
{
    unsigned char octets[64];
    for (;;) {
        const ssize_t n = ::read(g_lecture, octets, sizeof octets);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            // A copy: the callback may replace or remove itself.
            const std::function<void(int)> rappel = g_rappel;
            if (rappel)
                rappel(octets[i]);
        }
    }
}

bool ouvrirPipe()
{
    if (g_lecture >= 0)
        return true;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    g_lecture = fds[0];
    g_ecriture = fds[1];
    return true;
}

} // namespace

bool watchEndSignals(std::function<void(int signalNumber)> onSignal)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || !ouvrirPipe())
        return false;
    g_rappel = std::move(onSignal);
    if (!g_veilleur) {
        g_veilleur = new QSocketNotifier(g_lecture, QSocketNotifier::Read, app);
        QObject::connect(g_veilleur.data(), &QSocketNotifier::activated, g_veilleur.data(),
                         [] { lirePipe(); });
    }
    struct sigaction sa = {};
    sa.sa_handler = surSignalDeFin;
    sigemptyset(&sa.sa_mask);
    // System calls the signal interrupts go on, so that no wait of the program fails for it.
    sa.sa_flags = SA_RESTART;
    bool ok = true;
    for (int s : kSignaux)
        ok = ::sigaction(s, &sa, nullptr) == 0 && ok;
    return ok;
}

void stopWatchingEndSignals()
{
    struct sigaction sa = {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int s : kSignaux)
        ::sigaction(s, &sa, nullptr);
    g_rappel = nullptr;
}

QString endSignalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal ") + QString::number(signalNumber);
    }
}

} // namespace vl::process
