#pragma once
// Pages filled from the top down, band after band: each new page gets its page header, and
// a page is closed with its footer (page number known) when the next one starts or the
// report ends. Used by every band report to break its rows into pages.
#include "platform/ReportPage.h"

namespace plat {

class PageFlow {
public:
    // Sheet size and margins in points; the footer takes `footerHeight` above the bottom
    // margin.
    PageFlow(QSizeF sheet, QMarginsF margins, double footerHeight);

    // Draws the page header of page `pageNo` (1-based) from `y` down, moving `y` below it.
    std::function<void(ReportPage& page, double& y, int pageNo)> header;
    // Draws the footer of page `pageNo` in `area`.
    std::function<void(ReportPage& page, const QRectF& area, int pageNo)> footer;
    // A page was closed.
    std::function<void(int pageNo)> pageDone;

    // The page being filled (the first one starts here).
    ReportPage& page();
    int pageNumber() const { return int(pages_.size()); }
    // Next free position on the page.
    double y() const { return y_; }
    void advance(double height) { y_ += height; }
    // Where the footer starts: nothing else goes below.
    double bottom() const;
    double room() const { return bottom() - y_; }
    QRectF body() const;  // the page inside the margins, above the footer

    // Closes the current page and starts the next.
    void newPage();
    // A band of `height` at the current position, on a new page when it does not fit
    // (unless the page is still empty of bands); returns its top and moves below it.
    double reserve(double height);

    // Closes the last page and hands all pages over.
    QList<ReportPage> finish();

private:
    void closePage();

    QSizeF sheet_;
    QMarginsF margins_;
    double footerHeight_;
    QList<ReportPage> pages_;
    double y_ = 0;
    double bodyTop_ = 0;
    bool open_ = false;
};

}  // namespace plat
