#pragma once
// A text edit for a signed decimal number with a fixed number of decimals, in the
// Brazilian format (decimal ",", thousands "."). "," and "." typed both give the decimal
// separator. Without the focus it shows thousand separators (showSeparator); with the
// focus the plain number, so that editing never trips over them.
#include <QLineEdit>
#include <optional>

namespace plat {

class NumericEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ showSeparator WRITE setShowSeparator)
public:
    explicit NumericEdit(QWidget* parent = nullptr);

    int decimals() const { return decimals_; }
    void setDecimals(int n);
    bool showSeparator() const { return showSeparator_; }
    void setShowSeparator(bool on);

    // 0 when empty.
    double value() const;
    void setValue(double v);  // rounded to the decimals
    bool isEmpty() const;
    void clearValue();  // empty text

    // Reads a number as people type or paste it: "1.234,56", "1234.56", "-0,5", "1234".
    // When both separators occur the last one is the decimal one and the others group
    // thousands; a lone kind occurring once is the decimal separator. Anything else
    // (letters, a sign inside, stray separators) gives nullopt. Rounded to `decimals`.
    static std::optional<double> parse(const QString& text, int decimals);
    // "1.234,56" with separators, "1234,56" without.
    static QString format(double v, int decimals, bool separators);

signals:
    void valueChanged(double value);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Shows the current value in the form for the focus state.
    void redisplay();
    // The number in the text as typed so far ("-" and "" give nullopt).
    std::optional<double> typedValue() const;
    // Text edited by the user, before it is shown again formatted.
    bool loadingText_ = false;

private:
    void updateValidator();
    int decimals_ = 2;
    bool showSeparator_ = true;
    bool grouped_ = false;  // the text holds thousand separators
};

}  // namespace plat
