#!/usr/bin/env bash
# Drives the nuvar tool as a person would: answers, batch mode, exit statuses and messages.
# Usage: nuvar_tool_test.sh PATH-TO-NUVAR SCRATCH-FOLDER
set -uo pipefail
tool=$1
scratch=$2
mkdir -p "$scratch"
failures=0

# expect NAME EXPECTED-STATUS EXPECTED-STDOUT [STDERR-PATTERN] -- ARGS... (stdin from $input)
expect() {
  local name=$1 status=$2 stdout=$3 pattern=$4
  shift 5
  local out err code
  out=$(printf '%s' "${input:-}" | "$tool" "$@" 2>"$scratch/stderr")
  code=$?
  err=$(cat "$scratch/stderr")
  if [[ $code != "$status" || $out != "$stdout" ]] || ! grep -qE -- "$pattern" <<<"$err$out"; then
    echo "FAIL $name: status $code (want $status)"
    echo "  stdout: $out"
    echo "  want:   $stdout"
    echo "  stderr: $err (want /$pattern/)"
    failures=$((failures + 1))
  fi
}

input='' expect sex-woman 0 "0" '' -- sex Ивановна
input='' expect sex-words-joined 0 "1" '' -- sex Гусейн оглы
input='' expect parts 0 $'Мамедов\tЭльдар\tГусейн ОГЛЫ' '' -- parts "Мамедов  Эльдар Гусейн ОГЛЫ"
input='' expect invalid-case 1 "" 'returned -1' -- fio --case 7 --sex m Иванов Иван Иванович
input='' expect missing-sex 2 "" 'needs --sex' -- fio --case 2 Иванов Иван Иванович
input='' expect bad-case-number 2 "" '--case needs a number' -- appointment --case два директор
input='' expect unknown-command 2 "" "unknown command 'declines'" -- declines Иванов
input='' expect missing-dictionary 2 "" 'cannot read the dictionary' -- --dict "$scratch/none.dic" sex x

printf '[LastName]\nпетров\n' >"$scratch/Except.dic"
input='' expect dictionary-in-use 0 "$scratch/Except.dic" '' -- --dict "$scratch/Except.dic" dictionary

# One answer line per request line, an empty line where a request fails.
input=$'Иванович\nПетров\n\nИвановной\n' \
  expect batch 1 $'1\n-1\n\n0' 'line 3: sex needs PATRONYMIC' -- sex --batch
input=$'Иванов Иван Иванович\r\nИванов\tИван\tИванович\n' \
  expect batch-parts 0 $'Иванов\tИван\tИванович\nИванов\tИван\tИванович' '' -- parts --batch
input=$'Главный бухгалтер\n' \
  expect batch-needs-two-texts 1 "" 'line 1: full-appointment needs' -- full-appointment --case 2 --batch

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
