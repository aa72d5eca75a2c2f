#include "module/Biblioteca.h"

#include "database/Rotinas.h"
#include "materials/U_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "module/DialogosCompartilhados.h"
#include "module/U_Datamodule_Library.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Language.h"
#include "platform/ListConnection.h"
#include "products/U_Material_Detalhe_Produto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <memory>

TDataModule_Library* DataModule_Library = nullptr;
QPointer<TF_Material> F_Material;

namespace supr::modulo {

namespace {

bool carregada = false;
// Main windows shown without waiting; freed at LibExit at the latest, since their code
// leaves with the library.
QList<QPointer<TF_Material>> janelasAbertas;

// Clears the variable first, then frees its object.
template <typename T>
void liberaELimpa(T*& variavel) {
    T* objeto = variavel;
    variavel = nullptr;
    delete objeto;
}

// The error dialog translates every exception that escapes a window's handler. When the
// dialog's own work fails (its translation query, the accounting blocks), the failure is
// shown as it stands in a plain box: nothing may leave the handler, since the handler
// runs inside Qt's event processing.
void mostraFalhaDoTratamento(const std::exception& e) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Mensagem"), TF_Erro::TextoDaExcecao(e),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void trataExcecao(const std::exception& e) {
    try {
        if (F_Erro) {
            F_Erro->Translate(nullptr, e);
            return;
        }
        mostraFalhaDoTratamento(e);
    } catch (const plat::EAbort&) {
    } catch (const std::exception& falha) {
        mostraFalhaDoTratamento(falha);
    }
}

// Widgets cannot exist without the host's QApplication: Qt would end the whole process at
// the first one, so the call is refused before anything is created.
void exigeAplicacao(const char* funcao) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw plat::Exception(
            QStringLiteral("%1: no QApplication in the host process").arg(QLatin1String(funcao)));
}

qint64 segundos(const QDateTime& t) {
    return t.toSecsSinceEpoch();
}

}  // namespace

void CarregaBiblioteca() {
    if (carregada) return;
    carregada = true;
    // Owned by the module, not parented to the host's objects: they leave with LibExit.
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
    // The product editor sits above the materials: every material editor gets it from here.
    TF_Material_Detalhe::LigaEditorProduto = LigaEditorProduto;
    plat::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
}

bool BibliotecaCarregada() {
    return carregada;
}

void DBSync(const char* handle) {
    exigeAplicacao("DBSync");
    CarregaBiblioteca();
    if (!handle || !*handle) throw plat::Exception(QStringLiteral("DBSync: no connection handle"));
    const QString conexao = QString::fromUtf8(handle);

    plat::setExceptionHandler(trataExcecao);

    plat::Database* db = DataModule_Library->Database1;
    db->close();
    db->attachHandle(conexao);

    QStringList parametros;
    LeParametrosSessao(parametros);

    db->detachHandle();
    db->setParams(parametros);
    db->attachHandle(conexao);

    bool ok = false;
    int idioma = db->paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? idioma : 1);
}

bool RelogiosConferem(const QDateTime& servidor, const QDateTime& localAntes,
                      const QDateTime& localDepois) {
    constexpr qint64 tolerancia = 3 * 60 * 60;  // 0.125 day
    const qint64 s = segundos(servidor);
    // Strictly later / strictly earlier: exactly 0.125 day still passes.
    const bool adiantado = s - tolerancia > segundos(localDepois);
    const bool atrasado = s + tolerancia < segundos(localAntes);
    return !adiantado && !atrasado;
}

void executa_material(bool modal) {
    exigeAplicacao("executa_material");
    CarregaBiblioteca();
    // Created as the platform creates a window: its creation step runs now (it may find
    // the registry forbidden and close itself once shown).
    auto* janela = CriaJanela<TF_Material>();
    F_Material = janela;
    if (!modal) {
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janelasAbertas.append(janela);
        janela->show();
        return;
    }
    JanelaPtr<TF_Material> dona(janela);
    const QDateTime antes = QDateTime::currentDateTime();
    const QDateTime servidor = DataHoraServidor();
    const QDateTime depois = QDateTime::currentDateTime();
    if (!RelogiosConferem(servidor, antes, depois)) {
        plat::MessageDlg(
            QCoreApplication::translate(
                "TF_Material", "Data/hora do servidor é muito diferente do computador local."),
            plat::MsgDlgType::Warning, plat::mbOK);
        return;
    }
    plat::ShowModal(janela);
}

void LibExit() {
    for (const QPointer<TF_Material>& janela : std::as_const(janelasAbertas)) delete janela.data();
    janelasAbertas.clear();

    liberaELimpa(F_PesquisaGlobal);
    liberaELimpa(F_PesquisaGlobal2);
    liberaELimpa(F_PesquisaGlobal5);
    liberaELimpa(F_PesquisaGlobal5Report);
    liberaELimpa(F_Erro);
    liberaELimpa(DataModule_Library);
    // The lists' connections end in threads of their own, which leave with the library.
    plat::joinListReaders();
    plat::setExceptionHandler({});
    carregada = false;
}

}  // namespace supr::modulo
