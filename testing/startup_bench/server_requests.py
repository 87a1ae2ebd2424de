#!/usr/bin/env python3
"""What each program asks of the Wine server at start beyond its layout yardstick.

Reads a trace of the Wine server written during a start-up benchmark run
(`SUITE_WINESERVER_TRACE=file SUITE_BENCH_STARTS=1 ./suite bench-windows`) and counts, for every
start the benchmark made, the requests of the started process until it was ended. The figure
does not move with the machine's load, unlike the times. For each program beside its yardstick
(the last start of each, when caches are warm) it prints both counts, the difference, the kinds
of request that differ most and the files, registry keys and values only one of them opened.

    server_requests.py TRACE [program...]
"""
import collections
import re
import sys

REQUEST = re.compile(r'^([0-9a-f]{4}): (\w+)\((.*)')
NAMED = {'create_file': 'file', 'open_file_object': 'file', 'open_key': 'key',
         'create_key': 'key', 'get_key_value': 'value'}


def read_starts(lines):
    """One entry per process started: its executable's name and the counts of its requests."""
    starts, by_pid, thread_pid, asked_image = [], {}, {}, {}
    for line in lines:
        match = REQUEST.match(line)
        if not match:
            continue
        tid, request, rest = match.groups()
        reply = rest.startswith(') =')
        if request == 'new_process' and not reply:
            images = [s for s in re.findall(r'L"([^"]*)"', rest) if s.lower().endswith('.exe')]
            asked_image[tid] = images[0].split('\\')[-1] if images else '?'
        elif request == 'new_process' and reply and tid in asked_image:
            pid = re.search(r'pid=([0-9a-f]+)', rest).group(1)
            by_pid[pid] = {'name': asked_image.pop(tid), 'requests': collections.Counter(),
                           'names': collections.Counter()}
            starts.append(by_pid[pid])
        elif request == 'init_first_thread' and reply:
            pid, first = re.search(r'pid=([0-9a-f]+), tid=([0-9a-f]+)', rest).groups()
            thread_pid[first] = pid
        elif request == 'new_thread' and reply and tid in thread_pid:
            # Threads a process starts for itself belong to it (a new process's first thread
            # announces itself with init_first_thread).
            new = re.search(r'tid=([0-9a-f]+)', rest)
            if new and new.group(1) not in thread_pid:
                thread_pid[new.group(1)] = thread_pid[tid]
        start = by_pid.get(thread_pid.get(tid))
        if start is None or reply:
            continue
        start['requests'][request] += 1
        if request in NAMED:
            name = re.search(r'name=L"([^"]*)"', rest)
            if name:
                start['names'][NAMED[request] + ' ' + name.group(1).lower()] += 1
    return starts


def last_start(starts, name):
    found = [s for s in starts if s['name'].lower() == name.lower() + '.exe']
    return found[-1] if found else None


def differences(mine, theirs, limit):
    keys = set(mine) | set(theirs)
    rows = [(k, mine.get(k, 0) - theirs.get(k, 0)) for k in keys]
    rows = [r for r in rows if r[1]]
    rows.sort(key=lambda r: (-abs(r[1]), r[0]))
    return rows[:limit]


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    with open(argv[1], errors='replace') as trace:
        starts = read_starts(trace)
    programs = argv[2:] or ['jabster', 'lexomo', 'provio', 'quirkle', 'kv32']
    print(f"{'program':10s} {'yardstick':>9s} {'program':>8s} {'extra':>6s}")
    details = []
    for name in programs:
        mine, theirs = last_start(starts, name), last_start(starts, name + '-layout')
        if not mine or not theirs:
            continue
        total = sum(mine['requests'].values())
        yardstick = sum(theirs['requests'].values())
        print(f"{name:10s} {yardstick:9d} {total:8d} {total - yardstick:+6d}")
        details.append(f"{name}:")
        for kind, extra in differences(mine['requests'], theirs['requests'], 12):
            details.append(f"  {extra:+5d}  {kind}")
        # The executables' own names and folders differ by name only.
        own = re.compile(re.escape(name), re.IGNORECASE)
        mine_names = collections.Counter({own.sub('*', k): v for k, v in mine['names'].items()})
        their_names = collections.Counter(
            {own.sub('*', k.replace(name + '-layout', name)): v for k, v in theirs['names'].items()})
        for item, extra in differences(mine_names, their_names, 20):
            details.append(f"  {extra:+5d}  {item}")
    print('\n'.join(details))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
