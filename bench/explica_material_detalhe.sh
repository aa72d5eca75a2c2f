#!/usr/bin/env bash
# Every statement the material editor runs while it opens, shows its history and saves, with
# its plan: turns auto_explain on for the benchmark's database only (verbose JSON plans, so
# that each table has its schema, of every statement, nested ones included, into the
# server's log; set by the cluster's superuser), runs one bench_material_detalhe --explain
# over it, and turns it off again whatever happens.
#   eval "$(scripts/db)"; bench/explica_material_detalhe.sh [database]
set -euo pipefail
db="${1:-zelta_bench}"
[[ "$db" =~ ^[a-z][a-z0-9_]*$ ]] || { echo "database name: lower-case letters, digits, _" >&2; exit 1; }
: "${PGHOST:?run eval \"\$(scripts/db)\" first}" "${PGPORT:?}"
root="$(cd "$(dirname "$0")/.." && pwd)"
log="$(readlink -f "$root/build/pg")/server.log"
super() { runuser -u postgres -- psql -X -q -v ON_ERROR_STOP=1 -h "$PGHOST" -p "$PGPORT" -U postgres -d postgres "$@"; }
desliga() {
  super -c "ALTER DATABASE $db RESET session_preload_libraries" \
    -c "ALTER DATABASE $db RESET auto_explain.log_min_duration" \
    -c "ALTER DATABASE $db RESET auto_explain.log_nested_statements" \
    -c "ALTER DATABASE $db RESET auto_explain.log_format" \
    -c "ALTER DATABASE $db RESET auto_explain.log_verbose"
}
trap desliga EXIT
super -c "ALTER DATABASE $db SET session_preload_libraries = 'auto_explain'" \
  -c "ALTER DATABASE $db SET auto_explain.log_min_duration = 0" \
  -c "ALTER DATABASE $db SET auto_explain.log_nested_statements = on" \
  -c "ALTER DATABASE $db SET auto_explain.log_format = json" \
  -c "ALTER DATABASE $db SET auto_explain.log_verbose = on"
PGDATABASE="$db" "$root/build/bench/bench_material_detalhe" --explain "$log" "${@:2}"
