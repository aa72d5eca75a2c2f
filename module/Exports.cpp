// The library's only exports. Everything else stays inside the archives (the version
// script closes the table); these forward to the module's C++ entry points.
#include "module/Biblioteca.h"
#include "module/suprimentos.h"

#include <QApplication>

namespace {
// The shared objects exist from load on, as the host expects; they need the host's
// QApplication, which by contract exists before the library is loaded.
__attribute__((constructor)) void aoCarregar() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        supr::modulo::CarregaBiblioteca();
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(void*, void* handle, void*) {
    supr::modulo::DBSync(static_cast<const char*>(handle));
}

__attribute__((visibility("default"))) void executa_material(void*, unsigned char modal) {
    supr::modulo::executa_material(modal != 0);
}

__attribute__((visibility("default"))) void LibExit() {
    supr::modulo::LibExit();
}
}
