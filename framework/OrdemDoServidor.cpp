#include "framework/OrdemDoServidor.h"

#include "platform/Query.h"

#include <QRegularExpression>

namespace {

const char* const kPropriedadeChave = "chaveDeOrdem";

// Position of the last ORDER BY at the outermost level of `sql` (outside parentheses,
// quotes and comments), -1 when there is none.
qsizetype UltimoOrderBy(const QString& sql) {
    static const QRegularExpression orderBy(QStringLiteral("^ORDER\\s+BY\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    qsizetype achado = -1;
    int nivel = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype fim = sql.indexOf(c, i + 1);
            if (fim < 0) return -1;
            i = fim;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype fim = sql.indexOf(u'\n', i);
            i = fim < 0 ? sql.size() : fim;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fim = sql.indexOf(QLatin1String("*/"), i + 2);
            if (fim < 0) return -1;
            i = fim + 1;
        } else if (c == u'(') {
            ++nivel;
        } else if (c == u')') {
            --nivel;
        } else if (nivel == 0 && (c == u'O' || c == u'o') &&
                   (i == 0 || !sql[i - 1].isLetterOrNumber()) &&
                   orderBy.match(QStringView(sql).mid(i)).hasMatch()) {
            achado = i;
        }
    }
    return nivel == 0 ? achado : -1;
}

}  // namespace

QString OrdemComDesempate(const QString& sql, const QStringList& campos, const QString& chave) {
    static const QRegularExpression embrulho(
        QStringLiteral(
            "^SELECT \\* FROM \\((.*)\\) X(\\s*/\\* Clausula ORDER BY \\*/\\s*)(ORDER BY .*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = embrulho.match(sql);
    if (!m.hasMatch()) return sql;
    QString dentro = m.captured(1);
    const QString fora = m.captured(3).trimmed();
    const qsizetype onde = UltimoOrderBy(dentro);
    QStringList desempate;
    if (onde >= 0) {
        static const QRegularExpression item(
            QStringLiteral("^(?:\\w+\\.)?(\\w+)(\\s+(?:ASC|DESC))?$"),
            QRegularExpression::CaseInsensitiveOption);
        const QString lista =
            dentro.mid(onde).section(QRegularExpression(QStringLiteral("\\s+")), 2);
        for (const QString& parte : lista.split(u',')) {
            const QRegularExpressionMatch i = item.match(parte.trimmed());
            if (!i.hasMatch() || !campos.contains(i.captured(1), Qt::CaseInsensitive)) return sql;
            desempate << i.captured(1) + i.captured(2);
        }
        dentro.truncate(onde);
        while (!dentro.isEmpty() && dentro.back().isSpace()) dentro.chop(1);
    }
    if (!chave.isEmpty() && campos.contains(chave, Qt::CaseInsensitive)) desempate << chave;
    if (desempate.isEmpty()) return sql;
    return QStringLiteral("SELECT * FROM (") + dentro + QStringLiteral(") X") + m.captured(2) +
           fora + QStringLiteral(", ") + desempate.join(QStringLiteral(", "));
}

void DefineChaveDeOrdem(plat::Query& q, const QString& coluna) {
    q.setProperty(kPropriedadeChave, coluna);
}

QString ChaveDeOrdem(const plat::Query& q) {
    return q.property(kPropriedadeChave).toString();
}
