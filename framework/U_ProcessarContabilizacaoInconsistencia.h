#pragma once
// The accounting inconsistencies that the database recorded for a failed online posting:
// a list of them and their printed report. Opened by the error dialog only.
#include "framework/C_Global_Form.h"

#include "platform/Report.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>

namespace plat {
class DataSource;
class Grid;
class Query;
}  // namespace plat

// One inconsistency as the report prints it.
struct LinhaInconsistencia {
    QString empresa, especie, data, chave, documento, descricao;
};

// Relatorio: the banded A4 report on the rows of Q_Inconsistencia. Header on every page
// (title, company, period, column titles), one detail band per row whose description grows
// over as many lines as it needs (and on to the next page), footer with the page number.
class TRelatorioInconsistencia : public plat::Report {
    Q_OBJECT
public:
    explicit TRelatorioInconsistencia(QObject* parent = nullptr);

    QString pplbEmpresa;
    QString pplbPeriodo;
    // "Screen" (preview, the default) or "Printer".
    QString DeviceType = QStringLiteral("Screen");
    // When set, "Printer" writes a PDF file there instead of using the system's printer.
    QString ArquivoSaida;
    std::function<void()> BeforePrint;
    // The rows to print, read when printing starts.
    std::function<QList<LinhaInconsistencia>()> Linhas;

    static QSizeF tamanhoPagina();  // A4 in points
    // The pages for these rows; pure layout, nothing is painted.
    QList<plat::ReportPage> Paginas(const QList<LinhaInconsistencia>& linhas,
                                    const QDate& emissao) const;

    // Runs BeforePrint and lays out the rows.
    QList<plat::ReportPage> generate(const plat::PageProgress& progress = {}) override;
    // Sends the report to DeviceType.
    void Print();
};

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    plat::Query* Q_Inconsistencia;
    plat::DataSource* DS_Inconsistencia;
    plat::Grid* cxGrid1;  // footer: the row count
    QToolButton* B_Imprime;
    TRelatorioInconsistencia* Relatorio;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate() override;
    void FormShow() override;
    virtual void B_ImprimeClick();
    virtual void RelatorioBeforePrint();

    // The rows of Q_Inconsistencia as the report prints them (the whole error text).
    QList<LinhaInconsistencia> LinhasRelatorio();
};
