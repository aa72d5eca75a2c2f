/*
 * Turns pages held as data into drawing, either on a painter the caller already has or on a paged
 * device such as a printer or PDF file. Page coordinates stay in points throughout; the painter's
 * scale converts them to device units, so fonts and text widths are measured at one pixel per
 * point as well. savePdf() hands its pages to paintPages(), which sets each sheet's layout and
 * then lets paintPage() draw it.
 */
#include "platform/ReportPage.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace plat {

QStringList ReportPage::allTexts() const {
    QStringList r;
    r.reserve(texts.size());
    for (const Text& t : texts) r << t.text;
    return r;
}

// The size is set in pixels because one page unit is one point and the painter's scale enlarges it
// later. Sizes round to whole units, so 8.4 becomes 8, and anything that would round to zero or
// less becomes 1, since Qt rejects such pixel sizes.
QFont reportFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPixelSize(std::max(1, qRound(points)));
    f.setBold(bold);
    return f;
}

const QPaintDevice& pointDevice() {
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(72 / 0.0254));
        i.setDotsPerMeterY(qRound(72 / 0.0254));
        return i;
    }();
    return img;
}

// Later groups cover earlier ones: fills lie under pictures, then lines, then texts. The outer
// save and restore give the caller its painter back without the scale, pen and font set here.
void paintPage(QPainter& p, const ReportPage& page, double scale) {
    p.save();
    p.scale(scale, scale);
    for (const ReportPage::Fill& f : page.fills) p.fillRect(f.area, f.color);
    for (const ReportPage::Picture& pic : page.pictures)
        if (!pic.image.isNull()) p.drawImage(pic.area, pic.image);
    p.setPen(QPen(Qt::black, 0.5));
    for (const QLineF& l : page.lines) p.drawLine(l);
    const QFont* current = nullptr;
    for (const ReportPage::Text& t : page.texts) {
        if (t.text.isEmpty()) continue;
        if (!current || *current != t.font) {
            p.setFont(t.font);
            current = &t.font;
        }
        const int flags = int(t.alignment) | Qt::TextSingleLine;
        if (t.clip) {
            // Only a text wider than its field needs the (costly) clip.
            const QFontMetricsF fm(t.font, &pointDevice());
            // Both widths are in points, so the test does not depend on the scale. A text that
            // fits falls through to the unclipped draw below.
            if (fm.horizontalAdvance(t.text) > t.area.width()) {
                p.save();
                p.setClipRect(t.area, Qt::IntersectClip);
                p.drawText(t.area, flags, t.text);
                p.restore();
                continue;
            }
        }
        p.drawText(t.area, flags | Qt::TextDontClip, t.text);
    }
    p.restore();
}

namespace {

// QPageSize takes the upright sheet and the orientation turns it: a landscape page of 842 x 595 is
// passed as 595 x 842 plus Landscape.
QPageLayout layoutOf(const ReportPage& page) {
    const QSizeF portrait =
        page.orientation() == QPageLayout::Landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       page.orientation(), QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace

bool paintPages(QPagedPaintDevice& device, const QList<ReportPage>& pages,
                const PageProgress& progress) {
    if (pages.isEmpty()) return true;
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
    // The first layout must be set before the painter begins; each later one is set before
    // newPage(), because it applies from the next page on.
    device.setPageLayout(layoutOf(pages.first()));
    QPainter p;
    if (!p.begin(&device)) return false;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.setPageLayout(layoutOf(pages[i]));
            device.newPage();
        }
        // Device units per point: the device's resolution over 72.
        const double scale = device.logicalDpiX() / 72.0;
        paintPage(p, pages[i], scale);
        if (progress) progress(i + 1, int(pages.size()));
    }
    p.end();
    return true;
}

void savePdf(const QString& fileName, const QList<ReportPage>& pages, const QString& title,
             const PageProgress& progress) {
    QPdfWriter pdf(fileName);
    pdf.setResolution(600);
    pdf.setCreator(QStringLiteral("Suprimentos"));
    if (!title.isEmpty()) pdf.setTitle(title);
    // An empty list counts as success here, so it raises no exception.
    if (!paintPages(pdf, pages, progress))
        throw Exception(
            QCoreApplication::translate("plat::ReportPage", "Não foi possível gravar o arquivo %1.")
                .arg(fileName));
}

}  // namespace plat
