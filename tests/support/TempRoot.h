#pragma once
#include <QString>
#include <QTemporaryDir>

namespace vl::test {

// A fresh run root for one test: $VELMORA_ROOT points at a temporary folder that
// disappears with the object, so no test touches the user's real data.
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    QString path() const;                        // host path of the root, no trailing slash
    QString hostPath(const QString& rel) const;  // root + "/" + rel
    void writeFile(const QString& rel, const QByteArray& bytes) const;
    QByteArray readFile(const QString& rel) const;
    // Copies tests/fixtures/<fixtureRel> (a file or a folder tree) to <root>/<destRel>.
    void copyFixture(const QString& fixtureRel, const QString& destRel) const;

    static QString fixturePath(const QString& rel);

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
    // The user's runtime folder, where running copies find each other: the test's own too.
    QByteArray previousRuntime_;
    bool hadPreviousRuntime_ = false;
};

}  // namespace vl::test
