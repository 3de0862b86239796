#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of a first launch and of the result screen's writes, and checks
the save after each kill: it passes `pragma integrity_check`, every cell holds the value it had before the launch
or the one a whole launch leaves, the user defaults beside it are whole, and the next launch finds the one coin
row and a record for every fighter.

    save_kills.py --soak build/release/tazmel-soak --assets build/assets [--kills 200] [--seed 1] [--work DIR]

Each kill is one of two kinds, taken in turn:
- first launch: an empty data folder, killed at a random moment of the game's start-up (which makes the save),
  from its beginning to the title;
- result: the save the earlier result kills left, killed at a random moment of the result screen, from the moment
  it shows (just before it writes the coins and records) to the press of its close button.
Before each kill the same launch runs whole on a copy of the same folder, with the same seed: one seed plays one
battle, so that copy holds, cell by cell, the only new value a write may leave. It is also stopped a moment at the
title, where a first launch has made the tables and no battle has written yet, for the values between the two.
The checks run on a copy of what the kill left (the database with its journal, as the next launch finds them);
then the next launch plays a whole battle in the killed folder and the save is checked again.

Prints one JSON line of figures and exits 1 when any check failed.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree

DB = 'tazmel.db'
DEFAULTS = 'UserDefaults.xml'
ROSTER_SIZE = 83
# The kill moments are drawn from the span the whole copy took, from the start-up to the title or from the result
# screen's showing to its close, stretched a little: a kill just after the span checks that nothing next breaks the
# save.
TITLE_SPAN = 1.1
RESULT_SPAN = 1.1
# Modes and battle lengths the launches draw from: every mode for a first launch, and limits short enough for a
# quick run. A result kill draws from the modes whose result screen writes the save: 4 VS 4 (4), 5 VS 5 (6) and
# Hard Core (7) force the cheat level at which it pays no coins and keeps no record.
MODES = range(8)
RESULT_MODES = (0, 1, 2, 3, 5)
LIMITS = (20, 60, 240)
MOST_TRIES = 5


class Launch:
    """One run of the battle runner on a data folder, with its marks read as they come."""

    def __init__(self, args, data, seed, mode, limit):
        env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
        cmd = [args.soak, '--assets', args.assets, '--data-dir', data, '--seed', str(seed), '--mode', str(mode),
               '--limit', str(limit), '--marks']
        self.started = time.monotonic()
        self.proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

    def wait_mark(self, name):
        """Seconds from the start to the mark, or None when the run ended without it."""
        for line in self.proc.stderr:
            if line.strip() == 'mark ' + name:
                return time.monotonic() - self.started
        return None

    def finish(self):
        self.proc.stderr.read()
        return self.proc.wait()

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.stderr.close()
        return self.proc.wait()


def snapshot(data, into):
    """A copy of the database and its journal as they lie now; the path of the copied database, or None."""
    os.makedirs(into, exist_ok=True)
    for name in os.listdir(into):
        os.remove(os.path.join(into, name))
    found = None
    for name in (DB, DB + '-journal', DB + '-wal'):
        if os.path.exists(os.path.join(data, name)):
            shutil.copy2(os.path.join(data, name), os.path.join(into, name))
            found = os.path.join(into, DB) if os.path.exists(os.path.join(into, DB)) else found
    return found


def read_save(path):
    """(integrity text, cells) of a database file; cells map (table, key, column) to text. No file: ('absent', {})."""
    if path is None:
        return 'absent', {}
    db = sqlite3.connect(path)
    try:
        return read_cells(db)
    except sqlite3.DatabaseError as error:
        return f'unreadable: {error}', {}
    finally:
        db.close()


def read_cells(db):
    """(integrity text, cells) of an open database."""
    integrity = '; '.join(row[0] for row in db.execute('pragma integrity_check'))
    tables = {row[0] for row in db.execute("select name from sqlite_master where type = 'table'")}
    cells = {}
    if 'GameRecord' in tables:
        for key, coin in db.execute('select id, coin from GameRecord'):
            if ('GameRecord', key, 'coin') in cells:
                cells[('GameRecord', key, 'dup')] = coin
            cells[('GameRecord', key, 'coin')] = coin
    if 'CharRecord' in tables:
        columns = ('win', 'lose', 'best', 'skill4', 'skill5')
        for row in db.execute('select name, ' + ', '.join(columns) + ' from CharRecord'):
            for column, value in zip(columns, row[1:]):
                cells[('CharRecord', row[0], column)] = value
    return integrity, cells


def rows(cells):
    """(coin rows, fighter rows) of a cell map."""
    coin = sum(1 for table, _, column in cells if table == 'GameRecord' and column == 'coin')
    names = {key for table, key, _ in cells if table == 'CharRecord'}
    return coin, len(names)


def whole_save(integrity, cells, names):
    """The faults of a save that a launch has finished with: it must be sound and complete."""
    faults = []
    if integrity != 'ok':
        faults.append('integrity: ' + integrity)
    coin, fighters = rows(cells)
    if coin != 1 or any(column == 'dup' for _, _, column in cells):
        faults.append(f'{coin} coin rows')
    found = {key for table, key, _ in cells if table == 'CharRecord'}
    if fighters != ROSTER_SIZE or (names and found != names):
        faults.append(f'{fighters} fighter rows' + (f', missing {sorted(names - found)[:5]}, not in the roster '
                                                    f'{sorted(found - names)[:5]}' if names else ''))
    return faults


class Trial:
    """The figures of all kills and the faults found."""

    def __init__(self):
        self.kills = {'first': 0, 'result': 0}
        self.journal_left = {'first': 0, 'result': 0}
        self.no_save_yet = 0
        # Result kills by what the killed save held: all cells as before, some new, or all new.
        self.result_outcome = {'old': 0, 'mixed': 0, 'new': 0}
        self.cells_checked = 0
        # Launches that ended before the moment drawn for their kill, and ran again.
        self.missed = 0
        self.faults = []

    def fault(self, kill, text):
        self.faults.append(f'kill {kill}: {text}')


def run(args):
    rng = random.Random(args.seed)
    work = args.work or tempfile.mkdtemp(prefix='save-kills-')
    os.makedirs(work, exist_ok=True)
    chained = os.path.join(work, 'chained')
    shutil.rmtree(chained, ignore_errors=True)
    os.makedirs(chained)
    trial = Trial()
    names = set()

    for kill in range(args.kills):
        kind = 'first' if kill % 2 == 0 else 'result'
        seed = args.seed * 100_000 + kill
        mode = rng.choice(MODES if kind == 'first' else RESULT_MODES)
        limit = rng.choice(LIMITS)
        before = os.path.join(work, 'before')
        shutil.rmtree(before, ignore_errors=True)
        if kind == 'first':
            os.makedirs(before)
        else:
            shutil.copytree(chained, before)
        old = read_save(snapshot(before, os.path.join(work, 'old')))[1]

        # The whole launch on a copy: the new values, and those at the title.
        reference = os.path.join(work, 'reference')
        shutil.rmtree(reference, ignore_errors=True)
        shutil.copytree(before, reference)
        launch = Launch(args, reference, seed, mode, limit)
        launch_at = launch.wait_mark('launch')
        title_at = launch.wait_mark('title')
        launch.proc.send_signal(signal.SIGSTOP)
        at_title = read_save(snapshot(reference, os.path.join(work, 'title')))[1]
        launch.proc.send_signal(signal.SIGCONT)
        result_at = launch.wait_mark('result')
        closed_at = launch.wait_mark('closed')
        status = launch.finish()
        new = read_save(snapshot(reference, os.path.join(work, 'new')))[1]
        if launch_at is None or title_at is None or (kind == 'result' and (result_at is None or closed_at is None)):
            trial.fault(kill, f'the whole launch (seed {seed}, mode {mode}) did not reach the result: status {status}')
            continue
        if kind == 'first':
            names = {key for table, key, _ in at_title if table == 'CharRecord'}

        # The launch that is killed. One that ends before its moment has come (a whole launch varies a little in
        # length) runs again with a moment drawn from half the span.
        victim = os.path.join(work, 'victim')
        span = (title_at - launch_at) * TITLE_SPAN if kind == 'first' else (closed_at - result_at) * RESULT_SPAN
        delay = None
        for _ in range(MOST_TRIES):
            shutil.rmtree(victim, ignore_errors=True)
            shutil.copytree(before, victim)
            launch = Launch(args, victim, seed, mode, limit)
            if launch.wait_mark('launch' if kind == 'first' else 'result') is None:
                trial.fault(kill, f'the launch to kill (seed {seed}, mode {mode}) never reached its {kind} kill')
                launch.finish()
                break
            moment = rng.uniform(0, span)
            time.sleep(moment)
            if launch.proc.poll() is None:
                launch.kill()
                delay = moment
                break
            launch.finish()
            trial.missed += 1
            span /= 2
        if delay is None:
            continue
        trial.kills[kind] += 1
        if os.path.exists(os.path.join(victim, DB + '-journal')):
            trial.journal_left[kind] += 1

        # What the kill left.
        integrity, cells = read_save(snapshot(victim, os.path.join(work, 'killed')))
        if integrity not in ('ok', 'absent'):
            trial.fault(kill, f'{kind} kill at {delay * 1000:.2f} ms: integrity {integrity}')
        # The user defaults beside the save are replaced whole, never left half written.
        defaults = os.path.join(victim, DEFAULTS)
        try:
            if os.path.exists(defaults):
                xml.etree.ElementTree.parse(defaults)
        except xml.etree.ElementTree.ParseError as error:
            trial.fault(kill, f'{kind} kill at {delay * 1000:.2f} ms: {DEFAULTS} is broken: {error}')
        if kind == 'first' and not cells:
            trial.no_save_yet += 1
        elif kind == 'first' and rows(cells) != (1, ROSTER_SIZE):
            trial.fault(kill, f'first-launch kill at {delay * 1000:.2f} ms left {rows(cells)} rows')
        changed = 0
        for cell in set(cells) | set(old) | set(new):
            allowed = {old.get(cell), at_title.get(cell), new.get(cell)}
            if cells.get(cell) not in allowed:
                trial.fault(kill, f'{kind} kill at {delay * 1000:.2f} ms: {cell} holds {cells.get(cell)!r}, '
                            f'neither {old.get(cell)!r} nor {new.get(cell)!r}')
            if cell in cells and cells.get(cell) != at_title.get(cell):
                changed += 1
            trial.cells_checked += 1
        if kind == 'result':
            moved = sum(1 for cell in new if new[cell] != at_title.get(cell))
            trial.result_outcome['old' if changed == 0 else 'new' if changed == moved else 'mixed'] += 1

        # The next launch, whole, in the killed folder.
        launch = Launch(args, victim, seed + 50_000, rng.choice(MODES), LIMITS[0])
        status = launch.finish()
        integrity, cells = read_save(snapshot(victim, os.path.join(work, 'next')))
        for text in whole_save(integrity, cells, names):
            trial.fault(kill, f'after the next launch (status {status}): {text}')
        # The result kills go on from the save the last of them left (the first from the first launch's).
        if kind == 'result' or kill == 0:
            shutil.rmtree(chained)
            shutil.copytree(victim, chained)

    if not args.work and not trial.faults:
        shutil.rmtree(work, ignore_errors=True)
    figures = {
        'kills': sum(trial.kills.values()),
        'first_launch_kills': trial.kills['first'],
        'result_kills': trial.kills['result'],
        'first_killed_before_any_save': trial.no_save_yet,
        'journal_left': trial.journal_left,
        'result_saves_left': trial.result_outcome,
        'cells_checked': trial.cells_checked,
        'ended_before_kill_and_ran_again': trial.missed,
        'faults': trial.faults[:20],
        'fault_count': len(trial.faults),
    }
    print(json.dumps(figures))
    return 1 if trial.faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--soak', required=True, help='the battle runner')
    parser.add_argument('--assets', required=True, help='the game assets')
    parser.add_argument('--kills', type=int, default=200)
    parser.add_argument('--seed', type=int, default=1, help='draws the kill moments, modes and battles')
    parser.add_argument('--work', help='scratch folder, kept (default: a temporary one, removed when all passed)')
    args = parser.parse_args()
    args.assets = os.path.abspath(args.assets)
    if not os.path.exists(os.path.join(args.assets, 'lua', 'main.lua')):
        print(f'save_kills.py: no game assets in {args.assets}: make them with the asset tool first', file=sys.stderr)
        return 1
    return run(args)


if __name__ == '__main__':
    sys.exit(main())
