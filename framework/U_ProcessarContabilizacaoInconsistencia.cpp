/*
 * Shows the recorded inconsistencies in a grid and prints them as an A4 report, keeping page
 * layout apart from output. The form gives the report two callbacks: BeforePrint copies the
 * company and period texts into it, and Linhas turns the query's rows into display text.
 * generate() runs them in that order and hands the rows to Paginas(), which returns pages as lists
 * of texts and lines. Print() then picks preview, PDF file or printer from DeviceType and
 * ArquivoSaida. The query has to be open when printing starts, or the report has no detail rows.
 */
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "database/Rotinas.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/Guard.h"
#include "platform/Language.h"
#include "platform/Nomes.h"
#include "platform/Query.h"

#include "platform/PageFlow.h"
#include "platform/ReportPreview.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLocale>
#include <QPrinter>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// ---- report layout (points) ----
constexpr double margem = 28.35;  // 1 cm
constexpr double corpoFonte = 8;
constexpr double tituloFonte = 12;

// One column of the report. The header loop and the detail loop both run over the same table of
// these, so a title and its value share one position.
struct ColunaRelatorio {
    // Source text, translated by tr() when the page header is drawn; the context in
    // QT_TRANSLATE_NOOP must therefore stay the name of the report class.
    const char* titulo;
    // Width in points; 0 marks the column that takes the remaining width, and only one column may
    // use it.
    double largura;
    // Pointer to the member of LinhaInconsistencia that this column prints.
    QString LinhaInconsistencia::*valor;
};
// Column titles of the report, left to right; the description takes what is left.
const ColunaRelatorio colunasRelatorio[] = {
    {QT_TRANSLATE_NOOP("TRelatorioInconsistencia", "Empresa"), 45, &LinhaInconsistencia::empresa},
    {QT_TRANSLATE_NOOP("TRelatorioInconsistencia", "Espécie"), 60, &LinhaInconsistencia::especie},
    {QT_TRANSLATE_NOOP("TRelatorioInconsistencia", "Documento"), 70,
     &LinhaInconsistencia::documento},
    {QT_TRANSLATE_NOOP("TRelatorioInconsistencia", "Descrição"), 0,
     &LinhaInconsistencia::descricao},
    {QT_TRANSLATE_NOOP("TRelatorioInconsistencia", "Data"), 80, &LinhaInconsistencia::data},
    {QT_TRANSLATE_NOOP("TRelatorioInconsistencia", "Chave"), 90, &LinhaInconsistencia::chave},
};

QFont fonteRelatorio(double tamanho, bool negrito = false) {
    return plat::reportFont(QStringLiteral("Arial"), tamanho, negrito);
}

// The text broken into lines that fit `largura` (words kept whole where they fit).
QStringList quebraLinhas(const QString& texto, const QFont& fonte, double largura) {
    QStringList linhas;
    // An empty text still splits into one empty paragraph, so the result has at least one line and
    // a row without a description keeps its height.
    const QStringList paragrafos = texto.split(QLatin1Char('\n'));
    for (const QString& par : paragrafos) {
        QString p = par;
        p.remove(QLatin1Char('\r'));
        // Blank lines inside the text are kept: "a\r\n\r\nb" gives "a", "" and "b". Those at the
        // end are dropped after the loop.
        if (p.isEmpty()) {
            linhas << QString();
            continue;
        }
        // Measured on the same device as the line heights in Paginas(), so `largura` is in the
        // units of the page layout.
        QTextLayout layout(p, fonte, const_cast<QPaintDevice*>(&plat::pointDevice()));
        QTextOption opcao;
        // A single word wider than the column, such as a long key, is cut instead of running into
        // the next column.
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            // The width decides where the line ends, so it has to be set before textStart() and
            // textLength() are read.
            l.setLineWidth(largura);
            linhas << p.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }
    while (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

}  // namespace

// ---------------------------------------------------------------------------------------

TRelatorioInconsistencia::TRelatorioInconsistencia(QObject* parent) : plat::Report(parent) {
    setObjectName(QStringLiteral("Relatorio"));
}

QSizeF TRelatorioInconsistencia::tamanhoPagina() {
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

// Works in points from the top left corner of the sheet. It reads pplbEmpresa and pplbPeriodo
// while drawing headers, so both must be filled before the call; generate() does that through
// BeforePrint.
QList<plat::ReportPage> TRelatorioInconsistencia::Paginas(const QList<LinhaInconsistencia>& linhas,
                                                          const QDate& emissao) const {
    const QSizeF folha = tamanhoPagina();
    const double largura = folha.width() - 2 * margem;
    const QFont fonte = fonteRelatorio(corpoFonte);
    const QFont negrito = fonteRelatorio(corpoFonte, true);
    const QFont fonteTitulo = fonteRelatorio(tituloFonte, true);
    // One line height serves the normal and the bold texts, the wrapped description and the room
    // calculation, which keeps them in step.
    const double alturaLinha = QFontMetricsF(fonte, &plat::pointDevice()).lineSpacing();
    const double alturaTitulo = QFontMetricsF(fonteTitulo, &plat::pointDevice()).lineSpacing();

    // Column positions; the description takes the width the others leave.
    struct Pos {
        double x, w;
    };
    QList<Pos> pos;
    double fixas = 0;
    for (const ColunaRelatorio& c : colunasRelatorio) fixas += c.largura;
    double x = margem;
    for (const ColunaRelatorio& c : colunasRelatorio) {
        // On a sheet 595 points wide, `largura` is 595 - 56.7 = 538.3 and the fixed columns take
        // 345, leaving 193.3 for the description. It then runs from 203.35 to 396.65, and the last
        // column ends at the right margin, 566.65.
        const double w = c.largura > 0 ? c.largura : largura - fixas;
        pos.append({x, w});
        x += w;
    }
    // Index of the description in colunasRelatorio, counted from 0; it must follow any reordering
    // of that table.
    const int colunaMemo = 3;

    auto texto = [](plat::ReportPage& p, QRectF r, QString t, const QFont& f,
                    Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
        p.texts.append({r, std::move(t), f, a});
    };
    // The footer: a line, then one line of text, above the bottom margin.
    plat::PageFlow fluxo(folha, QMarginsF(margem, margem, margem, margem), alturaLinha + 4);
    // The header moves `topo` down as it draws and leaves it just below the rule under the column
    // titles. Like the footer, it captures the locals by reference, which holds because the flow
    // is finished before this method returns.
    fluxo.header = [&](plat::ReportPage& p, double& topo, int) {
        texto(p, QRectF(margem, topo, largura, alturaTitulo),
              tr("Relação Inconsistências Contabilização"), fonteTitulo,
              Qt::AlignHCenter | Qt::AlignTop);
        topo += alturaTitulo + 4;
        texto(p, QRectF(margem, topo, 50, alturaLinha), tr("Empresa:"), negrito);
        texto(p, QRectF(margem + 50, topo, largura - 50, alturaLinha), pplbEmpresa, fonte);
        topo += alturaLinha;
        texto(p, QRectF(margem, topo, 50, alturaLinha), tr("Período:"), negrito);
        texto(p, QRectF(margem + 50, topo, largura - 50, alturaLinha), pplbPeriodo, fonte);
        topo += alturaLinha + 4;
        // Each cell is 2 points narrower than its column, which leaves a gap between neighbours;
        // the detail cells use the same reduction.
        for (int i = 0; i < pos.size(); ++i)
            texto(p, QRectF(pos[i].x, topo, pos[i].w - 2, alturaLinha),
                  tr(colunasRelatorio[i].titulo), negrito);
        topo += alturaLinha + 1;
        p.lines.append(QLineF(margem, topo, margem + largura, topo));
        topo += 2;
    };
    // The footer height given to the flow is alturaLinha + 4: the text starts 4 points down and
    // fills the rest, and the rule lies in the gap above it. The width is shared as one half, one
    // quarter and one quarter.
    fluxo.footer = [&](plat::ReportPage& p, const QRectF& area, int pagina) {
        const double base = area.top() + 4;
        p.lines.append(QLineF(margem, base - 2, margem + largura, base - 2));
        texto(p, QRectF(margem, base, largura / 2, alturaLinha),
              tr("Zelta - Sistemas Corporativos - RB"), fonte);
        texto(p, QRectF(margem + largura / 2, base, largura / 4, alturaLinha),
              tr("Emissão:") + QLatin1Char(' ') + emissao.toString(plat::shortDateFormat()), fonte);
        texto(p, QRectF(margem + largura * 3 / 4, base, largura / 4, alturaLinha),
              tr("Pag.:") + QLatin1Char(' ') + QString::number(pagina), fonte,
              Qt::AlignRight | Qt::AlignTop);
    };

    // Called for its effect alone and ahead of the loop, so it also happens when there are no
    // rows.
    fluxo.page();
    for (const LinhaInconsistencia& l : linhas) {
        // Wrapped to the exact width of the cell drawn below; a different value here would make
        // lines overflow or break too early.
        QStringList memo = quebraLinhas(l.descricao, fonte, pos[colunaMemo].w - 2);
        if (memo.isEmpty()) memo << QString();
        // The fixed fields print with the first line of the description; the rest grows.
        int inicio = 0;
        bool primeira = true;
        while (inicio < memo.size()) {
            // Whole lines that still fit. With 50 points left and lines of 9.2 points this is 5,
            // so a description of 12 lines prints 5 here and continues with 7 on the next page.
            const int cabem = int(fluxo.room() / alturaLinha);
            // Nothing was consumed, so the same line is tried again on the new page. The loop ends
            // only because a fresh page has room for at least one line; a taller header or footer
            // must preserve that.
            if (cabem <= 0) {
                fluxo.newPage();
                continue;
            }
            // Page and position are fetched on each pass, because newPage() may have run since the
            // last one.
            plat::ReportPage& p = fluxo.page();
            const double y = fluxo.y();
            const int n = std::min<int>(cabem, int(memo.size()) - inicio);
            // A continuation on a following page shows the description only, without repeating the
            // fixed fields.
            if (primeira) {
                for (int i = 0; i < pos.size(); ++i)
                    if (i != colunaMemo)
                        texto(p, QRectF(pos[i].x, y, pos[i].w - 2, alturaLinha),
                              l.*(colunasRelatorio[i].valor), fonte);
            }
            for (int k = 0; k < n; ++k)
                texto(p,
                      QRectF(pos[colunaMemo].x, y + k * alturaLinha, pos[colunaMemo].w - 2,
                             alturaLinha),
                      memo[inicio + k], fonte);
            fluxo.advance(n * alturaLinha);
            inicio += n;
            primeira = false;
        }
        fluxo.advance(1);
    }
    return fluxo.finish();
}

// BeforePrint has to run before the layout, since the headers read the texts it sets. Without a
// Linhas callback the report is laid out with an empty list.
QList<plat::ReportPage> TRelatorioInconsistencia::generate(const plat::PageProgress& progress) {
    if (BeforePrint) BeforePrint();
    QList<plat::ReportPage> paginas =
        Paginas(Linhas ? Linhas() : QList<LinhaInconsistencia>{}, QDate::currentDate());
    // Progress is reported after the whole layout is done, as (1, n) up to (n, n), so it doesn't
    // track the layout work itself.
    if (progress)
        for (int i = 0; i < paginas.size(); ++i) progress(i + 1, int(paginas.size()));
    return paginas;
}

void TRelatorioInconsistencia::Print() {
    // Any value other than "Printer", compared without regard to case, opens the preview. The
    // preview receives the report itself, not finished pages.
    if (DeviceType.compare(QLatin1String("Printer"), Qt::CaseInsensitive) != 0) {
        plat::ReportPreview previa(this, qobject_cast<QWidget*>(parent()));
        previa.exec();
        return;
    }
    const QList<plat::ReportPage> paginas = generate();
    // A file name takes precedence over the printer, so this path works on a machine with no
    // printer installed.
    if (!ArquivoSaida.isEmpty()) {
        plat::savePdf(ArquivoSaida, paginas, tr("Relação Inconsistências Contabilização"));
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    if (!impressora.isValid()) throw plat::Exception(tr("Nenhuma impressora disponível."));
    if (!plat::paintPages(impressora, paginas))
        throw plat::Exception(tr("Não foi possível iniciar a impressão."));
}

// ---------------------------------------------------------------------------------------

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(820, 460);

    Q_Inconsistencia = new plat::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(plat::AliasDataBase());
    // Two forms of the error text are selected: `descricao`, cut to 250 characters for the grid,
    // and the full descricao_erro within i.*, which LinhasRelatorio() reads. The constructor sets
    // the SQL but doesn't open the query.
    Q_Inconsistencia->setSql({QStringLiteral("select i.*,"),
                              QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                              QStringLiteral("  from zelta_fis.inconsistencia_contabilizacao i"),
                              QStringLiteral("order by i.data,"),
                              QStringLiteral("         i.especie")});

    // The exit button stays the last one.
    B_Imprime =
        NovoBotao(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"), B_Sair);
    plat::connectGuarded(B_Imprime, &QToolButton::clicked, this,
                         [this](bool) { B_ImprimeClick(); });

    DS_Inconsistencia = new plat::DataSource(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    cxGrid1 = new plat::Grid(Conteudo());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setDataSource(DS_Inconsistencia);
    cxGrid1->setColumns({{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa")},
                         {QStringLiteral("DATA"), tr("Data")},
                         {QStringLiteral("CHAVE"), tr("Chave")},
                         {QStringLiteral("ESPECIE"), tr("Espécie")},
                         {QStringLiteral("DOCUMENTO"), tr("Documento")},
                         {QStringLiteral("DESCRICAO"), tr("Descrição")}});
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    // The row count under the "Empresa" column, "Total:,0": the literal text, then the count
    // with thousand separators.
    cxGrid1->setFooter([this](plat::Query& q) {
        // A query that isn't open counts as 0; 1234 rows give "Total:1.234".
        return tr("Total:") + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                  .toString(q.active() ? q.recordCount() : 0);
    });
    auto* l = new QVBoxLayout(Conteudo());
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(cxGrid1, 1);

    // The form is the report's parent, which makes it the owner of the preview window and keeps
    // the `this` captured by the callbacks valid for the report's life.
    Relatorio = new TRelatorioInconsistencia(this);
    Relatorio->BeforePrint = [this] { RelatorioBeforePrint(); };
    Relatorio->Linhas = [this] { return LinhasRelatorio(); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString data = DataHoraServidor().date().toString(plat::shortDateFormat());
    // Both ends of the period are the same day. The text is copied to the report only when
    // printing starts, so a value assigned after FormCreate() is the one printed.
    sPeriodoContabil = data + tr(" a ") + data;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() {
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // DeviceType starts as "Screen", so without this line the button would open the preview.
    Relatorio->DeviceType = QStringLiteral("Printer");
    Relatorio->Print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    Relatorio->pplbEmpresa = sEmpresaContabil;
    Relatorio->pplbPeriodo = sPeriodoContabil;
}

QList<LinhaInconsistencia> TF_ProcessarContabilizacaoInconsistencia::LinhasRelatorio() {
    QList<LinhaInconsistencia> linhas;
    plat::Query& q = *Q_Inconsistencia;
    // A closed query yields no rows rather than an error.
    if (!q.active()) return linhas;
    const int n = q.recordCount();
    // Formats values with the grid's own display function and an empty format. Rows are addressed
    // by index.
    auto valor = [&q](int linha, const char* campo) {
        return plat::GridModel::displayText(
            q.valueAt(linha, q.fieldByName(QLatin1String(campo)).index()), {});
    };
    // The values follow the member order of LinhaInconsistencia, which differs from the column
    // order of the report: `documento` is fifth here but the third column. All members are
    // strings, so a swap would compile unnoticed.
    for (int i = 0; i < n; ++i)
        linhas.append({valor(i, "CODIGO_EMPRESA"), valor(i, "ESPECIE"), valor(i, "DATA"),
                       valor(i, "CHAVE"), valor(i, "DOCUMENTO"), valor(i, "DESCRICAO_ERRO")});
    return linhas;
}
