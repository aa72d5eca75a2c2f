/*
 * Completes a field search without a further click when it leaves a single row: AposPesquisa then
 * presses OK. An empty search text disables the button and F3. Open builds the marked statement,
 * has it opened and the panel filled, and then takes ROWID out of the field list, while a handler
 * on the query hides its grid column.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "platform/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace {
bool ehRowid(const QString& nome) {
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}
}  // namespace

// DefaultOperator counts in this order: 1 is Iniciado here but Contendo in TF_PesquisaGlobal2, so
// the numbers cannot be carried over.
QStringList TF_PesquisaGlobal5::OperadoresGeracao5() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaGlobal5(QStringLiteral("F_PesquisaGlobal5"), parent) {}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(const QString& nome, QWidget* parent)
    : TF_PesquisaCampos(OperadoresGeracao5(), QStringLiteral("&Localizar"), parent) {
    setObjectName(nome);
    auto habilita = [this] {
        const bool comTexto = !Edit_Pesquisa->text().isEmpty();
        B_Pesquisar->setEnabled(comTexto);
        Pesquisar1->setEnabled(comTexto && estilo_ == pgWordSearch);
    };
    connect(Edit_Pesquisa, &QLineEdit::textChanged, this, habilita);
    habilita();
    // After the grid has taken the new fields.
    connect(Query, &plat::Query::dataSetChanged, this, [this] {
        if (!Query->active()) return;
        for (const QString& campo : Query->fieldNames())
            if (ehRowid(campo)) DBGrid1->setColumnVisible(campo, false);
    });
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    auto fecha = qScopeGuard([this] { Query->close(); });
    QStringList linhas{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"),
                       QStringLiteral("/* Clausula WHERE */"),
                       QStringLiteral("/* Clausula ORDER BY */")};
    // Below the marker this line survives a search, which inserts above it, and gives way to a
    // click on a title.
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY \"%1\"").arg(OrderField.trimmed());
    PreparaConsulta(linhas, DefaultField, DefaultOperator, Style);
    // Runs after the default is selected, so DefaultField still counts ROWID: with ROWID, CODIGO
    // and NOME, 3 selects NOME, which stays selected. Going backwards keeps the indexes still to
    // be visited valid.
    for (int i = ComboBox_Campo->count() - 1; i >= 0; --i)
        if (ehRowid(ComboBox_Campo->itemText(i))) ComboBox_Campo->removeItem(i);
    // PreparaConsulta enabled F3 by style alone; this adds the condition on the text.
    Pesquisar1->setEnabled(Style == pgWordSearch && B_Pesquisar->isEnabled());
    if (ShowModal() != plat::mrOk) return {};
    return ValorDaColuna(ResultField);
}

void TF_PesquisaGlobal5::FormShow() {
    TF_PesquisaCampos::FormShow();
    if (estilo_ == pgWordSearch) {
        Edit_Pesquisa->setFocus();
        Edit_Pesquisa->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::AposPesquisa() {
    if (Query->isEmpty()) return;
    if (TemUmaLinha(*Query)) {
        // Pressing the button, not setting the result, lets an overridden B_OKClick collect its
        // values.
        B_OK->click();
        return;
    }
    Query->first();
}
