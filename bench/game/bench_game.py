#!/usr/bin/env python3
"""Start-up, memory, CPU and frame figures of the real game, side by side with
a minimal Qt Quick program that shows one animated picture.

Runs inside tests/with-services (its own Xvfb 1920x1080, openbox and
PulseAudio null sink), in the scratch working directory it gives. Each round
starts the game and the minimal program one after the other, each in a fresh
process, and prints per run:

  first    start of the process -> end of its first real frame
  rss      resident set size 5 s after the start (at least 1 s after the first
           frame), on the title screen
  thr      threads at that moment
  title    CPU of the title screen over 10 s, in % of one core, from 5 s after
           the start or 3.5 s after the first frame (the logo's fade), the later
  play     CPU over 20 s of scripted play (turns with W, A, S and D; Return
           to start again after a game over), in % of one core
  p50/p99  frame intervals during those 20 s
  start    Return on the help screen -> the first frame of play; the help
           screen draws nothing while it waits, so the first frame after the
           key is the first of play. The clock starts before xdotool does,
           so its own start is counted too (the minimal program, which draws
           all the time, shows how much that is)
  start50/start95/startmax
           median, p95 and longest frame interval in the first 8 s of play,
           from its first frame, or up to the first game over

Frames are read from the scene graph's own timing log (QSG_RENDER_TIMING=1)
with a monotonic time stamp on every line, the clock this script reads too;
nothing in the game measures itself. The first frame is the first one that
rendered or swapped anything: the render loop may log an empty frame before
the window is exposed.

  bench_game.py GAME MINIMAL

Environment:
  GLIDEWYRM_BENCH_RUNS   rounds (default 10)
  GLIDEWYRM_BENCH_SOAK   minutes of play to watch RSS over, instead of the
                         rounds (the RSS goal asks for 10)
"""
import os
import random
import re
import signal
import sqlite3
import statistics
import subprocess
import sys
import time

FRAME = re.compile(r'^\s*(\d+\.\d+) Frame rendered .* in (\d+)ms, (.*)$')
MB = 1024.0

TITLE_AT = 5.0
TITLE_FOR = 10.0
PLAY_FOR = 20.0
PLAY_START_FOR = 8.0
# A game over is written to the score table, which the player polls every
# 0.1 s; a margin on top.
GAME_OVER_SEEN_WITHIN = 0.3
# The opening logo fades for 2.5 s from the first frame; a margin on top.
LOGO_FADE = 3.5


def now():
    return time.monotonic()


def proc_field(pid, name):
    with open('/proc/%d/status' % pid) as f:
        for line in f:
            if line.startswith(name + ':'):
                return int(line.split()[1])
    return 0


def rss_mb(pid):
    return proc_field(pid, 'VmRSS') / MB


def cpu_seconds(pid):
    with open('/proc/%d/stat' % pid) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    # utime and stime, the 14th and 15th fields of the whole line.
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def xdotool(*args):
    return subprocess.run(['xdotool'] + list(args), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True).stdout


def key(name):
    xdotool('key', name)


def sleep_until(t):
    delay = t - now()
    if delay > 0:
        time.sleep(delay)


def scores_saved():
    """Rows of the game's score table: a new one means a game ended."""
    try:
        db = sqlite3.connect('file:mossfenworksDB?mode=ro', uri=True, timeout=1)
        try:
            return db.execute('SELECT COUNT(*) FROM Glidewyrm').fetchone()[0]
        finally:
            db.close()
    except sqlite3.Error:
        return None


class Player:
    """Turns at a steady pace, left or right of the way the snake goes,
    with W, A, S and D: unlike the arrow keys, which move the focus between
    the buttons of the title and the game-over panel, they do nothing outside
    play. After a game over, Return on Continue and Return on Play! start the
    next game."""

    KEYS = {'right': 'd', 'left': 'a', 'up': 'w', 'down': 's'}
    TURNS = {'right': ('up', 'down'), 'left': ('up', 'down'),
             'up': ('left', 'right'), 'down': ('left', 'right')}

    def __init__(self, game, seed):
        self.game = game
        self.random = random.Random(seed)
        self.heading = 'right'
        self.rows = scores_saved() if game else None
        self.games_over = 0
        # When the first game over was seen, at most a poll after it.
        self.first_over = None

    def start(self):
        """Returns when the key that starts the game went out."""
        # Play! opens the help the first time; Exit Help starts the game.
        key('Return')
        time.sleep(1.0)
        pressed = now()
        key('Return')
        return pressed

    def game_ended(self):
        if not self.game:
            return False
        rows = scores_saved()
        if rows is None or self.rows is None or rows <= self.rows:
            return False
        if self.first_over is None:
            self.first_over = now()
        self.rows = rows
        self.games_over += 1
        return True

    def play_until(self, end):
        while now() < end:
            if self.game_ended():
                # The panel, then the title, then a new game; one Return more
                # in case the name field had the focus.
                time.sleep(1.0)
                for _ in range(3):
                    key('Return')
                    time.sleep(0.7)
                self.heading = 'right'
                continue
            self.heading = self.random.choice(self.TURNS[self.heading])
            key(self.KEYS[self.heading])
            pause_end = min(end, now() + self.random.uniform(0.5, 1.5))
            while now() < pause_end and not (self.game and self.game_ended_soon()):
                time.sleep(0.1)

    def game_ended_soon(self):
        rows = scores_saved()
        ended = rows is not None and self.rows is not None and rows > self.rows
        if ended and self.first_over is None:
            self.first_over = now()
        return ended


def frames(log_path):
    stamps = []
    with open(log_path, errors='replace') as f:
        for line in f:
            m = FRAME.match(line)
            if m:
                work = int(m.group(2)) + sum(int(n) for n in re.findall(r'=(\d+)', m.group(3)))
                stamps.append((float(m.group(1)), work))
    return stamps


def first_drawn(log_path, limit):
    """Time stamp of the first frame that drew anything, read from the log
    while the program runs."""
    end = now() + limit
    while now() < end:
        drawn = [t for t, work in frames(log_path) if work > 0]
        if drawn:
            return drawn[0]
        time.sleep(0.1)
    return now()


def percentile(values, p):
    if not values:
        return float('nan')
    ordered = sorted(values)
    rank = max(0, min(len(ordered) - 1, int(round(p / 100.0 * len(ordered) + 0.5)) - 1))
    return ordered[rank]


def wait_for_window(pid, limit=60.0):
    end = now() + limit
    while now() < end:
        window = xdotool('search', '--onlyvisible', '--pid', str(pid)).split()
        if window:
            return window[0]
        time.sleep(0.05)
    return None


def launch(program, log_path):
    env = dict(os.environ)
    env['QSG_RENDER_TIMING'] = '1'
    env['QT_MESSAGE_PATTERN'] = '%{time boot} %{message}'
    log = open(log_path, 'w')
    start = now()
    proc = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT, env=env)
    log.close()
    return proc, start


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def measure(name, program, game, seed):
    log_path = '%s.log' % name
    proc, start = launch(program, log_path)
    pid = proc.pid
    try:
        window = wait_for_window(pid)
        if window is None:
            raise RuntimeError('%s: no window' % name)
        xdotool('windowactivate', '--sync', window)

        # On a busy machine the title may not stand yet at the 5 s mark: then
        # a second after the first frame. The title at rest comes after the
        # opening logo has faded.
        first_frame = first_drawn(log_path, limit=60.0)
        sleep_until(max(start + TITLE_AT, first_frame + 1.0))
        rss = rss_mb(pid)
        threads = proc_field(pid, 'Threads')
        title_start = max(now(), first_frame + LOGO_FADE)
        sleep_until(title_start)
        cpu0 = cpu_seconds(pid)
        sleep_until(title_start + TITLE_FOR)
        title_cpu = 100.0 * (cpu_seconds(pid) - cpu0) / TITLE_FOR

        player = Player(game, seed)
        start_key = player.start()
        play_start = now()
        cpu0 = cpu_seconds(pid)
        player.play_until(play_start + PLAY_FOR)
        play_end = now()
        play_cpu = 100.0 * (cpu_seconds(pid) - cpu0) / (play_end - play_start)
        rss_play = rss_mb(pid)
        if proc.poll() is not None:
            raise RuntimeError('%s ended by itself' % name)
    finally:
        stop(proc)

    stamps = frames(log_path)
    drawn = [t for t, work in stamps if work > 0]
    first = (drawn[0] - start) * 1000.0 if drawn else float('nan')
    in_play = [t for t, _ in stamps if play_start <= t <= play_end]
    gaps = [(b - a) * 1000.0 for a, b in zip(in_play, in_play[1:])]
    opening = play_start_figures(stamps, start_key, player.first_over)
    return {
        'first': first, 'rss': rss, 'rss_play': rss_play, 'threads': threads,
        'title': title_cpu, 'play': play_cpu,
        'p50': percentile(gaps, 50), 'p99': percentile(gaps, 99),
        'start': opening['start'], 'start50': opening['p50'], 'start95': opening['p95'],
        'startmax': opening['max'],
        'frames': len(in_play), 'restarts': player.games_over,
    }


def play_start_figures(stamps, pressed, over=None):
    """The wait from the key that starts a game to its first frame, and the
    frame intervals in the first seconds of play after it, in ms. The game
    over panel soon stands still and waits for a key, so the intervals stop
    where a game over was seen, less the time a poll can take to see it."""
    after = [t for t, _ in stamps if t >= pressed]
    if not after:
        return {'start': float('nan'), 'p50': float('nan'), 'p95': float('nan'), 'max': float('nan')}
    first = after[0]
    end = first + PLAY_START_FOR
    if over is not None:
        end = min(end, over - GAME_OVER_SEEN_WITHIN)
    shown = [t for t in after if t <= end]
    gaps = [(b - a) * 1000.0 for a, b in zip(shown, shown[1:])]
    return {'start': (first - pressed) * 1000.0, 'p50': percentile(gaps, 50),
            'p95': percentile(gaps, 95), 'max': max(gaps) if gaps else float('nan')}


def line(run, name, r):
    return ('run %2s %-8s first %6.0f ms  rss %6.1f MB  thr %3d  title %6.1f %%  play %6.1f %%  '
            'p50 %5.1f ms  p99 %6.1f ms  start %5.0f ms  start50/95/max %4.1f/%5.1f/%5.1f ms  '
            'frames %5d  rss after play %6.1f MB'
            % (run, name, r['first'], r['rss'], r['threads'], r['title'], r['play'],
               r['p50'], r['p99'], r['start'], r['start50'], r['start95'], r['startmax'],
               r['frames'], r['rss_play']))


def load_average():
    return 'load average %.1f %.1f %.1f on %d CPUs' % (os.getloadavg() + (os.cpu_count(),))


def rounds(game, minimal, runs):
    # Every figure is the machine's as much as the program's: say how busy
    # it was.
    print(load_average(), flush=True)
    # A first start in a fresh home builds caches that a player's later
    # starts find ready (GStreamer's plug-in registry above all): one start
    # of each, not counted, before the rounds.
    for program in (game, minimal):
        proc, _ = launch(program, 'warm-up.log')
        wait_for_window(proc.pid)
        time.sleep(2.0)
        stop(proc)
    results = {'game': [], 'minimal': []}
    for run in range(1, runs + 1):
        # Alternate which goes first, so neither always meets a machine that
        # has just been busy with the other.
        order = [('game', game, True), ('minimal', minimal, False)]
        if run % 2 == 0:
            order.reverse()
        for name, program, is_game in order:
            r = measure(name, program, is_game, seed=run)
            results[name].append(r)
            print(line(run, name, r), flush=True)

    med = {name: {k: statistics.median(r[k] for r in rs) for k in rs[0]}
           for name, rs in results.items()}
    # The worst of a few rounds is as much the machine's scheduler as the
    # program: the 95th percentile of the rounds comes beside the median.
    p95 = {name: {k: percentile([r[k] for r in rs], 95) for k in rs[0]}
           for name, rs in results.items()}
    g, m = med['game'], med['minimal']
    print()
    for name in ('game', 'minimal'):
        print(line('med', name, med[name]))
        print(line('p95', name, p95[name]))
    print()
    starts = [r['start'] for r in results['game']]
    worst_gap = max(r['startmax'] for r in results['game'])
    goals = [
        ('first frame            %.2fx the minimal app (goal <= 1.2x)' % (g['first'] / m['first']),
         g['first'] <= 1.2 * m['first']),
        ('title-screen CPU       %.1f %% of a core (goal <= 5 %%)' % g['title'], g['title'] <= 5.0),
        ('frame p99 in play      %.2fx the minimal app (goal <= 1.2x)' % (g['p99'] / m['p99']),
         g['p99'] <= 1.2 * m['p99']),
        ('RSS on the title       minimal + %.1f MB (goal <= + 100 MB)' % (g['rss'] - m['rss']),
         g['rss'] - m['rss'] <= 100.0),
        ('threads on the title   %d (goal <= 80)' % g['threads'], g['threads'] <= 80),
        ('key -> play            median %.0f ms, p95 %.0f ms, longest %.0f ms (goal <= 100 ms)'
         % (g['start'], percentile(starts, 95), max(starts)), g['start'] <= 100.0),
        ('first %.0f s of play     frame interval median %.1f ms, p95 %.1f ms; longest median %.1f ms, '
         'in any run %.1f ms (goal <= 50 ms)'
         % (PLAY_START_FOR, g['start50'], g['start95'], g['startmax'], worst_gap), g['startmax'] <= 50.0),
    ]
    for text, ok in goals:
        print('%-4s %s' % ('MET' if ok else 'MISS', text))
    print('     RSS flat over 10 minutes of play: GLIDEWYRM_BENCH_SOAK=10 tools/dev bench')
    print(load_average())


def soak(game, minutes):
    """RSS of one long game session, sampled every 30 s of play."""
    proc, start = launch(game, 'soak.log')
    pid = proc.pid
    samples = []
    try:
        window = wait_for_window(pid)
        if window is None:
            raise RuntimeError('game: no window')
        xdotool('windowactivate', '--sync', window)
        sleep_until(start + TITLE_AT)
        print('title        rss %6.1f MB' % rss_mb(pid), flush=True)
        player = Player(True, seed=1)
        player.start()
        play_start = now()
        end = play_start + minutes * 60.0
        next_sample = play_start
        while now() < end:
            if now() >= next_sample:
                samples.append((now() - play_start, rss_mb(pid)))
                print('play %5.0f s  rss %6.1f MB  games over %d'
                      % (samples[-1][0], samples[-1][1], player.games_over), flush=True)
                next_sample += 30.0
            player.play_until(min(next_sample, end))
        samples.append((now() - play_start, rss_mb(pid)))
        if proc.poll() is not None:
            raise RuntimeError('the game ended by itself')
    finally:
        stop(proc)
    values = [v for _, v in samples]
    # The first minute warms up: first-use textures, shaders, sound buffers.
    settled = [v for t, v in samples if t >= 60.0] or values
    spread = max(settled) - min(settled)
    print('play %5.0f s  rss %6.1f MB' % samples[-1])
    print()
    print('%-4s RSS from minute 1 to %d: %.1f MB to %.1f MB, spread %.1f MB (goal <= 10 MB); '
          'over the whole play %.1f MB'
          % ('MET' if spread <= 10.0 else 'MISS', minutes, settled[0], settled[-1], spread,
             max(values) - min(values)))


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: bench_game.py GAME MINIMAL')
    game, minimal = sys.argv[1], sys.argv[2]
    minutes = float(os.environ.get('GLIDEWYRM_BENCH_SOAK', '0') or 0)
    if minutes > 0:
        soak(game, minutes)
    else:
        rounds(game, minimal, int(os.environ.get('GLIDEWYRM_BENCH_RUNS', '10')))


if __name__ == '__main__':
    main()
