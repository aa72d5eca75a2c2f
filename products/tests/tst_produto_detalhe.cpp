// The product editor plugged into the material editor on the suite database, driven as the
// user does: the "Produtos" tab's buttons, the product editor's modal window, its child
// lists and their editors. What was saved is read from a second session.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "materials/LinhasProduto.h"
#include "materials/Q_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"
#include "products/CodigoBarras.h"
#include "products/U_Material_Detalhe_Produto.h"
#include "products/U_ProdutoDetalheGuiaEan13.h"
#include "products/U_Produto_Detalhe_Descricao.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// The EAN-13 check digit of a twelve-digit base, worked out here on its own.
QString comDigito(const QString& base) {
    int soma = 0;
    for (int i = 0; i < 12; ++i) soma += base.at(i).digitValue() * (i % 2 ? 3 : 1);
    return base + QString::number((10 - soma % 10) % 10);
}

const QString kSemIdioma =
    QStringLiteral("É obrigatório informar ao menos um Idioma para o Produto!");

}  // namespace

class TstProdutoDetalhe : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT
    std::unique_ptr<plat::Query> Q_Material;
    plat::UpdateSql Upd_Material;
    plat::DataSource* DS_Material = nullptr;
    TF_Material_Detalhe* ed = nullptr;
    TF_Material_Detalhe_Produto* pe = nullptr;

    void abreLista(const QString& tipo) {
        Q_Material->close();
        Q_Material->paramByName(QStringLiteral("tipo_material")).setAsString(tipo);
        Q_Material->paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
        Q_Material->open();
    }
    bool localiza(const QVariant& codigo) {
        for (Q_Material->first(); !Q_Material->eof(); Q_Material->next())
            if (Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString() ==
                codigo.toString())
                return true;
        return false;
    }
    // A copy of a finished product of the family made by units, without product rows.
    qlonglong produtoSemLinhas() {
        const qlonglong novo =
            valor(QStringLiteral("SELECT max(codigo_material) + 1 FROM zelta_mat.material"))
                .toLongLong();
        executa(QStringLiteral(
            "CREATE TEMP TABLE copia_material AS SELECT * FROM zelta_mat.material WHERE "
            "codigo_material = 2001"));
        executa(QStringLiteral("UPDATE copia_material SET codigo_material = %1, nome = "
                               "'PRODUTO NOVO %1'")
                    .arg(novo));
        executa(QStringLiteral("INSERT INTO zelta_mat.material SELECT * FROM copia_material"));
        executa(QStringLiteral("DROP TABLE copia_material"));
        executa(QStringLiteral("INSERT INTO zelta_mat.conversao_unidade (codigo_material, "
                               "unidade_medida_conversao, fator_conversao, unidade_default) "
                               "VALUES (%1, 'KG', 1, 1)")
                    .arg(novo));
        return novo;
    }
    // Runs `fn` inside the modal window `janela` opened by `entra`; false when it never opened.
    bool naJanela(QWidget* janela, const std::function<void()>& entra,
                  const std::function<void()>& fn) {
        bool abriu = false;
        supr::test::answerNextModal(supr::test::isWindow(janela), [&, janela](QWidget*) {
            abriu = true;
            auto fecha = qScopeGuard([janela] {
                if (janela->isVisible()) static_cast<QDialog*>(janela)->done(plat::mrCancel);
            });
            plat::guard(fn);
        });
        entra();
        return abriu;
    }
    bool localizaProduto(const QString& codigo) {
        plat::Query* q = ed->Q_Produto;
        for (q->first(); !q->eof(); q->next())
            if (q->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() == codigo) return true;
        return false;
    }
    plat::Field& produto(const char* nome) {
        return ed->Q_Produto->fieldByName(QLatin1String(nome));
    }
    // What a product of kind P needs beyond its defaults to pass the row's checks.
    // The code in the range of the test's EAN contract: the bar code is generated from it.
    void completaProduto(const QString& codigo) {
        produto("CODIGO_PRODUTO").setValue(codigo);
        pe->CodigoProdutoExit();
        produto("CODIGO_CLASSIFICACAO_FISCAL").setValue(QStringLiteral("0401"));
        produto("ESPECIE_VOLUME").setValue(QStringLiteral("CX"));
        produto("CODIGO_GRUPO_ICMS").setValue(1);
        produto("ID_TIPO_CONSERVACAO").setValue(1);
        produto("DIAS_VALIDADE").setValue(30);
    }
    // The material editor on material `codigo`, altered; `fn` runs inside it.
    void noMaterial(qlonglong codigo, const std::function<void()>& fn) {
        abreLista(QStringLiteral("P"));
        QVERIFY(localiza(codigo));
        QVERIFY(naJanela(
            ed, [this] { ed->AlteraRegistro(Q_Material.get()); }, fn));
    }

private slots:
    void initTestCase() {
        inicia({.pesquisa = true, .pesquisa2 = true});
        passaParametros();
        Q_Material = std::make_unique<plat::Query>();
        materiais::ConfiguraQ_Material(*Q_Material, Upd_Material);
        DS_Material = new plat::DataSource(Q_Material.get(), Q_Material.get());
        TF_Material_Detalhe::LigaEditorProduto = LigaEditorProduto;
        ed = CriaJanela<TF_Material_Detalhe>(DS_Material);
        pe = ed->findChild<TF_Material_Detalhe_Produto*>();
        QVERIFY(pe);
        // A contract for the codes of a thousand, whose prefix has nine digits.
        executa(
            QStringLiteral("INSERT INTO zelta_mat.ean_homologado (id_ean_homologado, "
                           "contrato, faixa_produto_inicial, faixa_produto_final) VALUES (3, "
                           "789100002, 1000, 1999)"));
    }
    void cleanupTestCase() {
        LiberaJanela()(ed);
        TF_Material_Detalhe::LigaEditorProduto = {};
        Q_Material.reset();
        termina();
    }
    void init() {
        erros.clear();
        caixas.clear();
        // Boxes shown over a window of a window: answered whether or not they became active.
        respondeCaixas = std::make_unique<supr::test::ModalAnswer>(
            supr::test::isA<QMessageBox>(),
            [this](QWidget* w) {
                auto* box = static_cast<QMessageBox*>(w);
                const auto visto = supr::test::readBox(box);
                caixas << visto.text;
                supr::test::press(box, visto.buttons.contains(QMessageBox::Yes)
                                           ? QMessageBox::Yes
                                           : visto.buttons.value(0));
            },
            supr::test::ModalOptions{.every = true, .whenActive = false});
    }
    void cleanup() {
        respondeCaixas.reset();
        if (Q_Material->active()) Q_Material->cancelUpdates();
    }

    // The product's own EAN-13: the contract's prefix, the code's last three digits and the
    // check digit. A code that is no whole number has no contract; a short prefix generates
    // nothing.
    void codigoBarras_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("7 padded") << "7" << int(codigobarras::Gerado)
                                  << comDigito(QStringLiteral("789100001007"));
        QTest::newRow("1234 last three")
            << "1234" << int(codigobarras::Gerado) << comDigito(QStringLiteral("789100002234"));
        QTest::newRow("blanks around")
            << " 12 " << int(codigobarras::Gerado) << comDigito(QStringLiteral("789100001012"));
        QTest::newRow("no contract") << "99999" << int(codigobarras::SemContrato) << "";
        QTest::newRow("short prefix") << "5100" << int(codigobarras::PrefixoInvalido) << "";
        QTest::newRow("2002-CX") << "2002-CX" << int(codigobarras::SemContrato) << "";
        QTest::newRow("empty") << "" << int(codigobarras::SemContrato) << "";
    }
    void codigoBarras() {
        QFETCH(QString, codigo);
        QFETCH(int, situacao);
        QFETCH(QString, esperado);
        const codigobarras::Resultado r = codigobarras::Gera(codigo);
        QCOMPARE(int(r.situacao), situacao);
        QCOMPARE(r.codigo, esperado);
        if (!esperado.isEmpty()) QCOMPARE(r.codigo.size(), 13);
    }

    // The code's exit on an altered product: a filled bar code is kept; a code that is not a
    // number is refused with the contract's message, never with the server's.
    void saidaDoCodigo() {
        noMaterial(2002, [this] {
            ed->Linhas_Produto->AbreProdutos();
            QVERIFY(localizaProduto(QStringLiteral("2002-CX")));
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Modifica_Produto"))->click(); },
                [this] {
                    const QString antes = produto("CODIGO_BARRA").asString();
                    pe->CodigoProdutoExit();
                    QCOMPARE(produto("CODIGO_BARRA").asString(), antes);
                    produto("CODIGO_BARRA").clear();
                    bool abortou = false;
                    try {
                        pe->CodigoProdutoExit();
                    } catch (const plat::EAbort&) {
                        abortou = true;
                    }
                    QVERIFY(abortou);
                    QCOMPARE(caixas.value(0), QStringLiteral("Contrato EAN não encontrado para o "
                                                             "código do produto!"));
                    QVERIFY(produto("CODIGO_BARRA").isNull());
                    QVERIFY(erros.isEmpty());
                }));
        });
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
    }

    // A new product without descriptions: refused once, the editor turned to "Idiomas";
    // saved at the second attempt.
    void novoSemIdiomas() {
        const qlonglong codigo = produtoSemLinhas();
        noMaterial(codigo, [&] {
            QToolButton* adiciona = ed->Botao(QStringLiteral("B_Adiciona_Produto"));
            QVERIFY(adiciona->isEnabled());
            QVERIFY2(naJanela(
                         pe, [adiciona] { adiciona->click(); },
                         [&] {
                             completaProduto(QStringLiteral("1901"));
                             pe->B_Grava->click();
                             QVERIFY2(caixas == QStringList{kSemIdioma}, qPrintable(diagnostico()));
                             QVERIFY(pe->isVisible());
                             QCOMPARE(pe->PageControl1->currentWidget(), pe->TS_Idiomas);
                             QCOMPARE(conta(QStringLiteral(
                                                "SELECT count(*) FROM zelta_ven.produto WHERE "
                                                "codigo_material = %1")
                                                .arg(codigo)),
                                      0);
                             pe->B_Grava->click();
                             QVERIFY(!pe->isVisible());
                         }),
                     qPrintable(diagnostico()));
            QVERIFY(!adiciona->isEnabled());
        });
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        QCOMPARE(conta(QStringLiteral(
                           "SELECT count(*) FROM zelta_ven.produto WHERE codigo_material = %1")
                           .arg(codigo)),
                 1);
    }

    // "Adiciona" on a product material without rows, a description and a GTIN through their
    // editors, "Grava": every row committed.
    void pontaAPonta() {
        const qlonglong codigo = produtoSemLinhas();
        const QString barra = comDigito(QStringLiteral("789100002902"));
        noMaterial(codigo, [&] {
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Adiciona_Produto"))->click(); },
                [&] {
                    completaProduto(QStringLiteral("1902"));
                    auto* d = pe->F_Produto_Detalhe_Descricao;
                    QVERIFY(naJanela(
                        d, [this] { pe->B_Adiciona_Descricao->click(); },
                        [d] {
                            d->ID_IDIOMA->field()->setValue(1);
                            d->MM_Descricao->setPlainText(QStringLiteral("Queijo fresco"));
                            d->B_Grava->click();
                        }));
                    auto* g = pe->F_ProdutoDetalheGuiaEan13;
                    QVERIFY(naJanela(
                        g, [this] { pe->B_Adiciona_EAN13->click(); },
                        [g] {
                            g->CODIGO_EMPRESA->field()->setValue(1);
                            g->CodigoEmpresaExit();
                            g->PADRAO->field()->setValue(QStringLiteral("13"));
                            g->B_Grava->click();
                        }));
                    pe->B_Grava->click();
                    QVERIFY(!pe->isVisible());
                }));
        });
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        QVERIFY2(caixas.isEmpty(), qPrintable(diagnostico()));
        const QString seq =
            valor(QStringLiteral("SELECT sequencial_produto FROM zelta_ven.produto WHERE "
                                 "codigo_material = %1")
                      .arg(codigo))
                .toString();
        QVERIFY(!seq.isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT descricao FROM zelta_ven.produto_pcp WHERE "
                                      "sequencial_produto = %1")
                           .arg(seq))
                     .toString(),
                 QStringLiteral("Queijo fresco"));
        QCOMPARE(valor(QStringLiteral("SELECT codigo_ean || '/' || padrao || '/' || "
                                      "codigo_empresa FROM zelta_ven.produto_ean WHERE "
                                      "sequencial_produto = %1")
                           .arg(seq))
                     .toString(),
                 barra + QStringLiteral("/13/1"));
    }

    // The GTIN save check: the trimmed code's length for its standard, then digits only.
    void gtin_data() {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("recusa");
        const QString tamanho13 = QStringLiteral(
            "É necessario que o código de Barras tenha 13 caracteres para o padrão GTIN-13!");
        const QString numeros13 =
            QStringLiteral("Para padrão GTIN-13 é permitido somente números!");
        QTest::newRow("13 digits") << "13"
                                   << "7891000010070"
                                   << "";
        QTest::newRow("12 digits under 13") << "13"
                                            << "789100001007" << tamanho13;
        QTest::newRow("a letter") << "13"
                                  << "78910000100A0" << numeros13;
        QTest::newRow("a carriage return") << "13"
                                           << "789100001007\r" << tamanho13;
        QTest::newRow("carriage return inside") << "13"
                                                << "78910000\r1007" << numeros13;
        QTest::newRow("escape inside")
            << "13" << QStringLiteral("78910000") + QChar(27) + "1007" << numeros13;
        QTest::newRow("blanks around") << "13"
                                       << "  7891000010070 "
                                       << "";
        QTest::newRow("8 short") << "8"
                                 << "1234567"
                                 << QStringLiteral(
                                        "É necessario que o código de Barras tenha 8 "
                                        "caracteres para o padrão GTIN-08!");
        QTest::newRow("8 letter") << "8"
                                  << "1234567X"
                                  << QStringLiteral(
                                         "Para padrão GTIN-08 é permitido somente números!");
        QTest::newRow("14") << "14"
                            << "17891000010077"
                            << "";
        QTest::newRow("12") << "12"
                            << "78910000100"
                            << QStringLiteral(
                                   "É necessario que o código de Barras tenha 12 caracteres para "
                                   "o padrão GTIN-12!");
        QTest::newRow("UI letters") << "UI"
                                    << "ABC"
                                    << "";
        QTest::newRow("UI empty") << "UI"
                                  << ""
                                  << "";
    }
    void gtin() {
        QFETCH(QString, padrao);
        QFETCH(QString, codigo);
        QFETCH(QString, recusa);
        QCOMPARE(TF_ProdutoDetalheGuiaEan13::Recusa(padrao, codigo), recusa);
    }

    // Under a numbered standard only digits can be typed into the code: letters, a
    // carriage return's text and blanks are dropped, while keys that type nothing still
    // reach the edit. Internal use takes anything.
    void filtroGtin() {
        plat::Query produtoQ;
        produtoQ.setDatabaseName(plat::AliasDataBase());
        produtoQ.setSql(
            {QStringLiteral("SELECT * FROM ZELTA_VEN.V_PRODUTO WHERE "
                            "CODIGO_PRODUTO = '2002-CX'")});
        produtoQ.open();
        plat::DataSource dsProduto(&produtoQ);
        plat::Query q;
        q.setDatabaseName(plat::AliasDataBase());
        plat::UpdateSql upd;
        TF_ProdutoDetalheGuiaEan13::Prepara(&q, &upd, &dsProduto);
        q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setValue(produtoQ.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
        q.open();
        plat::DataSource ds(&q);
        auto* g = CriaJanela<TF_ProdutoDetalheGuiaEan13>(&dsProduto, &ds);
        auto libera = qScopeGuard([g] { LiberaJanela()(g); });
        g->Q_padrao->open();
        q.append();
        g->show();
        // The new row's code starts as the product's own bar code.
        QCOMPARE(g->CODIGO_EAN->text(),
                 produtoQ.fieldByName(QStringLiteral("CODIGO_BARRA")).asString());
        q.fieldByName(QStringLiteral("CODIGO_EAN")).clear();
        g->CODIGO_EAN->setFocus();
        q.fieldByName(QStringLiteral("PADRAO")).setValue(QStringLiteral("13"));
        QTest::keyClicks(g->CODIGO_EAN, QStringLiteral("78a9 1-0"));
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("78910"));
        QTest::keyClick(g->CODIGO_EAN, Qt::Key_Left);
        QTest::keyClick(g->CODIGO_EAN, Qt::Key_Delete);
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("7891"));
        QTest::keyClick(g->CODIGO_EAN, Qt::Key_Backspace);
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("789"));
        q.fieldByName(QStringLiteral("PADRAO")).setValue(QStringLiteral("UI"));
        QTest::keyClicks(g->CODIGO_EAN, QStringLiteral("X"));
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("789X"));
        q.cancel();
        g->hide();
    }

    // A description of a Unicode language is stored hexadecimal and shown back as typed; one
    // whose text does not fit its column leaves no row behind.
    void descricaoUnicode_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("cyrillic") << QStringLiteral("Сыр свежий") << true;
        QTest::newRow("cjk") << QStringLiteral("新鲜奶酪") << true;
        QTest::newRow("over 1000") << QString(1001, QChar(0x4E2D)) << false;
    }
    void descricaoUnicode() {
        QFETCH(QString, texto);
        QFETCH(bool, cabe);
        static int proximo = 1910;
        const QString produtoCodigo = QString::number(++proximo);
        const qlonglong codigo = produtoSemLinhas();
        noMaterial(codigo, [&] {
            QVERIFY2(
                naJanela(
                    pe, [this] { ed->Botao(QStringLiteral("B_Adiciona_Produto"))->click(); },
                    [&] {
                        completaProduto(produtoCodigo);
                        auto* d = pe->F_Produto_Detalhe_Descricao;
                        QVERIFY(naJanela(
                            d, [this] { pe->B_Adiciona_Descricao->click(); },
                            [&] {
                                d->ID_IDIOMA->field()->setValue(4);
                                d->MM_Descricao->setPlainText(texto);
                                d->B_Grava->click();
                                // A text that does not fit keeps the editor open with the message.
                                QCOMPARE(d->isVisible(), !cabe);
                            }));
                        if (!cabe) return;
                        QCOMPARE(
                            pe->Q_Descricao->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                            QStringLiteral("(UNICODE)"));
                        QVERIFY(naJanela(
                            d, [this] { pe->B_Modifica_Descricao->click(); },
                            [&] { QCOMPARE(d->MM_Descricao->toPlainText(), texto); }));
                    }),
                qPrintable(diagnostico()));
        });
        QCOMPARE(erros.isEmpty(), cabe);
        const QString seq = valor(QStringLiteral("SELECT sequencial_produto FROM zelta_ven.produto "
                                                 "WHERE codigo_material = %1")
                                      .arg(codigo))
                                .toString();
        const int linhas = conta(
            QStringLiteral("SELECT count(*) FROM zelta_ven.produto_pcp WHERE sequencial_produto "
                           "= %1")
                .arg(seq));
        QCOMPARE(linhas, cabe ? 1 : 0);
        if (cabe)
            QCOMPARE(valor(QStringLiteral("SELECT length(descricao) FROM zelta_ven.produto_pcp "
                                          "WHERE sequencial_produto = %1")
                               .arg(seq))
                         .toInt(),
                     texto.size() * 4);
    }
};

QTEST_MAIN(TstProdutoDetalhe)
#include "tst_produto_detalhe.moc"
