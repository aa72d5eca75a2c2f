#include "fiscal/AtualizacaoNcm.h"

#include "database/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/HttpClient.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cmath>

namespace AtualizacaoNcm {

namespace {

void aviso(const QString& texto) {
    plat::MessageDlg(texto, plat::MsgDlgType::Warning, plat::mbOK);
}

// A member's value as text: a string as it stands, nothing for null or a missing member,
// anything else as its JSON.
QString texto(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::String:
            return v.toString();
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            return {};
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double: {
            const double d = v.toDouble();
            if (d == std::trunc(d) && std::abs(d) < 9007199254740992.0)
                return QString::number(qint64(d));
            return QString::number(d, 'g', QLocale::FloatingPointShortest);
        }
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Object:
            return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

// A rate as a number or as the text of one; nullopt when it is neither.
std::optional<double> taxa(const QJsonValue& v) {
    if (v.isDouble()) return v.toDouble();
    if (v.isNull() || v.isUndefined()) return 0.0;
    if (!v.isString()) return std::nullopt;
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok) return d;
    return std::nullopt;
}

bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The service writes every date as "yyyy-MM-dd hh:mm:ss"; read that shape straight from its
// characters, and leave anything else to the general reading by position.
std::optional<QVariant> data(const QJsonValue& v) {
    if (v.isNull() || v.isUndefined()) return QVariant();
    if (!v.isString()) return std::nullopt;
    const QString s = v.toString();
    static constexpr int posicoes[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
    bool simples = s.size() >= 19;
    for (int i = 0; simples && i < 14; ++i) simples = digito(s[posicoes[i]]);
    if (!simples) return DataPorPosicao(s);
    const auto n = [&s](int de, int tamanho) {
        int r = 0;
        for (int i = de; i < de + tamanho; ++i) r = r * 10 + (s[i].unicode() - u'0');
        return r;
    };
    const QDate dia(n(0, 4), n(5, 2), n(8, 2));
    const QTime hora(n(11, 2), n(14, 2), n(17, 2));
    if (!dia.isValid() || !hora.isValid()) return std::nullopt;
    if (dia < QDate(1899, 12, 31)) return QVariant();
    return QVariant(QDateTime(dia, hora, Qt::UTC));
}

// The rows are shipped one array per column, each bound as the text of a PostgreSQL array
// and spread back into rows by unnest: the server reads arrays far faster than it
// decomposes JSON objects.
const QString kGrava = QStringLiteral(
    "INSERT /*PRG#1508*/ INTO ZELTA_FIS.NCM_WS (NCM, NCM_FORMATADO, DESCRICAO, INICIO_VIGENCIA, "
    "FIM_VIGENCIA, CODIGO_SITUACAO_PC_FISICA, ALIQUOTA_PIS_FISICA, ALIQUOTA_COFINS_FISICA, "
    "DATA_ULTIMA_ATUALIZACAO)\n"
    "SELECT * FROM unnest(CAST(:NCM AS varchar[]), CAST(:FORMATADO AS varchar[]), "
    "CAST(:DESCRICAO AS varchar[]), CAST(:INICIO AS timestamp[]), CAST(:FIM AS timestamp[]), "
    "CAST(:SITUACAO AS varchar[]), CAST(:PIS AS numeric[]), CAST(:COFINS AS numeric[]), "
    "CAST(:ALTERACAO AS timestamp[]))\n"
    "    ON CONFLICT (NCM) DO UPDATE SET INICIO_VIGENCIA = EXCLUDED.INICIO_VIGENCIA, "
    "FIM_VIGENCIA = EXCLUDED.FIM_VIGENCIA, CODIGO_SITUACAO_PC_FISICA = "
    "EXCLUDED.CODIGO_SITUACAO_PC_FISICA, ALIQUOTA_PIS_FISICA = EXCLUDED.ALIQUOTA_PIS_FISICA, "
    "ALIQUOTA_COFINS_FISICA = EXCLUDED.ALIQUOTA_COFINS_FISICA, DATA_ULTIMA_ATUALIZACAO = "
    "EXCLUDED.DATA_ULTIMA_ATUALIZACAO");

// One column of rows [de, ate) as the text of a PostgreSQL array: every element quoted,
// with its quotes and backslashes escaped, or NULL. The whole text is then bound as one
// value, so nothing of the rows reaches the statement's text.
template <typename Valor>
QString Coluna(const std::vector<Ncm>& ncms, size_t de, size_t ate, Valor valor) {
    QString a;
    a.reserve(int(ate - de) * 24);
    a += u'{';
    for (size_t i = de; i < ate; ++i) {
        if (i > de) a += u',';
        const std::optional<QString> v = valor(ncms[i]);
        if (!v) {
            a += QLatin1String("NULL");
            continue;
        }
        a += u'"';
        if (!v->contains(u'"') && !v->contains(u'\\')) {
            a += *v;
        } else {
            for (const QChar c : *v) {
                if (c == u'"' || c == u'\\') a += u'\\';
                a += c;
            }
        }
        a += u'"';
    }
    a += u'}';
    return a;
}

std::optional<QString> Data(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    const QDateTime d = v.toDateTime();
    const QDate dia = d.date();
    const QTime hora = d.time();
    // Written by hand: QString::arg, six times a date and three dates a row, was a good part
    // of the time of building a chunk.
    char t[] = "0000-00-00 00:00:00";
    const auto poe = [&t](int de, int tamanho, int valor) {
        for (int i = de + tamanho - 1; i >= de; --i, valor /= 10) t[i] = char('0' + valor % 10);
    };
    poe(0, 4, dia.year());
    poe(5, 2, dia.month());
    poe(8, 2, dia.day());
    poe(11, 2, hora.hour());
    poe(14, 2, hora.minute());
    poe(17, 2, hora.second());
    return QString::fromLatin1(t, 19);
}

std::optional<QString> Numero(double d) {
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// Writes rows [de, ate) and commits them; throws and leaves nothing of them on failure.
void GravaLote(const std::vector<Ncm>& ncms, size_t de, size_t ate) {
    plat::Query q;
    plat::Transaction t(q.database());
    q.setSqlText(kGrava);
    const auto coluna = [&](const char* nome, auto valor) {
        q.paramByName(QLatin1String(nome)).setAsString(Coluna(ncms, de, ate, valor));
    };
    coluna("NCM", [](const Ncm& n) { return std::optional(n.ncm); });
    coluna("FORMATADO", [](const Ncm& n) { return std::optional(n.formatado); });
    coluna("DESCRICAO", [](const Ncm& n) { return std::optional(n.descricao); });
    coluna("INICIO", [](const Ncm& n) { return Data(n.inicio); });
    coluna("FIM", [](const Ncm& n) { return Data(n.fim); });
    coluna("SITUACAO", [](const Ncm& n) { return std::optional(n.situacao); });
    coluna("PIS", [](const Ncm& n) { return Numero(n.pis); });
    coluna("COFINS", [](const Ncm& n) { return Numero(n.cofins); });
    coluna("ALTERACAO", [](const Ncm& n) { return Data(n.alteracao); });
    q.execSql();
    t.commit();
}

}  // namespace

std::optional<QVariant> DataPorPosicao(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return QVariant();
    if (t.size() < 19) return std::nullopt;
    const auto parte = [&t](int de, int n, bool& ok) { return t.mid(de - 1, n).toInt(&ok); };
    bool ok[6];
    const QDate dia(parte(1, 4, ok[0]), parte(6, 2, ok[1]), parte(9, 2, ok[2]));
    const QTime hora(parte(12, 2, ok[3]), parte(15, 2, ok[4]), parte(18, 2, ok[5]));
    for (bool b : ok)
        if (!b) return std::nullopt;
    // As written, with no time zone to convert from: the column has none either.
    const QDateTime d(dia, hora, Qt::UTC);
    if (!dia.isValid() || !hora.isValid()) return std::nullopt;
    // The zero date of the desktop's date type is no date either.
    if (dia < QDate(1899, 12, 31)) return QVariant();
    return QVariant(d);
}

Leitura LeResposta(const QByteArray& bytes, const QDateTime& ultima, int quantos) {
    Leitura r;
    // Qt's reader, not a general JSON library: it builds the whole answer in a few compact
    // blocks rather than one allocation per member, which is most of the reading time.
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject()) {
        r.json = false;
        r.erro = true;
        return r;
    }
    const QJsonValue valor = doc.object().value(QLatin1String("result"));
    if (!valor.isArray()) {
        r.erro = true;
        return r;
    }
    const QJsonArray resultado = valor.toArray();
    // A plain first element (a message, a status) carries no table.
    if (resultado.isEmpty() || (!resultado.first().isArray() && !resultado.first().isObject()))
        return r;
    QHash<QString, size_t> posicao;
    bool algum = false;
    for (const QJsonValue& elemento : resultado) {
        // An element is either an array of objects or one object.
        const QJsonArray lista = elemento.isArray() ? elemento.toArray() : QJsonArray{elemento};
        const qsizetype tamanho = lista.size();
        for (const QJsonValue& item : lista) {
            if (!item.isObject()) {
                r.erro = true;
                return r;
            }
            const QJsonObject o = item.toObject();
            const auto alteracao = data(o.value(QLatin1String("data_ultima_atualizacao")));
            if (!algum && alteracao && ultima.isValid() && !alteracao->isNull() &&
                alteracao->toDateTime().date() == ultima.date() &&
                alteracao->toDateTime().time() == ultima.time() && int(tamanho) == quantos)
                break;
            const auto inicio = data(o.value(QLatin1String("inicio_vigencia")));
            const auto fim = data(o.value(QLatin1String("fim_vigencia")));
            const auto pis = taxa(o.value(QLatin1String("aliquota_pis_fisica")));
            const auto cofins = taxa(o.value(QLatin1String("aliquota_cofins_fisica")));
            const QString ncm = texto(o.value(QLatin1String("ncm")));
            if (!alteracao || !inicio || !fim || !pis || !cofins || ncm.isEmpty()) {
                r.erro = true;
                return r;
            }
            algum = true;
            Ncm n{ncm,
                  texto(o.value(QLatin1String("ncm_formatado"))),
                  texto(o.value(QLatin1String("descricao"))),
                  texto(o.value(QLatin1String("codigo_situacao_pc_fisica"))),
                  *inicio,
                  *fim,
                  *alteracao,
                  *pis,
                  *cofins};
            const auto p = posicao.constFind(ncm);
            if (p == posicao.constEnd()) {
                posicao.insert(ncm, r.ncms.size());
                r.ncms.push_back(std::move(n));
            } else {
                // The first one's code and description, the last one's values.
                Ncm& antes = r.ncms[*p];
                n.formatado = antes.formatado;
                n.descricao = antes.descricao;
                antes = std::move(n);
            }
        }
    }
    return r;
}

int Grava(const std::vector<Ncm>& ncms, bool& falhou, int lote) {
    falhou = false;
    int gravados = 0;
    for (size_t de = 0; de < ncms.size(); de += size_t(lote)) {
        const size_t ate = std::min(ncms.size(), de + size_t(lote));
        try {
            GravaLote(ncms, de, ate);
            gravados += int(ate - de);
            continue;
        } catch (const plat::EAbort&) {
            throw;
        } catch (const std::exception&) {
        }
        // One by one: the rows before the bad one stay.
        for (size_t i = de; i < ate; ++i) {
            try {
                GravaLote(ncms, i, i + 1);
            } catch (const plat::EAbort&) {
                throw;
            } catch (const std::exception&) {
                falhou = true;
                return gravados;
            }
            ++gravados;
        }
    }
    return gravados;
}

int ArmazenaResposta(const QByteArray& resposta) {
    plat::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG#1508*/ MAX(DATA_ULTIMA_ATUALIZACAO) ULTIMA,"),
              QStringLiteral("       (SELECT COUNT(*) FROM ZELTA_FIS.NCM_WS W"),
              QStringLiteral("         WHERE W.DATA_ULTIMA_ATUALIZACAO = (SELECT "
                             "MAX(DATA_ULTIMA_ATUALIZACAO) FROM ZELTA_FIS.NCM_WS)) QUANTOS"),
              QStringLiteral("  FROM ZELTA_FIS.NCM_WS")});
    q.open();
    const QDateTime ultima = q.fieldByName(QStringLiteral("ULTIMA")).asDateTime();
    const int quantos = q.fieldByName(QStringLiteral("QUANTOS")).asInteger();
    q.close();
    const Leitura l = LeResposta(resposta, ultima, quantos);
    bool falhou = false;
    const int gravados = Grava(l.ncms, falhou);
    if (l.erro || falhou)
        aviso(QCoreApplication::translate("AtualizacaoNcm", "Erro ao ler o arquivo json."));
    return gravados;
}

std::optional<QByteArray> ChamaServico() {
    const QString base = LeConfiguracao(QStringLiteral("URL_BASE_WEBSERVICE_FISCAL")).toString();
    if (base.trimmed().isEmpty()) {
        aviso(QCoreApplication::translate("AtualizacaoNcm",
                                          "É necessário parametrizar a URL Base no Config."));
        return std::nullopt;
    }
    // The credentials are the installation's; neither is ever shown or logged.
    QString credenciais[2];
    const char* chaves[2] = {"fiscal/user", "fiscal/password"};
    for (int i = 0; i < 2; ++i) {
        const QVariant v = plat::settings::value(QLatin1String(chaves[i]));
        if (!v.isValid() || v.toString().isEmpty()) {
            aviso(QCoreApplication::translate("AtualizacaoNcm",
                                              "Falta a configuração de instalação %1.")
                      .arg(QLatin1String(chaves[i])));
            return std::nullopt;
        }
        credenciais[i] = v.toString();
    }
    plat::HttpClient c;
    c.setHeader("Content-Type", "application/json");
    c.setBasicAuth(credenciais[0], credenciais[1]);
    c.setFollowSameOriginRedirects(true);
    QString url = base.trimmed();
    while (url.endsWith(QLatin1Char('/'))) url.chop(1);
    const plat::HttpResult r =
        c.send("GET", QUrl(url + QStringLiteral("/datasnap/rest/TDalvessaFiscal/NCM/atualizados")));
    if (r.status >= 200 && r.status < 300) return r.body;
    if (!r.answered())
        aviso(r.errorMessage);
    else if (r.status == 403 && r.body.trimmed().isEmpty())
        aviso(QCoreApplication::translate("AtualizacaoNcm", "403 : Permissão negada"));
    else if (!r.body.trimmed().isEmpty())
        aviso(QString::fromUtf8(r.body));
    else
        aviso(QStringLiteral("%1 %2").arg(r.status).arg(QString::fromUtf8(r.reasonPhrase)));
    return std::nullopt;
}

}  // namespace AtualizacaoNcm
