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
#include <QUrl>
#include <nlohmann/json.hpp>

namespace AtualizacaoNcm {

namespace {

void aviso(const QString& texto) {
    plat::MessageDlg(texto, plat::MsgDlgType::Warning, plat::mbOK);
}

QString texto(const nlohmann::json& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return {};
    return QString::fromStdString(v.dump());
}

// A rate as a number or as the text of one; nullopt when it is neither.
std::optional<double> taxa(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_null()) return 0.0;
    if (!v.is_string()) return std::nullopt;
    const QString t = QString::fromStdString(v.get<std::string>()).trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok) return d;
    return std::nullopt;
}

std::optional<QVariant> data(const nlohmann::json& v) {
    if (v.is_null()) return QVariant();
    if (!v.is_string()) return std::nullopt;
    return DataPorPosicao(QString::fromStdString(v.get<std::string>()));
}

QString iso(const QVariant& d) {
    return d.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

const QString kGrava = QStringLiteral(
    "INSERT /*PRG#1508*/ INTO ZELTA_FIS.NCM_WS (NCM, NCM_FORMATADO, DESCRICAO, INICIO_VIGENCIA, "
    "FIM_VIGENCIA, CODIGO_SITUACAO_PC_FISICA, ALIQUOTA_PIS_FISICA, ALIQUOTA_COFINS_FISICA, "
    "DATA_ULTIMA_ATUALIZACAO)\n"
    "SELECT X.NCM, X.NCM_FORMATADO, X.DESCRICAO, X.INICIO_VIGENCIA, X.FIM_VIGENCIA, "
    "X.CODIGO_SITUACAO_PC_FISICA, X.ALIQUOTA_PIS_FISICA, X.ALIQUOTA_COFINS_FISICA, "
    "X.DATA_ULTIMA_ATUALIZACAO\n"
    "  FROM json_to_recordset(CAST(:LOTE AS json)) AS X(NCM varchar, NCM_FORMATADO varchar, "
    "DESCRICAO varchar, INICIO_VIGENCIA timestamp, FIM_VIGENCIA timestamp, "
    "CODIGO_SITUACAO_PC_FISICA varchar, ALIQUOTA_PIS_FISICA numeric, ALIQUOTA_COFINS_FISICA "
    "numeric, DATA_ULTIMA_ATUALIZACAO timestamp)\n"
    "    ON CONFLICT (NCM) DO UPDATE SET INICIO_VIGENCIA = EXCLUDED.INICIO_VIGENCIA, "
    "FIM_VIGENCIA = EXCLUDED.FIM_VIGENCIA, CODIGO_SITUACAO_PC_FISICA = "
    "EXCLUDED.CODIGO_SITUACAO_PC_FISICA, ALIQUOTA_PIS_FISICA = EXCLUDED.ALIQUOTA_PIS_FISICA, "
    "ALIQUOTA_COFINS_FISICA = EXCLUDED.ALIQUOTA_COFINS_FISICA, DATA_ULTIMA_ATUALIZACAO = "
    "EXCLUDED.DATA_ULTIMA_ATUALIZACAO");

// The rows [de, ate) as the JSON array json_to_recordset reads.
QString Lote(const std::vector<Ncm>& ncms, size_t de, size_t ate) {
    nlohmann::json a = nlohmann::json::array();
    for (size_t i = de; i < ate; ++i) {
        const Ncm& n = ncms[i];
        const auto d = [](const QVariant& v) -> nlohmann::json {
            if (v.isNull()) return nullptr;
            return iso(v).toStdString();
        };
        a.push_back({{"ncm", n.ncm.toStdString()},
                     {"ncm_formatado", n.formatado.toStdString()},
                     {"descricao", n.descricao.toStdString()},
                     {"inicio_vigencia", d(n.inicio)},
                     {"fim_vigencia", d(n.fim)},
                     {"codigo_situacao_pc_fisica", n.situacao.toStdString()},
                     {"aliquota_pis_fisica", n.pis},
                     {"aliquota_cofins_fisica", n.cofins},
                     {"data_ultima_atualizacao", d(n.alteracao)}});
    }
    return QString::fromStdString(a.dump());
}

// Writes rows [de, ate) and commits them; throws and leaves nothing of them on failure.
void GravaLote(const std::vector<Ncm>& ncms, size_t de, size_t ate) {
    plat::Query q;
    plat::Transaction t(q.database());
    q.setSqlText(kGrava);
    q.paramByName(QStringLiteral("LOTE")).setAsString(Lote(ncms, de, ate));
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
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.json = false;
        r.erro = true;
        return r;
    }
    const auto resultado = doc.find("result");
    if (resultado == doc.end() || !resultado->is_array()) {
        r.erro = true;
        return r;
    }
    // A plain first element (a message, a status) carries no table.
    if (resultado->empty() || (!(*resultado)[0].is_array() && !(*resultado)[0].is_object()))
        return r;
    QHash<QString, size_t> posicao;
    bool algum = false;
    for (const auto& elemento : *resultado) {
        const nlohmann::json lista =
            elemento.is_array() ? elemento : nlohmann::json::array({elemento});
        for (const auto& o : lista) {
            if (!o.is_object()) {
                r.erro = true;
                return r;
            }
            const auto alteracao = data(o.value("data_ultima_atualizacao", nlohmann::json()));
            if (!algum && alteracao && ultima.isValid() && !alteracao->isNull() &&
                alteracao->toDateTime().date() == ultima.date() &&
                alteracao->toDateTime().time() == ultima.time() && int(lista.size()) == quantos)
                break;
            const auto inicio = data(o.value("inicio_vigencia", nlohmann::json()));
            const auto fim = data(o.value("fim_vigencia", nlohmann::json()));
            const auto pis = taxa(o.value("aliquota_pis_fisica", nlohmann::json()));
            const auto cofins = taxa(o.value("aliquota_cofins_fisica", nlohmann::json()));
            const QString ncm = texto(o.value("ncm", nlohmann::json()));
            if (!alteracao || !inicio || !fim || !pis || !cofins || ncm.isEmpty()) {
                r.erro = true;
                return r;
            }
            algum = true;
            Ncm n{ncm,
                  texto(o.value("ncm_formatado", nlohmann::json())),
                  texto(o.value("descricao", nlohmann::json())),
                  texto(o.value("codigo_situacao_pc_fisica", nlohmann::json())),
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
