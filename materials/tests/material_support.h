#pragma once
// What the materials tests share: the session fixture of the window tests, with the
// lookup of the material's own lists.
#include "framework/tests/SessaoTeste.h"

class AmbienteMateriais : public supr::test::SessaoTeste {
public:
    void inicia() { SessaoTeste::inicia({.pesquisa5 = true}); }
};
