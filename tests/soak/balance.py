#!/usr/bin/env python3
"""Plays many 3 VS 3 battles with the battle runner, every fighter on its own AI, and prints the balance figures:
how many end by towers within the limit, the median length, how often the left side wins, each fighter's side's
share of wins, and how far fighters get (level 4, both ultimates).

    balance.py --soak build/release/tazmel-soak --assets build/assets [--battles 2000] [--jobs 8] [--out runs.jsonl]

The player's fighter cycles through the selectable roster, so that every fighter takes part about as often.
"""
import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, '..', '..', 'Classes', 'foundation', 'RecordSeeds.h')
MODE_3V3 = 3


def selectable():
    """The selectable fighters, in the order the save seeds their records."""
    with open(SEEDS, encoding='utf-8') as f:
        return re.findall(r'\{"([A-Za-z0-9]+)",', f.read())


def play(soak, assets, seed, player, limit):
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
    cmd = [soak, '--assets', assets, '--mode', str(MODE_3V3), '--seed', str(seed), '--limit', str(limit),
           '--player', player]
    done = subprocess.run(cmd, env=env, capture_output=True, text=True, check=False)
    lines = [line for line in done.stdout.splitlines() if line.startswith('{')]
    if not lines:
        return {'seed': seed, 'player': player, 'error': done.stderr[-400:], 'status': done.returncode}
    return json.loads(lines[-1])


def percent(part, whole):
    return 100.0 * part / whole if whole else 0.0


def summarise(runs, limit):
    played = [r for r in runs if 'error' not in r and r.get('winner')]
    print(f'battles: {len(runs)} played, {len(runs) - len(played)} without a result')
    if not played:
        return
    towers = sum(1 for r in played if r['ended'] == 'towers')
    print(f'ended by towers within {limit / 60:.0f} min: {percent(towers, len(played)):.1f} %')
    minutes = [r['seconds'] / 60 for r in played]
    print(f'length: median {statistics.median(minutes):.1f} min, quartiles '
          f'{statistics.quantiles(minutes, n=4)[0]:.1f} / {statistics.quantiles(minutes, n=4)[2]:.1f} min')
    left = sum(1 for r in played if r['winner'] == 'left')
    print(f'left side wins: {percent(left, len(played)):.1f} %')
    problems = sum(len(r['problems']) for r in played)
    print(f'problems: {problems}, leaked: {sum(r["leaked"] for r in played)}')

    names = selectable()
    wins, games, level4, both = {}, {}, {}, {}
    for r in played:
        for f in r.get('fighters', []):
            name = f['name']
            games[name] = games.get(name, 0) + 1
            wins[name] = wins.get(name, 0) + (1 if f['side'] == r['winner'] else 0)
            level4[name] = level4.get(name, 0) + (1 if f['level'] >= 4 else 0)
            both[name] = both.get(name, 0) + (1 if f['ult1'] > 0 and f['ult2'] > 0 else 0)
    share = {n: percent(wins[n], games[n]) for n in games}
    inside = [n for n in names if n in share and 35 <= share[n] <= 65]
    print(f'fighters whose side wins 35-65 %: {len(inside)} of {len(names)}')
    for n in sorted(share, key=share.get):
        if not 35 <= share[n] <= 65:
            print(f'  {n}: {share[n]:.0f} % of {games[n]}')
    missing = [n for n in names if n not in games]
    if missing:
        print(f'never played: {", ".join(missing)}')
    reached = [n for n in names if n in games and level4[n] * 2 >= games[n]]
    print(f'fighters at level 4 in most of their battles: {len(reached)} of {len(names)}')
    ults = [n for n in names if n in games and both[n] * 2 >= games[n]]
    print(f'fighters using both ultimates in most of their battles: {len(ults)} of {len(names)}')
    for n in names:
        if n in games and both[n] * 2 < games[n]:
            print(f'  {n}: both in {percent(both[n], games[n]):.0f} %, level 4 in {percent(level4[n], games[n]):.0f} %')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--soak')
    parser.add_argument('--assets')
    parser.add_argument('--battles', type=int, default=2000)
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 4)
    parser.add_argument('--limit', type=int, default=1800)
    parser.add_argument('--first-seed', type=int, default=1)
    parser.add_argument('--out', help='also write every battle line here')
    parser.add_argument('--summarise', help='only summarise the battle lines of this file')
    args = parser.parse_args()

    if args.summarise:
        with open(args.summarise, encoding='utf-8') as f:
            summarise([json.loads(line) for line in f if line.strip()], args.limit)
        return 0
    if not args.soak or not args.assets:
        parser.error('--soak and --assets are needed to play')
    names = selectable()
    assets = os.path.abspath(args.assets)
    runs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play, args.soak, assets, args.first_seed + i, names[i % len(names)], args.limit)
                   for i in range(args.battles)]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            runs.append(future.result())
            if done % 50 == 0 or done == args.battles:
                print(f'\r{done} / {args.battles}', end='', file=sys.stderr, flush=True)
    print(file=sys.stderr)
    if args.out:
        with open(args.out, 'w', encoding='utf-8') as f:
            for r in sorted(runs, key=lambda r: r['seed']):
                f.write(json.dumps(r) + '\n')
    summarise(runs, args.limit)
    return 0


if __name__ == '__main__':
    sys.exit(main())
