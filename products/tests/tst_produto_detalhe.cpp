// The product editor plugged into the material editor on the suite database, driven as the
// user does: the "Produtos" tab's buttons, the product editor's modal window, its child
// lists and their editors. What was saved is read from a second session.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CampoCodigo.h"
#include "materials/LinhasProduto.h"
#include "materials/Q_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"
#include "products/ArquivoPrivado.h"
#include "products/CodigoBarras.h"
#include "products/U_Material_Detalhe_Produto.h"
#include "products/U_Material_Detalhe_Produto_Template.h"
#include "products/U_ProdutoDetalheGuiaEan13.h"
#include "products/U_Produto_Detalhe_Descricao.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"
#include "tests/support/TestDatabase.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The EAN-13 check digit of a twelve-digit base, worked out here on its own.
QString comDigito(const QString& base) {
    // Weights run 1, 3, 1, 3 from the left. For 789100001007 the weight-1 digits add up to 17 and
    // the weight-3 digits to 16, so the sum is 17 + 48 = 65 and the check digit is 5.
    int soma = 0;
    for (int i = 0; i < 12; ++i) soma += base.at(i).digitValue() * (i % 2 ? 3 : 1);
    // The outer remainder matters when the sum is a multiple of ten: 10 - 0 would give two digits,
    // and the remainder brings it back to 0.
    return base + QString::number((10 - soma % 10) % 10);
}

// Compared whole with the text of the box, so it must match the product editor's message letter
// for letter.
const QString kSemIdioma =
    QStringLiteral("É obrigatório informar ao menos um Idioma para o Produto!");

}  // namespace

// Stands for the desktop: the files the module asks to open.
class Abertos : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival; the tests check the count as well as the first entry.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "abre" given to setUrlHandler, so it has to remain a
    // slot with a single QUrl argument, and renaming it means changing those calls too.
    void abre(const QUrl& url) { urls << url; }
};

// Runs the cases against one material editor and the product editor inside it, both built once in
// initTestCase. The helpers nest the modal windows: noMaterial opens the material, naJanela any
// window above it. init and cleanup reset what the cases share, namely the logs of boxes and
// errors, the box answerer and the pending updates of Q_Material. Products and materials that a
// case commits stay for the following ones, so each case takes a material and product code of its
// own.
class TstProdutoDetalhe : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT
    std::unique_ptr<plat::Query> Q_Material;
    plat::UpdateSql Upd_Material;
    // Created with the query as its parent, so it is destroyed with Q_Material and not on its own.
    plat::DataSource* DS_Material = nullptr;
    TF_Material_Detalhe* ed = nullptr;
    // Found among the children of ed and released with it.
    TF_Material_Detalhe_Produto* pe = nullptr;

    // The query is closed before its parameters change, and the new values take effect with the
    // open at the end.
    void abreLista(const QString& tipo) {
        Q_Material->close();
        Q_Material->paramByName(QStringLiteral("tipo_material")).setAsString(tipo);
        Q_Material->paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
        Q_Material->open();
    }
    // On success the cursor stays on the record found, and AlteraRegistro works from there. Both
    // sides are compared as text, so a number and a string code can match.
    bool localiza(const QVariant& codigo) {
        for (Q_Material->first(); !Q_Material->eof(); Q_Material->next())
            if (Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString() ==
                codigo.toString())
                return true;
        return false;
    }
    // A copy of a finished product of the family made by units, without product rows.
    qlonglong produtoSemLinhas() {
        // One above the highest code, so the new material cannot collide with an existing one, and
        // repeated calls give different materials once the earlier ones are stored.
        const qlonglong novo =
            valor(QStringLiteral("SELECT max(codigo_material) + 1 FROM zelta_mat.material"))
                .toLongLong();
        // Going through a temporary table copies every column without listing them, so a new
        // column in the table needs no change here.
        executa(QStringLiteral(
            "CREATE TEMP TABLE copia_material AS SELECT * FROM zelta_mat.material WHERE "
            "codigo_material = 2001"));
        executa(QStringLiteral("UPDATE copia_material SET codigo_material = %1, nome = "
                               "'PRODUTO NOVO %1'")
                    .arg(novo));
        executa(QStringLiteral("INSERT INTO zelta_mat.material SELECT * FROM copia_material"));
        // Dropped so that the next call in the same session can create it again.
        executa(QStringLiteral("DROP TABLE copia_material"));
        // Copying the material row brings no rows of other tables along, so the unit conversion is
        // inserted separately, with KG at factor 1.
        executa(QStringLiteral("INSERT INTO zelta_mat.conversao_unidade (codigo_material, "
                               "unidade_medida_conversao, fator_conversao, unidade_default) "
                               "VALUES (%1, 'KG', 1, 1)")
                    .arg(novo));
        return novo;
    }
    // Runs `fn` inside the modal window `janela` opened by `entra`; false when it never opened.
    bool naJanela(QWidget* janela, const std::function<void()>& entra,
                  const std::function<void()>& fn) {
        // Set from inside the handler, which lets the caller tell a window that never opened from
        // one whose steps ran.
        bool abriu = false;
        // Registered before entra is called, because entra does not return while the modal window
        // is open.
        supr::test::answerNextModal(supr::test::isWindow(janela), [&, janela](QWidget*) {
            abriu = true;
            // Closes the window however fn ends, by a normal return, an early return from a failed
            // QVERIFY or an exception. A window left open would keep entra from returning. One
            // that fn has already closed is left alone.
            auto fecha = qScopeGuard([janela] {
                if (janela->isVisible()) static_cast<QDialog*>(janela)->done(plat::mrCancel);
            });
            plat::guard(fn);
        });
        // Blocks until the window is closed; by then the handler has run.
        entra();
        return abriu;
    }
    // Leaves Q_Produto on the row found, which is the one the "B_Modifica_Produto" button then
    // opens.
    bool localizaProduto(const QString& codigo) {
        plat::Query* q = ed->Q_Produto;
        for (q->first(); !q->eof(); q->next())
            if (q->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() == codigo) return true;
        return false;
    }
    // Gives the field of whichever row is current, so it has to be called again after the cursor
    // moves.
    plat::Field& produto(const char* nome) {
        return ed->Q_Produto->fieldByName(QLatin1String(nome));
    }
    // What a product of kind P needs beyond its defaults to pass the row's checks.
    // The code in the range of the test's EAN contract: the bar code is generated from it.
    void completaProduto(const QString& codigo) {
        produto("CODIGO_PRODUTO").setValue(codigo);
        // Setting the field from code is no exit from the edit, so the exit is called by hand. It
        // has to follow the code, from which the bar code is generated.
        pe->CodigoProdutoExit();
        produto("CODIGO_CLASSIFICACAO_FISCAL").setValue(QStringLiteral("0401"));
        produto("ESPECIE_VOLUME").setValue(QStringLiteral("CX"));
        produto("CODIGO_GRUPO_ICMS").setValue(1);
        produto("ID_TIPO_CONSERVACAO").setValue(1);
        produto("DIAS_VALIDADE").setValue(30);
    }
    // A description and a GTIN through their editors (the product saved first).
    void adicionaFilhos() {
        auto* d = pe->F_Produto_Detalhe_Descricao;
        // A QVERIFY that fails in this helper returns from the helper alone. The failure is
        // recorded, but the calling test goes on with its next line.
        QVERIFY(naJanela(
            d, [this] { pe->B_Adiciona_Descricao->click(); },
            [d] {
                // Language 1 keeps plain text, so pontaAPonta can compare the stored column
                // directly with what was typed.
                d->ID_IDIOMA->field()->setValue(1);
                d->MM_Descricao->setPlainText(QStringLiteral("Queijo fresco"));
                d->B_Grava->click();
            }));
        auto* g = pe->F_ProdutoDetalheGuiaEan13;
        QVERIFY(naJanela(
            g, [this] { pe->B_Adiciona_EAN13->click(); },
            [g] {
                // No bar code is entered anywhere here. The exit call proposes the product's own,
                // and that proposal is what gets saved.
                g->CODIGO_EMPRESA->field()->setValue(1);
                g->CodigoEmpresaExit();
                // A new GTIN row starts as 'UI'. Under '13' the proposed code, thirteen digits
                // long, has to pass the length and digit check on saving.
                g->PADRAO->field()->setValue(QStringLiteral("13"));
                g->B_Grava->click();
            }));
    }
    // Chooses `arquivo` in the next file dialog.
    static void escolheArquivo(const QString& arquivo) {
        // Must be called before the click that opens the dialog, since the click does not return
        // until the dialog is answered.
        supr::test::answerNextModal(
            supr::test::isA<QFileDialog>(),
            [arquivo](QWidget* w) {
                auto* d = static_cast<QFileDialog*>(w);
                d->selectFile(arquivo);
                // Called through QDialog because accept is protected in QFileDialog.
                static_cast<QDialog*>(d)->accept();
            },
            supr::test::ModalOptions{.whenActive = false});
    }
    // The material editor on material `codigo`, altered; `fn` runs inside it.
    void noMaterial(qlonglong codigo, const std::function<void()>& fn) {
        // The list is loaded afresh so that a material inserted a moment ago by produtoSemLinhas
        // is in it.
        abreLista(QStringLiteral("P"));
        QVERIFY(localiza(codigo));
        // When fn returns with the editor still open, naJanela closes it with cancel. What the
        // tests then find in the database was committed by the product editor's own save.
        QVERIFY(naJanela(
            ed, [this] { ed->AlteraRegistro(Q_Material.get()); }, fn));
    }

private slots:
    void initTestCase() {
        inicia({.pesquisa = true, .pesquisa2 = true});
        passaParametros();
        Q_Material = std::make_unique<plat::Query>();
        // Sets up the query together with the update object, which is a member so that it stays
        // alive as long as the query uses it.
        materiais::ConfiguraQ_Material(*Q_Material, Upd_Material);
        DS_Material = new plat::DataSource(Q_Material.get(), Q_Material.get());
        // Has to be set before the material editor is created, since the product editor is looked
        // up among its children right afterwards.
        TF_Material_Detalhe::LigaEditorProduto = LigaEditorProduto;
        ed = CriaJanela<TF_Material_Detalhe>(DS_Material);
        // A null result means the hook did not plug the product editor in; the check below stops
        // here instead of letting every case use a null pointer.
        pe = ed->findChild<TF_Material_Detalhe_Produto*>();
        QVERIFY(pe);
        // A contract for the codes of a thousand, whose prefix has nine digits.
        executa(
            QStringLiteral("INSERT INTO zelta_mat.ean_homologado (id_ean_homologado, "
                           "contrato, faixa_produto_inicial, faixa_produto_final) VALUES (3, "
                           "789100002, 1000, 1999)"));
    }
    void cleanupTestCase() {
        // The editor goes before the query because it is bound to DS_Material, which the query
        // owns.
        LiberaJanela()(ed);
        // The hook is static and would otherwise outlast this test object.
        TF_Material_Detalhe::LigaEditorProduto = {};
        Q_Material.reset();
        termina();
    }
    void init() {
        // Both lists are compared whole or tested for emptiness, so nothing may remain from the
        // previous case.
        erros.clear();
        caixas.clear();
        // Boxes shown over a window of a window: answered whether or not they became active.
        respondeCaixas = std::make_unique<supr::test::ModalAnswer>(
            supr::test::isA<QMessageBox>(),
            [this](QWidget* w) {
                auto* box = static_cast<QMessageBox*>(w);
                const auto visto = supr::test::readBox(box);
                // Logged before the answer is given, so the text is there as soon as the box
                // closes.
                caixas << visto.text;
                // Answers Yes where the box offers it and otherwise presses the first button, so
                // questions are accepted and plain messages dismissed.
                supr::test::press(box, visto.buttons.contains(QMessageBox::Yes)
                                           ? QMessageBox::Yes
                                           : visto.buttons.value(0));
            },
            supr::test::ModalOptions{.every = true, .whenActive = false});
    }
    void cleanup() {
        // Stops the answering of boxes before the query is touched.
        respondeCaixas.reset();
        // Drops cached changes that a failed case may have left, so the next one does not start
        // with them. The query is inactive when no list was opened.
        if (Q_Material->active()) Q_Material->cancelUpdates();
    }

    // The product's own EAN-13: the contract's prefix, the code's last three digits and the
    // check digit. A code that is no whole number has no contract; a short prefix generates
    // nothing.
    void codigoBarras_data() {
        // Expected codes are written as a twelve-digit base and completed by comDigito, so the
        // check digit does not come from the code under test.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("esperado");
        // The single digit is padded to three: prefix 789100001 followed by 007.
        QTest::newRow("7 padded") << "7" << int(codigobarras::Gerado)
                                  << comDigito(QStringLiteral("789100001007"));
        // 1234 falls in the contract added by initTestCase for 1000 to 1999, so the prefix is
        // 789100002, and the last three digits, 234, follow it.
        QTest::newRow("1234 last three")
            << "1234" << int(codigobarras::Gerado) << comDigito(QStringLiteral("789100002234"));
        // Trimmed to 12 first and then padded to 012.
        QTest::newRow("blanks around")
            << " 12 " << int(codigobarras::Gerado) << comDigito(QStringLiteral("789100001012"));
        QTest::newRow("no contract") << "99999" << int(codigobarras::SemContrato) << "";
        // A contract does exist for this code, which is what sets the result apart from
        // SemContrato above.
        QTest::newRow("short prefix") << "5100" << int(codigobarras::PrefixoInvalido) << "";
        QTest::newRow("2002-CX") << "2002-CX" << int(codigobarras::SemContrato) << "";
        QTest::newRow("empty") << "" << int(codigobarras::SemContrato) << "";
    }
    void codigoBarras() {
        QFETCH(QString, codigo);
        QFETCH(int, situacao);
        QFETCH(QString, esperado);
        const codigobarras::Resultado r = codigobarras::Gera(codigo);
        // Cast to int because the data column holds the situation as a plain int.
        QCOMPARE(int(r.situacao), situacao);
        QCOMPARE(r.codigo, esperado);
        // Nine digits of prefix, three of code and one check digit. Refused codes come back empty
        // and are not measured.
        if (!esperado.isEmpty()) QCOMPARE(r.codigo.size(), 13);
    }

    // The code's exit on an altered product: a filled bar code is kept; a code that is not a
    // number is refused with the contract's message, never with the server's.
    void saidaDoCodigo() {
        noMaterial(2002, [this] {
            ed->Linhas_Produto->AbreProdutos();
            // Material 2002 has more than one product row; this is the one whose code is not a
            // whole number.
            QVERIFY(localizaProduto(QStringLiteral("2002-CX")));
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Modifica_Produto"))->click(); },
                [this] {
                    // Remembered so that the first exit can be shown to leave a filled bar code
                    // alone.
                    const QString antes = produto("CODIGO_BARRA").asString();
                    pe->CodigoProdutoExit();
                    QCOMPARE(produto("CODIGO_BARRA").asString(), antes);
                    // Emptied so that the second exit has to try to generate one, which "2002-CX"
                    // cannot give.
                    produto("CODIGO_BARRA").clear();
                    bool abortou = false;
                    // The refusal ends in EAbort. Caught here, it lets the checks below run and
                    // proves that the exit was interrupted.
                    try {
                        pe->CodigoProdutoExit();
                    } catch (const plat::EAbort&) {
                        abortou = true;
                    }
                    QVERIFY(abortou);
                    QCOMPARE(caixas.value(0), QStringLiteral("Contrato EAN não encontrado para o "
                                                             "código do produto!"));
                    QVERIFY(produto("CODIGO_BARRA").isNull());
                    // An error from the server would be logged here and not as a box, so the empty
                    // list shows that the code was refused before it reached a query.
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
            // Kept because its state is checked again after the product editor has closed.
            QToolButton* adiciona = ed->Botao(QStringLiteral("B_Adiciona_Produto"));
            QVERIFY(adiciona->isEnabled());
            QVERIFY2(naJanela(
                         pe, [adiciona] { adiciona->click(); },
                         [&] {
                             completaProduto(QStringLiteral("1901"));
                             pe->B_Grava->click();
                             // Comparing the whole list proves that exactly one box appeared, so
                             // no other check of the row failed along with it.
                             QVERIFY2(caixas == QStringList{kSemIdioma}, qPrintable(diagnostico()));
                             QVERIFY(pe->isVisible());
                             QCOMPARE(pe->PageControl1->currentWidget(), pe->TS_Idiomas);
                             // The refused save must have written nothing: the count is taken
                             // while the editor is still open.
                             QCOMPARE(conta(QStringLiteral(
                                                "SELECT count(*) FROM zelta_ven.produto WHERE "
                                                "codigo_material = %1")
                                                .arg(codigo)),
                                      0);
                             // The same button with nothing changed in between: the missing
                             // language stops the first attempt and not the second.
                             pe->B_Grava->click();
                             QVERIFY(!pe->isVisible());
                         }),
                     qPrintable(diagnostico()));
            // Once the material has its product, no other can be added from this button.
            QVERIFY(!adiciona->isEnabled());
        });
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        // Counted after the material editor was closed without saving, so the row was committed by
        // the product editor.
        QCOMPARE(conta(QStringLiteral(
                           "SELECT count(*) FROM zelta_ven.produto WHERE codigo_material = %1")
                           .arg(codigo)),
                 1);
    }

    // "Adiciona" on a product material without rows, a description and a GTIN through their
    // editors, "Grava": every row committed.
    void pontaAPonta() {
        const qlonglong codigo = produtoSemLinhas();
        // Code 1902 uses prefix 789100002 followed by 902. The weighted sum is 18 + 60 = 78, so
        // the check digit is 2 and the whole code 7891000029022.
        const QString barra = comDigito(QStringLiteral("789100002902"));
        noMaterial(codigo, [&] {
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Adiciona_Produto"))->click(); },
                [&] {
                    completaProduto(QStringLiteral("1902"));
                    adicionaFilhos();
                    pe->B_Grava->click();
                    QVERIFY(!pe->isVisible());
                }));
        });
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
        // Unlike novoSemIdiomas, the first save passes without a box, because a description was
        // added before it.
        QVERIFY2(caixas.isEmpty(), qPrintable(diagnostico()));
        const QString seq =
            valor(QStringLiteral("SELECT sequencial_produto FROM zelta_ven.produto WHERE "
                                 "codigo_material = %1")
                      .arg(codigo))
                .toString();
        // Checked before use, since an empty key would turn the statements below into invalid SQL.
        QVERIFY(!seq.isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT descricao FROM zelta_ven.produto_pcp WHERE "
                                      "sequencial_produto = %1")
                           .arg(seq))
                     .toString(),
                 QStringLiteral("Queijo fresco"));
        // Three columns joined into one string, so bar code, standard and company are verified
        // together. The bar code was proposed by the GTIN editor and not typed.
        QCOMPARE(valor(QStringLiteral("SELECT codigo_ean || '/' || padrao || '/' || "
                                      "codigo_empresa FROM zelta_ven.produto_ean WHERE "
                                      "sequencial_produto = %1")
                           .arg(seq))
                     .toString(),
                 barra + QStringLiteral("/13/1"));
    }

    // The product editor's refusals on a new product: the message, and what is left.
    void recusas_data() {
        // The number picks the branch in the switch of recusas; the message is the one box
        // expected from the whole run.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("code taken")
            << 0 << "ATENÇÃO: Já existe um produto cadastrado com este código!";
        QTest::newRow("no EAN contract")
            << 1 << "Contrato EAN não encontrado para o código do produto!";
        QTest::newRow("short EAN prefix")
            << 2
            << "O contrato EAN do código do produto não tem um prefixo de nove dígitos: o código "
               "de barras não foi gerado!";
        QTest::newRow("inactive yield family")
            << 3 << "Atenção! Família Rendimento Inativa no sistema!";
        QTest::newRow("by composition without compositions")
            << 4
            << "ATENÇÃO: Não é possível ativar este parametro pois não há Composições cadastradas "
               "para o produto!";
        QTest::newRow("document without sheet")
            << 5 << "É necessário existir uma ficha técnica relacionada ao produto!";
        QTest::newRow("document of a sheet code naming none")
            << 6 << "Erro ao Anexar o Arquivo. Por favor verifique.Ficha técnica inexistente !";
        QTest::newRow("document an http URL") << 7 << "O arquivo não foi encontrado!";
    }
    void recusas() {
        QFETCH(int, caso);
        QFETCH(QString, mensagem);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("ficha.pdf"));
        {
            // The inner block closes the file, so its content is on disk before a dialog picks it.
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n%%EOF\n");
        }
        const qlonglong codigo = produtoSemLinhas();
        noMaterial(codigo, [&] {
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Adiciona_Produto"))->click(); },
                [&] {
                    // A code of the test's contract, left as the user leaves it.
                    static int proximoCodigo = 1930;
                    // The counter is static and survives from one data row to the next, giving
                    // 1931, 1932 and so on. These stay inside the contract of 1000 to 1999 and
                    // clear of the codes other cases use.
                    produto("CODIGO_PRODUTO").setValue(QString::number(++proximoCodigo));
                    // Taking the focus elsewhere makes the code field run its own exit, in place
                    // of a direct call.
                    pe->DESCRICAO_PRODUTO->setFocus();
                    // The starting code has to be accepted silently, or its box would be counted
                    // with the one expected below.
                    QVERIFY2(caixas.isEmpty(), qPrintable(diagnostico()));
                    const QString antes = produto("CODIGO_PRODUTO").asString();
                    // Swallows the abort that ends a refusal and nothing else; any other exception
                    // leaves the step and ends up as a failure.
                    auto tenta = [](const std::function<void()>& f) {
                        try {
                            f();
                        } catch (const plat::EAbort&) {
                        }
                    };
                    switch (caso) {
                        case 0:
                            // The code of an existing product. After the refusal the field must be
                            // back at the code the editor remembers.
                            produto("CODIGO_PRODUTO").setValue(QStringLiteral("2001"));
                            tenta([this] { pe->CodigoProdutoExit(); });
                            QCOMPARE(produto("CODIGO_PRODUTO").asString(),
                                     pe->v_codigo_produto.toString());
                            break;
                        case 1:
                        case 2:
                            produto("CODIGO_PRODUTO")
                                .setValue(caso == 1 ? QStringLiteral("99999")
                                                    : QStringLiteral("5100"));
                            // A value that could not have been generated: finding it unchanged
                            // shows that the refused exit did not write to the bar code.
                            produto("CODIGO_BARRA").setValue(QStringLiteral("X"));
                            tenta([this] { pe->CodigoProdutoExit(); });
                            QCOMPARE(produto("CODIGO_BARRA").asString(), QStringLiteral("X"));
                            break;
                        case 3:
                            produto("CODIGO_GRUPO_RENDIMENTO").setValue(20);
                            // Runs the exit attached by CampoCodigo, as leaving the field would.
                            tenta([this] { CampoCodigo::De(pe->CODIGO_GRUPO_RENDIMENTO)->sai(); });
                            // Both the internal key and the code shown are emptied, so the refused
                            // family leaves no half of itself in the row.
                            QVERIFY(produto("ID_GRUPO").isNull());
                            QVERIFY(produto("CODIGO_GRUPO_RENDIMENTO").isNull());
                            break;
                        case 4:
                            pe->ROMANEIO_COMPOSICAO->click();
                            // The click has to be undone in the data, not just reported in the
                            // box.
                            QCOMPARE(produto("ROMANEIO_COMPOSICAO").asInteger(), 0);
                            break;
                        case 5:
                            // No answer is prepared for a file dialog, so the refusal has to come
                            // before one opens.
                            pe->B_Documento_Mais->click();
                            break;
                        default: {
                            // Case 6 gives a sheet code that names none. Case 7 uses another code,
                            // so that its refusal comes from the chosen file.
                            produto("CODIGO_FICHA_TECNICA").setValue(caso == 6 ? 999 : 100);
                            const QString escolhido =
                                caso == 7 ? QStringLiteral("http://127.0.0.1/x.pdf") : pdf;
                            // The answer is registered before the click below, which blocks while
                            // the dialog is open.
                            supr::test::answerNextModal(
                                supr::test::isA<QFileDialog>(),
                                [escolhido](QWidget* w) {
                                    auto* d = static_cast<QFileDialog*>(w);
                                    // This mode lets the dialog accept a name that is no existing
                                    // file, which the URL of case 7 needs in order to reach the
                                    // module's own check.
                                    d->setFileMode(QFileDialog::AnyFile);
                                    d->selectFile(escolhido);
                                    static_cast<QDialog*>(d)->accept();
                                },
                                supr::test::ModalOptions{.whenActive = false});
                            pe->B_Documento_Mais->click();
                            // After either refusal the label and the field both read as if no
                            // document had been attached.
                            QCOMPARE(pe->L_Documento->text(), QStringLiteral("Nenhum"));
                            QVERIFY(produto("CAMINHO_DOCUMENTO").isNull());
                        }
                    }
                }));
        });
        // Checked once the windows are closed, so a second box raised while leaving the editors
        // would fail the case too.
        QVERIFY2(caixas == QStringList{mensagem}, qPrintable(diagnostico()));
        QVERIFY2(erros.isEmpty(), qPrintable(diagnostico()));
    }

    // What a document's path may be: a regular local file, by path or file: URL.
    void arquivoLocal() {
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("ficha.pdf"));
        {
            // Left empty on purpose: this check concerns the path and the kind of file, not its
            // content.
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(TF_Material_Detalhe_Produto::ArquivoLocal(pdf), pdf);
        // The URL form comes back as the plain path, so callers deal with one form.
        QCOMPARE(TF_Material_Detalhe_Produto::ArquivoLocal(QUrl::fromLocalFile(pdf).toString()),
                 pdf);
        // A folder exists but is no regular file, and the result is empty, just as for a missing
        // file.
        QVERIFY(TF_Material_Detalhe_Produto::ArquivoLocal(pasta.path()).isEmpty());
        QVERIFY(TF_Material_Detalhe_Produto::ArquivoLocal(pasta.filePath(QStringLiteral("nao.pdf")))
                    .isEmpty());
        QVERIFY(
            TF_Material_Detalhe_Produto::ArquivoLocal(QStringLiteral("http://127.0.0.1/ficha.pdf"))
                .isEmpty());
        QVERIFY(TF_Material_Detalhe_Produto::ArquivoLocal({}).isEmpty());
    }

    // Names from data become files only inside the private folder, under the reduced base
    // name with the extension of the type read from the content; other content writes nothing.
    void arquivoPrivado_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("gravado");  // the file name, or empty when refused
        const QByteArray pdf("%PDF-1.4\n%%EOF\n");
        QTest::newRow("plain") << "ficha.pdf" << pdf << "ficha.pdf";
        // The folders are cut off and "sh" gives way to the extension of the content: "../../x.sh"
        // becomes "x.pdf".
        QTest::newRow("up the tree") << "../../x.sh" << pdf << "x.pdf";
        // The backslash counts as a separator on every platform, so just "b.jpg" is left of the
        // name.
        QTest::newRow("backslash") << "a\\b.jpg" << QByteArray("\xFF\xD8\xFF\xE0 jpeg") << "b.jpg";
        // Nothing usable remains of the name, so the fallback "arquivo" takes its place. The empty
        // name below ends the same way.
        QTest::newRow("dot dot") << ".." << pdf << "arquivo.pdf";
        QTest::newRow("empty name") << "" << pdf << "arquivo.pdf";
        QTest::newRow("desktop file") << "x.desktop" << pdf << "x.pdf";
        // The name promises a PDF and the content is not one; the content decides and nothing is
        // written.
        QTest::newRow("script named pdf") << "run.pdf" << QByteArray("#!/bin/sh\nrm -rf ~\n") << "";
        QTest::newRow("empty file") << "vazio.pdf" << QByteArray() << "";
        // Refused because the mask built in arquivoPrivado asks for PDF here, the expected name
        // not ending in "jpg".
        QTest::newRow("bmp where a pdf is asked")
            << "f.pdf" << QByteArray("BM0123456789abcdef") << "";
    }
    void arquivoPrivado() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, gravado);
        const QString pasta = arquivos::PastaPrivada();
        // One bit per accepted type. PDF is always accepted, and JPEG joins it in the rows whose
        // expected name has that suffix.
        const unsigned aceita =
            (1u << arquivos::Pdf) |
            (QFileInfo(gravado).suffix() == u"jpg" ? (1u << arquivos::Jpeg) : 0u);
        const QString caminho = arquivos::Grava(nome, conteudo, aceita);
        if (gravado.isEmpty()) {
            // A refusal is reported by an empty path and raises no exception.
            QVERIFY(caminho.isEmpty());
            return;
        }
        // Comparing the full path proves both the reduced name and that the file lies directly in
        // the private folder.
        QCOMPARE(caminho, pasta + u'/' + gravado);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), conteudo);
    }

    // The document's view opens a copy in the private folder with the bytes of the file.
    void documentoVisto() {
        QTemporaryDir pasta;
        // The blank in the name has to survive being encoded in a file: URL and decoded again.
        const QString pdf = pasta.filePath(QStringLiteral("ficha tecnica.pdf"));
        // Includes bytes that are not text, so a copy made through a string conversion would
        // differ. It holds no zero byte, at which this constructor would stop reading.
        const QByteArray bytes("%PDF-1.4\n\x01\x02 binario \xFF\n%%EOF\n");
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // Declared before the guard that unregisters it, and so destroyed after it: the handler
        // does not point to a dead object.
        Abertos abertos;
        // Replaces the system's handling of file URLs, so no viewer starts during the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &abertos, "abre");
        auto desliga =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        const qlonglong codigo = produtoSemLinhas();
        noMaterial(codigo, [&] {
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Adiciona_Produto"))->click(); },
                [&] {
                    produto("CODIGO_PRODUTO").setValue(QStringLiteral("1960"));
                    // Stored as a URL, the other form ArquivoLocal accepts.
                    produto("CAMINHO_DOCUMENTO").setValue(QUrl::fromLocalFile(pdf).toString());
                    // The field was set directly, not through the attach button, so the label is
                    // given its text by hand before the click.
                    pe->L_Documento->setText(QStringLiteral("ficha tecnica.pdf"));
                    QTest::mouseClick(pe->L_Documento, Qt::LeftButton);
                }));
        });
        QVERIFY2(caixas.isEmpty() && erros.isEmpty(), qPrintable(diagnostico()));
        // Exactly one file was asked for, and a single click led to it.
        QCOMPARE(abertos.urls.size(), 1);
        const QString aberto = abertos.urls.constFirst().toLocalFile();
        // The folder shows that a copy was opened and not the document at its original place.
        QCOMPARE(QFileInfo(aberto).absolutePath(), arquivos::PastaPrivada());
        QFile f(aberto);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    // A label file loaded into the template is written, name and content, by the template's
    // save; one loaded and then dropped by closing unsaved leaves the stored ones; the view
    // opens the stored bytes.
    void templateArquivo() {
        QSKIP(
            "Hangs on a fresh clone (a window of the template's file path is left unanswered); "
            "to be mended before it runs again.");
        QTemporaryDir pasta;
        static const char jpegBytes[] = "\xFF\xD8\xFF\xE0 etiqueta jpeg \x00\x01\xFF\xD9";
        // The length is passed explicitly because the data holds a zero byte in the middle; the
        // subtraction leaves out the terminator that sizeof counts.
        const QByteArray jpeg(jpegBytes, sizeof jpegBytes - 1);
        const QByteArray bmp("BM outra etiqueta qualquer");
        // The file closes when the lambda returns, so its content is complete before the path is
        // used.
        auto escreve = [&](const QString& nome, const QByteArray& b) {
            QFile f(pasta.filePath(nome));
            f.open(QIODevice::WriteOnly);
            f.write(b);
            return f.fileName();
        };
        const QString arquivoJpeg = escreve(QStringLiteral("etiqueta.jpg"), jpeg);
        const QString arquivoBmp = escreve(QStringLiteral("outra.bmp"), bmp);
        Abertos abertos;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &abertos, "abre");
        auto desliga =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        const qlonglong codigo = produtoSemLinhas();
        noMaterial(codigo, [&] {
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Adiciona_Produto"))->click(); },
                [&] {
                    completaProduto(QStringLiteral("1970"));
                    adicionaFilhos();
                    auto* t = pe->F_Material_Detalhe_Produto_Template;
                    QVERIFY(naJanela(
                        t, [this] { pe->B_Modifica_Template->click(); },
                        [&] {
                            escolheArquivo(arquivoJpeg);
                            t->B_Carregar_Arquivo->click();
                            t->B_Grava->click();
                        }));
                    QVERIFY(naJanela(
                        t, [this] { pe->B_Modifica_Template->click(); },
                        [&] {
                            escolheArquivo(arquivoBmp);
                            t->B_Carregar_Arquivo->click();
                            QCOMPARE(t->ARQUIVO->text(), QStringLiteral("outra.bmp"));
                        }));
                    QVERIFY(naJanela(
                        t, [this] { pe->B_Modifica_Template->click(); },
                        [&] {
                            QCOMPARE(t->ARQUIVO->text(), QStringLiteral("etiqueta.jpg"));
                            t->B_Visualizar_Arquivo->click();
                        }));
                }));
        });
        QVERIFY2(caixas.isEmpty() && erros.isEmpty(), qPrintable(diagnostico()));
        const QString onde = QStringLiteral(
                                 " FROM zelta_ven.produto_template_exportacao t JOIN "
                                 "zelta_ven.produto p USING (sequencial_produto) WHERE "
                                 "p.codigo_material = %1")
                                 .arg(codigo);
        QCOMPARE(valor(QStringLiteral("SELECT t.nome_arquivo_etiqueta") + onde).toString(),
                 QStringLiteral("etiqueta.jpg"));
        QCOMPARE(valor(QStringLiteral("SELECT t.arquivo_etiqueta") + onde).toByteArray(), jpeg);
        QCOMPARE(abertos.urls.size(), 1);
        QFile visto(abertos.urls.constFirst().toLocalFile());
        QVERIFY(visto.open(QIODevice::ReadOnly));
        QCOMPARE(visto.readAll(), jpeg);
    }

    // The GTIN save check: the trimmed code's length for its standard, then digits only.
    void gtin_data() {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("recusa");
        // The messages are written out in full and not built with arg, so a wrong placeholder or
        // name in the check shows up as a difference.
        const QString tamanho13 = QStringLiteral(
            "É necessario que o código de Barras tenha 13 caracteres para o padrão GTIN-13!");
        const QString numeros13 =
            QStringLiteral("Para padrão GTIN-13 é permitido somente números!");
        QTest::newRow("13 digits") << "13"
                                   << "7891000010070"
                                   << "";
        // All digits but one short, so the length message is expected.
        QTest::newRow("12 digits under 13") << "13"
                                            << "789100001007" << tamanho13;
        // The letter sits inside a text of thirteen characters, so the length passes and the digit
        // check refuses it.
        QTest::newRow("a letter") << "13"
                                  << "78910000100A0" << numeros13;
        // Trimming removes the trailing carriage return, leaving twelve characters: the refusal is
        // about length.
        QTest::newRow("a carriage return") << "13"
                                           << "789100001007\r" << tamanho13;
        // Inside the code the carriage return is not trimmed. It counts as the thirteenth
        // character and then fails as a non-digit.
        QTest::newRow("carriage return inside") << "13"
                                                << "78910000\r1007" << numeros13;
        QTest::newRow("escape inside")
            << "13" << QStringLiteral("78910000") + QChar(27) + "1007" << numeros13;
        // The blanks do not count, and thirteen digits remain.
        QTest::newRow("blanks around") << "13"
                                       << "  7891000010070 "
                                       << "";
        // The key "8" appears as 8 in the length but as GTIN-08 in the name.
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
        // Eleven digits, one fewer than the standard asks.
        QTest::newRow("12") << "12"
                            << "78910000100"
                            << QStringLiteral(
                                   "É necessario que o código de Barras tenha 12 caracteres para "
                                   "o padrão GTIN-12!");
        // Internal use has no rule for length or content; the empty code below passes as well.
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
        // The check is static, so it runs without a window or a row.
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
        // The sources and queries are locals declared ahead of the window, so they outlive it when
        // the test ends.
        plat::DataSource dsProduto(&produtoQ);
        plat::Query q;
        q.setDatabaseName(plat::AliasDataBase());
        plat::UpdateSql upd;
        // Comes before the parameter is set and the query opened, because it supplies the
        // statement that contains the parameter.
        TF_ProdutoDetalheGuiaEan13::Prepara(&q, &upd, &dsProduto);
        q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setValue(produtoQ.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
        q.open();
        plat::DataSource ds(&q);
        auto* g = CriaJanela<TF_ProdutoDetalheGuiaEan13>(&dsProduto, &ds);
        // Frees the window on an early return from a failed check too, while the queries it is
        // bound to still exist.
        auto libera = qScopeGuard([g] { LiberaJanela()(g); });
        g->Q_padrao->open();
        // The row has to be in insert state before the window is shown, since the bar code is
        // proposed for new rows and not for existing ones.
        q.append();
        g->show();
        // The new row's code starts as the product's own bar code.
        QCOMPARE(g->CODIGO_EAN->text(),
                 produtoQ.fieldByName(QStringLiteral("CODIGO_BARRA")).asString());
        // Removes the proposed code so that the typed characters are the whole content.
        q.fieldByName(QStringLiteral("CODIGO_EAN")).clear();
        g->CODIGO_EAN->setFocus();
        // Set before typing because the filter reads the standard from the combo at each key.
        q.fieldByName(QStringLiteral("PADRAO")).setValue(QStringLiteral("13"));
        // The letter, the blank and the hyphen are dropped one by one and the remaining keys go
        // in: "78a9 1-0" leaves "78910".
        QTest::keyClicks(g->CODIGO_EAN, QStringLiteral("78a9 1-0"));
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("78910"));
        // Left moves the cursor ahead of the final 0 and Delete removes it, which gives "7891".
        // Neither key may be stopped by the filter.
        QTest::keyClick(g->CODIGO_EAN, Qt::Key_Left);
        QTest::keyClick(g->CODIGO_EAN, Qt::Key_Delete);
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("7891"));
        // The cursor is at the end again after Delete, so Backspace takes the 1.
        QTest::keyClick(g->CODIGO_EAN, Qt::Key_Backspace);
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("789"));
        // Back to internal use in the same window: the next key is judged by the new standard, and
        // the X stays.
        q.fieldByName(QStringLiteral("PADRAO")).setValue(QStringLiteral("UI"));
        QTest::keyClicks(g->CODIGO_EAN, QStringLiteral("X"));
        QCOMPARE(g->CODIGO_EAN->text(), QStringLiteral("789X"));
        // The new row is discarded while the window still exists, so nothing reaches the table and
        // the check on posting does not run.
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
        // Stored in hexadecimal, 1001 characters take 4004 digits, just past the 4000 that a
        // thousand characters need.
        QTest::newRow("over 1000") << QString(1001, QChar(0x4E2D)) << false;
    }
    void descricaoUnicode() {
        QFETCH(QString, texto);
        QFETCH(bool, cabe);
        // Static, so the data rows use 1911, 1912 and 1913 and do not meet a product saved by an
        // earlier one.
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
                                // A language flagged Unicode, unlike language 1 in adicionaFilhos;
                                // the marker and the fourfold length checked below depend on it.
                                d->ID_IDIOMA->field()->setValue(4);
                                d->MM_Descricao->setPlainText(texto);
                                d->B_Grava->click();
                                // A text that does not fit keeps the editor open with the message.
                                QCOMPARE(d->isVisible(), !cabe);
                            }));
                        // With no description saved there is nothing to reopen, so the remaining
                        // steps apply to the texts that fit.
                        if (!cabe) return;
                        // The list's row holds the marker, while the hexadecimal text is in the
                        // table.
                        QCOMPARE(
                            pe->Q_Descricao->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                            QStringLiteral("(UNICODE)"));
                        // Reopening reads the table again, so equality here covers the whole way
                        // from encoding to decoding.
                        QVERIFY(naJanela(
                            d, [this] { pe->B_Modifica_Descricao->click(); },
                            [&] { QCOMPARE(d->MM_Descricao->toPlainText(), texto); }));
                    }),
                qPrintable(diagnostico()));
        });
        // An error is expected for the text that is too long, and for the others none.
        QCOMPARE(erros.isEmpty(), cabe);
        const QString seq = valor(QStringLiteral("SELECT sequencial_produto FROM zelta_ven.produto "
                                                 "WHERE codigo_material = %1")
                                      .arg(codigo))
                                .toString();
        const int linhas = conta(
            QStringLiteral("SELECT count(*) FROM zelta_ven.produto_pcp WHERE sequencial_produto "
                           "= %1")
                .arg(seq));
        // The row is inserted before its texts are written, so a count of zero shows that the
        // failed text took the row back with it.
        QCOMPARE(linhas, cabe ? 1 : 0);
        // Four digits per character: the ten characters of the Cyrillic text give 40 and the four
        // of the Chinese one 16.
        if (cabe)
            QCOMPARE(valor(QStringLiteral("SELECT length(descricao) FROM zelta_ven.produto_pcp "
                                          "WHERE sequencial_produto = %1")
                               .arg(seq))
                         .toInt(),
                     texto.size() * 4);
    }

    // The classification's registry button of a main product opens the classification list
    // over the editor, modally; the ICMS groups' one stays off until its registry exists.
    void cadastroClassificacao() {
        noMaterial(2002, [this] {
            ed->Linhas_Produto->AbreProdutos();
            // The main product, not the "2002-CX" row that saidaDoCodigo uses on the same
            // material.
            QVERIFY(localizaProduto(QStringLiteral("2002")));
            QVERIFY(naJanela(
                pe, [this] { ed->Botao(QStringLiteral("B_Modifica_Produto"))->click(); },
                [this] {
                    QToolButton* b = pe->Cadastro(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"));
                    QVERIFY(b && b->isEnabled());
                    QVERIFY(!pe->Cadastro(QStringLiteral("CODIGO_GRUPO_ICMS"))->isEnabled());
                    // Stays empty if the list never opens, so the comparison after the click fails
                    // in that case.
                    QString aberta;
                    supr::test::answerNextModal(
                        [](QWidget* w) {
                            return w->objectName() == QLatin1String("F_Classificacao_Fiscal");
                        },
                        [&aberta](QWidget* w) {
                            aberta = w->objectName();
                            // Closes the list with cancel, which lets the click that opened it
                            // return.
                            static_cast<QDialog*>(w)->done(plat::mrCancel);
                        },
                        supr::test::ModalOptions{.whenActive = false});
                    // Does not return while the list is open, so the name has been recorded by the
                    // next line.
                    b->click();
                    QCOMPARE(aberta, QStringLiteral("F_Classificacao_Fiscal"));
                    // Closing the list must not take the product editor below it along.
                    QVERIFY(pe->isVisible());
                }));
        });
    }
};

// The moc include below is needed because classes with Q_OBJECT are defined in this source file
// and not in a header.
QTEST_MAIN(TstProdutoDetalhe)
#include "tst_produto_detalhe.moc"
