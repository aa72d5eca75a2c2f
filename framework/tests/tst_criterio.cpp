// The grammar of hand-written filter conditions: what a list's filter may send to the
// database, and what it refuses before the database sees it.
#include "framework/CriterioFiltro.h"

#include <QtTest>

// Runs the filter grammar on plain strings, without opening a database. Qt Test calls each slot
// once per row of the "_data" slot of the same name, and the criterion and ordering slots check
// names against the shared `colunas`. Refusals are compared by their whole message, so rewording
// one in the checker breaks its row here.
class TestCriterio : public QObject {
    Q_OBJECT
    const QStringList colunas{"codigo", "nome", "data", "Descrição", "valor_total"};

private slots:
    void aceitos_data() {
        QTest::addColumn<QString>("criterio");
        // Blank text is valid: a filter without a condition is not an incomplete one.
        QTest::newRow("vazio") << "   ";
        // Matches `nome` in the list although quoted in capitals, so quotes do not make this
        // lookup case-sensitive.
        QTest::newRow("aspas") << R"( "NOME" = 'ABC')";
        QTest::newRow("sem aspas, outra caixa") << "nome = 'abc' and Codigo > 3";
        // X is the one qualifier these rows accept, in either case; the refused rows show other
        // prefixes failing.
        QTest::newRow("alias X") << "X.NOME like '%LEITE%'";
        QTest::newRow("alias x com aspas") << R"(x."Descrição" IS NOT NULL)";
        QTest::newRow("aspas dobradas no literal") << "NOME = 'D''AVILA'";
        // A sign is accepted here because a number follows it; "sinal sem numero" is the opposite
        // case.
        QTest::newRow("numeros com sinal e decimais") << "VALOR_TOTAL between -1.5 and +20";
        QTest::newRow("decimal sem inteiro") << "VALOR_TOTAL < .5";
        QTest::newRow("todas as comparacoes")
            << "codigo = 1 or codigo <> 2 or codigo != 3 or codigo ^= 4 or codigo < 5 or "
               "codigo > 6 or codigo <= 7 or codigo >= 8";
        QTest::newRow("not, parenteses")
            << "NOT (codigo = 1 OR (nome IS NULL AND NOT nome LIKE 'A%'))";
        QTest::newRow("in e not in") << "codigo IN (1, 2, 3) and nome not in ('A','B')";
        QTest::newRow("not between, not like")
            << "codigo NOT BETWEEN 1 AND 5 AND nome not like 'X%'";
        // The date text has slashes and its mask hyphens, yet the row passes: the grammar does not
        // compare a literal with its mask.
        QTest::newRow("funcoes")
            << "DATA >= TO_DATE('01/02/2024', 'DD-MM-YYYY') and upper(trim(nome)) = "
               "LOWER('a') and nvl(codigo, 0) > 0 and trunc(data) = trunc(data)";
        QTest::newRow("null como valor") << "NVL(nome, NULL) is null";
        // In this raw string '\' is a complete one-character literal: a backslash does not escape
        // the closing quote, which only doubling does.
        QTest::newRow("like com escape")
            << R"(nome like '%a\\b%' escape '\' and codigo not like '1%' ESCAPE '!')";
        QTest::newRow("linhas") << "codigo = 1\nAND\r\n nome = 'A'";
    }
    void aceitos() {
        QFETCH(QString, criterio);
        QString motivo;
        // The reason is asked for only so that a failing row prints why it was refused.
        QVERIFY2(filtro::CriterioValido(criterio, colunas, &motivo), qPrintable(motivo));
    }

    void recusados_data() {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("segunda instrucao") << "codigo = 1; DELETE FROM zelta_mat.familia"
                                           << "Caractere não permitido no critério: ;";
        // The hyphen is a legal character because of signed numbers, so this is refused as a
        // misplaced element, not as a forbidden character.
        QTest::newRow("comentario de linha") << "codigo = 1 -- resto"
                                             << "Elemento não permitido no critério: -";
        QTest::newRow("comentario de bloco") << "codigo = 1 /* x */"
                                             << "Caractere não permitido no critério: /";
        // Inside the IN list, select is read as a column name and fails the lookup, so a subquery
        // needs no rule of its own.
        QTest::newRow("subconsulta") << "codigo in (select codigo_empresa from zelta_fis.empresa)"
                                     << "Campo desconhecido no critério: select";
        // A name followed by a parenthesis is judged as a function, hence a different message from
        // the subquery above.
        QTest::newRow("exists") << "exists (select 1 from dual)"
                                << "Função não permitida no critério: exists";
        QTest::newRow("outra tabela") << "empresa.codigo = 1"
                                      << "Tabela não permitida no critério: empresa";
        // The name before the first dot is judged as the qualifier, so the message names the
        // schema and not the table.
        QTest::newRow("outro esquema") << "zelta_fis.empresa.codigo = 1"
                                       << "Tabela não permitida no critério: zelta_fis";
        QTest::newRow("outra funcao") << "pg_sleep(10) is null"
                                      << "Função não permitida no critério: pg_sleep";
        QTest::newRow("funcao de pacote") << "nome = zelta.db_user()"
                                          << "Tabela não permitida no critério: zelta";
        QTest::newRow("coluna desconhecida") << "senha = 'x'"
                                             << "Campo desconhecido no critério: senha";
        QTest::newRow("coluna com aspas desconhecida") << R"("NOME2" = 'x')"
                                                       << "Campo desconhecido no critério: NOME2";
        QTest::newRow("aspas abertas") << "nome = 'abc"
                                       << "Aspas não fechadas no critério.";
        QTest::newRow("parametro") << "nome = :senha"
                                   << "Caractere não permitido no critério: :";
        QTest::newRow("concatenacao") << "nome = 'a' || 'b'"
                                      << "Caractere não permitido no critério: |";
        QTest::newRow("conversao") << "codigo::text = '1'"
                                   << "Caractere não permitido no critério: :";
        // A lone value is no predicate: after OR the checker still expects a comparison when the
        // text ends.
        QTest::newRow("or sempre verdadeiro sem predicado") << "codigo = 1 or 1"
                                                            << "Critério incompleto.";
        QTest::newRow("valor solto") << "nome"
                                     << "Critério incompleto.";
        // The condition is complete after 1, and union is not a word that can continue it.
        QTest::newRow("union") << "codigo = 1 union select 1"
                               << "Elemento não permitido no critério: union";
        QTest::newRow("palavra como coluna") << "select = 1"
                                             << "Campo desconhecido no critério: select";
        QTest::newRow("aritmetica") << "codigo * 2 = 4"
                                    << "Caractere não permitido no critério: *";
        // The message names the token after the sign, where a number was required.
        QTest::newRow("sinal sem numero") << "codigo = -codigo"
                                          << "Elemento não permitido no critério: codigo";
        QTest::newRow("aspas vazias") << R"("" = 1)"
                                      << "Nome de campo vazio no critério.";
        // A hundred levels exceed the allowed nesting; the row does not pin down the exact limit.
        QTest::newRow("parenteses demais") << QString(100, '(') + "codigo = 1" + QString(100, ')')
                                           << "Critério com parênteses demais.";
        QTest::newRow("fim incompleto") << "codigo between 1 and"
                                        << "Critério incompleto.";
        QTest::newRow("dolar") << "nome = $$x$$"
                               << "Caractere não permitido no critério: $";
        QTest::newRow("escape que nao e literal") << "nome like 'a%' escape nome"
                                                  << "Elemento não permitido no critério: nome";
        // ESCAPE belongs to LIKE alone; after an equality it is a leftover word.
        QTest::newRow("escape sem like") << "nome = 'a' escape '!'"
                                         << "Elemento não permitido no critério: escape";
        // The E before the quote is read as a column name, so the refusal comes from the prefix
        // and not from the backslash.
        QTest::newRow("barra invertida") << "nome = E'\\x27'"
                                         << "Campo desconhecido no critério: E";
    }
    void recusados() {
        QFETCH(QString, criterio);
        QFETCH(QString, motivo);
        QString obtido;
        QVERIFY(!filtro::CriterioValido(criterio, colunas, &obtido));
        QCOMPARE(obtido, motivo);
    }

    void ordenacao_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("valida");
        QTest::newRow("nome") << "CODIGO" << true;
        QTest::newRow("aspas") << R"("NOME")" << true;
        QTest::newRow("desc") << R"("NOME" desc)" << true;
        QTest::newRow("asc") << "nome ASC" << true;
        QTest::newRow("desconhecido") << "SENHA" << false;
        // Refused although `codigo` is known: an entry holds one column with an optional
        // direction, not a list.
        QTest::newRow("expressao") << "codigo, (select 1)" << false;
        // Functions allowed in a condition are still refused in an ordering.
        QTest::newRow("funcao") << "upper(nome)" << false;
        // Unlike a blank criterion, an empty ordering entry is invalid.
        QTest::newRow("vazio") << "" << false;
    }
    void ordenacao() {
        QFETCH(QString, entrada);
        QFETCH(bool, valida);
        QCOMPARE(filtro::OrdenacaoValida(entrada, colunas), valida);
    }

    // An empty `sql` column marks input that must be refused.
    void numeros_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("sql");
        QTest::newRow("inteiro") << "12"
                                 << "12";
        QTest::newRow("virgula") << "1,5"
                                 << "1.5";
        // With a comma present, dots are thousands separators and are dropped: 1.234,56 becomes
        // 1234.56.
        QTest::newRow("milhar e virgula") << "1.234,56"
                                          << "1234.56";
        // Without a comma the dot is the decimal point, so 2.75 stays as typed.
        QTest::newRow("ponto decimal") << "2.75"
                                       << "2.75";
        // Outer spaces are trimmed, but the decimal zero is kept.
        QTest::newRow("negativo") << " -3,0 "
                                  << "-3.0";
        QTest::newRow("so decimais") << ",5"
                                     << "0.5";
        QTest::newRow("injecao") << "1 or 1=1"
                                 << "";
        QTest::newRow("texto") << "abc"
                               << "";
        QTest::newRow("vazio") << ""
                               << "";
        // The group after the dot has two digits instead of three, so it is no thousands group.
        QTest::newRow("milhar errado") << "1.23,4"
                                       << "";
        QTest::newRow("duas virgulas") << "1,2,3"
                                       << "";
    }
    void numeros() {
        QFETCH(QString, digitado);
        QFETCH(QString, sql);
        QString obtido;
        QCOMPARE(filtro::NumeroSql(digitado, &obtido), !sql.isEmpty());
        // On refusal the output text is left unchecked, so callers should rely on the returned
        // value.
        if (!sql.isEmpty()) QCOMPARE(obtido, sql);
    }

    void literaisENomes() {
        // Only the apostrophe is doubled; the semicolon and hyphens stay as data inside the
        // literal.
        QCOMPARE(filtro::LiteralTexto("D'AVILA'; --"), QString("'D''AVILA''; --'"));
        QCOMPARE(filtro::NomeAspas("a\"b"), QString("\"a\"\"b\""));
        // An unaccented name is folded to capitals, while the accented ones below come back
        // exactly as given, small initial included.
        QCOMPARE(filtro::NomeColuna("nome"), QString("NOME"));
        QCOMPARE(filtro::NomeColuna("Código"), QString("Código"));
        QCOMPARE(filtro::NomeColuna("descrição"), QString("descrição"));
    }
};

// String checks need no windows, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TestCriterio)
#include "tst_criterio.moc"
