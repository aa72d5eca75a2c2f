#include "materials/Historico_Material.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace materiais {

namespace {

// A part of a column log's row as the history shows it: each line break one blank, blanks
// around it trimmed, nothing left read as null; the audit log's entries are read the same way
// (ZELTA.ENTRADAS_AUDITORIA), so that a change both logs hold still comes once.
QString Texto(const QString& coluna) {
    return QStringLiteral(
               "NULLIF(TRIM(REPLACE(REPLACE(REPLACE(%1, CHR(13) || CHR(10), ' '), CHR(13), ' '), "
               "CHR(10), ' ')), '')")
        .arg(coluna);
}

}  // namespace

void ConfiguraQ_Historico(plat::Query& q) {
    // Each change is in both logs: the union keeps it once, the key column being the
    // material in every source, and the texts of both read alike.
    const QString dias = QStringLiteral(" BETWEEN :DATA_INICIAL AND :DATA_FINAL");
    const QString colunasLog =
        QStringLiteral("         ") + Texto(QStringLiteral("PL.NOME_CAMPO")) +
        QStringLiteral(" NOME_CAMPO, ") + Texto(QStringLiteral("PL.VALOR_ANTERIOR")) +
        QStringLiteral(" VALOR_ANTERIOR,");
    const QString valorAtual = QStringLiteral("         ") +
                               Texto(QStringLiteral("PL.VALOR_ATUAL")) +
                               QStringLiteral(" VALOR_ATUAL");
    q.setSql({
        QStringLiteral("SELECT /*PRG# 1733*/ X.* FROM ("),
        QStringLiteral("  SELECT PL.DATA_ALTERACAO, PL.USUARIO, 'MATERIAL' NOME_TABELA, "
                       "PL.CHAVE_TABELA,"),
        colunasLog,
        valorAtual,
        QStringLiteral("    FROM ZELTA.PARAMETRO_LOG PL"),
        QStringLiteral("   WHERE PL.NOME_TABELA = 'ZELTA_MAT.MATERIAL'"),
        QStringLiteral("     AND PL.CHAVE_TABELA = :MATERIAL"),
        QStringLiteral("     AND TRUNC(PL.DATA_ALTERACAO)") + dias,
        QStringLiteral("  UNION"),
        QStringLiteral("  SELECT PL.DATA_ALTERACAO, PL.USUARIO, 'PRODUTO' NOME_TABELA, "
                       "TO_CHAR(P.CODIGO_MATERIAL) CHAVE_TABELA,"),
        colunasLog,
        valorAtual,
        QStringLiteral("    FROM ZELTA.PARAMETRO_LOG PL, ZELTA_VEN.PRODUTO P"),
        QStringLiteral("   WHERE PL.NOME_TABELA = 'ZELTA_VEN.PRODUTO'"),
        QStringLiteral("     AND PL.CHAVE_TABELA = TO_CHAR(P.SEQUENCIAL_PRODUTO)"),
        // The column compared as it is (the code arrives as text and is read as a number),
        // so that the material's product rows come by their index, not by a full read.
        QStringLiteral("     AND P.CODIGO_MATERIAL = :MATERIAL"),
        QStringLiteral("     AND TRUNC(PL.DATA_ALTERACAO)") + dias,
        QStringLiteral("  UNION"),
        QStringLiteral("  SELECT L.DATA DATA_ALTERACAO, L.USUARIO, DECODE(L.DONO, 'ZELTA_MAT', "
                       "'MATERIAL', 'PRODUTO') NOME_TABELA,"),
        QStringLiteral("         L.CHAVE CHAVE_TABELA, E.NOME_CAMPO, E.VALOR_ANTERIOR, "
                       "E.VALOR_ATUAL"),
        QStringLiteral("    FROM \"DALVESSA$AUD\".LOG_AUDITORIA L,"),
        QStringLiteral("         TABLE(ZELTA.ENTRADAS_AUDITORIA(L.VALORES1)) E"),
        QStringLiteral("   WHERE ((L.DONO = 'ZELTA_MAT' AND L.TABELA = 'MATERIAL') OR"),
        QStringLiteral("          (L.DONO = 'ZELTA_VEN' AND L.TABELA = 'PRODUTO'))"),
        QStringLiteral("     AND L.CHAVE = :MATERIAL"),
        QStringLiteral("     AND TRUNC(L.DATA)") + dias,
        QStringLiteral(") X"),
        QStringLiteral(" WHERE X.CHAVE_TABELA = :MATERIAL"),
        QStringLiteral("   AND (:TABELA = '<<TODAS>>' OR X.NOME_TABELA = :TABELA)"),
        QStringLiteral("   AND X.NOME_CAMPO NOT IN ('USUARIO_ALTERACAO', 'DATA_ALTERACAO')"),
        QStringLiteral(" ORDER BY X.DATA_ALTERACAO DESC, X.NOME_TABELA, X.NOME_CAMPO"),
    });
}

bool PesquisaHistorico(plat::Query& q, const QVariant& material, const QString& tabela,
                       const QDate& inicio, const QDate& fim) {
    if (!inicio.isValid() || !fim.isValid()) {
        plat::MessageDlg(
            QCoreApplication::translate("TF_Material_Detalhe", "Informe uma data inicial e final."),
            plat::MsgDlgType::Information, plat::mbOK);
        return false;
    }
    if (inicio > fim) {
        plat::MessageDlg(
            QCoreApplication::translate("TF_Material_Detalhe",
                                        "A data inicial não pode ser maior que a data final."),
            plat::MsgDlgType::Information, plat::mbOK);
        return false;
    }
    q.close();
    q.paramByName(QStringLiteral("MATERIAL"))
        .setAsString(material.isNull() ? QString() : QString::number(material.toDouble(), 'f', 0));
    q.paramByName(QStringLiteral("TABELA")).setAsString(tabela);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
    q.open();
    return true;
}

}  // namespace materiais
