/*
 * Paints three button glyphs in code. Each public function hands its drawing routine to MakeIcon,
 * which renders it at both scales through Render and derives the disabled image with Greyed. The
 * routines work in a 16 x 16 logical coordinate system and need not know the scale.
 */
#include "Glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

constexpr int GlyphSize = 16;
const QColor Green(0, 128, 0);
const QColor DarkGreen(0, 90, 0);

using Drawing = std::function<void(QPainter&)>;

QPixmap Render(const Drawing& draw, int scale) {
    QPixmap pixmap(GlyphSize * scale, GlyphSize * scale);
    // Must be set before the painter opens: at scale 2 the pixmap has 32 x 32 pixels but still 16
    // x 16 logical units.
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

// Grey in the luminance of each pixel, lighter and half transparent, like a disabled glyph.
QPixmap Greyed(const QPixmap& pixmap) {
    // ARGB32 is not premultiplied, so colour and alpha can be changed independently, one QRgb per
    // pixel.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps 0..255 to 128..255: black becomes 128, white 128 + 127 = 255, and an opaque
            // alpha of 255 becomes 127.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

QIcon MakeIcon(const Drawing& draw) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        const QPixmap normal = Render(draw, scale);
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(Greyed(normal), QIcon::Disabled);
    }
    return icon;
}

void DrawDoor(QPainter& painter) {
    // The frame with the light of the open doorway.
    painter.setPen(QPen(QColor(70, 45, 20), 1.0));
    // Half coordinates let the pen of width 1 cover whole pixels: centred on 4.5 it fills 4 to 5.
    painter.setBrush(QColor(255, 236, 150));
    painter.drawRect(QRectF(4.5, 1.5, 9, 13));
    // The door leaf, swung open towards the viewer.
    QPainterPath leaf;
    leaf.moveTo(4.5, 1.5);
    leaf.lineTo(9.5, 3.5);
    leaf.lineTo(9.5, 15.5);
    leaf.lineTo(4.5, 14.5);
    leaf.closeSubpath();
    painter.setBrush(QColor(150, 90, 40));
    painter.drawPath(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 200, 60));
    painter.drawEllipse(QPointF(8.3, 9.0), 0.9, 0.9);
}

// One half of the circle of arrows: an arc from startAngle over 150 degrees and its arrowhead.
void DrawArrow(QPainter& painter, int startAngle) {
    const QRectF circle(2.5, 2.5, 11, 11);
    painter.setPen(QPen(Green, 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock; the arc itself
    // spans 130 degrees and the head continues it.
    painter.drawArc(circle, startAngle * 16, 130 * 16);

    painter.save();
    painter.translate(8, 8);
    // rotate turns clockwise, hence the minus sign. The head sits at radius 5.5 around the centre
    // (8, 8), its tip pointing anticlockwise.
    painter.rotate(-(startAngle + 130));
    QPainterPath head;
    head.moveTo(5.5 - 3.0, 0);
    head.lineTo(5.5 + 3.0, 0);
    head.lineTo(5.5, -3.5);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(DarkGreen);
    painter.drawPath(head);
    painter.restore();
}

void DrawRetry(QPainter& painter) {
    // The arcs cover 20 to 150 and 200 to 330 degrees, which leaves two gaps of 50 degrees for the
    // heads.
    DrawArrow(painter, 20);
    DrawArrow(painter, 200);
}

void DrawCheck(QPainter& painter) {
    QPen pen(Green, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.0, 12.5), QPointF(13.5, 3.5)}));
}

} // namespace

QIcon CloseGlyph() {
    return MakeIcon(DrawDoor);
}
QIcon RetryGlyph() {
    return MakeIcon(DrawRetry);
}
QIcon OkGlyph() {
    return MakeIcon(DrawCheck);
}
