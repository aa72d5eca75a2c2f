// The fiscal service's NCM table: the request (configuration, credentials, answers other than
// 2xx, redirects) against a real HTTP server on 127.0.0.1, and the storing of its answer in
// ZELTA_FIS.NCM_WS, read back from a second session.
#include "fiscal/AtualizacaoNcm.h"
#include "platform/Settings.h"

#include "tests/support/HttpTestServer.h"
#include "tests/support/SessaoTeste.h"

#include <QTemporaryDir>
#include <QtTest>

using supr::test::HttpCannedAnswer;
using supr::test::HttpTestServer;

namespace {

// One NCM object as the service would send it. The default description mixes an apostrophe, a
// semicolon, quotes, braces and a backslash to exercise both JSON and SQL quoting. The end date is
// always quoted, so its default is the text "null", not a JSON null.
QByteArray objeto(const QString& ncm, const QString& alteracao = "2024-03-01 10:00:00",
                  const QString& descricao = "Descrição d'água; \"x\", {a\\b}",
                  const QString& fim = "null", const QString& pis = "1.65") {
    // The formatted code is cut 4-2-rest, so 04012010 gives 0401.20.10. Backslashes are escaped
    // before quotes; the other order would double the backslashes added for the quotes. The PIS
    // rate goes as a string and COFINS as a bare number, so both forms are read.
    return QStringLiteral(
               "{\"ncm\":\"%1\",\"ncm_formatado\":\"%2.%3.%4\",\"descricao\":\"%5\","
               "\"inicio_vigencia\":\"2024-01-31 13:45:00\",\"fim_vigencia\":\"%6\","
               "\"codigo_situacao_pc_fisica\":\"06\",\"aliquota_pis_fisica\":\"%7\","
               "\"aliquota_cofins_fisica\":7.6,\"data_ultima_atualizacao\":\"%8\"}")
        .arg(ncm, ncm.left(4), ncm.mid(4, 2), ncm.mid(6),
             QString(descricao).replace("\\", "\\\\").replace("\"", "\\\""), fim, pis, alteracao)
        .toUtf8();
}

// The objects sit in an array inside the result array, hence the double brackets.
QByteArray resposta(const QList<QByteArray>& objetos) {
    return "{\"result\":[[" + objetos.join(',') + "]]}";
}

}  // namespace

// SessaoTeste supplies the database helpers and caixas, the list of messages the tests compare.
// The server, the settings file and the URL in the database are shared by the tests, and init puts
// them back before each one.
class TestAtualizaNcm : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT
    QTemporaryDir dir_;
    HttpTestServer server_;

    void credenciais(bool comSenha) {
        const QString path = dir_.filePath("suprimentos.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[fiscal]\nuser=servico\n");
        // Without the password the key is absent altogether, not present with an empty value.
        if (comSenha) f.write("password=segredo\n");
        // Closing flushes the file, and the variable must name it before the reload, or the old
        // settings would be read.
        f.close();
        qputenv("SUPRIMENTOS_SETTINGS", path.toLocal8Bit());
        plat::settings::reload();
    }
    // An empty base is stored as SQL null, which is how the test without a URL is set up.
    void url(const QString& base) {
        executa(QStringLiteral("update zelta.config_zelta set url_base_webservice_fiscal = %1")
                    .arg(base.isEmpty() ? QStringLiteral("null") : "'" + base + "'"));
    }
    // The window's step on opening: the call, then the storing of a 2xx answer.
    int atualiza() {
        // -1 means the call gave no body to store. It differs from 0, an answer that was read but
        // changed no row.
        const auto corpo = AtualizacaoNcm::ChamaServico();
        return corpo ? AtualizacaoNcm::ArmazenaResposta(*corpo) : -1;
    }
    int linhas() { return conta("select count(*) from zelta_fis.ncm_ws"); }

private slots:
    void initTestCase() {
        inicia();
        // If this fails, Qt Test runs none of the test functions.
        QVERIFY2(server_.start(), qPrintable(server_.errorText()));
    }
    void cleanupTestCase() { termina(); }
    // Runs before each test function and each data row, so a URL or password removed by one case
    // does not reach the next. The base URL ends in a slash here, while pedido expects a path with
    // a single leading slash.
    void init() {
        respondeTodas();
        credenciais(true);
        url(server_.baseUrl() + "/");
        server_.clearRequests();
        executa("delete from zelta_fis.ncm_ws");
    }

    // What is sent: a GET with the content type, Basic credentials and no body.
    void pedido() {
        server_.enqueue(HttpCannedAnswer::json(200, resposta({objeto("04012010")})));
        QCOMPARE(atualiza(), 1);
        QCOMPARE(server_.requests().size(), 1);
        const auto& r = server_.requests().first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, QByteArray("/datasnap/rest/TDalvessaFiscal/NCM/atualizados"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r.header("Authorization"), "Basic " + QByteArray("servico:segredo").toBase64());
        QVERIFY(r.body.isEmpty());
        QCOMPARE(caixas, QStringList());
        // The coalesce is needed because joining a null would make the whole string null. It also
        // shows that the text "null" sent as the end date was stored as a real null. The rates
        // come back with four decimals, 1.65 as 1.6500.
        QCOMPARE(
            valor("select ncm || '|' || ncm_formatado || '|' || descricao || '|' || "
                  "to_char(inicio_vigencia, 'YYYY-MM-DD HH24:MI:SS') || '|' || "
                  "coalesce(fim_vigencia::text, 'null') || '|' || codigo_situacao_pc_fisica "
                  "|| '|' || aliquota_pis_fisica || '|' || aliquota_cofins_fisica from "
                  "zelta_fis.ncm_ws")
                .toString(),
            QString(
                "04012010|0401.20.10|Descrição d'água; \"x\", {a\\b}|2024-01-31 13:45:00|null|06|"
                "1.6500|7.6000"));
    }

    // Nothing sent, nothing stored, the reason told.
    void falhas_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem URL") << "url"
                                 << "É necessário parametrizar a URL Base no Config.";
        QTest::newRow("sem senha") << "senha"
                                   << "Falta a configuração de instalação fiscal/password.";
        // With an empty body the message is made from the status; in the next case the body itself
        // is the message.
        QTest::newRow("403 vazio") << "403"
                                   << "403 : Permissão negada";
        QTest::newRow("500 com corpo") << "500"
                                       << "serviço fora do ar";
        // The empty text means the wording is not checked: falhas then asks only for exactly one
        // message.
        QTest::newRow("sem resposta") << "fechado"
                                      << "";
    }
    void falhas() {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        // init has just set up a working configuration, so each case breaks one thing only.
        if (caso == "url") url({});
        if (caso == "senha") credenciais(false);
        if (caso == "403") server_.enqueue(HttpCannedAnswer::json(403, ""));
        if (caso == "500") server_.enqueue(HttpCannedAnswer::json(500, "serviço fora do ar"));
        // Nothing listens on this port, so the connection itself fails and there is no HTTP
        // status.
        if (caso == "fechado")
            url(QStringLiteral("http://127.0.0.1:%1").arg(HttpTestServer::closedPort()));
        QCOMPARE(atualiza(), -1);
        QCOMPARE(caixas.size(), 1);
        if (!mensagem.isEmpty()) QCOMPARE(caixas.first(), mensagem);
        // Whatever the failure, the password must not show up in the message.
        QVERIFY(!caixas.first().contains("segredo"));
        // Missing configuration has to be noticed before anything goes out.
        if (caso == "url" || caso == "senha") QVERIFY(server_.requests().isEmpty());
        QCOMPARE(linhas(), 0);
    }

    // A redirect to the same server is followed with the credentials; one to another server
    // fails and that server sees nothing.
    void redirecionamentos() {
        // A relative Location stays on the same server. The redirect and the final answer are
        // queued in the order in which the two requests take them.
        HttpCannedAnswer mesmo = HttpCannedAnswer::json(302, "");
        mesmo.extraHeaders.append({"Location", QByteArray("/v2/ncm")});
        server_.enqueue(mesmo);
        server_.enqueue(HttpCannedAnswer::json(200, resposta({objeto("04012010")})));
        QCOMPARE(atualiza(), 1);
        QCOMPARE(server_.requests().size(), 2);
        QVERIFY(server_.requests().at(1).hasHeader("Authorization"));

        HttpTestServer outro;
        QVERIFY(outro.start());
        HttpCannedAnswer fora = HttpCannedAnswer::json(302, "");
        fora.extraHeaders.append({"Location", (outro.baseUrl() + "/roubo").toLatin1()});
        server_.enqueue(fora);
        // Cleared so that the single message expected below can only come from the second call.
        caixas.clear();
        QCOMPARE(atualiza(), -1);
        QCOMPARE(caixas.size(), 1);
        QVERIFY(outro.requests().isEmpty());
    }

    // Reading the answer: what is kept and what is told.
    void leitura_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("gravados");
        QTest::addColumn<bool>("erro");
        QTest::newRow("JSON malformado") << QByteArray("{\"result\":[[{\"ncm\":") << 0 << true;
        // Objects are kept up to the first bad one: the third has a day-first change date, so two
        // stay and the error is told.
        QTest::newRow("data ruim depois de objetos bons")
            << resposta(
                   {objeto("04012010"), objeto("04021010"), objeto("04031000", "31/01/2024 10:00")})
            << 2 << true;
        QTest::newRow("taxa que não é número")
            << resposta({objeto("04012010"),
                         objeto("04021010", "2024-03-01 10:00:00", "x", "null", "um")})
            << 1 << true;
        // Covers both spellings of an absent date, the quoted text and the JSON null. The second
        // object also lacks the description and rates, and is still stored.
        QTest::newRow("fim null e JSON null")
            << QByteArray("{\"result\":[[") +
                   objeto("04012010", "2024-03-01 10:00:00", "x", "null") +
                   ",{\"ncm\":\"04021010\",\"fim_vigencia\":null,\"inicio_vigencia\":null,"
                   "\"data_ultima_atualizacao\":\"2024-03-01 10:00:00\"}]]}"
            << 2 << false;
        // A plain value where the inner array should be counts as nothing to store, not as an
        // error.
        QTest::newRow("primeiro elemento simples")
            << QByteArray("{\"result\":[\"ok\"]}") << 0 << false;
        // The second object has a later change date, so it updates the row the first one inserted.
        // The pair counts as one: the first description stays and the second end date is taken.
        QTest::newRow("NCM repetido")
            << resposta(
                   {objeto("04012010", "2024-03-01 10:00:00", "Primeira"),
                    objeto("04012010", "2024-03-02 10:00:00", "Segunda", "2025-01-01 00:00:00")})
            << 1 << false;
    }
    void leitura() {
        QFETCH(QByteArray, corpo);
        QFETCH(int, gravados);
        QFETCH(bool, erro);
        QCOMPARE(AtualizacaoNcm::ArmazenaResposta(corpo), gravados);
        QCOMPARE(linhas(), gravados);
        // Compared with the flag rather than merely verified, so an unexpected error message fails
        // the good cases too.
        QCOMPARE(caixas.contains(QString("Erro ao ler o arquivo json.")), erro);
        if (QByteArray(QTest::currentDataTag()) == "NCM repetido")
            QCOMPARE(valor("select descricao || '|' || to_char(fim_vigencia, 'YYYY-MM-DD') from "
                           "zelta_fis.ncm_ws")
                         .toString(),
                     QString("Primeira|2025-01-01"));
    }

    // A description too long for its column at row 2,500 of 3,000: the 2,499 before stay.
    void linhaRuimNoMeio() {
        // Codes run from 10000001 to 10003000, so object 2,500 has code 10002500 and is the only
        // one with 1,001 characters of description.
        QList<QByteArray> objetos;
        for (int i = 1; i <= 3000; ++i)
            objetos << objeto(QString::number(10000000 + i), "2024-03-01 10:00:00",
                              i == 2500 ? QString(1001, 'x') : QString("NCM %1").arg(i));
        QCOMPARE(AtualizacaoNcm::ArmazenaResposta(resposta(objetos)), 2499);
        QCOMPARE(linhas(), 2499);
        // Reading stops at the bad row: the 500 good objects after it are not stored either.
        QCOMPARE(conta("select count(*) from zelta_fis.ncm_ws where ncm::numeric >= 10002500"), 0);
        QVERIFY(caixas.contains(QString("Erro ao ler o arquivo json.")));
    }

    // The table already current stores nothing; an existing row keeps its formatted code and
    // description and takes the new dates, situation, rates and change date.
    void atualizacao() {
        QCOMPARE(
            AtualizacaoNcm::ArmazenaResposta(resposta({objeto("04012010"), objeto("04021010")})),
            2);
        // A local text that differs from everything sent, so any overwriting would show.
        executa("update zelta_fis.ncm_ws set descricao = 'Local' where ncm = '04012010'");
        // Same change date as the stored rows, so neither is touched although the description sent
        // is new.
        QCOMPARE(AtualizacaoNcm::ArmazenaResposta(
                     resposta({objeto("04012010", "2024-03-01 10:00:00", "Nova"),
                               objeto("04021010", "2024-03-01 10:00:00", "Nova")})),
                 0);
        QCOMPARE(valor("select descricao from zelta_fis.ncm_ws where ncm = '04012010'").toString(),
                 QString("Local"));
        // One month later than the stored change date, so this row is updated and counted.
        QCOMPARE(AtualizacaoNcm::ArmazenaResposta(resposta({objeto(
                     "04012010", "2024-04-01 08:00:00", "Nova", "2024-12-31 00:00:00", "0.65")})),
                 1);
        QCOMPARE(valor("select descricao || '|' || ncm_formatado || '|' || "
                       "to_char(fim_vigencia, 'YYYY-MM-DD') || '|' || aliquota_pis_fisica || '|' "
                       "|| to_char(data_ultima_atualizacao, 'YYYY-MM-DD HH24') from "
                       "zelta_fis.ncm_ws where ncm = '04012010'")
                     .toString(),
                 QString("Local|0401.20.10|2024-12-31|0.6500|2024-04-01 08"));
        QCOMPARE(caixas, QStringList());
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file, not
// in a header.
QTEST_MAIN(TestAtualizaNcm)
#include "tst_atualiza_ncm.moc"
