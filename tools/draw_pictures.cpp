// Draws Tarvel's own pictures, glyphs and icons into src/resources/pictures.
// Run once after changing the artwork: build target draw_pictures, then
//   build/tools/draw_pictures src/resources/pictures

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// RGB888 has no alpha channel, so every picture built on this canvas has an opaque background,
// white by default.
QImage canvas(int w, int h, QColor background = Qt::white)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(background);
    return image;
}

// A small camera with a stack of numbered photos, drawn on a 32-unit square.
void drawIcon(QPainter& p)
{
    // Shapes are drawn in a 32-unit space from back to front: the rear photo, the front photo, the
    // camera body, then lens rings and a small dot over it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xF4, 0xC4, 0x30));
    p.setPen(QColor(0x80, 0x60, 0x10));
    // Outlined edges sit on half units, so a 1-unit pen falls on whole pixels at scale 1.
    p.drawRoundedRect(QRectF(12.5, 2.5, 17, 13), 1.5, 1.5);
    p.setBrush(QColor(0x5B, 0xA8, 0xE0));
    p.drawRoundedRect(QRectF(9.5, 5.5, 17, 13), 1.5, 1.5);
    p.setBrush(QColor(0x30, 0x30, 0x38));
    // From here on the camera parts have fills but no outline.
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 14, 24, 15), 3, 3);
    p.drawRect(QRectF(7, 11, 8, 4));
    p.setBrush(QColor(0xD0, 0xE8, 0xFF));
    p.drawEllipse(QPointF(14, 21.5), 5, 5);
    p.setBrush(QColor(0x20, 0x50, 0x90));
    p.drawEllipse(QPointF(14, 21.5), 3, 3);
    p.setBrush(QColor(0xE0, 0x30, 0x30));
    p.drawEllipse(QPointF(22.5, 17), 1.5, 1.5);
}

// The window's icon: 32 x 32 on white, 24-bit.
QImage icon()
{
    // At 32 px, one drawing unit is one pixel, with no scaling.
    QImage image = canvas(32, 32);
    QPainter p(&image);
    drawIcon(p);
    return image;
}

// The icon for the desktop's icon theme: any size, transparent around.
QImage themeIcon(int size)
{
    // ARGB32 filled transparent leaves the area around the drawing see-through, unlike canvas().
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Scaling by size/32 fits the 32-unit drawing to the image; at 48 px the factor is 1.5, so the
    // 24-unit camera body becomes 36 px wide.
    p.scale(size / 32.0, size / 32.0);
    drawIcon(p);
    return image;
}

// A drawn lakeside evening with a tripod camera: the author's picture.
QImage authorPicture()
{
    QImage image = canvas(545, 698);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, QColor(0x2B, 0x3A, 0x78));
    sky.setColorAt(0.6, QColor(0xE8, 0x8A, 0x5C));
    sky.setColorAt(1, QColor(0xF8, 0xD0, 0x8A));
    // Paint order matters: sky, then sun, then hills over the sun's lower half, then the lake over
    // everything below 430.
    p.fillRect(0, 0, 545, 420, sky);
    QRadialGradient sun(380, 380, 90);
    sun.setColorAt(0, QColor(0xFF, 0xF2, 0xB0));
    sun.setColorAt(1, QColor(0xFF, 0xF2, 0xB0, 0));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(380, 380), 90, 90);
    QPainterPath hills;
    hills.moveTo(0, 400);
    hills.cubicTo(120, 300, 220, 360, 300, 330);
    hills.cubicTo(400, 290, 470, 350, 545, 320);
    // The hills reach down to 440, so they fill the strip between the sky's end at 420 and the
    // lake's start at 430.
    hills.lineTo(545, 440);
    hills.lineTo(0, 440);
    p.setBrush(QColor(0x3C, 0x4A, 0x6E));
    p.drawPath(hills);
    QLinearGradient lake(0, 420, 0, 698);
    lake.setColorAt(0, QColor(0x6A, 0x8C, 0xB8));
    lake.setColorAt(1, QColor(0x1E, 0x34, 0x5A));
    p.fillRect(0, 430, 545, 268, lake);
    p.setPen(QPen(QColor(0xFF, 0xE8, 0xB0, 160), 3));
    // Each of the nine reflection strokes sits 22 px lower and 6 px shorter; the first runs 330 to
    // 430, the last 354 to 406.
    for (int i = 0; i < 9; ++i) p.drawLine(330 + i * 3, 450 + i * 22, 430 - i * 3, 450 + i * 22);
    // Tripod and camera on the shore.
    p.setPen(QPen(QColor(0x20, 0x20, 0x24), 8, Qt::SolidLine, Qt::RoundCap));
    // The three legs share the top point at (150,520); the camera body drawn afterwards covers
    // where they meet.
    p.drawLine(150, 520, 100, 690);
    p.drawLine(150, 520, 200, 690);
    p.drawLine(150, 520, 150, 690);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x28, 0x28, 0x30));
    p.drawRoundedRect(QRectF(95, 455, 120, 70), 10, 10);
    p.setBrush(QColor(0x50, 0x90, 0xD0));
    p.drawEllipse(QPointF(160, 490), 24, 24);
    p.setBrush(QColor(0x10, 0x20, 0x40));
    p.drawEllipse(QPointF(160, 490), 14, 14);
    p.setBrush(QColor(0xF0, 0xC0, 0x30));
    p.drawRect(QRectF(110, 445, 30, 12));
    return image;
}

// A little globe with a photo frame: what the website entry shows.
QImage websitePicture()
{
    QImage image = canvas(107, 129);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x60, 0x30), 4));
    p.setBrush(QColor(0xFF, 0xF8, 0xE8));
    p.drawRect(QRectF(6, 6, 95, 117));
    QRadialGradient sea(45, 55, 50);
    sea.setColorAt(0, QColor(0x8C, 0xC8, 0xF0));
    sea.setColorAt(1, QColor(0x20, 0x60, 0xB0));
    p.setPen(QPen(QColor(0x10, 0x30, 0x60), 2));
    p.setBrush(sea);
    // The globe has centre (53.5,64.5) and radius 36; the equator line below spans centre ±36,
    // from 17.5 to 89.5, and the 16-wide ellipse is the meridian.
    p.drawEllipse(QPointF(53.5, 64.5), 36, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0xA0, 0x50));
    p.drawEllipse(QRectF(34, 40, 26, 18));
    p.drawEllipse(QRectF(56, 66, 22, 26));
    p.drawEllipse(QRectF(30, 72, 14, 12));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(53.5, 64.5), 16, 36);
    p.drawLine(QPointF(17.5, 64.5), QPointF(89.5, 64.5));
    return image;
}

// START: a green arrow over a photo, on white (drawn transparent).
QImage startGlyph()
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(QColor(0xA8, 0xD8, 0xF8));
    p.drawRect(QRectF(2.5, 6.5, 20, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x90, 0x40));
    p.drawPolygon(QPolygonF({QPointF(3, 22), QPointF(10, 13), QPointF(16, 22)}));
    p.setBrush(QColor(0x10, 0xA0, 0x30));
    p.drawPolygon(QPolygonF({QPointF(14, 10), QPointF(30, 19), QPointF(14, 28)}));
    // The result is saved as an 8-bit indexed image, with a palette Qt builds from the drawn
    // colours.
    return image.convertToFormat(QImage::Format_Indexed8);
}

// Beenden: a small open door.
QImage quitGlyph()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1));
    p.setBrush(QColor(0xC0, 0x80, 0x40));
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setBrush(QColor(0x20, 0x20, 0x60));
    // The dark quadrilateral is the open leaf, drawn over the frame's left edge.
    p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(8.5, 3.5), QPointF(8.5, 15.5), QPointF(3.5, 14.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xD0, 0x40));
    p.drawEllipse(QPointF(7, 9), 1, 1);
    return image;
}

// The colour button: a palette with four dabs of paint.
QImage colourGlyph()
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x60, 0x30), 1.5));
    p.setBrush(QColor(0xE8, 0xC8, 0x90));
    p.drawEllipse(QRectF(2, 5, 28, 22));
    p.setBrush(Qt::white);
    // The outlined white oval is the palette's thumb hole, drawn before the pen is switched off
    // for the dabs.
    p.drawEllipse(QRectF(18, 17, 6, 5));
    p.setPen(Qt::NoPen);
    const QColor dabs[] = {QColor(0xE0, 0x20, 0x20), QColor(0x20, 0x60, 0xE0), QColor(0x20, 0xB0, 0x40),
                           QColor(0xF0, 0xD0, 0x10)};
    // Each dab colour pairs with the position at the same index.
    const QPointF at[] = {QPointF(9, 11), QPointF(16, 9), QPointF(23, 11), QPointF(8, 19)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(at[i], 3, 3);
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted; anything else exits with code 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    // The && chain stops at the first save that fails, so later pictures are then not written.
    const bool ok = icon().save(folder + "tarvel.png") && authorPicture().save(folder + "author.png")
                 && websitePicture().save(folder + "website.png") && startGlyph().save(folder + "start.png")
                 && quitGlyph().save(folder + "quit.png") && colourGlyph().save(folder + "colours.png");
    // The theme icons go in an "icons" sub-folder; once themeOk is false, no further sizes are
    // saved.
    bool themeOk = QDir(folder).mkpath("icons");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        themeOk = themeOk && themeIcon(size).save(folder + QString("icons/tarvel-%1.png").arg(size));
    // The exit code is 0 only when every picture and every theme icon was saved.
    return ok && themeOk ? 0 : 1;
}
