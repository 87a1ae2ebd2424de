#!/bin/bash
# What ./suite setup would run as root to make 32-bit Windows programs run, on a machine in each
# state it meets: all in place, after a reboot without systemd, fresh, and one where binfmt_misc
# cannot be mounted. Nothing runs as root here: the root commands are recorded and their effect
# is played on a pretend machine in a folder; package and mount queries answer from it.
# usage: win32_emulation_test.sh <win32_emulation.sh>
set -u
script=$1
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The queries the script makes without root, answered from the pretend machine.
mkdir -p "$work/bin"
cat >"$work/bin/mountpoint" <<'STUB'
#!/bin/sh
[ -e "$MACHINE/mounted" ]
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
# dpkg-query -W -f=<format> <package>
package=$3
[ -e "$MACHINE/packages/$package" ] || exit 1
case $2 in
  *Version*) cat "$MACHINE/packages/$package" ;;
  *) echo "install ok installed" ;;
esac
STUB
cat >"$work/bin/dpkg" <<'STUB'
#!/bin/sh
case $1 in
  --print-foreign-architectures) cat "$MACHINE/architectures" 2>/dev/null ;;
  --compare-versions) exec /usr/bin/dpkg "$@" ;;
  *) echo "dpkg $* asked without root" >&2; exit 1 ;;
esac
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

say() { :; }
installed() { [ -e "$MACHINE/packages/$1" ]; }
apt_install() { as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"; }
# Records the root command and plays its effect; never runs it.
as_root() {
  local line="$*"
  line=${line#env DEBIAN_FRONTEND=noninteractive }
  echo "$line" >>"$MACHINE/root-commands"
  case $line in
    "mount -t binfmt_misc"*) [ -e "$MACHINE/mountable" ] && touch "$MACHINE/mounted" ;;
    "update-binfmts --install qemu-i386"* | "update-binfmts --enable qemu-i386")
      echo enabled >"$BINFMT/qemu-i386"; touch "$BINFMT_SAVED/qemu-i386" ;;
    "apt-get install"*"qemu-user-static"*) echo "1:8.2+dfsg-1~bpo12+1" >"$MACHINE/packages/qemu-user-static" ;;
    "apt-get install"*"wine32:i386"*) echo 8.0 >"$MACHINE/packages/wine32:i386" ;;
    "dpkg --add-architecture i386") echo i386 >>"$MACHINE/architectures" ;;
    tee*) cat >/dev/null ;;
  esac
}

. "$script"
# The kernel runs i386 programs once binfmt_misc is mounted and a new enough qemu registered.
i386_runs() { [ -e "$MACHINE/mounted" ] && qemu_registered && qemu_new_enough; }

# machine <state>...: a fresh pretend machine; states: mountable mounted registered saved
# qemu-old qemu-new wine32 i386 backports
machine() {
  MACHINE=$(mktemp -d "$work/machine.XXXX"); export MACHINE
  BINFMT=$MACHINE/binfmt_misc BINFMT_SAVED=$MACHINE/binfmts APT_SOURCES=$MACHINE/apt
  mkdir -p "$BINFMT" "$BINFMT_SAVED" "$APT_SOURCES/sources.list.d" "$MACHINE/packages"
  touch "$MACHINE/root-commands"
  local state
  for state in "$@"; do
    case $state in
      mountable | mounted) touch "$MACHINE/$state" ;;
      registered) echo enabled >"$BINFMT/qemu-i386" ;;
      saved) touch "$BINFMT_SAVED/qemu-i386" ;;
      qemu-old) echo "1:7.2+dfsg-7" >"$MACHINE/packages/qemu-user-static" ;;
      qemu-new) echo "1:8.2+dfsg-1~bpo12+1" >"$MACHINE/packages/qemu-user-static" ;;
      wine32) echo 8.0 >"$MACHINE/packages/wine32:i386" ;;
      i386) echo i386 >"$MACHINE/architectures" ;;
      backports) echo "Suites: bookworm-backports" >"$APT_SOURCES/sources.list.d/backports.sources" ;;
    esac
  done
}

# expect <case> <exit status> <skip reason or ""> <root command patterns, one a line>
expect() {
  local name=$1 want_status=$2 want_skipped=$3 want_commands=$4 got_status=0
  WIN32_SKIPPED=
  setup_win32 >/dev/null 2>&1 || got_status=$?
  [ "$got_status" = "$want_status" ] || { echo "$name: exit status $got_status, not $want_status"; status=1; }
  [[ $WIN32_SKIPPED == $want_skipped* ]] || { echo "$name: skipped for '$WIN32_SKIPPED'"; status=1; }
  local got want i=0
  mapfile -t got <"$MACHINE/root-commands"
  mapfile -t want <<<"$want_commands"
  [ -z "$want_commands" ] && want=()
  if [ ${#got[@]} != ${#want[@]} ]; then
    echo "$name: ran ${#got[@]} root commands, not ${#want[@]}:"; printf '  %s\n' "${got[@]}"; status=1; return
  fi
  for ((i = 0; i < ${#want[@]}; i++)); do
    # shellcheck disable=SC2053  # the expected line is a pattern
    [[ ${got[i]} == ${want[i]} ]] || { echo "$name: root command $((i + 1)) is '${got[i]}', not '${want[i]}'"; status=1; }
  done
}

machine mountable mounted registered saved qemu-new wine32 i386 backports
expect "all in place" 0 "" ""

# Without systemd a reboot unmounts binfmt_misc and forgets the registration, which
# update-binfmts still has on record.
machine mountable saved qemu-new wine32 i386 backports
expect "after a reboot" 0 "" "mount -t binfmt_misc binfmt_misc $BINFMT
update-binfmts --disable qemu-i386
update-binfmts --enable qemu-i386"

# Debian 12's own qemu is too old; a registration it made pins it and is made anew.
machine mountable mounted registered saved qemu-old wine32 i386 backports
expect "qemu too old" 0 "" "apt-get update -qq
apt-get install -y -qq -t bookworm-backports qemu-user-static binfmt-support
update-binfmts --disable qemu-i386
update-binfmts --enable qemu-i386"

machine mountable mounted
expect "fresh machine" 0 "" "tee $APT_SOURCES/sources.list.d/backports.sources
apt-get update -qq
apt-get install -y -qq -t bookworm-backports qemu-user-static binfmt-support
update-binfmts --install qemu-i386 /usr/libexec/qemu-binfmt/i386-binfmt-P *
dpkg --add-architecture i386
apt-get update -qq
apt-get install -y -qq --no-install-recommends wine32:i386"

# A container without the right to mount: nothing is installed, and the reason is given.
machine qemu-new
expect "no binfmt_misc" 1 "binfmt_misc cannot be mounted here" "mount -t binfmt_misc binfmt_misc $BINFMT"

exit $status
