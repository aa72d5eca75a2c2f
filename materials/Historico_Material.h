#pragma once
// The change history of a material ("Histórico Alteração"): the column changes the database
// logged for the material and for its product rows, from the column log (ZELTA.PARAMETRO_LOG)
// and from the audit log (DALVESSA$AUD.LOG_AUDITORIA, whose entries are read one per column).
#include "platform/Query.h"

#include <QDate>
#include <QString>

namespace materiais {

// The statement of Q_Historico: parameters MATERIAL (the code as text), TABELA ("<<TODAS>>",
// "PRODUTO" or "MATERIAL"), DATA_INICIAL and DATA_FINAL. A product row's change belongs to
// the material the product row belongs to.
void ConfiguraQ_Historico(plat::Query& q);

// The dates checked first, with the messages the user sees (false: nothing was read);
// then the query reopened for the material, the table and the days.
bool PesquisaHistorico(plat::Query& q, const QVariant& material, const QString& tabela,
                       const QDate& inicio, const QDate& fim);

}  // namespace materiais
