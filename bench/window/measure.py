"""Measures the real program in a window, and prints the figures as JSON. It needs a display of its own."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BUILD = Path(sys.argv[1])
RUNS = 9
# In window pixels: the map's button, the start popup's, and a spot that closes the tutorial.
WAY_INTO_A_LEVEL = [(360, 1190), (360, 955), (360, 700)]


def bare_window():
    """The seconds to its one frame, and its peak memory in MiB."""
    start = time.perf_counter()
    with subprocess.Popen([BUILD / "bubble-bare-window"], stderr=subprocess.PIPE, text=True) as window:
        wait_for_line(window, "presented")
        seconds = time.perf_counter() - start
        return seconds, os.wait4(window.pid, 0)[2].ru_maxrss / 1024


@contextmanager
def game_on_its_map():
    """Gives the process, and the seconds that it took to its first frame and to the map."""
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        command = [BUILD / "bubble", "--data-dir", data, "--language", "en", "--log"]
        with subprocess.Popen(command, stderr=subprocess.PIPE, text=True) as game:
            try:
                # The first thing that the second frame logs.
                wait_for_line(game, "do_init")
                first_frame = time.perf_counter() - start
                wait_for_line(game, "SceneLoad map done")
                yield game, (first_frame, time.perf_counter() - start)
            finally:
                game.terminate()
                game.communicate()


def wait_for_line(program, text):
    assert any(text in line for line in program.stderr), f"the program ended before {text}"


def xdotool(*arguments):
    subprocess.run(["xdotool", "search", "--name", "Bubble Puzzle", *map(str, arguments)], check=True)


def click(x, y):
    xdotool("mousemove", "--window", "%1", x, y, "mousedown", 1, "sleep", 0.3, "mouseup", 1, "sleep", 2)


def processor_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def measure_play():
    with game_on_its_map() as (game, _):
        time.sleep(1.5)
        click(*WAY_INTO_A_LEVEL[0])
        wait_for_line(game, "SceneLoad puzzle done")
        for spot in WAY_INTO_A_LEVEL[1:]:
            time.sleep(2)
            click(*spot)
        for x in (360, 200, 520, 300, 420, 120):
            click(x, 500)
        peak = int(Path(f"/proc/{game.pid}/status").read_text().split("VmHWM:")[1].split()[0]) / 1024

        xdotool("windowunmap", "sleep", 1)
        before = processor_seconds(game)
        time.sleep(5)
        return {"play_memory": peak, "minimised_share": (processor_seconds(game) - before) / 5}


def map_cores():
    """The processor time of a frame on the idle map, the drawing's threads included, as cores at 60 frames a
    second: of the installed package, and of one whose map is drawn in layers, in turns. A busy machine draws fewer
    frames, so the cores that a run takes would flatter it."""
    def processor_seconds_to(frames, package):
        with tempfile.TemporaryDirectory() as data:
            command = [BUILD / "bubble", "--data-dir", data, "--language", "en", "--frames", str(frames),
                       "--package", BUILD / package]
            with subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as game:
                usage = os.wait4(game.pid, 0)[2]
                return usage.ru_utime + usage.ru_stime

    def cores(package):
        # The map is up well before the first count.
        first, last = 150, 450
        return (processor_seconds_to(last, package) - processor_seconds_to(first, package)) / (last - first) * 60

    runs = [(cores("base.apk"), cores("bench-layered-map.apk")) for _ in range(3)]
    return {"map_cores": statistics.median(run[0] for run in runs),
            "layered_map_cores": statistics.median(run[1] for run in runs)}


def main():
    runs = []
    for _ in range(RUNS):
        bare = bare_window()
        with game_on_its_map() as (_, seconds):
            runs.append((*bare, *seconds))
    names = ("bare_seconds", "bare_memory", "first_frame_seconds", "map_seconds")
    json.dump({**dict(zip(names, map(statistics.median, zip(*runs)))), **measure_play(), **map_cores()},
              sys.stdout)


main()
