#pragma once
// What the materials tests share: the suite database of the program, attached as the
// module's "Data_Base" on the host session, the shared lookup and error dialogs, and
// reads from a second session so that only committed rows count.
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "platform/Database.h"
#include "platform/Guard.h"

#include "TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtTest>
#include <memory>

class AmbienteMateriais {
public:
    std::unique_ptr<supr::test::TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;
    // Errors that reached the exception guard; a test that expects the error dialog sets
    // mostraErro.
    QStringList erros;
    bool mostraErro = false;

    void inicia() {
        tdb = std::make_unique<supr::test::TestDatabase>();
        tdb->openSession(QStringLiteral("outra"));
        db = std::make_unique<plat::Database>();
        db->setDatabaseName(QStringLiteral("Data_Base"));
        db->attachHandle(tdb->connectionName());
        F_Erro = new TF_Erro;
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
        plat::setExceptionHandler([this](const std::exception& e) {
            if (mostraErro)
                F_Erro->Translate(nullptr, e);
            else
                erros << TF_Erro::TextoDaExcecao(e);
        });
    }
    void termina() {
        plat::setExceptionHandler({});
        delete std::exchange(F_PesquisaGlobal5, nullptr);
        delete std::exchange(F_Erro, nullptr);
        db.reset();
        tdb.reset();
    }

    // On the second session: what is committed.
    QVariant valor(const QString& sql) {
        QSqlQuery c(QSqlDatabase::database(QStringLiteral("outra")));
        if (!c.exec(sql)) qFatal("%s", qPrintable(c.lastError().text()));
        return c.next() ? c.value(0) : QVariant();
    }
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
};
