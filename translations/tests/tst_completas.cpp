// The Spanish and English translations against the sources. lupdate reads the module's
// sources into a temporary copy of each .ts file, as a translator would update it: every
// message the code translates must come out in the context the running code looks it up
// in, with a finished translation that keeps the source's arguments, mnemonic and the
// spaces the code concatenates.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Mensagem {
    QString contexto, origem, comentario;
    QString tipo;           // empty, "unfinished", "vanished" or "obsolete"
    QStringList traducoes;  // the translation, or each plural form
};

// lupdate writes control characters (the "\r" of some messages) as <byte value="xd"/>.
QChar Byte(const QXmlStreamReader& x) {
    const QStringView v = x.attributes().value(QLatin1StringView("value"));
    bool ok = false;
    const uint c = v.startsWith(u'x') ? v.mid(1).toUInt(&ok, 16) : v.toUInt(&ok);
    return ok ? QChar(c) : QChar();
}

// The text of the element just opened, up to its end; plural forms go to `formas`.
QString Texto(QXmlStreamReader& x, QStringList* formas = nullptr) {
    QString s;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isCharacters()) {
            s += x.text();
        } else if (x.isStartElement() && x.name() == u"byte") {
            s += Byte(x);
            x.skipCurrentElement();
        } else if (x.isStartElement() && x.name() == u"numerusform" && formas) {
            *formas << Texto(x);
        } else if (x.isStartElement()) {
            x.skipCurrentElement();
        } else if (x.isEndElement()) {
            break;
        }
    }
    return s;
}

QList<Mensagem> Le(const QString& arquivo, QString& erro) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        erro = f.errorString();
        return {};
    }
    QXmlStreamReader x(&f);
    QList<Mensagem> r;
    QString contexto;
    Mensagem m;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"name") {
                contexto = Texto(x);
            } else if (x.name() == u"message") {
                m = Mensagem{.contexto = contexto};
            } else if (x.name() == u"source") {
                m.origem = Texto(x);
            } else if (x.name() == u"comment") {
                m.comentario = Texto(x);
            } else if (x.name() == u"translation") {
                m.tipo = x.attributes().value(QLatin1StringView("type")).toString();
                QStringList formas;
                const QString t = Texto(x, &formas);
                m.traducoes = formas.isEmpty() ? QStringList{t} : formas;
            }
        } else if (x.isEndElement() && x.name() == u"message") {
            r << m;
        }
    }
    if (x.hasError())
        erro = QStringLiteral("%1 (linha %2)").arg(x.errorString()).arg(x.lineNumber());
    return r;
}

// The module's sources, as lupdate should read them: tests, benchmarks and build trees left
// out.
QStringList Fontes(const QString& raiz) {
    QStringList r;
    const QString binario = QDir(QStringLiteral(SUPR_BINARY_DIR)).canonicalPath();
    QList<QString> pastas{raiz};
    while (!pastas.isEmpty()) {
        const QDir d(pastas.takeFirst());
        if (d.canonicalPath() == binario || d.exists(QStringLiteral("CMakeCache.txt"))) continue;
        for (const QFileInfo& i : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString n = i.fileName();
            if (n.startsWith(u'.') || n == u"tests" || n == u"bench") continue;
            pastas << i.filePath();
        }
        for (const QFileInfo& i : d.entryInfoList({QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                                                  QDir::Files, QDir::Name))
            r << i.filePath();
    }
    return r;
}

QSet<QString> Argumentos(const QString& s) {
    static const QRegularExpression re(QStringLiteral("%L?\\d+"));
    QSet<QString> r;
    for (auto it = re.globalMatch(s); it.hasNext();) r.insert(it.next().captured());
    return r;
}

bool TemAtalho(const QString& s) {
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != u'&') continue;
        if (s[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (!s[i + 1].isSpace()) return true;
    }
    return false;
}

QString Espacos(const QString& s, bool inicio) {
    qsizetype n = 0;
    if (inicio)
        while (n < s.size() && s[n].isSpace()) ++n;
    else
        while (n < s.size() && s[s.size() - 1 - n].isSpace()) ++n;
    return inicio ? s.left(n) : s.right(n);
}

// What is wrong with one message's translation, or nothing.
QString Problema(const Mensagem& m) {
    if (m.tipo == u"unfinished") return QStringLiteral("sem tradução");
    for (const QString& t : m.traducoes) {
        if (t.isEmpty()) return QStringLiteral("sem tradução");
        if (Argumentos(t) != Argumentos(m.origem))
            return QStringLiteral("marcadores de argumento diferentes");
        if (TemAtalho(m.origem) != TemAtalho(t)) return QStringLiteral("atalho (&) diferente");
        if (Espacos(t, true) != Espacos(m.origem, true) ||
            Espacos(t, false) != Espacos(m.origem, false))
            return QStringLiteral("espaços nas pontas diferentes");
    }
    return {};
}

QString Visivel(QString s) {
    return s.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

}  // namespace

class TstCompletas : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QStringList arquivos_;  // the copies lupdate updated
    QString avisos_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        const QString raiz = QStringLiteral(SUPR_SOURCE_DIR);
        const QDir traducoes(raiz + QStringLiteral("/translations"));
        for (const QFileInfo& i : traducoes.entryInfoList({QStringLiteral("*.ts")}, QDir::Files)) {
            const QString copia = dir_.filePath(i.fileName());
            QVERIFY(QFile::copy(i.filePath(), copia));
            QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
            arquivos_ << copia;
        }
        QVERIFY2(!arquivos_.isEmpty(), "no translation file");

        const QStringList fontes = Fontes(raiz);
        QVERIFY(!fontes.isEmpty());
        QFile lista(dir_.filePath(QStringLiteral("fontes.lst")));
        QVERIFY(lista.open(QIODevice::WriteOnly | QIODevice::Text));
        lista.write(fontes.join(u'\n').toUtf8() + '\n');
        lista.close();

        // The include path lets lupdate read the classes the sources include the way the
        // compiler does ("platform/Grid.h"): without it a class is taken as unknown and
        // namespaced classes lose their namespace in the context.
        QProcess p;
        p.start(QStringLiteral(SUPR_LUPDATE),
                QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                            QStringLiteral("none"), QStringLiteral("-I"), raiz,
                            QLatin1Char('@') + lista.fileName(), QStringLiteral("-ts")}
                    << arquivos_);
        QVERIFY2(p.waitForFinished(300000), qPrintable(p.errorString()));
        avisos_ = QString::fromUtf8(p.readAllStandardError()).trimmed();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(avisos_));
    }

    // Warnings are messages lupdate files in a context of its own guess (a class it cannot
    // see, a tr() outside any class, a class without Q_OBJECT), which is not where the
    // running code looks them up.
    void semAvisos() { QVERIFY2(avisos_.isEmpty(), qPrintable(QLatin1Char('\n') + avisos_)); }

    void traduzidas_data() {
        QTest::addColumn<QString>("arquivo");
        for (const QString& a : arquivos_) QTest::newRow(qPrintable(QFileInfo(a).fileName())) << a;
    }

    // Every message in use has its translation (messages lupdate no longer finds in the
    // sources are left to the translators).
    void traduzidas() {
        QFETCH(QString, arquivo);
        QString erro;
        const QList<Mensagem> mensagens = Le(arquivo, erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QVERIFY(!mensagens.isEmpty());
        QStringList falhas;
        for (const Mensagem& m : mensagens) {
            if (m.tipo == u"vanished" || m.tipo == u"obsolete") continue;
            const QString problema = Problema(m);
            if (problema.isEmpty()) continue;
            falhas << QStringLiteral("%1: \"%2\"%3: %4")
                          .arg(m.contexto, Visivel(m.origem),
                               m.comentario.isEmpty() ? QString()
                                                      : QStringLiteral(" (%1)").arg(m.comentario),
                               problema);
        }
        QVERIFY2(falhas.isEmpty(),
                 qPrintable(QStringLiteral("\n%1 mensagem(ns):\n").arg(falhas.size()) +
                            falhas.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TstCompletas)
#include "tst_completas.moc"
