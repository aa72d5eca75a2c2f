/*
 * Inserts one state's FCP rate for a whole range of fiscal classifications with a single INSERT.
 * The window is not bound to a data set: its edits hold plain text, and the exit methods check
 * that text against the tables, showing the description or emptying the field. Saving goes through
 * B_GravaClick to Gera, which validates, asks for confirmation, writes and closes the window.
 * Banco starts as null and has to be set before saving, since both the transaction and the query
 * run on it.
 */
#include "fiscal/U_ClassificacaoFiscalDetalheGeracaoFCP.h"

#include "database/Rotinas.h"
#include "fiscal/RegrasFiscais.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/NumericEdit.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "platform/WritePermission.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

using namespace RegrasFiscais;

namespace {

QToolButton* BotaoPesquisa(QWidget* pai, const QString& campo) {
    return CampoCodigo::Botao(pai, campo);
}

}  // namespace

TF_ClassificacaoFiscalDetalheGeracaoFCP::TF_ClassificacaoFiscalDetalheGeracaoFCP(QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ClassificacaoFiscalDetalheGeracaoFCP"));
    setWindowTitle(tr("Variações Fundo Combate Pobreza da Classificação Fiscal "));
    auto* l = new QFormLayout(Conteudo());
    // Builds one row of edit, search button and description label, handing the three widgets back
    // through the reference parameters. The CampoCodigo joining them is not kept in a member;
    // later code finds it again from the edit with CampoCodigo::De.
    const auto linhaCodigo = [this, l](const QString& nome, const QString& rotulo, QLineEdit*& e,
                                       QToolButton*& b, QLabel*& d) {
        auto* w = new QWidget(Conteudo());
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        e = new QLineEdit(w);
        e->setObjectName(nome);
        e->setMaximumWidth(90);
        b = BotaoPesquisa(w, nome);
        d = new QLabel(QStringLiteral("-"), w);
        h->addWidget(e);
        h->addWidget(b);
        h->addWidget(d, 1);
        l->addRow(rotulo, w);
        new CampoCodigo(e, b, d);
    };
    linhaCodigo(QStringLiteral("CODIGO_CLASSIFICACAO_INICIAL"), tr("Código Classificação Inicial"),
                CODIGO_CLASSIFICACAO_INICIAL, Pesquisa_CODIGO_CLASSIFICACAO_INICIAL,
                Label_Classificacao_Inicial);
    linhaCodigo(QStringLiteral("CODIGO_CLASSIFICACAO_FINAL"), tr("Código Classificação Final"),
                CODIGO_CLASSIFICACAO_FINAL, Pesquisa_CODIGO_CLASSIFICACAO_FINAL,
                Label_Classificacao_Final);
    linhaCodigo(QStringLiteral("UF"), tr("UF"), UF, Pesquisa_UF, Label_Estado);
    UF->setMaxLength(2);
    // setText moves the cursor to the end, so the position is saved and put back; otherwise typing
    // in front of an existing letter would make the cursor jump. setText does not emit textEdited,
    // so the handler does not call itself.
    connect(UF, &QLineEdit::textEdited, UF, [this](const QString& t) {
        const int p = UF->cursorPosition();
        UF->setText(t.toUpper());
        UF->setCursorPosition(p);
    });
    // The tuples carry the addresses of the members, so the loop can create each control and store
    // it in its own field.
    for (auto [campo, nome, rotulo] :
         {std::tuple{&ALIQUOTA_FCP, "ALIQUOTA_FCP", tr("Alíquota FCP")},
          std::tuple{&ALIQUOTA_ICMS, "ALIQUOTA_ICMS", tr("Somente se Alíquota ICMS igual")}}) {
        *campo = new plat::NumericEdit(Conteudo());
        (*campo)->setObjectName(QLatin1String(nome));
        (*campo)->setDecimals(2);
        (*campo)->setMaximumWidth(90);
        l->addRow(rotulo, *campo);
    }
    resize(560, 230);
    // The toolbar's "Novo" has no work here.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Novo) a->setVisible(false);
    B_Novo->setEnabled(false);

    const QString sqlClassificacao = QStringLiteral(
        "SELECT /*PRG#1507*/ CODIGO_CLASSIFICACAO \"Classificação\", CODIGO_NCM \"Código NCM\", "
        "UPPER(SUBSTR(DESCRICAO, 1, 255)) \"Descrição\", CODIGO_CEST \"Código CEST\" FROM "
        "ZELTA_FIS.CLASSIFICACAO_FISCAL ORDER BY CODIGO_CLASSIFICACAO");
    for (auto [e, d] : {std::pair{CODIGO_CLASSIFICACAO_INICIAL, Label_Classificacao_Inicial},
                        std::pair{CODIGO_CLASSIFICACAO_FINAL, Label_Classificacao_Final}}) {
        // Plain copies, because a structured binding cannot be captured by a lambda before C++20,
        // and the handlers outlive the loop.
        QLineEdit* campo = e;
        QLabel* descricao = d;
        // A cancelled lookup leaves the field as it was. After a choice the exit method is called
        // directly, because setText does not emit editingFinished and the description would
        // otherwise stay old.
        CampoCodigo::De(campo)->pesquisa([this, campo, descricao, sqlClassificacao] {
            const QVariant v = F_PesquisaGlobal2->Open(sqlClassificacao, 1, 3, 1, pgWordSearch);
            if (v.isNull()) return;
            campo->setText(v.toString());
            ClassificacaoExit(campo, descricao);
        });
        // editingFinished comes with Enter or when the edit loses focus, so typed codes go through
        // the same check as chosen ones.
        plat::connectGuarded(campo, &QLineEdit::editingFinished, this,
                             [this, campo, descricao] { ClassificacaoExit(campo, descricao); });
    }
    CampoCodigo::De(UF)->pesquisa([this] {
        const QVariant v = F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT /*PRG#1507*/ NOME \"Estado\", UF \"UF\" FROM ZELTA_MAT.ESTADO "
                           "ORDER BY NOME"),
            2, 1, 1, pgWordSearch);
        if (v.isNull()) return;
        UF->setText(v.toString());
        UFExit();
    });
    plat::connectGuarded(UF, &QLineEdit::editingFinished, this, [this] { UFExit(); });
}

// Each opening starts blank: values left from an earlier run are removed after the base class has
// done its part, so a former range cannot be generated again by accident.
void TF_ClassificacaoFiscalDetalheGeracaoFCP::FormShow() {
    TF_DetailGrid5::FormShow();
    for (QLineEdit* e : {CODIGO_CLASSIFICACAO_INICIAL, CODIGO_CLASSIFICACAO_FINAL, UF}) e->clear();
    for (QLabel* d : {Label_Classificacao_Inicial, Label_Classificacao_Final, Label_Estado})
        d->setText(QStringLiteral("-"));
    ALIQUOTA_FCP->clearValue();
    ALIQUOTA_ICMS->clearValue();
    if (CODIGO_CLASSIFICACAO_INICIAL->isEnabled()) CODIGO_CLASSIFICACAO_INICIAL->setFocus();
}

// Either shows the description of the code or empties the field and resets the label to "-". An
// empty field, text that is not a number and a code absent from the table all end the same way,
// without a message; the missing value is reported later by Gera.
void TF_ClassificacaoFiscalDetalheGeracaoFCP::ClassificacaoExit(QLineEdit* campo,
                                                                QLabel* descricao) {
    const QString codigo = campo->text().trimmed();
    // A code that is not a whole number names no classification.
    bool numero = false;
    // Only the success flag matters here, the number itself is dropped. "15" passes and is looked
    // up, while "12A" fails and never reaches the database.
    codigo.toLongLong(&numero);
    const QVariant d = codigo.isEmpty() || !numero
                           ? QVariant()
                           : BuscaValor(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                                        QStringLiteral("UPPER(SUBSTR(DESCRICAO, 1, 255))"),
                                        QStringLiteral("CODIGO_CLASSIFICACAO"), codigo);
    if (d.isNull()) {
        campo->clear();
        descricao->setText(QStringLiteral("-"));
        return;
    }
    descricao->setText(d.toString());
}

// The same pattern for the state: an empty or unknown UF clears the edit and its label, a known
// one shows the name that Gera later quotes in its question.
void TF_ClassificacaoFiscalDetalheGeracaoFCP::UFExit() {
    const QString uf = UF->text().trimmed();
    const QVariant nome = uf.isEmpty()
                              ? QVariant()
                              : BuscaValor(QStringLiteral("ZELTA_MAT.ESTADO"),
                                           QStringLiteral("NOME"), QStringLiteral("UF"), uf);
    if (nome.isNull()) {
        UF->clear();
        Label_Estado->setText(QStringLiteral("-"));
        return;
    }
    Label_Estado->setText(nome.toString());
}

// The exit rules come first, because Gera reads the edits and the state label that those rules
// correct.
void TF_ClassificacaoFiscalDetalheGeracaoFCP::B_GravaClick() {
    ExecutaOnExit();
    Gera();
}

void TF_ClassificacaoFiscalDetalheGeracaoFCP::Gera() {
    // Opened by itself as well as from the list: the window asks for the right it writes with.
    if (NO_Update) plat::refuseWrite(plat::WriteKind::Update);
    const int aviso = int(plat::MsgDlgType::Warning);
    // Text made only of spaces counts as empty. The calls below run in field order and the first
    // gap ends the generation, so one message appears at a time. The ICMS rate is not among them,
    // as it may be left blank.
    const auto exige = [aviso](QWidget* campo, const QString& texto, const QString& mensagem) {
        if (texto.trimmed().isEmpty()) Recusa(mensagem, campo, aviso);
    };
    exige(CODIGO_CLASSIFICACAO_INICIAL, CODIGO_CLASSIFICACAO_INICIAL->text(),
          tr("O campo \"Código Classificação Inicial\" deve ser preenchido."));
    exige(CODIGO_CLASSIFICACAO_FINAL, CODIGO_CLASSIFICACAO_FINAL->text(),
          tr("O campo \"Código Classificação Final\" deve ser preenchido."));
    exige(UF, UF->text(), tr("O campo \"UF\" deve ser preenchido."));
    exige(ALIQUOTA_FCP, ALIQUOTA_FCP->text(), tr("O campo \"Alíquota FCP\" deve ser preenchido."));
    // The bounds are compared as numbers, since as text "10" would sort before "9". toLongLong
    // gives 0 for text it cannot read, so this relies on ClassificacaoExit having emptied such
    // entries.
    const qint64 inicial = CODIGO_CLASSIFICACAO_INICIAL->text().trimmed().toLongLong();
    const qint64 final_ = CODIGO_CLASSIFICACAO_FINAL->text().trimmed().toLongLong();
    // Equal bounds are accepted: 15 to 15 is a range of one classification.
    if (final_ < inicial)
        Recusa(tr("O campo \"Código Classificação Inicial\" deve menor que o campo \"Código "
                  "Classificação Final\"."),
               CODIGO_CLASSIFICACAO_INICIAL, aviso);
    const QString uf = UF->text().trimmed();
    // Any answer but Yes leaves the window open with its values and nothing written, as the
    // transaction has not been started yet.
    if (plat::MessageDlg(tr("Confirma a inserção da aliquota de FCP para o Estado de ") +
                             QLatin1Char('"') + uf + QStringLiteral(" - ") + Label_Estado->text() +
                             QLatin1Char('"') +
                             tr(" para todos os NCMs contidos no intervalo de classificação "
                                "informado?"),
                         plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
        return;
    try {
        plat::Transaction t(Banco);
        // One statement: the range's classifications without a rate for the state, in order.
        plat::Query q;
        // Ties the insert to the database the transaction was opened on, so that t.commit() covers
        // it.
        q.setDatabase(Banco);
        // BETWEEN takes in both ends, and NOT EXISTS skips classifications that already have a row
        // for the state. With codes 10, 11 and 12 in the range and 11 already present, rows are
        // added for 10 and 12 and the rate of 11 stays untouched, so repeating the run adds no
        // second row for them. :UF occurs twice in the text but is set once by name.
        q.setSql({QStringLiteral("INSERT /*PRG#1507*/ INTO ZELTA_FIS.CLASSIFICACAO_FISCAL_FCP "
                                 "(ID_CLASSIFICACAO_FISCAL, UF, ALIQUOTA_FCP, ALIQUOTA_ICMS)"),
                  QStringLiteral("SELECT C.ID_CLASSIFICACAO_FISCAL, :UF, :ALIQUOTA_FCP, "
                                 ":ALIQUOTA_ICMS"),
                  QStringLiteral("  FROM ZELTA_FIS.CLASSIFICACAO_FISCAL C"),
                  QStringLiteral(" WHERE C.CODIGO_CLASSIFICACAO BETWEEN :INICIAL AND :FINAL"),
                  QStringLiteral(
                      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.CLASSIFICACAO_FISCAL_FCP F"),
                  QStringLiteral("                    WHERE F.ID_CLASSIFICACAO_FISCAL = "
                                 "C.ID_CLASSIFICACAO_FISCAL AND F.UF = :UF)"),
                  QStringLiteral(" ORDER BY C.CODIGO_CLASSIFICACAO")});
        q.paramByName(QStringLiteral("UF")).setAsString(uf);
        q.paramByName(QStringLiteral("ALIQUOTA_FCP")).setAsFloat(ALIQUOTA_FCP->value());
        // A blank or zero ICMS rate is stored as null and not as 0: entering 18 stores 18,
        // entering 0 stores null.
        if (ALIQUOTA_ICMS->value() > 0)
            q.paramByName(QStringLiteral("ALIQUOTA_ICMS")).setAsFloat(ALIQUOTA_ICMS->value());
        else
            q.paramByName(QStringLiteral("ALIQUOTA_ICMS")).clear();
        q.paramByName(QStringLiteral("INICIAL")).setAsInteger(inicial);
        q.paramByName(QStringLiteral("FINAL")).setAsInteger(final_);
        q.execSql();
        // Inside the try block, so a commit that fails is reported like a failed insert and the
        // success message is not reached.
        t.commit();
    } catch (const plat::EAbort&) {
        // An EAbort is passed on to the caller instead of being shown as an error, which is why
        // its handler stands before the general one.
        throw;
    } catch (const std::exception& e) {
        // By now t and q have been destroyed by the unwinding, so the transaction object does not
        // live on while the message waits for the user. The return skips done, leaving the window
        // open with its values for another try.
        plat::MessageDlg(TF_Erro::TextoDaExcecao(e), plat::MsgDlgType::Error, plat::mbOK);
        return;
    }
    plat::MessageDlg(tr("Registros incluídos com sucesso!"), plat::MsgDlgType::Information,
                     plat::mbOK);
    // Only a committed run gets here, so mrOk tells the caller that the insert went through, even
    // if every classification in the range already had its rate and no row was added.
    done(plat::mrOk);
}
