/*
 * Stores bytes as a file in a private cache folder and opens it with the desktop's associated
 * program. Grava works out the type from the leading bytes, checks it against the caller's mask,
 * builds folder and name, and returns the path that Abre takes. An empty string signals failure at
 * each step.
 */
#include "products/ArquivoPrivado.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace arquivos {

QString PastaPrivada() {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/ZELTA");
    if (!QDir().mkpath(pasta)) return {};
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(pasta).canonicalPath();
}

Tipo TipoPeloConteudo(const QByteArray& conteudo) {
    if (conteudo.startsWith("%PDF-")) return Pdf;
    if (conteudo.startsWith("BM") && conteudo.size() >= 14) return Bmp;
    if (conteudo.startsWith("\xFF\xD8\xFF")) return Jpeg;
    return Desconhecido;
}

QString NomeSeguro(const QString& nome, Tipo tipo) {
    // Both separators: a name written on another system may carry either.
    QString base = nome.section(u'/', -1).section(u'\\', -1);
    const qsizetype ponto = base.lastIndexOf(u'.');
    if (ponto >= 0) base.truncate(ponto);
    QString r;
    for (QChar c : base)
        r += (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u' ') ? c : u'_';
    r = r.trimmed();
    if (r.isEmpty() || r.count(u'_') == r.size()) r = QStringLiteral("arquivo");
    // Indexed by Tipo, so its order must follow the enum. "nota.v2.exe" holding a PDF loses
    // ".exe", turns the other dot into '_' and becomes "nota_v2.pdf".
    static const char* const extensoes[] = {"", ".pdf", ".bmp", ".jpg"};
    return r.left(100) + QLatin1String(extensoes[tipo]);
}

QString Grava(const QString& nome, const QByteArray& conteudo, unsigned aceita) {
    const Tipo tipo = TipoPeloConteudo(conteudo);
    if (tipo == Desconhecido || !(aceita & (1u << tipo))) return {};
    const QString pasta = PastaPrivada();
    if (pasta.isEmpty()) return {};
    const QString caminho = pasta + u'/' + NomeSeguro(nome, tipo);
    // QSaveFile replaces the target only on commit, so a short write leaves an earlier file of
    // that name as it was.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
        return {};
    return caminho;
}

bool Abre(const QString& caminho) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

}  // namespace arquivos
