/*
 * Shows a report in a maximizable dialog with a tool bar for zoom, page moves, printing and saving
 * as PDF. The viewer holds the pages and does the work; the dialog forwards actions to it and
 * mirrors its signals in the two labels of the footer. exec() opens the window first and generates
 * the pages from its event loop. Until there are pages, the actions that need them stay disabled.
 */
#include "platform/ReportPreview.h"

#include "platform/Guard.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace plat {

ReportPreview::ReportPreview(Report* report, QWidget* parent) : QDialog(parent), report_(report) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report && !report->title.isEmpty() ? report->title : tr("Pré-visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    viewer_ = new ReportViewer(this);
    viewer_->setReport(report);
    viewer_->setZoomSetting(ReportViewer::WholePage);
    pagina_ = new QLabel(this);
    pagina_->setObjectName(QStringLiteral("Pagina"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));

    // Builds one tool bar action. The object name is the key by which action() and
    // updatePageLabel() find it again, so a renamed action must be renamed in the list there too.
    // An empty key sequence leaves the action without a shortcut.
    auto acao = [this](const char* nome, const QString& texto, QKeySequence tecla,
                       std::function<void()> fn) {
        QAction* a = toolBar_->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        if (!tecla.isEmpty()) a->setShortcut(tecla);
        a->setShortcutContext(Qt::WindowShortcut);
        connectGuarded(a, &QAction::triggered, this, [fn = std::move(fn)](bool) { fn(); });
        return a;
    };
    acao("ZoomPaginaInteira", tr("Página inteira"), {},
         [this] { viewer_->setZoomSetting(ReportViewer::WholePage); });
    acao("Zoom100", tr("100%"), {}, [this] { viewer_->setZoomPercentage(100); });
    acao("ZoomLarguraPagina", tr("Largura da página"), {},
         [this] { viewer_->setZoomSetting(ReportViewer::PageWidth); });
    toolBar_->addSeparator();
    acao("PrimeiraPagina", tr("Primeira página"), QKeySequence(Qt::CTRL | Qt::Key_Home),
         [this] { viewer_->firstPage(); });
    acao("PaginaAnterior", tr("Página anterior"), QKeySequence(Qt::Key_PageUp),
         [this] { viewer_->priorPage(); });
    acao("ProximaPagina", tr("Próxima página"), QKeySequence(Qt::Key_PageDown),
         [this] { viewer_->nextPage(); });
    acao("UltimaPagina", tr("Última página"), QKeySequence(Qt::CTRL | Qt::Key_End),
         [this] { viewer_->lastPage(); });
    toolBar_->addSeparator();
    acao("Imprimir", tr("Imprimir..."), QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] { viewer_->print(); });
    acao("Salvar", tr("Salvar..."), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    toolBar_->addSeparator();
    // Closing goes through reject(), so exec() returns QDialog::Rejected.
    acao("Fechar", tr("Fechar"), {}, [this] { reject(); });

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(pagina_);
    rodape->addWidget(status_, 1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(toolBar_);
    l->addWidget(viewer_, 1);
    l->addLayout(rodape);

    // repaint() draws the label at once, whereas setText() alone would only schedule a paint for
    // when the event loop runs again.
    connect(viewer_, &ReportViewer::statusChanged, this, [this](const QString& s) {
        status_->setText(s);
        // Long reports: the user sees each page as it is made.
        status_->repaint();
    });
    connect(viewer_, &ReportViewer::pageChanged, this, [this] { updatePageLabel(); });
    // Sets the starting state: new actions are enabled by default, so without this call they could
    // be triggered before any page exists.
    updatePageLabel();
}

// Finds the action among the tool bar's children, which works because addAction() makes the tool
// bar its parent. Returns null for an unknown name.
QAction* ReportPreview::action(const QString& name) const {
    return toolBar_->findChild<QAction*>(name);
}

// Brings the label and the page-dependent actions in line with the viewer. It runs at
// construction, at each page change and once generation ends. With no pages the label is blank;
// the zoom actions and Fechar are left alone, so the dialog can still be closed.
void ReportPreview::updatePageLabel() {
    const bool paginas = viewer_->pageCount() > 0;
    pagina_->setText(
        paginas ? tr("Página %1 de %2").arg(viewer_->currentPage()).arg(viewer_->pageCount())
                : QString());
    for (const char* nome : {"Imprimir", "Salvar", "PrimeiraPagina", "PaginaAnterior",
                             "ProximaPagina", "UltimaPagina"})
        if (QAction* a = action(QLatin1String(nome))) a->setEnabled(paginas);
}

int ReportPreview::exec() {
    setWindowState(windowState() | Qt::WindowMaximized);
    // Each exec() generates the pages again. The flag turns true only after generate() returns, so
    // it stays false if that throws.
    generated_ = false;
    // The pages are made once the window is up, so that the user sees them come.
    singleShotGuarded(0, this, [this] {
        viewer_->generate();
        generated_ = true;
        updatePageLabel();
    });
    return QDialog::exec();
}

// Returns true only once the viewer's savePdf() has returned, and false when there are no pages or
// the user cancels. An exception from the writing passes on to the caller.
bool ReportPreview::save() {
    if (viewer_->pageCount() == 0) return false;
    QFileDialog dialogo(this, tr("Salvar relatório"));
    dialogo.setObjectName(QStringLiteral("SalvarRelatorio"));
    // Qt's own dialog is used in place of the platform's, so its widgets are ordinary children
    // that can be reached from the object name set above.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    const QString pdf = tr("Documento PDF (*.pdf)");
    dialogo.setNameFilters({pdf});
    dialogo.selectNameFilter(pdf);
    // Added only when the typed name has no suffix: "compras" is saved as "compras.pdf".
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
    viewer_->savePdf(dialogo.selectedFiles().constFirst());
    return true;
}

}  // namespace plat
