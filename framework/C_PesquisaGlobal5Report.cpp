/*
 * Searches a caller's statement, optionally by active or inactive rows, and returns the values of
 * one chosen row or of several ticked ones. Open turns parametrosPesquisa into multipla_,
 * campoAtivo_ and linhasBase_, on which the other methods rely, then opens the statement and shows
 * the window; the first search follows once it is up. Each search starts again from linhasBase_.
 * Ticks live in the SEL column, and B_OKClick gathers the values into escolhidos_, which Open
 * hands over. A null list means Cancel or an error, an empty one an OK with nothing chosen.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Guard.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSel = QStringLiteral("SEL");

// Inactive rows in red; the selected row white on dark blue; SEL as a check box.
class CoresDasLinhas : public QStyledItemDelegate {
public:
    CoresDasLinhas(std::function<bool(int)> ativa, QObject* parent)
        : QStyledItemDelegate(parent), ativa_(std::move(ativa)) {}

protected:
    // The base call fills the text from the model and so must come first: the tick is read from
    // that text, which is then cleared so that the digit is not drawn beside the box.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const auto* modelo = qobject_cast<const plat::GridModel*>(indice.model());
        if (modelo && modelo->fieldName(indice.column()).compare(kSel, Qt::CaseInsensitive) == 0) {
            opcao->features |= QStyleOptionViewItem::HasCheckIndicator;
            opcao->checkState = opcao->text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
            opcao->text.clear();
        }
        // A selected row is drawn with HighlightedText, so the red of an inactive row does not
        // show while it is selected.
        const QColor texto = ativa_(indice.row()) ? QColor(Qt::black) : QColor(Qt::red);
        opcao->palette.setColor(QPalette::Text, texto);
        opcao->palette.setColor(QPalette::Highlight, QColor(Qt::darkBlue));
        opcao->palette.setColor(QPalette::HighlightedText, QColor(Qt::white));
    }

private:
    std::function<bool(int)> ativa_;
};

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaGlobal5(QStringLiteral("F_PesquisaGlobal5Report"), parent) {
    Query->setCachedUpdates(true);  // SEL is marked in the cache only
    B_SelecionarTodos = NovoBotao(QStringLiteral("B_SelecionarTodos"), QStringLiteral("Todos"),
                                  QStringLiteral("Selecionar Todos"), B_OK);
    B_DesmarcarTodos = NovoBotao(QStringLiteral("B_DesmarcarTodos"), QStringLiteral("Nenhum"),
                                 QStringLiteral("Desmarcar Todos"), B_OK);
    B_InverterSelecao = NovoBotao(QStringLiteral("B_InverterSelecao"), QStringLiteral("Inverter"),
                                  QStringLiteral("Inverter Seleção"), B_OK);
    plat::connectGuarded(B_SelecionarTodos, &QToolButton::clicked, this,
                         [this](bool) { MarcaLinhas(Marca::Todos); });
    plat::connectGuarded(B_DesmarcarTodos, &QToolButton::clicked, this,
                         [this](bool) { MarcaLinhas(Marca::Nenhum); });
    plat::connectGuarded(B_InverterSelecao, &QToolButton::clicked, this,
                         [this](bool) { MarcaLinhas(Marca::Inverte); });

    Panel_Ativo = new QFrame(Conteudo());
    Panel_Ativo->setObjectName(QStringLiteral("Panel_Ativo"));
    auto* linha = new QHBoxLayout(Panel_Ativo);
    linha->setContentsMargins(0, 0, 0, 0);
    CheckBox_Ativos = new QCheckBox(QStringLiteral("Ativos"), Panel_Ativo);
    CheckBox_Ativos->setObjectName(QStringLiteral("CheckBox_Ativos"));
    CheckBox_Inativos = new QCheckBox(QStringLiteral("Inativos"), Panel_Ativo);
    CheckBox_Inativos->setObjectName(QStringLiteral("CheckBox_Inativos"));
    linha->addWidget(CheckBox_Ativos);
    linha->addWidget(CheckBox_Inativos);
    linha->addStretch(1);
    Corpo()->insertWidget(1, Panel_Ativo);
    // Only a click searches: the show ticks the boxes without searching twice.
    plat::connectGuarded(CheckBox_Ativos, &QCheckBox::clicked, this, [this](bool) { Pesquisar(); });
    plat::connectGuarded(CheckBox_Inativos, &QCheckBox::clicked, this,
                         [this](bool) { Pesquisar(); });

    // The double click of the base clicks OK; with several rows it also marks the row.
    disconnect(DBGrid1, &plat::Grid::rowDoubleClicked, this, nullptr);
    plat::connectGuarded(DBGrid1, &plat::Grid::rowDoubleClicked, this, [this](int) {
        if (multipla_) MarcaLinhaAtual(1);
        B_OK->click();
    });
    // A click in the selection column ticks or unticks the row.
    plat::connectGuarded(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (multipla_ &&
            DBGrid1->gridModel()->fieldName(i.column()).compare(kSel, Qt::CaseInsensitive) == 0)
            MarcaLinhaAtual(Query->findField(kSel)->asInteger() == 1 ? 0 : 1);
    });
    // The view does not take ownership of a delegate, so the grid is also passed as its parent and
    // deletes it.
    DBGrid1->setItemDelegate(new CoresDasLinhas([this](int l) { return LinhaAtiva(l); }, DBGrid1));
    connect(Query, &plat::Query::dataSetChanged, this, [this] {
        if (Query->active()) AjustaColunas();
    });
}

// Answers true, painted black, when there is nothing to judge by: panel hidden, no field name,
// query closed or field absent. Otherwise a row is active only if the value reads as 1. The value
// is read by row number because painting asks about rows other than the current one.
bool TF_PesquisaGlobal5Report::LinhaAtiva(int linha) const {
    if (!Panel_Ativo->isVisibleTo(this) || campoAtivo_.isEmpty() || !Query->active()) return true;
    const plat::Field* f = Query->findField(campoAtivo_);
    return !f || Query->valueAt(linha, f->index()).toString() == QLatin1String("1");
}

void TF_PesquisaGlobal5Report::AjustaColunas() {
    const QStringList campos = Query->fieldNames();
    int dosDoChamador = 0;
    for (const QString& campo : campos) {
        const bool sel = multipla_ && campo.compare(kSel, Qt::CaseInsensitive) == 0;
        // The short circuit keeps SEL out of the count. In multiple mode, SEL plus twelve other
        // columns shows SEL and the first nine, and hides the last three.
        DBGrid1->setColumnVisible(campo, sel || dosDoChamador++ < 9);
    }
    // Up to three searchable fields are stretched to fill the grid; with more, the user can resize
    // the columns. SEL and the active field do not count here.
    const auto modo =
        CamposPesquisaveis().size() <= 3 ? QHeaderView::Stretch : QHeaderView::Interactive;
    DBGrid1->horizontalHeader()->setSectionResizeMode(modo);
}

// DefaultField counts in this list, so with SEL, CODIGO and NOME the number 1 selects CODIGO.
QStringList TF_PesquisaGlobal5Report::CamposPesquisaveis() const {
    QStringList campos;
    for (const QString& campo : Query->fieldNames())
        if (campo.compare(kSel, Qt::CaseInsensitive) != 0 &&
            campo.compare(campoAtivo_, Qt::CaseInsensitive) != 0)
            campos << campo;
    return campos;
}

// The base version would miss the AND line of CompletaSql, which lies below the ORDER BY marker,
// and the next search would add another. Restoring all the lines drops it, along with an ordering
// chosen by title.
void TF_PesquisaGlobal5Report::RemoveCondicao() {
    Query->sql() = linhasBase_;
}

// Adds to the WHERE that Pesquisar has just inserted. The line lands after the ORDER BY marker,
// which works because linhasBase_ has no ORDER BY clause there. With both boxes ticked no filter
// is needed, and with neither Pesquisar has already stopped.
void TF_PesquisaGlobal5Report::CompletaSql() {
    if (!Panel_Ativo->isVisibleTo(this)) return;
    if (CheckBox_Ativos->isChecked() && !CheckBox_Inativos->isChecked())
        Query->sql() << QStringLiteral(" AND ") + campoAtivo_ + QStringLiteral(" = 1 ");
    else if (!CheckBox_Ativos->isChecked() && CheckBox_Inativos->isChecked())
        Query->sql() << QStringLiteral(" AND ") + campoAtivo_ + QStringLiteral(" = 0 ");
}

void TF_PesquisaGlobal5Report::Pesquisar() {
    // Stops before the query is closed, so the rows of the last search stay in the grid.
    if (Panel_Ativo->isVisibleTo(this) && !CheckBox_Ativos->isChecked() &&
        !CheckBox_Inativos->isChecked()) {
        plat::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                         plat::MsgDlgType::Information, plat::mbOK);
        return;
    }
    TF_PesquisaGlobal5::Pesquisar();
}

void TF_PesquisaGlobal5Report::FormShow() {
    TF_PesquisaGlobal5::FormShow();
    Edit_Pesquisa->setFocus();
    CheckBox_Ativos->setChecked(true);
    CheckBox_Inativos->setChecked(false);
    // After the show: a single match closes the dialog, which a window still showing
    // cannot do.
    plat::singleShotGuarded(0, this, [this] {
        // The user may have closed the window before the timer runs. Pesquisar is called directly
        // because the button is disabled while the text is empty; with Iniciado the pattern is
        // then just %.
        if (isVisible()) Pesquisar();
    });
}

// Without a SEL column or without rows nothing happens. Each mark is posted at once, so no row is
// left in edit when the loop in MarcaLinhas moves on.
void TF_PesquisaGlobal5Report::MarcaLinhaAtual(int valor) {
    plat::Field* sel = Query->findField(kSel);
    if (!sel || Query->isEmpty()) return;
    Query->edit();
    sel->setValue(valor);
    Query->post();
}

void TF_PesquisaGlobal5Report::MarcaLinhas(Marca marca) {
    if (!Query->active() || Query->isEmpty() || !Query->findField(kSel)) return;
    // The loop moves the current row, so its number is kept and the guard returns to it, also
    // after an exception.
    const int atual = Query->recNo();
    auto volta = qScopeGuard([&] { Query->moveTo(atual); });
    for (Query->first(); !Query->eof(); Query->next()) {
        const int agora = Query->findField(kSel)->asInteger();
        // Inverting turns 1 into 0 and any other value into 1.
        MarcaLinhaAtual(marca == Marca::Todos    ? 1
                        : marca == Marca::Nenhum ? 0
                                                 : (agora == 1 ? 0 : 1));
    }
}

void TF_PesquisaGlobal5Report::B_OKClick() {
    auto escolhidos = std::make_unique<QStringList>();
    if (Query->active() && !Query->isEmpty()) {
        if (multipla_) {
            // Here the number indexes field() directly, so 1 is the second column, while the
            // single mode goes through ValorDaColuna, where 1 is the first. When SEL is the first
            // column, 1 is thus the first one after it.
            const int coluna = parametrosPesquisa.ResultField.toInt();
            // A lone row counts as chosen even if it is not ticked, which is what lets
            // AposPesquisa press OK on a single match.
            if (TemUmaLinha(*Query)) {
                Query->first();
                *escolhidos << Query->field(coluna).asString();
            } else {
                for (Query->first(); !Query->eof(); Query->next())
                    if (Query->findField(kSel)->asInteger() == 1)
                        *escolhidos << Query->field(coluna).asString();
            }
        } else {
            *escolhidos << ValorDaColuna(parametrosPesquisa.ResultField.toInt()).toString();
        }
    }
    // The list must be in place before the base handler sets the result, because Open takes it as
    // soon as ShowModal returns.
    escolhidos_ = std::move(escolhidos);
    TF_PesquisaGlobal5::B_OKClick();
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
    escolhidos_.reset();
    // Declared outside the try, the guard runs after OK, Cancel and errors alike. It also clears
    // parametrosPesquisa, so the caller has to fill it again before each Open.
    auto volta = qScopeGuard([this] {
        Query->close();
        parametrosPesquisa = TParametrosPesquisa();
    });
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        // This flag, campoAtivo_ and the panel's visibility are set before PreparaConsulta,
        // because opening the query already adjusts the columns by them. In multiple mode the
        // caller's SQL has to return a column named SEL.
        multipla_ = p.utilizaMultiplasSelecao;
        for (QToolButton* b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao})
            MostraBotao(b, multipla_);
        // If the caller names no active field, the word ATIVO in the SQL, in upper or lower case,
        // turns the filter on for a column of that name.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        campoAtivo_ = p.nomeCampoAtivo;
        Panel_Ativo->setVisible(!campoAtivo_.isEmpty());
        // Kept in a member because RemoveCondicao restores it at each search.
        linhasBase_ = {QStringLiteral("SELECT T.*  FROM ("), p.Sql, QStringLiteral(") T "),
                       QStringLiteral("/* Clausula WHERE */"),
                       QStringLiteral("/* Clausula ORDER BY */")};
        PreparaConsulta(linhasBase_, p.DefaultField.toInt(), p.DefaultOperator.toInt(),
                        pgWordSearch);
        if (ShowModal() != plat::mrOk) return nullptr;
        return std::move(escolhidos_);
    } catch (const std::exception&) {
        // A failure looks like Cancel to the caller: both give a null list.
        return nullptr;
    }
}
