/*
 * Checks the tax codes typed on a fiscal record against lookup tables and carries the outcome into
 * the record's fields and its widgets. The exit rules read a code from the open query, look it up,
 * and either fill in the description and related values or hand over to Recusa, which shows a
 * message and leaves by an abort. Lookups run before the fields and widgets that depend on them
 * are touched, so the order of steps decides what a refused code leaves behind. Several rules also
 * run while the record is only being viewed: they then set the widgets but write no field.
 */
#include "fiscal/RegrasFiscais.h"

#include "database/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Query.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace RegrasFiscais {

// The lookup is limited to rows with OPERACAO 'S', so a situation of another operation is simply
// not found and gives 'N'. Type 1 with flag 1 gives 'O', type 1 with flag 0 gives 'N', and type 2
// gives 'O' whatever its flag.
QChar obrigaNaturezaReceitaNTributada(const QVariant& situacao) {
    if (situacao.isNull() || situacao.toString().trimmed().isEmpty()) return u'N';
    const auto s = BuscaRegistro(QStringLiteral("ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                                 QStringLiteral("CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"),
                                 QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), situacao,
                                 QStringLiteral("OPERACAO = 'S'"));
    if (!s) return u'N';
    const int tipo = s->valor(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).toInt();
    const int zero = s->valor(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO")).toInt();
    if (tipo == 1 && zero == 1) return u'O';
    if (tipo == 2) return u'O';
    return u'N';
}

QString MensagemErroNaturezaReceita() {
    return QCoreApplication::translate(
        "RegrasFiscais",
        "Para Situação Tributária de PIS/Cofins de Saída \"Tributada com alíquota Zero\" ou "
        "\"Isenta\"  é obrigatório informar a Natureza Receita Não Tributada!");
}

// The star lets empty text pass, so a caller that needs a value must test for that itself.
// "8471.30" passes; "8471-30" does not.
bool ApenasDigitosEPontos(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^[0-9.]*$"));
    return re.match(texto).hasMatch();
}

void SoDigitosEPontos(QLineEdit* edit) {
    // A validator refuses a paste or a drop whose result it does not accept, so the key
    // filter cannot be bypassed.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
}

// A null pointer for `cfop` means no filter by operation, while a pointer to a null or empty value
// means a CFOP is expected but not filled in, and is looked up as 0. Callers must keep the two
// cases apart.
SituacaoPisCofins LeSituacaoPisCofins(const QVariant& codigo, const QVariant* cfop) {
    SituacaoPisCofins r;
    QString condicao;
    if (cfop) {
        // The situation must be of the CFOP's operation; the CFOP is bound by BuscaValor's
        // own statement, never written into the text: it is read first.
        const QVariant operacao =
            BuscaValor(QStringLiteral("ZELTA_MAT.NATUREZA_OPERACAO"), QStringLiteral("OPERACAO"),
                       QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                       cfop->isNull() || cfop->toString().isEmpty() ? QVariant(0) : *cfop);
        const QString op = operacao.toString();
        // The operation goes into the condition as text, so only the exact values S and E get past
        // this line. A CFOP that was not found stops here too, with `encontrada` still false.
        if (op != QLatin1String("S") && op != QLatin1String("E")) return r;
        condicao = QStringLiteral("OPERACAO = '%1'").arg(op);
    }
    const auto s =
        BuscaRegistro(QStringLiteral("ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"),
                      QStringLiteral("DESCRICAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"),
                      QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), codigo, condicao);
    if (!s) return r;
    r.encontrada = true;
    r.descricao = s->valor(QStringLiteral("DESCRICAO"));
    r.tipo = s->valor(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).toInt();
    r.aliquotaZero = s->valor(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO")).toInt();
    return r;
}

NaturezaReceita LeNaturezaReceita(const QVariant& situacao, const QVariant& codigo) {
    NaturezaReceita r;
    plat::Query q;
    q.setSql({QStringLiteral("SELECT ID_NATUREZA_RECEITA_PIS_COFINS, DESCRICAO, OBSERVACAO"),
              QStringLiteral("  FROM ZELTA_FIS.NATUREZA_RECEITA_PIS_COFINS"),
              QStringLiteral(" WHERE CODIGO_SITUACAO_PIS_COFINS = :SITUACAO"),
              QStringLiteral("   AND CODIGO_NATUREZA_RECEITA = :CODIGO")});
    // The same nature code can be looked up under different situations, so both values take part
    // in the search. Only the nature code is trimmed.
    q.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao.toString());
    q.paramByName(QStringLiteral("CODIGO")).setAsString(codigo.toString().trimmed());
    q.open();
    if (q.isEmpty()) return r;
    r.encontrada = true;
    r.id = q.fieldByName(QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS")).value();
    r.descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    r.observacao = q.fieldByName(QStringLiteral("OBSERVACAO")).asString();
    return r;
}

// Doubling the inner quotes keeps the text a single literal: D'agua becomes 'D''agua'. The outer
// quotes are added here, so callers must not add their own.
QString Literal(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Passing through an integer means the result holds only digits and perhaps a minus sign. A null
// key or non-numeric text gives 0.
QString Numero(const QVariant& chave) {
    return QString::number(chave.toLongLong());
}

// Control never returns to the caller, which is why callers use a lookup's result right after this
// call without an else. Anything that must be cleared or restored has to be done before calling
// it.
void Recusa(const QString& mensagem, QWidget* foco, int icone) {
    plat::MessageDlg(mensagem, static_cast<plat::MsgDlgType>(icone), plat::mbOK);
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus();
    plat::Abort();
}

void CfopExit(plat::Query& q, const QString& descricao, QWidget* foco) {
    const QVariant cfop = q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value();
    // An empty CFOP is accepted and only clears the name; the refusal below is for a code that
    // finds no name, and it leaves the previous name in place.
    if (Vazio(cfop)) {
        q.fieldByName(descricao).clear();
        return;
    }
    const QVariant nome =
        BuscaValor(QStringLiteral("ZELTA_MAT.NATUREZA_OPERACAO"), QStringLiteral("NOME"),
                   QStringLiteral("CODIGO_NATUREZA_OPERACAO"), cfop);
    if (nome.isNull())
        Recusa(
            QCoreApplication::translate("RegrasFiscais", "Natureza de Operação não encontrada !"),
            foco, int(plat::MsgDlgType::Warning));
    q.fieldByName(descricao).setValue(nome);
}

void ObservacaoExit(plat::Query& q, const QString& id, const QString& texto, QWidget* foco) {
    const QVariant v = q.fieldByName(id).value();
    if (Vazio(v)) {
        q.fieldByName(id).clear();
        q.fieldByName(texto).clear();
        return;
    }
    const QVariant obs =
        BuscaValor(QStringLiteral("ZELTA_FIS.OBSERVACAO_PIS_COFINS"), QStringLiteral("OBSERVACAO"),
                   QStringLiteral("ID_OBSERVACAO_PIS_COFINS"), v);
    // Both fields are cleared before the refusal because Recusa does not return. Unlike an unknown
    // CFOP, an unknown observation does not stay in the record.
    if (obs.isNull()) {
        q.fieldByName(id).clear();
        q.fieldByName(texto).clear();
        Recusa(QCoreApplication::translate("RegrasFiscais",
                                           "ATENÇÃO: Observação PIS/COFINS inválida!"),
               foco, int(plat::MsgDlgType::Information));
    }
    q.fieldByName(texto).setAsString(obs.toString().left(250));
}

bool ExisteOutro(const QString& tabela, const QString& chave, const QVariant& proprio,
                 const QVariant& classificacao, const QString& coluna, const QVariant& valor) {
    // Table and column names are the module's own; the values are bound.
    plat::Query q;
    // The own key is excluded with <>, which in SQL is never true against null. That is why an
    // unsaved row binds -1: with a null key the count would be 0 and a duplicate would go
    // unnoticed.
    q.setSql({QStringLiteral("SELECT COUNT(*) N FROM %1").arg(tabela),
              QStringLiteral(" WHERE ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO"),
              QStringLiteral("   AND %1 = :VALOR").arg(coluna),
              QStringLiteral("   AND %1 <> :PROPRIO").arg(chave)});
    q.paramByName(QStringLiteral("CLASSIFICACAO")).setValue(classificacao);
    q.paramByName(QStringLiteral("VALOR")).setValue(valor);
    // A row not yet written has no key: no stored row is it.
    q.paramByName(QStringLiteral("PROPRIO")).setAsFloat(Vazio(proprio) ? -1 : proprio.toDouble());
    q.open();
    return q.fieldByName(QStringLiteral("N")).asInteger() > 0;
}

namespace {
// Guards the field writes of the rules below, which can also run on a record that is only being
// shown.
bool editando(const plat::Query& q) {
    return q.state() == plat::DataSetState::Edit || q.state() == plat::DataSetState::Insert;
}
}  // namespace

// The radio and `aliquotaZero` are updated even when the record is only viewed; the description
// and type are written only during an edit or insert.
void SituacaoIpiExit(plat::Query& q, const QString& situacao, const QString& descricao,
                     const QString& tipo, QWidget* radio, int& aliquotaZero, QWidget* foco,
                     const std::function<void()>& regraTipo) {
    const QVariant codigo = q.fieldByName(situacao).value();
    if (Vazio(codigo)) plat::Abort();
    const auto s =
        BuscaRegistro(QStringLiteral("ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI"),
                      QStringLiteral("DESCRICAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"),
                      QStringLiteral("CODIGO_SITUACAO_IPI"), codigo);
    if (!s)
        Recusa(QCoreApplication::translate("RegrasFiscais", "Situação Tributária não cadastrada!"),
               foco, int(plat::MsgDlgType::Error));
    // Kept as text so that a situation without a type (empty) stays distinct from one whose type
    // is 0. Only the empty one frees the radio.
    const QString t = s->valor(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
    const bool ed = editando(q);
    if (ed) q.fieldByName(descricao).setAsString(s->valor(QStringLiteral("DESCRICAO")));
    radio->setEnabled(t.isEmpty());
    aliquotaZero = s->valor(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO")).toInt();
    if (ed && (t == u"1" || t == u"2" || t == u"3")) q.fieldByName(tipo).setAsInteger(t.toInt());
    // Must come last: a rule such as TipoTributacaoIpi depends on the type field and the zero-rate
    // flag, which have just been set above.
    regraTipo();
}

void TipoTributacaoIpi(plat::Query& q, const QString& tipo, const QString& aliquota,
                       int aliquotaZero, const QList<QWidget*>& mostrados) {
    if (!q.active()) return;
    const int t = q.fieldByName(tipo).asInteger();
    // Type 1 with flag 0 shows the widgets and keeps the rate; type 1 with flag 1 hides them and
    // the rate becomes 0. A null type hides them too, but with flag 0 its rate is left alone.
    const bool visivel = t == 1 && aliquotaZero == 0;
    for (QWidget* w : mostrados) w->setVisible(visivel);
    plat::Field& a = q.fieldByName(aliquota);
    // The last test skips a rate that is already 0, so the field is not written again for nothing.
    // A null rate does become 0.
    if (editando(q) && (t == 2 || t == 3 || aliquotaZero == 1) && (a.isNull() || a.asFloat() != 0))
        a.setAsFloat(0);
}

void SituacaoPisCofinsExit(plat::Query& q, const QString& situacao, const QString& descricao,
                           const QString& pis, const QString& cofins, QWidget* campoPis,
                           QWidget* campoCofins, const QVariant* cfop, int icone, QWidget* foco) {
    if (!q.active()) return;
    const bool ed = editando(q);
    const QVariant codigo = q.fieldByName(situacao).value();
    // An empty situation keeps this true, so both rates stay open for typing and hold their
    // values.
    bool livres = true;
    if (Vazio(codigo)) {
        if (ed) q.fieldByName(descricao).clear();
    } else {
        const SituacaoPisCofins s = LeSituacaoPisCofins(codigo, cfop);
        if (!s.encontrada) {
            if (ed) q.fieldByName(descricao).clear();
            // The abort skips the lines that enable or disable the rates, so after a refusal those
            // widgets stay as they were.
            Recusa(
                QCoreApplication::translate("RegrasFiscais", "Situação Tributária não cadastrada!"),
                foco, icone);
        }
        if (ed) q.fieldByName(descricao).setAsString(s.descricao);
        livres = AliquotasLivres(s);
        if (!livres && ed) {
            q.fieldByName(pis).setAsFloat(0);
            q.fieldByName(cofins).setAsFloat(0);
        }
    }
    campoPis->setEnabled(livres);
    campoCofins->setEnabled(livres);
}

void RegraNatureza(plat::Query& q, const QString& situacao, QWidget* codigo, QWidget* botao,
                   const QStringList& campos) {
    if (!q.active()) return;
    // An input situation counts as not requiring the nature, because the lookup only considers
    // output ones; its nature fields are therefore cleared during an edit.
    const bool exige = obrigaNaturezaReceitaNTributada(q.fieldByName(situacao).value()) != u'N';
    codigo->setEnabled(exige);
    botao->setEnabled(exige);
    if (!exige && editando(q))
        for (const QString& c : campos)
            if (!q.fieldByName(c).isNull()) q.fieldByName(c).clear();
}

// Zero is not empty: 0 turns into "0" and gives false, while null, "" and "  " give true.
bool Vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace RegrasFiscais
