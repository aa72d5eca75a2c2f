// Fuzz entry of the statement adapter: any text must adapt, list its parameters and bind
// without crashing or hanging, and binding must leave no parameter behind (bound values
// are data, never statement text). Built with libFuzzer when SUPRIMENTOS_FUZZ is on and,
// always, run over a corpus by the platform_adapterfuzz test.
#include "platform/Exceptions.h"
#include "platform/SqlAdapter.h"

#include <QDate>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A value chosen from the parameter's name, so the input steers types and contents.
QVariant valueFor(const QString& name, const QString& input) {
    const uint h = qHash(name);
    switch (h % 7) {
        case 0:
            return QVariant();
        case 1:
            return QVariant(qint64(h) - qint64(1u << 31));
        case 2:
            return QVariant(double(h) / 7.0 - 1e6);
        case 3:
            return QVariant(QDate(2000, 1, 1).addDays(h % 3000));
        case 4:
            return QVariant(input.toUtf8().left(16));
        case 5:
            return QVariant(name + QStringLiteral("'\\*/--$$"));
        default:
            return QVariant(input.mid(int(h % (input.size() + 1))));
    }
}

const QString* currentInput = nullptr;

void check(bool ok, const char* what) {
    if (ok) return;
    fprintf(stderr, "adapter invariant broken: %s\ninput: %s\n", what,
            currentInput ? qUtf8Printable(*currentInput) : "");
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    currentInput = &input;
    const QStringList statements = plat::sql::adaptToPostgres(input);

    // The adapter never invents a parameter.
    QSet<QString> inputNames;
    for (const QString& n : plat::sql::paramNames(input)) inputNames.insert(n.toUpper());
    for (const QString& statement : statements) {
        for (const QString& n : plat::sql::paramNames(statement))
            check(inputNames.contains(n.toUpper()), "a parameter was invented");
        try {
            const QString bound = plat::sql::bindParams(statement, [&](const QString& name) {
                return std::optional<QVariant>(valueFor(name, input));
            });
            check(plat::sql::paramNames(bound).isEmpty(), "a parameter survived binding");
        } catch (const plat::Exception&) {
            // A NUL character or an unbindable value: refused, which is fine.
        }
    }
    return 0;
}
