/*
 * A line edit for decimal numbers in Brazilian notation, where the text itself is the stored
 * value. Reads go through typedValue() and parse(), writes through setValue() and format(), so
 * each number is rounded to decimals_ on both ways. grouped_ records whether the text on show
 * carries thousand dots, and must change together with the text, because it decides how a "." is
 * read back. Focus changes rewrite the text: plain while editing, grouped afterwards if
 * showSeparator_ is set.
 */
#include "platform/NumericEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cmath>

namespace plat {

namespace {

const QLocale& brazil() {
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// Halves round away from zero. With 2 decimals, -0.001 becomes -0.0, which compares equal to 0 and
// is returned as plain 0.0.
double roundTo(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    const double r = std::round(v * f) / f;
    return r == 0 ? 0.0 : r;  // no "-0,00"
}

}  // namespace

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    // textEdited does not fire on setText, so setValue() and redisplay() never emit valueChanged.
    // Text that holds no number, such as a lone "-", emits nothing either.
    connect(this, &QLineEdit::textEdited, this, [this] {
        grouped_ = false;
        if (auto v = typedValue()) emit valueChanged(*v);
    });
}

void NumericEdit::updateValidator() {
    // While typing: an optional leading minus, digits, and the decimal comma followed by
    // at most `decimals` digits.
    const QString pattern = decimals_ > 0 ? QStringLiteral("-?[0-9]*(,[0-9]{0,%1})?").arg(decimals_)
                                          : QStringLiteral("-?[0-9]*");
    // setValidator does not delete the validator it replaces; without the delete, each change of
    // decimals would leave one more child on the widget.
    auto* old = validator();
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    delete old;
}

void NumericEdit::setDecimals(int n) {
    // Read before decimals_ changes, so the text is still parsed with the precision it was written
    // in.
    const double v = value();
    const bool empty = isEmpty();
    decimals_ = std::max(0, n);
    updateValidator();
    if (!empty) setValue(v);
}

void NumericEdit::setShowSeparator(bool on) {
    showSeparator_ = on;
    redisplay();
}

// Returns nullopt for text that is no number, including "" and "-". Both notations are accepted:
// "1.234,56" and "1,234.56" give 1234.56.
std::optional<double> NumericEdit::parse(const QString& input, int decimals) {
    QString s = input.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s.remove(0, 1);
    }
    if (s.isEmpty()) return std::nullopt;
    static const QRegularExpression allowed(QStringLiteral("^[0-9.,]+$"));
    if (!allowed.match(s).hasMatch()) return std::nullopt;
    const int lastComma = int(s.lastIndexOf(QLatin1Char(',')));
    const int lastDot = int(s.lastIndexOf(QLatin1Char('.')));
    const int commas = int(s.count(QLatin1Char(',')));
    const int dots = int(s.count(QLatin1Char('.')));
    int decimalAt = -1;
    QChar group;
    if (commas && dots) {
        // With both signs present the later one is the decimal and may occur only once, so
        // "1.234,5,6" is refused.
        decimalAt = std::max(lastComma, lastDot);
        group = decimalAt == lastComma ? QLatin1Char('.') : QLatin1Char(',');
        if (s.count(s.at(decimalAt)) != 1) return std::nullopt;
    } else if (commas == 1 || dots == 1) {
        // A single separator is taken as the decimal, whichever it is: "1.234" is 1.234, not 1234.
        // Repeated ones group, so "1.234.567" is 1234567.
        decimalAt = std::max(lastComma, lastDot);
    } else if (commas > 1 || dots > 1) {
        group = commas ? QLatin1Char(',') : QLatin1Char('.');
    }
    QString intPart = decimalAt < 0 ? s : s.left(decimalAt);
    const QString fracPart = decimalAt < 0 ? QString() : s.mid(decimalAt + 1);
    if (!group.isNull() && intPart.contains(group)) {
        // Grouped thousands: groups of three after the first.
        const QStringList groups = intPart.split(group);
        if (groups.first().isEmpty() || groups.first().size() > 3) return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3) return std::nullopt;
        intPart = groups.join(QString());
    }
    // A lone "," has digits on neither side; ",5" passes and gives 0.5.
    if (intPart.isEmpty() && fracPart.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QString(intPart + QLatin1Char('.') + fracPart).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return roundTo(negative ? -v : v, decimals);
}

QString NumericEdit::format(double v, int decimals, bool separators) {
    // A copy, so that the option set below does not stick to the shared locale. 1234.5 with 2
    // decimals gives "1.234,50", or "1234,50" without separators.
    QLocale l = brazil();
    if (!separators) l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(roundTo(v, decimals), 'f', decimals);
}

std::optional<double> NumericEdit::typedValue() const {
    // Shown with thousand separators, every "." groups: "1.234" with no decimals is 1234.
    if (grouped_) return parse(QString(text()).remove(QLatin1Char('.')), decimals_);
    return parse(text(), decimals_);
}

double NumericEdit::value() const {
    return typedValue().value_or(0.0);
}

bool NumericEdit::isEmpty() const {
    return !typedValue().has_value();
}

void NumericEdit::setValue(double v) {
    loadingText_ = true;
    // Follows the focus at the moment of the call: a value set while the user is in the field is
    // shown without dots.
    grouped_ = showSeparator_ && !hasFocus();
    setText(format(v, decimals_, grouped_));
    loadingText_ = false;
}

void NumericEdit::clearValue() {
    loadingText_ = true;
    clear();
    loadingText_ = false;
}

// Parses by the old grouped_ before setValue() updates it. Text that is no number is cleared.
void NumericEdit::redisplay() {
    if (auto v = typedValue())
        setValue(*v);
    else
        clearValue();
}

void NumericEdit::keyPressEvent(QKeyEvent* e) {
    // A paste replaces the whole text instead of inserting at the cursor; a clipboard that does
    // not parse leaves the field as it was.
    if (e->matches(QKeySequence::Paste)) {
        if (isReadOnly()) return;
        const QString pasted = QApplication::clipboard()->text();
        if (auto v = parse(pasted, decimals_)) {
            grouped_ = false;
            setText(format(*v, decimals_, false));
            // setText does not emit this signal; sending it by hand runs the constructor's
            // handler, and so valueChanged.
            emit textEdited(text());
        }
        return;
    }
    const QString t = e->text();
    if (t == QStringLiteral(".") || t == QStringLiteral(",")) {
        // Either key gives the decimal comma; with one there already, a key typed before
        // it jumps to the decimals, after it does nothing.
        if (decimals_ == 0) return;
        const int at = int(text().indexOf(QLatin1Char(',')));
        // A selected comma is about to be overwritten, so the key goes through. Otherwise, in
        // "12,50" with the cursor at 1, the cursor moves to 3.
        if (at >= 0 && !selectedText().contains(QLatin1Char(','))) {
            if (cursorPosition() <= at) setCursorPosition(at + 1);
            return;
        }
        QKeyEvent comma(e->type(), Qt::Key_Comma, e->modifiers(), QStringLiteral(","));
        QLineEdit::keyPressEvent(&comma);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void NumericEdit::focusInEvent(QFocusEvent* e) {
    // Before the base handler, which may select the text on Tab; setText afterwards would drop
    // that selection.
    redisplay();
    QLineEdit::focusInEvent(e);
}

void NumericEdit::focusOutEvent(QFocusEvent* e) {
    // The base handler goes first because it emits editingFinished only for text the validator
    // accepts, and the pattern has no place for thousand dots.
    QLineEdit::focusOutEvent(e);
    redisplay();
}

}  // namespace plat
