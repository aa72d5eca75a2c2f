#pragma once
// What the test programs of the windows share: the suite database of the program, attached
// as the module's "Data_Base" on the host session, the shared error and lookup dialogs, the
// errors that reached the exception guard, the message boxes answered and kept, and reads
// from a second session ("outra") so that only committed rows count.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "platform/Database.h"
#include "platform/Guard.h"

#include "tests/support/DataBase.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtTest>
#include <memory>
#include <utility>

namespace supr::test {

// The shared lookup dialogs a program's windows open; the error dialog is always there.
struct Dialogos {
    bool pesquisa = false;
    bool pesquisa2 = false;
    bool pesquisa5 = false;
};

class SessaoTeste {
public:
    std::unique_ptr<TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;
    // Errors that reached the exception guard; a test that expects the error dialog sets
    // mostraErro.
    QStringList erros;
    bool mostraErro = false;
    // A NULL that valor() reads comes back as an empty variant (empty text) rather than the
    // zero of its column's type.
    bool nuloVazio = false;
    QStringList caixas;  // texts of the message boxes, in order (respondeTodas)
    std::unique_ptr<ModalAnswer> respondeCaixas;

    void inicia(Dialogos d = {}) {
        tdb = std::make_unique<TestDatabase>();
        tdb->openSession(QStringLiteral("outra"));
        db = supr::test::dataBase(*tdb);
        F_Erro = new TF_Erro;
        if (d.pesquisa) F_PesquisaGlobal = new TF_PesquisaGlobal;
        if (d.pesquisa2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
        if (d.pesquisa5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
        // The error dialog where a test waits for it; elsewhere an error is collected.
        plat::setExceptionHandler([this](const std::exception& e) {
            if (mostraErro)
                F_Erro->Translate(nullptr, e);
            else
                erros << TF_Erro::TextoDaExcecao(e);
        });
    }
    // The host's session parameters, from which the module opens sessions of its own.
    void passaParametros() { supr::test::passaParametros(*db, *tdb); }
    void termina() {
        respondeCaixas.reset();
        plat::setExceptionHandler({});
        delete std::exchange(F_PesquisaGlobal5, nullptr);
        delete std::exchange(F_PesquisaGlobal2, nullptr);
        delete std::exchange(F_PesquisaGlobal, nullptr);
        delete std::exchange(F_Erro, nullptr);
        db.reset();
        tdb.reset();
    }

    // On the second session: what is committed.
    QVariant valor(const QString& sql) {
        QSqlQuery c(QSqlDatabase::database(QStringLiteral("outra")));
        if (!c.exec(sql)) qFatal("%s", qPrintable(c.lastError().text()));
        return c.next() && !(nuloVazio && c.isNull(0)) ? c.value(0) : QVariant();
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }
    void executa(const QString& sql) {
        QSqlQuery c(QSqlDatabase::database(QStringLiteral("outra")));
        if (!c.exec(sql)) qFatal("%s", qPrintable(c.lastError().text()));
    }
    // On the module's own session (the host's), e.g. its company.
    void naSessao(const QString& sql) {
        QSqlQuery c(tdb->connection());
        if (!c.exec(sql)) qFatal("%s", qPrintable(c.lastError().text()));
    }
    void empresa(int codigo) {
        naSessao(QStringLiteral("select \"zelta$pkg_zelta\".set_empresa(%1)").arg(codigo));
    }

    // The next error dialog (mostraErro set): its text goes to `texto`, then it is closed.
    static void leErro(QString* texto) {
        modal::janela(QStringLiteral("F_Erro"), [texto](QWidget* w) {
            auto* f = static_cast<TF_Erro*>(w);
            *texto = f->Memo1->toPlainText();
            f->SpeedButton1->click();
        });
    }

    // What was shown: the boxes and the errors.
    QString diagnostico() const { return (caixas + erros).join(QStringLiteral(" | ")); }

    // Every box is answered: Yes where it asks, else its first button; its text is kept.
    void respondeTodas() {
        caixas.clear();
        erros.clear();
        respondeCaixas = std::make_unique<ModalAnswer>(
            isA<QMessageBox>(),
            [this](QWidget* w) {
                auto* box = static_cast<QMessageBox*>(w);
                const auto visto = readBox(box);
                caixas << visto.text;
                press(box, visto.buttons.contains(QMessageBox::Yes) ? QMessageBox::Yes
                                                                    : visto.buttons.value(0));
            },
            ModalOptions{.every = true});
    }
};

}  // namespace supr::test
