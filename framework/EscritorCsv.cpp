/*
 * Formats values as CSV fields and writes them line by line through a QSaveFile. Campo chooses the
 * form by field type: texts go through Texto, while numbers and dates bypass it, so a negative
 * number keeps its bare sign. Linha only joins, so its fields must already be quoted where needed.
 * The order of calls is abre, any number of linha, then conclui or desiste.
 */
#include "framework/EscritorCsv.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace csv {

namespace {

QString Numero(const QVariant& v, plat::FieldType tipo) {
    if (tipo == plat::FieldType::Integer) return QString::number(v.toLongLong());
    // The server's numeric arrives as its own text (exact digits, point as separator) or as
    // a double; either way, never an exponent and never a digit the value did not have.
    QString s = v.typeId() == QMetaType::QString
                    ? v.toString()
                    : QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    // The decimal comma needs no quoting because fields are separated by ";": 1234.5 becomes
    // 1234,5.
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString Data(const QVariant& v, plat::FieldType tipo) {
    if (tipo == plat::FieldType::Date || v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QDateTime d = v.toDateTime();
    // Midnight counts as no time of day, so a date and time at 00:00:00 is written as the date
    // alone.
    if (d.time() == QTime(0, 0)) return d.date().toString(QStringLiteral("dd/MM/yyyy"));
    return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

}  // namespace

QString Texto(const QString& texto) {
    QString s = texto;
    // The apostrophe goes in before the quoting test and so lands inside the quotes: =a;b becomes
    // "'=a;b".
    if (!s.isEmpty() && QStringLiteral("=+-@").contains(s.front())) s.prepend(QLatin1Char('\''));
    if (s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('"')) ||
        s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, or the outer pair would be
        // doubled too.
        s.replace(QLatin1String("\""), QLatin1String("\"\""));
        s = QLatin1Char('"') + s + QLatin1Char('"');
    }
    return s;
}

QString Campo(const QVariant& valor, plat::FieldType tipo) {
    if (valor.isNull() || !valor.isValid()) return {};
    switch (tipo) {
        case plat::FieldType::Integer:
        case plat::FieldType::Float:
        case plat::FieldType::Numeric:
            return Numero(valor, tipo);
        case plat::FieldType::Date:
        case plat::FieldType::DateTime:
            return Data(valor, tipo);
        case plat::FieldType::Blob:
            return {};
        default:
            return Texto(valor.toString());
    }
}

QString Linha(const QStringList& campos) {
    return campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

}  // namespace csv

EscritorCsv::EscritorCsv(const QString& arquivo) : arquivo_(arquivo) {}

EscritorCsv::~EscritorCsv() {
    if (arquivo_.isOpen()) arquivo_.cancelWriting();
}

bool EscritorCsv::abre() {
    if (!arquivo_.open(QIODevice::WriteOnly)) return false;
    return arquivo_.write("\xEF\xBB\xBF", 3) == 3;
}

bool EscritorCsv::linha(const QStringList& campos) {
    const QByteArray b = csv::Linha(campos).toUtf8();
    // Compared in bytes of UTF-8, not characters: "ã" alone counts two.
    return arquivo_.write(b) == b.size();
}

bool EscritorCsv::conclui() {
    return arquivo_.commit();
}

void EscritorCsv::desiste() {
    if (arquivo_.isOpen()) arquivo_.cancelWriting();
}
