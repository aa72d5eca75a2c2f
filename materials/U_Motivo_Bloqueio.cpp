/*
 * Asks for a reason code and accepts it only if an active reason of the requested type exists
 * under that code. A code typed in the field or picked through the search button goes through
 * DescreveMotivo, which looks it up and shows its description. OK repeats that check before it
 * sets the modal result, so a caller that gets mrOk can read the code. Set tipoMotivo before the
 * window is used, since both the search list and the check filter by it.
 */
#include "materials/U_Motivo_Bloqueio.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/CriterioFiltro.h"
#include "materials/EditCodigo.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/NumericEdit.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <cmath>

TF_Motivo_Bloqueio::TF_Motivo_Bloqueio(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_Motivo_Bloqueio"));

    auto* l = new QGridLayout(Conteudo());
    rotulo_ = new QLabel(Conteudo());
    auto* edit = new EditCodigo(Conteudo());
    edtMotivo = edit;
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    edtMotivo->setMaximumWidth(90);
    rotulo_->setBuddy(edtMotivo);
    Pesquisa_Motivo = CampoCodigo::Botao(Conteudo(), QStringLiteral("Motivo"));
    txtMotivo = new QLineEdit(Conteudo());
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    txtMotivo->setReadOnly(true);
    txtMotivo->setFocusPolicy(Qt::NoFocus);
    txtMotivo->setMinimumWidth(320);
    l->addWidget(rotulo_, 0, 0, 1, 2);
    l->addWidget(edtMotivo, 1, 0);
    l->addWidget(Pesquisa_Motivo, 1, 1);
    l->addWidget(txtMotivo, 2, 0, 1, 3);
    l->setColumnStretch(2, 1);

    // Enter is the window's OK, as the popup's shortcut wins over the field's own keys.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Builds one action that serves both as a window shortcut and as a popup entry. It clicks the
    // button instead of calling the handler, so a disabled button also disables its key and its
    // menu entry.
    auto item = [this](const char* nome, QKeySequence atalho, QToolButton* botao) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        PopupMenu1->addAction(a);
        connect(a, &QAction::triggered, botao, [botao] { botao->click(); });
        return a;
    };
    OK1 = item("OK1", QKeySequence(Qt::Key_Return), B_OK);
    Cancela1 = item("Cancela1", QKeySequence(Qt::Key_Escape), B_Cancela);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    edit->aoSair = [this] { DescreveMotivo(); };
    (new CampoCodigo(edtMotivo, Pesquisa_Motivo))
        ->pesquisa([this] { Pesquisa_MotivoClick(); }, true);
    // Must follow the creation of the label and of both actions, because it sets their texts
    // through the pointers.
    retranslateUi();
}

void TF_Motivo_Bloqueio::retranslateUi() {
    setWindowTitle(tr("Informe o motivo..."));
    rotulo_->setText(tr("Motivo"));
    OK1->setText(tr("&OK"));
    Cancela1->setText(tr("&Cancela"));
}

void TF_Motivo_Bloqueio::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TFilter::changeEvent(e);
}

qint64 TF_Motivo_Bloqueio::CodigoMotivo() const {
    return qint64(std::llround(edtMotivo->value()));
}

void TF_Motivo_Bloqueio::FormShow() {
    TFilter::FormShow();
    // Each showing starts empty, so a reason left from an earlier use cannot be confirmed by
    // mistake.
    edtMotivo->clearValue();
    txtMotivo->clear();
    edtMotivo->setFocus();
}

void TF_Motivo_Bloqueio::Pesquisa_MotivoClick() {
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 1731*/ ID_MOTIVO_BLOQUEIO_MATERIAL \"Código\", "
                       "DESCRICAO \"Descrição\" FROM ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL "
                       "WHERE ATIVO = 1 AND TIPO = ") +
            filtro::LiteralTexto(tipoMotivo),
        1, 2, 3, pgWordSearch, QStringLiteral("Código"));
    // Comes before the null test so that the focus returns to the code field even when the search
    // was cancelled.
    edtMotivo->setFocus();
    if (codigo.isNull()) return;
    edtMotivo->setValue(codigo.toDouble());
    DescreveMotivo();
}

void TF_Motivo_Bloqueio::DescreveMotivo() {
    const qint64 codigo = CodigoMotivo();
    if (codigo == 0) {
        txtMotivo->clear();
        return;
    }
    // Uses the same filter as the search list: a code that exists but is inactive, or belongs to
    // the other type, counts as not found.
    const QVariant descricao = BuscaValor(
        QStringLiteral("ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL"), QStringLiteral("DESCRICAO"),
        QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"), codigo,
        QStringLiteral("ATIVO = 1 AND TIPO = ") + filtro::LiteralTexto(tipoMotivo));
    if (descricao.isNull()) {
        txtMotivo->clear();
        plat::MessageDlg(tr("Atenção! Motivo não localizado. Por favor verifique!"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        plat::Abort();
    }
    txtMotivo->setText(descricao.toString());
}

void TF_Motivo_Bloqueio::B_OKClick() {
    if (CodigoMotivo() == 0) {
        plat::MessageDlg(tr("Atenção! É obrigatório informar o motivo. Por favor verifique!"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        plat::Abort();
    }
    // Enter triggers OK without moving the focus, so the field's exit step may not have run for
    // the code just typed. An unknown code aborts here, and the modal result below is not set.
    DescreveMotivo();
    TFilter::B_OKClick();
    setModalResult(plat::mrOk);
}
