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


def run(*command):
    """The seconds that a program takes, and its peak memory in MiB."""
    start = time.perf_counter()
    _, status, usage = os.wait4(os.posix_spawn(command[0], command, os.environ), 0)
    assert status == 0, command
    return time.perf_counter() - start, usage.ru_maxrss / 1024


@contextmanager
def game_on_its_map():
    """Gives the process, and the seconds that it took to get there."""
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        command = [BUILD / "bubble", "--data-dir", data, "--language", "en", "--log"]
        with subprocess.Popen(command, stderr=subprocess.PIPE, text=True) as game:
            try:
                wait_for_line(game, "SceneLoad map done")
                yield game, time.perf_counter() - start
            finally:
                game.terminate()
                game.communicate()


def wait_for_line(game, text):
    assert any(text in line for line in game.stderr), f"the game ended before {text}"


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


def main():
    bare, first_frame, to_map = [], [], []
    for _ in range(RUNS):
        bare.append(run(BUILD / "bubble-bare-window"))
        with tempfile.TemporaryDirectory() as data:
            first_frame.append(run(BUILD / "bubble", "--data-dir", data, "--frames", "1")[0])
        with game_on_its_map() as (_, seconds):
            to_map.append(seconds)
    json.dump({"bare_seconds": statistics.median(seconds for seconds, _ in bare),
               "bare_memory": statistics.median(memory for _, memory in bare),
               "first_frame_seconds": statistics.median(first_frame),
               "map_seconds": statistics.median(to_map), **measure_play()}, sys.stdout)


main()
