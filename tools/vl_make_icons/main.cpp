// vl_make_icons <file.bmp> [size]
//
// Draws the strip of the music tab's tree icons: eight square icons side by side, each
// `size` pixels (16 by default), saved as a Windows bitmap. Icon 2 marks the categories and
// banks; the others are there for the trees' other nodes.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

void dessiner(QPainter& p, int i, double s)
{
    p.setPen(QPen(QColor(40, 40, 40), s / 16.0));
    switch (i) {
    case 0: { // a note
        p.setBrush(QColor(30, 90, 200));
        p.drawEllipse(QRectF(s * 0.15, s * 0.6, s * 0.35, s * 0.28));
        p.drawLine(QPointF(s * 0.5, s * 0.74), QPointF(s * 0.5, s * 0.12));
        p.drawLine(QPointF(s * 0.5, s * 0.12), QPointF(s * 0.82, s * 0.3));
        break;
    }
    case 1: { // a folder: the categories and the banks
        p.setBrush(QColor(240, 190, 60));
        p.drawRect(QRectF(s * 0.08, s * 0.3, s * 0.84, s * 0.56));
        p.drawRect(QRectF(s * 0.08, s * 0.18, s * 0.36, s * 0.14));
        break;
    }
    case 2: { // a bell: jingles
        p.setBrush(QColor(230, 170, 30));
        QPainterPath c;
        c.moveTo(s * 0.2, s * 0.75);
        c.quadTo(s * 0.3, s * 0.15, s * 0.5, s * 0.15);
        c.quadTo(s * 0.7, s * 0.15, s * 0.8, s * 0.75);
        c.closeSubpath();
        p.drawPath(c);
        p.drawEllipse(QRectF(s * 0.42, s * 0.74, s * 0.16, s * 0.14));
        break;
    }
    case 3: { // a speaker
        p.setBrush(QColor(90, 90, 90));
        p.drawPolygon(QPolygonF({QPointF(s * 0.12, s * 0.38), QPointF(s * 0.32, s * 0.38),
                                 QPointF(s * 0.58, s * 0.15), QPointF(s * 0.58, s * 0.85),
                                 QPointF(s * 0.32, s * 0.62), QPointF(s * 0.12, s * 0.62)}));
        p.drawArc(QRectF(s * 0.5, s * 0.3, s * 0.35, s * 0.4), -60 * 16, 120 * 16);
        break;
    }
    case 4: { // a microphone
        p.setBrush(QColor(160, 160, 170));
        p.drawRoundedRect(QRectF(s * 0.36, s * 0.1, s * 0.28, s * 0.5), s * 0.14, s * 0.14);
        p.drawLine(QPointF(s * 0.5, s * 0.6), QPointF(s * 0.5, s * 0.85));
        p.drawLine(QPointF(s * 0.3, s * 0.88), QPointF(s * 0.7, s * 0.88));
        break;
    }
    case 5: { // a clock
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.5, s * 0.22));
        p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.72, s * 0.5));
        break;
    }
    case 6: { // a star
        p.setBrush(QColor(220, 60, 60));
        QPolygonF e;
        for (int k = 0; k < 10; ++k) {
            const double r = (k % 2 == 0 ? 0.42 : 0.18) * s;
            const double a = -3.14159265 / 2 + k * 3.14159265 / 5;
            e << QPointF(s * 0.5 + r * std::cos(a), s * 0.52 + r * std::sin(a));
        }
        p.drawPolygon(e);
        break;
    }
    default: { // a stack of discs
        p.setBrush(QColor(60, 160, 90));
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QRectF(s * 0.15, s * (0.58 - 0.2 * k), s * 0.7, s * 0.26));
        break;
    }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: vl_make_icons <file.bmp> [size]\n");
        return 2;
    }
    const int cote = argc > 2 ? std::atoi(argv[2]) : 16;
    if (cote < 8 || cote > 256) {
        std::fprintf(stderr, "vl_make_icons: the size lies between 8 and 256 pixels\n");
        return 2;
    }
    QImage bande(8 * cote, cote, QImage::Format_RGB32);
    bande.fill(Qt::white);
    QPainter p(&bande);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(i * cote, 0);
        dessiner(p, i, cote);
        p.restore();
    }
    p.end();
    if (!bande.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "vl_make_icons: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
