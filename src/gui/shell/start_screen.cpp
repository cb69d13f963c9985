#include "gui/shell/start_screen.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace zephra::gui {

StartScreen::StartScreen(QWidget* parent) : QWidget(parent) {
    setObjectName("startScreen");
    // 5830 by 5000 twips.
    setFixedSize(389, 333);

    databaseFile_ = new QLabel(this);
    databaseFile_->setObjectName("databaseFileLabel");
    databaseFile_->setTextFormat(Qt::PlainText);
    databaseFile_->setAlignment(Qt::AlignCenter);
    databaseFile_->setStyleSheet("color: white;");
    QFont small("Arial", 8);
    databaseFile_->setFont(small);
    databaseFile_->setGeometry(6, 311, width() - 12, 18);
}

void StartScreen::showDatabaseFile(const QString& path) {
    const QString text = tr("Database: %1").arg(path);
    const QFontMetrics metrics(databaseFile_->font());
    databaseFile_->setText(metrics.elidedText(text, Qt::ElideMiddle, databaseFile_->width()));
    databaseFile_->setToolTip(path);
}

QSize StartScreen::sizeHint() const {
    return {389, 333};
}

namespace {

// Draws a line centred in its box; where a translation runs wider than the box, the font
// is made smaller (down to 7 points) instead of cutting the line at the edges.
void drawFittedLine(QPainter& p, QFont font, const QRectF& box, const QString& text) {
    const qreal room = box.width() - 12;
    while (font.pointSizeF() > 7 && QFontMetricsF(font).horizontalAdvance(text) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

void StartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(28, 70, 130));
    sky.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(r, sky);

    // A bird in flight: two swept wings and a body, in white.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    const QPointF c(r.center().x(), 120);
    QPainterPath left;
    left.moveTo(c);
    left.cubicTo(c + QPointF(-40, -60), c + QPointF(-110, -70), c + QPointF(-150, -40));
    left.cubicTo(c + QPointF(-100, -30), c + QPointF(-60, -5), c + QPointF(-10, 15));
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(c);
    right.cubicTo(c + QPointF(40, -60), c + QPointF(110, -70), c + QPointF(150, -40));
    right.cubicTo(c + QPointF(100, -30), c + QPointF(60, -5), c + QPointF(10, 15));
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.drawEllipse(c + QPointF(-14, -6), 28, 18);
    p.drawEllipse(c + QPointF(8, -20), 14, 12);
    p.setBrush(QColor(230, 160, 40));
    QPolygonF beak;
    beak << c + QPointF(34, -16) << c + QPointF(44, -13) << c + QPointF(34, -10);
    p.drawPolygon(beak);

    p.setPen(Qt::white);
    QFont title("Arial", 30, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(0, 170, r.width(), 50), Qt::AlignCenter, "Zephra");
    drawFittedLine(p, QFont("Arial", 11), QRectF(0, 220, r.width(), 24),
                   tr("Race calculator for clubs and federations"));
    const QFont credit("Arial", 9);
    drawFittedLine(p, credit, QRectF(0, 270, r.width(), 20), tr("Made by the Zephra team"));
    drawFittedLine(p, credit, QRectF(0, 290, r.width(), 20),
                   tr("Exact to the second, from basket to result"));
}

} // namespace zephra::gui
