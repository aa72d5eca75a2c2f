/*
 * Keeps a list of ready pages and paints the current one at the zoom in effect. Pages come from
 * the report through generate() or straight into setPages(), which starts at page 1 through
 * gotoPage(). Zoom, dead space, page and size changes all refit the scroll bars, since the bars'
 * ranges and paintEvent() both rest on pageSize() and must agree. Printing and PDF writing reuse
 * the same pages, borrow the status line for progress and call gotoPage() on the current page to
 * put its text back.
 */
#include "platform/ReportViewer.h"

#include "platform/WaitCursor.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

namespace plat {

namespace {
// Screen pixels per point at 100 percent: the page at its real size on a 96-dpi screen.
constexpr double pixelsPerPoint = 96.0 / 72.0;
}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("ReportViewer"));
    // A bar that is always there keeps the view's width independent of the page's height. With
    // PageWidth the scale comes from that width, so a bar that came and went would change the
    // height that called for it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void ReportViewer::setReport(Report* report) {
    report_ = report;
    // Drops the former report's pages, so no page shows until generate() or setPages() is called.
    setPages({});
}

void ReportViewer::setStatus(const QString& text) {
    if (status_ == text) return;
    status_ = text;
    emit statusChanged(status_);
}

void ReportViewer::generate() {
    if (!report_) return;
    QList<ReportPage> pages;
    {
        WaitCursor ampulheta;
        pages = report_->generate(
            [this](int page, int) { setStatus(tr("Gerando página %1").arg(page)); });
    }
    // pages_ is replaced only here, so the old pages stay if the producer throws.
    setPages(std::move(pages));
}

void ReportViewer::setPages(QList<ReportPage> pages) {
    pages_ = std::move(pages);
    // From 0, gotoPage(1) counts as a change and emits pageChanged even when page 1 was showing
    // before.
    page_ = 0;
    if (pages_.isEmpty()) {
        setStatus(tr("Nenhuma página"));
        updateScrollBars();
        viewport()->update();
        emit pageChanged(0);
        return;
    }
    gotoPage(1);
}

void ReportViewer::gotoPage(int page) {
    if (pages_.isEmpty()) return;
    // nextPage() on page 5 of 5 asks for 6 and stays on 5, with no pageChanged.
    page = std::clamp(page, 1, pageCount());
    const bool changed = page != page_;
    page_ = page;
    updateScrollBars();
    viewport()->update();
    setStatus(tr("Página %1 de %2").arg(page_).arg(pageCount()));
    if (changed) emit pageChanged(page_);
}

void ReportViewer::setZoomSetting(ZoomSetting zoom) {
    zoom_ = zoom;
    updateScrollBars();
    viewport()->update();
    emit zoomChanged();
}

void ReportViewer::setZoomPercentage(int percent) {
    percent_ = std::max(1, percent);
    setZoomSetting(Percentage);
}

double ReportViewer::scale() const {
    const QSizeF folha = pages_.isEmpty() || page_ < 1 ? QSizeF(595, 842) : pages_[page_ - 1].size;
    const QSize vista = viewport()->size();
    // An 854-pixel view with 30 pixels on each side leaves 794, and 794 / 595 is 1.334 pixels per
    // point, about 100 percent. The floor of 1.0 keeps the scale positive in a view narrower than
    // the dead space.
    const double porLargura = std::max(1.0, vista.width() - 2.0 * deadSpace_) / folha.width();
    switch (zoom_) {
        case PageWidth:
            return porLargura;
        case WholePage:
            return std::min(porLargura,
                            std::max(1.0, vista.height() - 2.0 * deadSpace_) / folha.height());
        case Percentage:
            break;
    }
    return pixelsPerPoint * percent_ / 100.0;
}

double ReportViewer::zoomPercentage() const {
    return scale() / pixelsPerPoint * 100.0;
}

QSize ReportViewer::pageSize() const {
    if (page_ < 1) return {};
    return (pages_[page_ - 1].size * scale()).toSize();
}

void ReportViewer::setDeadSpace(int pixels) {
    deadSpace_ = pixels;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::updateScrollBars() {
    const QSize folha = pageSize();
    const QSize vista = viewport()->size();
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // A page 1123 pixels high in an 800-pixel view scrolls over 1123 + 60 - 800 = 383; one that
    // fits gets an empty range, and then atTop() and atBottom() are both true.
    v->setRange(0, std::max(0, folha.height() + 2 * deadSpace_ - vista.height()));
    v->setPageStep(vista.height());
    h->setRange(0, std::max(0, folha.width() + 2 * deadSpace_ - vista.width()));
    h->setPageStep(vista.width());
}

void ReportViewer::scrollToTop() {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportViewer::scrollToBottom() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool ReportViewer::atTop() const {
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool ReportViewer::atBottom() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void ReportViewer::paintEvent(QPaintEvent*) {
    if (page_ < 1) return;
    QPainter p(viewport());
    const QSize folha = pageSize();
    const QPoint canto(deadSpace_ - horizontalScrollBar()->value(),
                       deadSpace_ - verticalScrollBar()->value());
    // Centred when narrower than the view.
    const int x = folha.width() + 2 * deadSpace_ < viewport()->width()
                      ? (viewport()->width() - folha.width()) / 2
                      : canto.x();
    const QRect area(QPoint(x, canto.y()), folha);
    p.fillRect(area.translated(3, 3), Qt::black);
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here the origin is the page's corner; the two fills above needed view coordinates.
    p.translate(area.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), folha));
    paintPage(p, pages_[page_ - 1], scale());
}

void ReportViewer::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void ReportViewer::scrollContentsBy(int, int) {
    viewport()->update();
}

bool ReportViewer::print() {
    if (pages_.isEmpty()) return false;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setFullPage(true);
    impressora.setPageOrientation(pages_.first().orientation());
    if (report_ && !report_->title.isEmpty()) impressora.setDocName(report_->title);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("PrintDialog"));
    dialogo.setMinMax(1, pageCount());
    dialogo.setFromTo(1, pageCount());
    if (dialogo.exec() != QDialog::Accepted) return false;
    QList<ReportPage> escolhidas = pages_;
    if (impressora.printRange() == QPrinter::PageRange) {
        const int de = std::max(1, impressora.fromPage());
        // Pages 3 to 5 of 10 become mid(2, 3); a range that ends before it starts gives no pages.
        const int ate = std::min(pageCount(), impressora.toPage());
        escolhidas = pages_.mid(de - 1, std::max(0, ate - de + 1));
    } else if (impressora.printRange() == QPrinter::CurrentPage) {
        escolhidas = {pages_[page_ - 1]};
    }
    WaitCursor ampulheta;
    const bool ok = paintPages(impressora, escolhidas, [this](int page, int count) {
        setStatus(tr("Imprimindo página %1 de %2").arg(page).arg(count));
    });
    gotoPage(page_);
    return ok;
}

void ReportViewer::savePdf(const QString& fileName) {
    WaitCursor ampulheta;
    // Qualified because the member of the same name would otherwise hide the free function.
    plat::savePdf(fileName, pages_, report_ ? report_->title : QString(),
                  [this](int page, int count) {
                      setStatus(tr("Gravando página %1 de %2").arg(page).arg(count));
                  });
    gotoPage(page_);
}

}  // namespace plat
