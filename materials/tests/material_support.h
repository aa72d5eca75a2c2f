#pragma once
// What the materials tests share: the session fixture of the window tests, with the
// lookup of the material's own lists.
#include "tests/support/SessaoTeste.h"

namespace supr::test {

class AmbienteMateriais : public SessaoTeste {
public:
    void inicia() { SessaoTeste::inicia({.pesquisa5 = true}); }
};

}  // namespace supr::test
