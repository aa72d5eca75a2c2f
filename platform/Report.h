#pragma once
// A report: something that produces its pages when asked. The previews show any report;
// the band reports (BandReport.h) and the module's own reports derive from it.
#include "platform/ReportPage.h"

#include <QObject>

namespace plat {

class Report : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Caption of the preview that shows the report; empty: the preview's own.
    QString title;

    // Lays the pages out from the report's data as it is now. `progress` hears of each page
    // as it is finished (the count is 0: not known yet).
    virtual QList<ReportPage> generate(const PageProgress& progress = {}) = 0;
};

}  // namespace plat
