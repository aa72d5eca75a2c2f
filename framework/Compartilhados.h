#pragma once
// The shared dialogs every window may call: the four lookup dialogs and the error dialog.
// The library creates them at load and frees them at LibExit (module/Biblioteca); between
// the two each variable holds one instance, otherwise nullptr. They live in the framework
// so that windows of any folder reach them without depending on the module itself.
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_Erro;

extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
extern TF_Erro* F_Erro;
