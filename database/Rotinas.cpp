/*
 * Answers small questions from the database, maintains two session tables and converts text. The
 * database routines mostly take one path: consulta builds a query on the module's alias, the
 * parameters are bound, the statement runs, and the answer is copied out before the query is
 * freed. AbreConsulta instead leaves its query open for the caller. Routines that insert or delete
 * hold a plat::WriteExempt while execSql runs. RegistroAlterado inspects a data set it is given,
 * and the text converters need no database.
 */
#include "database/Rotinas.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "platform/WritePermission.h"

#include <QRegularExpression>

namespace {

// A short-lived query on the module's alias, freed by its owner when the routine returns.
std::unique_ptr<plat::Query> consulta(const QStringList& linhas) {
    auto q = std::make_unique<plat::Query>();
    q->setDatabaseName(plat::AliasDataBase());
    q->setSql(linhas);
    return q;
}

}  // namespace

// The pointer leads into itens, so it lasts only until the list is changed or freed. If two
// columns share a name, the first one is found.
const ParametroRegistro* ListaParametros::findParam(const QString& nome) const {
    for (const auto& p : itens)
        if (p.nome.compare(nome, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

QString ListaParametros::valor(const QString& nome) const {
    // A missing name and a null column both give empty text; findParam tells them apart.
    const ParametroRegistro* p = findParam(nome);
    return p ? p->valor : QString();
}

QStringList SqlBuscaValor(const QString& tabela, const QString& colunas, const QString& colunaChave,
                          const QString& condicao) {
    // Only the key value is a parameter. Table, columns and condition become statement text, so
    // they may be expressions but must be valid SQL.
    QStringList linhas{QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela +
                       QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1")};
    // The brackets keep an OR in the condition from bypassing the key test: with "A = 1 OR B = 2"
    // the key must still match.
    if (!condicao.isEmpty()) linhas << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    return linhas;
}

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao) {
    auto q = consulta(SqlBuscaValor(tabela, coluna, colunaChave, condicao));
    // The key is bound as text whatever its type, while BuscaRegistro binds the variant as it is.
    q->paramByName(QStringLiteral("1")).setAsString(valorChave.toString());
    q->open();
    // An invalid QVariant also answers true to isNull(), so a caller that tests only isNull()
    // treats a missing row like a null value.
    if (q->isEmpty()) return {};
    return q->field(0).value();
}

std::unique_ptr<ListaParametros> BuscaRegistro(const QString& tabela, const QString& colunas,
                                               const QString& colunaChave,
                                               const QVariant& valorChave,
                                               const QString& condicao) {
    auto q = consulta(SqlBuscaValor(tabela, colunas, colunaChave, condicao));
    q->paramByName(QStringLiteral("1")).setValue(valorChave);
    q->open();
    if (q->isEmpty()) return nullptr;
    auto lista = std::make_unique<ListaParametros>();
    for (int i = 0; i < q->fieldCount(); ++i) {
        plat::Field& f = q->field(i);
        // Name, type and text are copied because the query and its fields are gone once this
        // routine returns.
        lista->itens.push_back(
            {f.fieldName(), f.dataType(), f.isNull() ? QString() : f.asString()});
    }
    return lista;
}

QVariant LeConfiguracao(const QString& coluna) {
    // There is no WHERE clause: the answer comes from the first row the table returns.
    auto q =
        consulta({QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ZELTA.CONFIG_ZELTA")});
    q->open();
    if (q->isEmpty()) return {};
    return q->field(0).value();
}

QVariant EmpresaAtual() {
    auto q = consulta({QStringLiteral("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual")});
    q->open();
    return QVariant(q->fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QString NomeEmpresa(double codigoEmpresa) {
    // Zero and negative codes stand for all companies and need no query.
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    auto q = consulta({QStringLiteral(
        "select RAZAO_SOCIAL NOME from ZELTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q->paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    q->open();
    if (q->isEmpty()) return {};
    return q->fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QImage LogotipoEmpresa() {
    try {
        auto q = consulta({QStringLiteral("SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA"),
                           QStringLiteral(" WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA")});
        q->open();
        if (q->isEmpty() || q->field(0).isNull()) return {};
        QImage imagem;
        // Qt recognises the image format from the bytes themselves; data it cannot decode gives
        // the same null image as a missing logo.
        if (!imagem.loadFromData(q->field(0).value().toByteArray())) return {};
        return imagem;
    } catch (...) {
        // A report header goes without a logo rather than failing.
        return {};
    }
}

QString RamoAtividadeEmpresa(double codigoEmpresa) {
    auto q = consulta({QStringLiteral("SELECT RAMO_ATIVIDADE FROM ZELTA_FIS.EMPRESA "),
                       QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ")});
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
    q->open();
    if (q->isEmpty()) return {};
    return q->fieldByName(QStringLiteral("RAMO_ATIVIDADE")).asString();
}

QString UsuarioBanco() {
    // USER is a reserved word, so the alias has to be quoted to serve as a column name.
    auto q = consulta({QStringLiteral("select user \"USER\" from dual")});
    q->open();
    return q->fieldByName(QStringLiteral("USER")).asString();
}

// Finding a row means yes. session_user is the login name, which SET ROLE does not change, and
// pg_auth_members holds one row for each direct grant, so a role reached through another role is
// not found.
bool UsuarioTemPapel(const QString& papel) {
    // Only roles granted directly to the login user count. Role names compare without
    // regard to case: the suite writes them in upper case, PostgreSQL keeps them in lower.
    auto q = consulta({
        QStringLiteral("SELECT u.rolname USERNAME, u.oid USER_ID"),
        QStringLiteral("    FROM pg_catalog.pg_roles u"),
        QStringLiteral("   WHERE EXISTS (SELECT 1"),
        QStringLiteral("                   FROM pg_catalog.pg_auth_members privs"),
        QStringLiteral(
            "                   JOIN pg_catalog.pg_roles role ON role.oid = privs.roleid"),
        QStringLiteral("                  where privs.member = u.oid"),
        QStringLiteral("                    and upper(role.rolname) = upper(:ROLE))"),
        QStringLiteral("      AND u.rolname = session_user"),
    });
    q->paramByName(QStringLiteral("ROLE")).setAsString(papel);
    q->open();
    return !q->isEmpty();
}

// Each call uses up a number. Sequences do not go back on rollback, so gaps in the numbering are
// normal.
double ProximoSequencial(const QString& sequencia) {
    const QString nome = sequencia.trimmed();
    // The name becomes part of the statement: anything but a (schema-qualified) identifier
    // is refused with the same message as a sequence that does not exist.
    static const QRegularExpression identificador(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    try {
        // "ZELTA.SEQ_1" passes; "1SEQ" and "A.B.C" do not. The throw is inside the try so that the
        // handler below gives it the common message.
        if (!identificador.match(nome).hasMatch()) throw plat::Exception(nome);
        auto q = consulta(
            {QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        q->open();
        return q->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        // A database error of any kind also arrives here, and its own text is replaced by this
        // message.
        throw plat::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

QDateTime DataHoraServidor() {
    auto q = consulta({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("Data")).asDateTime();
}

bool RegistroAlterado(plat::Query* dataSet) {
    if (!dataSet || !dataSet->active()) return false;
    const plat::DataSetState estado = dataSet->state();
    // A new row may belong to a data set that is still empty, so the test for a current row
    // applies only to the other states.
    if (estado != plat::DataSetState::Insert && (dataSet->isEmpty() || dataSet->recNo() < 0))
        return false;
    for (int i = 0; i < dataSet->fieldCount(); ++i) {
        const plat::Field& f = dataSet->field(i);
        // Blobs rely on their modified flag, and their contents are not compared.
        if (f.isBlob()) {
            if (f.modified()) return true;
            continue;
        }
        // Comparing with the old value means that a field changed from 10 to 12 and back to 10
        // counts as unchanged. Null and empty text also compare as equal.
        if (estado == plat::DataSetState::Edit && f.value().toString() != f.oldValue().toString())
            return true;
        // A new row has no old values to compare with, so one filled field is enough, even if a
        // default filled it.
        if (estado == plat::DataSetState::Insert && !f.isNull()) return true;
    }
    return false;
}

// GravaClausulaIn only adds rows, so a key that is used again must be cleared here first or its
// old values stay in the list.
void LimpaClausulaIn(int chave) {
    auto q = consulta({QStringLiteral("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q->paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    // The session's own key list, not the user's data.
    plat::WriteExempt isento(plat::AliasDataBase());
    q->execSql();
}

// Adds one row to the list of chave, with the value in the column for its type: 42 goes to NUMERO
// as "42", the date 5 March 2024 to DATA as "2024-03-05". The value is bound as text in each case.
void GravaClausulaIn(int chave, const QVariant& valor) {
    QString coluna;
    QString texto;
    // An invalid variant is sent to the default branch, as are types without a case such as
    // LongLong and Bool; the exception comes before any statement is built.
    switch (valor.isValid() ? valor.typeId() : QMetaType::UnknownType) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
            coluna = QStringLiteral("NUMERO");
            texto = valor.toString();
            break;
        case QMetaType::UChar:
        case QMetaType::SChar:
            coluna = QStringLiteral("NUMERO");
            texto = QString::number(valor.toInt());  // a byte is a number here, not a character
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            coluna = QStringLiteral("NUMERO");
            texto = valor.toString();
            break;
        case QMetaType::QDate:
            coluna = QStringLiteral("DATA");
            texto = valor.toDate().toString(Qt::ISODate);
            break;
        case QMetaType::QDateTime:
            coluna = QStringLiteral("DATA");
            // Fractions of a second are dropped.
            texto = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            break;
        case QMetaType::QString:
            coluna = QStringLiteral("CARACTER");
            texto = valor.toString();
            break;
        case QMetaType::QByteArray:
            coluna = QStringLiteral("CARACTER");
            // Latin-1 turns each byte into exactly one character, so no byte is lost or merged.
            texto = QString::fromLatin1(valor.toByteArray());
            break;
        default:
            throw plat::Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    auto q =
        consulta({QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , "),
                  coluna + QStringLiteral(" ) "), QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q->paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q->paramByName(QStringLiteral("DADOS")).setAsString(texto);
    // The session's own key list, not the user's data.
    plat::WriteExempt isento(plat::AliasDataBase());
    q->execSql();
}

plat::Query* AbreConsulta(std::unique_ptr<plat::Query>& consultaSaida, const QString& sql) {
    // The assignment frees any query the caller held here, so pointers to the old one become
    // invalid. The new query is stored before it is opened: if open throws, the caller is left
    // with a query that is not open.
    consultaSaida = std::make_unique<plat::Query>();
    consultaSaida->setDatabaseName(QStringLiteral("data_base"));
    consultaSaida->setSqlText(sql);
    consultaSaida->open();
    return consultaSaida.get();
}

bool CategoriaPedidoAtiva(double categoria) {
    // Zero means that no category was chosen, which is accepted without a query. The refusals
    // below show their own message, so a caller need not add one.
    if (categoria == 0) return true;
    auto q = consulta(
        {QStringLiteral(" Select Ativa "), QStringLiteral("   from zelta_ven.categoria_pedido "),
         QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido")});
    q->paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(categoria);
    q->open();
    if (q->isEmpty()) {
        plat::MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                         plat::MB_OK | plat::MB_ICONWARNING);
        return false;
    }
    if (q->fieldByName(QStringLiteral("Ativa")).asInteger() == 0) {
        plat::MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"),
                         QStringLiteral("Atenção"), plat::MB_OK | plat::MB_ICONERROR);
        return false;
    }
    return true;
}

double LayoutExpAtivo(double idLayout) {
    auto q = consulta({QStringLiteral(
        "SELECT ativo FROM zelta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp")});
    q->paramByName(QStringLiteral("id_layout_exp")).setAsFloat(idLayout);
    q->open();
    // A missing layout gives 0, the same answer as a layout whose ativo is 0.
    if (q->isEmpty()) return 0;
    return q->fieldByName(QStringLiteral("ativo")).asFloat();
}

int EntidadeAtiva(double idEntidade) {
    auto q =
        consulta({QStringLiteral(" select ativa "), QStringLiteral("   from zelta_ven.entidade "),
                  QStringLiteral("  where id_entidade = :id_entidade ")});
    q->paramByName(QStringLiteral("id_entidade")).setAsFloat(idEntidade);
    q->open();
    // As with layouts, an entity that does not exist reads as inactive.
    if (q->isEmpty()) return 0;
    return q->fieldByName(QStringLiteral("ativa")).asInteger();
}

void LeParametrosSessao(QStringList& parametros) {
    parametros.clear();
    auto q = consulta({QStringLiteral(
        "select * from zelta.zelta_session where name like '*BDE*%' order by n_value")});
    q->open();
    // A row named "*BDE*LANG" with C_VALUE "PT" becomes "LANG=PT". The asterisks are plain
    // characters to LIKE; only the percent sign is a wildcard.
    for (; !q->eof(); q->next())
        parametros
            << q->fieldByName(QStringLiteral("NAME")).asString().remove(QStringLiteral("*BDE*")) +
                   QStringLiteral("=") + q->fieldByName(QStringLiteral("C_VALUE")).asString();
    // The same query object is reused for the delete, so the cursor is closed first. The delete
    // comes after the loop: if reading fails, the rows are still there.
    q->close();
    q->setSql({QStringLiteral("delete zelta.zelta_session where name like '*BDE*%'")});
    // The host's parameters for this session, consumed: not the user's data.
    plat::WriteExempt isento(plat::AliasDataBase());
    q->execSql();
}

// The resource name must match in full, but the API name may be just a part: "fiscal" finds "API
// Fiscal 2". Case is ignored in both, and an API without a url does not count as configured.
bool IntegracaoConfigurada(const QString& nomeApi, const QString& nomeRecurso) {
    auto q = consulta({
        QStringLiteral("select ir.id_integracao_recurso"),
        QStringLiteral("  from zelta_mat.integracao_api ia, zelta_mat.integracao_recurso ir"),
        QStringLiteral(" where ir.id_integracao_api = ia.id_integracao_api"),
        QStringLiteral("   and upper(ir.nome_recurso) = upper(:NomeRecurso)"),
        QStringLiteral("   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')"),
        QStringLiteral("   and ia.url is not null"),
    });
    q->paramByName(QStringLiteral("NomeRecurso")).setAsString(nomeRecurso);
    q->paramByName(QStringLiteral("nomeApi")).setAsString(nomeApi);
    q->open();
    return !q->isEmpty();
}

QString SoNumeros(const QString& texto) {
    QString digitos;
    // Only the ASCII digits pass, unlike QChar::isDigit, which accepts digits of other scripts:
    // "12.345-6" gives "123456".
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') digitos += c;
    return digitos;
}

// Writes four hex digits for each UTF-16 unit, low byte first: "A" (0041) becomes "4100" and the
// euro sign (20AC) becomes "AC20". A character outside the basic plane takes two units, so eight
// digits.
QString StringParaHex(const QString& texto) {
    QString hex;
    hex.reserve(texto.size() * 4);
    for (QChar c : texto) {
        const ushort u = c.unicode();
        hex += QStringLiteral("%1%2")
                   .arg(u & 0xFF, 2, 16, QLatin1Char('0'))
                   .arg(u >> 8, 2, 16, QLatin1Char('0'));
    }
    return hex.toUpper();
}

// The reverse of StringParaHex: "4100" gives "A". Upper and lower case digits are both read.
QString HexParaString(const QString& hex) {
    QByteArray bytes;
    // The division drops an odd digit at the end.
    const qsizetype n = hex.size() / 2;
    bytes.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        bool ok = false;
        const uint b = hex.mid(i * 2, 2).toUInt(&ok, 16);
        if (!ok) break;  // the text decoded so far
        bytes.append(char(b));
    }
    QString texto;
    // Bytes are joined in pairs, low byte first, and a lone last byte is dropped: "410042" gives
    // just "A". The uchar casts matter because a signed char such as E7 would otherwise be
    // negative and fill the upper bits with ones.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto += QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    return texto;
}
