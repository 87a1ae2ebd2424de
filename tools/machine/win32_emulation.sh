#!/bin/bash
# Sourced by ./suite: makes 32-bit Windows programs run under wine64 on this machine.
# Needs from its caller: say, as_root, installed and apt_install.
# wine64 hands a 32-bit program to Wine's 32-bit loader (wine32:i386), an i386 Linux program.
# A kernel that cannot execute i386 programs gets them through qemu's user-mode emulator,
# registered with binfmt_misc; qemu 8.1 or newer is needed (older ones ignore the addresses
# Wine reserves and its loader spins), which Debian 12 has only in bookworm-backports. Without
# systemd the registration is gone after a reboot, so every set-up checks it again.
# WIN32_SKIPPED says why 32-bit programs cannot run here (empty: they can).

WIN32_SKIPPED=
BINFMT=/proc/sys/fs/binfmt_misc
BINFMT_SAVED=/var/lib/binfmts  # update-binfmts' own records, which outlive a reboot
APT_SOURCES=/etc/apt
QEMU_I386=/usr/libexec/qemu-binfmt/i386-binfmt-P
QEMU_MIN_VERSION=1:8.1

# i386_runs: a 96-byte static i386 program that exits with 42 runs (natively or through qemu).
i386_runs() {
  local probe status=0
  probe=$(mktemp "${TMPDIR:-/tmp}/suite-i386.XXXXXX")
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xbb\x2a\x00\x00\x00\xb8\x01\x00\x00\x00\xcd\x80' >"$probe"
  chmod +x "$probe"
  timeout 20 "$probe" 2>/dev/null || status=$?
  rm -f "$probe"
  [ "$status" = 42 ]
}

qemu_registered() { [ -f "$BINFMT/qemu-i386" ] && grep -qx enabled "$BINFMT/qemu-i386"; }

qemu_new_enough() {
  local version
  version=$(dpkg-query -W -f='${Version}' qemu-user-static 2>/dev/null) || return 1
  installed qemu-user-static && dpkg --compare-versions "$version" ge "$QEMU_MIN_VERSION"
}

# The backports suite beside Debian's own entries, from the same mirror.
add_backports() {
  local list=$APT_SOURCES/sources.list.d/backports.sources mirror
  grep -rqs 'bookworm-backports' "$APT_SOURCES/sources.list" "$APT_SOURCES/sources.list.d/" && return
  mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)\/*$/\1/p' "$APT_SOURCES/sources.list.d/debian.sources" 2>/dev/null | head -1)
  say "adding bookworm-backports (${mirror:-http://deb.debian.org/debian}) to the apt sources"
  printf 'Types: deb\nURIs: %s\nSuites: bookworm-backports\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "${mirror:-http://deb.debian.org/debian}" | as_root tee "$list" >/dev/null
}

install_qemu() {
  add_backports
  say "installing qemu-user-static and binfmt-support from bookworm-backports"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -t bookworm-backports \
    qemu-user-static binfmt-support >/dev/null
}

# Registers qemu-i386 for i386 programs; its F flag pins the emulator it was registered with,
# so a newer qemu needs it anew.
register_qemu_i386() {
  if [ -f "$BINFMT_SAVED/qemu-i386" ]; then
    as_root update-binfmts --disable qemu-i386 >/dev/null 2>&1 || true
    as_root update-binfmts --enable qemu-i386
  else
    as_root update-binfmts --install qemu-i386 "$QEMU_I386" \
      --magic '\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00' \
      --mask '\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff' \
      --offset 0 --credentials no --fix-binary yes --preserve yes
  fi
}

# i386 programs through qemu: binfmt_misc mounted, a qemu new enough, qemu-i386 registered.
setup_i386_emulation() {
  if ! mountpoint -q "$BINFMT"; then
    as_root mount -t binfmt_misc binfmt_misc "$BINFMT" 2>/dev/null || {
      WIN32_SKIPPED="binfmt_misc cannot be mounted here (an unprivileged container?)"; return 1; }
  fi
  if ! qemu_new_enough; then
    install_qemu || { WIN32_SKIPPED="qemu-user-static $QEMU_MIN_VERSION+ could not be installed from bookworm-backports"; return 1; }
    qemu_new_enough || { WIN32_SKIPPED="qemu-user-static is older than $QEMU_MIN_VERSION"; return 1; }
    # A registration made with the older qemu pins that one.
    if qemu_registered; then register_qemu_i386 >/dev/null 2>&1 || true; fi
  fi
  if ! qemu_registered; then
    say "registering qemu-i386 with binfmt_misc"
    register_qemu_i386 >/dev/null 2>&1 || {
      WIN32_SKIPPED="qemu-i386 cannot be registered with binfmt_misc"; return 1; }
  fi
  i386_runs || { WIN32_SKIPPED="i386 programs do not run even with qemu-i386 registered"; return 1; }
}

# setup_win32: makes 32-bit Windows programs run under wine64, or sets WIN32_SKIPPED and says
# why. Quick when all is in place: the probe program and a package query.
setup_win32() {
  WIN32_SKIPPED=
  if qemu_registered && ! qemu_new_enough; then
    setup_i386_emulation || true
  elif ! i386_runs; then
    setup_i386_emulation || true
  fi
  if [ -z "$WIN32_SKIPPED" ] && ! installed wine32:i386; then
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
      say "adding the i386 architecture to dpkg"
      as_root dpkg --add-architecture i386
    fi
    say "installing wine32:i386 (about 200 MB)"
    { as_root apt-get update -qq && apt_install wine32:i386; } ||
      WIN32_SKIPPED="wine32:i386 could not be installed"
  fi
  if [ -n "$WIN32_SKIPPED" ]; then
    say "32-bit Windows programs cannot run here: $WIN32_SKIPPED; the tests of the 32-bit builds are skipped"
    return 1
  fi
}
