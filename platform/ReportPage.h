#pragma once
// One printed page as data: texts, lines, filled areas and pictures placed in points
// (1/72 inch) from the sheet's top left corner. Reports lay their pages out first and paint
// them afterwards, so the same pages go to the screen, a printer or a PDF file, and tests
// can read what a page holds without painting it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QStringList>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace plat {

struct ReportPage {
    struct Text {
        QRectF area;
        QString text;
        QFont font;  // pixel size in points
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        // Cut at the area's edges (a fixed-width field); otherwise the text may overflow.
        bool clip = false;
    };
    struct Fill {
        QRectF area;
        QColor color;
    };
    struct Picture {
        QRectF area;
        QImage image;  // stretched to the area
    };

    QSizeF size;  // of the sheet, in points
    QList<Fill> fills;
    QList<QLineF> lines;
    QList<Picture> pictures;
    QList<Text> texts;

    QPageLayout::Orientation orientation() const {
        return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    QStringList allTexts() const;
};

// A font for page texts: the family at `points` in the pages' unit.
QFont reportFont(const QString& family, double points, bool bold = false);
// Metrics in points (a device of 72 dots per inch).
const QPaintDevice& pointDevice();

// Paints the page with the painter's origin at the sheet's corner; `scale` is device units
// per point.
void paintPage(QPainter& painter, const ReportPage& page, double scale);

// Called after each page sent: the page's number (1-based) and the number of pages.
using PageProgress = std::function<void(int page, int count)>;

// Sends the pages to a paged device (a printer, a PDF writer) each in its own orientation,
// full sheet, no margins of the device's own. False when the device cannot start.
bool paintPages(QPagedPaintDevice& device, const QList<ReportPage>& pages,
                const PageProgress& progress = {});

// Writes the pages as a PDF file; throws plat::Exception when the file cannot be written.
void savePdf(const QString& fileName, const QList<ReportPage>& pages, const QString& title = {},
             const PageProgress& progress = {});

}  // namespace plat
