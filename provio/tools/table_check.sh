#!/usr/bin/env bash
# End-to-end checks of provio-table.
#   table_check.sh cli  TOOL WORKDIR   the commands, their output and their errors
#   table_check.sh gdal TOOL WORKDIR   GDAL, an independent dBASE reader and writer, agrees
set -euo pipefail

mode=$1 tool=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_same() {  # expect_same WHAT EXPECTED_FILE ACTUAL_FILE
  diff -u "$2" "$3" >&2 || fail "$1"
}
# Sets the deletion flag of record N in a table with the proverb fields (header 129, record 164).
flag_record() { printf '*' | dd of="$1" bs=1 seek=$((129 + $2 * 164)) conv=notrunc status=none; }

# Umlauts, sharp s, typographic quotes and the euro sign: all have a Windows-1252 form.
printf '%s\t%s\t%s\n' \
  'Time is money' 'Zeit ist Geld' 8 \
  'Practice makes perfect.' 'Übung macht den Meister.' 1 \
  'Still waters run deep' 'Stille Wasser sind tief' 255 \
  'A penny saved is a penny earned' '„Spare in der Zeit, so hast du in der Not“ – 1 €' 2 \
  'Big and small' 'Groß und klein' 0 >proverbs.tsv

printf '%s\t \t%s\t%s\t%s\n' \
  0 'Time is money' 'Zeit ist Geld' 8 \
  1 'Practice makes perfect.' 'Übung macht den Meister.' 1 \
  2 'Still waters run deep' 'Stille Wasser sind tief' 255 \
  3 'A penny saved is a penny earned' '„Spare in der Zeit, so hast du in der Not“ – 1 €' 2 \
  4 'Big and small' 'Groß und klein' 0 >expected.txt

check_cli() {
  "$tool" build proverbs.tsv keyed.dat >/dev/null
  "$tool" dump keyed.dat >dump.txt
  expect_same "dump with the build's key" expected.txt dump.txt

  "$tool" build proverbs.tsv other.dat --key abcdef >/dev/null
  "$tool" dump other.dat --key abcdef >dump.txt
  expect_same "dump with --key abcdef" expected.txt dump.txt
  cmp -s keyed.dat other.dat && fail "different keys wrote the same file"
  grep -q 'Zeit ist Geld' other.dat && fail "a scrambled table holds plain text"

  "$tool" build proverbs.tsv plain.dat --key "" >/dev/null
  grep -q 'Zeit ist Geld' plain.dat || fail "--key \"\" did not store plain text"
  grep -q "$(printf 'Gro\xdf und klein')" plain.dat || fail "text not stored as Windows-1252"

  [ "$("$tool" find keyed.dat ENGLISCH MONEY | tr '\n' ' ')" = "0 " ] || fail "find MONEY"
  [ "$("$tool" find keyed.dat deutsch 'in' | tr '\n' ' ')" = "2 3 4 " ] || fail "find in"
  [ "$("$tool" find keyed.dat DEUTSCH 'übung' | tr '\n' ' ')" = "" ] || fail "umlauts must not fold"
  [ "$("$tool" find keyed.dat DEUTSCH 'Übung' | tr '\n' ' ')" = "1 " ] || fail "find Übung"
  [ -z "$("$tool" find keyed.dat ENGLISCH nowhere)" ] || fail "find nowhere"
  if "$tool" find keyed.dat NOFIELD x 2>err.txt; then fail "find in a missing field succeeded"; fi
  grep -q 'no field NOFIELD' err.txt || fail "missing field message"

  flag_record keyed.dat 1
  flag_record keyed.dat 3
  "$tool" dump keyed.dat | cut -f2 | tr -d '\n' >flags.txt
  [ "$(cat flags.txt)" = " * * " ] || fail "flags after flagging: '$(cat flags.txt)'"
  "$tool" pack keyed.dat >pack.txt
  grep -q '3 records, 2 removed' pack.txt || fail "pack summary: $(cat pack.txt)"
  "$tool" dump keyed.dat >dump.txt
  sed -n '1p;3p;5p' expected.txt | awk -F'\t' 'BEGIN{OFS="\t"} {$1=NR-1; print}' >expected-packed.txt
  expect_same "dump after pack" expected-packed.txt dump.txt
  [ ! -e XZXZX.DBF ] && [ ! -e XZXZX.OLD ] || fail "pack left its temporary files"

  # Errors name what is wrong and leave no table behind.
  printf 'Good\tGut\t1\nZloty\tz\xc5\x82oty\t1\n' >bad.tsv
  if "$tool" build bad.tsv bad.dat 2>err.txt; then fail "a character without Windows-1252 form was accepted"; fi
  grep -q 'line 2' err.txt || fail "error does not name the line: $(cat err.txt)"
  [ ! -e bad.dat ] || fail "a failed build left a table"
  if "$tool" dump missing.dat 2>/dev/null; then fail "dump of a missing file succeeded"; fi
  set +e
  "$tool" frobnicate 2>/dev/null; [ $? = 2 ] || fail "unknown command: exit code"
  "$tool" dump 2>/dev/null; [ $? = 2 ] || fail "missing argument: exit code"
  set -e
}

check_gdal() {
  command -v ogrinfo >/dev/null && command -v ogr2ogr >/dev/null || { echo "GDAL not installed"; exit 77; }

  # A table the tool writes reads the same in GDAL (with Windows-1252 declared, as there is
  # no .cpg file beside it); a flagged record is one GDAL skips as deleted.
  "$tool" build proverbs.tsv ours.dbf --key "" >/dev/null
  flag_record ours.dbf 2
  ogrinfo -ro -al --config SHAPE_ENCODING CP1252 ours.dbf >ogrinfo.txt
  awk -F' = ' '/^OGRFeature/ {if (n++) print row; row=""}
               /^  (ENGLISCH|DEUTSCH|GRUPPE) \(String\)/ {row = row (row == "" ? "" : "\t") $2}
               END {if (n) print row}' ogrinfo.txt >gdal-rows.txt
  grep -v -P '^2\t' expected.txt | cut -f3- >expected-rows.txt
  expect_same "ogrinfo reads what provio-table wrote" expected-rows.txt gdal-rows.txt
  [ "$(grep -c '^OGRFeature' ogrinfo.txt)" = 4 ] || fail "GDAL does not skip the flagged record"

  "$tool" pack ours.dbf --key "" >/dev/null
  grep -q 'Feature Count: 4' <(ogrinfo -ro -so -al ours.dbf) || fail "GDAL cannot read the packed table"

  # A table GDAL writes from a CSV opens and dumps with the tool.
  {
    echo 'ENGLISCH,DEUTSCH,GRUPPE'
    while IFS=$'\t' read -r english german group; do
      printf '"%s","%s",%s\n' "$english" "$german" "$group"
    done <proverbs.tsv
  } >theirs.csv
  echo '"String(80)","String(80)","String(3)"' >theirs.csvt
  ogr2ogr -f "ESRI Shapefile" -lco ENCODING=CP1252 theirs.dbf theirs.csv
  "$tool" dump theirs.dbf --key "" >dump.txt
  expect_same "provio-table dumps what ogr2ogr wrote" expected.txt dump.txt
  [ "$("$tool" find theirs.dbf DEUTSCH 'GROSS' --key "" | tr '\n' ' ')" = "" ] || fail "find in GDAL's table"
  [ "$("$tool" find theirs.dbf deutsch 'meister' --key "" | tr '\n' ' ')" = "1 " ] || fail "find in GDAL's table"
}

case "$mode" in
  cli) check_cli ;;
  gdal) check_gdal ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
