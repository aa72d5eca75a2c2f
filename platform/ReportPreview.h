#pragma once
// The report library's own preview: opened maximized, the whole page in view, pages made
// once the window is up (the status line tells each page as it is made), page buttons,
// zoom buttons, printing through the platform's print dialog and saving with PDF as the
// format chosen beforehand.
#include "platform/ReportViewer.h"

#include <QDialog>

class QAction;
class QLabel;
class QToolBar;

namespace plat {

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(Report* report, QWidget* parent = nullptr);

    ReportViewer* viewer() const { return viewer_; }
    QAction* action(const QString& name) const;  // by objectName

    // Shows the window maximized and modal, and makes the pages once it is up.
    int exec() override;
    bool generated() const { return generated_; }

    // Asks for a file name (PDF chosen) and writes the pages there; false when cancelled.
    bool save();

private:
    void updatePageLabel();

    Report* report_;
    ReportViewer* viewer_;
    QToolBar* toolBar_;
    QLabel* pagina_;
    QLabel* status_;
    bool generated_ = false;
};

}  // namespace plat
