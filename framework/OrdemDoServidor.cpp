/*
 * Rewrites a wrapped statement into one with a single outer ordering. The text must match the
 * wrapper exactly; the inner ordering is then checked item by item, cut off and appended behind
 * the outer one, with the key last. Anything that does not fit returns the statement unchanged.
 * The key travels with the query as a dynamic property, which one function writes and the other
 * reads.
 */
#include "framework/OrdemDoServidor.h"

#include "platform/Query.h"
#include "platform/SqlOrder.h"

#include <QRegularExpression>

namespace {

const char* const kPropriedadeChave = "chaveDeOrdem";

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
    const qsizetype onde = plat::sql::lastOrderBy(dentro);
    QStringList desempate;
    if (onde >= 0) {
        static const QRegularExpression item(
            QStringLiteral("^(?:\\w+\\.)?(\\w+)(\\s+(?:ASC|DESC))?$"),
            QRegularExpression::CaseInsensitiveOption);
        // Taking the text from the third word on drops ORDER and BY. An inner "ORDER BY T.NOME
        // DESC" yields the item "NOME DESC": the qualifier goes, because T is not visible outside
        // the parentheses.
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
