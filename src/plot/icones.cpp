/*
 * Draws one toolbar picture per call with a QPainter on a fresh 20 x 20 pixmap, in pixel
 * coordinates with y running down. The painter starts with a thin black pen and no brush, so
 * shapes are bare outlines until a case sets a fill. Later shapes cover earlier ones, which makes
 * the order of calls within a case matter.
 */
#include "plot/icones.h"

#include <QPainter>
#include <QPainterPath>

QPixmap dessineIcone(Icone i) {
    QPixmap px(20, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    // There is no default: a value outside the enum gives back the empty transparent picture.
    switch (i) {
    case iImprime:
        p.drawRect(5, 2, 10, 6);
        p.setBrush(Qt::lightGray);
        p.drawRect(2, 8, 16, 7);
        // The sheet comes after the grey body to hide part of it: the body spans y 8 to 15, the
        // sheet starts at 13.
        p.setBrush(Qt::white);
        p.drawRect(5, 13, 10, 5);
        break;
    case iSauve:
        p.setBrush(QColor(40, 60, 140));
        p.drawRect(2, 2, 16, 16);
        p.setBrush(Qt::white);
        p.drawRect(5, 2, 10, 6);
        break;
    case iPointeur: {
        const QPointF fleche[] = {{5, 2}, {5, 16}, {8.5, 12.5}, {11, 18}, {13, 17}, {10.5, 11.5}, {15, 11.5}};
        p.setBrush(Qt::white);
        p.drawPolygon(fleche, 7);
        break;
    }
    case iTexte: {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case iMainLevee: {
        QPainterPath c(QPointF(2, 15));
        c.cubicTo(6, 2, 10, 20, 18, 4);
        p.drawPath(c);
        break;
    }
    case iGomme:
        p.setBrush(QColor(240, 160, 170));
        p.drawRect(4, 6, 12, 8);
        break;
    case iCercles:
        p.drawEllipse(QPointF(10, 10), 7, 7);
        break;
    case iDroites:
        p.drawLine(3, 17, 17, 3);
        break;
    case iPoints:
    case iPointsNommes:
        for (QPointF c : {QPointF(5, 14), QPointF(10, 6), QPointF(15, 12)}) {
            p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
            p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
        }
        if (i == iPointsNommes) {
            QFont f = p.font();
            f.setPixelSize(7);
            p.setFont(f);
            p.drawText(QPointF(11, 5), QStringLiteral("N"));
        }
        break;
    case iCerclesPointilles:
        // Arc angles count in sixteenths of a degree, counterclockwise from three o'clock: 1440
        // solid, then 4320 dotted, together the 5760 of a full circle.
        p.drawArc(QRectF(3, 3, 14, 14), 0, 90 * 16);
        p.setPen(QPen(Qt::black, 1.2, Qt::DotLine));
        p.drawArc(QRectF(3, 3, 14, 14), 90 * 16, 270 * 16);
        break;
    case iDiagnostics:
        for (int y : {5, 10, 15}) {
            p.drawLine(3, y, 5, y + 2);
            p.drawLine(5, y + 2, 8, y - 2);
            p.drawLine(10, y, 17, y);
        }
        break;
    }
    return px;
}
