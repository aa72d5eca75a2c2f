/*
 * Records why a storage address is blocked or unblocked: it collects a reason code and an
 * observation, checks both and inserts one history row. The caller sets V_Situacao and
 * V_IdEnderecoAlmoxarifado before the dialog is shown; Acao() reduces the first to a letter that
 * picks the title, filters the reason lookup and check, and is stored as TIPO. A code is checked
 * when its field loses the focus and again by B_GravaClick, which then calls GravaHistorico and
 * closes with mrOk. A refused entry ends in plat::Abort, so the closing step is not reached and
 * the dialog stays open.
 */
#include "warehouses/U_CamaraDetalheBloqueioDesbloqueio.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Transaction.h"

#include <QAction>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

TF_CamaraDetalheBloqueioDesbloqueio::TF_CamaraDetalheBloqueioDesbloqueio(QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_CamaraDetalheBloqueioDesbloqueio"));
    // The action is hidden, not B_Novo itself, because a QToolBar governs the visibility of an
    // embedded widget through its QAction. Disabling Novo1 below closes the other way to a new
    // record.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Novo) a->setVisible(false);
    Novo1->setEnabled(false);

    auto* f = new QFormLayout(Conteudo());
    auto* linha = new QWidget(Conteudo());
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    ID_MOTIVO_BLOQUEIO_ENDERECO = new QLineEdit(linha);
    ID_MOTIVO_BLOQUEIO_ENDERECO->setObjectName(QStringLiteral("ID_MOTIVO_BLOQUEIO_ENDERECO"));
    ID_MOTIVO_BLOQUEIO_ENDERECO->setMaximumWidth(80);
    Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECO =
        CampoCodigo::Botao(linha, QStringLiteral("ID_MOTIVO_BLOQUEIO_ENDERECO"));
    DESCRICAO_MOTIVO = new QLabel(linha);
    DESCRICAO_MOTIVO->setObjectName(QStringLiteral("DESCRICAO_MOTIVO"));
    h->addWidget(ID_MOTIVO_BLOQUEIO_ENDERECO);
    h->addWidget(Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECO);
    h->addWidget(DESCRICAO_MOTIVO, 1);
    f->addRow(tr("Motivo"), linha);
    OBSERVACAO = new QPlainTextEdit(Conteudo());
    OBSERVACAO->setObjectName(QStringLiteral("OBSERVACAO"));
    OBSERVACAO->setTabChangesFocus(true);
    f->addRow(tr("Observação"), OBSERVACAO);
    resize(520, 240);
    retranslateUi();

    // The memo takes no more than the column holds.
    connect(OBSERVACAO, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText below emits textChanged again; that nested call finds the text within the
        // limit and returns, which ends the recursion. For 103 characters, left(100) drops the
        // last three.
        const QString texto = OBSERVACAO->toPlainText();
        if (texto.size() <= TamanhoObservacao) return;
        QTextCursor c = OBSERVACAO->textCursor();
        // The position is read before the text is replaced, since setPlainText sends the cursor
        // back to the start. It is clamped because a place past the new end does not exist: 103
        // becomes 100, while 40 stays 40.
        const int posicao = std::min<int>(c.position(), TamanhoObservacao);
        OBSERVACAO->setPlainText(texto.left(TamanhoObservacao));
        c = OBSERVACAO->textCursor();
        c.setPosition(posicao);
        OBSERVACAO->setTextCursor(c);
    });
    ID_MOTIVO_BLOQUEIO_ENDERECO->installEventFilter(this);
    (new CampoCodigo(ID_MOTIVO_BLOQUEIO_ENDERECO, Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECO))
        ->pesquisa([this] { Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECOClick(); });
    FirstTabField = ID_MOTIVO_BLOQUEIO_ENDERECO;
}

void TF_CamaraDetalheBloqueioDesbloqueio::retranslateUi() {
    // The base goes first so that the captions set below are the ones left standing.
    TF_DetailGrid5::retranslateUi();
    B_Grava->setText(tr("&OK"));
    Grava1->setText(tr("&OK"));
    B_Sair->setText(tr("&Cancelar"));
    Sair1->setText(tr("&Cancelar"));
    // V_Situacao is still empty when the constructor gets here, so the title is provisionally the
    // unblocking one.
    setWindowTitle(Acao() == QLatin1String("B") ? tr("Informe o Motivo do Bloqueio")
                                                : tr("Informe o Motivo do Desbloqueio"));
}

// Whatever is not exactly "B", an empty V_Situacao included, counts as unblocking. The two fixed
// results are what allow the lookups to put the letter directly into their SQL text.
QString TF_CamaraDetalheBloqueioDesbloqueio::Acao() const {
    return V_Situacao == QLatin1String("B") ? QStringLiteral("B") : QStringLiteral("D");
}

void TF_CamaraDetalheBloqueioDesbloqueio::FormShow() {
    // Repeated at each showing because the caller sets V_Situacao after construction and the title
    // depends on it.
    retranslateUi();
    TF_DetailGrid5::FormShow();
}

// When the base refuses to close, the action and the address are kept for the dialog still in use.
// After a real close they are gone, so a caller must set both again before the next ShowModal.
bool TF_CamaraDetalheBloqueioDesbloqueio::FormClose() {
    if (!TF_DetailGrid5::FormClose()) return false;
    V_Situacao.clear();
    V_IdEnderecoAlmoxarifado = 0;
    return true;
}

bool TF_CamaraDetalheBloqueioDesbloqueio::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == ID_MOTIVO_BLOQUEIO_ENDERECO) {
        // Leaving the field checks the reason; another window or a popup taking the focus
        // is no exit.
        if (e->type() == QEvent::FocusOut) {
            const auto razao = static_cast<QFocusEvent*>(e)->reason();
            // A refused reason leaves ConfereMotivo as an exception, and Qt does not support
            // exceptions passing through its event handlers, hence the guard around the call.
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
                plat::guard([this] { ID_MOTIVO_BLOQUEIO_ENDERECOExit(); });
        }
    }
    return TF_DetailGrid5::eventFilter(alvo, e);
}

// Gives 0 for an empty field, for text that is no number and for a number beyond int; callers read
// 0 as "no reason given". " 12 " yields 12, "abc" yields 0.
int TF_CamaraDetalheBloqueioDesbloqueio::CodigoMotivo() const {
    bool ok = false;
    const int codigo = ID_MOTIVO_BLOQUEIO_ENDERECO->text().trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

void TF_CamaraDetalheBloqueioDesbloqueio::Pesquisa_ID_MOTIVO_BLOQUEIO_ENDERECOClick() {
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT M.ID_MOTIVO_BLOQUEIO_ENDERECO \"Código\", M.DESCRICAO \"Motivo\" "
            "FROM ZELTA_MAT.MOTIVO_BLOQUEIO_ENDERECO M WHERE M.acao = '%1' AND M.ativo = 1")
            .arg(Acao()),
        1, 2, 3, pgWordSearch, QStringLiteral("Código"));
    if (valor.isNull()) return;
    ID_MOTIVO_BLOQUEIO_ENDERECO->setText(valor.toString());
    ID_MOTIVO_BLOQUEIO_ENDERECO->setFocus();
    // Called directly because the focus has just been put into the field: no exit event would fill
    // in the description of the chosen reason.
    ID_MOTIVO_BLOQUEIO_ENDERECOExit();
}

void TF_CamaraDetalheBloqueioDesbloqueio::ID_MOTIVO_BLOQUEIO_ENDERECOExit() {
    // The field may be left without a usable code, so that the user can move around freely;
    // B_GravaClick is where a missing reason is refused.
    if (CodigoMotivo() == 0) return;
    ConfereMotivo();
}

void TF_CamaraDetalheBloqueioDesbloqueio::ConfereMotivo() {
    // Both conditions are part of the search, so an inactive reason or one of the opposite action
    // comes back null, exactly like an unknown code, and gets the same warning.
    const QVariant descricao =
        BuscaValor(QStringLiteral("ZELTA_MAT.MOTIVO_BLOQUEIO_ENDERECO"),
                   QStringLiteral("DESCRICAO"), QStringLiteral("ID_MOTIVO_BLOQUEIO_ENDERECO"),
                   CodigoMotivo(), QStringLiteral("ATIVO = 1 AND ACAO = '%1'").arg(Acao()));
    if (descricao.isNull()) {
        plat::MessageDlg(tr("Motivo inválido ou não cadastrado."), plat::MsgDlgType::Warning,
                         plat::mbOK);
        DESCRICAO_MOTIVO->clear();
        ID_MOTIVO_BLOQUEIO_ENDERECO->setFocus();
        plat::Abort();
    }
    DESCRICAO_MOTIVO->setText(descricao.toString());
}

void TF_CamaraDetalheBloqueioDesbloqueio::B_GravaClick() {
    if (CodigoMotivo() == 0) {
        plat::MessageDlg(tr("O Campo Motivo deve ser informado. Por favor verifique."),
                         plat::MsgDlgType::Error, plat::mbOK);
        ID_MOTIVO_BLOQUEIO_ENDERECO->setFocus();
        plat::Abort();
    }
    if (OBSERVACAO->toPlainText().trimmed().isEmpty()) {
        plat::MessageDlg(tr("O Campo Observação deve ser informado. Por favor verifique."),
                         plat::MsgDlgType::Error, plat::mbOK);
        OBSERVACAO->setFocus();
        plat::Abort();
    }
    // OK can be pressed with the focus still in the code field, in which case the exit check has
    // not run for the code now typed.
    ConfereMotivo();
    try {
        GravaHistorico();
    } catch (const plat::EAbort&) {
        // A silent abort has to pass on untouched; caught by the general handler below, it would
        // be shown as an error.
        throw;
    } catch (const std::exception& e) {
        plat::MessageBox(TF_Erro::TextoDaExcecao(e), QStringLiteral(".:: Advertência ::."),
                         plat::MB_ICONERROR);
        // Without a modal result the dialog stays open with its entries, ready for another
        // attempt.
        return;
    }
    setModalResult(plat::mrOk);
}

void TF_CamaraDetalheBloqueioDesbloqueio::GravaHistorico() {
    plat::Query q;
    q.setSql(
        {QStringLiteral("INSERT INTO ZELTA_MAT.HISTORICO_BLOQUEIO_ENDERECO"),
         QStringLiteral("  (ID_ENDERECO_ALMOXARIFADO, ID_MOTIVO_BLOQUEIO_ENDERECO, TIPO, USUARIO,"),
         QStringLiteral("   DATA, OBSERVACAO)"),
         QStringLiteral("VALUES (:ID_ENDERECO_ALMOXARIFADO, :ID_MOTIVO_BLOQUEIO_ENDERECO, :TIPO,"),
         QStringLiteral("        :USUARIO, :DATA, :OBSERVACAO)")});
    q.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).setAsFloat(V_IdEnderecoAlmoxarifado);
    q.paramByName(QStringLiteral("ID_MOTIVO_BLOQUEIO_ENDERECO")).setAsInteger(CodigoMotivo());
    q.paramByName(QStringLiteral("TIPO")).setAsString(Acao());
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    q.paramByName(QStringLiteral("DATA")).setAsDateTime(DataHoraServidor());
    // Stored as typed: the trimming in B_GravaClick serves just the test for emptiness.
    q.paramByName(QStringLiteral("OBSERVACAO")).setAsString(OBSERVACAO->toPlainText());
    // The row and the address's new situation, which the database derives from it, commit
    // together or not at all.
    plat::Transaction t(q.database());
    // If the insert fails, the exception skips the commit and reaches B_GravaClick, which shows
    // its text.
    q.execSql();
    t.commit();
}
