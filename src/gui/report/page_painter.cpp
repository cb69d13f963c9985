#include "gui/report/page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <vector>

namespace zephra::gui {

namespace {

// Margins as a desk printer's unprintable edge: the report columns are laid out for a
// printable width of about 200 mm (the speed ends 10 mm inside it, clear of the flying
// time that ends at 175 mm).
constexpr double pdfMarginMm = 5;

QFont toQFont(const report::Font& f) {
    QFont font(QString::fromStdString(f.family));
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // "Arial" is matched by its metric twin where it is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool sameFont(const report::Font& a, const report::Font& b) {
    return a.family == b.family && a.points == b.points && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline;
}

} // namespace

void paintPage(QPainter& painter, const report::Page& page, double dotsPerMm) {
    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(0.2 * dotsPerMm);
    painter.setPen(pen);
    for (const auto& rule : page.rules) {
        painter.drawLine(QPointF(rule.x1 * dotsPerMm, rule.y1 * dotsPerMm),
                         QPointF(rule.x2 * dotsPerMm, rule.y2 * dotsPerMm));
    }
    // A page uses a handful of fonts: each is set up and measured once.
    struct PreparedFont {
        report::Font font;
        QFont qfont;
        QFontMetricsF metrics;
    };
    std::vector<PreparedFont> fonts;
    const PreparedFont* current = nullptr;
    for (const auto& item : page.texts) {
        if (item.text.empty()) {
            continue;
        }
        if (current == nullptr || !sameFont(current->font, item.font)) {
            auto found = std::find_if(fonts.begin(), fonts.end(), [&](const PreparedFont& f) {
                return sameFont(f.font, item.font);
            });
            if (found == fonts.end()) {
                QFont qfont = toQFont(item.font);
                fonts.push_back({item.font, qfont, QFontMetricsF(qfont, painter.device())});
                found = fonts.end() - 1;
            }
            current = &*found;
            painter.setFont(current->qfont);
        }
        QString text = QString::fromStdString(item.text);
        // Each text is measured once: shaping it is the dearest part of painting a page.
        const bool measured = item.width > 0 || item.align != report::Align::Left;
        double advance = measured ? current->metrics.horizontalAdvance(text) : 0;
        if (item.width > 0) {
            // The page fits its texts in Arial's widths; a substitute font that runs
            // wider is elided at the column's edge instead of running into the next.
            const double room = item.width * dotsPerMm;
            if (advance > room) {
                text = current->metrics.elidedText(text, Qt::ElideRight, room);
                advance = current->metrics.horizontalAdvance(text);
            }
        }
        double x = item.x * dotsPerMm;
        if (item.align == report::Align::Right) {
            x -= advance;
        } else if (item.align == report::Align::Center) {
            x -= advance / 2;
        }
        const double baseline = item.y * dotsPerMm + current->metrics.ascent();
        painter.drawText(QPointF(x, baseline), text);
    }
    painter.restore();
}

void paintReport(QPrinter& printer, const report::Report& report) {
    printer.setDocName(QString::fromStdString(report.title));
    QPainter painter(&printer);
    const double dotsPerMm = printer.resolution() / 25.4;
    bool first = true;
    for (const auto& page : report.pages) {
        if (!first) {
            printer.newPage();
        }
        first = false;
        paintPage(painter, page, dotsPerMm);
    }
}

PrintableArea printableArea(QPagedPaintDevice& device) {
    const QRectF r = device.pageLayout().paintRect(QPageLayout::Millimeter);
    return {r.width(), r.height()};
}

PrintableArea pdfPrintableArea() {
    return {210.0 - 2 * pdfMarginMm, 297.0 - 2 * pdfMarginMm};
}

bool writePdf(const report::Report& report, QIODevice& device) {
    QPdfWriter writer(&device);
    writer.setTitle(QString::fromStdString(report.title));
    writer.setCreator("Zephra");
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(pdfMarginMm, pdfMarginMm, pdfMarginMm, pdfMarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const double dotsPerMm = writer.resolution() / 25.4;
    bool first = true;
    for (const auto& page : report.pages) {
        if (!first) {
            writer.newPage();
        }
        first = false;
        paintPage(painter, page, dotsPerMm);
    }
    return painter.end();
}

} // namespace zephra::gui
