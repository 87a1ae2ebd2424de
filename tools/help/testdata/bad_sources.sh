#!/bin/sh
# The help build step on good and bad sources: a bad one must fail and name its file and line,
# and leave no help file behind; help-contexts itself, given a damaged help file or a bad
# contexts file, writes nothing and leaves an older output as it was.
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

# help-contexts itself refuses a help file cut short, a topic its help file lacks and a contexts
# file it cannot read: exit code 1, a message naming the file (and line), and no output, neither
# a new file nor a change to one an earlier run left.
head -c 3000 "$work/halibut/out.hlp" >"$work/cut.hlp"
refused="$work/refused.hlp"
refuses() {  # refuses <expected message> <arguments before the output file>...
  expected=$1; shift
  for earlier in "" "an earlier run's help file"; do
    rm -f "$refused"
    [ -z "$earlier" ] || printf '%s' "$earlier" >"$refused"
    "$tool" "$@" "$refused" 2>"$work/log"
    code=$?
    [ "$code" = 1 ] || { echo "help-contexts $*: exit code $code, not 1"; status=1; }
    grep -qF "$expected" "$work/log" || { echo "expected '$expected' in:"; cat "$work/log"; status=1; }
    if [ -z "$earlier" ]; then
      [ ! -e "$refused" ] || { echo "help-contexts $* wrote $refused"; status=1; }
    elif [ "$(cat "$refused")" != "$earlier" ]; then
      echo "help-contexts $* changed the help file an earlier run left"; status=1
    fi
  done
}
refuses "$work/cut.hlp: " "$work/cut.hlp"
refuses "bad_topic.contexts:4: " "$work/halibut/out.hlp" "$data/bad_topic.contexts"
refuses "$work/missing.contexts: cannot read" "$work/halibut/out.hlp" "$work/missing.contexts"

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
