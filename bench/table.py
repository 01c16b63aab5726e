#!/usr/bin/env python3
"""The performance table of bench/run: runs every benchmark binary of a build, then times the cold start and
measures the peak memory of each episode that has a walkthrough, and prints one row per measure with its
goal and whether it is met. Figures that depend on the machine are given as ratios against peers measured
in the same run; the absolute goals are those the game must meet on a phone-class budget (a 33 ms frame)."""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def run_benchmarks(build, repetitions):
    """Every *_bench binary, JSON out; the median of the repetitions of each benchmark, by name."""
    results = {}
    for exe in sorted((build / "bench").glob("*_bench")):
        out = Path(tempfile.mkstemp(suffix=".json")[1])
        args = [str(exe), f"--benchmark_out={out}", "--benchmark_out_format=json",
                f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true"]
        print(f"running {exe.name} ...", file=sys.stderr, flush=True)
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
        data = json.loads(out.read_text())
        out.unlink()
        for b in data["benchmarks"]:
            if b.get("error_occurred"):
                results[b["run_name"]] = {"error": b.get("error_message", "failed")}
                continue
            # One repetition gives plain rows; several give aggregates, of which the median is taken.
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            results[b["run_name"]] = b
    return results


def seconds(b):
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
    return b["real_time"] * unit


def run_child(args, env=None):
    """Runs a program to its end; its wall time in seconds and its peak resident memory in MiB."""
    start = time.perf_counter()
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    if proc.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} exited with {proc.returncode}: {err.strip()[-400:]}")
    return wall, usage.ru_maxrss / 1024.0


def episodes():
    return sorted(p.parent.parent.name for p in (ROOT / "content").glob("*/walkthrough/full.txt"))


def episode_figures(build, episode, repetitions):
    """Cold start to the first interactive room, alternating with the bare SDL process so that both see
    the same machine load; and the peak memory of the whole walkthrough."""
    exe = str(build / "hosts" / "glimmerhold")
    bare = str(build / "bench" / "bare_sdl_start")
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(f"kv-set {episode}kNewBieTag bool false\ntap Button_1\nstate\nquit\n")
        script = f.name
    starts, floors = [], []
    try:
        for _ in range(max(repetitions, 3)):
            starts.append(run_child([exe, "--headless", "--episode", episode, "--script", script])[0])
            floors.append(run_child([bare])[0])
    finally:
        os.unlink(script)
    walkthrough = ROOT / "content" / episode / "walkthrough" / "full.txt"
    _, peak = run_child([exe, "--headless", "--episode", episode, "--script", str(walkthrough)])
    # The driver draws only for screenshots; a player's window draws every frame. The same walkthrough
    # with a frame drawn after every tap, drag and wait decodes what a player would have seen.
    with tempfile.TemporaryDirectory() as tmp:
        drawn = Path(tmp) / "drawn.txt"
        lines = []
        for line in walkthrough.read_text().splitlines():
            lines.append(line)
            if line.split(" ", 1)[0] in ("tap", "drag", "wait"):
                lines.append(f"screenshot {Path(tmp) / 'frame.png'}")
        drawn.write_text("\n".join(lines) + "\n")
        _, drawnPeak = run_child([exe, "--headless", "--episode", episode, "--script", str(drawn)])
    return statistics.median(starts), statistics.median(floors), peak, drawnPeak


def main():
    build = Path(sys.argv[1]).resolve()
    repetitions = 1 if "--quick" in sys.argv[2:] else 5
    r = run_benchmarks(build, repetitions)

    rows = []

    def get(name):
        b = r.get(name)
        if b is None:
            raise KeyError(f"benchmark {name} did not run")
        if "error" in b:
            raise RuntimeError(f"benchmark {name}: {b['error']}")
        return b

    def times(*names):
        return [seconds(get(n)) for n in names]

    def row(measure, now, goal, met):
        rows.append((measure, now, goal, "yes" if met else "NO"))

    def guarded(measure, goal, fn):
        try:
            fn()
        except (KeyError, RuntimeError) as e:
            rows.append((measure, f"not measured: {e}", goal, "NO"))

    def tap():
        t = get("BM_TapScript_DurableStore/repeats:5/real_time")
        syncs = t["syncs_per_tap"]
        ms = seconds(t) * 1e3
        rename = seconds(get("BM_WriteTempFsyncRename/real_time")) * 1e3
        levels = ", ".join(
            f"{'WAL' if w else 'rollback'} sync {s}: {seconds(get(f'BM_SqliteCommit/wal:{w}/sync:{s}/real_time')) * 1e3:.3f} ms"
            for w in (0, 1) for s in (0, 1, 2))
        row("one tap with its saves, durable store",
            f"{ms:.2f} ms wall, {syncs:.0f} syncs per tap ({ms / rename:.1f}x write-temp-fsync-rename's "
            f"{rename:.2f} ms; SQLite commit alone: {levels})",
            "< 1 ms median, at most one sync per player action", ms < 1.0 and syncs <= 1.0)

    def cold():
        game = seconds(get("BM_ColdStartToInteractiveRoom/iterations:10/repeats:5/real_time"))
        bare = seconds(get("BM_ColdStartBareSdlProcess/iterations:10/repeats:5/real_time"))
        row("cold start to the first interactive room (Testbed)",
            f"{game * 1e3:.0f} ms, {game / bare:.1f}x the bare SDL process ({bare * 1e3:.1f} ms)",
            "<= 4x that bare process", game / bare <= 4.0)

    def sprites():
        t = seconds(get("BM_OffscreenFrameOfSprites/200")) * 1e3
        row("200 rotated 64x64 sprites, software renderer", f"{t:.2f} ms ({t / 33.3 * 100:.0f} % of a 33 ms frame)",
            "<= 3 ms", t <= 3.0)

    def drawn():
        small, large = (t * 1e3 for t in times("BM_FrameDrawn/500/100", "BM_FrameDrawn/5000/100"))
        row("500 sprites + 100 actions, drawn", f"{small:.3f} ms; 5,000: {large:.3f} ms = {large / small:.1f}x",
            "<= 0.33 ms; 5,000 <= 11x 500", small <= 0.33 and large / small <= 11.0)

    def lookup():
        # The ratio comes from the interleaved pair; the separate runs give the other peers' figures.
        p = get("BM_FirstLookup_PairedWithSimdjson")
        ratio = p["ours_vs_peer"]
        ours, rapid, nl = times("BM_FirstLookup_JSONNode", "BM_FirstLookup_RapidJSON", "BM_FirstLookup_Nlohmann")
        row("first lookup in a 300 KB text table vs simdjson On-Demand (copy inside the loop for both, in turn in one run)",
            f"{ratio:.2f}x ({p['ours_us']:.0f} us vs {p['peer_us']:.0f} us; RapidJSON {rapid / ours:.1f}x and "
            f"nlohmann {nl / ours:.1f}x ours)", "<= 1.5x", ratio <= 1.5)

    def serialize():
        # The ratios come from the interleaved pair; the separate runs give nlohmann's figure.
        p = get("BM_Serialize_PairedWithRapidJSON")
        full, part, peer = p["full_vs_peer"], p["part_vs_peer"], p["peer_us"]
        ours, nl = times("BM_Serialize_JSONNodeAllRead", "BM_Serialize_NlohmannDump")
        row("serialize a 2,000-node save tree vs RapidJSON's writer (written in turn in one run)",
            f"every node read {full:.2f}x, partly read {part:.2f}x ({p['full_us']:.1f} / {p['part_us']:.1f} us "
            f"vs {peer:.1f} us; nlohmann {nl / ours:.1f}x ours)",
            "at least as fast (<= 1.0x)", full <= 1.0 and part <= 1.0)

    guarded("one tap with its saves, durable store", "< 1 ms median, at most one sync per player action", tap)
    guarded("cold start to the first interactive room (Testbed)", "<= 4x that bare process", cold)
    for episode in episodes():
        print(f"playing {episode} ...", file=sys.stderr, flush=True)
        try:
            start, floor, peak, drawnPeak = episode_figures(build, episode, repetitions)
        except RuntimeError as e:
            rows.append((f"{episode}: cold start and walkthrough", f"not measured: {e}", "", "NO"))
            continue
        row(f"{episode}: cold start to the first interactive room", f"{start * 1e3:.0f} ms, {start / floor:.1f}x the bare "
            f"SDL process ({floor * 1e3:.1f} ms)", "<= 4x that bare process", start / floor <= 4.0)
        limit = 60 if episode == "Testbed" else 120
        row(f"{episode}: peak memory of the walkthrough, a frame drawn after every step",
            f"{drawnPeak:.0f} MiB (as the driver runs it, drawing nothing: {peak:.0f} MiB)", f"<= {limit} MiB",
            drawnPeak <= limit)
    guarded("200 rotated 64x64 sprites, software renderer", "<= 3 ms", sprites)
    guarded("500 sprites + 100 actions, drawn", "<= 0.33 ms; 5,000 <= 11x 500", drawn)
    guarded("first lookup in a 300 KB text table vs simdjson On-Demand", "<= 1.5x", lookup)
    guarded("serialize a 2,000-node save tree vs RapidJSON's writer", "at least as fast", serialize)

    print("| measure | now | goal | met |")
    print("|---|---|---|---|")
    for measure, now, goal, met in rows:
        print(f"| {measure} | {now} | {goal} | {met} |")


if __name__ == "__main__":
    main()
