/*
 * Runs the shared search dialogs over a given statement and supplies small building blocks: an
 * emptiness test, a lookup step to run later and a one-row layout. Both dialogs are global
 * objects, and a missing one gives a null value, as a cancelled search does, so callers handle one
 * case.
 */
#include "materials/Campos_Subeditor.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Compartilhados.h"
#include "platform/Guard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

namespace subeditor {

QVariant PesquisaGlobal(const QStringList& sql, int resultado, bool palavra,
                        const QVariantMap& parametros) {
    if (!F_PesquisaGlobal) return {};
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        F_PesquisaGlobal->Query->paramByName(it.key()).setValue(it.value());
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

QVariant PesquisaGlobal2(const QString& sql, int resultado, bool palavra) {
    if (!F_PesquisaGlobal2) return {};
    return F_PesquisaGlobal2->Open(sql, resultado, 1, 0, palavra ? pgWordSearch : pgSingle);
}

QVariant PesquisaUnidade() {
    return PesquisaGlobal(
        {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_UNIDADE_MEDIDA \"Código\""),
         QStringLiteral("  FROM ZELTA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO")},
        2, false);
}

bool Vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

std::function<void()> Descreve(plat::DataSource* ds, const QString& destino, const QString& tabela,
                               const QString& coluna, const QString& chave, const QString& campo) {
    // Everything is captured by value because the step runs long after this call, but ds is a
    // plain pointer and must outlive the step. The data set is asked for on each run, so the row
    // current at that moment is the one changed.
    return [=] {
        plat::Query* q = ds->dataSet();
        const QVariant v = q->fieldByName(campo).value();
        q->fieldByName(destino).setValue(Vazio(v) ? QVariant()
                                                  : BuscaValor(tabela, coluna, chave, v));
    };
}

QHBoxLayout* Linha(std::initializer_list<QWidget*> ws) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : ws) l->addWidget(w);
    // Indexes start at zero: of three widgets, number 2 gets stretch 1 and the others keep 0.
    l->setStretch(static_cast<int>(ws.size()) - 1, 1);
    return l;
}

}  // namespace subeditor
