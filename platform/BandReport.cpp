/*
 * Lays a banded report out as a list of pages. generate() prepares the items once, then drives a
 * PageFlow whose callbacks print the header and footer bands while its own loop prints the detail
 * band for each row. All bands share one BandContext, refilled before each print, and items append
 * texts, pictures and lines to the page it points to; nothing is painted here. Positions are kept
 * in report pixels and turned into points when placed. prepare() has to come before print(), which
 * relies on the fonts and field indexes it sets.
 */
#include "platform/BandReport.h"

#include "platform/GridModel.h"
#include "platform/PageFlow.h"
#include "platform/Query.h"

#include <QPageSize>

namespace plat {

namespace {
constexpr double ptPorPx = BandReport::pointsPerPixel;
constexpr double pxPorMm = 96 / 25.4;
}  // namespace

// ---- items ----

ReportItem::ReportItem(ReportBand* band) : QObject(band) {}

// The cast holds because the constructor accepts only a band as parent; an item must not be moved
// under another kind of object.
ReportBand* ReportItem::band() const {
    return static_cast<ReportBand*>(parent());
}

void ReportItem::setGeometry(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

QString ReportItem::textFor(const BandContext&) const {
    return {};
}

void ReportItem::prepare(Query*) {
    // pixelSize() is -1 for a font set in points, so those pass unchanged, while 16 report pixels
    // become 12 points.
    const double pt = Font.pixelSize() > 0 ? Font.pixelSize() * ptPorPx : Font.pointSizeF();
    pageFont_ = reportFont(Font.family(), pt, Font.bold());
    pageFont_.setItalic(Font.italic());
}

QRectF ReportItem::area(const BandContext& ctx) const {
    const double w = Width * ptPorPx;
    double x = ctx.origin.x() + Left * ptPorPx;
    // Left is ignored here. On portrait A4 with 10 mm margins the band is about 538.6 points wide,
    // so an item 100 pixels (75 points) wide starts 463.6 points in when aligned right.
    if (AlignToBand) {
        if (Alignment & Qt::AlignRight)
            x = ctx.origin.x() + ctx.width - w;
        else if (Alignment & Qt::AlignHCenter)
            x = ctx.origin.x() + (ctx.width - w) / 2;
        else
            x = ctx.origin.x();
    }
    return QRectF(x, ctx.origin.y() + Top * ptPorPx, w, Height * ptPorPx);
}

void ReportItem::print(BandContext& ctx) const {
    ReportPage::Text t;
    t.area = area(ctx);
    t.text = textFor(ctx);
    t.font = pageFont_;
    // Only the horizontal part of Alignment is used; text starts at the top of its area.
    t.alignment = (Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    t.clip = !AutoSize;
    ctx.page->texts.append(std::move(t));
}

QString ReportLabel::textFor(const BandContext&) const {
    return caption_;
}

void ReportDBText::prepare(Query* dataSet) {
    ReportItem::prepare(dataSet);
    Field* f = dataSet ? dataSet->findField(DataField) : nullptr;
    // Looked up once per run rather than per row; -1, for no data set or an unknown field, makes
    // textFor() return empty text.
    fieldIndex_ = f ? f->index() : -1;
}

QString ReportDBText::textFor(const BandContext& ctx) const {
    // Header and footer bands print with row -1, so a data field placed in them stays empty.
    if (!ctx.dataSet || ctx.row < 0 || fieldIndex_ < 0) return {};
    return GridModel::displayText(ctx.dataSet->valueAt(ctx.row, fieldIndex_), DisplayFormat);
}

ReportSysData::ReportSysData(ReportBand* band, Data d) : ReportItem(band), data(d) {
    AutoSize = true;
}

QString ReportSysData::textFor(const BandContext& ctx) const {
    if (data == PageNumber) return QString::number(ctx.pageNo);
    return ctx.printed.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void ReportImage::print(BandContext& ctx) const {
    if (Picture.isNull()) return;
    ctx.page->pictures.append({area(ctx), Picture});
}

void ReportShape::print(BandContext& ctx) const {
    const QRectF r = area(ctx);
    const double y = r.center().y();
    ctx.page->lines.append(QLineF(r.left(), y, r.right(), y));
}

// ---- bands ----

ReportBand::ReportBand(Kind kind, BandReport* report) : QObject(report), kind_(kind) {}

BandReport* ReportBand::report() const {
    return static_cast<BandReport*>(parent());
}

double ReportBand::width() const {
    return report()->bandWidth();
}

QList<ReportItem*> ReportBand::items() const {
    return findChildren<ReportItem*>(Qt::FindDirectChildrenOnly);
}

void ReportBand::print(BandContext& ctx) {
    // Runs first so that it can still change the colour, the frame or the items for this very
    // printing.
    if (BeforePrint) BeforePrint();
    const QRectF r(ctx.origin, QSizeF(ctx.width, Height * ptPorPx));
    if (Color.isValid() && Color != QColor(Qt::white)) ctx.page->fills.append({r, Color});
    if (FrameTop) ctx.page->lines.append(QLineF(r.topLeft(), r.topRight()));
    for (const QObject* o : children())
        if (auto* item = qobject_cast<const ReportItem*>(o); item && item->Enabled)
            item->print(ctx);
}

// ---- report ----

BandReport::BandReport(QObject* parent) : Report(parent) {}

QSizeF BandReport::sheet() const {
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return Orientation == QPageLayout::Landscape ? a4.transposed() : a4;
}

double BandReport::bandWidth() const {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double largura = Orientation == QPageLayout::Landscape ? mm.height() : mm.width();
    return (largura - 2 * MarginMm) * pxPorMm;
}

ReportBand* BandReport::band(ReportBand::Kind kind) const {
    // The first enabled band of a kind wins; a disabled one counts as absent.
    for (ReportBand* b : findChildren<ReportBand*>(Qt::FindDirectChildrenOnly))
        if (b->kind() == kind && b->Enabled) return b;
    return nullptr;
}

QList<ReportPage> BandReport::generate(const PageProgress& progress) {
    // Called before anything is read, so it may still set or open the data set.
    if (BeforePrint) BeforePrint();
    Query* q = DataSet;
    int rows = 1;  // without a data set the detail band prints once
    // A closed query counts as having no rows.
    if (q) rows = q->active() ? q->recordCount() : 0;
    if (rows == 0 && !PrintIfEmpty) return {};

    // Disabled items are prepared too, so one enabled later by a band's BeforePrint has its font
    // and field ready.
    for (ReportBand* b : findChildren<ReportBand*>(Qt::FindDirectChildrenOnly))
        for (ReportItem* i : b->items()) i->prepare(q);

    const double margem = MarginMm * 72 / 25.4;
    ReportBand* cabecalho = band(ReportBand::PageHeader);
    ReportBand* colunas = band(ReportBand::ColumnHeader);
    ReportBand* detalhe = band(ReportBand::Detail);
    ReportBand* rodape = band(ReportBand::PageFooter);

    BandContext ctx;
    ctx.dataSet = q;
    ctx.printed = QDateTime::currentDateTime();
    ctx.width = bandWidth() * ptPorPx;
    auto imprime = [&](ReportBand* b, ReportPage& page, double y, int pageNo, int row) {
        ctx.page = &page;
        ctx.origin = QPointF(margem, y);
        ctx.pageNo = pageNo;
        ctx.row = row;
        b->print(ctx);
    };

    PageFlow flow(sheet(), QMarginsF(margem, margem, margem, margem),
                  rodape ? rodape->Height * ptPorPx : 0);
    flow.header = [&](ReportPage& page, double& y, int pageNo) {
        for (ReportBand* b : {cabecalho, colunas}) {
            if (!b) continue;
            imprime(b, page, y, pageNo, -1);
            // Moving y, which is passed by reference, puts the column header below the page
            // header.
            y += b->Height * ptPorPx;
        }
    };
    flow.footer = [&](ReportPage& page, const QRectF& area, int pageNo) {
        if (rodape) imprime(rodape, page, area.top(), pageNo, -1);
    };
    flow.pageDone = [&](int pageNo) {
        if (progress) progress(pageNo, 0);
    };

    // Asked for before the loop, so a page is requested even with no rows or no detail band.
    flow.page();
    if (detalhe) {
        const double altura = detalhe->Height * ptPorPx;
        for (int r = 0; r < rows; ++r) {
            // Reserved in its own statement, so that the page and number read next belong to the
            // space just given.
            const double y = flow.reserve(altura);
            imprime(detalhe, flow.page(), y, flow.pageNumber(), q ? r : -1);
        }
    }
    return flow.finish();
}

}  // namespace plat
