/*
 * Turns an exception into something the user can read. Translate extracts the exception's text and
 * takes one of two paths. The ordinary one keeps the raw text, asks the database for a readable
 * message and runs this dialog modally. The accounting one does not show this dialog: it records
 * the inconsistencies, opens their own window if there are rows, and deletes the work rows. The
 * memo and the kept raw text are overwritten by each ordinary error, and the copy command joins
 * the two.
 */
#include "framework/U_Erro.h"

#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"
#include "platform/Query.h"
#include "platform/WritePermission.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    // Base colours the memo's background and Window the dialog's: both are white so that the text
    // looks like part of the dialog.
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    resize(460, 220);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // Return and Enter are left to the shortcuts of Fechar1, which ends in the same handler as
    // this button.
    SpeedButton1->setAutoDefault(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = new QAction(this);
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = new QAction(this);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    PopupMenu1->addAction(Copiarinformaestcnicas1);
    PopupMenu1->addAction(Fechar1);
    // The menu's shortcut works in the whole dialog, whatever has the focus.
    addAction(Fechar1);
    // Replaces the memo's standard edit menu with PopupMenu1. The position arrives in the memo's
    // coordinates and has to be mapped to the screen.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    plat::connectGuarded(SpeedButton1, &QPushButton::clicked, this,
                         [this](bool) { SpeedButton1Click(); });
    plat::connectGuarded(Fechar1, &QAction::triggered, this, [this](bool) { SpeedButton1Click(); });
    plat::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                         [this](bool) { Copiarinformaestcnicas1Click(); });

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(Image1);
    corpo->addWidget(Memo1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(SpeedButton1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(corpo, 1);
    raiz->addLayout(botoes);
    retranslateUi();
}

void TF_Erro::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* e) {
    // The dialog lives from load to unload: it follows the language the host picks later.
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(e);
}

// A plat::Exception gives its message as a QString directly; for any other exception the bytes of
// what() are read as UTF-8.
QString TF_Erro::TextoDaExcecao(const std::exception& e) {
    if (const auto* pe = dynamic_cast<const plat::Exception*>(&e)) return pe->message();
    return QString::fromUtf8(e.what());
}

void TF_Erro::Translate(QObject*, const std::exception& e) {
    const QString texto = TextoDaExcecao(e);
    if (texto.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive)) {
        caminhoContabil();
        return;
    }
    // The raw text is stored before the query runs. If the query fails, the exception leaves from
    // the next line and the dialog does not open.
    sMensagemTecnica = texto;
    Memo1->setPlainText(MensagemUsuario(texto));
    exec();
}

QString TF_Erro::MensagemUsuario(const QString& texto) {
    plat::Query q;
    q.setDatabaseName(plat::AliasDataBase());
    // The error text goes in as a bound parameter, so quotes inside it cannot break the statement.
    q.setSqlText(QStringLiteral("select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    q.paramByName(QStringLiteral("1")).setAsString(texto);
    q.open();
    return q.fieldByName(QStringLiteral("mensagem")).asString();
}

// Runs in a fixed order: record, show, clean up. The recording block stands before the try, so a
// failure there reaches the caller without the clean-up.
void TF_Erro::caminhoContabil() {
    // The accounting check's work rows belong to the error report, not to the user's data:
    // they are written whatever the use the failure came from allows.
    auto bloco = [](const QString& sql) {
        plat::Query q;
        q.setDatabaseName(plat::AliasDataBase());
        q.setSqlText(sql);
        // The exemption lasts until the end of this lambda, so it covers one block and must be
        // created before execSql.
        plat::WriteExempt isento(plat::AliasDataBase());
        q.execSql();
    };
    auto limpa = [&] {
        // The pieces are joined without line breaks; the leading blanks are what separates BEGIN
        // from the first statement.
        bloco(QStringLiteral("BEGIN") +
              QStringLiteral("  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
              QStringLiteral("  DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;") +
              QStringLiteral("END;"));
    };

    bloco(QStringLiteral("BEGIN") +
          QStringLiteral("  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
          QStringLiteral("END;"));
    try {
        // Owned by nobody but this path: released before the clean-up runs.
        JanelaPtr<TF_ProcessarContabilizacaoInconsistencia> janela(
            CriaJanela<TF_ProcessarContabilizacaoInconsistencia>());
        // Reopening the query makes it read the rows just recorded, even if it was already open.
        // With no rows, no window is shown.
        janela->Q_Inconsistencia->close();
        janela->Q_Inconsistencia->open();
        if (!janela->Q_Inconsistencia->isEmpty()) janela->ShowModal();
    } catch (...) {
        // The failure that got here is the one to report, not one of the clean-up.
        try {
            limpa();
        } catch (const std::exception&) {
        }
        throw;
    }
    // On the normal path a failed clean-up does reach the caller, unlike the one after an error
    // above.
    limpa();
}

void TF_Erro::SpeedButton1Click() {
    done(plat::mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                             QString(), QStringLiteral("****** Mensagem Técnica ******"),
                             sMensagemTecnica};
    QGuiApplication::clipboard()->setText(linhas.join(QLatin1Char('\n')));
}
