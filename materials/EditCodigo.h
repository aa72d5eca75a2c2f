#pragma once
// A whole-number code field with an exit step: leaving it runs aoSair through the guard,
// and a refused exit (the step raised) gives the focus back to the field. Another window
// or a popup taking the focus is no exit.
#include "platform/Guard.h"
#include "platform/NumericEdit.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

class EditCodigo : public plat::NumericEdit {
public:
    explicit EditCodigo(QWidget* parent) : plat::NumericEdit(parent) {
        setDecimals(0);
        setShowSeparator(false);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    std::function<void()> aoSair;

protected:
    void focusOutEvent(QFocusEvent* e) override {
        plat::NumericEdit::focusOutEvent(e);
        if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason ||
            !aoSair)
            return;
        if (plat::guard(aoSair)) return;
        QPointer<QWidget> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible() && self->isEnabled())
                self->setFocus(Qt::OtherFocusReason);
        });
    }
};
