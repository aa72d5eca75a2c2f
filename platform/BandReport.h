#pragma once
// A report made of bands over a data set, in the manner of the original report library:
// a page header, a column header, a detail band printed once per row, and a page footer,
// each holding items (labels, data fields, system data, pictures, lines) placed in report
// pixels (96 to the inch) inside its band. Items are child objects of their band, named as
// the windows name them, and can be added and freed at run time.
#include "platform/Report.h"

#include <QDateTime>
#include <QPageLayout>

namespace plat {

class BandReport;
class Query;
class ReportBand;

// Where and for what a band is being printed.
struct BandContext {
    ReportPage* page = nullptr;
    QPointF origin;    // band's top left, points
    double width = 0;  // band's width, points
    Query* dataSet = nullptr;
    int row = -1;  // row of the data set, -1 when none
    int pageNo = 0;
    QDateTime printed;  // when printing started
};

class ReportItem : public QObject {
    Q_OBJECT
public:
    explicit ReportItem(ReportBand* band);
    ReportBand* band() const;

    // Report pixels, inside the band.
    double Left = 0, Top = 0, Width = 0, Height = 0;
    void setGeometry(double left, double top, double width, double height);
    bool Enabled = true;
    // Placed against the band's left or right edge (by Alignment) instead of at Left.
    bool AlignToBand = false;
    Qt::Alignment Alignment = Qt::AlignLeft;
    // Text sized to its content (never cut) instead of kept to Width.
    bool AutoSize = false;
    // Point size, or pixel size when set in pixels (report pixels).
    QFont Font = QFont(QStringLiteral("Arial"), 8);
    int Tag = 0;

    // The text the item prints for the context (empty for pictures and lines).
    virtual QString textFor(const BandContext& ctx) const;
    virtual void print(BandContext& ctx) const;
    // Called once before a run: resolve fields, fonts.
    virtual void prepare(Query* dataSet);

protected:
    QRectF area(const BandContext& ctx) const;  // points, on the page
    QFont pageFont_;
};

class ReportLabel : public ReportItem {
    Q_OBJECT
public:
    using ReportItem::ReportItem;
    QString text() const { return caption_; }
    void setText(const QString& text) { caption_ = text; }
    QString textFor(const BandContext& ctx) const override;

private:
    QString caption_;
};

// A field of the report's data set on the band's current row.
class ReportDBText : public ReportItem {
    Q_OBJECT
public:
    using ReportItem::ReportItem;
    QString DataField;
    QString DisplayFormat;  // as the grid's columns take it
    QString textFor(const BandContext& ctx) const override;
    void prepare(Query* dataSet) override;

private:
    int fieldIndex_ = -1;
};

class ReportSysData : public ReportItem {
    Q_OBJECT
public:
    enum Data { DateTime, PageNumber };
    ReportSysData(ReportBand* band, Data data);
    Data data;
    QString textFor(const BandContext& ctx) const override;
};

class ReportImage : public ReportItem {
    Q_OBJECT
public:
    using ReportItem::ReportItem;
    QImage Picture;  // stretched to the item
    void print(BandContext& ctx) const override;
};

// A horizontal line through the middle of the item.
class ReportShape : public ReportItem {
    Q_OBJECT
public:
    using ReportItem::ReportItem;
    void print(BandContext& ctx) const override;
};

class ReportBand : public QObject {
    Q_OBJECT
public:
    enum Kind { PageHeader, ColumnHeader, Detail, PageFooter };
    ReportBand(Kind kind, BandReport* report);

    Kind kind() const { return kind_; }
    BandReport* report() const;
    double Height = 20;  // report pixels
    QColor Color;        // background; invalid or white: none
    bool FrameTop = false;
    bool Enabled = true;
    std::function<void()> BeforePrint;

    // Report pixels: the page inside the margins.
    double width() const;
    QList<ReportItem*> items() const;  // in the order they were added
    void print(BandContext& ctx);

private:
    Kind kind_;
};

class BandReport : public Report {
    Q_OBJECT
public:
    explicit BandReport(QObject* parent = nullptr);

    static constexpr double pointsPerPixel = 0.75;  // 72 / 96

    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    double MarginMm = 10;
    Query* DataSet = nullptr;
    // Whether a data set without rows still prints the page frame.
    bool PrintIfEmpty = true;
    std::function<void()> BeforePrint;

    QSizeF sheet() const;                           // points, in the current orientation
    double bandWidth() const;                       // report pixels
    ReportBand* band(ReportBand::Kind kind) const;  // nullptr when the report has none

    QList<ReportPage> generate(const PageProgress& progress = {}) override;
};

}  // namespace plat
