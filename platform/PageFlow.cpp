/*
 * Stacks bands down a sheet and breaks to a new page when the next one would cross bottom().
 * reserve opens the first page on demand and hands out tops from y_; newPage closes the old page,
 * footer included, before adding the next. The page count serves as the current page number.
 */
#include "platform/PageFlow.h"

namespace plat {

PageFlow::PageFlow(QSizeF sheet, QMarginsF margins, double footerHeight)
    : sheet_(sheet), margins_(margins), footerHeight_(footerHeight) {}

ReportPage& PageFlow::page() {
    if (!open_) newPage();
    return pages_.last();
}

double PageFlow::bottom() const {
    return sheet_.height() - margins_.bottom() - footerHeight_;
}

QRectF PageFlow::body() const {
    return QRectF(margins_.left(), margins_.top(),
                  sheet_.width() - margins_.left() - margins_.right(), bottom() - margins_.top());
}

void PageFlow::closePage() {
    if (!open_) return;
    open_ = false;
    const int n = pageNumber();
    if (footer)
        footer(pages_.last(),
               QRectF(margins_.left(), bottom(),
                      sheet_.width() - margins_.left() - margins_.right(), footerHeight_),
               n);
    if (pageDone) pageDone(n);
}

void PageFlow::newPage() {
    closePage();
    ReportPage p;
    p.size = sheet_;
    pages_.append(std::move(p));
    open_ = true;
    y_ = margins_.top();
    if (header) header(pages_.last(), y_, pageNumber());
    bodyTop_ = y_;
}

double PageFlow::reserve(double height) {
    page();
    // With bottom() at 800 and y_ at 780, a band of 40 would end at 820 and moves on. One taller
    // than the body stays on a fresh page, since another page would not help.
    if (y_ + height > bottom() && y_ > bodyTop_) newPage();
    const double top = y_;
    y_ += height;
    return top;
}

QList<ReportPage> PageFlow::finish() {
    // A report without bands still yields one page with header and footer.
    page();
    closePage();
    return std::exchange(pages_, {});
}

}  // namespace plat
