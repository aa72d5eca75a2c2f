// placeholder until the module lands
extern "C" {
__attribute__((visibility("default"))) void DBSync(void*, void*, void*) {}
__attribute__((visibility("default"))) void executa_material(void*, unsigned char) {}
__attribute__((visibility("default"))) void LibExit() {}
}
