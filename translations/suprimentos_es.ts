<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>LinhasProduto</name>
    <message>
        <source>É obrigatório informar o Código do Produto!</source>
        <translation>¡Es obligatorio indicar el Código del Producto!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>¡Ficha técnica inexistente!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>¡La ficha técnica debe ser del tipo &apos;Producto Terminado&apos;!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Classificação Fiscal&quot; na aba &quot;Geral&quot;!</source>
        <translation>¡Es obligatorio indicar el campo &quot;Clasificación Fiscal&quot; en la pestaña &quot;General&quot;!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O campo Classificação Fiscal deve ser preenchido. Por favor verifique!</source>
        <translation>ATENCIÓN: El campo Clasificación Fiscal debe completarse. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Espécie&quot;!</source>
        <translation>¡Es obligatorio indicar el campo &quot;Especie&quot;!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Grupo ICMS&quot;!</source>
        <translation>¡Es obligatorio indicar el campo &quot;Grupo ICMS&quot;!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser maior do que zero!</source>
        <translation>¡El &quot;Peso Neto/Peso Bruto&quot; del producto debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Individual&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso del Embalaje Individual&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Coletiva&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso del Embalaje Colectivo&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Trciária Gancheira&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso de la Tara Terciaria de Gancho&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Terciária Carretilha&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso de la Tara Terciaria de Carretilla&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Linha do Produto!</source>
        <translation>¡Es obligatorio indicar la Línea del Producto!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Código de Barras do Produto!</source>
        <translation>¡Es obligatorio indicar el Código de Barras del Producto!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode ser duplicado! Por favor Verifique </source>
        <translation>ATENCIÓN: ¡El Código de Barras indicado ya está registrado y no puede duplicarse! Por favor, verifique </translation>
    </message>
    <message>
        <source>Variação Mínima deve ser maior ou igual a zero!</source>
        <translation>¡La Variación Mínima debe ser mayor o igual a cero!</translation>
    </message>
    <message>
        <source>Variação Máxima deve ser maior ou igual a zero!</source>
        <translation>¡La Variación Máxima debe ser mayor o igual a cero!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Forma de Movimentação do Produto!</source>
        <translation>¡Es Necesario Indicar la Forma de Movimiento del Producto!</translation>
    </message>
    <message>
        <source>Não foi possível alterar a Forma de Movimentação pois existem etiquetas ativas no estoque(Almoxarifado </source>
        <translation>No fue posible cambiar la Forma de Movimiento porque existen etiquetas activas en el stock (Almacén </translation>
    </message>
    <message>
        <source>). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>). Efectúe un inventario para que las etiquetas sean canceladas y luego proceda con el cambio.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição, Produto: </source>
        <translation>ATENCIÓN: Es Necesario indicar el Porcentaje de Peso para la Composición, Producto: </translation>
    </message>
    <message>
        <source>ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique a aba &quot;Geral/Expedição&quot;! </source>
        <translation>ATENCIÓN: El Peso Bruto no Puede ser Menor que el Peso Neto, ¡Verifique la pestaña &quot;General/Expedición&quot;! </translation>
    </message>
    <message>
        <source>Informe a Câmara!</source>
        <translation>¡Indique la Cámara!</translation>
    </message>
    <message>
        <source>Endereço Almoxarifado não localizado para a Câmara informada!</source>
        <translation>¡Dirección de Almacén no encontrada para la Cámara indicada!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Mínimo. Por favor, verifique!</source>
        <translation>¡Atención! Se marcó la opción Validar Rango de Peso, pero no se indicó el Peso Mínimo. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Máximo. Por favor, verifique!</source>
        <translation>¡Atención! Se marcó la opción Validar Rango de Peso, pero no se indicó el Peso Máximo. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Só é permitido realizar Processo de Atualização Etiqueta nos Produtos com Movimentação Automática com Código de Barra!</source>
        <translation>¡Solo se permite realizar el Proceso de Actualización de Etiqueta en los Productos con Movimiento Automático con Código de Barras!</translation>
    </message>
    <message>
        <source>Só é permitido marcar &quot;Utiliza etiqueta de peso (prefixo &quot;2&quot;) para separar ou expedir&quot;, caso o produto não permita &quot;Peso Padrão&quot; e for &quot;Etiqueta por Lote&quot;!</source>
        <translation>¡Solo se permite marcar &quot;Utiliza etiqueta de peso (prefijo &quot;2&quot;) para separar o expedir&quot; si el producto no permite &quot;Peso Estándar&quot; y es &quot;Etiqueta por Lote&quot;!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos um Idioma para o Produto!</source>
        <translation>¡Es obligatorio informar al menos un Idioma para el Producto!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos registro GTIN</source>
        <translation>Es obligatorio informar al menos un registro GTIN</translation>
    </message>
    <message>
        <source>É obrigatório informar o Tipo de Conservação do Produto!</source>
        <translation>¡Es obligatorio informar el Tipo de Conservación del Producto!</translation>
    </message>
    <message>
        <source>O campo Dias Validade deve ser maior que 0 (zero)!</source>
        <translation>¡El campo Días Validez debe ser mayor que 0 (cero)!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Apuração do Estoque deste produto está configurada por Peças da Etiqueta e não foi informado o campo &quot;Qde Peças Embalagem&quot;.<byte value="xd"/>Informe este campo na aba &quot;Geral&quot;</source>
        <translation>¡Operación no permitida! El Cálculo del Stock de este producto está configurado por Piezas de la Etiqueta y no se informó el campo &quot;Cant. Piezas Embalaje&quot;.<byte value="xd"/>Informe este campo en la pestaña &quot;General&quot;</translation>
    </message>
</context>
<context>
    <name>ExportaLista</name>
    <message>
        <source>Não foi possível gravar o arquivo: %1</source>
        <translation>No fue posible grabar el archivo: %1</translation>
    </message>
    <message>
        <source>Exportar os registros gravados</source>
        <translation>Exportar los registros grabados</translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já existe. Deseja substituí-lo?</source>
        <translation>El archivo &quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Exportando os registros gravados...</source>
        <translation>Exportando los registros grabados...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TF_Almoxarifado</name>
    <message>
        <source>Almoxarifados</source>
        <translation>Almacenes</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>A conta contábil não está ativa !</source>
        <translation>¡La cuenta contable no está activa!</translation>
    </message>
    <message>
        <source>A conta contábil não é do último nível !</source>
        <translation>¡La cuenta contable no es del último nivel!</translation>
    </message>
    <message>
        <source>Atenção! Entidade relacionada já vinculado ao Almoxarifado ( </source>
        <translation>¡Atención! Entidad relacionada ya vinculada al Almacén ( </translation>
    </message>
    <message>
        <source>Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Esta Entidad está inactiva en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Empresa não cadastrada ou sem permissão para o usuário!</source>
        <translation>¡Empresa no registrada o sin permiso para el usuario!</translation>
    </message>
</context>
<context>
    <name>TF_Almoxarifado_Detalhe</name>
    <message>
        <source>Detalhes do Almoxarifado</source>
        <translation>Detalles del Almacén</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Almoxarifado Central</source>
        <translation>Almacén Central</translation>
    </message>
    <message>
        <source>Valoriza Estoque</source>
        <translation>Valoriza Stock</translation>
    </message>
    <message>
        <source>Almoxarifado para Devolução /Controle Qualidade</source>
        <translation>Almacén para Devolución /Control de Calidad</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Tipo Estoque</source>
        <translation>Tipo de Stock</translation>
    </message>
    <message>
        <source>Estoque Próprio</source>
        <translation>Stock Propio</translation>
    </message>
    <message>
        <source>Estoque Próprio em Posse de Terceiro</source>
        <translation>Stock Propio en Poder de Terceros</translation>
    </message>
    <message>
        <source>Estoque de Terceiro</source>
        <translation>Stock de Terceros</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Endereços</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Código End.</source>
        <translation>Código Dir.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Destino Abate</source>
        <translation>Destino Faena</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>É necessário informar o Endereço para o Almoxarifado de Terceiro!</source>
        <translation>¡Es necesario informar la Dirección para el Almacén de Terceros!</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Desbloquear</translation>
    </message>
</context>
<context>
    <name>TF_Almoxarifado_Detalhe_Enderecamento</name>
    <message>
        <source>Detalhes Endereço Almoxarifado</source>
        <translation>Detalles Dirección Almacén</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Modo Armazenagem</source>
        <translation>Modo de Almacenaje</translation>
    </message>
    <message>
        <source>Caixas / Peças</source>
        <translation>Cajas / Piezas</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Único</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Coletivo</source>
        <translation>Colectivo</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Mercado Destino</source>
        <translation>Mercado Destino</translation>
    </message>
    <message>
        <source>Permite Misturar Produtos</source>
        <translation>Permite Mezclar Productos</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio/Desbloqueio</source>
        <translation>Histórico de Bloqueo/Desbloqueo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Atenção! Já existe um endereço ativo cadastrado com o código </source>
        <translation>¡Atención! Ya existe una dirección activa registrada con el código </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o Código Endereço!</source>
        <translation>¡Atención! ¡Es necesario informar el Código de Dirección!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido ativar um endereção com o almoxarifado inativo!</source>
        <translation>¡Atención! ¡No se permite activar una dirección con el almacén inactivo!</translation>
    </message>
    <message>
        <source>Câmara não cadastrada!</source>
        <translation>¡Cámara no registrada!</translation>
    </message>
    <message>
        <source>Câmara inativa!</source>
        <translation>¡Cámara inactiva!</translation>
    </message>
    <message>
        <source>Destino não cadastrado ou inativo!</source>
        <translation>¡Destino no registrado o inactivo!</translation>
    </message>
</context>
<context>
    <name>TF_CamaraDetalheBloqueioDesbloqueio</name>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Informe o Motivo do Bloqueio</source>
        <translation>Informe el Motivo del Bloqueo</translation>
    </message>
    <message>
        <source>Informe o Motivo do Desbloqueio</source>
        <translation>Informe el Motivo del Desbloqueo</translation>
    </message>
    <message>
        <source>Motivo inválido ou não cadastrado.</source>
        <translation>Motivo inválido o no registrado.</translation>
    </message>
    <message>
        <source>O Campo Motivo deve ser informado. Por favor verifique.</source>
        <translation>El Campo Motivo debe ser informado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O Campo Observação deve ser informado. Por favor verifique.</source>
        <translation>El Campo Observación debe ser informado. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>TF_Copiar_Materiais</name>
    <message>
        <source>vNomeTela: Parâmetro deve ser informado.</source>
        <translation>vNomeTela: Se debe informar el parámetro.</translation>
    </message>
    <message>
        <source>Copiar </source>
        <translation>Copiar </translation>
    </message>
    <message>
        <source>Código Origem</source>
        <translation>Código Origen</translation>
    </message>
    <message>
        <source>Novo Código</source>
        <translation>Nuevo Código</translation>
    </message>
    <message>
        <source>Serviço não cadastrado.</source>
        <translation>Servicio no registrado.</translation>
    </message>
    <message>
        <source>Produto não cadastrado.</source>
        <translation>Producto no registrado.</translation>
    </message>
    <message>
        <source>Material não cadastrado.</source>
        <translation>Material no registrado.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! <byte value="xd"/>Novo Produto cadastrado.</source>
        <translation>¡Operación concluida con éxito! <byte value="xd"/>Nuevo Producto registrado.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! <byte value="xd"/>Novo Serviço cadastrado.</source>
        <translation>¡Operación concluida con éxito! <byte value="xd"/>Nuevo Servicio registrado.</translation>
    </message>
    <message>
        <source>Operação concluída com sucesso! <byte value="xd"/>Novo Material cadastrado.</source>
        <translation>¡Operación concluida con éxito! <byte value="xd"/>Nuevo Material registrado.</translation>
    </message>
    <message>
        <source>Operação não realizada!<byte value="xd"/>Cadastro de origem deve ser informado.</source>
        <translation>¡Operación no realizada!<byte value="xd"/>Se debe informar el registro de origen.</translation>
    </message>
    <message>
        <source>Informe um código de material maior que zero!</source>
        <translation>¡Informe un código de material mayor que cero!</translation>
    </message>
    <message>
        <source>Código digitado já existe.</source>
        <translation>El código digitado ya existe.</translation>
    </message>
    <message>
        <source>O código de origem informado não é %1 válido.</source>
        <translation>El código de origen informado no es %1 válido.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Layout (%1) parametrizado nos Parâmetros Materiais, encontra-se &quot;Inativo&quot;, alterar o Layout no cadastro de Parâmetros! </source>
        <translation>ATENCIÓN: El Layout (%1) parametrizado en los Parámetros Materiales se encuentra &quot;Inactivo&quot;, ¡cambie el Layout en el registro de Parámetros! </translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks <byte value="xd"/></source>
        <translation>Error al comunicar con el WebHooks <byte value="xd"/></translation>
    </message>
    <message>
        <source>Problemas ao Copiar </source>
        <translation>Problemas al Copiar </translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Material_Enderecamento</name>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Direccionamiento</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Stock Mínimo</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Stock Máximo</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Detalhes Endereçamento</source>
        <translation>Detalles del Direccionamiento</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source>
        <translation>¡Almacén no registrado o no activo en el Sistema!</translation>
    </message>
    <message>
        <source>Endereçamento não cadastrado no Sistema!</source>
        <translation>¡Direccionamiento no registrado en el Sistema!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Endereçamento </source>
        <translation>ATENCIÓN: Direccionamiento </translation>
    </message>
    <message>
        <source>, não está ativo no Sistema. Por favor verifique!</source>
        <translation>, no está activo en el Sistema. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !</source>
        <translation>ATENCIÓN: ¡Almacén inexistente o la empresa no tiene permiso!</translation>
    </message>
</context>
<context>
    <name>TF_Embalagem</name>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>TF_Embalagem_Detalhe</name>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Utiliza Embalagem Plástica</source>
        <translation>Utiliza Embalaje Plástico</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Pequeno</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_Familia</name>
    <message>
        <source>Famílias</source>
        <translation>Familias</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>TF_Familia_Detalhe</name>
    <message>
        <source>Detalhes Família</source>
        <translation>Detalles Familia</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Imprimir Registro Inventário</source>
        <translation>Imprimir Registro de Inventario</translation>
    </message>
    <message>
        <source>Informa Lote Validade na Compra</source>
        <translation>Informa Lote y Validez en la Compra</translation>
    </message>
    <message>
        <source>Informações Iniciais</source>
        <translation>Informaciones Iniciales</translation>
    </message>
    <message>
        <source>Dados Básicos</source>
        <translation>Datos Básicos</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Tipo EFD</source>
        <translation>Tipo EFD</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <source>Forma Compra</source>
        <translation>Forma de Compra</translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Proceso de Compra</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Compra Directa</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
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
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Dados Básicos para Produto</source>
        <translation>Datos Básicos para Producto</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Espécie Volume</source>
        <translation>Especie de Volumen</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Valor inválido para o campo %1: informe um número.</source>
        <translation>Valor inválido para el campo %1: informe un número.</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Verifique que el CRITERIO DE SELECCIÓN no tenga errores.</translation>
    </message>
    <message>
        <source>Classificação não permitida: %1</source>
        <translation>Ordenación no permitida: %1</translation>
    </message>
    <message>
        <source>Aspas não fechadas no critério.</source>
        <translation>Comillas sin cerrar en el criterio.</translation>
    </message>
    <message>
        <source>Nome de campo vazio no critério.</source>
        <translation>Nombre de campo vacío en el criterio.</translation>
    </message>
    <message>
        <source>Caractere não permitido no critério: %1</source>
        <translation>Carácter no permitido en el criterio: %1</translation>
    </message>
    <message>
        <source>Critério incompleto.</source>
        <translation>Criterio incompleto.</translation>
    </message>
    <message>
        <source>Elemento não permitido no critério: %1</source>
        <translation>Elemento no permitido en el criterio: %1</translation>
    </message>
    <message>
        <source>Critério com parênteses demais.</source>
        <translation>Criterio con demasiados paréntesis.</translation>
    </message>
    <message>
        <source>Função não permitida no critério: %1</source>
        <translation>Función no permitida en el criterio: %1</translation>
    </message>
    <message>
        <source>Tabela não permitida no critério: %1</source>
        <translation>Tabla no permitida en el criterio: %1</translation>
    </message>
    <message>
        <source>Campo desconhecido no critério: %1</source>
        <translation>Campo desconocido en el criterio: %1</translation>
    </message>
</context>
<context>
    <name>TF_Identificacao</name>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Efetuar Compra</source>
        <translation>Efectuar Compra</translation>
    </message>
    <message>
        <source>Necessita Aprovação Solicitação Compra</source>
        <translation>Necesita Aprobación de Solicitud de Compra</translation>
    </message>
</context>
<context>
    <name>TF_Identificacao_Detalhe</name>
    <message>
        <source>Detalhe Identificação</source>
        <translation>Detalle Identificación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Efetuar Compra</source>
        <translation>Efectuar Compra</translation>
    </message>
    <message>
        <source>Necessita Aprovação Solicitação Compra</source>
        <translation>Necesita Aprobación de Solicitud de Compra</translation>
    </message>
    <message>
        <source>Gerar Solicitação de compra automática</source>
        <translation>Generar Solicitud de compra automática</translation>
    </message>
</context>
<context>
    <name>TF_JanelaBase</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Linha</name>
    <message>
        <source>Linhas</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>É necessário informar um código para a Linha!</source>
        <translation>¡Es necesario informar un código para la Línea!</translation>
    </message>
    <message>
        <source>Conta Contábil a vista inválida! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable al contado inválida! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Empenho a vista inexistente ou não está ativo !</source>
        <translation>¡Compromiso al contado inexistente o no está activo!</translation>
    </message>
    <message>
        <source>Conta Contábil a prazo inválida! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable a plazo inválida! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Empenho a prazo inexistente ou não está ativo !</source>
        <translation>¡Compromiso a plazo inexistente o no está activo!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verifique la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Descrição não informada! Por favor informe a Descrição</source>
        <translation>¡Descripción no informada! Por favor informe la Descripción</translation>
    </message>
    <message>
        <source>Sigla não informada! Por favor informe a Sigla</source>
        <translation>¡Sigla no informada! Por favor informe la Sigla</translation>
    </message>
    <message>
        <source>Origem não informada! Por favor selecione a informação</source>
        <translation>¡Origen no informado! Por favor seleccione la información</translation>
    </message>
</context>
<context>
    <name>TF_Linha_Detalhe</name>
    <message>
        <source>Detalhes Linha</source>
        <translation>Detalles Línea</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Permite Desconto na Venda</source>
        <translation>Permite Descuento en la Venta</translation>
    </message>
    <message>
        <source>Ordem para Expedição</source>
        <translation>Orden para Expedición</translation>
    </message>
    <message>
        <source>Desconto de Troca</source>
        <translation>Descuento de Cambio</translation>
    </message>
    <message>
        <source>Produto Terceiro</source>
        <translation>Producto de Terceros</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Industrializado</translation>
    </message>
    <message>
        <source>Produto Exportação</source>
        <translation>Producto Exportación</translation>
    </message>
    <message>
        <source>Agentes de Vendas</source>
        <translation>Agentes de Ventas</translation>
    </message>
    <message>
        <source>Cidades</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Orçamento</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Contabilidad</translation>
    </message>
    <message>
        <source>Logística</source>
        <translation>Logística</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Razão  Social</source>
        <translation>Razón  Social</translation>
    </message>
    <message>
        <source>Tipo </source>
        <translation>Tipo </translation>
    </message>
    <message>
        <source>Desconto %</source>
        <translation>Descuento %</translation>
    </message>
    <message>
        <source>Acréscimo %</source>
        <translation>Recargo %</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Todas Cidades</source>
        <translation>Todas las Ciudades</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;ñade</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>B&amp;orra</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Todos Clientes</source>
        <translation>Todos los Clientes</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Aña&amp;de</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Bo&amp;rra</translation>
    </message>
    <message>
        <source>Formato Apuração</source>
        <translation>Formato de Cálculo</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financiero</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empenho a Vista</source>
        <translation>Compromiso al Contado</translation>
    </message>
    <message>
        <source>Empenho a Prazo</source>
        <translation>Compromiso a Plazo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Conta Contábil a Vista</source>
        <translation>Cuenta Contable al Contado</translation>
    </message>
    <message>
        <source>Conta Contábil a Prazo</source>
        <translation>Cuenta Contable a Plazo</translation>
    </message>
    <message>
        <source>Verifica Produção Durante a Expedição</source>
        <translation>Verifica Producción Durante la Expedición</translation>
    </message>
    <message>
        <source>Verifica Palletização Durante a Expedição</source>
        <translation>Verifica Paletización Durante la Expedición</translation>
    </message>
    <message>
        <source>Método de Armazenagem e Distribuição</source>
        <translation>Método de Almacenaje y Distribución</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>FIFO - First-In, First-Out ou Primeiro que Entra é o Primeiro que Sai (PEPS)</source>
        <translation>FIFO - First-In, First-Out o Primero que Entra es el Primero que Sale (PEPS)</translation>
    </message>
    <message>
        <source>FEFO - First-Expire, First-Out ou Primeiro que Vence é o Primeiro que Sai</source>
        <translation>FEFO - First-Expire, First-Out o Primero que Vence es el Primero que Sale</translation>
    </message>
    <message>
        <source>Quantidade dias Alerta</source>
        <translation>Cantidad días Alerta</translation>
    </message>
    <message>
        <source>Quantidade dias Bloqueio</source>
        <translation>Cantidad días Bloqueo</translation>
    </message>
    <message>
        <source>Caixaria</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Local Embarque</source>
        <translation>Lugar de Embarque</translation>
    </message>
</context>
<context>
    <name>TF_Linha_Detalhe_Representante</name>
    <message>
        <source>Detalhe Linha Agente de Vendas</source>
        <translation>Detalle Línea Agente de Ventas</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Desconto %</source>
        <translation>Descuento %</translation>
    </message>
    <message>
        <source>Acréscimo %</source>
        <translation>Recargo %</translation>
    </message>
    <message>
        <source>Representante não cadastrado!</source>
        <translation>¡Representante no registrado!</translation>
    </message>
    <message>
        <source>Representante Bloqueado!</source>
        <translation>¡Representante Bloqueado!</translation>
    </message>
</context>
<context>
    <name>TF_Marca</name>
    <message>
        <source>Marcas</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_Marca_Detalhe</name>
    <message>
        <source>Detalhes Marca</source>
        <translation>Detalles Marca</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_Material</name>
    <message>
        <source>Suprimentos</source>
        <translation>Suministros</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copiar Materiais</source>
        <translation>Copiar Materiales</translation>
    </message>
    <message>
        <source>Bloquear /Desbloquear Materiais</source>
        <translation>Bloquear /Desbloquear Materiales</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>Des&amp;bloquear</translation>
    </message>
    <message>
        <source>Alterar Foco</source>
        <translation>Cambiar Foco</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operador</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntenido</translation>
    </message>
    <message>
        <source>É necessário configurar o sistema para ativar a utilização deste cadastro! Desative o parâmetro &quot;Ativa Cadastro Produto/Suprimento&quot; nas Configurações do Sistema!&quot; </source>
        <translation>¡Es necesario configurar el sistema para activar el uso de este registro! ¡Desactive el parámetro &quot;Ativa Cadastro Produto/Suprimento&quot; en las Configuraciones del Sistema!&quot; </translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Fecha Modificación</translation>
    </message>
    <message>
        <source>Usuário Alteração</source>
        <translation>Usuario Modificación</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Código Material</translation>
    </message>
    <message>
        <source>Código Familia</source>
        <translation>Código Familia</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Código Grupo</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Classificacao Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Código Producto</translation>
    </message>
    <message>
        <source>Código Barra Produto</source>
        <translation>Código Barras Producto</translation>
    </message>
    <message>
        <source>Classificação Fiscal Produto</source>
        <translation>Clasificación Fiscal Producto</translation>
    </message>
    <message>
        <source>Código Serviço</source>
        <translation>Código Servicio</translation>
    </message>
    <message>
        <source>Está ativo o Workflow para aprovação de desbloqueio. Esse processo deverá ser efetivado no Workflow.</source>
        <translation>Está activo el Workflow para aprobación de desbloqueo. Este proceso deberá efectuarse en el Workflow.</translation>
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
        <translation>Compra</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>EFD</source>
        <translation>EFD</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Histórico Alteração</source>
        <translation>Historial de Modificaciones</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio </source>
        <translation>Historial de Bloqueo </translation>
    </message>
    <message>
        <source>Detalhes Suprimento</source>
        <translation>Detalles del Suministro</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Cadastro de Famílias</source>
        <translation>Registro de Familias</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Cadastro de Grupos</source>
        <translation>Registro de Grupos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Observaciones</translation>
    </message>
    <message>
        <source>Cadastro de Identificações</source>
        <translation>Registro de Identificaciones</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Cadastro de Unidades de Medida</source>
        <translation>Registro de Unidades de Medida</translation>
    </message>
    <message>
        <source>Unidade Principal</source>
        <translation>Unidad Principal</translation>
    </message>
    <message>
        <source>Cadastro de Marcas</source>
        <translation>Registro de Marcas</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>Código NCM</translation>
    </message>
    <message>
        <source>Tipo Etiqueta</source>
        <translation>Tipo de Etiqueta</translation>
    </message>
    <message>
        <source>Utiliza Controle de Lote de Validade</source>
        <translation>Utiliza Control de Lote de Caducidad</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Destaca IPI en la Base de Cálculo del Impuesto</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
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
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Un&amp;idades Equivalentes</source>
        <translation>Un&amp;idades Equivalentes</translation>
    </message>
    <message>
        <source>Durabilidade EPI</source>
        <translation>Durabilidad EPI</translation>
    </message>
    <message>
        <source>Validação Durabilidade</source>
        <translation>Validación de Durabilidad</translation>
    </message>
    <message>
        <source>Tipo de Devolução</source>
        <translation>Tipo de Devolución</translation>
    </message>
    <message>
        <source>Cadastro de Almoxarifados</source>
        <translation>Registro de Almacenes</translation>
    </message>
    <message>
        <source>Almoxarifado Padrão</source>
        <translation>Almacén Predeterminado</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Cadastro de Grupos ICMS</source>
        <translation>Registro de Grupos ICMS</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Última Entrada</source>
        <translation>Última Entrada</translation>
    </message>
    <message>
        <source>Ultima Saída</source>
        <translation>Última Salida</translation>
    </message>
    <message>
        <source>Estoque Atual </source>
        <translation>Stock Actual </translation>
    </message>
    <message>
        <source>Valor inicial a ser considerado quando ainda não se tem movimentação de compra registrada no sistema</source>
        <translation>Valor inicial a considerar cuando aún no hay movimientos de compra registrados en el sistema</translation>
    </message>
    <message>
        <source>Valor Última Compra</source>
        <translation>Valor Última Compra</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Separação</source>
        <translation>Registro de Grupos de Separación</translation>
    </message>
    <message>
        <source>Grupo de Separação</source>
        <translation>Grupo de Separación</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Estoque por Almoxarifado</source>
        <translation>Stock por Almacén</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Direccionamiento</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Stock Mínimo</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Stock Máximo</translation>
    </message>
    <message>
        <source>Almoxarifados</source>
        <translation>Almacenes</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <source>Forma Compra </source>
        <translation>Forma de Compra </translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Proceso de Compra</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Compra Directa</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Lote Econômico</source>
        <translation>Lote Económico</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Conversión de Unidades</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Unidad de Compra</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Cod. Fabricante</source>
        <translation>Cód. Fabricante</translation>
    </message>
    <message>
        <source>Descrição Material Fornecedor</source>
        <translation>Descripción del Material del Proveedor</translation>
    </message>
    <message>
        <source>UND.</source>
        <translation>UND.</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Habilita para o Faturamento</source>
        <translation>Habilitar para la Facturación</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cadastro de Linhas</source>
        <translation>Registro de Líneas</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Gerar Produto</source>
        <translation>Generar Producto</translation>
    </message>
    <message>
        <source>Faturamento de Serviços</source>
        <translation>Facturación de Servicios</translation>
    </message>
    <message>
        <source>Tipo Serviço</source>
        <translation>Tipo de Servicio</translation>
    </message>
    <message>
        <source>Apontamento</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Código Atividade</source>
        <translation>Código de Actividad</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Código EX</source>
        <translation>Código EX</translation>
    </message>
    <message>
        <source>Código do Serviço</source>
        <translation>Código del Servicio</translation>
    </message>
    <message>
        <source>Alíquota ICMS</source>
        <translation>Alícuota ICMS</translation>
    </message>
    <message>
        <source>Código ANP</source>
        <translation>Código ANP</translation>
    </message>
    <message>
        <source>Percentual de Gás Natural p/ GLP</source>
        <translation>Porcentaje de Gas Natural p/ GLP</translation>
    </message>
    <message>
        <source>Número RECOPI</source>
        <translation>Número RECOPI</translation>
    </message>
    <message>
        <source>Papel Imune</source>
        <translation>Papel Inmune</translation>
    </message>
    <message>
        <source>Descrição ANP</source>
        <translation>Descripción ANP</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Tam.</source>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um material cadastrado com este código!</source>
        <translation>ATENCIÓN: ¡Ya existe un material registrado con este código!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O grupo informado não está ativo !</source>
        <translation>ATENCIÓN: ¡El grupo indicado no está activo!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source>
        <translation>¡Almacén no registrado o no activo en el Sistema!</translation>
    </message>
    <message>
        <source>Grupo de Separação não cadastrado no sistema!</source>
        <translation>¡Grupo de Separación no registrado en el sistema!</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>¡El Diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Código Atividade não cadastrado!</source>
        <translation>¡Código de Actividad no registrado!</translation>
    </message>
    <message>
        <source>Atualizar Produto</source>
        <translation>Actualizar Producto</translation>
    </message>
    <message>
        <source>Atenção! O Fator de Conversão tem que ser maior que zero</source>
        <translation>¡Atención! El Factor de Conversión debe ser mayor que cero</translation>
    </message>
    <message>
        <source>Produto gerado! </source>
        <translation>¡Producto generado! </translation>
    </message>
    <message>
        <source>Produto atualizado! </source>
        <translation>¡Producto actualizado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !</source>
        <translation>ATENCIÓN: ¡Tipo de Devolución inexistente o la empresa no tiene permiso!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Almoxarifado Padrão!</source>
        <translation>¡Es obligatorio indicar el Almacén Predeterminado!</translation>
    </message>
    <message>
        <source>O código de produto ANP deve ter 9 posições! Por favor, verifique!</source>
        <translation>¡El código de producto ANP debe tener 9 posiciones! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser preenchido e maior que zero!</source>
        <translation>¡El &quot;Peso Neto/Peso Bruto&quot; del producto debe completarse y ser mayor que cero!</translation>
    </message>
    <message>
        <source>É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!</source>
        <translation>Es necesario indicar el campo Tipo en la Pestaña EFD. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal na Aba Geral. Por favor, verifique!</source>
        <translation>¡Campo Código NCM no completado! Es necesario indicar la Clasificación Fiscal en la Pestaña General. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do Campo NCM é obrigatório! Por favor, informe a Classificação Fiscal na Aba Geral!</source>
        <translation>¡Para Materiales de Tipo EFD distinto de  07, 08, 09, 10 y 99, es obligatorio completar el Campo NCM! ¡Por favor, indique la Clasificación Fiscal en la Pestaña General!</translation>
    </message>
    <message>
        <source>Atenção! Esta Família, permite Estoque Negativo, Cuidado!!!</source>
        <translation>¡Atención! Esta Familia permite Stock Negativo, ¡¡¡Cuidado!!!</translation>
    </message>
    <message>
        <source>O NCM </source>
        <translation>El NCM </translation>
    </message>
    <message>
        <source> informado para o Serviço &lt;</source>
        <translation> indicado para el Servicio &lt;</translation>
    </message>
    <message>
        <source> informado para o Material &lt;</source>
        <translation> indicado para el Material &lt;</translation>
    </message>
    <message>
        <source>&gt; com o término &lt;</source>
        <translation>&gt; con fecha de término &lt;</translation>
    </message>
    <message>
        <source>&gt; está fora da vigência, por favor, verifique!</source>
        <translation>&gt; está fuera de vigencia, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>O campo &quot;TIPO&quot; da aba EFD precisa ser informado, verifique !</source>
        <translation>¡El campo &quot;TIPO&quot; de la pestaña EFD debe indicarse, verifique!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicarse con los WebHooks </translation>
    </message>
    <message>
        <source>É necessário ter uma unidade conversão marcada como default !</source>
        <translation>¡Es necesario tener una unidad de conversión marcada como predeterminada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar as cotas para o produto principal !</source>
        <translation>ATENCIÓN: ¡Es necesario configurar las cuotas para el producto principal!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário definir um produto com a unidade de venda igual a unidade principal!</source>
        <translation>¡ATENCIÓN! ¡Es necesario definir un producto con la unidad de venta igual a la unidad principal!</translation>
    </message>
    <message>
        <source>Não foi gravado nenhum produto. O Material será excluído! Deseja continuar?</source>
        <translation>No se ha guardado ningún producto. ¡El Material será eliminado! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Selecciona&amp;r Tudo</source>
        <translation>Selecciona&amp;r Todo</translation>
    </message>
    <message>
        <source>Cota</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Tabela Preços</source>
        <translation>Tabla de Precios</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s)?</source>
        <translation>¿Desea borrar el(los) registro(s)?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) proveedor(es)!</translation>
    </message>
    <message>
        <source>Este item não pode ser excluido! </source>
        <translation>¡Este ítem no puede ser borrado! </translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Informe uma data inicial e final.</source>
        <translation>Informe una fecha inicial y final.</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>La fecha inicial no puede ser mayor que la fecha final.</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Conversao_Unidade</name>
    <message>
        <source>Unidade Compra</source>
        <translation>Unidad de Compra</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Detalhes Conversão Unidade Medida</source>
        <translation>Detalles de Conversión de Unidad de Medida</translation>
    </message>
    <message>
        <source>Já existe uma outra unidade conversão marcada como default !</source>
        <translation>¡Ya existe otra unidad de conversión marcada como predeterminada!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Fornecimento</name>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Descrição Material </source>
        <translation>Descripción Material </translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Código do Fabricante</source>
        <translation>Código del Fabricante</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>SubCategoría</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>SubGrupo</source>
        <translation>Subgrupo</translation>
    </message>
    <message>
        <source>Detalhes Fornecimento</source>
        <translation>Detalles del Suministro</translation>
    </message>
    <message>
        <source>Atenção! Este material já está cadastrado para este fornecedor! Por favor, verifique!</source>
        <translation>¡Atención! ¡Este material ya está registrado para este proveedor! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Observacao</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Material Detalhe Observação</source>
        <translation>Detalle de Observación del Material</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Tabela_Preco</name>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Detalhes Tabela Preço</source>
        <translation>Detalles de la Tabla de Precios</translation>
    </message>
    <message>
        <source> Escolha em que opção o produto será incluído na tabela de preço </source>
        <translation> Elija en qué opción el producto será incluido en la tabla de precios </translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Específica</source>
        <translation>Específica</translation>
    </message>
    <message>
        <source>Permite Desconto</source>
        <translation>Permite Descuento</translation>
    </message>
    <message>
        <source>Venda Liberada</source>
        <translation>Venta Liberada</translation>
    </message>
    <message>
        <source>Permite Alterar Preço Venda</source>
        <translation>Permite Modificar Precio de Venta</translation>
    </message>
    <message>
        <source>Sob Consulta</source>
        <translation>Bajo Consulta</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source> - não é um produto principal.!</source>
        <translation> - ¡no es un producto principal!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Unidade_Equivalente</name>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Unidade Menor</source>
        <translation>Unidad Menor</translation>
    </message>
    <message>
        <source>Unidade Maior</source>
        <translation>Unidad Mayor</translation>
    </message>
    <message>
        <source>Proporção</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Detalhes Unidade Equivalente</source>
        <translation>Detalles de la Unidad Equivalente</translation>
    </message>
</context>
<context>
    <name>TF_Material_Receituario_Detalhe</name>
    <message>
        <source>Cultura</source>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Praga</source>
        <translation>Plaga</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Dosagem</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Formulação</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Concentração</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Modalidade Aplicação</source>
        <translation>Modalidad de Aplicación</translation>
    </message>
    <message>
        <source>Intervalo Segurança</source>
        <translation>Intervalo de Seguridad</translation>
    </message>
    <message>
        <source>Época Aplicação</source>
        <translation>Época de Aplicación</translation>
    </message>
    <message>
        <source>Manejo</source>
        <translation>Manejo</translation>
    </message>
    <message>
        <source>Recomendações</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <source>Número Aplicações</source>
        <translation>Número de Aplicaciones</translation>
    </message>
    <message>
        <source>Detalhes do Receituário</source>
        <translation>Detalles del Recetario</translation>
    </message>
    <message>
        <source> Recomendações Técnicas</source>
        <translation> Recomendaciones Técnicas</translation>
    </message>
</context>
<context>
    <name>TF_Motivo_Bloqueio</name>
    <message>
        <source>Informe o motivo...</source>
        <translation>Informe el motivo...</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Atenção! Motivo não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o motivo. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el motivo. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de la página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Base</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del informe</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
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
        <translation>Vista previa</translation>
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
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Conservacao</name>
    <message>
        <source>Tipo Conservação</source>
        <translation>Tipo de Conservación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Conservacao_Detalhe</name>
    <message>
        <source>Tipo Conservação Detalhe</source>
        <translation>Detalle Tipo de Conservación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida</name>
    <message>
        <source>Unidade de Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida_Detalhe</name>
    <message>
        <source>Detalhe de Unidade de Medida</source>
        <translation>Detalle de Unidad de Medida</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Inteiro</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Unidade Medida CTe</source>
        <translation>Unidad de Medida CTe</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Zelta - Sistemas Corporativos - RB</source>
        <translation>Zelta - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Nenhuma impressora disponível.</source>
        <translation>Ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
</context>
<context>
    <name>WritePermission</name>
    <message>
        <source>Operação não permitida! O usuário não tem permissão para incluir registros neste programa.</source>
        <translation>¡Operación no permitida! El usuario no tiene permiso para incluir registros en este programa.</translation>
    </message>
    <message>
        <source>Operação não permitida! O usuário não tem permissão para excluir registros neste programa.</source>
        <translation>¡Operación no permitida! El usuario no tiene permiso para borrar registros en este programa.</translation>
    </message>
    <message>
        <source>Operação não permitida! O usuário não tem permissão para alterar registros neste programa.</source>
        <translation>¡Operación no permitida! El usuario no tiene permiso para modificar registros en este programa.</translation>
    </message>
</context>
<context>
    <name>plat::Dialogs</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>plat::Grid</name>
    <message>
        <source>&quot;%1&quot; não é um valor válido para o campo &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; no es un valor válido para el campo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Contando as linhas...</source>
        <translation>Contando las filas...</translation>
    </message>
</context>
<context>
    <name>plat::Query</name>
    <message>
        <source>O registro foi alterado por outro usuário. Feche e abra novamente para ver as alterações.</source>
        <translation>El registro fue modificado por otro usuario. Cierre y abra nuevamente para ver los cambios.</translation>
    </message>
</context>
<context>
    <name>plat::ReportPage</name>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>plat::ReportPreview</name>
    <message>
        <source>Pré-visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Ancho de la página</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Imprimir...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Salvar...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>plat::ReportViewer</name>
    <message>
        <source>Gerando página %1</source>
        <translation>Generando página %1</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>Ninguna página</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Imprimindo página %1 de %2</source>
        <translation>Imprimiendo página %1 de %2</translation>
    </message>
    <message>
        <source>Gravando página %1 de %2</source>
        <translation>Grabando página %1 de %2</translation>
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
        <translation>Composición</translation>
    </message>
    <message>
        <source>Similares</source>
        <translation>Similares</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Informações Complementares</source>
        <translation>Informaciones Complementarias</translation>
    </message>
    <message>
        <source>Certificado e Guia de Trânsito</source>
        <translation>Certificado y Guía de Tránsito</translation>
    </message>
    <message>
        <source>Tabela Nutricional </source>
        <translation>Tabla Nutricional </translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>Receituário</source>
        <translation>Recetario</translation>
    </message>
    <message>
        <source>INDEA</source>
        <translation>INDEA</translation>
    </message>
    <message>
        <source>Similares Pallet</source>
        <translation>Similares Pallet</translation>
    </message>
    <message>
        <source>Template Exportação</source>
        <translation>Plantilla Exportación</translation>
    </message>
    <message>
        <source>Detalhes Produto</source>
        <translation>Detalles Producto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Faturamento</source>
        <translation>Descripción Facturación</translation>
    </message>
    <message>
        <source>Descrição Exportação</source>
        <translation>Descripción Exportación</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Unidade Venda</source>
        <translation>Unidad Venta</translation>
    </message>
    <message>
        <source>Unidade Impressão Nota</source>
        <translation>Unidad Impresión Factura</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código Barras</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Natureza</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Mercadoria para Revenda</source>
        <translation>Mercadería para Reventa</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Expedición</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Fiscal</translation>
    </message>
    <message>
        <source>ePDV</source>
        <translation>ePDV</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Qde Peças Embalagem</source>
        <translation>Cant. Piezas Embalaje</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Peso Embalagem</source>
        <translation>Peso Embalaje</translation>
    </message>
    <message>
        <source>Por Composição Produto</source>
        <translation>Por Composición Producto</translation>
    </message>
    <message>
        <source>Emitir Etiqueta</source>
        <translation>Emitir Etiqueta</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>Código NCM</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Destaca IPI Base de Cálculo Impuesto</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Grupo ICMS não cadastrado!</source>
        <translation>¡Grupo ICMS no registrado!</translation>
    </message>
    <message>
        <source>Sustituição Tributária PIS/COFINS </source>
        <translation>Sustitución Tributaria PIS/COFINS </translation>
    </message>
    <message>
        <source>Permite Desconto Diferença ICMS </source>
        <translation>Permite Descuento Diferencia ICMS </translation>
    </message>
    <message>
        <source>Sustituição Tributária Retenção </source>
        <translation>Sustitución Tributaria Retención </translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Quantidade Secundaria Controle de Estoque</source>
        <translation>Cantidad Secundaria Control de Stock</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source> Embalagem </source>
        <translation> Embalaje </translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Colectiva</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Tara Terciária</source>
        <translation>Tara Terciaria</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Carretilla</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Descrição Ministerio</source>
        <translation>Descripción Ministerio</translation>
    </message>
    <message>
        <source>Descrição Certificado</source>
        <translation>Descripción Certificado</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Tipo Flete</translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Carne</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Sebo</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Harina</translation>
    </message>
    <message>
        <source>Descrição Etiqueta</source>
        <translation>Descripción Etiqueta</translation>
    </message>
    <message>
        <source>Tipo Conservação</source>
        <translation>Tipo Conservación</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Validez</translation>
    </message>
    <message>
        <source>Movimentação Produto</source>
        <translation>Movimiento Producto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Com Código de Barras</source>
        <translation>Con Código de Barras</translation>
    </message>
    <message>
        <source>Sem Código de Barras</source>
        <translation>Sin Código de Barras</translation>
    </message>
    <message>
        <source>Agrupar por Lote</source>
        <translation>Agrupar por Lote</translation>
    </message>
    <message>
        <source>Apuração do Estoque</source>
        <translation>Cálculo del Stock</translation>
    </message>
    <message>
        <source>Por Etiqueta</source>
        <translation>Por Etiqueta</translation>
    </message>
    <message>
        <source>Por Peças da Etiqueta</source>
        <translation>Por Piezas de la Etiqueta</translation>
    </message>
    <message>
        <source>Grupo Rendimento</source>
        <translation>Grupo Rendimiento</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>¡Atención! ¡Familia Rendimiento Inactiva en el sistema!</translation>
    </message>
    <message>
        <source>Rendimento Composto</source>
        <translation>Rendimiento Compuesto</translation>
    </message>
    <message>
        <source>Pertence a Várias Famílias de Rendimento</source>
        <translation>Pertenece a Varias Familias de Rendimiento</translation>
    </message>
    <message>
        <source>Realiza Processo de Atualização de Etiqueta Recepcionada</source>
        <translation>Realiza Proceso de Actualización de Etiqueta Recibida</translation>
    </message>
    <message>
        <source>Nº Registro INDEA</source>
        <translation>Nº Registro INDEA</translation>
    </message>
    <message>
        <source>Embalagem não cadastrada!</source>
        <translation>¡Embalaje no registrado!</translation>
    </message>
    <message>
        <source>Tipo Embalagem</source>
        <translation>Tipo Embalaje</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Descripción Ministerio</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>%Financeiro</source>
        <translation>%Financiero</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Peso</translation>
    </message>
    <message>
        <source>Descrição Cultura</source>
        <translation>Descripción Cultivo</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um produto cadastrado com este código!</source>
        <translation>ATENCIÓN: ¡Ya existe un producto registrado con este código!</translation>
    </message>
    <message>
        <source>Contrato EAN não encontrado para o código do produto!</source>
        <translation>¡Contrato EAN no encontrado para el código del producto!</translation>
    </message>
    <message>
        <source>O contrato EAN do código do produto não tem um prefixo de nove dígitos: o código de barras não foi gerado!</source>
        <translation>El contrato EAN del código del producto no tiene un prefijo de nueve dígitos: ¡el código de barras no fue generado!</translation>
    </message>
    <message>
        <source>É necessário existir uma ficha técnica relacionada ao produto!</source>
        <translation>¡Es necesario que exista una ficha técnica relacionada al producto!</translation>
    </message>
    <message>
        <source>SomentePDF (*.pdf)</source>
        <translation>SoloPDF (*.pdf)</translation>
    </message>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>¡El archivo no fue encontrado!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>¡Ficha técnica inexistente!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error al Adjuntar el Archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source> Tipo de Arquivo inválido! </source>
        <translation> ¡Tipo de Archivo inválido! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possível ativar este parametro pois não há Composições cadastradas para o produto!</source>
        <translation>ATENCIÓN: ¡No es posible activar este parámetro pues no hay Composiciones registradas para el producto!</translation>
    </message>
    <message>
        <source>Este Produto possui &quot;Composição Produto&quot; cadastrada. Para Apurar Expedição &quot;Por etiquetas&quot; lidas o produto não deve fazer parte de nenhuma composição.</source>
        <translation>Este Producto posee &quot;Composición Producto&quot; registrada. Para Calcular Expedición &quot;Por etiquetas&quot; leídas el producto no debe formar parte de ninguna composición.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o tipo de movimentação da produção para &quot;Manual&quot; pois existem etiquetas ativas no estoque(Almoxarifado </source>
        <translation>No fue posible cambiar el tipo de movimiento de la producción a &quot;Manual&quot; pues existen etiquetas activas en el stock(Almacén </translation>
    </message>
    <message>
        <source>). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>). ¡Efectúe un inventario para que las etiquetas sean canceladas y entonces proceda con el cambio!</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
</context>
<context>
    <name>TF_ProdutoDetalheGuiaEan13</name>
    <message>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código Barras</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Detalhes GTIN</source>
        <translation>Detalles GTIN</translation>
    </message>
    <message>
        <source>É necessario que o código de Barras tenha %1 caracteres para o padrão %2!</source>
        <translation>¡Es necesario que el código de Barras tenga %1 caracteres para el estándar %2!</translation>
    </message>
    <message>
        <source>Para padrão %1 é permitido somente números!</source>
        <translation>¡Para el estándar %1 solo se permiten números!</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Descricao</name>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Descripción Ministerio</translation>
    </message>
    <message>
        <source>Detalhe Descrição Produto</source>
        <translation>Detalle Descripción Producto</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Produto_Template</name>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Ficha Técnica inválida ou não cadastrada.</source>
        <translation>Ficha Técnica inválida o no registrada.</translation>
    </message>
    <message>
        <source>Arquivo Imagem (Impressão)</source>
        <translation>Archivo Imagen (Impresión)</translation>
    </message>
    <message>
        <source>Arquivo de Imagem inválido ou não cadastrado.</source>
        <translation>Archivo de Imagen inválido o no registrado.</translation>
    </message>
    <message>
        <source>Arquivo Etiqueta</source>
        <translation>Archivo Etiqueta</translation>
    </message>
    <message>
        <source>Template de Exportação</source>
        <translation>Plantilla de Exportación</translation>
    </message>
    <message>
        <source>Visualizar Arquivo</source>
        <translation>Visualizar Archivo</translation>
    </message>
    <message>
        <source>Carregar Arquivo</source>
        <translation>Cargar Archivo</translation>
    </message>
    <message>
        <source>Excluir Arquivo</source>
        <translation>Excluir Archivo</translation>
    </message>
    <message>
        <source>Imagem não cadastrada ou não é do tipo produtos!</source>
        <translation>¡Imagen no registrada o no es del tipo productos!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>¡Ficha técnica inexistente!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>¡La ficha técnica debe ser del tipo &apos;Producto Terminado&apos;!</translation>
    </message>
    <message>
        <source> Tipo de Arquivo inválido! </source>
        <translation> ¡Tipo de Archivo inválido! </translation>
    </message>
</context>
<context>
    <name>RegrasFiscais</name>
    <message>
        <source>Para Situação Tributária de PIS/Cofins de Saída &quot;Tributada com alíquota Zero&quot; ou &quot;Isenta&quot;  é obrigatório informar a Natureza Receita Não Tributada!</source>
        <translation>¡Para Situación Tributaria de PIS/Cofins de Salida &quot;Gravada con alícuota Cero&quot; o &quot;Exenta&quot;  es obligatorio informar la Naturaleza de Ingreso No Gravado!</translation>
    </message>
    <message>
        <source>Natureza de Operação não encontrada !</source>
        <translation>¡Naturaleza de Operación no encontrada !</translation>
    </message>
    <message>
        <source>ATENÇÃO: Observação PIS/COFINS inválida!</source>
        <translation>ATENCIÓN: ¡Observación PIS/COFINS inválida!</translation>
    </message>
    <message>
        <source>Situação Tributária não cadastrada!</source>
        <translation>¡Situación Tributaria no registrada!</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalheCliente</name>
    <message>
        <source>Variações PIS/COFINS por Cliente da Classificação Fiscal </source>
        <translation>Variaciones PIS/COFINS por Cliente de la Clasificación Fiscal </translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>Alícuota PIS</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>Alícuota COFINS</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada</source>
        <translation>Naturaleza Ingreso No Gravado</translation>
    </message>
    <message>
        <source>Observação PIS/COFINS</source>
        <translation>Observación PIS/COFINS</translation>
    </message>
    <message>
        <source>ATENÇÃO: O cliente informado é inválido!</source>
        <translation>ATENCIÓN: ¡El cliente informado es inválido!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Natureza Receita Não Tributada informada é inválida!</source>
        <translation>ATENCIÓN: ¡La Naturaleza de Ingreso No Gravado informada es inválida!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo Cliente! Por favor verifique.</source>
        <translation>ATENCIÓN: ¡Es necesario informar el campo Cliente! Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo Situacao Tributária! Por favor verifique.</source>
        <translation>ATENCIÓN: ¡Es necesario informar el campo Situación Tributaria! Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo Natureza Receita Não Tributada! Por favor verifique.</source>
        <translation>ATENCIÓN: ¡Es necesario informar el campo Naturaleza de Ingreso No Gravado! Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Cliente informado já foi cadastrado! Selecione outro cliente ou altere o registro existente.</source>
        <translation>ATENCIÓN: ¡El Cliente informado ya fue registrado! Seleccione otro cliente o modifique el registro existente.</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalheFCP</name>
    <message>
        <source>Variações Fundo Combate Pobreza da Classificação Fiscal </source>
        <translation>Variaciones Fondo Combate a la Pobreza de la Clasificación Fiscal </translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Alíquota FCP</source>
        <translation>Alícuota FCP</translation>
    </message>
    <message>
        <source>Somente se Alíquota ICMS igual</source>
        <translation>Solamente si Alícuota ICMS igual</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o campo &quot;% Aliquota&quot;! Por favor verifique.</source>
        <translation>ATENCIÓN: ¡Es necesario informar el campo &quot;% Alícuota&quot;! Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A UF informada já foi cadastrada para Classificação Fiscal: (</source>
        <translation>ATENCIÓN: La UF informada ya fue registrada para la Clasificación Fiscal: (</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalhePISCOFINSCFOP</name>
    <message>
        <source>Variações PIS/COFINS por CFOP da Classificação Fiscal</source>
        <translation>Variaciones PIS/COFINS por CFOP de la Clasificación Fiscal</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>Alícuota PIS</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>Alícuota COFINS</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada</source>
        <translation>Naturaleza Ingreso No Gravado</translation>
    </message>
    <message>
        <source>Observação PIS/COFINS</source>
        <translation>Observación PIS/COFINS</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada Não Cadastrada!</source>
        <translation>¡Naturaleza de Ingreso No Gravado No Registrada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a Situação Tributária informada. Por favor Verifique</source>
        <translation>ATENCIÓN: El código de Naturaleza de Ingreso No Gravado no pertenece a la Situación Tributaria informada. Por favor Verifique</translation>
    </message>
    <message>
        <source>ATENÇÃO: CFOP já Cadastrado. Por favor Verifique</source>
        <translation>ATENCIÓN: CFOP ya Registrado. Por favor Verifique</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica</name>
    <message>
        <source>Variações PIS/COFINS por CFOP da Classificação Fiscal - Consumidor Final/Pessoa Fisica</source>
        <translation>Variaciones PIS/COFINS por CFOP de la Clasificación Fiscal - Consumidor Final/Persona Física</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal</name>
    <message>
        <source>Classificação Fiscal - Tabela TIPI</source>
        <translation>Clasificación Fiscal - Tabla TIPI</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código CEST</source>
        <translation>Código CEST</translation>
    </message>
    <message>
        <source>FCP - Fundo Combate Pobreza</source>
        <translation>FCP - Fondo Combate a la Pobreza</translation>
    </message>
    <message>
        <source>Insere os registros referentes ao Fundo de Combate a Pobreza por faixa de Código de Classificação</source>
        <translation>Inserta los registros del Fondo de Combate a la Pobreza por rango de Código de Clasificación</translation>
    </message>
    <message>
        <source>CEST</source>
        <translation>CEST</translation>
    </message>
    <message>
        <source>Corrigir Códigos CEST Divergentes</source>
        <translation>Corregir Códigos CEST Divergentes</translation>
    </message>
    <message>
        <source>Atualizar tabela de NCM</source>
        <translation>Actualizar tabla de NCM</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_Detalhe</name>
    <message>
        <source>Detalhes Classificação Fiscal - Tabela TIPI</source>
        <translation>Detalles Clasificación Fiscal - Tabla TIPI</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>Código NCM</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código CEST</source>
        <translation>Código CEST</translation>
    </message>
    <message>
        <source>Código Especificador da Substituição Tributária</source>
        <translation>Código Especificador de la Sustitución Tributaria</translation>
    </message>
    <message>
        <source>Unidade Trib(Exterior)</source>
        <translation>Unidad Trib(Exterior)</translation>
    </message>
    <message>
        <source>Início Vigência</source>
        <translation>Inicio Vigencia</translation>
    </message>
    <message>
        <source>Fim Vigência</source>
        <translation>Fin Vigencia</translation>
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
        <translation>FCP - Fondo Combate a la Pobreza</translation>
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
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Consumidor Final/Pessoa Física</source>
        <translation>Consumidor Final/Persona Física</translation>
    </message>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Apuração Pis/Cofins</source>
        <translation>Apuración Pis/Cofins</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Tipo Tributação</source>
        <translation>Tipo Tributación</translation>
    </message>
    <message>
        <source>Tributado</source>
        <translation>Gravado</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exento</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Clientes com Suspensão IPI</source>
        <translation>Clientes con Suspensión IPI</translation>
    </message>
    <message>
        <source>Variações IPI por CFOP</source>
        <translation>Variaciones IPI por CFOP</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>% Alíquota</source>
        <translation>% Alícuota</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>Alícuota PIS</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>Alícuota COFINS</translation>
    </message>
    <message>
        <source>Natureza Receita  Não Tributada</source>
        <translation>Naturaleza Ingreso  No Gravado</translation>
    </message>
    <message>
        <source>Variação PIS/COFINS por CFOP</source>
        <translation>Variación PIS/COFINS por CFOP</translation>
    </message>
    <message>
        <source>Variação PIS/COFINS por Cliente</source>
        <translation>Variación PIS/COFINS por Cliente</translation>
    </message>
    <message>
        <source>Código Cliente</source>
        <translation>Código Cliente</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada</source>
        <translation>Naturaleza Ingreso No Gravado</translation>
    </message>
    <message>
        <source>Método de Calculo para Ajuste de PIS/COFINS - A</source>
        <translation>Método de Cálculo para Ajuste de PIS/COFINS - A</translation>
    </message>
    <message>
        <source>Método de Calculo para Ajuste de PIS/COFINS - B</source>
        <translation>Método de Cálculo para Ajuste de PIS/COFINS - B</translation>
    </message>
    <message>
        <source>Método de Calculo para Ajuste de PIS/COFINS - C</source>
        <translation>Método de Cálculo para Ajuste de PIS/COFINS - C</translation>
    </message>
    <message>
        <source>Método que será calculado o ajuste</source>
        <translation>Método con el que se calculará el ajuste</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Somente se Alíquota ICMS igual (%)</source>
        <translation>Solamente si Alícuota ICMS igual (%)</translation>
    </message>
    <message>
        <source>Código IBGE</source>
        <translation>Código IBGE</translation>
    </message>
    <message>
        <source>Descrição IBGE</source>
        <translation>Descripción IBGE</translation>
    </message>
    <message>
        <source>Unidade Medida IBGE</source>
        <translation>Unidad Medida IBGE</translation>
    </message>
    <message>
        <source>Possui exceção para a regra de Cálculo do DIFAL</source>
        <translation>Posee excepción para la regla de Cálculo del DIFAL</translation>
    </message>
    <message>
        <source>Forma Cálculo Difal</source>
        <translation>Forma Cálculo Difal</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Base Única (Por Fuera)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Base Doble (Por Dentro)</translation>
    </message>
    <message>
        <source>* Marcar esse campo quando o NCM possuir exceção para regra de cálculo geral do DIFAL que fica no Cadastro de Fornecedor.</source>
        <translation>* Marcar este campo cuando el NCM posea excepción a la regla de cálculo general del DIFAL que está en el Registro de Proveedor.</translation>
    </message>
    <message>
        <source>Observação PIS/COFINS</source>
        <translation>Observación PIS/COFINS</translation>
    </message>
    <message>
        <source>Problema ao excluir o registro</source>
        <translation>Problema al eliminar el registro</translation>
    </message>
    <message>
        <source>Natureza Receita Não Tributada Não Cadastrada!</source>
        <translation>¡Naturaleza de Ingreso No Gravado No Registrada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Observação PIS/COFINS inválida!</source>
        <translation>ATENCIÓN: ¡Observación PIS/COFINS inválida!</translation>
    </message>
    <message>
        <source>Por favor informe o código NCM da Classificação Fiscal!</source>
        <translation>¡Por favor informe el código NCM de la Clasificación Fiscal!</translation>
    </message>
    <message>
        <source>Código NCM inválido, é necessário informar 8 ou 2 digitos!</source>
        <translation>¡Código NCM inválido, es necesario informar 8 o 2 dígitos!</translation>
    </message>
    <message>
        <source>Código CEST inválido, é necessário informar 7 digitos!</source>
        <translation>¡Código CEST inválido, es necesario informar 7 dígitos!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a Situação Tributária de PIS/COFINS informada. Por favor Verifique</source>
        <translation>ATENCIÓN: El código de Naturaleza de Ingreso No Gravado no pertenece a la Situación Tributaria de PIS/COFINS informada. Por favor Verifique</translation>
    </message>
    <message>
        <source>ATENÇÃO: O código de Natureza Receita Não Tributada não pertence a Situação Tributária de PIS/COFINS(Consumidor Final/Pessoa Física) informada. Por favor Verifique</source>
        <translation>ATENCIÓN: El código de Naturaleza de Ingreso No Gravado no pertenece a la Situación Tributaria de PIS/COFINS(Consumidor Final/Persona Física) informada. Por favor Verifique</translation>
    </message>
    <message>
        <source>ATENÇÃO: Data de vigência inicial maior que a data de vigência final. Por favor Verifique</source>
        <translation>ATENCIÓN: Fecha de vigencia inicial mayor que la fecha de vigencia final. Por favor Verifique</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_Detalhe_IPI_CFOP</name>
    <message>
        <source>Variações IPI por CFOP da Classificação Fiscal - Tabela TIPI</source>
        <translation>Variaciones IPI por CFOP de la Clasificación Fiscal - Tabla TIPI</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Tipo Tributação</source>
        <translation>Tipo Tributación</translation>
    </message>
    <message>
        <source>Tributado</source>
        <translation>Gravado</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exento</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>ATENÇÃO: CFOP já Cadastrado. Por favor Verifique</source>
        <translation>ATENCIÓN: CFOP ya Registrado. Por favor Verifique</translation>
    </message>
</context>
<context>
    <name>TF_ClassificacaoFiscalDetalheGeracaoFCP</name>
    <message>
        <source>Variações Fundo Combate Pobreza da Classificação Fiscal </source>
        <translation>Variaciones Fondo Combate a la Pobreza de la Clasificación Fiscal </translation>
    </message>
    <message>
        <source>Código Classificação Inicial</source>
        <translation>Código Clasificación Inicial</translation>
    </message>
    <message>
        <source>Código Classificação Final</source>
        <translation>Código Clasificación Final</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Alíquota FCP</source>
        <translation>Alícuota FCP</translation>
    </message>
    <message>
        <source>Somente se Alíquota ICMS igual</source>
        <translation>Solamente si Alícuota ICMS igual</translation>
    </message>
    <message>
        <source>O campo &quot;Código Classificação Inicial&quot; deve ser preenchido.</source>
        <translation>El campo &quot;Código Clasificación Inicial&quot; debe ser completado.</translation>
    </message>
    <message>
        <source>O campo &quot;Código Classificação Final&quot; deve ser preenchido.</source>
        <translation>El campo &quot;Código Clasificación Final&quot; debe ser completado.</translation>
    </message>
    <message>
        <source>O campo &quot;UF&quot; deve ser preenchido.</source>
        <translation>El campo &quot;UF&quot; debe ser completado.</translation>
    </message>
    <message>
        <source>O campo &quot;Alíquota FCP&quot; deve ser preenchido.</source>
        <translation>El campo &quot;Alícuota FCP&quot; debe ser completado.</translation>
    </message>
    <message>
        <source>O campo &quot;Código Classificação Inicial&quot; deve menor que o campo &quot;Código Classificação Final&quot;.</source>
        <translation>El campo &quot;Código Clasificación Inicial&quot; debe ser menor que el campo &quot;Código Clasificación Final&quot;.</translation>
    </message>
    <message>
        <source>Confirma a inserção da aliquota de FCP para o Estado de </source>
        <translation>Confirma la inserción de la alícuota de FCP para el Estado de </translation>
    </message>
    <message>
        <source> para todos os NCMs contidos no intervalo de classificação informado?</source>
        <translation> para todos los NCM contenidos en el intervalo de clasificación informado?</translation>
    </message>
    <message>
        <source>Registros incluídos com sucesso!</source>
        <translation>¡Registros incluidos con éxito!</translation>
    </message>
</context>
<context>
    <name>AtualizacaoNcm</name>
    <message>
        <source>Erro ao ler o arquivo json.</source>
        <translation>Error al leer el archivo json.</translation>
    </message>
    <message>
        <source>É necessário parametrizar a URL Base no Config.</source>
        <translation>Es necesario parametrizar la URL Base en el Config.</translation>
    </message>
    <message>
        <source>Falta a configuração de instalação %1.</source>
        <translation>Falta la configuración de instalación %1.</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permiso denegado</translation>
    </message>
</context>
<context>
    <name>SelecaoCorrecao</name>
    <message>
        <source>Aguarde!! </source>
        <translation>¡¡Aguarde!! </translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_CEST</name>
    <message>
        <source>Código CEST Divergente</source>
        <translation>Código CEST Divergente</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Aplicar Correção</source>
        <translation>&amp;Aplicar Corrección</translation>
    </message>
    <message>
        <source>Substituir CEST incorreto pelo CEST Sugerido</source>
        <translation>Sustituir CEST incorrecto por el CEST Sugerido</translation>
    </message>
    <message>
        <source>Marcar todas</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Desmarcar todas</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>CEST Sugerido</source>
        <translation>CEST Sugerido</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código CEST</source>
        <translation>Código CEST</translation>
    </message>
    <message>
        <source>Não encontrado NCM com CEST divergente!</source>
        <translation>¡No se encontró NCM con CEST divergente!</translation>
    </message>
    <message>
        <source>Deseja Aplicar as Correções dos registros?</source>
        <translation>¿Desea Aplicar las Correcciones de los registros?</translation>
    </message>
    <message>
        <source>Erro ao efetuaar correções! Aguarde uns Minutos para Atualização dos Dados</source>
        <translation>¡Error al efectuar correcciones! Aguarde unos Minutos para la Actualización de los Datos</translation>
    </message>
    <message>
        <source>Processo Concluido! Aguarde uns Minutos para Atualização dos Dados</source>
        <translation>¡Proceso Concluido! Aguarde unos Minutos para la Actualización de los Datos</translation>
    </message>
</context>
<context>
    <name>TF_Classificacao_Fiscal_Atualiza_NCM</name>
    <message>
        <source>Códigos NCM Divergentes</source>
        <translation>Códigos NCM Divergentes</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Aplicar Correção</source>
        <translation>&amp;Aplicar Corrección</translation>
    </message>
    <message>
        <source>Marcar todas</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Desmarcar todas</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>Materiais e Produtos com a vigência do NCM expirada</source>
        <translation>Materiales y Productos con la vigencia del NCM vencida</translation>
    </message>
    <message>
        <source> Aplicar </source>
        <translation> Aplicar </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Ínicio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Data Fim Vigência</source>
        <translation>Fecha Fin Vigencia</translation>
    </message>
    <message>
        <source>Ainda existem registros pra serem corrigidos! Deseja sair mesmo assim?</source>
        <translation>¡Todavía existen registros para corregir! ¿Desea salir de todos modos?</translation>
    </message>
    <message>
        <source>Nenhum Registro Selecionado para fazer a Correção!</source>
        <translation>¡Ningún Registro Seleccionado para hacer la Corrección!</translation>
    </message>
    <message>
        <source>Deseja aplicar a correção do NCM no Cadastro de Classificação Fiscal para todos os Códigos selecionados?</source>
        <translation>¿Desea aplicar la corrección del NCM en el Registro de Clasificación Fiscal para todos los Códigos seleccionados?</translation>
    </message>
    <message>
        <source>Erro ao efetuar correções! Aguarde uns Minutos para Atualização dos Dados</source>
        <translation>¡Error al efectuar correcciones! Aguarde unos Minutos para la Actualización de los Datos</translation>
    </message>
    <message>
        <source>Processo de atualização concluído com sucesso!</source>
        <translation>¡Proceso de actualización concluido con éxito!</translation>
    </message>
    <message>
        <source>Deseja aplicar a correção do NCM dos Materiais, Serviços e Produtos selecionados?</source>
        <translation>¿Desea aplicar la corrección del NCM de los Materiales, Servicios y Productos seleccionados?</translation>
    </message>
    <message>
        <source>Não é possível gravar porque a Classificação Fiscal escolhida possui  NCM com vigência expirada! Por favor, efetue a correção para prosseguir.</source>
        <translation>¡No es posible grabar porque la Clasificación Fiscal elegida posee  NCM con vigencia vencida! Por favor, efectúe la corrección para continuar.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo</name>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativados</source>
        <translation>Activados</translation>
    </message>
    <message>
        <source>Desativados</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Índice Tolerância</source>
        <translation>Índice Tolerancia</translation>
    </message>
    <message>
        <source>Conta Estoque</source>
        <translation>Cuenta Stock</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe</name>
    <message>
        <source>Detalhe Grupo</source>
        <translation>Detalle Grupo</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Semana</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Margem de Lucro %</source>
        <translation>Margen de Lucro %</translation>
    </message>
    <message>
        <source>Índice Tolerância para Fechamento da Recepção Física - Quantidade %</source>
        <translation>Índice Tolerancia para Cierre de la Recepción Física - Cantidad %</translation>
    </message>
    <message>
        <source>Margem %</source>
        <translation>Margen %</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Gerar Solicitação de compra automática</source>
        <translation>Generar Solicitud de compra automática</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Contabilidad</translation>
    </message>
    <message>
        <source>Conta Estoque</source>
        <translation>Cuenta Stock</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Código Histórico inválido !</source>
        <translation>¡Código Histórico inválido !</translation>
    </message>
    <message>
        <source>Gerar Custo Venda Produto</source>
        <translation>Generar Costo Venta Producto</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Dev. Venda</source>
        <translation>Dev. Venta</translation>
    </message>
    <message>
        <source>Dev. Compra</source>
        <translation>Dev. Compra</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Custo</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Tr. Expedida</source>
        <translation>Tr. Expedida</translation>
    </message>
    <message>
        <source>Tr. Recebida</source>
        <translation>Tr. Recibida</translation>
    </message>
    <message>
        <source>Acerto Entr.</source>
        <translation>Ajuste Entr.</translation>
    </message>
    <message>
        <source>Acerto Saída</source>
        <translation>Ajuste Salida</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Todas as Contas</source>
        <translation>Todas las Cuentas</translation>
    </message>
    <message>
        <source>Empenho Único</source>
        <translation>Compromiso Único</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Empenho inexistente !</source>
        <translation>¡Compromiso inexistente !</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Ad&amp;iciona</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Elimin&amp;a</translation>
    </message>
    <message>
        <source>Assis&amp;tente</source>
        <translation>Asis&amp;tente</translation>
    </message>
    <message>
        <source>Conta Contábil Única</source>
        <translation>Cuenta Contable Única</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odifica</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Autoriza Requisição</source>
        <translation>Autoriza Requisición</translation>
    </message>
    <message>
        <source>Requisitar</source>
        <translation>Requisitar</translation>
    </message>
    <message>
        <source>Autoriza Solicitação</source>
        <translation>Autoriza Solicitud</translation>
    </message>
    <message>
        <source>Solicita Compra</source>
        <translation>Solicita Compra</translation>
    </message>
    <message>
        <source>Manutenção</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Compra Directa</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <source>Categoria Saida</source>
        <translation>Categoría Salida</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportadora</translation>
    </message>
    <message>
        <source>Conta Estoque inválida !</source>
        <translation>¡Cuenta Stock inválida !</translation>
    </message>
    <message>
        <source>A conta de estoque não é do último nível !</source>
        <translation>¡La cuenta de stock no es del último nivel !</translation>
    </message>
    <message>
        <source>O valor digitado não pode ser maior que 100%</source>
        <translation>El valor digitado no puede ser mayor que 100%</translation>
    </message>
    <message>
        <source>Existe Empenho(s) cadastrados.
Processamento cancelado !</source>
        <translation>Existen Compromiso(s) registrados.
¡Procesamiento cancelado !</translation>
    </message>
    <message>
        <source>Existe Objeto(s) de Custo e/ou Empenho(s) cadastrados.
Processamento cancelado !</source>
        <translation>Existen Objeto(s) de Costo y/o Compromiso(s) registrados.
¡Procesamiento cancelado !</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Ese Proveedor se encuentra inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Modi&amp;fica</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Añade</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro de Plan de Cuentas! </translation>
    </message>
    <message>
        <source>ATENÇÃO: É permitido informar apenas 1 (uma) conta contábil como padrão na aba consumo! Por favor verifique.</source>
        <translation>ATENCIÓN: ¡Se permite informar solo 1 (una) cuenta contable como estándar en la pestaña consumo! Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Conta</name>
    <message>
        <source>Ajuste Recepção Física (Saída)</source>
        <translation>Ajuste Recepción Física (Salida)</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Conta Ajuste Saída inválida !</source>
        <translation>¡Cuenta Ajuste Salida inválida !</translation>
    </message>
    <message>
        <source>Conta Ajuste Saída não é do último nível !</source>
        <translation>¡Cuenta Ajuste Salida no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Ajuste inválido !</source>
        <translation>¡Código Histórico Ajuste inválido !</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Conta Estoque inválida !</source>
        <translation>¡Cuenta Stock inválida !</translation>
    </message>
    <message>
        <source>Conta Estoque não é do último nível !</source>
        <translation>¡Cuenta Stock no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Estoque inválido !</source>
        <translation>¡Código Histórico Stock inválido !</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Conta Venda</source>
        <translation>Cuenta Venta</translation>
    </message>
    <message>
        <source>Conta Devolução de Venda inválida !</source>
        <translation>¡Cuenta Devolución de Venta inválida !</translation>
    </message>
    <message>
        <source>Conta Devolução de Venda não é do último nível !</source>
        <translation>¡Cuenta Devolución de Venta no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Devolução de Venda inválido !</source>
        <translation>¡Código Histórico Devolución de Venta inválido !</translation>
    </message>
    <message>
        <source>Conta Compra</source>
        <translation>Cuenta Compra</translation>
    </message>
    <message>
        <source>Conta Devolução de Compra inválida !</source>
        <translation>¡Cuenta Devolución de Compra inválida !</translation>
    </message>
    <message>
        <source>Conta Devolução de Compra não é do último nível !</source>
        <translation>¡Cuenta Devolución de Compra no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Devolução de Compra inválido !</source>
        <translation>¡Código Histórico Devolución de Compra inválido !</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Conta de Venda inválida !</source>
        <translation>¡Cuenta de Venta inválida !</translation>
    </message>
    <message>
        <source>Conta de Venda não é do último nível !</source>
        <translation>¡Cuenta de Venta no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico de Venda inválido !</source>
        <translation>¡Código Histórico de Venta inválido !</translation>
    </message>
    <message>
        <source>Conta Custo</source>
        <translation>Cuenta Costo</translation>
    </message>
    <message>
        <source>Conta Custo inválida !</source>
        <translation>¡Cuenta Costo inválida !</translation>
    </message>
    <message>
        <source>Conta Custo não é do último nível !</source>
        <translation>¡Cuenta Costo no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Custo inválido !</source>
        <translation>¡Código Histórico Costo inválido !</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Expedida</source>
        <translation>Expedida</translation>
    </message>
    <message>
        <source>Conta Transferência Expedida inválida !</source>
        <translation>¡Cuenta Transferencia Expedida inválida !</translation>
    </message>
    <message>
        <source>Conta Transferência Expedida não é do último nível !</source>
        <translation>¡Cuenta Transferencia Expedida no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Transferência Expedida inválido !</source>
        <translation>¡Código Histórico Transferencia Expedida inválido !</translation>
    </message>
    <message>
        <source>Recebida</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Conta Transferência Recebida inválida !</source>
        <translation>¡Cuenta Transferencia Recibida inválida !</translation>
    </message>
    <message>
        <source>Conta Transferência Recebida não é do último nível !</source>
        <translation>¡Cuenta Transferencia Recibida no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Transferência Recebida inválido !</source>
        <translation>¡Código Histórico Transferencia Recibida inválido !</translation>
    </message>
    <message>
        <source>Balanço</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Acerto Entrada</source>
        <translation>Ajuste Entrada</translation>
    </message>
    <message>
        <source>Conta Acerto Entrada inválida !</source>
        <translation>¡Cuenta Ajuste Entrada inválida !</translation>
    </message>
    <message>
        <source>Conta Acerto Entrada não é do último nível !</source>
        <translation>¡Cuenta Ajuste Entrada no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Acerto Entrada inválido !</source>
        <translation>¡Código Histórico Ajuste Entrada inválido !</translation>
    </message>
    <message>
        <source>Acerto Saída</source>
        <translation>Ajuste Salida</translation>
    </message>
    <message>
        <source>Conta Acerto Saída inválida !</source>
        <translation>¡Cuenta Ajuste Salida inválida !</translation>
    </message>
    <message>
        <source>Conta Acerto Saída não é do último nível !</source>
        <translation>¡Cuenta Ajuste Salida no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Acerto Saída inválido !</source>
        <translation>¡Código Histórico Ajuste Salida inválido !</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>Conta Ordem Produção inválida !</source>
        <translation>¡Cuenta Orden Producción inválida !</translation>
    </message>
    <message>
        <source>Conta Ordem Produção não é do último nível !</source>
        <translation>¡Cuenta Orden Producción no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico Ordem Produção inválido !</source>
        <translation>¡Código Histórico Orden Producción inválido !</translation>
    </message>
    <message>
        <source>Conta Despesa*</source>
        <translation>Cuenta Gasto*</translation>
    </message>
    <message>
        <source>Conta Despesa inválida !</source>
        <translation>¡Cuenta Gasto inválida !</translation>
    </message>
    <message>
        <source>Conta de Despesa não é do último nível !</source>
        <translation>¡Cuenta de Gasto no es del último nivel !</translation>
    </message>
    <message>
        <source>Código Histórico de Despesa inválido !</source>
        <translation>¡Código Histórico de Gasto inválido !</translation>
    </message>
    <message>
        <source>Grupo Conta Contábil</source>
        <translation>Grupo Cuenta Contable</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Objeto De Custo</source>
        <translation>Objeto De Costo</translation>
    </message>
    <message>
        <source>*Conta Contábil para as Notas Referenciadas de Serviço, Frete, Complemento, etc.. que são lançadas fora do mês de competência.</source>
        <translation>*Cuenta Contable para las Notas Referenciadas de Servicio, Flete, Complemento, etc.. que se registran fuera del mes de competencia.</translation>
    </message>
    <message>
        <source>Empresa inexistente ou não possui plano de contas relacionado!</source>
        <translation>¡Empresa inexistente o no posee plan de cuentas relacionado!</translation>
    </message>
    <message>
        <source>A conta informada não está ativa !</source>
        <translation>¡La cuenta informada no está activa !</translation>
    </message>
    <message>
        <source>A conta informada não é do tipo Despesas !</source>
        <translation>¡La cuenta informada no es del tipo Gastos !</translation>
    </message>
    <message>
        <source>A conta informada não é do último nível !</source>
        <translation>¡La cuenta informada no es del último nivel !</translation>
    </message>
    <message>
        <source>Atenção! Objeto de Custo inexistente! Por favor Verifique!</source>
        <translation>¡Atención! ¡Objeto de Costo inexistente! ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Objeto de Custo Inativo! Por favor Verifique!</source>
        <translation>¡Atención! ¡Objeto de Costo Inactivo! ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>Conta contábil informado não é uma Conta de Despesa!</source>
        <translation>¡La cuenta contable informada no es una Cuenta de Gasto!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Transferencia</name>
    <message>
        <source>Transferências  Detalhe</source>
        <translation>Transferencias  Detalle</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Empresa inexistente !</source>
        <translation>¡Empresa inexistente !</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Categoria Informada não está Ativa!</source>
        <translation>¡Categoría Informada no está Activa!</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportadora</translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Esa Transportadora se encuentra inactivada en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Objeto_Empenho</name>
    <message>
        <source>Detalhe Contabilidade</source>
        <translation>Detalle Contabilidad</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Atenção! Objeto de Custo inexistente! Por favor Verifique!</source>
        <translation>¡Atención! ¡Objeto de Costo inexistente! ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empenho inexistente !</source>
        <translation>¡Compromiso inexistente !</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Usuario</name>
    <message>
        <source>Detalhe Grupo Usuário</source>
        <translation>Detalle Grupo Usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Autoriza Requisição</source>
        <translation>Autoriza Requisición</translation>
    </message>
    <message>
        <source>Requisitar</source>
        <translation>Requisitar</translation>
    </message>
    <message>
        <source>Autoriza Solicitação</source>
        <translation>Autoriza Solicitud</translation>
    </message>
    <message>
        <source>Manutenção</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Permite Compra Direta</source>
        <translation>Permite Compra Directa</translation>
    </message>
    <message>
        <source>Solicita Compra</source>
        <translation>Solicita Compra</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Assistente</name>
    <message>
        <source>Assistente</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Este programa permite gerar os registros combinando cada objeto de custo informado com os empenhos. </source>
        <translation>Este programa permite generar los registros combinando cada objeto de costo informado con los compromisos. </translation>
    </message>
    <message>
        <source>Informe mais de um código utilizando vírgula como separador.</source>
        <translation>Informe más de un código utilizando coma como separador.</translation>
    </message>
    <message>
        <source>Objetos de Custos</source>
        <translation>Objetos de Costos</translation>
    </message>
    <message>
        <source>Empenhos</source>
        <translation>Compromisos</translation>
    </message>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>'%1' no es un valor entero válido</translation>
    </message>
    <message>
        <source>Processo Gerado.</source>
        <translation>Proceso Generado.</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Detalhe_Assistente_Consulta</name>
    <message>
        <source>Consulta CFOPs</source>
        <translation>Consulta CFOPs</translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Seleccionar &amp;Todo</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
</TS>
