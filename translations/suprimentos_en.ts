<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>LinhasProduto</name>
    <message>
        <source>É obrigatório informar o Código do Produto!</source>
        <translation>The Product Code is required!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>Technical sheet does not exist!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>The technical sheet must be of type &apos;Finished Product&apos;!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Classificação Fiscal&quot; na aba &quot;Geral&quot;!</source>
        <translation>The &quot;Tax Classification&quot; field on the &quot;General&quot; tab is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O campo Classificação Fiscal deve ser preenchido. Por favor verifique!</source>
        <translation>WARNING: The Tax Classification field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Espécie&quot;!</source>
        <translation>The &quot;Species&quot; field is required!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Grupo ICMS&quot;!</source>
        <translation>The &quot;ICMS Group&quot; field is required!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser maior do que zero!</source>
        <translation>The product&apos;s &quot;Net Weight/Gross Weight&quot; must be greater than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Individual&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Individual Packaging Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Coletiva&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Bulk Packaging Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Trciária Gancheira&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Tertiary Hook Tare Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Terciária Carretilha&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Tertiary Trolley Tare Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Linha do Produto!</source>
        <translation>The Product Line is required!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Código de Barras do Produto!</source>
        <translation>The Product Barcode is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode ser duplicado! Por favor Verifique </source>
        <translation>WARNING: The Barcode given is already registered and cannot be duplicated! Please check </translation>
    </message>
    <message>
        <source>Variação Mínima deve ser maior ou igual a zero!</source>
        <translation>Minimum Variation must be greater than or equal to zero!</translation>
    </message>
    <message>
        <source>Variação Máxima deve ser maior ou igual a zero!</source>
        <translation>Maximum Variation must be greater than or equal to zero!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Forma de Movimentação do Produto!</source>
        <translation>The Product Movement Method must be given!</translation>
    </message>
    <message>
        <source>Não foi possível alterar a Forma de Movimentação pois existem etiquetas ativas no estoque(Almoxarifado </source>
        <translation>The Movement Form could not be changed because there are active labels in stock (Warehouse </translation>
    </message>
    <message>
        <source>). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>). Take an inventory so that the labels are cancelled, then make the change!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição, Produto: </source>
        <translation>WARNING: The Weight Percentage for the Composition must be given, Product: </translation>
    </message>
    <message>
        <source>ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique a aba &quot;Geral/Expedição&quot;! </source>
        <translation>WARNING: The Gross Weight cannot be Less than the Net Weight, check the &quot;General/Shipping&quot; tab! </translation>
    </message>
    <message>
        <source>Informe a Câmara!</source>
        <translation>Give the Cold Room!</translation>
    </message>
    <message>
        <source>Endereço Almoxarifado não localizado para a Câmara informada!</source>
        <translation>Warehouse Address not found for the Cold Room given!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Mínimo. Por favor, verifique!</source>
        <translation>Warning! The Validate Weight Range option is checked, but no Minimum Weight was given. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Máximo. Por favor, verifique!</source>
        <translation>Warning! The Validate Weight Range option is checked, but no Maximum Weight was given. Please check!</translation>
    </message>
    <message>
        <source>Só é permitido realizar Processo de Atualização Etiqueta nos Produtos com Movimentação Automática com Código de Barra!</source>
        <translation>The Label Update Process is only allowed for Products with Automatic Movement by Barcode!</translation>
    </message>
    <message>
        <source>Só é permitido marcar &quot;Utiliza etiqueta de peso (prefixo &quot;2&quot;) para separar ou expedir&quot;, caso o produto não permita &quot;Peso Padrão&quot; e for &quot;Etiqueta por Lote&quot;!</source>
        <translation>&quot;Uses weight label (prefix &quot;2&quot;) for picking or shipping&quot; may only be checked if the product does not allow &quot;Standard Weight&quot; and is &quot;Label per Batch&quot;!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos um Idioma para o Produto!</source>
        <translation>At least one Language must be entered for the Product!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos registro GTIN</source>
        <translation>At least one GTIN record must be entered</translation>
    </message>
    <message>
        <source>É obrigatório informar o Tipo de Conservação do Produto!</source>
        <translation>The Product&apos;s Storage Type must be entered!</translation>
    </message>
    <message>
        <source>O campo Dias Validade deve ser maior que 0 (zero)!</source>
        <translation>The Shelf Life Days field must be greater than 0 (zero)!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Apuração do Estoque deste produto está configurada por Peças da Etiqueta e não foi informado o campo &quot;Qde Peças Embalagem&quot;.<byte value="xd"/>Informe este campo na aba &quot;Geral&quot;</source>
        <translation>Operation not allowed! This product&apos;s Stock Count is set to Label Pieces and the field &quot;Pieces per Package&quot; was not entered.<byte value="xd"/>Enter this field on the &quot;General&quot; tab</translation>
    </message>
</context>
<context>
    <name>ExportaLista</name>
    <message>
        <source>Não foi possível gravar o arquivo: %1</source>
        <translation>The file could not be written: %1</translation>
    </message>
    <message>
        <source>Exportar os registros gravados</source>
        <translation>Export the saved records</translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já existe. Deseja substituí-lo?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Exportando os registros gravados...</source>
        <translation>Exporting the saved records...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>TF_Almoxarifado</name>
    <message>
        <source>Almoxarifados</source>
        <translation>Warehouses</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>A conta contábil não está ativa !</source>
        <translation>The accounting account is not active!</translation>
    </message>
    <message>
        <source>A conta contábil não é do último nível !</source>
        <translation>The accounting account is not of the last level!</translation>
    </message>
    <message>
        <source>Atenção! Entidade relacionada já vinculado ao Almoxarifado ( </source>
        <translation>Warning! Related entity already linked to Warehouse ( </translation>
    </message>
    <message>
        <source>Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This Entity is inactive in the System. Check the Entity Registry! </translation>
    </message>
    <message>
        <source>Empresa não cadastrada ou sem permissão para o usuário!</source>
        <translation>Company not registered or not permitted for the user!</translation>
    </message>
</context>
<context>
    <name>TF_Almoxarifado_Detalhe</name>
    <message>
        <source>Detalhes do Almoxarifado</source>
        <translation>Warehouse Details</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Accounting Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Almoxarifado Central</source>
        <translation>Central Warehouse</translation>
    </message>
    <message>
        <source>Valoriza Estoque</source>
        <translation>Values Stock</translation>
    </message>
    <message>
        <source>Almoxarifado para Devolução /Controle Qualidade</source>
        <translation>Returns /Quality Control Warehouse</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Tipo Estoque</source>
        <translation>Stock Type</translation>
    </message>
    <message>
        <source>Estoque Próprio</source>
        <translation>Own Stock</translation>
    </message>
    <message>
        <source>Estoque Próprio em Posse de Terceiro</source>
        <translation>Own Stock Held by a Third Party</translation>
    </message>
    <message>
        <source>Estoque de Terceiro</source>
        <translation>Third-Party Stock</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Endereços</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Código End.</source>
        <translation>Address Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold Room</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Destino Abate</source>
        <translation>Slaughter Destination</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>É necessário informar o Endereço para o Almoxarifado de Terceiro!</source>
        <translation>An Address must be given for a Third-Party Warehouse!</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Unblock</translation>
    </message>
</context>
<context>
    <name>TF_Almoxarifado_Detalhe_Enderecamento</name>
    <message>
        <source>Detalhes Endereço Almoxarifado</source>
        <translation>Warehouse Address Details</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold Room</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Modo Armazenagem</source>
        <translation>Storage Mode</translation>
    </message>
    <message>
        <source>Caixas / Peças</source>
        <translation>Boxes / Pieces</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Único</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Coletivo</source>
        <translation>Collective</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Mercado Destino</source>
        <translation>Destination Market</translation>
    </message>
    <message>
        <source>Permite Misturar Produtos</source>
        <translation>Allows Mixing Products</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio/Desbloqueio</source>
        <translation>Block/Unblock History</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Atenção! Já existe um endereço ativo cadastrado com o código </source>
        <translation>Warning! An active address already exists with the code </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o Código Endereço!</source>
        <translation>Warning! The Address Code must be given!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido ativar um endereção com o almoxarifado inativo!</source>
        <translation>Warning! An address cannot be activated while its warehouse is inactive!</translation>
    </message>
    <message>
        <source>Câmara não cadastrada!</source>
        <translation>Cold room not registered!</translation>
    </message>
    <message>
        <source>Câmara inativa!</source>
        <translation>Cold room inactive!</translation>
    </message>
    <message>
        <source>Destino não cadastrado ou inativo!</source>
        <translation>Destination not registered or inactive!</translation>
    </message>
</context>
<context>
    <name>TF_CamaraDetalheBloqueioDesbloqueio</name>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Informe o Motivo do Bloqueio</source>
        <translation>Give the Reason for Blocking</translation>
    </message>
    <message>
        <source>Informe o Motivo do Desbloqueio</source>
        <translation>Give the Reason for Unblocking</translation>
    </message>
    <message>
        <source>Motivo inválido ou não cadastrado.</source>
        <translation>Invalid or unregistered reason.</translation>
    </message>
    <message>
        <source>O Campo Motivo deve ser informado. Por favor verifique.</source>
        <translation>The Reason field must be given. Please check.</translation>
    </message>
    <message>
        <source>O Campo Observação deve ser informado. Por favor verifique.</source>
        <translation>The Remark field must be given. Please check.</translation>
    </message>
</context>
<context>
    <name>TF_Copiar_Materiais</name>
    <message>
        <source>vNomeTela: Parâmetro deve ser informado.</source>
        <translation>vNomeTela: Parameter must be given.</translation>
    </message>
    <message>
        <source>Copiar </source>
        <translation>Copy </translation>
    </message>
    <message>
        <source>Código Origem</source>
        <translation>Source Code</translation>
    </message>
    <message>
        <source>Novo Código</source>
        <translation>New Code</translation>
    </message>
    <message>
        <source>Serviço não cadastrado.</source>
        <translation>Service not registered.</translation>
    </message>
    <message>
        <source>Produto não cadastrado.</source>
        <translation>Product not registered.</translation>
    </message>
    <message>
        <source>Material não cadastrado.</source>
        <translation>Material not registered.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! <byte value="xd"/>Novo Produto cadastrado.</source>
        <translation>Operation completed successfully! <byte value="xd"/>New Product registered.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! <byte value="xd"/>Novo Serviço cadastrado.</source>
        <translation>Operation completed successfully! <byte value="xd"/>New Service registered.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! <byte value="xd"/>Novo Material cadastrado.</source>
        <translation>Operation completed successfully! <byte value="xd"/>New Material registered.</translation>
    </message>
    <message>
        <source>Operação não realizada!<byte value="xd"/>Cadastro de origem deve ser informado.</source>
        <translation>Operation not performed!<byte value="xd"/>The source record must be given.</translation>
    </message>
    <message>
        <source>Informe um código de material maior que zero!</source>
        <translation>Enter a material code greater than zero!</translation>
    </message>
    <message>
        <source>Código digitado já existe.</source>
        <translation>The code typed already exists.</translation>
    </message>
    <message>
        <source>O código de origem informado não é %1 válido.</source>
        <translation>The source code given is not a valid %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Layout (%1) parametrizado nos Parâmetros Materiais, encontra-se &quot;Inativo&quot;, alterar o Layout no cadastro de Parâmetros! </source>
        <translation>ATTENTION: The Layout (%1) set in the Material Parameters is &quot;Inactive&quot;, change the Layout in the Parameters registry! </translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks <byte value="xd"/></source>
        <translation>Error communicating with the WebHooks <byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao Copiar </source>
        <translation>Problems copying </translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Material_Enderecamento</name>
    <message>
        <source>Almoxarifado</source>
        <translation>Storeroom</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Addressing</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Minimum Stock</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Maximum Stock</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Detalhes Endereçamento</source>
        <translation>Addressing Details</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source>
        <translation>Storeroom not registered or not active in the System!</translation>
    </message>
    <message>
        <source>Endereçamento não cadastrado no Sistema!</source>
        <translation>Addressing not registered in the System!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Endereçamento </source>
        <translation>WARNING: Addressing </translation>
    </message>
    <message>
        <source>, não está ativo no Sistema. Por favor verifique!</source>
        <translation>, is not active in the System. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !</source>
        <translation>WARNING: Storeroom does not exist or the company does not have permission!</translation>
    </message>
</context>
<context>
    <name>TF_Embalagem</name>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>TF_Embalagem_Detalhe</name>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Utiliza Embalagem Plástica</source>
        <translation>Uses Plastic Packaging</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pequeno</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifies the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the verification report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>Ex&amp;port</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_Familia</name>
    <message>
        <source>Famílias</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TF_Familia_Detalhe</name>
    <message>
        <source>Detalhes Família</source>
        <translation>Family Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Imprimir Registro Inventário</source>
        <translation>Print Inventory Record</translation>
    </message>
    <message>
        <source>Informa Lote Validade na Compra</source>
        <translation>Enter Batch and Expiry on Purchase</translation>
    </message>
    <message>
        <source>Informações Iniciais</source>
        <translation>Initial Information</translation>
    </message>
    <message>
        <source>Dados Básicos</source>
        <translation>Basic Data</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Tipo EFD</source>
        <translation>EFD Type</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <source>Forma Compra</source>
        <translation>Purchase Form</translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Direct Purchase</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <source>Dados Básicos para Produto</source>
        <translation>Basic Product Data</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Espécie Volume</source>
        <translation>Package Type</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criterion</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Not Equal</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or Equal</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or Equal</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Opening Parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Closing Parenthesis</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Valor inválido para o campo %1: informe um número.</source>
        <translation>Invalid value for the field %1: enter a number.</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Start Value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>End Value</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Check that the SELECTION CRITERION has no errors.</translation>
    </message>
    <message>
        <source>Classificação não permitida: %1</source>
        <translation>Sorting not allowed: %1</translation>
    </message>
    <message>
        <source>Aspas não fechadas no critério.</source>
        <translation>Unclosed quotes in the criterion.</translation>
    </message>
    <message>
        <source>Nome de campo vazio no critério.</source>
        <translation>Empty field name in the criterion.</translation>
    </message>
    <message>
        <source>Caractere não permitido no critério: %1</source>
        <translation>Character not allowed in the criterion: %1</translation>
    </message>
    <message>
        <source>Critério incompleto.</source>
        <translation>Incomplete criterion.</translation>
    </message>
    <message>
        <source>Elemento não permitido no critério: %1</source>
        <translation>Element not allowed in the criterion: %1</translation>
    </message>
    <message>
        <source>Critério com parênteses demais.</source>
        <translation>Criterion with too many parentheses.</translation>
    </message>
    <message>
        <source>Função não permitida no critério: %1</source>
        <translation>Function not allowed in the criterion: %1</translation>
    </message>
    <message>
        <source>Tabela não permitida no critério: %1</source>
        <translation>Table not allowed in the criterion: %1</translation>
    </message>
    <message>
        <source>Campo desconhecido no critério: %1</source>
        <translation>Unknown field in the criterion: %1</translation>
    </message>
</context>
<context>
    <name>TF_Identificacao</name>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Efetuar Compra</source>
        <translation>Make Purchase</translation>
    </message>
    <message>
        <source>Necessita Aprovação Solicitação Compra</source>
        <translation>Requires Purchase Request Approval</translation>
    </message>
</context>
<context>
    <name>TF_Identificacao_Detalhe</name>
    <message>
        <source>Detalhe Identificação</source>
        <translation>Identification Detail</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Efetuar Compra</source>
        <translation>Make Purchase</translation>
    </message>
    <message>
        <source>Necessita Aprovação Solicitação Compra</source>
        <translation>Requires Purchase Request Approval</translation>
    </message>
    <message>
        <source>Gerar Solicitação de compra automática</source>
        <translation>Generate purchase request automatically</translation>
    </message>
</context>
<context>
    <name>TF_JanelaBase</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Linha</name>
    <message>
        <source>Linhas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>É necessário informar um código para a Linha!</source>
        <translation>A code for the Line is required!</translation>
    </message>
    <message>
        <source>Conta Contábil a vista inválida! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid cash Ledger Account! It must be set up in the Chart of Accounts registry! </translation>
    </message>
    <message>
        <source>Empenho a vista inexistente ou não está ativo !</source>
        <translation>Cash commitment does not exist or is not active!</translation>
    </message>
    <message>
        <source>Conta Contábil a prazo inválida! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid term Ledger Account! It must be set up in the Chart of Accounts registry! </translation>
    </message>
    <message>
        <source>Empenho a prazo inexistente ou não está ativo !</source>
        <translation>Term commitment does not exist or is not active!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Ledger Account! It must be set up in the Chart of Accounts registry! </translation>
    </message>
    <message>
        <source>Descrição não informada! Por favor informe a Descrição</source>
        <translation>Description not given! Please enter the Description</translation>
    </message>
    <message>
        <source>Sigla não informada! Por favor informe a Sigla</source>
        <translation>Abbreviation not given! Please enter the Abbreviation</translation>
    </message>
    <message>
        <source>Origem não informada! Por favor selecione a informação</source>
        <translation>Origin not given! Please select it</translation>
    </message>
</context>
<context>
    <name>TF_Linha_Detalhe</name>
    <message>
        <source>Detalhes Linha</source>
        <translation>Line Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Permite Desconto na Venda</source>
        <translation>Allows Sales Discount</translation>
    </message>
    <message>
        <source>Ordem para Expedição</source>
        <translation>Shipping Order</translation>
    </message>
    <message>
        <source>Desconto de Troca</source>
        <translation>Exchange Discount</translation>
    </message>
    <message>
        <source>Produto Terceiro</source>
        <translation>Third-Party Product</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Hanging Rail</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Produto Exportação</source>
        <translation>Export Product</translation>
    </message>
    <message>
        <source>Agentes de Vendas</source>
        <translation>Sales Agents</translation>
    </message>
    <message>
        <source>Cidades</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Quotas</translation>
    </message>
    <message>
        <source>Orçamento</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Logística</source>
        <translation>Logistics</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Razão  Social</source>
        <translation>Company  Name</translation>
    </message>
    <message>
        <source>Tipo </source>
        <translation>Type </translation>
    </message>
    <message>
        <source>Desconto %</source>
        <translation>Discount %</translation>
    </message>
    <message>
        <source>Acréscimo %</source>
        <translation>Surcharge %</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Todas Cidades</source>
        <translation>All Cities</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dds</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Todos Clientes</source>
        <translation>All Customers</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Add&amp;s</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>Formato Apuração</source>
        <translation>Calculation Form</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financial</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Empenho a Vista</source>
        <translation>Cash Commitment</translation>
    </message>
    <message>
        <source>Empenho a Prazo</source>
        <translation>Term Commitment</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Conta Contábil a Vista</source>
        <translation>Cash Ledger Account</translation>
    </message>
    <message>
        <source>Conta Contábil a Prazo</source>
        <translation>Term Ledger Account</translation>
    </message>
    <message>
        <source>Verifica Produção Durante a Expedição</source>
        <translation>Check Production During Shipping</translation>
    </message>
    <message>
        <source>Verifica Palletização Durante a Expedição</source>
        <translation>Check Palletizing During Shipping</translation>
    </message>
    <message>
        <source>Método de Armazenagem e Distribuição</source>
        <translation>Storage and Distribution Method</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>FIFO - First-In, First-Out ou Primeiro que Entra é o Primeiro que Sai (PEPS)</source>
        <translation>FIFO - First-In, First-Out</translation>
    </message>
    <message>
        <source>FEFO - First-Expire, First-Out ou Primeiro que Vence é o Primeiro que Sai</source>
        <translation>FEFO - First-Expire, First-Out</translation>
    </message>
    <message>
        <source>Quantidade dias Alerta</source>
        <translation>Alert Days</translation>
    </message>
    <message>
        <source>Quantidade dias Bloqueio</source>
        <translation>Blocking Days</translation>
    </message>
    <message>
        <source>Caixaria</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Local Embarque</source>
        <translation>Shipping Place</translation>
    </message>
</context>
<context>
    <name>TF_Linha_Detalhe_Representante</name>
    <message>
        <source>Detalhe Linha Agente de Vendas</source>
        <translation>Line Sales Agent Detail</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Desconto %</source>
        <translation>Discount %</translation>
    </message>
    <message>
        <source>Acréscimo %</source>
        <translation>Surcharge %</translation>
    </message>
    <message>
        <source>Representante não cadastrado!</source>
        <translation>Sales agent not registered!</translation>
    </message>
    <message>
        <source>Representante Bloqueado!</source>
        <translation>Sales agent blocked!</translation>
    </message>
</context>
<context>
    <name>TF_Marca</name>
    <message>
        <source>Marcas</source>
        <translation>Brands</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_Marca_Detalhe</name>
    <message>
        <source>Detalhes Marca</source>
        <translation>Brand Details</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_Material</name>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is very different from the local computer&apos;s.</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copiar Materiais</source>
        <translation>Copy Materials</translation>
    </message>
    <message>
        <source>Bloquear /Desbloquear Materiais</source>
        <translation>Block /Unblock Materials</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>Un&amp;block</translation>
    </message>
    <message>
        <source>Alterar Foco</source>
        <translation>Change Focus</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operator</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntent</translation>
    </message>
    <message>
        <source>É necessário configurar o sistema para ativar a utilização deste cadastro! Desative o parâmetro &quot;Ativa Cadastro Produto/Suprimento&quot; nas Configurações do Sistema!&quot; </source>
        <translation>The system must be configured to enable this registry! Turn off the parameter &quot;Ativa Cadastro Produto/Suprimento&quot; in the System Settings!&quot; </translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Storeroom</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Change Date</translation>
    </message>
    <message>
        <source>Usuário Alteração</source>
        <translation>Changed By</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Código Familia</source>
        <translation>Family Code</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Group Code</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Classificacao Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>Código Barra Produto</source>
        <translation>Product Bar Code</translation>
    </message>
    <message>
        <source>Classificação Fiscal Produto</source>
        <translation>Product Tax Classification</translation>
    </message>
    <message>
        <source>Código Serviço</source>
        <translation>Service Code</translation>
    </message>
    <message>
        <source>Está ativo o Workflow para aprovação de desbloqueio. Esse processo deverá ser efetivado no Workflow.</source>
        <translation>The Workflow for unblocking approval is active. This process must be completed in the Workflow.</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe</name>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Compra</source>
        <translation>Purchasing</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>EFD</source>
        <translation>EFD</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Histórico Alteração</source>
        <translation>Change History</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio </source>
        <translation>Block History </translation>
    </message>
    <message>
        <source>Detalhes Suprimento</source>
        <translation>Supply Details</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Registry</translation>
    </message>
    <message>
        <source>Cadastro de Famílias</source>
        <translation>Family Registry</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Cadastro de Grupos</source>
        <translation>Group Registry</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Remarks</translation>
    </message>
    <message>
        <source>Cadastro de Identificações</source>
        <translation>Identification Registry</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Cadastro de Unidades de Medida</source>
        <translation>Units of Measure Registry</translation>
    </message>
    <message>
        <source>Unidade Principal</source>
        <translation>Main Unit</translation>
    </message>
    <message>
        <source>Cadastro de Marcas</source>
        <translation>Brand Registry</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>NCM Code</translation>
    </message>
    <message>
        <source>Tipo Etiqueta</source>
        <translation>Label Type</translation>
    </message>
    <message>
        <source>Utiliza Controle de Lote de Validade</source>
        <translation>Uses Batch Expiry Control</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Shows IPI in the Tax Calculation Base</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <source>GTIN-8</source>
        <translation>GTIN-8</translation>
    </message>
    <message>
        <source>GTIN-12</source>
        <translation>GTIN-12</translation>
    </message>
    <message>
        <source>GTIN-13</source>
        <translation>GTIN-13</translation>
    </message>
    <message>
        <source>GTIN-14</source>
        <translation>GTIN-14</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Un&amp;idades Equivalentes</source>
        <translation>Equ&amp;ivalent Units</translation>
    </message>
    <message>
        <source>Durabilidade EPI</source>
        <translation>PPE Durability</translation>
    </message>
    <message>
        <source>Validação Durabilidade</source>
        <translation>Durability Validation</translation>
    </message>
    <message>
        <source>Tipo de Devolução</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Cadastro de Almoxarifados</source>
        <translation>Warehouse Registry</translation>
    </message>
    <message>
        <source>Almoxarifado Padrão</source>
        <translation>Default Warehouse</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Cadastro de Grupos ICMS</source>
        <translation>ICMS Group Registry</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Última Entrada</source>
        <translation>Last Receipt</translation>
    </message>
    <message>
        <source>Ultima Saída</source>
        <translation>Last Issue</translation>
    </message>
    <message>
        <source>Estoque Atual </source>
        <translation>Current Stock </translation>
    </message>
    <message>
        <source>Valor inicial a ser considerado quando ainda não se tem movimentação de compra registrada no sistema</source>
        <translation>Initial value to be used while no purchase movement has been recorded in the system</translation>
    </message>
    <message>
        <source>Valor Última Compra</source>
        <translation>Last Purchase Value</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Separação</source>
        <translation>Picking Group Registry</translation>
    </message>
    <message>
        <source>Grupo de Separação</source>
        <translation>Picking Group</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Average Cost</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Estoque por Almoxarifado</source>
        <translation>Stock by Warehouse</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Addressing</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Minimum Stock</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Maximum Stock</translation>
    </message>
    <message>
        <source>Almoxarifados</source>
        <translation>Warehouses</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <source>Forma Compra </source>
        <translation>Purchase Method </translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Direct Purchase</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Lote Econômico</source>
        <translation>Economic Order Quantity</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Unit Conversion</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Purchase Unit</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Cod. Fabricante</source>
        <translation>Manufacturer Code</translation>
    </message>
    <message>
        <source>Descrição Material Fornecedor</source>
        <translation>Supplier&apos;s Material Description</translation>
    </message>
    <message>
        <source>UND.</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Habilita para o Faturamento</source>
        <translation>Enable for Billing</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cadastro de Linhas</source>
        <translation>Line Registry</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Gerar Produto</source>
        <translation>Generate Product</translation>
    </message>
    <message>
        <source>Faturamento de Serviços</source>
        <translation>Service Billing</translation>
    </message>
    <message>
        <source>Tipo Serviço</source>
        <translation>Service Type</translation>
    </message>
    <message>
        <source>Apontamento</source>
        <translation>Metering</translation>
    </message>
    <message>
        <source>Código Atividade</source>
        <translation>Activity Code</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Código EX</source>
        <translation>EX Code</translation>
    </message>
    <message>
        <source>Código do Serviço</source>
        <translation>Service Code</translation>
    </message>
    <message>
        <source>Alíquota ICMS</source>
        <translation>ICMS Rate</translation>
    </message>
    <message>
        <source>Código ANP</source>
        <translation>ANP Code</translation>
    </message>
    <message>
        <source>Percentual de Gás Natural p/ GLP</source>
        <translation>Natural Gas Percentage for LPG</translation>
    </message>
    <message>
        <source>Número RECOPI</source>
        <translation>RECOPI Number</translation>
    </message>
    <message>
        <source>Papel Imune</source>
        <translation>Tax-Immune Paper</translation>
    </message>
    <message>
        <source>Descrição ANP</source>
        <translation>ANP Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Tam.</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um material cadastrado com este código!</source>
        <translation>WARNING: A material is already registered with this code!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O grupo informado não está ativo !</source>
        <translation>WARNING: The group given is not active!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source>
        <translation>Warehouse not registered or not active in the System!</translation>
    </message>
    <message>
        <source>Grupo de Separação não cadastrado no sistema!</source>
        <translation>Picking Group not registered in the system!</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Código Atividade não cadastrado!</source>
        <translation>Activity Code not registered!</translation>
    </message>
    <message>
        <source>Atualizar Produto</source>
        <translation>Update Product</translation>
    </message>
    <message>
        <source>Atenção! O Fator de Conversão tem que ser maior que zero</source>
        <translation>Warning! The Conversion Factor must be greater than zero</translation>
    </message>
    <message>
        <source>Produto gerado! </source>
        <translation>Product generated! </translation>
    </message>
    <message>
        <source>Produto atualizado! </source>
        <translation>Product updated! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !</source>
        <translation>WARNING: Return Type does not exist or the company does not have permission!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Almoxarifado Padrão!</source>
        <translation>The Default Warehouse is required!</translation>
    </message>
    <message>
        <source>O código de produto ANP deve ter 9 posições! Por favor, verifique!</source>
        <translation>The ANP product code must have 9 digits! Please check!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser preenchido e maior que zero!</source>
        <translation>The product&apos;s &quot;Net Weight/Gross Weight&quot; must be filled in and greater than zero!</translation>
    </message>
    <message>
        <source>É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!</source>
        <translation>The Type field on the EFD Tab must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal na Aba Geral. Por favor, verifique!</source>
        <translation>NCM Code field not filled in! The Tax Classification must be given on the General Tab. Please check!</translation>
    </message>
    <message>
        <source>Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do Campo NCM é obrigatório! Por favor, informe a Classificação Fiscal na Aba Geral!</source>
        <translation>For Materials of an EFD Type other than  07, 08, 09, 10 and 99, the NCM Field is required! Please give the Tax Classification on the General Tab!</translation>
    </message>
    <message>
        <source>Atenção! Esta Família, permite Estoque Negativo, Cuidado!!!</source>
        <translation>Warning! This Family allows Negative Stock, be careful!!!</translation>
    </message>
    <message>
        <source>O NCM </source>
        <translation>The NCM </translation>
    </message>
    <message>
        <source> informado para o Serviço &lt;</source>
        <translation> given for the Service &lt;</translation>
    </message>
    <message>
        <source> informado para o Material &lt;</source>
        <translation> given for the Material &lt;</translation>
    </message>
    <message>
        <source>&gt; com o término &lt;</source>
        <translation>&gt; with end date &lt;</translation>
    </message>
    <message>
        <source>&gt; está fora da vigência, por favor, verifique!</source>
        <translation>&gt; is no longer in force, please check!</translation>
    </message>
    <message>
        <source>O campo &quot;TIPO&quot; da aba EFD precisa ser informado, verifique !</source>
        <translation>The &quot;TYPE&quot; field on the EFD tab must be filled in, please check!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>É necessário ter uma unidade conversão marcada como default !</source>
        <translation>A conversion unit must be marked as default!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar as cotas para o produto principal !</source>
        <translation>WARNING: The quotas for the main product must be configured!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário definir um produto com a unidade de venda igual a unidade principal!</source>
        <translation>WARNING! A product whose sales unit equals the main unit must be defined!</translation>
    </message>
    <message>
        <source>Não foi gravado nenhum produto. O Material será excluído! Deseja continuar?</source>
        <translation>No product has been saved. The Material will be deleted! Do you want to continue?</translation>
    </message>
    <message>
        <source>Selecciona&amp;r Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Cota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Quotas</translation>
    </message>
    <message>
        <source>Tabela Preços</source>
        <translation>Price Table</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s)?</source>
        <translation>Do you want to delete the record(s)?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !</source>
        <translation>WARNING: The supplier(s) must be selected!</translation>
    </message>
    <message>
        <source>Este item não pode ser excluido! </source>
        <translation>This item cannot be deleted! </translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Informe uma data inicial e final.</source>
        <translation>Enter a start and an end date.</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>The start date cannot be later than the end date.</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Conversao_Unidade</name>
    <message>
        <source>Unidade Compra</source>
        <translation>Purchase Unit</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Detalhes Conversão Unidade Medida</source>
        <translation>Unit of Measure Conversion Details</translation>
    </message>
    <message>
        <source>Já existe uma outra unidade conversão marcada como default !</source>
        <translation>Another conversion unit is already marked as default!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Fornecimento</name>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Descrição Material </source>
        <translation>Material Description </translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Código do Fabricante</source>
        <translation>Manufacturer Code</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>SubCategoría</source>
        <translation>Subcategory</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>SubGrupo</source>
        <translation>Subgroup</translation>
    </message>
    <message>
        <source>Detalhes Fornecimento</source>
        <translation>Supply Details</translation>
    </message>
    <message>
        <source>Atenção! Este material já está cadastrado para este fornecedor! Por favor, verifique!</source>
        <translation>Warning! This material is already registered for this supplier! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Observacao</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Material Detalhe Observação</source>
        <translation>Material Remark Details</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Tabela_Preco</name>
    <message>
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Detalhes Tabela Preço</source>
        <translation>Price Table Details</translation>
    </message>
    <message>
        <source> Escolha em que opção o produto será incluído na tabela de preço </source>
        <translation> Choose how the product will be included in the price table </translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Específica</source>
        <translation>Specific</translation>
    </message>
    <message>
        <source>Permite Desconto</source>
        <translation>Allows Discount</translation>
    </message>
    <message>
        <source>Venda Liberada</source>
        <translation>Sale Released</translation>
    </message>
    <message>
        <source>Permite Alterar Preço Venda</source>
        <translation>Allows Changing Sale Price</translation>
    </message>
    <message>
        <source>Sob Consulta</source>
        <translation>On Request</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source> - não é um produto principal.!</source>
        <translation> - is not a main product!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Unidade_Equivalente</name>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Unidade Menor</source>
        <translation>Smaller Unit</translation>
    </message>
    <message>
        <source>Unidade Maior</source>
        <translation>Larger Unit</translation>
    </message>
    <message>
        <source>Proporção</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Detalhes Unidade Equivalente</source>
        <translation>Equivalent Unit Details</translation>
    </message>
</context>
<context>
    <name>TF_Material_Receituario_Detalhe</name>
    <message>
        <source>Cultura</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Praga</source>
        <translation>Pest</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Dosagem</source>
        <translation>Dosage</translation>
    </message>
    <message>
        <source>Formulação</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Concentração</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Modalidade Aplicação</source>
        <translation>Application Method</translation>
    </message>
    <message>
        <source>Intervalo Segurança</source>
        <translation>Safety Interval</translation>
    </message>
    <message>
        <source>Época Aplicação</source>
        <translation>Application Time</translation>
    </message>
    <message>
        <source>Manejo</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Recomendações</source>
        <translation>Recommendations</translation>
    </message>
    <message>
        <source>Número Aplicações</source>
        <translation>Number of Applications</translation>
    </message>
    <message>
        <source>Detalhes do Receituário</source>
        <translation>Prescription Details</translation>
    </message>
    <message>
        <source> Recomendações Técnicas</source>
        <translation> Technical Recommendations</translation>
    </message>
</context>
<context>
    <name>TF_Motivo_Bloqueio</name>
    <message>
        <source>Informe o motivo...</source>
        <translation>Enter the reason...</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Atenção! Motivo não localizado. Por favor verifique!</source>
        <translation>Attention! Reason not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o motivo. Por favor verifique!</source>
        <translation>Attention! The reason is required. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Base</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>ZELTA - Sistemas Corporativos</source>
        <translation>ZELTA - Sistemas Corporativos</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source> ZELTA - Sistemas Corporativos</source>
        <translation> ZELTA - Sistemas Corporativos</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Conservacao</name>
    <message>
        <source>Tipo Conservação</source>
        <translation>Storage Type</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Conservacao_Detalhe</name>
    <message>
        <source>Tipo Conservação Detalhe</source>
        <translation>Storage Type Detail</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida</name>
    <message>
        <source>Unidade de Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida_Detalhe</name>
    <message>
        <source>Detalhe de Unidade de Medida</source>
        <translation>Unit of Measure Detail</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Inteiro</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Unidade Medida CTe</source>
        <translation>CTe Unit of Measure</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
</context>
<context>
    <name>TRelatorioInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Zelta - Sistemas Corporativos - RB</source>
        <translation>Zelta - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Nenhuma impressora disponível.</source>
        <translation>No printer available.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
    </message>
</context>
<context>
    <name>WritePermission</name>
    <message>
        <source>Operação não permitida! O usuário não tem permissão para incluir registros neste programa.</source>
        <translation>Operation not allowed! The user is not allowed to add records in this program.</translation>
    </message>
    <message>
        <source>Operação não permitida! O usuário não tem permissão para excluir registros neste programa.</source>
        <translation>Operation not allowed! The user is not allowed to delete records in this program.</translation>
    </message>
    <message>
        <source>Operação não permitida! O usuário não tem permissão para alterar registros neste programa.</source>
        <translation>Operation not allowed! The user is not allowed to change records in this program.</translation>
    </message>
</context>
<context>
    <name>plat::Dialogs</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>plat::Grid</name>
    <message>
        <source>&quot;%1&quot; não é um valor válido para o campo &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; is not a valid value for the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Contando as linhas...</source>
        <translation>Counting the rows...</translation>
    </message>
</context>
<context>
    <name>plat::Query</name>
    <message>
        <source>O registro foi alterado por outro usuário. Feche e abra novamente para ver as alterações.</source>
        <translation>The record was changed by another user. Close and open it again to see the changes.</translation>
    </message>
</context>
<context>
    <name>plat::ReportPage</name>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
</context>
<context>
    <name>plat::ReportPreview</name>
    <message>
        <source>Pré-visualização</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Imprimir...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Salvar...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>plat::ReportViewer</name>
    <message>
        <source>Gerando página %1</source>
        <translation>Generating page %1</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>No pages</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Imprimindo página %1 de %2</source>
        <translation>Printing page %1 of %2</translation>
    </message>
    <message>
        <source>Gravando página %1 de %2</source>
        <translation>Saving page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Produto</name>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Similares</source>
        <translation>Similar</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Informações Complementares</source>
        <translation>Additional Information</translation>
    </message>
    <message>
        <source>Certificado e Guia de Trânsito</source>
        <translation>Certificate and Transit Guide</translation>
    </message>
    <message>
        <source>Tabela Nutricional </source>
        <translation>Nutrition Table </translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>Receituário</source>
        <translation>Prescriptions</translation>
    </message>
    <message>
        <source>INDEA</source>
        <translation>INDEA</translation>
    </message>
    <message>
        <source>Similares Pallet</source>
        <translation>Pallet Similar</translation>
    </message>
    <message>
        <source>Template Exportação</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Detalhes Produto</source>
        <translation>Product Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Faturamento</source>
        <translation>Billing Description</translation>
    </message>
    <message>
        <source>Descrição Exportação</source>
        <translation>Export Description</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Unidade Venda</source>
        <translation>Sales Unit</translation>
    </message>
    <message>
        <source>Unidade Impressão Nota</source>
        <translation>Invoice Print Unit</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Natureza</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Mercadoria para Revenda</source>
        <translation>Goods for Resale</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>ePDV</source>
        <translation>ePOS</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Qde Peças Embalagem</source>
        <translation>Pieces per Package</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Peso Embalagem</source>
        <translation>Packaging Weight</translation>
    </message>
    <message>
        <source>Por Composição Produto</source>
        <translation>By Product Composition</translation>
    </message>
    <message>
        <source>Emitir Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>NCM Code</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Show IPI in Tax Base</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Grupo ICMS não cadastrado!</source>
        <translation>ICMS Group not registered!</translation>
    </message>
    <message>
        <source>Sustituição Tributária PIS/COFINS </source>
        <translation>PIS/COFINS Tax Substitution </translation>
    </message>
    <message>
        <source>Permite Desconto Diferença ICMS </source>
        <translation>Allows ICMS Difference Discount </translation>
    </message>
    <message>
        <source>Sustituição Tributária Retenção </source>
        <translation>Withholding Tax Substitution </translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Quantidade Secundaria Controle de Estoque</source>
        <translation>Secondary Stock Control Quantity</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source> Embalagem </source>
        <translation> Packaging </translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Collective</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Tara Terciária</source>
        <translation>Tertiary Tare</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Trolley</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Descrição Ministerio</source>
        <translation>Ministry Description</translation>
    </message>
    <message>
        <source>Descrição Certificado</source>
        <translation>Certificate Description</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Freight Type</translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Meat</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Tallow</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>Descrição Etiqueta</source>
        <translation>Label Description</translation>
    </message>
    <message>
        <source>Tipo Conservação</source>
        <translation>Storage Type</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Shelf Life Days</translation>
    </message>
    <message>
        <source>Movimentação Produto</source>
        <translation>Product Movement</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Com Código de Barras</source>
        <translation>With Bar Code</translation>
    </message>
    <message>
        <source>Sem Código de Barras</source>
        <translation>Without Bar Code</translation>
    </message>
    <message>
        <source>Agrupar por Lote</source>
        <translation>Group by Lot</translation>
    </message>
    <message>
        <source>Apuração do Estoque</source>
        <translation>Stock Count</translation>
    </message>
    <message>
        <source>Por Etiqueta</source>
        <translation>By Label</translation>
    </message>
    <message>
        <source>Por Peças da Etiqueta</source>
        <translation>By Label Pieces</translation>
    </message>
    <message>
        <source>Grupo Rendimento</source>
        <translation>Yield Family</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>Attention! Yield Family inactive in the system!</translation>
    </message>
    <message>
        <source>Rendimento Composto</source>
        <translation>Compound Yield</translation>
    </message>
    <message>
        <source>Pertence a Várias Famílias de Rendimento</source>
        <translation>Belongs to Several Yield Families</translation>
    </message>
    <message>
        <source>Realiza Processo de Atualização de Etiqueta Recepcionada</source>
        <translation>Updates Received Labels</translation>
    </message>
    <message>
        <source>Nº Registro INDEA</source>
        <translation>INDEA Registration No.</translation>
    </message>
    <message>
        <source>Embalagem não cadastrada!</source>
        <translation>Packaging not registered!</translation>
    </message>
    <message>
        <source>Tipo Embalagem</source>
        <translation>Packaging Type</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Ministry Description</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>%Financeiro</source>
        <translation>%Financial</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Weight</translation>
    </message>
    <message>
        <source>Descrição Cultura</source>
        <translation>Crop Description</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um produto cadastrado com este código!</source>
        <translation>ATTENTION: A product with this code already exists!</translation>
    </message>
    <message>
        <source>Contrato EAN não encontrado para o código do produto!</source>
        <translation>EAN contract not found for the product code!</translation>
    </message>
    <message>
        <source>O contrato EAN do código do produto não tem um prefixo de nove dígitos: o código de barras não foi gerado!</source>
        <translation>The EAN contract of the product code has no nine-digit prefix: the bar code was not generated!</translation>
    </message>
    <message>
        <source>É necessário existir uma ficha técnica relacionada ao produto!</source>
        <translation>A technical sheet related to the product is required!</translation>
    </message>
    <message>
        <source>SomentePDF (*.pdf)</source>
        <translation>PDF only (*.pdf)</translation>
    </message>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>The file was not found!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>Technical sheet does not exist!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error attaching the File. Please check.</translation>
    </message>
    <message>
        <source> Tipo de Arquivo inválido! </source>
        <translation> Invalid File Type! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possível ativar este parametro pois não há Composições cadastradas para o produto!</source>
        <translation>ATTENTION: This option cannot be turned on because the product has no Compositions!</translation>
    </message>
    <message>
        <source>Este Produto possui &quot;Composição Produto&quot; cadastrada. Para Apurar Expedição &quot;Por etiquetas&quot; lidas o produto não deve fazer parte de nenhuma composição.</source>
        <translation>This Product has a &quot;Product Composition&quot; registered. To count Shipping &quot;By labels&quot; read the product must not be part of any composition.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o tipo de movimentação da produção para &quot;Manual&quot; pois existem etiquetas ativas no estoque(Almoxarifado </source>
        <translation>The production movement could not be changed to &quot;Manual&quot; because there are active labels in stock(Warehouse </translation>
    </message>
    <message>
        <source>). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>). Take an inventory so that the labels are cancelled and then make the change!</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TF_ProdutoDetalheGuiaEan13</name>
    <message>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Detalhes GTIN</source>
        <translation>GTIN Details</translation>
    </message>
    <message>
        <source>É necessario que o código de Barras tenha %1 caracteres para o padrão %2!</source>
        <translation>The Bar code must have %1 characters for the %2 standard!</translation>
    </message>
    <message>
        <source>Para padrão %1 é permitido somente números!</source>
        <translation>Only digits are allowed for the %1 standard!</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Descricao</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Ministry Description</translation>
    </message>
    <message>
        <source>Detalhe Descrição Produto</source>
        <translation>Product Description Detail</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Produto_Template</name>
    <message>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Ficha Técnica inválida ou não cadastrada.</source>
        <translation>Technical Sheet invalid or not registered.</translation>
    </message>
    <message>
        <source>Arquivo Imagem (Impressão)</source>
        <translation>Image File (Printing)</translation>
    </message>
    <message>
        <source>Arquivo de Imagem inválido ou não cadastrado.</source>
        <translation>Image File invalid or not registered.</translation>
    </message>
    <message>
        <source>Arquivo Etiqueta</source>
        <translation>Label File</translation>
    </message>
    <message>
        <source>Template de Exportação</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Visualizar Arquivo</source>
        <translation>View File</translation>
    </message>
    <message>
        <source>Carregar Arquivo</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>Excluir Arquivo</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source>Imagem não cadastrada ou não é do tipo produtos!</source>
        <translation>Image not registered or not of the products type!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>Technical sheet does not exist!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>The technical sheet must be of the &apos;Finished Product&apos; type!</translation>
    </message>
    <message>
        <source> Tipo de Arquivo inválido! </source>
        <translation> Invalid File Type! </translation>
    </message>
</context>
<context>
    <name>RegrasFiscais</name>
    <message>
        <source>Para Situação Tributária de PIS/Cofins de Saída &quot;Tributada com alíquota Zero&quot; ou &quot;Isenta&quot;  é obrigatório informar a Natureza Receita Não Tributada!</source>
        <translation>For an output PIS/Cofins Tax Situation &quot;Taxed at zero rate&quot; or &quot;Exempt&quot;  the Untaxed Revenue Nature is required!</translation>
    </message>
    <message>
        <source>Natureza de Operação não encontrada !</source>
        <translation>Operation Nature not found !</translation>
    </message>
    <message>
        <source>ATENÇÃO: Observação PIS/COFINS inválida!</source>
        <translation>WARNING: Invalid PIS/COFINS Note!</translation>
    </message>
    <message>
        <source>Situação Tributária não cadastrada!</source>
        <translation>Tax Situation not registered!</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalheCliente</name>
    <message>
        <source>Variações PIS/COFINS por Cliente da Classificação Fiscal </source>
        <translation>PIS/COFINS Variations by Customer of the Tax Classification </translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>PIS Rate</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>COFINS Rate</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada</source>
        <translation>Untaxed Revenue Nature</translation>
    </message>
    <message>
        <source>Observação PIS/COFINS</source>
        <translation>PIS/COFINS Note</translation>
    </message>
    <message>
        <source>ATENÇÃO: O cliente informado é inválido!</source>
        <translation>WARNING: The customer given is invalid!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Natureza Receita Não Tributada informada é inválida!</source>
        <translation>WARNING: The Untaxed Revenue Nature given is invalid!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo Cliente! Por favor verifique.</source>
        <translation>WARNING: The Customer field is required! Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo Situacao Tributária! Por favor verifique.</source>
        <translation>WARNING: The Tax Situation field is required! Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo Natureza Receita Não Tributada! Por favor verifique.</source>
        <translation>WARNING: The Untaxed Revenue Nature field is required! Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Cliente informado já foi cadastrado! Selecione outro cliente ou altere o registro existente.</source>
        <translation>WARNING: The Customer given is already registered! Choose another customer or change the existing record.</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalheFCP</name>
    <message>
        <source>Variações Fundo Combate Pobreza da Classificação Fiscal </source>
        <translation>Poverty Fund Variations of the Tax Classification </translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Alíquota FCP</source>
        <translation>FCP Rate</translation>
    </message>
    <message>
        <source>Somente se Alíquota ICMS igual</source>
        <translation>Only if ICMS Rate equals</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo &quot;% Aliquota&quot;! Por favor verifique.</source>
        <translation>WARNING: The &quot;% Rate&quot; field is required! Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A UF informada já foi cadastrada para Classificação Fiscal: (</source>
        <translation>WARNING: The state given is already registered for Tax Classification: (</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalhePISCOFINSCFOP</name>
    <message>
        <source>Variações PIS/COFINS por CFOP da Classificação Fiscal</source>
        <translation>PIS/COFINS Variations by CFOP of the Tax Classification</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>PIS Rate</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>COFINS Rate</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada</source>
        <translation>Untaxed Revenue Nature</translation>
    </message>
    <message>
        <source>Observação PIS/COFINS</source>
        <translation>PIS/COFINS Note</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada Não Cadastrada!</source>
        <translation>Untaxed Revenue Nature Not Registered!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a Situação Tributária informada. Por favor Verifique</source>
        <translation>WARNING: The Untaxed Revenue Nature code does not belong to the Tax Situation given. Please Check</translation>
    </message>
    <message>
        <source>ATENÇÃO: CFOP já Cadastrado. Por favor Verifique</source>
        <translation>WARNING: CFOP already Registered. Please Check</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica</name>
    <message>
        <source>Variações PIS/COFINS por CFOP da Classificação Fiscal - Consumidor Final/Pessoa Fisica</source>
        <translation>PIS/COFINS Variations by CFOP of the Tax Classification - Final Consumer/Natural Person</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal</name>
    <message>
        <source>Classificação Fiscal - Tabela TIPI</source>
        <translation>Tax Classification - TIPI Table</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código CEST</source>
        <translation>CEST Code</translation>
    </message>
    <message>
        <source>FCP - Fundo Combate Pobreza</source>
        <translation>FCP - Poverty Fund</translation>
    </message>
    <message>
        <source>Insere os registros referentes ao Fundo de Combate a Pobreza por faixa de Código de Classificação</source>
        <translation>Inserts the Poverty Fund records for a range of Classification Codes</translation>
    </message>
    <message>
        <source>CEST</source>
        <translation>CEST</translation>
    </message>
    <message>
        <source>Corrigir Códigos CEST Divergentes</source>
        <translation>Correct Divergent CEST Codes</translation>
    </message>
    <message>
        <source>Atualizar tabela de NCM</source>
        <translation>Update the NCM table</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_Detalhe</name>
    <message>
        <source>Detalhes Classificação Fiscal - Tabela TIPI</source>
        <translation>Tax Classification Details - TIPI Table</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>NCM Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código CEST</source>
        <translation>CEST Code</translation>
    </message>
    <message>
        <source>Código Especificador da Substituição Tributária</source>
        <translation>Tax Substitution Specifier Code</translation>
    </message>
    <message>
        <source>Unidade Trib(Exterior)</source>
        <translation>Taxable Unit(Foreign)</translation>
    </message>
    <message>
        <source>Início Vigência</source>
        <translation>Valid From</translation>
    </message>
    <message>
        <source>Fim Vigência</source>
        <translation>Valid To</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>PIS/COFINS </source>
        <translation>PIS/COFINS </translation>
    </message>
    <message>
        <source>FCP - Fundo Combate Pobreza</source>
        <translation>FCP - Poverty Fund</translation>
    </message>
    <message>
        <source>IBGE</source>
        <translation>IBGE</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Entity</translation>
    </message>
    <message>
        <source>Consumidor Final/Pessoa Física</source>
        <translation>Final Consumer/Natural Person</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Apuração Pis/Cofins</source>
        <translation>Pis/Cofins Assessment</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Tipo Tributação</source>
        <translation>Taxation Type</translation>
    </message>
    <message>
        <source>Tributado</source>
        <translation>Taxed</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exempt</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Clientes com Suspensão IPI</source>
        <translation>Customers with IPI Suspension</translation>
    </message>
    <message>
        <source>Variações IPI por CFOP</source>
        <translation>IPI Variations by CFOP</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>% Alíquota</source>
        <translation>% Rate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>PIS Rate</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>COFINS Rate</translation>
    </message>
    <message>
        <source>Natureza Receita  Não Tributada</source>
        <translation>Untaxed Revenue  Nature</translation>
    </message>
    <message>
        <source>Variação PIS/COFINS por CFOP</source>
        <translation>PIS/COFINS Variation by CFOP</translation>
    </message>
    <message>
        <source>Variação PIS/COFINS por Cliente</source>
        <translation>PIS/COFINS Variation by Customer</translation>
    </message>
    <message>
        <source>Código Cliente</source>
        <translation>Customer Code</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada</source>
        <translation>Untaxed Revenue Nature</translation>
    </message>
    <message>
        <source>Método de Calculo para Ajuste de PIS/COFINS - A</source>
        <translation>PIS/COFINS Adjustment Calculation Method - A</translation>
    </message>
    <message>
        <source>Método de Calculo para Ajuste de PIS/COFINS - B</source>
        <translation>PIS/COFINS Adjustment Calculation Method - B</translation>
    </message>
    <message>
        <source>Método de Calculo para Ajuste de PIS/COFINS - C</source>
        <translation>PIS/COFINS Adjustment Calculation Method - C</translation>
    </message>
    <message>
        <source>Método que será calculado o ajuste</source>
        <translation>Method by which the adjustment is calculated</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Somente se Alíquota ICMS igual (%)</source>
        <translation>Only if ICMS Rate equals (%)</translation>
    </message>
    <message>
        <source>Código IBGE</source>
        <translation>IBGE Code</translation>
    </message>
    <message>
        <source>Descrição IBGE</source>
        <translation>IBGE Description</translation>
    </message>
    <message>
        <source>Unidade Medida IBGE</source>
        <translation>IBGE Unit of Measure</translation>
    </message>
    <message>
        <source>Possui exceção para a regra de Cálculo do DIFAL</source>
        <translation>Has an exception to the DIFAL Calculation rule</translation>
    </message>
    <message>
        <source>Forma Cálculo Difal</source>
        <translation>Difal Calculation Form</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Single Base (Outside)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Double Base (Inside)</translation>
    </message>
    <message>
        <source>* Marcar esse campo quando o NCM possuir exceção para regra de cálculo geral do DIFAL que fica no Cadastro de Fornecedor.</source>
        <translation>* Tick this box when the NCM has an exception to the general DIFAL calculation rule kept in the Supplier Registry.</translation>
    </message>
    <message>
        <source>Observação PIS/COFINS</source>
        <translation>PIS/COFINS Note</translation>
    </message>
    <message>
        <source>Problema ao excluir o registro</source>
        <translation>Problem deleting the record</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada Não Cadastrada!</source>
        <translation>Untaxed Revenue Nature Not Registered!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Observação PIS/COFINS inválida!</source>
        <translation>WARNING: Invalid PIS/COFINS Note!</translation>
    </message>
    <message>
        <source>Por favor informe o código NCM da Classificação Fiscal!</source>
        <translation>Please give the NCM code of the Tax Classification!</translation>
    </message>
    <message>
        <source>Código NCM inválido, é necessário informar 8 ou 2 digitos!</source>
        <translation>Invalid NCM code, 8 or 2 digits are required!</translation>
    </message>
    <message>
        <source>Código CEST inválido, é necessário informar 7 digitos!</source>
        <translation>Invalid CEST code, 7 digits are required!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a Situação Tributária de PIS/COFINS informada. Por favor Verifique</source>
        <translation>WARNING: The Untaxed Revenue Nature code does not belong to the PIS/COFINS Tax Situation given. Please Check</translation>
    </message>
    <message>
        <source>ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a Situação Tributária de PIS/COFINS(Consumidor Final/Pessoa Física) informada. Por favor Verifique</source>
        <translation>WARNING: The Untaxed Revenue Nature code does not belong to the PIS/COFINS(Final Consumer/Natural Person) Tax Situation given. Please Check</translation>
    </message>
    <message>
        <source>ATENÇÃO: Data de vigência inicial maior que a data de vigência final. Por favor Verifique</source>
        <translation>WARNING: Start of validity after its end. Please Check</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_Detalhe_IPI_CFOP</name>
    <message>
        <source>Variações IPI por CFOP da Classificação Fiscal - Tabela TIPI</source>
        <translation>IPI Variations by CFOP of the Tax Classification - TIPI Table</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Tipo Tributação</source>
        <translation>Taxation Type</translation>
    </message>
    <message>
        <source>Tributado</source>
        <translation>Taxed</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exempt</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>ATENÇÃO: CFOP já Cadastrado. Por favor Verifique</source>
        <translation>WARNING: CFOP already Registered. Please Check</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalheGeracaoFCP</name>
    <message>
        <source>Variações Fundo Combate Pobreza da Classificação Fiscal </source>
        <translation>Poverty Fund Variations of the Tax Classification </translation>
    </message>
    <message>
        <source>Código Classificação Inicial</source>
        <translation>Initial Classification Code</translation>
    </message>
    <message>
        <source>Código Classificação Final</source>
        <translation>Final Classification Code</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Alíquota FCP</source>
        <translation>FCP Rate</translation>
    </message>
    <message>
        <source>Somente se Alíquota ICMS igual</source>
        <translation>Only if ICMS Rate equals</translation>
    </message>
    <message>
        <source>O campo &quot;Código Classificação Inicial&quot; deve ser preenchido.</source>
        <translation>The &quot;Initial Classification Code&quot; field must be filled in.</translation>
    </message>
    <message>
        <source>O campo &quot;Código Classificação Final&quot; deve ser preenchido.</source>
        <translation>The &quot;Final Classification Code&quot; field must be filled in.</translation>
    </message>
    <message>
        <source>O campo &quot;UF&quot; deve ser preenchido.</source>
        <translation>The &quot;State&quot; field must be filled in.</translation>
    </message>
    <message>
        <source>O campo &quot;Alíquota FCP&quot; deve ser preenchido.</source>
        <translation>The &quot;FCP Rate&quot; field must be filled in.</translation>
    </message>
    <message>
        <source>O campo &quot;Código Classificação Inicial&quot; deve menor que o campo &quot;Código Classificação Final&quot;.</source>
        <translation>The &quot;Initial Classification Code&quot; field must be lower than the &quot;Final Classification Code&quot; field.</translation>
    </message>
    <message>
        <source>Confirma a inserção da aliquota de FCP para o Estado de </source>
        <translation>Confirm adding the FCP rate for the State of </translation>
    </message>
    <message>
        <source> para todos os NCMs contidos no intervalo de classificação informado?</source>
        <translation> to every NCM in the classification range given?</translation>
    </message>
    <message>
        <source>Registros incluídos com sucesso!</source>
        <translation>Records added successfully!</translation>
    </message>
</context>
<context>
    <name>AtualizacaoNcm</name>
    <message>
        <source>Erro ao ler o arquivo json.</source>
        <translation>Error reading the json file.</translation>
    </message>
    <message>
        <source>É necessário parametrizar a URL Base no Config.</source>
        <translation>The Base URL must be set in the Config.</translation>
    </message>
    <message>
        <source>Falta a configuração de instalação %1.</source>
        <translation>The installation setting %1 is missing.</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permission denied</translation>
    </message>
</context>
<context>
    <name>SelecaoCorrecao</name>
    <message>
        <source>Aguarde!! </source>
        <translation>Please wait!! </translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_CEST</name>
    <message>
        <source>Código CEST Divergente</source>
        <translation>Divergent CEST Code</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;Aplicar Correção</source>
        <translation>&amp;Apply Correction</translation>
    </message>
    <message>
        <source>Substituir CEST incorreto pelo CEST Sugerido</source>
        <translation>Replace the wrong CEST by the Suggested CEST</translation>
    </message>
    <message>
        <source>Marcar todas</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Desmarcar todas</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>CEST Sugerido</source>
        <translation>Suggested CEST</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código CEST</source>
        <translation>CEST Code</translation>
    </message>
    <message>
        <source>Não encontrado NCM com CEST divergente!</source>
        <translation>No NCM with a divergent CEST found!</translation>
    </message>
    <message>
        <source>Deseja Aplicar as Correções dos registros?</source>
        <translation>Apply the Corrections of the records?</translation>
    </message>
    <message>
        <source>Erro ao efetuaar correções! Aguarde uns Minutos para Atualização dos Dados</source>
        <translation>Error making corrections! Wait a few Minutes for the Data to be Updated</translation>
    </message>
    <message>
        <source>Processo Concluido! Aguarde uns Minutos para Atualização dos Dados</source>
        <translation>Process Finished! Wait a few Minutes for the Data to be Updated</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_Atualiza_NCM</name>
    <message>
        <source>Códigos NCM Divergentes</source>
        <translation>Divergent NCM Codes</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;Aplicar Correção</source>
        <translation>&amp;Apply Correction</translation>
    </message>
    <message>
        <source>Marcar todas</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Desmarcar todas</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>Materiais e Produtos com a vigência do NCM expirada</source>
        <translation>Materials and Products whose NCM has expired</translation>
    </message>
    <message>
        <source> Aplicar </source>
        <translation> Apply </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Ínicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Data Fim Vigência</source>
        <translation>Validity End Date</translation>
    </message>
    <message>
        <source>Ainda existem registros pra serem corrigidos! Deseja sair mesmo assim?</source>
        <translation>There are still records to be corrected! Exit anyway?</translation>
    </message>
    <message>
        <source>Nenhum Registro Selecionado para fazer a Correção!</source>
        <translation>No Record Selected for the Correction!</translation>
    </message>
    <message>
        <source>Deseja aplicar a correção do NCM no Cadastro de Classificação Fiscal para todos os Códigos selecionados?</source>
        <translation>Apply the NCM correction to the Tax Classification Registry for every selected Code?</translation>
    </message>
    <message>
        <source>Erro ao efetuar correções! Aguarde uns Minutos para Atualização dos Dados</source>
        <translation>Error making corrections! Wait a few Minutes for the Data to be Updated</translation>
    </message>
    <message>
        <source>Processo de atualização concluído com sucesso!</source>
        <translation>Update process finished successfully!</translation>
    </message>
    <message>
        <source>Deseja aplicar a correção do NCM dos Materiais, Serviços e Produtos selecionados?</source>
        <translation>Apply the NCM correction to the selected Materials, Services and Products?</translation>
    </message>
    <message>
        <source>Não é possível gravar porque a Classificação Fiscal escolhida possui  NCM com vigência expirada! Por favor, efetue a correção para prosseguir.</source>
        <translation>Cannot save because the chosen Tax Classification has an  NCM whose validity has expired! Please correct it to go on.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo</name>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativados</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Desativados</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Índice Tolerância</source>
        <translation>Tolerance Index</translation>
    </message>
    <message>
        <source>Conta Estoque</source>
        <translation>Stock Account</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe</name>
    <message>
        <source>Detalhe Grupo</source>
        <translation>Group Detail</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Margem de Lucro %</source>
        <translation>Profit Margin %</translation>
    </message>
    <message>
        <source>Índice Tolerância para Fechamento da Recepção Física - Quantidade %</source>
        <translation>Tolerance Index for Closing the Physical Reception - Quantity %</translation>
    </message>
    <message>
        <source>Margem %</source>
        <translation>Margin %</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Gerar Solicitação de compra automática</source>
        <translation>Generate automatic purchase request</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Conta Estoque</source>
        <translation>Stock Account</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Código Histórico inválido !</source>
        <translation>Invalid History Code !</translation>
    </message>
    <message>
        <source>Gerar Custo Venda Produto</source>
        <translation>Generate Product Sale Cost</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Dev. Venda</source>
        <translation>Sales Ret.</translation>
    </message>
    <message>
        <source>Dev. Compra</source>
        <translation>Purch. Ret.</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Custo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Tr. Expedida</source>
        <translation>Tr. Sent</translation>
    </message>
    <message>
        <source>Tr. Recebida</source>
        <translation>Tr. Received</translation>
    </message>
    <message>
        <source>Acerto Entr.</source>
        <translation>Adj. In</translation>
    </message>
    <message>
        <source>Acerto Saída</source>
        <translation>Adj. Out</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Todas as Contas</source>
        <translation>All Accounts</translation>
    </message>
    <message>
        <source>Empenho Único</source>
        <translation>Single Commitment</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Several</translation>
    </message>
    <message>
        <source>Empenho inexistente !</source>
        <translation>Commitment does not exist !</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Ad&amp;d</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>Assis&amp;tente</source>
        <translation>Wi&amp;zard</translation>
    </message>
    <message>
        <source>Conta Contábil Única</source>
        <translation>Single Ledger Account</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odify</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Autoriza Requisição</source>
        <translation>Authorizes Requisition</translation>
    </message>
    <message>
        <source>Requisitar</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Autoriza Solicitação</source>
        <translation>Authorizes Request</translation>
    </message>
    <message>
        <source>Solicita Compra</source>
        <translation>Requests Purchase</translation>
    </message>
    <message>
        <source>Manutenção</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Direct Purchase</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <source>Categoria Saida</source>
        <translation>Outgoing Category</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Conta Estoque inválida !</source>
        <translation>Invalid Stock Account !</translation>
    </message>
    <message>
        <source>A conta de estoque não é do último nível !</source>
        <translation>The stock account is not of the last level !</translation>
    </message>
    <message>
        <source>O valor digitado não pode ser maior que 100%</source>
        <translation>The value typed cannot be greater than 100%</translation>
    </message>
    <message>
        <source>Existe Empenho(s) cadastrados.
Processamento cancelado !</source>
        <translation>There are registered commitment(s).
Processing cancelled !</translation>
    </message>
    <message>
        <source>Existe Objeto(s) de Custo e/ou Empenho(s) cadastrados.
Processamento cancelado !</source>
        <translation>There are registered cost object(s) and/or commitment(s).
Processing cancelled !</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Registry! </translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Modi&amp;fy</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger account invalid or not visible in the Finance Module! It must be set up in the Chart of Accounts registry! </translation>
    </message>
    <message>
        <source>ATENÇÃO: É permitido informar apenas 1 (uma) conta contábil como padrão na aba consumo! Por favor verifique.</source>
        <translation>ATTENTION: Only 1 (one) ledger account may be the default on the consumption tab! Please check.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Conta</name>
    <message>
        <source>Ajuste Recepção Física (Saída)</source>
        <translation>Physical Reception Adjustment (Out)</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Conta Ajuste Saída inválida !</source>
        <translation>Invalid Outgoing Adjustment Account !</translation>
    </message>
    <message>
        <source>Conta Ajuste Saída não é do último nível !</source>
        <translation>Outgoing Adjustment Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Ajuste inválido !</source>
        <translation>Invalid Adjustment History Code !</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Conta Estoque inválida !</source>
        <translation>Invalid Stock Account !</translation>
    </message>
    <message>
        <source>Conta Estoque não é do último nível !</source>
        <translation>Stock Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Estoque inválido !</source>
        <translation>Invalid Stock History Code !</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Conta Venda</source>
        <translation>Sales Account</translation>
    </message>
    <message>
        <source>Conta Devolução de Venda inválida !</source>
        <translation>Invalid Sales Return Account !</translation>
    </message>
    <message>
        <source>Conta Devolução de Venda não é do último nível !</source>
        <translation>Sales Return Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Devolução de Venda inválido !</source>
        <translation>Invalid Sales Return History Code !</translation>
    </message>
    <message>
        <source>Conta Compra</source>
        <translation>Purchase Account</translation>
    </message>
    <message>
        <source>Conta Devolução de Compra inválida !</source>
        <translation>Invalid Purchase Return Account !</translation>
    </message>
    <message>
        <source>Conta Devolução de Compra não é do último nível !</source>
        <translation>Purchase Return Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Devolução de Compra inválido !</source>
        <translation>Invalid Purchase Return History Code !</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Conta de Venda inválida !</source>
        <translation>Invalid Sales Account !</translation>
    </message>
    <message>
        <source>Conta de Venda não é do último nível !</source>
        <translation>Sales Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico de Venda inválido !</source>
        <translation>Invalid Sales History Code !</translation>
    </message>
    <message>
        <source>Conta Custo</source>
        <translation>Cost Account</translation>
    </message>
    <message>
        <source>Conta Custo inválida !</source>
        <translation>Invalid Cost Account !</translation>
    </message>
    <message>
        <source>Conta Custo não é do último nível !</source>
        <translation>Cost Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Custo inválido !</source>
        <translation>Invalid Cost History Code !</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Expedida</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Conta Transferência Expedida inválida !</source>
        <translation>Invalid Transfer Sent Account !</translation>
    </message>
    <message>
        <source>Conta Transferência Expedida não é do último nível !</source>
        <translation>Transfer Sent Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Transferência Expedida inválido !</source>
        <translation>Invalid Transfer Sent History Code !</translation>
    </message>
    <message>
        <source>Recebida</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Conta Transferência Recebida inválida !</source>
        <translation>Invalid Transfer Received Account !</translation>
    </message>
    <message>
        <source>Conta Transferência Recebida não é do último nível !</source>
        <translation>Transfer Received Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Transferência Recebida inválido !</source>
        <translation>Invalid Transfer Received History Code !</translation>
    </message>
    <message>
        <source>Balanço</source>
        <translation>Stock Count</translation>
    </message>
    <message>
        <source>Acerto Entrada</source>
        <translation>Adjustment In</translation>
    </message>
    <message>
        <source>Conta Acerto Entrada inválida !</source>
        <translation>Invalid Count Adjustment In Account !</translation>
    </message>
    <message>
        <source>Conta Acerto Entrada não é do último nível !</source>
        <translation>Count Adjustment In Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Acerto Entrada inválido !</source>
        <translation>Invalid Count Adjustment In History Code !</translation>
    </message>
    <message>
        <source>Acerto Saída</source>
        <translation>Adj. Out</translation>
    </message>
    <message>
        <source>Conta Acerto Saída inválida !</source>
        <translation>Invalid Count Adjustment Out Account !</translation>
    </message>
    <message>
        <source>Conta Acerto Saída não é do último nível !</source>
        <translation>Count Adjustment Out Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Acerto Saída inválido !</source>
        <translation>Invalid Count Adjustment Out History Code !</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Conta Ordem Produção inválida !</source>
        <translation>Invalid Production Order Account !</translation>
    </message>
    <message>
        <source>Conta Ordem Produção não é do último nível !</source>
        <translation>Production Order Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico Ordem Produção inválido !</source>
        <translation>Invalid Production Order History Code !</translation>
    </message>
    <message>
        <source>Conta Despesa*</source>
        <translation>Expense Account*</translation>
    </message>
    <message>
        <source>Conta Despesa inválida !</source>
        <translation>Invalid Expense Account !</translation>
    </message>
    <message>
        <source>Conta de Despesa não é do último nível !</source>
        <translation>Expense Account is not of the last level !</translation>
    </message>
    <message>
        <source>Código Histórico de Despesa inválido !</source>
        <translation>Invalid Expense History Code !</translation>
    </message>
    <message>
        <source>Grupo Conta Contábil</source>
        <translation>Group Ledger Account</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Objeto De Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>*Conta Contábil para as Notas Referenciadas de Serviço, Frete, Complemento, etc.. que são lançadas fora do mês de competência.</source>
        <translation>*Ledger account for the referenced notes of service, freight, complement, etc. posted outside their accrual month.</translation>
    </message>
    <message>
        <source>Empresa inexistente ou não possui plano de contas relacionado!</source>
        <translation>Company does not exist or has no chart of accounts!</translation>
    </message>
    <message>
        <source>A conta informada não está ativa !</source>
        <translation>The account given is not active !</translation>
    </message>
    <message>
        <source>A conta informada não é do tipo Despesas !</source>
        <translation>The account given is not an expense account !</translation>
    </message>
    <message>
        <source>A conta informada não é do último nível !</source>
        <translation>The account given is not of the last level !</translation>
    </message>
    <message>
        <source>Atenção! Objeto de Custo inexistente! Por favor Verifique!</source>
        <translation>Attention! Cost object does not exist! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Objeto de Custo Inativo! Por favor Verifique!</source>
        <translation>Attention! Cost object inactive! Please check!</translation>
    </message>
    <message>
        <source>Conta contábil informado não é uma Conta de Despesa!</source>
        <translation>The ledger account given is not an expense account!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Transferencia</name>
    <message>
        <source>Transferências  Detalhe</source>
        <translation>Transfers  Detail</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Empresa inexistente !</source>
        <translation>Company does not exist !</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Categoria Informada não está Ativa!</source>
        <translation>The category given is not active!</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Carrier is inactive in the System. Check the Entity Registry! </translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Objeto_Empenho</name>
    <message>
        <source>Detalhe Contabilidade</source>
        <translation>Accounting Detail</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Atenção! Objeto de Custo inexistente! Por favor Verifique!</source>
        <translation>Attention! Cost object does not exist! Please check!</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Empenho inexistente !</source>
        <translation>Commitment does not exist !</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Usuario</name>
    <message>
        <source>Detalhe Grupo Usuário</source>
        <translation>Group User Detail</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Autoriza Requisição</source>
        <translation>Authorizes Requisition</translation>
    </message>
    <message>
        <source>Requisitar</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Autoriza Solicitação</source>
        <translation>Authorizes Request</translation>
    </message>
    <message>
        <source>Manutenção</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Permite Compra Direta</source>
        <translation>Allows Direct Purchase</translation>
    </message>
    <message>
        <source>Solicita Compra</source>
        <translation>Requests Purchase</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Assistente</name>
    <message>
        <source>Assistente</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Este programa permite gerar os registros combinando cada objeto de custo informado com os empenhos. </source>
        <translation>This program generates the records combining each cost object given with the commitments. </translation>
    </message>
    <message>
        <source>Informe mais de um código utilizando vírgula como separador.</source>
        <translation>Give more than one code using a comma as separator.</translation>
    </message>
    <message>
        <source>Objetos de Custos</source>
        <translation>Cost Objects</translation>
    </message>
    <message>
        <source>Empenhos</source>
        <translation>Commitments</translation>
    </message>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
    <message>
        <source>Processo Gerado.</source>
        <translation>Process Generated.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Assistente_Consulta</name>
    <message>
        <source>Consulta CFOPs</source>
        <translation>CFOP Query</translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
</TS>
