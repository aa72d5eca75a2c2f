#!/usr/bin/env bash
# A database for the materials benchmarks: a clone of the suite's template filled by
# bench/gera_materiais.sql as the demo user, the satellite rows of every material by
# bench/gera_detalhes_materiais.sql, then analysed by its owner. A count of 0 leaves the demo
# materials alone with their satellite rows (the material editor benchmark's demo figures).
#   eval "$(scripts/db)"; bench/gera_materiais.sh [database [count]]
set -euo pipefail
db="${1:-zelta_bench}"
n="${2:-1000000}"
[[ "$db" =~ ^[a-z][a-z0-9_]*$ ]] || { echo "database name: lower-case letters, digits, _" >&2; exit 1; }
[[ "$n" =~ ^[0-9]+$ ]] || { echo "count: a whole number" >&2; exit 1; }
: "${SUPRIMENTOS_DBA_USER:?run eval \"\$(scripts/db)\" first}" "${SUPRIMENTOS_TEMPLATE_DB:?}"
dba() { psql -X -q -v ON_ERROR_STOP=1 -U "$SUPRIMENTOS_DBA_USER" "$@"; }
dba -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" \
  -c "CREATE DATABASE $db TEMPLATE $SUPRIMENTOS_TEMPLATE_DB OWNER $SUPRIMENTOS_DBA_USER"
time psql -X -q -v ON_ERROR_STOP=1 -v n="$n" -d "$db" -f "$(dirname "$0")/gera_materiais.sql"
time psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$(dirname "$0")/gera_detalhes_materiais.sql"
# The owner of the database vacuums and analyses its tables (the shared catalogs are not its
# own): the trigram index's pending entries are merged, the visibility map is set.
PGOPTIONS="-c client_min_messages=error" dba -d "$db" -c "VACUUM ANALYZE"
psql -X -At -d "$db" -c "SELECT tipo_material, count(*) FROM zelta_mat.material GROUP BY tipo_material ORDER BY 1"
echo "PGDATABASE=$db selects it"
