// Conversion between the values the server gives, the values the code and the user give,
// and the types of a data set's fields.
#include "platform/Exceptions.h"
#include "platform/QueryPrivate.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace plat {

// Types that need no distinction share a case. No oid gives FieldType::Numeric: 1700 becomes Float
// along with 700 and 701. An oid not listed becomes String, which fromSql passes through as the
// driver gave it.
FieldType typeFromOid(int oid) {
    switch (oid) {
        case 16:
            return FieldType::Boolean;
        case 17:
            return FieldType::Blob;
        case 20:
        case 21:
        case 23:
        case 26:
            return FieldType::Integer;
        case 700:
        case 701:
        case 1700:
            return FieldType::Float;
        case 25:
            return FieldType::Memo;
        case 1082:
            return FieldType::Date;
        case 1114:
        case 1184:
            return FieldType::DateTime;
        default:
            return FieldType::String;
    }
}

QVariant integerVariant(qint64 n) {
    // Both limits are included: 2147483647 stays an int, 2147483648 becomes a qint64.
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return QVariant(int(n));
    return QVariant(n);
}

QVariant fromSql(const QVariant& v, FieldType t) {
    // A null that still carries a type leaves as an invalid QVariant, so no case below has to
    // handle null.
    if (v.isNull()) return {};
    switch (t) {
        case FieldType::Integer:
            return integerVariant(v.toLongLong());
        case FieldType::Float: {
            bool ok = false;
            const double x = v.toString().toDouble(&ok);
            // Text that is no finite number is kept as text rather than lost, so a Float field can
            // hold a string.
            return ok && std::isfinite(x) ? QVariant(x) : QVariant(v.toString());
        }
        case FieldType::Boolean:
            return QVariant(v.toBool());
        case FieldType::Blob:
            return QVariant(v.toByteArray());
        case FieldType::Date:
        case FieldType::DateTime: {
            if (v.typeId() != QMetaType::QString) return v;
            // Types the driver does not know (orafce's date) arrive as their text.
            const QString text = v.toString();
            // Only the first 19 characters are parsed: 2024-03-05 14:07:09.25 loses its fraction,
            // as would any zone after it.
            QDateTime dt =
                QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Text with a date alone, such as 2024-03-05, fails the longer pattern and gives
            // midnight of that day.
            if (!dt.isValid())
                dt = QDateTime::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
            // Text neither pattern can read stays a string, even in a date field.
            if (!dt.isValid()) return v;
            return t == FieldType::Date ? QVariant(dt.date()) : QVariant(dt);
        }
        default:
            return v;
    }
}

bool sameValue(const QVariant& a, const QVariant& b) {
    // Nulls are settled before QVariant's own comparison, so an invalid value and a typed null are
    // the same. takeRefreshed relies on this to match null keys.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a == b;
}

QVariant coerce(const QVariant& v, FieldType t, const QString& fieldName) {
    if (v.isNull()) return {};
    // Builds the exception without throwing it; the message shows the value as given, before
    // trimming.
    const auto invalid = [&] {
        return Exception(QStringLiteral("'%1' is not a valid value for field '%2'")
                             .arg(v.toString(), fieldName));
    };
    const bool text = v.typeId() == QMetaType::QString;
    switch (t) {
        case FieldType::String:
        case FieldType::Memo: {
            const QString s = v.toString();
            // Only text of length zero becomes null; blanks are kept, while the number and date
            // cases turn blank text into null.
            return s.isEmpty() ? QVariant()
                               : QVariant(s);  // empty text is null on the suite's server
        }
        case FieldType::Integer: {
            if (text && v.toString().trimmed().isEmpty()) return {};
            bool ok = false;
            const qint64 n = text ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
            if (!ok) {
                // Text such as 3.0 is not read as an integer, so it is tried as a double: 3.0
                // gives 3, 3.5 throws.
                const double x = v.toDouble(&ok);
                if (!ok || x != std::floor(x)) throw invalid();
                return integerVariant(qint64(x));
            }
            return integerVariant(n);
        }
        case FieldType::Float:
        case FieldType::Numeric: {
            if (text && v.toString().trimmed().isEmpty()) return {};
            bool ok = false;
            const double x = text ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
            // Infinities and NaN are refused here, though fromSql keeps them as text. Text is read
            // with a decimal point whatever the locale: 1,5 throws.
            if (!ok || !std::isfinite(x)) throw invalid();
            return x;
        }
        case FieldType::Date:
        case FieldType::DateTime: {
            if (text) {
                const QString s = v.toString().trimmed();
                if (s.isEmpty()) return {};
                // Each pattern must match the whole text, day first with slashes: 05/03/2024 is 5
                // March.
                for (const char* f :
                     {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
                    const QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
                    if (dt.isValid())
                        return t == FieldType::Date ? QVariant(dt.date()) : QVariant(dt);
                }
                // Reached by forms such as 2024-03-05T14:07:09; an impossible day such as
                // 31/02/2024 fails here too and throws.
                const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
                if (!iso.isValid()) throw invalid();
                return t == FieldType::Date ? QVariant(iso.date()) : QVariant(iso);
            }
            // A QDateTime loses its time in a Date field; a QDate in a DateTime field becomes the
            // start of its day.
            if (t == FieldType::Date)
                return v.typeId() == QMetaType::QDate ? v : QVariant(v.toDateTime().date());
            return v.typeId() == QMetaType::QDateTime ? v : QVariant(v.toDateTime());
        }
        case FieldType::Boolean:
            return v.toBool();
        case FieldType::Blob:
            return v.toByteArray();
        default:
            return v;
    }
}

}  // namespace plat
