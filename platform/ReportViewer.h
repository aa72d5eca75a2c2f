#pragma once
// Shows a report's pages one at a time, zoomed, with dead space around the page; the page
// scrolls when it is larger than the view. The viewer generates the report's pages when
// asked (hourglass, and a status line telling each page as it is made), prints them
// through the platform's print dialog in the report's own orientation, and saves them as
// PDF.
#include "platform/Report.h"

#include <QAbstractScrollArea>
#include <QPointer>

namespace plat {

class ReportViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ZoomSetting { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget* parent = nullptr);

    Report* report() const { return report_; }
    void setReport(Report* report);
    // Runs the report's producer: the pages are made again from its data.
    void generate();
    const QList<ReportPage>& pages() const { return pages_; }
    void setPages(QList<ReportPage> pages);

    int pageCount() const { return int(pages_.size()); }
    int currentPage() const { return page_; }  // 1-based; 0 when there are no pages
    void gotoPage(int page);                   // clamped to the pages there are
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(page_ - 1); }
    void nextPage() { gotoPage(page_ + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomSetting zoomSetting() const { return zoom_; }
    void setZoomSetting(ZoomSetting zoom);
    // Sets Percentage at this percentage of the page's real size.
    void setZoomPercentage(int percent);
    // The zoom in effect, in percent of the real size (page width and whole page too).
    double zoomPercentage() const;

    // Pixels of empty space around the page.
    int deadSpace() const { return deadSpace_; }
    void setDeadSpace(int pixels);

    void scrollToTop();
    void scrollToBottom();
    bool atTop() const;
    bool atBottom() const;

    QString status() const { return status_; }

    // Print dialog of the platform, then the pages to the printer chosen. False when the
    // user cancelled or there is nothing to print.
    bool print();
    // Writes the pages as a PDF file (throws when it cannot).
    void savePdf(const QString& fileName);

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setStatus(const QString& text);
    double scale() const;    // screen pixels per point
    QSize pageSize() const;  // current page at the current zoom, pixels
    void updateScrollBars();

    QPointer<Report> report_;
    QList<ReportPage> pages_;
    int page_ = 0;
    ZoomSetting zoom_ = PageWidth;
    int percent_ = 100;
    int deadSpace_ = 30;
    QString status_;
};

}  // namespace plat
