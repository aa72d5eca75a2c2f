#pragma once
// What the warehouse windows share: the accounting account a warehouse may use, the
// message of an inactive third party, and finding a row again after a list is re-read.
#include "database/ContasContabeis.h"
#include "platform/Query.h"

#include <QString>
#include <QVariant>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace almox {

// The account scope is the company's, shared with the group accounts.
using contas::Conta;
using contas::EscopoContas;

// The radio group "Situação" of the warehouse windows: "Ativos" (id 1, chosen) and
// "Inativos" (id 0), with the captions given in the window's language.
struct RadioSituacao {
    QGroupBox* grupo;
    QRadioButton* ativos;
    QRadioButton* inativos;
    QButtonGroup* botoes;
};
RadioSituacao CriaRadioSituacao(QWidget* pai, const QString& titulo, const QString& ativos,
                                const QString& inativos);

// "Atenção! Essa Entidade encontra-se inativada no Sistema. ..."
QString MensagemEntidadeInativa();

// A typed company the user may not work with (ZELTA.PERMISSAO_EMPRESA not 1, or no such
// company): its message and the silent abort. An empty code passes (the database requires
// one).
void ExigeEmpresaPermitida(const QVariant& empresa);

// Moves `q` to the row whose `campo` reads as `valor`; goes to the first row when none does
// (or `valor` is empty). True when found.
bool Localiza(plat::Query* q, const QString& campo, const QString& valor);
// The text of `campo` on the current row of `q`; empty when closed or without rows.
QString ValorAtual(plat::Query* q, const QString& campo);

}  // namespace almox
