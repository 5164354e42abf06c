#!/usr/bin/env python3
"""The game's benchmark: drives the real binary in this X server with xdotool and prints one
table of CPU share and frames per second per screen, wall/nominal time per animation, start-up
to the first frame, the full-screen switch and peak resident memory.

Run through `make bench` (bench/run-bench.sh starts a private Xvfb). The game writes its
presented frames and the bounds of its animations to the file named by ODSLONA_FRAME_LOG;
ODSLONA_BENCH_ROUND=11 starts at round 12 and ODSLONA_BENCH_BANK sets the bank, so that one
game reaches the final and its payout in a few minutes.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

GAME = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
WORDS = ["domek"]          # one five-letter word: every column of the board holds its letters
BANK = 2000


def scramble(text):
    return bytes((b + 7) % 256 for b in text.encode())


def make_game_folder(root):
    game = os.path.join(root, "game")
    media = os.path.join(game, "media")
    os.makedirs(os.path.join(media, "obrazki"))
    for name in ["elecc.png", "M L.png", "lit.png", "tlo3.png", "arial.ttf", "arialbd.ttf"]:
        shutil.copy(os.path.join(SOURCE, "media", name), media)
    shutil.copytree(os.path.join(SOURCE, "media", "samp"), os.path.join(media, "samp"))
    with open(os.path.join(media, "bazaH.txt"), "wb") as f:
        f.write(b"".join(scramble(w + "q") for w in WORDS))
    lines = []
    for i in range(13):
        lines.append("zrodlo/Kategoria/Podpowiedz %d/HASLO/haslo/haslo/" % i)
        subprocess.run(["/usr/bin/convert", "-size", "560x400", "plasma:fractal", "-seed", str(i),
                        os.path.join(media, "obrazki", "%d.jpg" % i)], check=True)
    with open(os.path.join(media, "data.txt"), "w") as f:
        f.write("\n".join(lines))
    home = os.path.join(root, "home")
    os.makedirs(home)
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\n")
    with open(os.path.join(home, ".alsoftrc"), "w") as f:
        f.write("[general]\ndrivers = null\n")
    os.makedirs(os.path.join(root, "data"))
    return game


CLAIMED = set()             # windows found by a run, so that a second game finds its own
CLAIM_LOCK = threading.Lock()


class Run:
    """One run of the game: its process, its frame log and a sampler of its CPU time."""

    def __init__(self, root, game, name, extra_env):
        self.log_path = os.path.join(root, name + ".log")
        env = dict(os.environ, HOME=os.path.join(root, "home"), XDG_DATA_HOME=os.path.join(root, "data"),
                   ODSLONA_FRAME_LOG=self.log_path, **extra_env)
        self.launched = time.time()
        self.proc = subprocess.Popen([GAME], cwd=game, env=env, stdout=subprocess.DEVNULL,
                                     stderr=open(os.path.join(root, name + ".err"), "w"))
        self.samples = []   # (wall time, CPU seconds)
        self.peak_kb = 0
        self.anon_kb = 0   # resident memory the game allocated, without the libraries' pages
        self.window = None
        threading.Thread(target=self.sample, daemon=True).start()

    def sample(self):
        while self.proc.poll() is None:
            try:
                with open("/proc/%d/stat" % self.proc.pid) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                cpu = (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
                with open("/proc/%d/status" % self.proc.pid) as f:
                    for line in f:
                        if line.startswith("VmHWM:"):
                            self.peak_kb = max(self.peak_kb, int(line.split()[1]))
                        if line.startswith("RssAnon:"):
                            self.anon_kb = max(self.anon_kb, int(line.split()[1]))
                self.samples.append((time.time(), cpu))
            except (OSError, IndexError, ValueError):
                pass
            time.sleep(0.05)

    def lines(self):
        try:
            with open(self.log_path) as f:
                out = []
                for line in f:
                    parts = line.split()
                    if parts[1] == "frame":
                        out.append((float(parts[0]), parts[1], parts[2], float(parts[3])))
                    elif len(parts) == 3:
                        out.append((float(parts[0]), parts[1], parts[2]))
                    elif len(parts) == 4:
                        out.append((float(parts[0]), parts[1] + " " + parts[2], parts[3]))
                return out
        except OSError:
            return []

    def wait(self, what, timeout, after=0.0):
        """Waits for a log line whose name is `what` written after the time `after`; returns it."""
        limit = time.time() + timeout
        while time.time() < limit:
            for line in self.lines():
                if line[1] == what and line[0] > after:
                    return line
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("the game never logged %r" % what)

    def wait_frame_mode(self, modes, timeout, after):
        limit = time.time() + timeout
        while time.time() < limit:
            for line in self.lines():
                if line[1] == "frame" and line[0] > after and int(line[2]) in modes:
                    return line[0]
            time.sleep(0.05)
        raise RuntimeError("no frame in modes %r" % (modes,))

    def find_window(self):
        with CLAIM_LOCK:
            CLAIMED.discard(self.window)  # a window's number comes back to a later client
        limit = time.time() + 60
        while time.time() < limit:
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Odsłona"],
                                 capture_output=True, text=True, timeout=60).stdout.split()
            with CLAIM_LOCK:
                new = [w for w in out if w not in CLAIMED]
                if new:
                    self.window = new[0]
                    CLAIMED.add(self.window)
                    break
            time.sleep(0.1)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], capture_output=True)

    def focus(self):
        """A window that loses the focus in a turn pauses itself: the one typed into gets it first."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], capture_output=True)

    def key(self, name, hold=0.25):
        self.focus()
        subprocess.run(["xdotool", "keydown", "--window", self.window, name])
        time.sleep(hold)
        subprocess.run(["xdotool", "keyup", "--window", self.window, name])
        time.sleep(0.1)

    def type(self, text):
        self.focus()
        subprocess.run(["xdotool", "type", "--window", self.window, "--delay", "300", text])

    def quit(self):
        """Escape opens the pause screen (a frame of its own); T answers its question."""
        mark = time.time()
        self.key("Escape")
        self.wait("frame", 30, mark)
        self.key("t")

    def cpu_share(self, start, end):
        inside = [s for s in self.samples if start <= s[0] <= end]
        if len(inside) < 2:
            return float("nan")
        return 100 * (inside[-1][1] - inside[0][1]) / (inside[-1][0] - inside[0][0])

    def fps(self, start, end):
        frames = [l for l in self.lines() if l[1] == "frame" and start <= l[0] <= end]
        return len(frames) / (end - start) if end > start else float("nan")

    def flip_ms(self, start, end):
        flips = [l[3] for l in self.lines() if l[1] == "frame" and start <= l[0] <= end]
        return statistics.median(flips) if flips else float("nan")

    def first_frame(self):
        frames = [l for l in self.lines() if l[1] == "frame"]
        return frames[0][0] - self.launched if frames else float("nan")

    def finish(self, timeout=30):
        with CLAIM_LOCK:
            CLAIMED.discard(self.window)
        try:
            self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def to_bank_nominal(n):
    # fast for a big loss, slower for the last 99 points and again for the last 9
    return sum(0.05 if n - i <= 9 else 0.01 if n - i <= 99 else 0.001 for i in range(n))


def play_game(root, game, name, start_delay=0.0):
    """One whole game from round 12 through the final and its payout; returns its screens, its
    animations, its peak and allocated memory in kB and its start-up to the first frame."""
    screens, animations = [], []

    def screen(name, run, start, end):
        screens.append((name, run.cpu_share(start, end), run.fps(start, end), run.flip_ms(start, end)))

    def animation(name, run, begin, end, nominal):
        animations.append((name, nominal, end - begin, (end - begin) / nominal, run.cpu_share(begin, end)))

    time.sleep(start_delay)
    run = Run(root, game, name, {"ODSLONA_BENCH_ROUND": "11", "ODSLONA_BENCH_BANK": str(BANK)})
    begin = run.wait("begin title", 30)[0]
    end = run.wait("end title", 60)[0]
    animation("title", run, begin, end, 500 * 0.003 + 1.0 + 44 * 0.05)
    screen("title", run, begin, end)
    run.find_window()
    time.sleep(1.0)
    t = time.time(); time.sleep(4.0); screen("opening", run, t, time.time())

    run.key("space")
    begin = run.wait("begin buildup", 30)[0]
    end = run.wait("end buildup", 30)[0]
    animation("round's build-up", run, begin, end, 35 * 0.07 + 0.5)
    time.sleep(1.0)
    t = time.time(); time.sleep(4.0); screen("waiting turn", run, t, time.time())

    mark = time.time()
    run.type("domek")
    run.key("Return")
    begin = run.wait_frame_mode({1}, 30, mark)
    end = run.wait_frame_mode({2}, 30, begin)
    animation("uncovering a 5-letter word", run, begin, end, 5 * 0.8 + 4 * 0.1)
    screen("uncovering", run, begin, end)
    time.sleep(0.5)
    run.type("haslo")
    run.key("Return")
    line = run.wait("begin bonus", 30)
    end = run.wait("end bonus", 60)[0]
    bonus = int(line[2])
    nominal = min(bonus, 35) * 0.04 + max(bonus - 35, 0) * 0.02 + 1.0
    animation("bonus count of %d" % bonus, run, line[0], end, nominal)
    screen("bonus count", run, line[0], end)

    time.sleep(1.0)
    run.key("space")
    begin = run.wait("begin band", 30)[0]
    end = run.wait("end band", 30)[0]
    animation("finalist's band and fade", run, begin, end, 30 * 0.02 + 2.1 + 80 * 0.01)
    begin = run.wait("begin buildup", 30, end)[0]
    end = run.wait("end buildup", 30, begin)[0]
    animation("final's build-up", run, begin, end, 35 * 0.07 + 0.5)
    time.sleep(1.0)
    t = time.time(); time.sleep(4.0); screen("final clock", run, t, time.time())

    for _ in range(7):
        mark = time.time()
        run.type("domek")
        run.key("Return")
        started = run.wait_frame_mode({21, 22}, 30, mark)
        run.wait_frame_mode({0}, 60, started)
        time.sleep(0.3)
    try:
        line = run.wait("begin tobank", 1, 0)
        end = run.wait("end tobank", 1, line[0])[0]
        animation("points to the bank (%s)" % line[2], run, line[0], end, to_bank_nominal(int(line[2])))
    except RuntimeError:
        pass
    begin = run.wait("begin closing", 30)[0]
    end = run.wait("end closing", 30)[0]
    animation("final's closing band", run, begin, end, 60 * 0.01)
    line = run.wait("begin payout", 30)
    end = run.wait("end payout", 200)[0]
    payout = int(line[2])
    animation("payout of a bank of %d" % payout, run, line[0], end, payout * 0.01)
    time.sleep(1.0)
    t = time.time(); time.sleep(4.0); screen("result", run, t, time.time())
    peak_kb, anon_kb = run.peak_kb, run.anon_kb
    run.key("n")
    begin = run.wait("begin fade", 30)[0]
    end = run.wait("end fade", 30)[0]
    animation("quit fade", run, begin, end, 50 * 0.005)
    run.finish()
    return screens, animations, peak_kb, anon_kb, run.first_frame()


def main():
    root = tempfile.mkdtemp(prefix="odslona-bench-")
    game = make_game_folder(root)
    screens, animations, peak_kb, anon_kb, first = play_game(root, game, "game")
    starts = [first]

    # ---- the full-screen switch, and two more start-ups ----
    run = Run(root, game, "switch", {})
    run.wait("end title", 60)
    run.find_window()
    time.sleep(1.0)
    mark = time.time()
    run.key("F11")
    begin = run.wait("begin switch", 30, mark)[0]
    end = run.wait("end switch", 30, begin)[0]
    shown = run.wait("frame", 30, end)[0]
    switch_time = shown - begin
    time.sleep(0.5)
    run.find_window()  # the switch made a new one
    run.quit()
    run.finish()
    starts.append(run.first_frame())
    run = Run(root, game, "start", {})
    run.wait("frame", 30)
    run.find_window()
    run.quit()
    run.finish()
    starts.append(run.first_frame())

    print()
    print("%-32s %8s %8s %8s" % ("screen", "CPU %", "fps", "flip ms"))
    for name, cpu, fps, flip in screens:
        print("%-32s %8.0f %8.0f %8.1f" % (name, cpu, fps, flip))
    print()
    print("%-32s %8s %8s %8s %8s" % ("animation", "nominal", "wall", "ratio", "CPU %"))
    for name, nominal, wall, ratio, cpu in animations:
        print("%-32s %7.2fs %7.2fs %8.2f %8.0f" % (name, nominal, wall, ratio, cpu))
    print()
    print("%-32s %7.2fs  (median of %d)" % ("start-up to first frame", statistics.median(starts), len(starts)))
    print("%-32s %7.2fs" % ("full-screen switch", switch_time))
    print("%-32s %7.0f MB" % ("peak resident memory", peak_kb / 1024))
    print("%-32s %7.0f MB" % ("  of it allocated (anonymous)", anon_kb / 1024))

    # ---- two games at once, each in its own folder: the animations must still keep their time ----
    roots = [os.path.join(root, "beside%d" % k) for k in (1, 2)]
    results = [None, None]

    def play(k):
        os.makedirs(roots[k])
        results[k] = play_game(roots[k], make_game_folder(roots[k]), "game", start_delay=8.0 * k)

    threads = [threading.Thread(target=play, args=(k,)) for k in (0, 1)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print()
    print("%-32s %8s %8s" % ("animation, two games at once", "game 1", "game 2"))
    def by_kind(animations):  # "bonus count of 150" and "bonus count of 100" are one kind
        return {re.sub(r"[0-9()]+", "", a[0]).strip(): a for a in animations}
    one, two = by_kind(results[0][1]), by_kind(results[1][1])
    for kind, a in one.items():
        b = two.get(kind)
        print("%-32s %8.2f %8s" % (a[0], a[3], "%.2f" % b[3] if b else "-"))
    if not os.environ.get("ODSLONA_KEEP"):
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
