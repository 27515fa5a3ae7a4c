"""Plays the start of the game against a real HTTP server: hosted_content.py PROGRAMS [TEST...]"""

import hashlib
import http.server
import json
import subprocess
import sys
import tempfile
import threading
import unittest
import zipfile
from io import BytesIO
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1))
SHIPPED = Path("build/content/AssetBundles/Linux")
VERSION = ".".join(Path("content/BuildVersion-AOS.txt").read_text().split("|")[:3])
BASE = f"/game/{VERSION}/AssetBundles/Linux/"

# Frames run far faster than a download, the more so in an optimised build, so the waits are long in game time.
TAP = "until tappable StartButton; tap StartButton"
ENTER = f"{TAP}; until scene == InGame within 30000; expect hidden commonNoticePopup"
FINISH_DOWNLOADS = "until not bundles.downloading within 30000"
BACK_TO_TITLE = ("until tappable commonNoticePopup/okButton within 30000; expect scene == Title; "
                 "tap commonNoticePopup/okButton; until scene == Empty; until tappable StartButton")


def hash_of(data):
    return hashlib.sha256(data).hexdigest()[:32]


def changed(bundle):
    """The same assets in other bytes."""
    copy = BytesIO(bundle)
    with zipfile.ZipFile(copy, "a") as archive:
        archive.comment += b"newer"
    return copy.getvalue()


def with_cell(bundle, sheet, old, new):
    """The same bundle, with one cell of one sheet written anew."""
    source = zipfile.ZipFile(BytesIO(bundle))
    copy = BytesIO()
    with zipfile.ZipFile(copy, "w", zipfile.ZIP_DEFLATED) as archive:
        for item in source.infolist():
            data = source.read(item)
            archive.writestr(item, data.replace(old, new, 1) if item.filename == f"texts/{sheet}.txt" else data)
    return copy.getvalue()


class Host(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        name = self.path.removeprefix(BASE)
        bundles = self.server.bundles
        self.server.requests.append(name)
        manifest = "".join(f"{bundle}\t{hash_of(data)}\t{len(data)}\n" for bundle, data in bundles.items()).encode()
        data = manifest if name == "Linux" else bundles.get(name)
        if data is None:
            self.send_error(404)
            return
        if name in self.server.endless:
            self.send_endlessly()
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(self.server.spoilers.get(name, bytes)(data))

    def send_endlessly(self):
        self.send_response(200)
        self.end_headers()
        try:
            while True:
                self.wfile.write(b"x" * 65536)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, *arguments):
        pass


class HostedContentTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Host)
        self.server.bundles = {file.name: file.read_bytes() for file in sorted(SHIPPED.iterdir())}
        del self.server.bundles["Linux"]
        self.server.bundles["extra"] = changed(self.server.bundles["cards"])
        self.server.spoilers = {}
        self.server.endless = set()
        threading.Thread(target=self.server.serve_forever).start()
        self.addCleanup(self.stop_server)
        url = f"http://127.0.0.1:{self.server.server_port}/game"
        (self.folder / "settings.toml").write_text(f'[content]\nurl = "{url}"')

    def stop_server(self):
        self.server.shutdown()
        self.server.server_close()

    def play(self, script, forced=False, tracer=(), hosted=True):
        """One more run on the test's data folder. Gives what the server was asked for."""
        save = json.loads(Path("tests/saves/tokyo_start.json").read_text())
        save["GameInfo"]["forceAssetBundleDown"] = forced
        (self.folder / "save.json").write_text(json.dumps(save))
        self.server.requests = []
        settings = ["--settings", self.folder / "settings.toml"] if hosted else []
        run = subprocess.run([*tracer, PROGRAMS / "playtest", *settings, "--data-dir", self.folder / "data", "--shots",
                              self.folder, "-e", f"start save {self.folder / 'save.json'}; {script}"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        self.assertEqual(run.returncode, 0, run.stdout)
        return self.server.requests

    def cached(self, name):
        return [hash_of(file.read_bytes()) for file in (self.folder / "data/bundles" / name).glob("*")]

    def hosted(self, name):
        return hash_of(self.server.bundles[name])

    def update(self, name):
        self.server.bundles[name] = changed(self.server.bundles[name])

    def test_background_download_then_update_then_offline_start(self):
        requests = self.play(f"{ENTER}; {FINISH_DOWNLOADS}")
        self.assertLessEqual({"Linux", "extra", "dialog_english"}, set(requests))
        self.assertFalse({"gamedata", "sprites", "dialog_french"} & set(requests))
        self.assertEqual(self.play(f"{ENTER}; {FINISH_DOWNLOADS}"), ["Linux"])

        self.update("gamedata")
        self.update("extra")
        self.assertEqual(self.play(f"{ENTER}; {FINISH_DOWNLOADS}"), ["Linux", "gamedata", "extra"])

        self.stop_server()
        self.play(ENTER)
        self.assertEqual(self.cached("extra"), [self.hosted("extra")])

    def test_foreground_download_ends_before_the_battle_begins(self):
        self.play(f"{TAP}; until bundles.downloading within 30000; {FINISH_DOWNLOADS}; expect scene == Title; "
                  "until scene == InGame within 30000", forced=True)
        self.assertEqual(self.cached("extra"), [self.hosted("extra")])

    def test_spoilt_tables_never_enter_the_cache_and_lead_back_to_the_title(self):
        self.update("gamedata")
        for spoiler in (lambda data: data[:len(data) // 2], lambda data: data[:-1] + b"!"):
            self.server.spoilers["gamedata"] = spoiler
            self.play(f"{TAP}; {BACK_TO_TITLE}")
            self.assertNotIn(self.hosted("gamedata"),
                             [file.name for file in (self.folder / "data/bundles/gamedata").glob("*")])
        self.server.spoilers.clear()
        self.play(ENTER)

    def test_tables_that_cannot_be_read_lead_back_to_the_title_with_their_own_notice(self):
        self.server.bundles["gamedata"] = with_cell(self.server.bundles["gamedata"], "Constants",
                                                    b"Sequence_StagePerBoss\t10", b"Sequence_StagePerBoss\tten")
        self.play(f"{TAP}; until tappable commonNoticePopup/okButton within 30000; expect hidden commonLoadingUI; "
                  'expect text commonNoticePopup/descText contains "data could"; ' + BACK_TO_TITLE)

    def test_a_spoilt_bundle_stops_a_foreground_download_and_is_retried_in_the_background(self):
        self.server.spoilers["extra"] = lambda data: data[:-1] + b"!"
        self.play(f"{TAP}; until tappable commonNoticePopup/okButton within 30000; "
                  'expect text commonNoticePopup/descText contains "arrived damaged"; ' + BACK_TO_TITLE, forced=True)
        self.assertEqual(self.cached("extra"), [])

        self.server.spoilers["extra"] = lambda data: data[:9] if self.server.requests.count("extra") < 3 else data
        self.assertEqual(self.play(f"{ENTER}; {FINISH_DOWNLOADS}").count("extra"), 3)
        self.assertEqual(self.cached("extra"), [self.hosted("extra")])

    def test_a_host_that_never_stops_sending_fails_the_bundle_and_not_the_game(self):
        self.server.endless = {"extra"}
        self.play(f"{TAP}; until tappable commonNoticePopup/okButton within 30000; "
                  'expect text commonNoticePopup/descText contains "connect"; ' + BACK_TO_TITLE, forced=True)
        self.assertEqual(self.cached("extra"), [])
        self.server.endless = set()
        self.play(f"{ENTER}; {FINISH_DOWNLOADS}")
        self.assertEqual(self.cached("extra"), [self.hosted("extra")])

    def test_only_a_setting_opens_a_socket(self):
        trace = self.folder / "trace"
        # The leak checker cannot run under a tracer.
        tracer = ["strace", "-f", "--seccomp-bpf", "-qq", "-e", "trace=socket,socketpair", "-e", "signal=none",
                  "-o", trace, "-E", "ASAN_OPTIONS=detect_leaks=0"]
        self.play(f"{ENTER}; wait 5; away 1h; restart; {ENTER}", tracer=tracer, hosted=False)
        self.assertEqual(trace.read_text(), "")
        self.play(ENTER, tracer=tracer)
        self.assertIn("AF_INET", trace.read_text())


unittest.main(verbosity=2)
