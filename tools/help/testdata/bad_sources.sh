#!/bin/sh
# The help build step on good and bad sources: a bad one must fail and name its file and line,
# and leave no help file behind; so must a damaged help file given to help-contexts.
# usage: bad_sources.sh <cmake> <make_help.cmake> <halibut> <help-contexts> <testdata> <work dir>
set -u
cmake=$1 script=$2 halibut=$3 tool=$4 data=$5 work=$6
mkdir -p "$work"
status=0

build() {
  "$cmake" -DHALIBUT="$halibut" -DTOOL="$tool" -DWORK="$work/halibut" -DOUTPUT="$work/out.hlp" \
           -DCONTEXTS="$2" -DSOURCES="$1" -P "$script" >"$work/log" 2>&1
}

build "$data/fixture.but" "$data/fixture.contexts" || { echo "good sources failed:"; cat "$work/log"; status=1; }
[ -s "$work/out.hlp" ] || { echo "good sources wrote no help file"; status=1; }

# A help file cut short is refused with a message naming it, and nothing is written.
head -c 3000 "$work/halibut/out.hlp" >"$work/cut.hlp"
rm -f "$work/cut-out.hlp"
if "$tool" "$work/cut.hlp" "$work/cut-out.hlp" 2>"$work/log"; then
  echo "help-contexts accepted a cut help file"; status=1
elif ! grep -q "cut.hlp: " "$work/log"; then
  echo "expected the cut file named in:"; cat "$work/log"; status=1
fi
[ ! -e "$work/cut-out.hlp" ] || { echo "a cut help file left output behind"; status=1; }

for case in "bad_markup.but fixture.contexts bad_markup.but:7:" \
            "fixture.but bad_topic.contexts bad_topic.contexts:4:"; do
  set -- $case
  if build "$data/$1" "$data/$2"; then
    echo "built from $1 and $2"; status=1
  elif ! grep -q "$3" "$work/log"; then
    echo "expected '$3' in:"; cat "$work/log"; status=1
  fi
  [ ! -e "$work/out.hlp" ] || { echo "$1 $2 left a help file behind"; status=1; }
done
exit $status
