#pragma once
// Rules of the fiscal classification shared by its editor and the dialogs of its variations.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QLineEdit;
class QWidget;

namespace plat {
class Query;
}

namespace RegrasFiscais {

// Whether a PIS/COFINS situation requires the revenue nature: 'O' for an output situation
// taxed at zero rate (type 1) or exempt (type 2), 'N' for anything else or no situation.
QChar obrigaNaturezaReceitaNTributada(const QVariant& situacao);
// The warning shown when a required revenue nature is missing.
QString MensagemErroNaturezaReceita();

// NCM and CEST fields: digits and points only, typed, pasted or dropped alike; text with
// anything else is refused whole.
void SoDigitosEPontos(QLineEdit* edit);
bool ApenasDigitosEPontos(const QString& texto);

// The row of a PIS/COFINS situation: type, zero-rate flag; found false when there is none.
struct SituacaoPisCofins {
    bool encontrada = false;
    QString descricao;
    int tipo = 0;
    int aliquotaZero = 0;
};
// `operacaoDaCfop`: only a situation of the operation of that CFOP (0: none matches).
SituacaoPisCofins LeSituacaoPisCofins(const QVariant& codigo, const QVariant* cfop = nullptr);
// Rates disabled (and zeroed) for an exempt or zero-rate situation.
inline bool AliquotasLivres(const SituacaoPisCofins& s) {
    return !s.encontrada || (s.tipo != 2 && s.aliquotaZero != 1);
}

// The revenue nature of `situacao` with the code `codigo`: found false when there is none.
struct NaturezaReceita {
    bool encontrada = false;
    QVariant id;
    QString descricao;
    QString observacao;
};
NaturezaReceita LeNaturezaReceita(const QVariant& situacao, const QVariant& codigo);

// A text as a quote-doubled SQL literal, for the lookups' statements, which take no parameters.
QString Literal(const QString& texto);
// A key read from the database as a number literal.
QString Numero(const QVariant& chave);

// Rules the variation dialogs share, on the row of `q` (edited or inserted):
// the CFOP's name into `descricao`; an unknown CFOP is refused with the focus on `foco`.
void CfopExit(plat::Query& q, const QString& descricao, QWidget* foco);
// The observation `id` and its first 250 characters in `texto`; an unknown one is refused.
void ObservacaoExit(plat::Query& q, const QString& id, const QString& texto, QWidget* foco);
// The id of the classification a variation dialog's rows belong to, given by the editor.
struct VariacaoClassificacao {
    std::function<QVariant()> classificacao = [] { return QVariant(); };
};
// A message box and the silent abort, the focus given back to `foco` when it can take it.
[[noreturn]] void Recusa(const QString& mensagem, QWidget* foco, int icone);
// Whether another row of the classification's table `tabela` has `coluna` = `valor`
// (the row's own key `chave` = `proprio` left out); read with bound values.
bool ExisteOutro(const QString& tabela, const QString& chave, const QVariant& proprio,
                 const QVariant& classificacao, const QString& coluna, const QVariant& valor);

// The IPI situation rule of the editor and of its IPI variation: an empty situation refuses
// the exit silently; an unknown one is refused; else its description into `descricao`, the
// radio `radio` free only for a situation without a type, `aliquotaZero` := its zero-rate
// flag, and its type (1, 2 or 3) into `tipo`. Then the taxation-type rule.
void SituacaoIpiExit(plat::Query& q, const QString& situacao, const QString& descricao,
                     const QString& tipo, QWidget* radio, int& aliquotaZero, QWidget* foco,
                     const std::function<void()>& regraTipo);
// The taxation-type rule: the rate (and its labels) shown only for "Tributado" without zero
// rate; "Isento", "Outros" or a zero rate zero it while the row is edited.
void TipoTributacaoIpi(plat::Query& q, const QString& tipo, const QString& aliquota,
                       int aliquotaZero, const QList<QWidget*>& mostrados);
// The PIS/COFINS situation rule: an empty situation clears its description; an unknown one
// (or, with `cfop`, one of another operation) is refused with `icone`; an exempt or
// zero-rate one zeroes and disables both rates.
void SituacaoPisCofinsExit(plat::Query& q, const QString& situacao, const QString& descricao,
                           const QString& pis, const QString& cofins, QWidget* campoPis,
                           QWidget* campoCofins, const QVariant* cfop, int icone, QWidget* foco);
// The revenue nature free only when the situation requires it; else cleared (`campos`).
void RegraNatureza(plat::Query& q, const QString& situacao, QWidget* codigo, QWidget* botao,
                   const QStringList& campos);

// Null and blank text alike.
bool Vazio(const QVariant& v);

}  // namespace RegrasFiscais
