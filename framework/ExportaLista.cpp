/*
 * Exports a list window's records to CSV. ExportaLista asks for the file, takes the grid's visible
 * columns and calls ExportaCsv, which runs the list's statement again in a second query and writes
 * one line a row. The progress callback links the two: it moves the dialog's bar and returns false
 * once the user cancels. A cancel comes back as false and a failure as an exception, and in both
 * cases the partial file is dropped.
 */
#include "framework/ExportaLista.h"

#include "framework/C_EntryGrid2.h"
#include "framework/EscritorCsv.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressDialog>

namespace {

// Rows between two reports of progress: often enough for the bar, rarely enough to cost
// nothing beside the rows.
constexpr int kPasso = 200;

}  // namespace

QList<ColunaExportada> ColunasVisiveis(const plat::Grid* grade) {
    QList<ColunaExportada> colunas;
    const QAbstractItemModel* m = grade ? grade->model() : nullptr;
    if (!m) return colunas;
    const QHeaderView* h = grade->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        // v is the position on screen and s the model's column. If the user drags column 2 to the
        // front, v = 0 gives s = 2, so the file follows the screen.
        const int s = h->logicalIndex(v);
        if (s < 0 || grade->isColumnHidden(s)) continue;
        colunas.append({m->headerData(s, Qt::Horizontal, plat::GridModel::FieldNameRole).toString(),
                        m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString()});
    }
    return colunas;
}

bool ExportaCsv(plat::Query& lista, const QList<ColunaExportada>& colunas, const QString& arquivo,
                const std::function<bool(int, int)>& progresso) {
    // The same statement on a data set of its own, read by position a block at a time.
    plat::Query q;
    q.setDatabaseName(lista.databaseName());
    // The statement goes in before the parameters, which are then looked up in q by name. A null
    // parameter is not copied and stays as q has it.
    q.setSql(lista.sql());
    for (const QString& nome : lista.params().names()) {
        const plat::Param& p = lista.params().paramByName(nome);
        if (!p.isNull()) q.paramByName(nome).setValue(p.value());
    }
    q.setWindowed(true);
    q.open();
    const int total = q.recordCount();

    EscritorCsv csv(arquivo);
    // Never returns, since it throws: the code after each check runs only when that step worked.
    auto falha = [&csv] {
        csv.desiste();
        throw plat::Exception(
            QCoreApplication::translate("ExportaLista", "Não foi possível gravar o arquivo: %1")
                .arg(csv.erro()));
    };
    if (!csv.abre()) falha();
    QList<plat::Field*> campos;
    QStringList titulos;
    for (const ColunaExportada& c : colunas) {
        // Looked up once, before the loop; each row then reads the current value through the same
        // pointers. A name without a field keeps its place in the list as null and gives an empty
        // field, so the values stay under their titles.
        campos << q.findField(c.campo);
        titulos << csv::Texto(c.titulo);
    }
    if (!csv.linha(titulos)) falha();
    int feitas = 0;
    QStringList linha;
    for (q.first(); !q.eof(); q.next()) {
        linha.clear();
        for (plat::Field* f : campos)
            linha << (f ? csv::Campo(f->value(), f->dataType()) : QString());
        if (!csv.linha(linha)) falha();
        // With 450 rows the callback runs at 200 and 400 here, and at 450 after the loop.
        if (++feitas % kPasso == 0 && progresso && !progresso(feitas, total)) {
            csv.desiste();
            return false;
        }
    }
    // Brings the bar to the end, and is the last chance to cancel before the file takes its final
    // name. It also runs for an empty list, which gives a file with titles only.
    if (progresso && !progresso(feitas, total)) {
        csv.desiste();
        return false;
    }
    if (!csv.conclui()) falha();
    return true;
}

void ExportaLista(TF_EntryGrid2* janela) {
    if (!janela->MainTable || !janela->MainTable->active()) return;
    QFileDialog d(janela,
                  QCoreApplication::translate("ExportaLista", "Exportar os registros gravados"));
    d.setObjectName(QStringLiteral("SaveDialog_Exporta"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The question below is the module's own, in its words.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setNameFilter(QCoreApplication::translate("ExportaLista", "Arquivo CSV (*.csv)"));
    d.setDefaultSuffix(QStringLiteral("csv"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    // The dialog has already added the default suffix here ("clientes" gives "clientes.csv"), so
    // the test for an existing file sees the final name.
    const QString arquivo = d.selectedFiles().constFirst();
    if (QFileInfo::exists(arquivo) &&
        plat::MessageDlg(QCoreApplication::translate(
                             "ExportaLista", "O arquivo \"%1\" já existe. Deseja substituí-lo?")
                             .arg(QFileInfo(arquivo).fileName()),
                         plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
        return;

    QProgressDialog p(
        QCoreApplication::translate("ExportaLista", "Exportando os registros gravados..."),
        QCoreApplication::translate("ExportaLista", "Cancelar"), 0, 0, janela);
    p.setObjectName(QStringLiteral("ProgressDialog_Exporta"));
    p.setWindowTitle(QCoreApplication::translate("ExportaLista", "Exportar"));
    p.setWindowModality(Qt::WindowModal);
    // Shows the dialog at once instead of after Qt's default delay. The range 0 to 0 means a busy
    // bar until the first report brings the total.
    p.setMinimumDuration(0);
    // Otherwise reaching the maximum would reset and hide the dialog; now it stays until p is
    // destroyed.
    p.setAutoReset(false);
    p.setAutoClose(false);
    p.setValue(0);
    ExportaCsv(*janela->MainTable, ColunasVisiveis(janela->Grade()), arquivo,
               [&p](int feitas, int total) {
                   p.setMaximum(total);
                   p.setValue(feitas);
                   // Lets a click on "Cancelar" arrive before wasCanceled() is read; the export
                   // runs in this same thread.
                   QCoreApplication::processEvents();
                   return !p.wasCanceled();
               });
}
