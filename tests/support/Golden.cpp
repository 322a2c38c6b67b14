#include "support/Golden.h"

#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace vl::test {

namespace {

struct Step {
    char op; // ' ' both, '-' expected only, '+' actual only
    int expectedLine;
    QString text;
};

// The edit script between two runs of lines: the longest common subsequence when the
// runs are small enough for its table, else the whole run out and the other in.
void middleSteps(const QStringList& a, const QStringList& b, int a0, int a1, int b0, int b1,
                 std::vector<Step>& steps)
{
    const int n = a1 - a0;
    const int m = b1 - b0;
    if (static_cast<long long>(n) * m > 4'000'000) {
        for (int i = a0; i < a1; ++i)
            steps.push_back({'-', i + 1, a[i]});
        for (int j = b0; j < b1; ++j)
            steps.push_back({'+', a1 + 1, b[j]});
        return;
    }
    // lcs[i][j]: the common length of a[a0 + i ..] and b[b0 + j ..].
    std::vector<int> lcs(static_cast<std::size_t>((n + 1) * (m + 1)), 0);
    auto at = [&](int i, int j) -> int& { return lcs[static_cast<std::size_t>(i * (m + 1) + j)]; };
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            at(i, j) = a[a0 + i] == b[b0 + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    int i = 0;
    int j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[a0 + i] == b[b0 + j]) {
            steps.push_back({' ', a0 + i + 1, a[a0 + i]});
            ++i;
            ++j;
        } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
            steps.push_back({'-', a0 + i + 1, a[a0 + i]});
            ++i;
        } else {
            steps.push_back({'+', a0 + i + 1, b[b0 + j]});
            ++j;
        }
    }
}

QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString lineDiff(const QString& expected, const QString& actual, int context, int maxLines)
{
    const QStringList a = linesOf(expected);
    const QStringList b = linesOf(actual);
    int start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start])
        ++start;
    int endA = static_cast<int>(a.size());
    int endB = static_cast<int>(b.size());
    while (endA > start && endB > start && a[endA - 1] == b[endB - 1]) {
        --endA;
        --endB;
    }
    std::vector<Step> steps;
    for (int i = 0; i < start; ++i)
        steps.push_back({' ', i + 1, a[i]});
    middleSteps(a, b, start, endA, start, endB, steps);
    for (int i = endA; i < a.size(); ++i)
        steps.push_back({' ', i + 1, a[i]});

    // Hunks: each change with `context` unchanged lines around it.
    const int total = static_cast<int>(steps.size());
    std::vector<bool> shown(static_cast<std::size_t>(total), false);
    for (int k = 0; k < total; ++k)
        if (steps[static_cast<std::size_t>(k)].op != ' ')
            for (int c = std::max(0, k - context); c <= std::min(total - 1, k + context); ++c)
                shown[static_cast<std::size_t>(c)] = true;
    QString out;
    int printed = 0;
    bool inHunk = false;
    for (int k = 0; k < total; ++k) {
        const Step& s = steps[static_cast<std::size_t>(k)];
        if (!shown[static_cast<std::size_t>(k)]) {
            inHunk = false;
            continue;
        }
        if (printed >= maxLines) {
            out += QStringLiteral("... (more differences)\n");
            break;
        }
        if (!inHunk) {
            out += QStringLiteral("@@ golden line %1 @@\n").arg(s.expectedLine);
            inHunk = true;
        }
        out += QLatin1Char(s.op) + s.text + QLatin1Char('\n');
        ++printed;
    }
    return out;
}

::testing::AssertionResult matchesGolden(const QString& fixtureRel, const QString& actual)
{
    const QString path = TempRoot::fixturePath(fixtureRel);
    const QByteArray update = qgetenv("VL_UPDATE_GOLDEN");
    if (!update.isEmpty() && update != "0") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        f.write(actual.toUtf8());
        return ::testing::AssertionSuccess() << "golden file written: " << path.toStdString();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "no golden file " << path.toStdString() << "; make it with VL_UPDATE_GOLDEN=1";
    const QString expected = QString::fromUtf8(f.readAll());
    if (expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the dump differs from " << path.toStdString() << " (- golden, + now):\n"
           << lineDiff(expected, actual).toStdString()
           << "If the change is meant, regenerate with VL_UPDATE_GOLDEN=1 and review the file's diff.";
}

} // namespace vl::test
