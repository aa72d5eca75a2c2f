/*
 * Checks a filter criterion or an ordering entry against a small SQL grammar, and turns typed
 * names, texts, numbers and dates into forms fit for a statement. separa() cuts the text into
 * tokens, then Analisador walks them by recursive descent, accepting columns from the caller's
 * list and a fixed set of functions. The text itself is not rewritten: the caller gets a verdict
 * and, for a criterion, the reason of the refusal. The remaining functions are independent of the
 * parser and keep no state.
 */
#include "framework/CriterioFiltro.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace filtro {

namespace {

// The criterion's messages are shown by the filter window, so they are translated in its
// context (declared here so that the translation tools file them there too).
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(TF_FiltroGlobal)
};

// Words such as AND or LIKE come out as Nome and get their meaning in the parser; Fim closes the
// list.
enum class Tipo {
    Nome,
    NomeAspas,
    Texto,
    Numero,
    Comparacao,
    Abre,
    Fecha,
    Virgula,
    Ponto,
    Sinal,
    Fim
};

struct Token {
    Tipo tipo;
    QString texto;  // a quoted name without its quotes, a literal as written
};

bool iniciaNome(QChar c) {
    return c.isLetter() || c == u'_';
}
bool continuaNome(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Splits the text; false (with the reason) at the first character outside the grammar.
bool separa(const QString& s, std::vector<Token>& tokens, QString& motivo) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (iniciaNome(c)) {
            qsizetype j = i + 1;
            while (j < n && continuaNome(s[j])) ++j;
            tokens.push_back({Tipo::Nome, s.mid(i, j - i)});
            i = j;
            continue;
        }
        // The sign is a token of its own. 12.5 and .5 are one number each, while 1e5 gives the
        // number 1 and the name e5, which the parser refuses.
        if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            qsizetype j = i;
            while (j < n && s[j].isDigit()) ++j;
            if (j < n && s[j] == u'.') {
                ++j;
                while (j < n && s[j].isDigit()) ++j;
            }
            tokens.push_back({Tipo::Numero, s.mid(i, j - i)});
            i = j;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            // Closed by a lone quote of the same kind; a doubled one is part of the text.
            QString dentro;
            qsizetype j = i + 1;
            bool fechado = false;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        dentro += c;
                        j += 2;
                        continue;
                    }
                    fechado = true;
                    ++j;
                    break;
                }
                dentro += s[j++];
            }
            if (!fechado) {
                motivo = Textos::tr("Aspas não fechadas no critério.");
                return false;
            }
            // An empty literal '' is accepted, an empty quoted name is not.
            if (c == u'"' && dentro.isEmpty()) {
                motivo = Textos::tr("Nome de campo vazio no critério.");
                return false;
            }
            // The name loses its quotes, and its doubled ones become single, so that it can be
            // compared with the column list; the literal stays as typed.
            tokens.push_back(
                {c == u'"' ? Tipo::NomeAspas : Tipo::Texto, c == u'"' ? dentro : s.mid(i, j - i)});
            i = j;
            continue;
        }
        // Takes the longest operator: <=, >=, !=, ^= and <> are one token. "==" becomes two, and
        // the parser refuses the second.
        if (c == u'<' || c == u'>' || c == u'=' || c == u'!' || c == u'^') {
            QString op(c);
            if (i + 1 < n && s[i + 1] == u'=' && c != u'=')
                op += s[i + 1];
            else if (c == u'<' && i + 1 < n && s[i + 1] == u'>')
                op += s[i + 1];
            if (op == u"!" || op == u"^") {
                motivo = Textos::tr("Caractere não permitido no critério: %1").arg(c);
                return false;
            }
            tokens.push_back({Tipo::Comparacao, op});
            i += op.size();
            continue;
        }
        // What is left must be a single-character token, so ; * / and | end the split here. "--"
        // passes as two signs, but valor() wants a number right after a sign and refuses it.
        Tipo t = Tipo::Fim;
        switch (c.unicode()) {
            case u'(':
                t = Tipo::Abre;
                break;
            case u')':
                t = Tipo::Fecha;
                break;
            case u',':
                t = Tipo::Virgula;
                break;
            case u'.':
                t = Tipo::Ponto;
                break;
            case u'+':
            case u'-':
                t = Tipo::Sinal;
                break;
            default:
                motivo = Textos::tr("Caractere não permitido no critério: %1").arg(c);
                return false;
        }
        tokens.push_back({t, QString(c)});
        ++i;
    }
    // The closing token lets the parser look at the current token without testing for the end of
    // the list.
    tokens.push_back({Tipo::Fim, {}});
    return true;
}

const QStringList& funcoes() {
    static const QStringList f{QStringLiteral("TO_DATE"), QStringLiteral("UPPER"),
                               QStringLiteral("LOWER"),   QStringLiteral("TRIM"),
                               QStringLiteral("NVL"),     QStringLiteral("TRUNC")};
    return f;
}

// Words that cannot stand as a column name unless quoted; otherwise "A = AND" could pass where a
// value is expected.
const QStringList& palavras() {
    static const QStringList p{
        QStringLiteral("AND"),    QStringLiteral("OR"),      QStringLiteral("NOT"),
        QStringLiteral("LIKE"),   QStringLiteral("BETWEEN"), QStringLiteral("IS"),
        QStringLiteral("ESCAPE"), QStringLiteral("NULL"),    QStringLiteral("IN"),
        QStringLiteral("ASC"),    QStringLiteral("DESC")};
    return p;
}

// Each grammar method returns true with i_ just after what it recognised, or false with the reason
// in `motivo`; after a false the parse is over and the position has no further use. Precedence
// follows the nesting of calls: condicao() handles OR, termo() AND, fator() NOT and parentheses.
class Analisador {
public:
    Analisador(std::vector<Token> tokens, const QStringList& colunas)
        : t_(std::move(tokens)), colunas_(colunas) {}

    bool condicaoCompleta() {
        if (!condicao()) return false;
        // Tokens left over make the criterion invalid: "A = 1 B" has a good start but is refused
        // at B.
        if (atual().tipo != Tipo::Fim) return inesperado();
        return true;
    }

    // An ordering entry: column [ASC|DESC], and nothing else.
    bool ordenacao() {
        if (!coluna()) return false;
        // One direction at most, so "NOME DESC" passes and "NOME DESC, CODIGO" is refused at the
        // comma.
        if (palavra(u"DESC") || palavra(u"ASC")) ++i_;
        return atual().tipo == Tipo::Fim || inesperado();
    }

    QString motivo;

private:
    const Token& atual() const { return t_[i_]; }
    // Held at the last token, so looking ahead from Fim gives Fim again.
    const Token& seguinte() const { return t_[std::min(i_ + 1, t_.size() - 1)]; }
    // A quoted name is not a keyword: "AND" between double quotes is read as a column.
    bool palavra(QStringView p) const {
        return atual().tipo == Tipo::Nome && atual().texto.compare(p, Qt::CaseInsensitive) == 0;
    }
    bool aceita(QStringView p) {
        if (!palavra(p)) return false;
        ++i_;
        return true;
    }
    bool espera(Tipo tipo) {
        if (atual().tipo != tipo) return inesperado();
        ++i_;
        return true;
    }
    // Returns false in every case so that callers can return it directly; a reason already noted
    // is kept.
    bool inesperado() {
        if (motivo.isEmpty())
            motivo = atual().tipo == Tipo::Fim
                         ? Textos::tr("Critério incompleto.")
                         : Textos::tr("Elemento não permitido no critério: %1").arg(atual().texto);
        return false;
    }
    // Parentheses, NOT and function calls share this one counter, which bounds the recursion. The
    // outermost condition takes level 1, so 63 nested parentheses pass and the 64th is refused.
    bool fundo() {
        if (++profundidade_ <= 64) return true;
        motivo = Textos::tr("Critério com parênteses demais.");
        return false;
    }

    // In "A = 1 OR B = 2 AND C = 3" the first termo() takes A = 1 and the second takes both
    // comparisons joined by AND.
    bool condicao() {
        if (!fundo()) return false;
        if (!termo()) return false;
        while (aceita(u"OR"))
            if (!termo()) return false;
        --profundidade_;
        return true;
    }
    bool termo() {
        if (!fator()) return false;
        while (aceita(u"AND"))
            if (!fator()) return false;
        return true;
    }
    bool fator() {
        if (aceita(u"NOT")) {
            if (!fundo()) return false;
            const bool ok = fator();
            --profundidade_;
            return ok;
        }
        // A parenthesis here encloses a whole condition, not a value: "(A) = 1" is refused at the
        // closing parenthesis.
        if (atual().tipo == Tipo::Abre) {
            ++i_;
            return condicao() && espera(Tipo::Fecha);
        }
        return predicado();
    }
    // A value alone is no condition: it must be followed by a comparison, IS, LIKE, BETWEEN or IN.
    bool predicado() {
        if (!valor()) return false;
        if (atual().tipo == Tipo::Comparacao) {
            ++i_;
            return valor();
        }
        if (aceita(u"IS")) {
            aceita(u"NOT");
            return aceita(u"NULL") || inesperado();
        }
        // NOT is optional, hence the ignored result. Comparisons were handled above, so "A NOT =
        // 1" ends in inesperado().
        aceita(u"NOT");
        if (aceita(u"LIKE")) {
            if (!valor()) return false;
            // The escape character is a literal: the pattern's own text says what it escapes.
            if (!aceita(u"ESCAPE")) return true;
            if (atual().tipo != Tipo::Texto) return inesperado();
            ++i_;
            return true;
        }
        // The AND of the range is consumed here, before termo() can take it as a connective: in "A
        // BETWEEN 1 AND 2 AND B = 3" only the second one joins conditions.
        if (aceita(u"BETWEEN")) return valor() && (aceita(u"AND") || inesperado()) && valor();
        // At least one value is required, and the list holds nothing but values and commas, so a
        // nested SELECT does not fit.
        if (aceita(u"IN")) {
            if (!espera(Tipo::Abre) || !valor()) return false;
            while (atual().tipo == Tipo::Virgula) {
                ++i_;
                if (!valor()) return false;
            }
            return espera(Tipo::Fecha);
        }
        return inesperado();
    }
    bool valor() {
        const Token& t = atual();
        switch (t.tipo) {
            case Tipo::Texto:
                ++i_;
                return true;
            // One sign, directly before a number: -5 passes, while -A and 1 + 2 are refused, there
            // being no arithmetic in the grammar.
            case Tipo::Sinal:
                ++i_;
                if (atual().tipo != Tipo::Numero) return inesperado();
                ++i_;
                return true;
            case Tipo::Numero:
                ++i_;
                return true;
            case Tipo::NomeAspas:
                return coluna();
            case Tipo::Nome:
                break;
            default:
                return inesperado();
        }
        // A name before a parenthesis is a function and must be in the list. The arguments are
        // values again, so UPPER(TRIM(NOME)) passes, at least one being required.
        if (seguinte().tipo == Tipo::Abre) {
            if (!funcoes().contains(t.texto, Qt::CaseInsensitive)) {
                motivo = Textos::tr("Função não permitida no critério: %1").arg(t.texto);
                return false;
            }
            if (!fundo()) return false;
            i_ += 2;
            if (!valor()) return false;
            while (atual().tipo == Tipo::Virgula) {
                ++i_;
                if (!valor()) return false;
            }
            --profundidade_;
            return espera(Tipo::Fecha);
        }
        // Must come before coluna(), which refuses NULL as a reserved word.
        if (aceita(u"NULL")) return true;
        return coluna();
    }
    bool coluna() {
        // X.name: the only qualifier is the alias of the filtered statement.
        if (atual().tipo == Tipo::Nome && seguinte().tipo == Tipo::Ponto) {
            if (atual().texto.compare(u"X", Qt::CaseInsensitive) != 0) {
                motivo = Textos::tr("Tabela não permitida no critério: %1").arg(atual().texto);
                return false;
            }
            i_ += 2;
        }
        const Token& t = atual();
        if (t.tipo != Tipo::Nome && t.tipo != Tipo::NomeAspas) return inesperado();
        if (t.tipo == Tipo::Nome && palavras().contains(t.texto, Qt::CaseInsensitive))
            return inesperado();
        if (!colunas_.contains(t.texto, Qt::CaseInsensitive)) {
            motivo = Textos::tr("Campo desconhecido no critério: %1").arg(t.texto);
            return false;
        }
        ++i_;
        // A second point is refused: X.NOME passes, X.NOME.Y does not.
        if (atual().tipo == Tipo::Ponto) return inesperado();
        return true;
    }

    std::vector<Token> t_;
    // A reference, so the caller's list must outlive the parser; both callers below keep the
    // parser local.
    const QStringList& colunas_;
    // Stays inside t_ because no step consumes Fim.
    size_t i_ = 0;
    int profundidade_ = 0;
};

}  // namespace

// A blank criterion is valid, as there is nothing to check. `motivo` may be null and is written
// only on a refusal.
bool CriterioValido(const QString& criterio, const QStringList& colunas, QString* motivo) {
    if (criterio.trimmed().isEmpty()) return true;
    std::vector<Token> tokens;
    QString razao;
    bool ok = separa(criterio, tokens, razao);
    if (ok) {
        Analisador a(std::move(tokens), colunas);
        ok = a.condicaoCompleta();
        razao = a.motivo;
    }
    if (!ok && motivo) *motivo = razao;
    return ok;
}

bool OrdenacaoValida(const QString& entrada, const QStringList& colunas) {
    std::vector<Token> tokens;
    QString razao;
    // A blank entry yields Fim alone and is refused, unlike a blank criterion.
    if (!separa(entrada, tokens, razao) || tokens.size() < 2) return false;
    Analisador a(std::move(tokens), colunas);
    return a.ordenacao();
}

// A name with no upper-case letter and no character beyond ASCII is raised: codigo becomes CODIGO.
// Codigo stays as it is, since its mixed case must be kept.
QString NomeColuna(const QString& nomeCampo) {
    for (QChar c : nomeCampo)
        if (c.unicode() > 127 || c.isUpper()) return nomeCampo;
    return nomeCampo.toUpper();
}

// The inverse of how separa() reads a quoted name: A"B becomes "A""B" and is read back as A"B.
QString NomeAspas(const QString& nome) {
    QString n = nome;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// D'Agua becomes 'D''Agua', which separa() reads as one literal.
QString LiteralTexto(const QString& valor) {
    QString v = valor;
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// `sql` may be null when just the check is wanted, and is left untouched on a refusal.
bool NumeroSql(const QString& valor, QString* sql) {
    const QString v = valor.trimmed();
    // With a comma the user writes Brazilian style: thousand points, decimal comma;
    // without one a point is the decimal point.
    static const QRegularExpression brasil(
        QStringLiteral("^([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d*),(\\d+)$"));
    static const QRegularExpression ponto(QStringLiteral("^[+-]?(\\d+(\\.\\d+)?|\\.\\d+)$"));
    QString r;
    // The comma decides the reading: 1.234,5 becomes 1234.5, while 1.234 stays a decimal just
    // above one. Wrong grouping such as 12.34,5 is refused.
    if (v.contains(QLatin1Char(','))) {
        const auto m = brasil.match(v);
        if (!m.hasMatch()) return false;
        QString inteiro = m.captured(2);
        inteiro.remove(QLatin1Char('.'));
        // ",5" has no whole part and becomes 0.5.
        if (inteiro.isEmpty()) inteiro = QStringLiteral("0");
        r = m.captured(1) + inteiro + QLatin1Char('.') + m.captured(3);
    } else {
        if (!ponto.match(v).hasMatch()) return false;
        r = v;
    }
    if (sql) *sql = r;
    return true;
}

// Day, month, year. A text of another form gives a null date, and an impossible day such as
// 31/02/2024 an invalid one, so the caller has to test isValid().
QDate DataDigitada(const QString& valor) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(valor.trimmed());
    if (!m.hasMatch()) return {};
    int ano = m.captured(3).toInt();
    // Two digits fall between 1950 and 2049: 49 is 2049 and 50 is 1950. The test is on the length
    // typed, so a four-digit year is taken as written.
    if (m.capturedLength(3) == 2) ano += ano < 50 ? 2000 : 1900;
    return QDate(ano, m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace filtro
