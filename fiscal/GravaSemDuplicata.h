#pragma once
// A variation dialog whose duplicate check reads before it writes: two sessions can both
// pass it, and the unique index stops the second at its write. That save then runs the
// check again, which now sees the other session's row and refuses with the dialog's own
// message instead of the index's.
#include "platform/Exceptions.h"

#include <QLatin1String>

namespace plat {
class Query;
}

template <class Editor>
class GravaSemDuplicata : public Editor {
public:
    using Editor::Editor;

    void B_NovoClick() override {
        confereNaFalha([this] { Editor::B_NovoClick(); });
    }
    void B_GravaClick() override {
        confereNaFalha([this] { Editor::B_GravaClick(); });
    }
    bool FormClose() override {
        bool fecha = false;
        confereNaFalha([&] { fecha = Editor::FormClose(); });
        return fecha;
    }

protected:
    // Refuses the row of `q` when another stored row of its classification has its key.
    virtual void ConfereDuplicata(plat::Query& q) = 0;

private:
    template <class Acao>
    void confereNaFalha(Acao&& acao) {
        try {
            acao();
        } catch (const plat::EDatabaseError& e) {
            // Any other failure, or a duplicate of another key, is reported as it came.
            if (e.sqlState() != QLatin1String("23505") || !this->MainTable) throw;
            ConfereDuplicata(*this->MainTable);
            throw;
        }
    }
};
