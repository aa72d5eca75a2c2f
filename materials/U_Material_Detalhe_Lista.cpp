// The material editor plugged into the materials list window.
#include "materials/U_Material.h"
#include "materials/U_Material_Detalhe.h"

TF_Material_Detalhe* LigaEditorMaterial(TF_Material& lista) {
    auto* editor = CriaJanela<TF_Material_Detalhe>(lista.DS_Material, &lista);
    lista.AbreEditor = [editor](const QString& operacao, plat::Query* dados) {
        if (operacao == QLatin1String("I")) {
            editor->Tipo_Operacao = QStringLiteral("I");
            editor->NovoRegistro(dados);
        } else if (operacao == QLatin1String("U")) {
            editor->Tipo_Operacao = QStringLiteral("U");
            editor->AlteraRegistro(dados);
        } else if (operacao == QLatin1String("E")) {
            editor->ExcluiRegistro(dados);
        }
    };
    return editor;
}
